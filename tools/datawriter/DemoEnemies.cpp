/*
 * Paints the ground enemies, flyers, missiles and mid-bosses of the demo from plain shapes and
 * packs each picture with its boxes into a sprite frame. Looks() is the table behind it: a row
 * gives a size, two colours, a variant number, a drawing function and the actions with their frame
 * counts. DemoEnemySprites walks the table, and MakeFrame gives every frame a fresh canvas, has
 * the row's drawing paint one Moment on it and turns the canvas and the returned FrameBoxes into a
 * SpriteFrameSpec. The drawings keep nothing between frames, so a frame depends just on its Look
 * and its Moment. They paint from back to front, since a later shape covers an earlier one.
 * SpriteFramePicture goes the other way and turns a frame back into an ordinary picture.
 */
#include "tools/datawriter/DemoEnemies.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace datawriter {
namespace {

using Colour = std::uint32_t;
// The rim and pupil colour. No colour used for drawing may equal kColourKey, because the game
// treats pixels of that value as transparent and the shape would show a hole.
constexpr Colour kInk = 0x202020;
constexpr Colour kSkin = 0xE0B080;
constexpr Colour kWhite = 0xF0F0E8;
constexpr Colour kSteel = 0xB8C0C8;
constexpr Colour kWood = 0x8A5A2A;
constexpr double kPi = 3.14159265358979;

// ---------------------------------------------------------------- drawing

void Line(Canvas& c, int x0, int y0, int x1, int y1, int r, Colour colour) {
    // One step per pixel along the longer axis, so the line has no gaps. The 1 in the list covers
    // a line whose ends coincide: it keeps the division by n below from dividing by zero.
    const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= n; ++i) {
        const int x = x0 + (x1 - x0) * i / n, y = y0 + (y1 - y0) * i / n;
        // r counts the centre pixel: 1 is a single pixel, 2 a disc of radius 1, 3 a disc of radius
        // 2.
        if (r <= 1)
            c.Set(x, y, colour);
        else
            c.Disc(x, y, r - 1, colour);
    }
}

// A line with a dark rim, so that it reads against any background.
void RoundStroke(Canvas& c, int x0, int y0, int x1, int y1, int r, Colour colour) {
    // The dark line goes first and one step thicker; drawn second, it would cover the colour
    // instead of framing it.
    Line(c, x0, y0, x1, y1, r + 1, kInk);
    Line(c, x0, y0, x1, y1, r, colour);
}

// Tests each pixel of the bounding box against the three edges. The corners may be given in either
// winding, and pixels exactly on an edge are painted too.
void Triangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, Colour colour) {
    const auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
        // Twice the signed area of the triangle a, b, p: its sign tells on which side of the edge
        // from a to b the point p lies. The products are taken in long long so that large
        // coordinates can't overflow an int.
        return static_cast<long long>(bx - ax) * (py - ay) - static_cast<long long>(by - ay) * (px - ax);
    };
    const long long area = edge(x0, y0, x1, y1, x2, y2);
    // Three corners on one line enclose nothing. Without this the sign of the area could not
    // choose a winding below.
    if (area == 0) return;
    for (int y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); ++y)
        for (int x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); ++x) {
            const long long a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y), d = edge(x2, y2, x0, y0, x, y);
            // A pixel is inside when it lies on the same side of all three edges as the area's
            // sign says. For corners (0,0), (4,0), (0,4) the area is 16, and the point (1,1) gives
            // 4, 8 and 4, all positive, so it is set.
            if ((a >= 0 && b >= 0 && d >= 0 && area > 0) || (a <= 0 && b <= 0 && d <= 0 && area < 0)) c.Set(x, y, colour);
        }
}

// A filled ellipse with a dark rim.
void Blob(Canvas& c, int cx, int cy, int rx, int ry, Colour colour) {
    // The rim is a whole ellipse one pixel larger, which the coloured one then covers except at
    // its border. A shape therefore takes one pixel more on each side than its radii say.
    c.Ellipse(cx, cy, rx + 1, ry + 1, kInk);
    c.Ellipse(cx, cy, rx, ry, colour);
}

// The pupil moves left by a third of the radius and is half as large, both at least 1 so that a
// tiny eye still has one: r = 4 gives a shift of 1 and a pupil of radius 2.
void Eye(Canvas& c, int x, int y, int r) {
    c.Disc(x, y, r, kWhite);
    c.Disc(x - std::max(r / 3, 1), y, std::max(r / 2, 1), kInk);  // looking left
}

// 1 of 2 is halfway, so Lighter mixes the colour evenly with white and Darker with black.
Colour Lighter(Colour colour) { return MixColour(colour, 0xFFFFFF, 1, 2); }
Colour Darker(Colour colour) { return MixColour(colour, 0x000000, 1, 2); }

// ---------------------------------------------------------------- what a frame is

// What a drawing says of its frame: where the body is, and where a blow lands (if it does).
struct FrameBoxes {
    // In frame pixels from the top left corner, as the drawing sees it. MakeFrame still moves the
    // body box of a ground enemy before storing it.
    SpriteBox body;
    // Left empty on frames without a blow, which MakeFrame then marks with the letter 'X' instead
    // of 'A'.
    std::optional<SpriteBox> attack;
};

// The moment of an action a frame shows.
struct Moment {
    // The drawings compare this with plain numbers: 1 Attack, 3 Move, 5 Ready, 9 Damaged, 13
    // Death, 15 SP Attack.
    int action;  // the left-facing action id
    int frame, frames;
    // Divides by frames and not by frames - 1, so a cycle that repeats doesn't show its first pose
    // twice. Six frames give 0, 1/6 and so on to 5/6, and sin(2 pi x phase) then runs 0, 0.87,
    // 0.87, 0, -0.87, -0.87.
    double Phase() const { return frames > 1 ? static_cast<double>(frame) / frames : 0.0; }
    bool Hurt() const { return action == 9; }
    bool Dying() const { return action == 13; }
};

// Declared ahead because Draw takes a Look while Look itself holds a Draw.
struct Look;
using Draw = FrameBoxes (*)(Canvas&, const Look&, const Moment&);

// One type's look: its size, colours, the drawing, and the actions with their frame counts.
struct Look {
    // The sprite's name as DemoEnemySprites passes it on.
    const char* name;
    int category;  // 4 ground, 3 missile or flyer
    int width, height;
    Colour main, second;
    int kind;      // a variant the drawing reads (a weapon, a head, a direction)
    // Called once per frame by MakeFrame on a canvas of exactly width x height, filled with the
    // colour key.
    Draw draw;
    std::vector<std::pair<int, int>> actions;  // action, frames
};

// Only the Damaged action changes a colour, by lightening it. A drawing has to pass its colours
// through here itself; one used directly stays the same when the enemy is hit.
Colour Tint(const Look&, const Moment& m, Colour colour) { return m.Hurt() ? Lighter(colour) : colour; }

// ---------------------------------------------------------------- people

enum Weapon { kSpear, kSword, kBow, kClaws, kClub, kTrident, kRock, kNone };
// A head sits in the bits above the low four and a weapon within them, so one int holds both.
// kRock | kBare is 6 | 96 = 102, and Person splits it again into 102 & 15 = 6 and 102 & ~15 = 96.
// A weapon value above 15 would run into the head.
enum Head { kHelmet = 0, kHood = 1 << 4, kWraps = 2 << 4, kFins = 3 << 4, kCrown = 4 << 4, kHorns = 5 << 4, kBare = 6 << 4, kMuzzle = 7 << 4 };

// A figure standing with its feet on the frame's bottom, facing left; `kind` holds its weapon and
// its head. Walking swings its legs, a blow thrusts its weapon, a hurt figure leans back, a dying
// one sinks to the ground.
FrameBoxes Person(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    // Undoes the packing done by the person helper in Looks().
    const int weapon = look.kind & 15, head = look.kind & ~15;
    // True for the mid-bosses, whose frames are 150 or 160 high. The tallest of the others is
    // exactly 120 and stays at the common figure height of 88, which keeps the ordinary people
    // alike whatever their frame size.
    const bool big = h > 120;
    const int cx = w / 2, feet = h - 2;
    const int fh = big ? h - 10 : 88;  // figure height
    int sink = 0, lean = 0;
    // With a height of 88 the first four Death frames sink by 0, 14, 29 and 44 pixels. From frame
    // 4 the lying figure below replaces the standing one.
    if (m.Dying()) sink = fh * std::min(m.frame, 4) / 6;
    if (m.Hurt()) lean = 6;
    // Measured up from the feet as shares of the figure height: a frame 100 high has feet 98, hip
    // 59, shoulder 30 and head 19. The hip sinks half as far as the shoulder and head, so a dying
    // figure folds together, and at frame 3 (hip 81, shoulder 74) the trunk still has a height
    // above zero.
    const int hip = feet - fh * 45 / 100 + sink / 2, shoulder = feet - fh * 78 / 100 + sink, headY = feet - fh * 90 / 100 + sink;
    const int r = fh / 11;
    const Colour cloth = Tint(look, m, look.main), trim = Tint(look, m, look.second);
    // The kind of head decides first and the size only after it, so a big figure with a muzzle
    // keeps its fur colour while a big one with horns or a hood gets the greenish skin.
    const Colour skin = Tint(look, m, head == kWraps ? 0xD8D0B0 : head == kFins ? 0x60A0A0 : head == kMuzzle ? 0x9A8A70 : big ? 0x80A060 : kSkin);

    // Returns early, so none of the head and weapon code runs for a body on the ground. The body
    // box becomes wide and low with it: 88 by 20 at a figure height of 88.
    if (m.Dying() && m.frame >= 4) {  // lying on the ground
        const int y = feet - r;
        Blob(c, cx + 4, y, fh * 4 / 10, r + 2, cloth);
        Blob(c, cx - fh * 4 / 10, y - 1, r, r, skin);
        RoundStroke(c, cx + fh * 3 / 10, y, cx + fh / 2, y + 2, 3, trim);
        return {{cx - fh / 2, feet - 2 * r - 4, cx + fh / 2, feet}, std::nullopt};
    }
    // Legs: a swing by the walk's phase.
    const int stride = m.action == 3 ? static_cast<int>(std::lround(std::sin(m.Phase() * 2 * kPi) * fh / 9)) : fh / 18;
    // The legs start at the leaning hip, but their feet ignore the lean, so a hurt figure tips
    // back without sliding. The two legs take the stride with opposite signs, and the second is
    // darker to tell them apart.
    RoundStroke(c, cx + lean, hip, cx - stride, feet - 2, fh / 22 + 1, trim);
    RoundStroke(c, cx + lean, hip, cx + stride, feet - 2, fh / 22 + 1, Darker(trim));
    // Body and head.
    Blob(c, cx + lean, (hip + shoulder) / 2, fh / 7, (hip - shoulder) / 2 + 3, cloth);
    // Bandages: slanted lines every six pixels down the trunk. They have to come after the trunk
    // and before the head and arm, which lie over them.
    if (head == kWraps)
        for (int y = shoulder; y < hip; y += 6) Line(c, cx + lean - fh / 7, y, cx + lean + fh / 7, y + 3, 1, 0xA8A088);
    Blob(c, cx + lean - 2, headY, r, r + 1, skin);
    Eye(c, cx + lean - r / 2 - 1, headY - 1, std::max(r / 4, 1));
    // The headgear comes after the face so that it covers the top of the skull. Its sizes follow
    // the head's radius r and thus fit both small and big figures.
    switch (head) {
        case kHelmet: Blob(c, cx + lean, headY - r / 2, r + 1, r / 2 + 1, kSteel); break;
        case kHood: Blob(c, cx + lean + 2, headY - r / 3, r + 1, r / 2 + 2, trim); break;
        case kFins: Triangle(c, cx + lean, headY - r, cx + lean + r * 2, headY - r * 2, cx + lean + r, headY, trim); break;
        case kCrown:
            Triangle(c, cx + lean - r, headY - r, cx + lean + r * 2, headY - r, cx + lean + r * 2, headY + r * 2, 0xD8B030);
            for (int i = 0; i < 3; ++i) Line(c, cx + lean + r / 2 + i * r / 2, headY - r, cx + lean + r * 2, headY + r, 1, 0x2040A0);
            break;
        case kBare: Line(c, cx + lean - r, headY - r / 3, cx + lean + r / 2, headY - r / 2, 2, Darker(skin)); break;  // a heavy brow
        case kHorns:
            RoundStroke(c, cx + lean - r, headY - r / 2, cx + lean - r * 2, headY - r * 2, 2, kWhite);
            RoundStroke(c, cx + lean + r, headY - r / 2, cx + lean + r * 2, headY - r * 2, 2, kWhite);
            break;
        case kMuzzle:  // a wolf's head: pricked ears, a long snout with a black nose
            Triangle(c, cx + lean - r / 2, headY - r / 2, cx + lean, headY - r * 2, cx + lean + r / 2, headY - r / 2, trim);
            Triangle(c, cx + lean + r / 3, headY - r / 2, cx + lean + r, headY - r * 2, cx + lean + r, headY, trim);
            Blob(c, cx + lean - r - r / 2, headY + r / 3, r, r / 2 + 1, skin);
            Blob(c, cx + lean - r * 2 - r / 3, headY + r / 4, std::max(r / 4, 2), std::max(r / 4, 2), kInk);
            Line(c, cx + lean - r * 2, headY + r * 2 / 3, cx + lean - r / 2, headY + r * 2 / 3, 1, kInk);
            break;
        default: break;
    }
    // The arm and its weapon, by the blow's moment: back, then forward.
    const bool attacking = m.action == 1 || m.action == 15;
    // -1 draws the arm back in frames 0 and 1, 1 strikes in frames 2 to 4, and 0 is rest from
    // frame 5. The attack boxes below are given only while this is 1, so changing these limits
    // moves the moment a blow can land.
    const int blow = attacking ? (m.frame < 2 ? -1 : m.frame < 5 ? 1 : 0) : 0;
    // Left is forward. At a height of 88 the hand rests 12 pixels left of the centre, goes back to
    // 1 left of it while the blow winds up, and reaches 26 left of it in the strike.
    const int handX = cx + lean - fh / 7 - (blow > 0 ? fh / 6 : blow < 0 ? -fh / 8 : 0), handY = shoulder + fh / 8;
    RoundStroke(c, cx + lean, shoulder + 2, handX, handY, fh / 26 + 1, skin);
    std::optional<SpriteBox> hit;
    const int reach = big ? w / 2 - 4 : w / 2 - 6;
    switch (weapon) {
        case kSpear:
            RoundStroke(c, handX + fh / 4, handY + 4, handX - (blow > 0 ? reach : reach / 2), handY - 2, 2, kWood);
            Triangle(c, handX - (blow > 0 ? reach : reach / 2) - 8, handY - 2, handX - (blow > 0 ? reach : reach / 2),
                     handY - 6, handX - (blow > 0 ? reach : reach / 2), handY + 2, kSteel);
            // The box runs from the frame's left edge to the front of the chest. For the spearmen,
            // 160 wide, that is x 0 to 68 and y 27 to 51, around the hand at y 41.
            if (blow > 0) hit = SpriteBox{0, handY - 14, cx - fh / 7, handY + 10};
            break;
        case kSword:
        // Both swing alike: held up beside the body, then laid out to the left. The braces give
        // tipX and tipY a scope of their own, as C++ forbids a jump to a later case past
        // initialised variables.
        case kClub: {
            const int tipX = blow > 0 ? handX - fh * 35 / 100 : handX - fh / 10, tipY = blow > 0 ? handY + 4 : handY - fh / 3;
            RoundStroke(c, handX, handY, tipX, tipY, weapon == kClub ? 4 : 2, weapon == kClub ? kWood : kSteel);
            if (weapon == kClub) Blob(c, tipX, tipY, 6, 6, kWood);
            // The max keeps the box inside the frame when the tip comes close to the left edge.
            // The swordmen's tip is at x 14, so their box starts at 0.
            if (blow > 0) hit = SpriteBox{std::max(tipX - 14, 0), handY - fh / 5, cx - fh / 8, handY + fh / 5};
            break;
        }
        // The wood is an arc of small discs from -50 to 50 degrees, and the string is two lines
        // meeting at the hand. In an attack the string is pulled back 10 pixels for frames 0 to 3;
        // from frame 4 it springs forward and the arrow is gone. A bow sets no attack box.
        case kBow: {
            const int bowX = handX - 4;
            for (int a = -50; a <= 50; a += 5) {
                const double t = a * kPi / 180;
                c.Disc(bowX - static_cast<int>(std::lround(std::cos(t) * 4)), handY + static_cast<int>(std::lround(std::sin(t) * fh / 5)), 1, kWood);
            }
            Line(c, bowX, handY - fh / 5, bowX + (attacking && m.frame < 4 ? 10 : 2), handY, 1, kWhite);
            Line(c, bowX + (attacking && m.frame < 4 ? 10 : 2), handY, bowX, handY + fh / 5, 1, kWhite);
            if (!attacking || m.frame < 4) RoundStroke(c, bowX - 10, handY, bowX + 12, handY, 1, kWood);  // the arrow nocked
            break;
        }
        // The common arm has been drawn already, so this adds the second one a little lower. The
        // box starts ahead of the hand and reaches back to the middle of the body.
        case kClaws:  // a mummy reaching out
            RoundStroke(c, cx + lean, shoulder + 6, handX - (blow > 0 ? 6 : 0), handY - 2, fh / 26 + 1, skin);
            if (blow > 0) hit = SpriteBox{std::max(handX - 16, 0), handY - 14, cx, handY + 12};
            break;
        // The trident sets no attack box in either attack. Its blow shows as a blue ball that
        // swells at the prongs during frames 2 to 4.
        case kTrident:
            RoundStroke(c, handX + fh / 5, handY + 6, handX - fh / 4, handY - 4, 2, kSteel);
            for (int i = -1; i <= 1; ++i) Line(c, handX - fh / 4, handY - 4 + i * 5, handX - fh / 4 - 8, handY - 4 + i * 6, 1, kSteel);
            Blob(c, handX - fh / 4 - 6, handY - 4, blow > 0 ? 6 : 0, blow > 0 ? 6 : 0, 0x3080F0);  // the shot it fires
            break;
        case kRock:  // raised over its head, then thrown
            // The stone is over the head in frames 0 to 2, comes down to head height in frames 3
            // and 4 and is missing from frame 5, the frame of the throw in kMidBoss.
            if (m.action == 15 && m.frame < 5) Blob(c, cx + lean - 4, headY - r * 2 + (m.frame > 2 ? r * 2 : 0), r, r, 0x909088);
            if (m.action == 1 && blow > 0) {  // a club swung down to the ground before it
                RoundStroke(c, handX, handY, 12, feet - 10, 5, kWood);
                Blob(c, 12, feet - 10, 9, 9, kWood);
                // Reaches down to the feet, unlike the other weapons, because the club comes down
                // on the ground.
                hit = SpriteBox{0, handY - fh / 5, cx - fh / 8, feet};
            }
            break;
        default: break;
    }
    // The box follows the sinking head but not the lean, so it stays centred when the figure is
    // hurt.
    return {{cx - fh / 6, headY - r - 2, cx + fh / 6, feet}, hit};
}

// ---------------------------------------------------------------- beasts

// A snake coiled on the ground, its neck raised and its head to the left; a blow lunges the head.
FrameBoxes Snake(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, feet = h - 2;
    const Colour body = Tint(look, m, look.main), band = Tint(look, m, look.second);
    const double phase = m.Phase() * 2 * kPi;
    const int sink = m.Dying() ? h * std::min(m.frame, 4) / 6 : 0;
    // Runs from the tail forward, so each coil lies over the one behind it. The coils grow toward
    // the neck, from radius 7 to 9, and adding i to the phase makes the ripple travel along the
    // body.
    for (int i = 8; i >= 0; --i) {  // the coils, tail first
        const int x = w / 2 + 8 + i * (w / 2 - 12) / 8, y = feet - 8 - static_cast<int>(std::lround(std::sin(phase + i) * 3));
        Blob(c, x, y, 9 - i / 3, 7 - i / 3, i % 2 ? band : body);
    }
    const bool lunge = (m.action == 1 || m.action == 15) && m.frame >= 2 && m.frame < 5;
    // In a lunge the head shoots to x 12 and drops: in a frame 100 high from y 23 to y 48. The min
    // keeps it from going below the ground.
    const int headX = lunge ? 12 : w / 2 - 6, headY = std::min(feet - 8, (lunge ? feet - h / 2 : feet - h * 3 / 4) + sink);
    RoundStroke(c, w / 2 + 8, feet - 10, (w / 2 + 8 + headX) / 2, headY + 10, 7, body);
    RoundStroke(c, (w / 2 + 8 + headX) / 2, headY + 10, headX + 6, headY, 6, body);
    if (look.kind == 1) Blob(c, headX + 8, headY + 6, 7, 12, band);  // a cobra's hood
    Blob(c, headX, headY, 10, 7, body);
    Eye(c, headX - 2, headY - 2, 2);
    if (m.action == 15 && m.frame >= 3) Triangle(c, headX - 10, headY, headX, headY - 4, headX, headY + 5, 0xC03050);
    const SpriteBox whole{4, headY - 10, w - 4, feet};
    // Only the plain Attack hits with the head. The SP Attack lunges too and adds the red shape at
    // the mouth, but it returns no attack box.
    if (lunge && m.action == 1) return {whole, SpriteBox{0, headY - 12, headX + 14, headY + 12}};
    return {whole, std::nullopt};
}

// A scorpion: segments, legs, claws to the left, its tail arched over its back.
FrameBoxes Scorpion(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, feet = h - 2;
    const Colour shell = Tint(look, m, look.main), dark = Tint(look, m, look.second);
    const int cx = w / 2, cy = feet - 14;
    const int step = m.action == 3 ? static_cast<int>(std::lround(std::sin(m.Phase() * 2 * kPi) * 3)) : 0;
    // Three pairs of legs. The two of a pair take the step with opposite signs and so part and
    // close as it walks; in other actions the step is 0.
    for (int i = 0; i < 3; ++i) {
        RoundStroke(c, cx - 10 + i * 10, cy, cx - 18 + i * 10 + step, feet - 1, 1, dark);
        RoundStroke(c, cx - 6 + i * 10, cy, cx + 2 + i * 10 - step, feet - 1, 1, dark);
    }
    Blob(c, cx, cy, 20, 10, shell);
    // The claw strikes in action 1 and the tail in action 15, both in frames 2 to 4, so a frame
    // has at most one attack box.
    const bool pinch = m.action == 1 && m.frame >= 2 && m.frame < 5;
    const int clawX = pinch ? 8 : cx - 30;
    RoundStroke(c, cx - 16, cy, clawX + 6, cy - 6, 3, shell);
    Blob(c, clawX, cy - 8, 7, 5, dark);
    const bool sting = m.action == 15 && m.frame >= 2 && m.frame < 5;
    // At rest the tip hangs over the back. In a sting it comes down in front of the head: in the
    // 200 by 80 frame it moves from (106, 24) to (66, 54), and the box follows it with x 60 to 82
    // and y 44 to 66.
    const int tipX = sting ? cx - 34 : cx + 6, tipY = sting ? cy - 10 : cy - 40;
    RoundStroke(c, cx + 18, cy - 2, cx + 30, cy - 26, 4, shell);
    RoundStroke(c, cx + 30, cy - 26, tipX + 8, tipY, 3, shell);
    Triangle(c, tipX, tipY + 4, tipX + 8, tipY - 4, tipX + 10, tipY + 6, kInk);
    Eye(c, cx - 14, cy - 6, 2);
    const SpriteBox body{cx - 30, cy - 12, cx + 30, feet};
    if (pinch) return {body, SpriteBox{0, cy - 18, cx - 20, cy + 4}};
    if (sting) return {body, SpriteBox{std::max(tipX - 6, 0), tipY - 10, tipX + 16, tipY + 12}};
    return {body, std::nullopt};
}

// A bird with a hooked beak to the left: perched (kind 0) or flying, its wings beating by frame.
FrameBoxes Bird(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour feathers = Tint(look, m, look.main), wing = Tint(look, m, look.second);
    const bool perched = look.kind == 0;
    // A perched bird is placed from the bottom so that its legs end at the ground; a flying one is
    // centred in its frame.
    const int cx = w / 2, cy = perched ? h - 22 : h / 2;
    const bool up = m.frame % 2 == 0;
    if (perched) {
        RoundStroke(c, cx, cy + 10, cx - 2, h - 2, 1, 0xD0A020);
        RoundStroke(c, cx + 4, cy + 10, cx + 6, h - 2, 1, 0xD0A020);
    }
    Blob(c, cx + 4, cy, 14, 9, feathers);
    if (!perched) Triangle(c, cx + 4, cy - 2, cx + 22, up ? cy - 22 : cy + 18, cx + 14, cy, wing);
    else Blob(c, cx + 8, cy, 10, 6, wing);
    Triangle(c, cx + 16, cy, cx + 30, cy - 6, cx + 30, cy + 6, wing);  // tail
    Blob(c, cx - 10, cy - 6, 7, 6, feathers);
    Triangle(c, cx - 22, cy - 4, cx - 16, cy - 8, cx - 16, cy, 0xE0B020);
    Eye(c, cx - 12, cy - 8, 2);
    if (m.Dying()) Line(c, cx - 14, cy - 12, cx - 8, cy - 4, 1, kInk);
    return {{cx - 20, cy - 12, cx + 24, perched ? h - 2 : cy + 10}, std::nullopt};
}

// A fish, with a red belly and teeth for a piranha (kind 1), standing on its tail (kind 2).
FrameBoxes Fish(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour scales = Tint(look, m, look.main), fin = Tint(look, m, look.second);
    // Kind 2 is placed from the bottom like the perched bird, because it stands on the ground.
    const int cx = w / 2, cy = look.kind == 2 ? h - 20 : h / 2;
    const int flap = m.frame % 2 ? 4 : -4;
    Triangle(c, cx + 14, cy, cx + 28, cy - 10 + flap, cx + 28, cy + 10 + flap, fin);
    Blob(c, cx, cy, 17, 11, scales);
    if (look.kind == 1) Blob(c, cx - 2, cy + 5, 12, 4, 0xD04030);
    Triangle(c, cx - 4, cy - 10, cx + 8, cy - 18, cx + 10, cy - 8, fin);
    Eye(c, cx - 10, cy - 3, 3);
    if (look.kind == 1)
        for (int i = 0; i < 3; ++i) Triangle(c, cx - 17 + i * 3, cy + 3, cx - 15 + i * 3, cy + 7, cx - 13 + i * 3, cy + 3, kWhite);
    if (look.kind == 2) RoundStroke(c, cx - 6, cy + 10, cx - 4, h - 2, 2, fin);
    return {{cx - 18, cy - 12, cx + 20, look.kind == 2 ? h - 2 : cy + 12}, std::nullopt};
}

// A crocodile, long and low, its jaws to the left.
FrameBoxes Crocodile(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, feet = h - 2;
    const Colour hide = Tint(look, m, look.main), belly = Tint(look, m, look.second);
    // The upper jaw rises by this much and the lower one drops by half of it, so the mouth is 6
    // and 3 pixels apart on odd frames, 2 and 1 on even ones.
    const int open = m.frame % 2 ? 6 : 2;
    Triangle(c, w / 2 + 10, feet - 14, w - 2, feet - 6, w / 2 + 10, feet - 4, hide);
    Blob(c, w / 2, feet - 12, 22, 9, hide);
    Blob(c, w / 2, feet - 8, 18, 3, belly);
    for (int i = 0; i < 4; ++i) RoundStroke(c, w / 2 - 14 + i * 10, feet - 6, w / 2 - 16 + i * 10, feet - 1, 2, hide);
    Triangle(c, 4, feet - 14 - open, w / 2 - 16, feet - 20, w / 2 - 16, feet - 12, hide);
    Triangle(c, 4, feet - 10 + open / 2, w / 2 - 16, feet - 12, w / 2 - 16, feet - 6, belly);
    for (int i = 0; i < 4; ++i) c.Set(10 + i * 6, feet - 12, kWhite);
    Eye(c, w / 2 - 18, feet - 21, 3);
    return {{4, feet - 24, w - 4, feet}, std::nullopt};
}

// A living sand mound with eyes and a mouth, breathing by frame.
FrameBoxes Mound(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, feet = h - 2;
    const Colour sand = Tint(look, m, look.main);
    const int swell = m.frame % 2 ? 2 : 0;
    // The ellipse is centred on the ground line, so its upper half makes the mound and the canvas
    // clips nearly all of the rest. The swell changes the picture only; the body box keeps its
    // height.
    Blob(c, w / 2, feet, w / 2 - 4, h * 2 / 3 + swell, sand);
    for (int i = 0; i < 6; ++i) c.Disc(10 + i * (w - 20) / 6, feet - 6 - (i % 3) * 5, 1, Tint(look, m, look.second));
    Eye(c, w / 2 - 12, feet - h / 3, 4);
    Eye(c, w / 2 + 6, feet - h / 3, 4);
    Blob(c, w / 2 - 3, feet - h / 6, 8, 3 + swell, kInk);
    return {{6, feet - h * 2 / 3, w - 6, feet}, std::nullopt};
}

// A horned beast running left on four legs.
FrameBoxes Beast(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, feet = h - 2;
    const Colour hide = Tint(look, m, look.main), horn = Tint(look, m, look.second);
    const int gallop = static_cast<int>(std::lround(std::sin(m.Phase() * 2 * kPi) * 8));
    const int cy = feet - 26;
    // The sign turns the swing round, so the fore and hind legs of a pass move against each other
    // and the second pass mirrors the first.
    for (int i : {-1, 1}) {
        RoundStroke(c, w / 2 - 14, cy + 6, w / 2 - 14 + i * gallop, feet - 1, 3, Darker(hide));
        RoundStroke(c, w / 2 + 16, cy + 6, w / 2 + 16 - i * gallop, feet - 1, 3, Darker(hide));
    }
    Blob(c, w / 2, cy, 26, 13, hide);
    Blob(c, w / 2 - 28, cy - 8, 11, 9, hide);
    RoundStroke(c, w / 2 - 30, cy - 14, w / 2 - 44, cy - 26, 3, horn);
    RoundStroke(c, w / 2 - 24, cy - 16, w / 2 - 30, cy - 32, 3, horn);
    Eye(c, w / 2 - 32, cy - 10, 2);
    return {{w / 2 - 40, cy - 16, w / 2 + 28, feet}, std::nullopt};
}

// A clay pot; it cracks when hit and falls apart in its Death.
FrameBoxes Pot(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, feet = h - 2;
    const Colour clay = Tint(look, m, look.main), rim = Tint(look, m, look.second);
    // Frame 0 of the Death still shows the whole pot with its crack; the shards start at frame 1.
    // They spread 5 pixels more each frame, at frame 5 from 25 left of the middle to 25 right of
    // it, while the box stays a low strip on the ground.
    if (m.Dying() && m.frame > 0) {
        const int spread = m.frame * 5;
        for (int i = 0; i < 5; ++i)
            Triangle(c, w / 2 - spread + i * spread / 2, feet - 4 - (i % 2) * 8, w / 2 - spread + i * spread / 2 + 10,
                     feet - 12, w / 2 - spread + i * spread / 2 + 6, feet, clay);
        return {{w / 2 - 20, feet - 16, w / 2 + 20, feet}, std::nullopt};
    }
    Blob(c, w / 2, feet - h / 3, w / 2 - 6, h / 3, clay);
    Blob(c, w / 2, feet - h * 2 / 3 - 4, w / 4, 5, rim);
    Line(c, 8, feet - h / 3, w - 8, feet - h / 3, 1, rim);
    if (m.Hurt() || m.Dying()) Line(c, w / 2 - 4, feet - h / 2, w / 2 + 6, feet - h / 5, 1, kInk);
    return {{6, feet - h * 2 / 3 - 8, w - 6, feet}, std::nullopt};
}

// A man hanging from a glider's wing, swooping down on its first frame and up on its second.
FrameBoxes Glider(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour sail = Tint(look, m, look.main), cloth = Tint(look, m, look.second);
    const int tilt = m.frame % 2 == 0 ? 6 : -6;
    Triangle(c, 2, 14 + tilt, w - 2, 14 - tilt, w / 2, 4, sail);
    Line(c, 2, 14 + tilt, w - 2, 14 - tilt, 1, kInk);
    RoundStroke(c, w / 2, 12, w / 2, 26, 1, kInk);
    Blob(c, w / 2, 32, 6, 8, cloth);
    Blob(c, w / 2 - 2, 22, 5, 5, kSkin);
    Eye(c, w / 2 - 4, 21, 1);
    RoundStroke(c, w / 2, 38, w / 2 + 8, h - 4, 2, cloth);
    // Covers the hanging man and leaves the wing out, so a touch of the sail alone is not a touch
    // of the body.
    return {{w / 2 - 10, 16, w / 2 + 10, h - 4}, std::nullopt};
}

// A spirit: a glowing wisp with eyes and a wavering tail.
FrameBoxes Spirit(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour glow = Tint(look, m, look.main), core = Tint(look, m, look.second);
    const int wave = m.frame % 2 ? 4 : -4;
    // The tail goes first so that the body hides where it joins; its tip swings 4 pixels to either
    // side by frame.
    Triangle(c, w / 2 - 6, h / 2, w / 2 + 6, h / 2, w / 2 + 14 + wave, h - 4, glow);
    Blob(c, w / 2, h / 2 - 4, w / 3, h / 3, glow);
    Blob(c, w / 2, h / 2 - 6, w / 5, h / 5, core);
    Eye(c, w / 2 - 6, h / 2 - 8, 3);
    Eye(c, w / 2 + 4, h / 2 - 8, 3);
    return {{w / 6, h / 6, w * 5 / 6, h - 6}, std::nullopt};
}

// An insect with beating wings.
FrameBoxes Insect(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour shell = Tint(look, m, look.main), wing = Tint(look, m, look.second);
    const bool up = m.frame % 2 == 0;
    // The wing has no rim and lies behind the body. It is higher and taller on even frames, lower
    // and flatter on odd ones.
    c.Ellipse(w / 2 + 2, up ? h / 2 - 8 : h / 2 - 2, 9, up ? 7 : 4, wing);
    Blob(c, w / 2, h / 2 + 2, 10, 7, shell);
    Blob(c, w / 2 - 10, h / 2, 5, 5, Darker(shell));
    Eye(c, w / 2 - 12, h / 2 - 1, 2);
    for (int i = 0; i < 3; ++i) Line(c, w / 2 - 4 + i * 5, h / 2 + 8, w / 2 - 6 + i * 5, h / 2 + 13, 1, kInk);
    return {{w / 2 - 16, h / 2 - 8, w / 2 + 12, h / 2 + 12}, std::nullopt};
}

// ---------------------------------------------------------------- missiles

// An arrow flying left (kind 0), up (1) or down (2).
FrameBoxes Arrow(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour shaft = Tint(look, m, look.main), head = Tint(look, m, look.second);
    if (look.kind == 0) {
        RoundStroke(c, 8, h / 2, w - 4, h / 2, 1, shaft);
        Triangle(c, 0, h / 2, 10, h / 2 - 5, 10, h / 2 + 5, head);
        Triangle(c, w - 10, h / 2, w - 2, h / 2 - 5, w - 4, h / 2, kWhite);
        Triangle(c, w - 10, h / 2, w - 2, h / 2 + 5, w - 4, h / 2, kWhite);
        return {{0, h / 2 - 5, w, h / 2 + 5}, std::nullopt};
    }
    const bool up = look.kind == 1;
    // dir points from the tip toward the tail, so the same lines draw both directions. In a frame
    // 48 high an upward arrow has its tip at 0 and its tail at 44, a downward one its tip at 47
    // and its tail at 4.
    const int tip = up ? 0 : h - 1, tail = up ? h - 4 : 4, dir = up ? 1 : -1;
    RoundStroke(c, w / 2, tip + dir * 8, w / 2, tail, 1, shaft);
    Triangle(c, w / 2, tip, w / 2 - 5, tip + dir * 10, w / 2 + 5, tip + dir * 10, head);
    Triangle(c, w / 2, tail - dir * 8, w / 2 - 5, tail, w / 2, tail - dir * 2, kWhite);
    Triangle(c, w / 2, tail - dir * 8, w / 2 + 5, tail, w / 2, tail - dir * 2, kWhite);
    return {{w / 2 - 5, 0, w / 2 + 5, h}, std::nullopt};
}

// A ball of fire, water or stone: a round core with a highlight; fire flickers and trails.
FrameBoxes Ball(Canvas& c, const Look& look, const Moment& m) {
    // Three pixels stay free on each side for the rim: a 24 by 24 stone has a radius of 9.
    const int w = look.width, h = look.height, r = std::min(w, h) / 2 - 3;
    const Colour outer = Tint(look, m, look.main), inner = Tint(look, m, look.second);
    if (look.kind == 1)  // a flame: a tail of fire behind it
        Triangle(c, w / 2, h / 2 - r, w - 2, h / 2 + (m.frame % 2 ? 3 : -3), w / 2, h / 2 + r, outer);
    Blob(c, w / 2, h / 2, r, r, outer);
    c.Disc(w / 2 - r / 3, h / 2 - r / 3, r / 2, inner);
    if (look.kind == 2)  // a rolling stone: cracks that turn with it
        for (int i = 0; i < 2; ++i) {
            // The stone turns 45 degrees per frame, with its two cracks at right angles to each
            // other.
            const double a = (m.frame * 45 + i * 90) * kPi / 180;
            Line(c, w / 2, h / 2, w / 2 + static_cast<int>(std::lround(std::cos(a) * r)),
                 h / 2 + static_cast<int>(std::lround(std::sin(a) * r)), 1, kInk);
        }
    return {{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}, std::nullopt};
}

// A whirl of wind and grit.
FrameBoxes Whirl(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour dust = Tint(look, m, look.main), grit = Tint(look, m, look.second);
    for (int i = 0; i < 5; ++i) {
        // The rings get wider toward the ground: in the 64 by 80 frame their half widths are 6,
        // 10, 15, 20 and 25.
        const int y = 6 + i * (h - 12) / 5, rx = 6 + i * (w / 2 - 8) / 5;
        c.Ellipse(w / 2 + ((i + m.frame) % 2 ? 3 : -3), y, rx, 4, dust);
    }
    // The remainders wrap the grains within a band 28 pixels wide, so they stream sideways 5
    // pixels a frame and come in again on the left. The frame must be higher than 16 pixels, or
    // the second remainder has no valid divisor.
    for (int i = 0; i < 6; ++i) c.Disc(w / 2 - 14 + ((i * 7 + m.frame * 5) % 28), 8 + (i * 11) % (h - 16), 2, grit);
    return {{w / 2 - w / 3, 4, w / 2 + w / 3, h - 4}, std::nullopt};
}

// A wave of light standing up from the ground, rising and fading over its frames.
FrameBoxes Wave(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    // Grows by a third of the height per frame and is full from frame 2: for a height of 120 the
    // top is at 80, 40 and then 0. The body box uses the same top and grows along.
    const int top = h - h * std::min(m.frame + 1, 3) / 3;
    for (int i = 0; i < 3; ++i) {
        // Three bands laid over each other, 24, 16 and 8 pixels wide, going from the main colour
        // at the outside to the second in the middle.
        const Colour band = MixColour(look.main, look.second, i, 2);
        c.Fill(w / 2 - 12 + i * 4, top, w / 2 + 12 - i * 4, h, m.frame >= 4 ? Lighter(band) : band);
    }
    return {{w / 2 - 12, top, w / 2 + 12, h}, std::nullopt};
}

// A face: a cow (kind 0) or a tiger (kind 1), flying.
FrameBoxes Face(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour fur = Tint(look, m, look.main), mark = Tint(look, m, look.second);
    const int cx = w / 2, cy = h / 2;
    if (look.kind == 0) {
        RoundStroke(c, cx - 10, cy - 12, cx - 20, cy - 22, 2, kWhite);
        RoundStroke(c, cx + 10, cy - 12, cx + 20, cy - 22, 2, kWhite);
    } else {
        Blob(c, cx - 12, cy - 14, 5, 5, fur);
        Blob(c, cx + 12, cy - 14, 5, 5, fur);
    }
    Blob(c, cx, cy, 16, 15, fur);
    if (look.kind == 0) {
        Blob(c, cx + 7, cy - 5, 5, 4, mark);
        Blob(c, cx, cy + 8, 9, 5, 0xE8A0A0);
    } else {
        for (int i = -1; i <= 1; ++i) Line(c, cx + i * 8, cy - 15, cx + i * 6, cy - 7, 2, mark);
        Blob(c, cx, cy + 7, 7, 4, kWhite);
    }
    Eye(c, cx - 6, cy - 3, 3);
    Eye(c, cx + 6, cy - 3, 3);
    // The head alone; the horns or ears stand out above the box.
    return {{cx - 16, cy - 15, cx + 16, cy + 15}, std::nullopt};
}

// A sting, a tooth or a thorn: a pointed shard flying left.
FrameBoxes Shard(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour colour = Tint(look, m, look.main);
    Triangle(c, 2, h / 2, w - 4, h / 2 - h / 4, w - 4, h / 2 + h / 4, colour);
    Line(c, 6, h / 2, w - 6, h / 2 - 2, 1, Tint(look, m, look.second));
    return {{2, h / 2 - h / 4, w - 4, h / 2 + h / 4}, std::nullopt};
}

// A cloud of poison swelling and thinning over its frames.
FrameBoxes Cloud(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    // Rises and falls again over eight frames: 2, 3, 4, 5, 5, 4, 3, 2. The inner min keeps the
    // size from falling below 2 should an action have more frames.
    const int grow = std::min(m.frame, 7 - std::min(m.frame, 7)) + 2;
    const Colour gas = Tint(look, m, look.main);
    for (int i = 0; i < 5; ++i) c.Disc(w / 2 - 12 + i * 6, h / 2 + ((i % 2) ? 4 : -4), 4 + grow, i % 2 ? gas : look.second);
    return {{w / 2 - 16 - grow, h / 2 - 8 - grow, w / 2 + 16 + grow, h / 2 + 8 + grow}, std::nullopt};
}

// The little burst a missile dies in: sparks flying apart in its colour.
FrameBoxes Burst(Canvas& c, const Look& look, const Moment& m) {
    // Both measures come from the smaller side, so small missiles burst small. For a 24 by 24
    // stone the sparks are 2, 4, 6 and 9 pixels from the middle, and their radius goes from 4 to
    // 3, its lower limit.
    const int w = look.width, h = look.height, size = std::min(w, h), spread = 2 + m.frame * size / 10;
    const int r = std::max(size / 6 - m.frame, 3);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        c.Disc(w / 2 + static_cast<int>(std::lround(std::cos(a) * spread)),
               h / 2 + static_cast<int>(std::lround(std::sin(a) * spread)), r, i % 2 ? look.main : look.second);
    }
    return {{w / 2 - 4, h / 2 - 4, w / 2 + 4, h / 2 + 4}, std::nullopt};
}

// ---------------------------------------------------------------- the looks

FrameBoxes MissileFrame(Canvas& c, const Look& look, const Moment& m, Draw flying) {
    // Every missile and flyer shares this Death, so the drawing passed in is never asked for
    // action 13.
    return m.Dying() ? Burst(c, look, m) : flying(c, look, m);
}

// The drawing is a template argument and not a captured value, because Look::draw is a plain
// function pointer and a lambda with captures doesn't convert to one. Each Missile<X> is thus a
// function of its own with the Draw signature.
template <Draw Flying>
FrameBoxes Missile(Canvas& c, const Look& look, const Moment& m) {
    return MissileFrame(c, look, m, Flying);
}

// Ground enemies: Attack 1, Move 3, Ready 5, Damaged 9, Death 13, SP Attack 15.
const std::vector<std::pair<int, int>> kWalker = {{1, 6}, {3, 6}, {5, 4}, {9, 2}};
// A walker with a Death. Person lies on the ground from frame 4, so the last two of these six
// frames show it lying.
const std::vector<std::pair<int, int>> kShooter = {{1, 6}, {3, 6}, {5, 4}, {9, 2}, {13, 6}};
const std::vector<std::pair<int, int>> kStill = {{5, 4}, {9, 2}};
// A single Damaged frame and four frames of the burst, for what is drawn through Missile.
const std::vector<std::pair<int, int>> kFlying = {{3, 4}, {9, 1}, {13, 4}};
// Mid-bosses: Attack 1, Ready 5, Damaged 9, Death 13 (the burst at frame 6), SP Attack 15 (the throw at frame 5).
const std::vector<std::pair<int, int>> kMidBoss = {{1, 6}, {5, 4}, {9, 2}, {13, 8}, {15, 6}};

// Reads the action lists above, which are built at program start, so it must not be reached from
// the static initialisation of another source file, where they may still be empty.
std::vector<Look> Looks() {
    // Takes ints, so the two different enums are joined as plain numbers and the result fits
    // Look::kind.
    const auto person = [](int weapon, int head) { return weapon | head; };
    // The variant number has a meaning only together with the drawing of its row: 1 is a hood for
    // Snake, flight for Bird, a flame for Ball and an upward arrow for Arrow. When a row changes
    // its drawing, its number has to be checked too.
    return {
        // monsters
        {"spearmen", 4, 160, 100, 0x3060B0, 0x604020, person(kSpear, kHelmet), Person, kWalker},
        {"swordmen", 4, 140, 100, 0xA03030, 0x503020, person(kSword, kHelmet), Person, kWalker},
        {"archer", 4, 120, 100, 0x307040, 0x604020, person(kBow, kHood), Person, kShooter},
        {"covra", 4, 200, 100, 0xB09030, 0x604818, 1, Snake, {{1, 6}, {3, 8}, {5, 8}, {9, 2}}},
        {"hawk", 4, 80, 70, 0x906040, 0xC0A080, 0, Bird, kStill},
        {"scorpion", 4, 200, 80, 0x602818, 0x301008, 0, Scorpion, {{1, 6}, {3, 6}, {5, 4}, {9, 2}, {15, 6}}},
        {"sandhell", 4, 100, 60, 0xD0B070, 0x907040, 0, Mound, kStill},
        {"marineman", 4, 130, 100, 0x2080A0, 0x105060, person(kTrident, kFins), Person, kWalker},
        {"marineman2", 4, 130, 100, 0x208070, 0x104838, person(kTrident, kFins), Person, kStill},
        {"badfish", 4, 80, 70, 0x6070A0, 0x404870, 2, Fish, kStill},
        {"afopis", 4, 300, 110, 0x402050, 0xC8A030, 0, Snake, {{1, 6}, {3, 6}, {5, 4}, {9, 2}, {15, 6}}},
        {"mummy", 4, 130, 100, 0xC8C0A0, 0x908870, person(kClaws, kWraps), Person, kWalker},
        {"kranot", 4, 130, 50, 0x407030, 0xB0C080, 0, Crocodile, kStill},
        {"lumba", 4, 150, 110, 0x806040, 0x503020, person(kClub, kHorns), Person, kWalker},
        {"pharaohmummy", 4, 110, 100, 0xC8C0A0, 0x2040A0, person(kNone, kCrown), Person, kStill},
        {"saltorn", 4, 110, 70, 0x887060, 0xE8E0D0, 0, Beast, {{3, 6}, {5, 4}, {9, 2}}},
        {"pot", 4, 60, 60, 0xB06030, 0x803818, 0, Pot, {{5, 4}, {9, 2}, {13, 6}}},
        {"bad_mummy", 4, 140, 120, 0xB0A880, 0x707060, person(kClaws, kWraps), Person, {{1, 6}, {5, 4}, {9, 2}, {13, 6}}},
        {"archer2", 4, 120, 100, 0x705030, 0x402818, person(kBow, kHood), Person, kWalker},
        // flyers
        {"airman", 3, 90, 70, 0xD0D0E0, 0x3050A0, 0, Missile<Glider>, kFlying},
        {"falcon", 3, 80, 50, 0x705030, 0xA08060, 1, Missile<Bird>, kFlying},
        {"amon", 3, 60, 60, 0x9060D0, 0xE0C0FF, 0, Missile<Spirit>, kFlying},
        {"bug", 3, 40, 36, 0x305020, 0xC0E0F0, 0, Missile<Insect>, kFlying},
        {"piranha", 3, 60, 40, 0x708090, 0x506070, 1, Missile<Fish>, kFlying},
        {"piranha2", 3, 60, 40, 0x809040, 0x506020, 1, Missile<Fish>, kFlying},
        // missiles
        {"X_marinemanFire", 3, 40, 24, 0x3080F0, 0xC0E0FF, 1, Missile<Ball>, kFlying},
        {"arrow", 3, 48, 12, kWood, kSteel, 0, Missile<Arrow>, kFlying},
        {"stone", 3, 24, 24, 0x909088, 0xC8C8C0, 0, Missile<Ball>, kFlying},
        {"tooth", 3, 24, 16, kWhite, 0xC0B8A0, 0, Missile<Shard>, kFlying},
        {"stone_roll", 3, 48, 48, 0x807060, 0xB0A090, 2, Missile<Ball>, kFlying},
        {"stone_wind", 3, 64, 80, 0xC8B890, 0x706050, 0, Missile<Whirl>, kFlying},
        {"laser_wave", 3, 40, 120, 0x40E0F0, 0xF0FFFF, 0, Missile<Wave>, {{3, 5}, {9, 1}, {13, 4}}},
        {"water_ball", 3, 32, 32, 0x2060E0, 0xB0D8FF, 0, Missile<Ball>, kFlying},
        {"cow_face", 3, 48, 48, kWhite, kInk, 0, Missile<Face>, kFlying},
        {"tiger_face", 3, 48, 48, 0xE08020, kInk, 1, Missile<Face>, kFlying},
        {"laser_wave2", 3, 40, 140, 0xF040C0, 0xFFE0F8, 0, Missile<Wave>, {{3, 5}, {9, 1}, {13, 4}}},
        {"afopis_sting", 3, 32, 16, 0x502060, 0xC8A030, 0, Missile<Shard>, {{3, 6}, {9, 1}, {13, 4}}},
        {"mummy_poison", 3, 56, 40, 0x60B030, 0x306018, 0, Missile<Cloud>, {{3, 8}, {9, 1}, {13, 4}}},
        {"arrowU", 3, 12, 48, kWood, kSteel, 1, Missile<Arrow>, kFlying},
        {"arrowD", 3, 12, 48, kWood, kSteel, 2, Missile<Arrow>, kFlying},
        {"firebirdfire", 3, 24, 40, 0xF05010, 0xFFD040, 1, Missile<Ball>, {{5, 4}, {9, 1}, {13, 4}}},
        // the mid-bosses of the desert, the caves and the sea shore: a wolf warrior whose sword
        // sends out waves of light, a horned giant who bowls stones, a crowned sea lord
        // whose trident casts balls of water
        {"wulfo", 4, 240, 150, 0x807868, 0x504838, person(kSword, kMuzzle), Person, kMidBoss},
        {"brandok", 4, 260, 160, 0x6E6C68, 0x48443E, person(kRock, kHorns), Person, kMidBoss},
        {"mordo", 4, 240, 150, 0x1E5C9A, 0x2E9A9A, person(kTrident, kCrown), Person, kMidBoss},
        // the first stage's mid-boss: a giant that throws rocks and swings a club
        {"turvi", 4, 240, 150, 0x705838, 0x503820, person(kRock, kBare), Person, kMidBoss},
        // the second stage's mid-boss: a tiger-striped warrior with claws who looses light and a
        // tiger's face at his foes
        {"dorvan", 4, 240, 150, 0xD07020, 0x302010, person(kClaws, kHorns), Person, kMidBoss},
        // the mid-bosses of stages 6 to 8: a horned brute with a club, a hooded wind sorcerer, and
        // the demon himself on foot (he walks and leaps where the others stand their ground)
        {"lubrecht", 4, 240, 150, 0x8A3020, 0x3A2010, person(kClub, kHorns), Person, kMidBoss},
        {"gaddoryn", 4, 240, 150, 0x406888, 0x203848, person(kClaws, kHood), Person, kMidBoss},
        {"dembor2", 4, 240, 150, 0xB02818, 0x401010, person(kSword, kHorns), Person,
         {{1, 6}, {3, 6}, {5, 4}, {9, 2}, {11, 14}, {13, 8}, {15, 6}}},
    };
}

SpriteFrameSpec MakeFrame(const Look& look, const Moment& m) {
    // Starting from the colour key makes everything the drawing leaves untouched transparent.
    Canvas canvas(look.width, look.height, kColourKey);
    const FrameBoxes boxes = look.draw(canvas, look, m);
    SpriteFrameSpec f;
    f.width = look.width;
    f.height = look.height;
    f.offsetX = -look.width / 2;  // centred on the object's x
    const bool ground = look.category == 4;
    // Puts the bottom edge of every ground frame at kDemoEnemyFeet whatever its height, so a
    // figure 100 high and one 150 high stand on the same line. Missiles and flyers start at the
    // object's y.
    f.offsetY = ground ? kDemoEnemyFeet - look.height : 0;
    f.duration = m.action == 9 ? 150 : 100;
    SpriteBox body = boxes.body;
    if (ground) {  // its feet on the frame's bottom; the game moves a ground enemy's body box 16 down
        // The bottom is set from the frame and not from the drawing, which ends two pixels above
        // it. A spearman's box from 9 to 98 becomes -7 to 84, and the game's 16 pixels bring it to
        // 9 to 100. The attack box is stored as drawn.
        body.bottom = look.height - 16;
        body.top -= 16;
    }
    f.body = body;
    f.bodyLetter = 'B';
    f.attackLetter = boxes.attack ? 'A' : 'X';
    if (boxes.attack) f.attack = *boxes.attack;
    // Must come after the drawing has run, and gives one 16-bit value for each canvas pixel in the
    // picture's own order.
    for (std::uint32_t colour : canvas.picture().pixels) f.pixels.push_back(Rgb565(colour));
    return f;
}

}  // namespace

std::vector<DemoSprite> DemoEnemySprites() {
    std::vector<DemoSprite> sprites;
    // The table is built for this call and lives until the loop ends, so the references into it
    // stay valid inside.
    for (const Look& look : Looks()) {
        DemoSprite sprite{look.name, look.category, {}};
        // The frames are appended in rising order, so a frame's place in the list equals the
        // Moment::frame it was drawn for.
        for (const auto& [action, frames] : look.actions)
            for (int f = 0; f < frames; ++f) sprite.actions[action].frames.push_back(MakeFrame(look, {action, f, frames}));
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// Widens each 16-bit pixel to 24 bits by repeating its top bits in the empty low ones, so that
// full intensity stays full: 31 becomes 248 | 7 = 255 and 23 becomes 184 | 5 = 189. A pixel with
// full green alone comes back as exactly kColourKey, so transparent parts can still be recognised.
Picture SpriteFramePicture(const SpriteFrameSpec& frame) {
    const std::vector<std::uint16_t> pixels = SpriteFramePixels(frame);
    return MakePicture(frame.width, frame.height, [&](int x, int y) {
        const std::uint16_t p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) + static_cast<std::size_t>(x)];
        // Five bits of red on top, six of green in the middle, five of blue at the bottom.
        const std::uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
        return ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
    });
}

}  // namespace datawriter
