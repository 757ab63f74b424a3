#include "tools/datawriter/DemoTraps.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoMachines.h"
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace datawriter {
namespace {

using Colour = std::uint32_t;
constexpr Colour kStone = 0x8C8478;
constexpr Colour kDarkStone = 0x5A544C;
constexpr Colour kIron = 0x6A7078;
constexpr Colour kSand = 0xD8B878;
constexpr Colour kFireOuter = 0xE85010;
constexpr Colour kFireInner = 0xFFC030;
constexpr Colour kFireCore = 0xFFF0A0;
constexpr Colour kTimber = 0x7A4A22;
constexpr Colour kHole = 0x201810;
constexpr double kPi = 3.14159265358979;

// The moment of an action a frame shows.
struct Moment {
    int action;  // the left-facing action id
    int frame, frames;
    double Phase() const { return frames > 1 ? static_cast<double>(frame) / frames : 0.0; }
    bool Hurt() const { return action == 9; }
};

// What a drawing says of its frame: where the body is, and where its blow or flame lands.
struct FrameBoxes {
    SpriteBox body;
    std::optional<SpriteBox> attack;
};

struct Look;
using Draw = FrameBoxes (*)(Canvas&, const Look&, const Moment&);

// Where a type's picture lies against its position.
enum class Anchor {
    kFeet,    // centred across, its feet kDemoEnemyFeet below the position: it falls to the floor
    kCentre,  // centred both ways: it rolls
    kCorner,  // from the position down and to the right: it stays where it is placed
};

// One type's look: its size, colours, the drawing, a variant the drawing reads, and its actions
// with their frame counts.
struct Look {
    const char* name;
    int category;
    int width, height;
    Anchor anchor;
    Colour main, second;
    int kind;
    Draw draw;
    std::vector<std::pair<int, int>> actions;  // action, frames
};

// A hurt thing flashes pale.
Colour Tint(const Moment& m, Colour colour) { return m.Hurt() ? MixColour(colour, 0xFFFFFF, 1, 2) : colour; }

// A spike tapering from a base of `width` pixels at (x0, y0) to its point at (x1, y1).
void Spike(Canvas& c, int x0, int y0, int x1, int y1, int width, Colour colour) {
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int i = 0; i <= steps; ++i) {
        const int r = width * (steps - i) / steps / 2;
        c.Disc(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, std::max(r, 0), colour);
    }
}

// A tongue of fire from (x, y) `length` pixels long toward (dx, dy) (a unit direction), `width`
// wide at its root, flickering by `phase`.
void Fire(Canvas& c, int x, int y, double dx, double dy, int length, int width, double phase) {
    const Colour layers[] = {kFireOuter, kFireInner, kFireCore};
    for (int layer = 0; layer < 3; ++layer) {
        const double share = 1.0 - layer * 0.3;
        const int n = std::max(static_cast<int>(length * share), 1);
        for (int i = 0; i <= n; ++i) {
            const double t = static_cast<double>(i) / length;
            const double sway = std::sin(phase * 2 * kPi + t * 6) * width * 0.25 * t;
            const int px = x + static_cast<int>(std::lround(dx * i - dy * sway));
            const int py = y + static_cast<int>(std::lround(dy * i + dx * sway));
            const int r = static_cast<int>(std::lround(width * share * 0.5 * std::pow(1.0 - t, 0.7)));
            c.Disc(px, py, std::max(r, 1), layers[layer]);
        }
    }
}

SpriteBox Whole(const Look& look) { return {0, 0, look.width, look.height}; }

// ---------------------------------------------------------------- traps

// Iron jaws lying open on the floor, snapping shut over their middle in the Attack.
FrameBoxes SnapTrap(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, floor = h - 4;
    const Colour iron = Tint(m, look.main);
    InkedRect(c, 10, floor - 6, w - 10, floor, Tint(m, look.second));
    const int closing[] = {0, 14, 26, 26};
    const int lift = m.action == 1 ? closing[std::min(m.frame, 3)] : 0;
    for (int side : {-1, 1}) {
        const int hinge = w / 2 + side * (w / 2 - 12);
        const int tipX = w / 2 + side * (lift > 20 ? 4 : w / 4 - lift / 2), tipY = floor - 6 - lift;
        InkedStroke(c, hinge, floor - 6, tipX, tipY, 4, iron);
        for (int t = 1; t <= 4; ++t) {
            const int bx = hinge + (tipX - hinge) * t / 5, by = floor - 6 + (tipY - floor + 6) * t / 5;
            Spike(c, bx, by, bx - side * (lift > 20 ? 0 : 2), by - 9, 5, 0xE8E8E0);
        }
    }
    const SpriteBox body{10, floor - 16, w - 10, floor};
    if (m.action == 1 && m.frame >= 1) return {body, SpriteBox{w / 4, floor - 8 - lift - 12, w * 3 / 4, floor}};
    return {body, std::nullopt};
}

// A boulder with cracks that turn as it rolls; in its Death it falls apart.
FrameBoxes Boulder(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, r = std::min(w, h) / 2 - 3;
    const Colour rock = Tint(m, look.main);
    if (m.action == 13) {
        const int spread = 4 + m.frame * 7;
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + 0.4;
            InkedDisc(c, w / 2 + static_cast<int>(std::lround(std::cos(a) * spread)),
                      h / 2 + static_cast<int>(std::lround(std::sin(a) * spread)) + m.frame * 3, std::max(r / 3 - m.frame, 3), rock);
        }
        return {{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}, std::nullopt};
    }
    InkedDisc(c, w / 2, h / 2, r, rock);
    c.Disc(w / 2 - r / 3, h / 2 - r / 3, r / 3, Tint(m, look.second));
    for (int i = 0; i < 3; ++i) {  // rolling left: the cracks turn the other way round
        const double a = (-m.frame * 40 + i * 120) * kPi / 180;
        Stroke(c, w / 2, h / 2, w / 2 + static_cast<int>(std::lround(std::cos(a) * (r - 3))),
               h / 2 + static_cast<int>(std::lround(std::sin(a) * (r - 3))), 2, kDarkStone);
    }
    return {{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}, std::nullopt};
}

// A red ball with a white band that turns as it rolls; it bursts in its Death.
FrameBoxes Ball(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, r = std::min(w, h) / 2 - 3;
    if (m.action == 13) {
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            const int d = 4 + m.frame * 5;
            c.Disc(w / 2 + static_cast<int>(std::lround(std::cos(a) * d)), h / 2 + static_cast<int>(std::lround(std::sin(a) * d)),
                   std::max(5 - m.frame, 2), i % 2 ? look.main : look.second);
        }
        return {{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}, std::nullopt};
    }
    InkedDisc(c, w / 2, h / 2, r, Tint(m, look.main));
    const double a = -m.frame * kPi / 4;
    const int ex = static_cast<int>(std::lround(std::cos(a) * (r - 2))), ey = static_cast<int>(std::lround(std::sin(a) * (r - 2)));
    Stroke(c, w / 2 - ex, h / 2 - ey, w / 2 + ex, h / 2 + ey, 5, Tint(m, look.second));
    c.Disc(w / 2 - r / 2, h / 2 - r / 2, 3, 0xFFFFFF);
    return {{w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r}, std::nullopt};
}

// A grate in the floor; in its burst a column of fire rises from it and sinks again.
FrameBoxes FloorFire(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, floor = h - 2;
    const int heights[] = {20, 60, 100, 110, 80, 30};
    if (m.action == 1) Fire(c, w / 2, floor - 8, 0, -1, heights[std::min(m.frame, 5)], w - 16, m.Phase());
    else c.Disc(w / 2 + (m.frame % 2 ? 3 : -3), floor - 14 - m.frame * 2, 3, kFireOuter);  // an ember
    InkedRect(c, 4, floor - 8, w - 4, floor, Tint(m, look.main));
    for (int x = 10; x < w - 6; x += 8) c.Fill(x, floor - 7, x + 3, floor - 1, kHole);
    const SpriteBox body{4, floor - 10, w - 4, floor};
    if (m.action == 1 && m.frame >= 1 && m.frame <= 4)
        return {body, SpriteBox{8, floor - 8 - heights[m.frame], w - 8, floor}};
    return {body, std::nullopt};
}

// A worm in a hole of the wall on its right, lunging out to the left with its jaws open.
FrameBoxes Worm(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, cy = h / 2;
    const Colour skin = Tint(m, look.main), rings = Tint(m, look.second);
    InkedEllipse(c, w - 14, cy, 12, 20, kHole);
    const int reach[] = {30, 60, 90, 90, 50};
    const int out = m.action == 1 ? reach[std::min(m.frame, 4)] : 24 + (m.frame % 2) * 4;
    const int headX = w - 14 - out;
    for (int x = w - 18; x > headX + 8; x -= 8) InkedDisc(c, x, cy + static_cast<int>(std::lround(std::sin(x * 0.2) * 3)), 9, (x / 8) % 2 ? skin : rings);
    InkedDisc(c, headX, cy, 12, skin);
    const bool open = m.action == 1 && m.frame >= 1 && m.frame <= 3;
    if (open) {
        c.Ellipse(headX - 7, cy + 2, 6, 8, kHole);
        for (int t = -1; t <= 1; t += 2) Spike(c, headX - 10, cy + t * 7, headX - 10, cy + t * 2, 4, 0xFFFFFF);
    }
    c.Disc(headX - 3, cy - 6, 3, 0xFFFFFF);
    c.Disc(headX - 4, cy - 6, 1, kHole);
    const SpriteBox body{headX - 12, cy - 16, w, cy + 16};
    if (open) return {body, SpriteBox{headX - 16, cy - 14, headX + 4, cy + 14}};
    return {body, std::nullopt};
}

// A block of wall with an arrow slit; the slit runs from where the turret's arrow appears to the
// side it flies out of (kind: 0 left, 1 right, 2 down, 3 up).
FrameBoxes Turret(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    InkedRect(c, 1, 1, w - 1, h - 1, look.main);
    for (int y = 12; y < h; y += 12) c.Fill(1, y, w - 1, y + 1, look.second);  // the courses of stone
    for (int y = 0; y < h; y += 12)
        for (int x = (y / 12) % 2 ? 8 : 20; x < w; x += 24) c.Fill(x, y, x + 1, y + 12, look.second);
    struct Slit {
        int x0, y0, x1, y1;
    };
    const Slit slits[] = {{0, 66, 56, 74}, {48, 66, w, 74}, {18, 34, 26, h}, {48, 0, 56, 42}};
    const Slit& s = slits[look.kind];
    c.Fill(s.x0, s.y0, s.x1, s.y1, kHole);
    if (m.frame % 2) c.Fill(s.x0 + 2, s.y0 + 2, std::min(s.x0 + 6, s.x1), std::min(s.y0 + 6, s.y1), 0xD0A040);  // a glint
    return {Whole(look), std::nullopt};
}

// A cactus with arms and spines; it shoots its spines out when it pricks.
FrameBoxes Cactus(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, floor = h - 2, cx = w / 2;
    const Colour green = Tint(m, look.main);
    InkedRect(c, cx - 10, 24, cx + 10, floor, green);
    c.Disc(cx, 24, 10, green);
    InkedRect(c, cx - 28, 50, cx - 20, 80, green);
    InkedRect(c, cx - 28, 76, cx - 10, 84, green);
    InkedRect(c, cx + 20, 40, cx + 28, 70, green);
    InkedRect(c, cx + 10, 66, cx + 28, 74, green);
    const bool prick = m.action == 1 && m.frame >= 1;
    const int len = prick ? 10 + m.frame * 4 : 4;
    for (int y = 20; y < floor - 6; y += 12)
        for (int side : {-1, 1}) Spike(c, cx + side * 9, y, cx + side * (9 + len), y - 2, prick ? 5 : 3, look.second);
    const SpriteBox body{cx - 12, 14, cx + 12, floor};
    if (prick) return {body, SpriteBox{cx - 10 - len, 14, cx + 10 + len, floor}};
    return {body, std::nullopt};
}

// A nozzle in the wall breathing fire sideways (kind: 0 to the left, 1 to the right).
FrameBoxes WallFire(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, cy = h / 2;
    const bool left = look.kind == 0;
    const int lengths[] = {20, 60, 110, 130, 90, 30};
    const int length = m.action == 1 ? lengths[std::min(m.frame, 5)] : 0;
    const int mouth = left ? w - 26 : 26;
    if (length) Fire(c, mouth, cy, left ? -1 : 1, 0, length, h - 12, m.Phase());
    const Colour iron = Tint(m, look.main);
    InkedRect(c, left ? w - 26 : 0, 4, left ? w : 26, h - 4, look.second);  // the wall
    InkedEllipse(c, mouth, cy, 6, 10, iron);
    c.Ellipse(mouth, cy, 3, 6, kHole);
    const SpriteBox body = left ? SpriteBox{w - 32, 4, w, h - 4} : SpriteBox{0, 4, 32, h - 4};
    if (length >= 60)
        return {body, left ? SpriteBox{mouth - length, 6, mouth, h - 6} : SpriteBox{mouth, 6, mouth + length, h - 6}};
    return {body, std::nullopt};
}

// A standing stone with a glowing rune; struck it cracks, broken it crumbles.
FrameBoxes HolyStone(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour stone = Tint(m, kStone);
    if (m.action == 13) {  // the pieces fly apart and come to rest in a heap
        for (int i = 0; i < 5; ++i) {
            const int x = w / 2 + (i - 2) * (8 + m.frame * 2) - 7;
            const int y = std::min(h / 3 + (i % 2) * 16 + m.frame * 12, h - 14 - (i % 2) * 8);
            InkedRect(c, std::max(x, 1), y, std::min(x + 14, w - 1), y + 12, stone);
        }
        return {{6, h / 3, w - 6, h}, std::nullopt};
    }
    InkedRect(c, 8, 14, w - 8, h - 2, stone);
    c.Ellipse(w / 2, 14, w / 2 - 8, 10, stone);
    const Colour glow = m.frame % 2 ? look.main : MixColour(look.main, 0xFFFFFF, 1, 3);
    Ring(c, w / 2, h / 2, 14, 3, glow);
    Stroke(c, w / 2, h / 2 - 10, w / 2, h / 2 + 10, 3, glow);
    Stroke(c, w / 2 - 10, h / 2, w / 2 + 10, h / 2, 3, glow);
    if (m.Hurt()) Stroke(c, w / 2 + 6, 18, w / 2 - 4, h - 20, 1, kHole);
    return {{8, 8, w - 8, h - 2}, std::nullopt};
}

// A lamp post with a lantern; lit, the lantern glows and flickers.
FrameBoxes Lamp(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    InkedRect(c, w / 2 - 4, 50, w / 2 + 4, h - 8, look.second);
    InkedRect(c, w / 2 - 16, h - 10, w / 2 + 16, h - 2, look.second);
    const bool lit = m.action == 1;
    if (lit) {
        const int r = 30 + (m.frame % 2) * 4;
        Star(c, w / 2, 34, r, 8, m.frame * 22, MixColour(look.main, 0xFFFFFF, 1, 2));
    }
    InkedRect(c, w / 2 - 12, 18, w / 2 + 12, 50, lit ? look.main : 0x404858);
    c.Frame(w / 2 - 12, 18, w / 2 + 12, 50, 2, look.second);
    InkedRect(c, w / 2 - 16, 12, w / 2 + 16, 18, look.second);
    return {{w / 2 - 16, 12, w / 2 + 16, h - 2}, std::nullopt};
}

// ---------------------------------------------------------------- scenery

// A flame in the picture only (kind: 0 blowing right, 1 left, 2 straight up, 3 a fire on logs).
FrameBoxes Flame(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const double dx[] = {0.6, -0.6, 0.0, 0.0};
    const double d = dx[look.kind], norm = std::sqrt(d * d + 1.0);
    const int baseX = look.kind == 0 ? w / 3 : look.kind == 1 ? w * 2 / 3 : w / 2;
    const int length = h - 16 + (m.frame % 3) * 4 - 4;
    Fire(c, baseX, h - 10, d / norm, -1.0 / norm, length, w / 2, m.Phase());
    if (look.kind == 3) {
        InkedStroke(c, 8, h - 8, w - 8, h - 4, 6, kTimber);
        InkedStroke(c, 8, h - 4, w - 8, h - 8, 6, kTimber);
    }
    return {Whole(look), std::nullopt};
}

// A blob of goo: calm it wobbles, struck it quivers, hardened it is a crust of spikes.
FrameBoxes Goo(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, floor = h - 2;
    if (m.action == 13) {
        InkedEllipse(c, w / 2, floor - 16, w / 2 - 6, 16, look.second);
        for (int i = 0; i < 5; ++i) Spike(c, 14 + i * (w - 28) / 4, floor - 20, 14 + i * (w - 28) / 4 + (i - 2) * 3, floor - 46, 13, look.second);
        return {{6, floor - 32, w - 6, floor}, SpriteBox{8, floor - 44, w - 8, floor}};
    }
    const int wobble = m.action == 3 ? (m.frame % 2 ? 6 : -6) : (m.frame % 2 ? 2 : 0);
    InkedEllipse(c, w / 2, floor - 16 - wobble / 2, w / 2 - 6 + wobble, 16 + wobble / 2, m.action == 3 ? MixColour(look.main, 0xFFFFFF, 1, 3) : look.main);
    for (int i = 0; i < 3; ++i) c.Disc(w / 4 + i * w / 4, floor - 20 + (i + m.frame) % 2 * 4, 3, MixColour(look.main, 0xFFFFFF, 1, 2));
    return {{6, floor - 32, w - 6, floor}, std::nullopt};
}

// A low dune with streaks of blown sand running its way (kind: 0 left, 1 right).
FrameBoxes Dune(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const Colour sand = Tint(m, look.main);
    InkedEllipse(c, w / 2, h, w / 2 - 2, h - 6, sand);
    const int way = look.kind == 0 ? -1 : 1;
    for (int i = 0; i < 4; ++i) {
        const int x = ((i * w / 4 + way * m.frame * 10) % w + w) % w, y = h - 10 - (i % 2) * 10;
        Stroke(c, x, y, x + way * 14, y - 2, 2, look.second);
        Stroke(c, x + way * 14, y - 2, x + way * 10, y - 6, 2, look.second);
    }
    return {{4, 8, w - 4, h}, std::nullopt};
}

// A rib cage sticking out of the sand, its bones sharp.
FrameBoxes Bone(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height, floor = h - 2;
    const Colour bone = Tint(m, look.main);
    InkedEllipse(c, w / 2, floor, w / 2 - 4, 8, kSand);
    InkedStroke(c, 10, floor - 10, w - 10, floor - 14, 5, bone);
    for (int i = 0; i < 5; ++i) {
        const int x = 16 + i * (w - 32) / 4;
        Spike(c, x, floor - 12, x - 6 + (m.frame % 2) * 2, floor - 40 - (i % 2) * 8, 8, bone);
    }
    return {{8, floor - 44, w - 8, floor}, std::nullopt};
}

// A tree swaying in the wind.
FrameBoxes Tree(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    const int sway = static_cast<int>(std::lround(std::sin(m.Phase() * 2 * kPi) * 4));
    InkedStroke(c, w / 2, h - 2, w / 2 + sway, h / 2, 10, kTimber);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        InkedDisc(c, w / 2 + sway * 2 + static_cast<int>(std::lround(std::cos(a) * w / 5)),
                  h / 3 + static_cast<int>(std::lround(std::sin(a) * h / 8)), w / 5, Tint(m, i % 2 ? look.main : look.second));
    }
    return {{w / 4, 8, w * 3 / 4, h - 2}, std::nullopt};
}

// A rock with a shimmer running across it.
FrameBoxes Shimmer(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    InkedEllipse(c, w / 2, h / 2 + 4, w / 2 - 4, h / 2 - 6, Tint(m, look.main));
    const int x = 10 + m.frame * (w - 20) / std::max(m.frames, 1);
    Stroke(c, x, h / 3, x + 8, h / 2, 3, look.second);
    return {{4, 10, w - 4, h - 2}, std::nullopt};
}

// Waves with crests running left.
FrameBoxes Waves(Canvas& c, const Look& look, const Moment& m) {
    const int w = look.width, h = look.height;
    c.Fill(0, h / 2, w, h, Tint(m, look.main));
    for (int x = 0; x < w; ++x) {
        const int y = h / 2 - static_cast<int>(std::lround(std::sin((x + m.frame * 8) * 2 * kPi / 48) * 6));
        c.Fill(x, y, x + 1, h / 2 + 2, look.main);
        c.Set(x, y, look.second);
        c.Set(x, y + 1, look.second);
    }
    return {{0, h / 3, w, h}, std::nullopt};
}

// ---------------------------------------------------------------- the looks

const std::vector<std::pair<int, int>> kStill = {{5, 4}, {9, 2}};

std::vector<Look> Looks() {
    using A = Anchor;
    return {
        // traps
        {"1st_trap00", 3, 96, 48, A::kFeet, kIron, kDarkStone, 0, SnapTrap, {{1, 4}, {5, 1}, {9, 2}}},
        {"1st_rollingstone", 4, 80, 80, A::kCentre, kStone, 0xB0A898, 0, Boulder, {{3, 8}, {9, 2}, {13, 6}}},
        {"com_firetrap", 3, 64, 140, A::kFeet, kIron, 0, 0, FloorFire, {{1, 6}, {5, 4}, {9, 2}}},
        {"com_ball", 3, 40, 40, A::kCentre, 0xD03028, 0xF8F0E8, 0, Ball, {{3, 8}, {9, 2}, {13, 4}}},
        {"com_wormside", 3, 128, 56, A::kCorner, 0xC07868, 0x9A5848, 0, Worm, {{1, 5}, {5, 4}, {9, 2}}},
        {"wallarchL", 8, 96, 104, A::kCorner, kStone, kDarkStone, 0, Turret, {{5, 4}}},
        {"wallarchR", 8, 96, 104, A::kCorner, kStone, kDarkStone, 1, Turret, {{5, 4}}},
        {"wallarchU", 8, 44, 72, A::kCorner, kStone, kDarkStone, 2, Turret, {{5, 4}}},
        {"wallarchD", 8, 104, 72, A::kCorner, kStone, kDarkStone, 3, Turret, {{5, 4}}},
        {"badcactus", 3, 80, 110, A::kFeet, 0x3A8A3A, 0xF0E8B0, 0, Cactus, {{1, 4}, {5, 2}, {9, 2}}},
        {"firetrapL", 4, 170, 48, A::kCorner, kIron, kDarkStone, 0, WallFire, {{1, 6}, {5, 2}, {9, 2}}},
        {"firetrapR", 4, 170, 48, A::kCorner, kIron, kDarkStone, 1, WallFire, {{1, 6}, {5, 2}, {9, 2}}},
        {"holystone1", 5, 56, 96, A::kCorner, 0x4878E0, 0, 0, HolyStone, {{5, 4}, {9, 2}, {13, 6}}},
        {"holystone2", 3, 56, 96, A::kCorner, 0xE0B030, 0, 0, HolyStone, {{5, 4}, {9, 2}, {13, 6}}},
        {"holystone3", 3, 56, 96, A::kCorner, 0x40C070, 0, 0, HolyStone, {{5, 4}, {9, 2}, {13, 6}}},
        {"signallamp", 8, 80, 120, A::kCorner, 0xFFD040, 0x303840, 0, Lamp, {{1, 4}, {5, 1}}},
        // animated scenery
        {"flame_right", 3, 64, 64, A::kCorner, 0, 0, 0, Flame, {{5, 6}, {9, 2}}},
        {"flame_left", 3, 64, 64, A::kCorner, 0, 0, 1, Flame, {{5, 6}, {9, 2}}},
        {"flame_front", 3, 48, 72, A::kCorner, 0, 0, 2, Flame, {{5, 6}, {9, 2}}},
        {"X_2goo", 5, 96, 52, A::kFeet, 0x60C040, 0x706050, 0, Goo, {{3, 4}, {5, 4}, {13, 2}}},
        {"X_3duneL1", 3, 192, 48, A::kCorner, kSand, 0xF0DCA8, 0, Dune, kStill},
        {"X_3duneL2", 3, 256, 64, A::kCorner, kSand, 0xF0DCA8, 0, Dune, kStill},
        {"X_3duneR1", 3, 192, 48, A::kCorner, kSand, 0xF0DCA8, 1, Dune, kStill},
        {"X_3duneR2", 3, 256, 64, A::kCorner, kSand, 0xF0DCA8, 1, Dune, kStill},
        {"X_3bone", 3, 96, 60, A::kFeet, 0xE8E0C8, 0, 0, Bone, kStill},
        {"X_4anitree", 3, 96, 128, A::kCorner, 0x3C8C3C, 0x5AAA4A, 0, Tree, {{5, 6}, {9, 2}}},
        {"X_stoneani", 3, 80, 56, A::kCorner, kStone, 0xF0F0FF, 0, Shimmer, {{5, 6}, {9, 2}}},
        {"X_8waves", 3, 256, 48, A::kCorner, 0x3080D0, 0xF0F8FF, 0, Waves, {{5, 6}, {9, 2}}},
        {"fireflame", 3, 80, 96, A::kCorner, 0, 0, 3, Flame, {{5, 6}, {9, 2}}},
    };
}

SpriteFrameSpec MakeFrame(const Look& look, const Moment& m) {
    Canvas canvas(look.width, look.height, kColourKey);
    const FrameBoxes boxes = look.draw(canvas, look, m);
    FrameLayout l;
    l.width = look.width;
    l.height = look.height;
    switch (look.anchor) {
        case Anchor::kFeet:
            l.offsetX = -look.width / 2;
            l.offsetY = kDemoEnemyFeet - look.height;
            l.centreWidth = look.width;
            l.centreHeight = look.height;
            break;
        case Anchor::kCentre:
            l.offsetX = -look.width / 2;
            l.offsetY = -look.height / 2;
            l.centreWidth = look.width;
            l.centreHeight = look.height;
            break;
        case Anchor::kCorner: break;  // the layout's own: where it is placed, on 32-pixel tiles
    }
    l.duration = m.action == 9 ? 150 : 100;
    SpriteBox body = boxes.body;
    if (look.anchor == Anchor::kFeet) body.bottom = look.height;  // it stands on its feet
    l.body = FileBodyBox(body, look.category);
    if (boxes.attack) {
        l.attack = *boxes.attack;
        l.attackLetter = 'A';
    }
    return PaintedFrame(canvas, l);
}

}  // namespace

std::vector<DemoSprite> DemoTrapSprites() {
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
