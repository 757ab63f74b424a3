/*
 * Builds the sprites of pickups, breakable boxes and village people by painting them frame by
 * frame in code. Each sprite maps action ids to frame lists; a painter draws one frame number onto
 * a canvas, and a shared step adds the offsets, duration and boxes and turns it into a frame.
 * Painters and box sizes use the same frame pixels, so a figure that is moved or resized needs its
 * boxes changed with it. Callers give body boxes as they should lie once loaded, and the shift for
 * the category is applied in one place.
 */
#include "tools/datawriter/DemoItems.h"

#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace datawriter {
namespace {

using Colour = std::uint32_t;
constexpr Colour kWhite = 0xF4F0E8;
constexpr Colour kWood = 0x9A6432;
constexpr Colour kDarkWood = 0x6A4020;
constexpr Colour kIron = 0x7C8088;
constexpr double kPi = 3.14159265358979;

// The body box the loader moves for each category, written so that it lands on `want`.
SpriteBox Written(SpriteBox want, int category) {
    // Undoes the loader's move in advance. An item's {4, 4, 36, 40} is written as {20, 4, 36, 24},
    // and a category 4 body {18, 12, 46, 100} as {18, -4, 46, 84}, so a negative top is normal
    // here. The other categories only have their foot raised by 16.
    switch (category) {
        case 8: return {want.left + 16, want.top, want.right, want.bottom - 16};
        case 4: return {want.left, want.top - 16, want.right, want.bottom - 16};
        default: return {want.left, want.top, want.right, want.bottom - 16};
    }
}

// A frame of `w` x `h` painted by `paint`, centred on the object's x, its top `offsetY` from its
// y, its body box `body` (where it lies once loaded) and its attack box, if any.
SpriteFrameSpec Frame(int w, int h, int offsetY, int category, const std::function<void(Canvas&)>& paint,
                      SpriteBox body, const SpriteBox* attack = nullptr, std::uint32_t ms = 100) {
    // The canvas starts filled with the colour key, so whatever the painter leaves alone stays
    // clear.
    Canvas c(w, h, kColourKey);
    paint(c);
    FrameLayout l;
    l.width = w;
    l.height = h;
    // Half the width to the left keeps the figure's middle on the object's x, so actions with
    // frames of different widths do not make it jump sideways.
    l.offsetX = -w / 2;
    l.offsetY = offsetY;
    l.duration = ms;
    l.body = Written(body, category);
    if (attack) {
        // The attack box is stored as given; only the body box goes through the category shift.
        l.attack = *attack;
        l.attackLetter = 'A';
    }
    return PaintedFrame(c, l);
}

// A heart: two lobes and a point, filled row by row.
void Heart(Canvas& c, int cx, int cy, int r, Colour colour) {
    // The first pass paints the whole shape one pixel larger in ink, the second paints the colour
    // over it, which leaves an outline without a seam between the lobes and the point.
    for (int pass = 0; pass < 2; ++pass) {
        const Colour col = pass ? colour : kSpriteInk;
        const int g = pass ? 0 : 1;
        c.Disc(cx - r / 2, cy - r / 3, r / 2 + g, col);
        c.Disc(cx + r / 2, cy - r / 3, r / 2 + g, col);
        for (int y = cy - r / 3; y <= cy + r + g; ++y) {
            // The row narrows evenly to the point: for r = 9 in the colour pass, half is 9 at cy -
            // 3 and 0 at cy + 9.
            const int half = (r + g) * (cy + r + g - y) / (r + r / 3 + g);
            c.Fill(cx - half, y, cx + half + 1, y + 1, col);
        }
    }
    c.Disc(cx - r / 2, cy - r / 2, std::max(r / 6, 1), kWhite);  // a shine
}

// A flask with a round belly, a neck and a cork, filled with `liquid`.
void Flask(Canvas& c, int cx, int bottom, Colour liquid, int bubble) {
    InkedDisc(c, cx, bottom - 11, 10, 0xD8E8F0);
    // The liquid is smaller than the glass and sits lower in it, so a rim of glass shows around it
    // and an empty part above.
    c.Ellipse(cx, bottom - 9, 8, 7, liquid);
    InkedRect(c, cx - 3, bottom - 28, cx + 4, bottom - 19, 0xD8E8F0);
    InkedRect(c, cx - 4, bottom - 32, cx + 5, bottom - 28, kWood);
    // Over frames 0, 1 and 2 the bubble stands at cx - 3, cx and cx + 3, three pixels higher in
    // the middle one.
    c.Disc(cx - 3 + bubble % 3 * 3, bottom - 12 - bubble % 2 * 3, 1, kWhite);
}

// A coin seen turning: full face at frame 0, narrower after.
void Coin(Canvas& c, int cx, int cy, int frame, Colour face, Colour rim, const char* letter) {
    // One full turn in four frames: full face, narrowing, on edge, widening again, so the loop
    // joins without a jump.
    static const int widths[] = {11, 8, 3, 8};
    const int rx = widths[frame % 4];
    InkedEllipse(c, cx, cy, rx, 11, rim);
    c.Ellipse(cx, cy, std::max(rx - 2, 1), 9, face);
    // At the edge-on width of 3 there is no room for the letter, so it is left out.
    if (rx >= 8) c.TextCentred(cx + 1, cy - 3, letter, 1, rim);
}

// Calls `make` for frames 0 to frames - 1 before it returns and does not keep it, which is why
// callers can pass lambdas that capture their locals by reference.
SpriteSpec Animated(int frames, const std::function<SpriteFrameSpec(int)>& make) {
    SpriteSpec spec;
    for (int f = 0; f < frames; ++f) spec.frames.push_back(make(f));
    return spec;
}

// An item of 40 x 40 drawn about its position, its body box the whole frame but a rim.
DemoSprite Item(const char* name, int frames, const std::function<void(Canvas&, int f)>& paint, std::uint32_t ms = 120) {
    // Items are category 8 and have the single action 5. The top offset of -20 puts the middle of
    // the 40 x 40 frame on the object's position.
    DemoSprite s{name, 8, {}};
    s.actions[5] = Animated(frames, [&](int f) {
        return Frame(40, 40, -20, 8, [&](Canvas& c) { paint(c, f); }, SpriteBox{4, 4, 36, 40}, nullptr, ms);
    });
    return s;
}

// A wooden chest of 56 x 44: closed, opened (its lid up) or broken (its planks apart).
void Chest(Canvas& c, int state) {
    // The broken chest shares nothing with the standing one, so it is painted and left early;
    // states 0 and 1 share the front and lock below and differ only above y = 20.
    if (state == 2) {
        InkedRect(c, 4, 36, 52, 43, kDarkWood);
        InkedStroke(c, 6, 33, 24, 24, 4, kWood);
        InkedStroke(c, 30, 22, 50, 34, 4, kWood);
        InkedRect(c, 22, 30, 34, 36, kIron);
        return;
    }
    InkedRect(c, 5, 20, 51, 43, kWood);
    for (int y = 27; y < 43; y += 8) c.Fill(5, y, 51, y + 1, kDarkWood);
    InkedRect(c, 24, 20, 32, 30, 0xE0C040);  // the lock
    if (state == 0) {
        InkedRect(c, 4, 10, 52, 20, kDarkWood);
        c.Fill(4, 14, 52, 16, 0xE0C040);
    } else {
        InkedRect(c, 6, 1, 50, 8, kDarkWood);  // the lid thrown up
        c.Fill(8, 12, 48, 20, 0x201008);       // the empty inside
        Star(c, 28, 14, 6, 4, 0, 0xFFF080);
    }
}

// A crate of 48 x 48 with braces, bursting over the frames of its breaking.
void Crate(Canvas& c, int burst) {
    if (burst == 0) {
        InkedRect(c, 4, 6, 44, 47, kWood);
        InkedStroke(c, 6, 8, 42, 45, 3, kDarkWood);
        InkedStroke(c, 42, 8, 6, 45, 3, kDarkWood);
        c.Frame(4, 6, 44, 47, 3, kDarkWood);
        return;
    }
    // The pieces spread with the burst, 5 pixels a step: the bottom boards slide apart by half of
    // d, while the planks fly outwards and up by all of it. At burst 4, d is 20 and the planks
    // reach x = -10 and x = 60, beyond the 48-pixel frame.
    const int d = burst * 5;
    InkedRect(c, 4 - d / 2, 40, 20 - d / 2, 47, kWood);
    InkedRect(c, 28 + d / 2, 40, 44 + d / 2, 47, kWood);
    InkedStroke(c, 10 - d, 30 - d, 20 - d, 10 - d, 4, kWood);
    InkedStroke(c, 30 + d, 10 - d, 40 + d, 30 - d, 4, kDarkWood);
    // Five splinters spaced 6 + d apart around the middle: at burst 1 they stand at x = 2, 13, 24,
    // 35 and 46, the second and fourth 6 pixels lower.
    for (int i = 0; i < 5; ++i) c.Disc(24 + (i - 2) * (6 + d), 24 - d + (i % 2) * 6, 2, 0xC8A070);
}

// ---------------------------------------------------------------- people

struct Folk {
    const char* name;
    int category;   // 6 villager, 4 possessed
    int height;     // of the figure
    Colour cloth, trim, hair;
    // `skirt` chooses the dress and the long hair, `stoop` bends the body 4 pixels forward and
    // adds the stick.
    bool skirt, stoop;
};

// Walking, joy, thanks and the blow change with the frame number; kReady and kHurt look the same
// in every frame, so one frame is enough for them.
enum Pose { kWalk, kReady, kThanks, kHappy, kStrike, kHurt };

constexpr int kPersonW = 64;
constexpr int kStrikeW = 128;  // a blow's frames are wider: the claws reach out to the left

// A person standing with its feet on the frame's bottom, facing left.
void Person(Canvas& c, const Folk& folk, Pose pose, int frame, int frames) {
    const int w = c.Width(), h = c.Height();
    const bool possessed = folk.category == 4;
    const int cx = w / 2, feet = h - 2, fh = folk.height;
    // The phase stops short of 1, so a looping action does not show its first pose twice. Four
    // walking frames of an 88-pixel figure give strides of 0, 10, 0 and -10.
    const double phase = frames > 1 ? static_cast<double>(frame) / frames : 0.0;
    // Joy lifts hip, shoulders and head by 0, 8, 0, 8 pixels over four frames; the feet stay on
    // the ground and the legs stretch.
    const int lift = pose == kHappy ? static_cast<int>(std::lround(std::fabs(std::sin(phase * 2 * kPi)) * 8)) : 0;
    // The bow deepens by 5, 10 and 15 pixels and then holds, carrying the head forward and down
    // and the shoulders down by half as much.
    const int bow = pose == kThanks ? std::min(frame + 1, 3) * 5 : 0;
    // The figure faces left, so a positive lean throws it back and a negative one bends it
    // forward.
    const int lean = (pose == kHurt ? 6 : 0) + (folk.stoop ? -4 : 0);
    const Colour skin = possessed ? 0xA8B8A0 : 0xE8B888;
    const Colour cloth = pose == kHurt ? MixColour(folk.cloth, 0xFFFFFF, 1, 2) : folk.cloth;
    // The joints are fractions of the height measured up from the feet. For a height of 88 in a
    // frame 100 high, the feet are at 98, the hip at 59, the shoulders at 30 and the head's centre
    // at 20 with a radius of 8, so the hair line meets the body box's top at 12.
    const int hip = feet - fh * 45 / 100 - lift, shoulder = feet - fh * 78 / 100 - lift + bow / 2;
    const int headX = cx + lean - bow, headY = feet - fh * 89 / 100 - lift + bow;
    const int r = fh / 10;
    // Legs, swinging while it walks.
    const int stride = pose == kWalk ? static_cast<int>(std::lround(std::sin(phase * 2 * kPi) * fh / 9)) : fh / 20;
    InkedStroke(c, cx, hip, cx - stride, feet - 1, fh / 16 + 1, folk.trim);
    InkedStroke(c, cx, hip, cx + stride, feet - 1, fh / 16 + 1, MixColour(folk.trim, 0, 1, 3));
    // Body: a dress or a tunic.
    if (folk.skirt) {
        for (int y = shoulder; y <= hip + fh / 6; ++y) {
            // The dress widens from fh / 9 at the shoulders by another fh / 6 at the hem: from 9
            // to 23 pixels either side for a height of 84.
            const int half = fh / 9 + (y - shoulder) * fh / 6 / std::max(hip + fh / 6 - shoulder, 1);
            c.Fill(cx + lean - half - 1, y, cx + lean + half + 2, y + 1, kSpriteInk);
            c.Fill(cx + lean - half, y, cx + lean + half + 1, y + 1, cloth);
        }
    } else {
        InkedEllipse(c, cx + lean / 2, (hip + shoulder) / 2, fh / 8, (hip - shoulder) / 2 + 3, cloth);
    }
    // Arms: along the body, together in thanks, up in joy, a claw reaching out in a blow.
    const int ax = cx + lean / 2, ay = shoulder + 4;
    switch (pose) {
        case kThanks: InkedStroke(c, ax, ay, headX - r, ay + 8, 3, skin); break;
        case kHappy:
            InkedStroke(c, ax - 4, ay, ax - 14, ay - fh / 4, 3, skin);
            InkedStroke(c, ax + 4, ay, ax + 14, ay - fh / 4, 3, skin);
            break;
        case kStrike: {
            // Frame 0 draws the arm back, the later ones stretch it out. In a 128-pixel frame the
            // reach is 52 and the claws add 8, so they end at x = 4, just inside the left edge.
            const int reach = frame == 0 ? 8 : w / 2 - 12;
            InkedStroke(c, ax, ay, ax - reach, ay + 4, 4, skin);
            for (int k = -1; k <= 1; ++k) Stroke(c, ax - reach, ay + 4, ax - reach - 8, ay + 4 + k * 5, 2, 0xF0F0F0);
            break;
        }
        default: InkedStroke(c, ax, ay, ax - 4 + (pose == kWalk ? -stride / 2 : 0), hip, 3, skin); break;
    }
    if (folk.stoop) InkedStroke(c, ax - 14, ay + 6, ax - 18, feet - 1, 2, kWood);  // the old one's stick
    // Head, hair and eyes (the possessed stare red).
    if (folk.skirt) InkedEllipse(c, headX + r / 2, headY + r / 2, r, r + r / 2, folk.hair);
    InkedDisc(c, headX, headY, r, skin);
    c.Ellipse(headX + r / 3, headY - r + 2, r, r / 2, folk.hair);
    c.Disc(headX - r / 2, headY - 1, std::max(r / 4, 1), possessed ? 0xFF2020 : kSpriteInk);
    if (pose == kHappy || pose == kThanks) c.Fill(headX - r / 2 - 1, headY + r / 2, headX, headY + r / 2 + 1, kSpriteInk);
}

// Three villagers, then their possessed counterparts in the same order, with the same height,
// skirt and stoop but another category and other colours. The colours stand in the order cloth,
// trim (the legs), hair.
std::vector<Folk> Villagers() {
    return {
        {"hibri_man", 6, 88, 0x3C78C8, 0x6A4A2A, 0x3A2A1A, false, false},
        {"hibri_women", 6, 84, 0xC84A5A, 0x8A3A3A, 0x5A3010, true, false},
        {"hibri_aged", 6, 76, 0x8C8478, 0x5A5048, 0xE8E8E8, false, true},
        {"hibri_mon_man", 4, 88, 0x5A3C78, 0x3A2A3A, 0x202020, false, false},
        {"hibri_mon_women", 4, 84, 0x6A2A5A, 0x4A2A3A, 0x301030, true, false},
        {"hibri_mon_aged", 4, 76, 0x585060, 0x403848, 0xB0B0C0, false, true},
    };
}

SpriteSpec PersonAction(const Folk& folk, Pose pose, int frames, std::uint32_t ms) {
    return Animated(frames, [&](int f) {
        // The attack box starts with frame 1, the same frame in which Person stretches the arm
        // out; the two conditions must change together.
        const bool strikes = pose == kStrike && f >= 1;
        const int w = pose == kStrike ? kStrikeW : kPersonW;
        // The 12 extra pixels leave room for the 8-pixel rise of joy and the gap of 2 under the
        // feet.
        const int h = folk.height + 12;
        const SpriteBox body{w / 2 - 14, h - folk.height, w / 2 + 14, h};
        // From the frame's left edge to the figure's middle, at the height of the outstretched
        // arm: {0, 34, 64, 71} for a height of 88.
        const SpriteBox attack{0, h - folk.height * 3 / 4, w / 2, h - folk.height / 3};
        // The frame's bottom edge lands 96 below the object's y whatever the height: 100 pixels
        // high gives a top offset of -4, 88 gives 8.
        return Frame(w, h, kDemoEnemyFeet - h, folk.category, [&](Canvas& c) { Person(c, folk, pose, f, frames); },
                     body, strikes ? &attack : nullptr, ms);
    });
}

}  // namespace

std::vector<DemoSprite> DemoItemSprites() {
    std::vector<DemoSprite> sprites;
    sprites.push_back(Item("gold", 4, [](Canvas& c, int f) { Coin(c, 20, 22, f, 0xF8D040, 0xB08010, "G"); }));
    sprites.push_back(Item("silver", 4, [](Canvas& c, int f) { Coin(c, 20, 22, f, 0xE0E4EC, 0x8088A0, "S"); }));
    sprites.push_back(Item("com_card00", 2, [](Canvas& c, int f) {
        InkedRect(c, 10, 6, 30, 36, 0x2840A0);
        c.Frame(11, 7, 29, 35, 1, 0xE0C040);
        Star(c, 20, 21, f ? 8 : 7, 5, f * 36, 0xFFF080);
    }, 200));
    sprites.push_back(Item("com_1pplus", 2, [](Canvas& c, int f) {
        InkedDisc(c, 20, 16, 10, 0xE8B888);
        c.Ellipse(20, 9, 10, 4, 0x3A2A1A);
        c.Disc(16, 16, 1, kSpriteInk);
        c.Disc(24, 16, 1, kSpriteInk);
        c.TextCentred(21, 29, "1UP", 1, f ? 0xFFFFFF : 0x40E040, kSpriteInk);
    }, 250));
    const struct {
        const char* name;
        Colour liquid;
    } potions[] = {{"com_redposion", 0xE02830}, {"com_blueposion", 0x3060E8}, {"com_blackposion", 0x302838}};
    for (const auto& p : potions)
        sprites.push_back(Item(p.name, 3, [liquid = p.liquid](Canvas& c, int f) { Flask(c, 20, 39, liquid, f); }));
    sprites.push_back(Item("heart1", 2, [](Canvas& c, int f) { Heart(c, 20, 20, f ? 10 : 9, 0xE83050); }, 200));
    sprites.push_back(Item("heart2", 2, [](Canvas& c, int f) {
        Heart(c, 20, 19, f ? 15 : 14, 0xF03868);
        c.TextCentred(21, 16, "3", 1, kWhite);
    }, 200));
    sprites.push_back(Item("magicscroll", 2, [](Canvas& c, int f) {
        InkedRect(c, 8, 12, 32, 30, 0xF0E0B0);
        InkedDisc(c, 8, 21, 4, 0xD8C090);
        InkedDisc(c, 32, 21, 4, 0xD8C090);
        for (int y = 16; y < 28; y += 4) c.Fill(12, y, 28, y + 1, 0x806040);
        c.Disc(20, 31, 3, f ? 0xE03030 : 0xC02020);  // the seal
    }, 300));
    sprites.push_back(Item("angelitem", 4, [](Canvas& c, int f) {
        // A feather with two small wings, and wind rising through it.
        for (int i = 0; i < 3; ++i) {
            // Three streaks 13 pixels apart rise 9 pixels a frame and wrap at 38. Four frames make
            // 36, two short of a full wrap, so the loop joins almost smoothly.
            const int y = 38 - ((f * 9 + i * 13) % 38);
            Stroke(c, 8 + i * 12, y, 10 + i * 12, y - 6, 2, 0xB8E0F8);
        }
        InkedEllipse(c, 12, 18, 8, 4, kWhite);
        InkedEllipse(c, 28, 18, 8, 4, kWhite);
        InkedStroke(c, 20, 32, 20, 8, 3, 0xF8F0D0);
    }));
    // The boxes stand on the floor: 56 x 44 and 48 x 48, drawn about their position.
    DemoSprite itembox{"itembox", 5, {}};
    // Pairs of action id and chest state: 5 closed, 3 opened, 13 broken.
    const int chestStates[][2] = {{5, 0}, {3, 1}, {13, 2}};
    // The state is captured through an initialiser because, before C++20, a lambda cannot capture
    // a structured binding by its plain name.
    for (const auto& [action, state] : chestStates)
        itembox.actions[action] = Animated(1, [state = state](int) {
            return Frame(56, 44, -22, 5, [&](Canvas& c) { Chest(c, state); }, SpriteBox{4, 8, 52, 44});
        });
    sprites.push_back(itembox);
    DemoSprite crate{"1st_box00", 5, {}};
    crate.actions[5] = Animated(1, [](int) { return Frame(48, 48, -24, 5, [](Canvas& c) { Crate(c, 0); }, {4, 6, 44, 48}); });
    // Crate takes 0 as whole, so the four breaking frames pass 1 to 4; the body box stays that of
    // the whole crate throughout.
    crate.actions[13] = Animated(4, [](int f) {
        return Frame(48, 48, -24, 5, [&](Canvas& c) { Crate(c, f + 1); }, {4, 6, 44, 48}, nullptr, 80);
    });
    sprites.push_back(crate);
    return sprites;
}

std::vector<DemoSprite> DemoVillagerSprites() {
    std::vector<DemoSprite> sprites;
    for (const Folk& folk : Villagers()) {
        DemoSprite s{folk.name, folk.category, {}};
        s.actions[3] = PersonAction(folk, kWalk, 4, 120);
        s.actions[5] = PersonAction(folk, kReady, 1, 200);
        // The category decides the remaining actions: villagers give thanks and rejoice, the
        // possessed strike and get hurt. Of the four frames of a blow, the last three carry the
        // attack box.
        if (folk.category == 6) {
            s.actions[19] = PersonAction(folk, kThanks, 4, 150);
            s.actions[21] = PersonAction(folk, kHappy, 4, 120);
        } else {
            s.actions[1] = PersonAction(folk, kStrike, 4, 100);
            s.actions[9] = PersonAction(folk, kHurt, 1, 150);
        }
        sprites.push_back(std::move(s));
    }
    return sprites;
}

}  // namespace datawriter
