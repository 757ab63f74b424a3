#include "tools/datawriter/DemoBosses.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoMachines.h"
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace datawriter {
namespace {

using Colour = std::uint32_t;
constexpr Colour kWhite = 0xF0F0E8;
constexpr Colour kGold = 0xE0B030;
constexpr double kPi = 3.14159265358979;

// The moment of an action a frame shows.
struct Moment {
    int action;  // the left-facing action id
    int frame, frames;
    double Phase() const { return frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0.0; }
    bool Striking() const { return (action == 1 || action == 15) && frame * 2 >= frames - 1; }
    bool Hurt() const { return action == 9; }
    bool Dying() const { return action == 13; }
};

// What a drawing says of its frame: where the body is, and where a blow lands.
struct Boxes {
    SpriteBox body;
    std::optional<SpriteBox> attack;
    char attackLetter = 'A';
};

struct Look;
using Draw = Boxes (*)(Canvas&, const Look&, const Moment&);

// One type's look: its size, colours, the drawing, and its actions with their frame counts.
struct Look {
    const char* name;
    int category;
    int width, height;
    Colour main, second;
    int kind;  // a variant the drawing reads
    Draw draw;
    std::vector<std::pair<int, int>> actions;  // action, frames
};

Colour Lighter(Colour c) { return MixColour(c, 0xFFFFFF, 1, 2); }
Colour Darker(Colour c) { return MixColour(c, 0x000000, 1, 2); }
Colour Tint(const Moment& m, Colour c) { return m.Hurt() ? Lighter(c) : m.Dying() ? Darker(c) : c; }

void Eye(Canvas& c, int x, int y, int r, Colour white = kWhite) {
    c.Disc(x, y, r, white);
    c.Disc(x - std::max(r / 3, 1), y, std::max(r / 2, 1), kSpriteInk);  // looking left
}

// ---------------------------------------------------------------- the six fighters

// A giant figure facing left: legs, a body, arms and a head of its kind; a blow swings its
// weapon out to the left, a dying one sinks. Kinds: 0 a knight with a sword, 1 a stone golem,
// 2 a jackal-headed god with a staff, 3 a horned demon, 4 a sun god with a disc.
Boxes Giant(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    const int sink = m.Dying() ? h * std::min(m.frame, 3) / 8 : 0;
    const int lean = m.Hurt() ? 10 : 0;
    const int cx = w / 2 + lean, feet = h - 4, hip = h * 62 / 100 + sink, shoulder = h * 32 / 100 + sink;
    const int headY = h * 18 / 100 + sink, r = w / 10;
    const int stride = m.action == 3 ? static_cast<int>(std::lround(std::sin(m.Phase() * 2 * kPi) * w / 10)) : w / 16;
    const int jump = m.action == 11 ? static_cast<int>(std::lround(std::sin(m.Phase() * kPi) * h / 8)) : 0;
    InkedStroke(c, cx, hip - jump, cx - stride, feet - jump, w / 12, second);
    InkedStroke(c, cx, hip - jump, cx + stride, feet - jump, w / 12, Darker(second));
    if (look.kind == 1) {  // stone blocks
        InkedRect(c, cx - w / 5, shoulder - jump, cx + w / 5, hip - jump, main);
        for (int y = shoulder + 10; y < hip; y += 18) c.Fill(cx - w / 5, y - jump, cx + w / 5, y + 2 - jump, Darker(main));
    } else {
        InkedEllipse(c, cx, (hip + shoulder) / 2 - jump, w / 6, (hip - shoulder) / 2 + 6, main);
        c.Fill(cx - w / 7, hip - 10 - jump, cx + w / 7, hip - 4 - jump, second);  // a belt
    }
    // The weapon arm: raised while the blow winds up, out to the left when it lands.
    const bool strikes = m.Striking();
    const int handX = strikes ? cx - w / 2 + 8 : cx - w / 5, handY = strikes ? shoulder + 20 - jump : shoulder - 10 - jump;
    InkedStroke(c, cx - 6, shoulder + 8 - jump, handX, handY, w / 14, main);
    InkedStroke(c, cx + 6, shoulder + 8 - jump, cx + w / 6, hip - 16 - jump, w / 14, main);
    switch (look.kind) {
        case 0: InkedStroke(c, handX, handY, handX - (strikes ? 6 : -10), handY - (strikes ? -30 : 60), 6, 0xC0C8D0); break;
        case 2: InkedStroke(c, handX, handY - 40, handX, handY + 60, 5, kGold); break;
        case 3: InkedStroke(c, handX, handY, handX - 20, handY + 30, 7, 0x402020); break;
        case 4: InkedDisc(c, handX, handY, 10, 0xF0D040); break;
        default: InkedDisc(c, handX, handY, w / 14, Darker(main)); break;  // a stone fist
    }
    // The head.
    const int hy = headY - jump;
    switch (look.kind) {
        case 0:  // a helmet with a plume
            InkedDisc(c, cx, hy, r, 0xB8C0C8);
            c.Fill(cx - r, hy - 2, cx - r / 3, hy + 3, kSpriteInk);
            InkedStroke(c, cx, hy - r, cx + r, hy - 2 * r, 6, 0xC02020);
            break;
        case 1:
            InkedRect(c, cx - r, hy - r, cx + r, hy + r, Darker(main));
            Eye(c, cx - r / 2, hy, 3, 0xF06020);
            break;
        case 2:  // a jackal's head
            InkedEllipse(c, cx, hy, r, r, 0x202028);
            InkedStroke(c, cx - r / 2, hy + 2, cx - 2 * r, hy + 6, 8, 0x202028);
            InkedStroke(c, cx + 2, hy - r, cx + 6, hy - 2 * r - 6, 6, 0x202028);
            Eye(c, cx - r / 2, hy - 2, 3, kGold);
            c.Fill(cx - w / 6, hy + r + 2, cx + w / 6, hy + r + 8, kGold);  // the collar
            break;
        case 3:  // horns
            InkedDisc(c, cx, hy, r, main);
            InkedStroke(c, cx - r / 2, hy - r / 2, cx - r - 6, hy - 2 * r, 5, kWhite);
            InkedStroke(c, cx + r / 2, hy - r / 2, cx + r + 6, hy - 2 * r, 5, kWhite);
            Eye(c, cx - r / 2, hy, 4, 0xFFE040);
            break;
        default:  // a falcon's head under the sun's disc
            InkedDisc(c, cx, hy - r - 8, r + 4, 0xF0C020);
            InkedDisc(c, cx, hy, r, second);
            InkedStroke(c, cx - r / 2, hy + 2, cx - r - 8, hy + 8, 5, kGold);
            Eye(c, cx - r / 2, hy - 2, 3);
            break;
    }
    // The body is as wide as the frame: the ground under a boss is looked for at its position,
    // the frame's left edge whichever way it faces, and is found only where the body reaches over
    // it. It is written as the loader wants it, so that the feet stand on the ground.
    Boxes boxes{FileBodyBox({0, headY - r - jump, w, feet - jump}, 2), std::nullopt};
    if (strikes) boxes.attack = SpriteBox{0, shoulder - 20 - jump, cx - w / 5, hip + 20 - jump};
    return boxes;
}

// An insect queen: a long body, a crown, four wings beating; her Attack rains fire from her
// raised sceptre, her SP Attack lets out her brood.
Boxes Queen(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    const int beat = (m.frame % 2) ? 14 : 0;
    for (int side : {-1, 1}) {
        c.Ellipse(w / 2 + side * w / 5, h / 3 - beat / 2, w / 5, h / 6 - beat / 3, 0xC8E0F0);
        c.Ellipse(w / 2 + side * w / 6, h / 2 - beat / 3, w / 6, h / 9, 0xB0D0E8);
    }
    InkedEllipse(c, w / 2, h * 2 / 3, w / 8, h / 4, main);                // abdomen
    for (int y = h / 2; y < h * 9 / 10; y += 16) c.Fill(w / 2 - w / 9, y, w / 2 + w / 9, y + 5, second);
    InkedEllipse(c, w / 2, h * 2 / 5, w / 10, h / 10, main);             // thorax
    InkedDisc(c, w / 2 - 6, h / 4, w / 12, second);                      // head
    Eye(c, w / 2 - 14, h / 4, 5);
    for (int i = -1; i <= 1; ++i) InkedStroke(c, w / 2 - 6 + i * 8, h / 4 - w / 12, w / 2 - 6 + i * 10, h / 4 - w / 12 - 14, 3, kGold);
    if (m.Dying()) c.Fill(w / 2 - w / 4, h * 9 / 10, w / 2 + w / 4, h - 2, Darker(main));
    Boxes boxes{{w / 2 - w / 6, h / 6, w / 2 + w / 6, h - 4}, std::nullopt};
    if (m.Striking()) {
        InkedStroke(c, w / 2 - 20, h * 2 / 5, w / 2 - w / 3, h / 8, 5, kGold);
        InkedDisc(c, w / 2 - w / 3, h / 8, 9, 0xF06020);
        boxes.attack = SpriteBox{0, h / 3, w / 2 - w / 8, h * 3 / 4};
    }
    return boxes;
}

// ---------------------------------------------------------------- the two assembled bosses

// The scorpion's body (kind 0) and its elbow joint (kind 1): plates of its shell.
Boxes Shell(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    if (look.kind == 1) {
        InkedDisc(c, w / 2, h / 2, std::min(w, h) / 2 - 4, main);
        InkedDisc(c, w / 2, h / 2, std::min(w, h) / 5, second);
    } else {
        for (int i = 0; i < 4; ++i) InkedEllipse(c, w / 5 + i * w / 5, h / 2, w / 7, h / 3, i % 2 ? second : main);
        for (int i = 0; i < 4; ++i) InkedStroke(c, w / 5 + i * w / 5, h * 3 / 4, w / 7 + i * w / 5, h - 4, 5, second);
    }
    return {{4, 4, w - 4, h - 4}, std::nullopt};
}

// A claw: an arm ending in a pincer that opens and snaps shut in its Attack (kind 1: reaching
// right, the twin).
Boxes Claw(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    const bool right = look.kind == 1;
    const int tip = right ? w - 10 : 10, base = right ? 10 : w - 10, cy = h / 2;
    const int open = m.action == 1 ? (m.frame == 0 ? 26 : 4) : 16;
    InkedStroke(c, base, cy, (tip + base) / 2, cy, h / 5, main);
    InkedEllipse(c, (tip * 2 + base) / 3, cy, w / 6, h / 4, second);
    InkedStroke(c, (tip * 2 + base) / 3, cy - 6, tip, cy - open, 9, second);
    InkedStroke(c, (tip * 2 + base) / 3, cy + 6, tip, cy + open, 9, second);
    Boxes boxes{{8, h / 5, w - 8, h * 4 / 5}, std::nullopt};
    if (m.action == 1) boxes.attack = right ? SpriteBox{w / 2, 0, w, h} : SpriteBox{0, 0, w / 2, h};
    return boxes;
}

// The scorpion's head: a broad head with eyes on stalks and mandibles that bite in its Attack.
Boxes Head(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    InkedEllipse(c, w / 2, h / 2, w / 2 - 8, h / 3, main);
    for (int side : {-1, 1}) {
        InkedStroke(c, w / 2 + side * w / 6, h / 3, w / 2 + side * w / 5, h / 8, 4, second);
        Eye(c, w / 2 + side * w / 5, h / 8, 6);
    }
    const int bite = m.action == 1 ? 4 : 16;
    InkedStroke(c, w / 3, h * 2 / 3, w / 6, h - 6 - bite, 6, second);
    InkedStroke(c, w * 2 / 3, h * 2 / 3, w * 5 / 6, h - 6 - bite, 6, second);
    if (m.Dying()) c.Fill(w / 4, h / 2 - 2, w * 3 / 4, h / 2 + 2, kSpriteInk);
    Boxes boxes{{10, h / 6, w - 10, h - 6}, std::nullopt};
    if (m.action == 1) boxes.attack = SpriteBox{w / 8, h / 2, w * 7 / 8, h};
    return boxes;
}

// A tail hanging down in segments to its sting, which strikes what lies under it ('S').
Boxes Tail(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    const int sway = look.kind == 1 ? -6 : 6;
    for (int i = 0; i < 6; ++i)
        InkedEllipse(c, w / 2 + (i % 2 ? sway : 0), 14 + i * (h - 60) / 6, w / 4, (h - 60) / 12 + 2, i % 2 ? second : main);
    InkedStroke(c, w / 2, h - 50, w / 2, h - 6, 10, 0x301008);
    c.Disc(w / 2, h - 10, 3, kWhite);
    return {{w / 4, 4, w * 3 / 4, h - 30}, SpriteBox{w / 6, h - 40, w * 5 / 6, h}, 'S'};
}

// The anemone's body: a mound with a ring of short tentacles.
Boxes Anemone(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    for (int i = 0; i < 9; ++i) {
        const int x = w / 8 + i * (w * 3 / 4) / 8;
        InkedStroke(c, x, h / 2, x + ((i + m.frame) % 2 ? 6 : -6), h / 8, 10, second);
    }
    InkedEllipse(c, w / 2, h * 3 / 4, w / 2 - 6, h / 4 - 4, main);
    c.Ellipse(w / 2, h * 3 / 4 - 6, w / 4, h / 12, Darker(main));
    return {{6, h / 2, w - 6, h - 4}, std::nullopt};
}

// A tentacle: lying across (kind 0 reaching left, 1 its twin reaching right) or hanging down
// (kind 2, 3), curling in its Attack, lashing in its SP Attack.
Boxes Tentacle(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour main = Tint(m, look.main), second = Tint(m, look.second);
    const bool across = look.kind < 2;
    const int n = 10;
    const double curl = m.action == 1 ? 0.6 : m.action == 15 ? 1.2 : 0.25;
    int lastX = 0, lastY = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double wave = std::sin(t * kPi * 1.5 + m.frame * 0.8) * curl;
        int x, y;
        if (across) {
            x = look.kind == 0 ? static_cast<int>(w - 10 - t * (w - 20)) : static_cast<int>(10 + t * (w - 20));
            y = h / 2 + static_cast<int>(wave * h / 4);
        } else {
            x = w / 2 + static_cast<int>(wave * w / 4) * (look.kind == 2 ? 1 : -1);
            y = static_cast<int>(10 + t * (h - 20));
        }
        const int r = std::max(4, (across ? h : w) / 5 - i * 2);
        InkedDisc(c, x, y, r, i % 2 ? second : main);
        lastX = x;
        lastY = y;
    }
    Boxes boxes{across ? SpriteBox{8, h / 4, w - 8, h * 3 / 4} : SpriteBox{w / 4, 8, w * 3 / 4, h - 8}, std::nullopt};
    if (m.action == 1 || m.action == 15)
        boxes.attack = SpriteBox{std::max(lastX - 30, 0), std::max(lastY - 30, 0), std::min(lastX + 30, w),
                                 std::min(lastY + 30, h)};
    return boxes;
}

// ---------------------------------------------------------------- what they attack with

// An egg: an oval with spots; dying it cracks open.
Boxes Egg(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    if (m.Dying()) {
        InkedEllipse(c, w / 2, h * 2 / 3, w / 3, h / 5, look.main);
        for (int i = 0; i < 3; ++i) c.Disc(w / 3 + i * w / 6, h / 3 - m.frame * 2, 4, 0x90C040);
        return {{w / 4, h / 2, w * 3 / 4, h - 4}, std::nullopt};
    }
    InkedEllipse(c, w / 2, h / 2, w / 3, h / 2 - 4, look.main);
    for (int i = 0; i < 4; ++i) c.Disc(w / 3 + (i % 2) * w / 4, h / 4 + i * h / 6, 4, look.second);
    return {{w / 5, 4, w * 4 / 5, h - 4}, std::nullopt};
}

// A cloud of gas, its puffs rolling.
Boxes Gas(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + m.frame * 0.5;
        c.Disc(w / 2 + static_cast<int>(std::cos(a) * w / 5), h / 2 + static_cast<int>(std::sin(a) * h / 6), w / 6,
               i % 2 ? look.main : look.second);
    }
    c.Disc(w / 2, h / 2, w / 5, look.main);
    return {{w / 6, h / 6, w * 5 / 6, h * 5 / 6}, std::nullopt};
}

// A ball of fire (kind 0) or of sand (kind 1) with its trail, bursting when it dies.
Boxes Ball(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, r = std::min(w, h) / 3;
    if (m.Dying()) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            const int d = 4 + m.frame * r / 2;
            c.Disc(w / 2 + static_cast<int>(std::cos(a) * d), h / 2 + static_cast<int>(std::sin(a) * d), std::max(r / 3, 3),
                   i % 2 ? look.main : look.second);
        }
        return {{w / 2 - 4, h / 2 - 4, w / 2 + 4, h / 2 + 4}, std::nullopt};
    }
    for (int i = 1; i <= 3; ++i) c.Disc(w / 2 + i * r / 2 + i * 4, h / 2 + ((i + m.frame) % 2 ? 2 : -2), r - i * r / 4, look.second);
    InkedDisc(c, w / 2, h / 2, r, look.main);
    c.Disc(w / 2 - r / 3, h / 2 - r / 3, r / 3, Lighter(look.main));
    return {{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}, SpriteBox{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}};
}

// A pillar of sand rising from the ground and crumbling over its Death.
Boxes Pillar(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const int top = m.Dying() ? h * std::min(m.frame + 1, 10) / 12 : h / 10;
    for (int y = top; y < h; y += 10) c.Ellipse(w / 2 + ((y / 10 + m.frame) % 2 ? 4 : -4), y, w / 3, 7, y % 20 ? look.main : look.second);
    return {{w / 4, top, w * 3 / 4, h}, SpriteBox{w / 4, top, w * 3 / 4, h}};
}

// A mark on the ground: a ring with a cross that narrows toward its end.
Boxes Mark(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, r = std::min(w, h) / 2 - 2 - m.frame % 3;
    Ring(c, w / 2, h / 2, r, 3, look.main);
    c.Fill(w / 2 - 1, h / 2 - r, w / 2 + 1, h / 2 + r, look.second);
    c.Fill(w / 2 - r, h / 2 - 1, w / 2 + r, h / 2 + 1, look.second);
    return {{w / 4, h / 4, w * 3 / 4, h * 3 / 4}, std::nullopt};
}

// A bolt of lightning down the whole frame, flickering.
Boxes Bolt(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    int x = w / 2;
    for (int y = 0; y < h; y += 20) {
        const int nx = w / 2 + (((y / 20) * 7 + m.frame * 3) % 5 - 2) * w / 8;
        InkedStroke(c, x, y, nx, y + 20, m.frame % 2 ? 6 : 8, m.frame % 2 ? look.second : look.main);
        x = nx;
    }
    return {{w / 4, 0, w * 3 / 4, h}, SpriteBox{w / 4, 0, w * 3 / 4, h}};
}

// A blast of dust and rock running along the ground.
Boxes Blast(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    for (int i = 0; i < 7; ++i)
        InkedDisc(c, w / 8 + i * w / 8, h - h / 4 - ((i + m.frame) % 3) * h / 8, h / 5, i % 2 ? look.main : look.second);
    return {{4, h / 3, w - 4, h}, SpriteBox{4, h / 3, w - 4, h}};
}

// A drop of fire falling, its flame licking up.
Boxes Flame(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    if (m.Dying()) return Ball(c, look, m);
    InkedEllipse(c, w / 2, h * 2 / 3, w / 3, h / 4, look.main);
    Stroke(c, w / 2, h / 2, w / 2 + (m.frame % 2 ? 4 : -4), 4, w / 4, look.second);
    c.Disc(w / 2, h * 2 / 3, w / 8, 0xFFF0A0);
    return {{w / 5, h / 3, w * 4 / 5, h - 2}, SpriteBox{w / 5, h / 3, w * 4 / 5, h - 2}};
}

// ---------------------------------------------------------------- the looks

// The fighters: Attack 1, Move 3, Ready 5, Damaged 9, Death 13, SP Attack 15, each as long as the
// latest frame it acts on.
std::vector<std::pair<int, int>> Fighter(int attack, int sp) {
    return {{1, attack}, {3, 6}, {5, 4}, {9, 2}, {13, 6}, {15, sp}};
}

std::vector<Look> Looks() {
    std::vector<std::pair<int, int>> dembor = Fighter(6, 6);
    dembor.push_back({11, 14});  // its leap lands at frame 4 and ends from frame 13
    return {
        // the stage bosses
        {"vantrix", 2, 240, 320, 0x3050A0, 0x283048, 0, Giant, Fighter(6, 6)},
        {"tekmor", 2, 260, 320, 0x8A8478, 0x5A5448, 1, Giant, Fighter(6, 6)},
        {"queen", 2, 260, 300, 0x703090, 0x40C040, 0, Queen, Fighter(4, 4)},
        {"anubis", 2, 240, 320, 0x202028, 0xE0C060, 2, Giant, Fighter(13, 9)},
        {"dembor", 2, 260, 330, 0xB02818, 0x401010, 3, Giant, dembor},
        {"ra", 2, 240, 320, 0xE8D8B0, 0x3060C0, 4, Giant, {{1, 12}, {3, 6}, {5, 4}, {9, 2}, {13, 6}, {15, 9}}},
        {"scolpi", 2, 200, 100, 0x602818, 0x301008, 0, Shell, {{5, 2}}},
        {"anemon", 2, 300, 200, 0xD04070, 0xF0A0C0, 0, Anemone, {{5, 4}}},
        // the anemone's arms
        {"anemon_SIDE", 2, 300, 120, 0xD04070, 0xF0A0C0, 0, Tentacle, {{1, 6}, {5, 4}, {9, 2}, {15, 6}}},
        {"anemon_SIDE_REV", 2, 300, 120, 0xD04070, 0xF0A0C0, 1, Tentacle, {{1, 6}, {5, 4}, {9, 2}, {15, 6}}},
        {"anemon_UP", 2, 120, 300, 0xC03868, 0xF0B0D0, 2, Tentacle, {{1, 6}, {5, 4}, {9, 2}}},
        {"anemon_UP_REV", 2, 120, 300, 0xC03868, 0xF0B0D0, 3, Tentacle, {{1, 6}, {5, 4}, {9, 2}}},
        // the scorpion's parts
        {"scolpi_body", 2, 320, 140, 0x602818, 0x803820, 0, Shell, {{5, 2}, {9, 2}}},
        {"scolpi_elbow", 2, 90, 90, 0x703020, 0x401808, 1, Shell, {{5, 2}, {9, 2}}},
        {"scolpi_hand", 2, 200, 110, 0x703020, 0x902818, 0, Claw, {{1, 4}, {5, 2}, {9, 2}}},
        {"scolpi_hand_REV", 2, 200, 110, 0x703020, 0x902818, 1, Claw, {{1, 4}, {5, 2}, {9, 2}}},
        {"scolpi_head", 2, 180, 140, 0x803820, 0x401808, 0, Head, {{1, 4}, {5, 2}, {9, 2}, {13, 4}}},
        {"scolpi_tail", 6, 80, 260, 0x602818, 0x803820, 0, Tail, {{5, 2}}},
        {"scolpi_tail_REV", 6, 80, 260, 0x602818, 0x803820, 1, Tail, {{5, 2}}},
        // what they attack with
        {"anemon_egg", 3, 60, 80, 0xE8E0C0, 0x90C040, 0, Egg, {{5, 2}, {13, 4}}},
        {"anemon_egggas", 3, 120, 100, 0x80C050, 0xB0E080, 0, Gas, {{5, 4}}},
        {"RA_ball", 3, 64, 48, 0xF08020, 0xF0D040, 0, Ball, {{3, 4}, {13, 4}}},
        {"RA_lightning", 3, 80, 440, 0xF0F0FF, 0x80C0FF, 0, Bolt, {{3, 11}}},
        {"RA_point", 3, 80, 40, 0xF0D040, 0xF04020, 0, Mark, {{3, 4}}},
        {"scolpi_ground00", 3, 200, 80, 0xA08058, 0x705030, 0, Blast, {{5, 4}}},
        {"anubis_effect1", 3, 80, 60, 0xD8C080, 0xA89060, 1, Ball, {{3, 4}, {13, 4}}},
        {"anubis_effect2", 3, 100, 240, 0xD8C080, 0xA89060, 0, Pillar, {{3, 4}, {13, 10}}},
        {"queen_fire", 3, 40, 60, 0xF05010, 0xFFD040, 0, Flame, {{3, 4}, {13, 4}}},
    };
}

SpriteFrameSpec MakeFrame(const Look& look, const Moment& m) {
    Canvas canvas(look.width, look.height, kColourKey);
    const Boxes boxes = look.draw(canvas, look, m);
    FrameLayout l;
    l.width = look.width;
    l.height = look.height;
    const bool attackObject = look.category == 3;
    l.offsetX = attackObject ? -look.width / 2 : 0;  // an attack object about its position, a boss from its corner
    l.offsetY = attackObject ? -look.height / 2 : 0;
    l.centreWidth = 64;
    l.centreHeight = 64;
    l.duration = m.action == 9 ? 150 : 100;
    l.body = boxes.body;
    if (boxes.attack) {
        l.attack = *boxes.attack;
        l.attackLetter = boxes.attackLetter;
    }
    return PaintedFrame(canvas, l);
}

}  // namespace

std::vector<DemoSprite> DemoBossSprites() {
    std::vector<DemoSprite> sprites;
    for (const Look& look : Looks()) {
        DemoSprite sprite{look.name, look.category, {}};
        for (const auto& [action, frames] : look.actions)
            for (int f = 0; f < frames; ++f) sprite.actions[action].frames.push_back(MakeFrame(look, {action, f, frames}));
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace datawriter
