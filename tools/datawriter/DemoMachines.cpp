#include "tools/datawriter/DemoMachines.h"

#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace datawriter {
namespace {

using Colour = std::uint32_t;
constexpr double kPi = 3.14159265358979;
constexpr Colour kIron = 0x606870, kDarkIron = 0x383C44, kRust = 0x8A5030, kStone = 0x9A9488, kMoss = 0x6A8A48;
constexpr Colour kWood = 0x8A5A2A, kGold = 0xE8C030, kRed = 0xD03028, kGreen = 0x40C040, kFlame = 0xF06010;
constexpr Colour kSteel = 0x8098B8;

// How a type's frames look: their size, category (which the loader's shift of the body box
// follows), the body box as the game sees it, and the attack box when it has one.
struct Plate {
    int width, height;
    int category;
    SpriteBox body;
    std::optional<SpriteBox> attack;
};

using Paint = std::function<void(Canvas&, int frame)>;

// `count` frames of `plate`, painted by `paint`; frames from `bodiless` on have no body box.
SpriteSpec Frames(const Plate& plate, int count, std::uint32_t ms, const Paint& paint, int bodiless = 1 << 20) {
    SpriteSpec spec;
    for (int f = 0; f < count; ++f) {
        Canvas c(plate.width, plate.height, kColourKey);
        paint(c, f);
        FrameLayout l;
        l.width = plate.width;
        l.height = plate.height;
        l.duration = ms;
        l.body = FileBodyBox(plate.body, plate.category);
        l.bodyLetter = f >= bodiless ? 'X' : 'B';
        if (plate.attack) {
            l.attack = *plate.attack;
            l.attackLetter = 'A';
        }
        spec.frames.push_back(PaintedFrame(c, l));
    }
    return spec;
}

SpriteSpec Still(const Plate& plate, const Paint& paint) { return Frames(plate, 1, 100, paint); }

// ---------------------------------------------------------------- parts

// A coil spring from (x0, y0) to (x1, y1) with `turns` turns of radius r across its axis.
void Coil(Canvas& c, int x0, int y0, int x1, int y1, int turns, int r, Colour colour) {
    const double len = std::hypot(x1 - x0, y1 - y0);
    if (len < 1) return;
    const double ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    int px = x0, py = y0;
    for (int i = 1; i <= turns * 8; ++i) {
        const double t = static_cast<double>(i) / (turns * 8);
        const double side = std::sin(t * turns * 2 * kPi) * r;
        const int x = x0 + static_cast<int>(std::lround(ux * len * t - uy * side));
        const int y = y0 + static_cast<int>(std::lround(uy * len * t + ux * side));
        InkedStroke(c, px, py, x, y, 2, colour);
        px = x;
        py = y;
    }
}

// A block of stone with a few cracks and a mossy top.
void StoneSlab(Canvas& c, int left, int top, int right, int bottom, Colour face) {
    InkedRect(c, left + 1, top + 1, right - 1, bottom - 1, face);
    c.Fill(left + 1, top + 1, right - 1, top + 5, kMoss);
    for (int x = left + 14; x < right - 8; x += 22) Stroke(c, x, top + 8, x + 5, bottom - 4, 1, MixColour(face, 0, 1, 2));
    c.Fill(left + 2, bottom - 4, right - 2, bottom - 2, MixColour(face, 0, 1, 3));
}

// A puff of grey smoke rising from (cx, cy), `age` 0..5.
void Smoke(Canvas& c, int cx, int cy, int age) {
    for (int i = 0; i < 3; ++i) InkedDisc(c, cx + (i - 1) * 6 + age, cy - i * 5 - age * 2, 4 + age / 2, 0xC8C8C8);
}

// A row of downward spikes across [left, right) from `top` to `bottom`.
void Spikes(Canvas& c, int left, int right, int top, int bottom, Colour colour) {
    for (int x = left; x + 8 <= right; x += 8)
        for (int y = top; y < bottom; ++y) {
            const int half = 4 * (bottom - y) / std::max(bottom - top, 1);
            c.Fill(x + 4 - half, y, x + 4 + half + 1, y + 1, y == top ? kDarkIron : colour);
        }
}

// A riveted iron plate.
void IronPlate(Canvas& c, int left, int top, int right, int bottom, Colour face) {
    InkedRect(c, left + 1, top + 1, right - 1, bottom - 1, face);
    for (int y = top + 6; y < bottom - 4; y += 16)
        for (int x = left + 6; x < right - 4; x += std::max((right - left - 12) / 2, 8)) c.Disc(x, y, 1, kDarkIron);
}

// ---------------------------------------------------------------- mechanisms

void Mechanisms(SpriteSet& set) {
    // The jump pad: a plate on a coil; it springs up and back.
    const Plate pad{64, 40, 8, {4, 8, 60, 40}, std::nullopt};
    const auto drawPad = [](int lift) {
        return [lift](Canvas& c, int) {
            InkedRect(c, 6, 34, 58, 39, kDarkIron);
            Coil(c, 32, 34, 32, 14 - lift, 4, 12, kSteel);
            InkedRect(c, 4, 8 - lift, 60, 14 - lift, kRed);
            c.Fill(8, 9 - lift, 56, 10 - lift, 0xF08070);
        };
    };
    set["com_jump00"][5] = Still(pad, drawPad(0));
    set["com_jump00"][1] = Frames(pad, 3, 80, [&](Canvas& c, int f) { drawPad(f == 0 ? -4 : f == 1 ? 6 : 2)(c, f); });
    // The side springs: a plate on the right throwing to the left.
    const auto side = [](Colour plate) {
        return [plate](int push) {
            return [plate, push](Canvas& c, int) {
                InkedRect(c, 32, 4, 39, 63, kDarkIron);
                Coil(c, 32, 34, 12 - push, 34, 4, 10, kSteel);
                InkedRect(c, 6 - push, 8, 12 - push, 60, plate);
                Stroke(c, 3 - push, 34, 0, 34, 2, plate);
            };
        };
    };
    const Plate spring{40, 64, 8, {0, 4, 40, 64}, std::nullopt};
    for (const auto& [name, colour] : {std::pair{"com_jumpL", kRed}, std::pair{"com_jumpR", kGold}}) {
        const auto look = side(colour);
        set[name][5] = Still(spring, look(0));
        set[name][1] = Frames(spring, 3, 80, [&](Canvas& c, int f) { look(f == 0 ? -4 : f == 1 ? 6 : 2)(c, f); });
    }
    // The quiz sign: a board with a question mark; lit with O and X while the quiz runs.
    const Plate sign{64, 80, 0, {0, 0, 64, 80}, std::nullopt};
    set["quiz"][5] = Frames(sign, 2, 100, [](Canvas& c, int f) {
        InkedRect(c, 29, 44, 35, 79, kWood);
        c.Panel(2, 2, 62, 48, 6, 2, 0x202020, f ? 0xF8F0B0 : 0xE0D8B8);
        if (f)
            c.TextCentred(32, 18, "O X", 2, 0x2040C0, 0xFFFFFF);
        else
            c.TextCentred(32, 12, "?", 4, kRed, 0xFFFFFF);
    });
    // The switch: a lever on a base with a lamp; off (lever left, red), turned (upright,
    // yellow), on (right, green).
    const Plate lever{40, 48, 5, {4, 8, 36, 48}, std::nullopt};
    const auto drawLever = [](int tilt, Colour lamp) {
        return [=](Canvas& c, int) {
            InkedRect(c, 4, 34, 36, 47, kIron);
            InkedDisc(c, 20, 12, 5, lamp);
            InkedStroke(c, 20, 36, 20 + tilt * 12, 20, 3, kWood);
            InkedDisc(c, 20 + tilt * 12, 19, 4, kRed);
        };
    };
    set["switch"][5] = Still(lever, drawLever(-1, kRed));
    set["switch"][3] = Still(lever, drawLever(0, kGold));
    set["switch"][13] = Still(lever, drawLever(1, kGreen));
    // The jail: an iron cage. Its body box is the cage's floor, which the villagers inside stand
    // on and whose ends keep them in.
    const Plate cage{96, 112, 6, {0, 100, 96, 112}, std::nullopt};
    set["jail"][5] = Still(cage, [](Canvas& c, int) {
        InkedRect(c, 2, 2, 94, 12, kDarkIron);
        InkedRect(c, 2, 100, 94, 110, kDarkIron);
        for (int x = 8; x <= 88; x += 12) InkedRect(c, x, 12, x + 4, 100, kIron);
        InkedRect(c, 40, 50, 56, 62, kGold);  // the lock
        c.Disc(48, 55, 2, 0x202020);
    });
    // The kick ball: a leather ball, rolling once kicked.
    const Plate ball{40, 40, 5, {2, 2, 38, 38}, std::nullopt};
    const auto drawBall = [](Canvas& c, int f) {
        InkedDisc(c, 20, 20, 17, 0xF0E8D8);
        for (int i = 0; i < 5; ++i) {
            const double a = (i * 72 + f * 24) * kPi / 180;
            InkedDisc(c, 20 + static_cast<int>(std::lround(std::cos(a) * 10)),
                      20 + static_cast<int>(std::lround(std::sin(a) * 10)), 3, 0x303030);
        }
        c.Disc(20, 20, 4, 0x303030);
    };
    set["bullet"][5] = Still(ball, drawBall);
    set["bullet"][3] = Frames(ball, 4, 60, drawBall);
    // The door: an iron portcullis.
    const Plate door{48, 160, 6, {0, 0, 48, 160}, std::nullopt};
    set["door"][5] = Still(door, [](Canvas& c, int) {
        for (int x = 4; x <= 40; x += 12) InkedRect(c, x, 2, x + 5, 152, kIron);
        for (int y = 10; y <= 140; y += 26) InkedRect(c, 2, y, 46, y + 5, kDarkIron);
        Spikes(c, 2, 46, 150, 159, kIron);
    });
}

// ---------------------------------------------------------------- platforms

void Platforms(SpriteSet& set) {
    const Plate slab{96, 32, 8, {0, 0, 96, 32}, std::nullopt};
    set["stepstone4"][5] = Still(slab, [](Canvas& c, int) {
        StoneSlab(c, 0, 0, 96, 32, 0xA8A090);
        for (int x = 20; x < 96; x += 28) Star(c, x, 18, 5, 4, 45, 0x50B0E0);  // runes
    });
    set["X_2movingstone"][5] = Still(slab, [](Canvas& c, int) { StoneSlab(c, 0, 0, 96, 32, kStone); });
    set["X_4movingstone"][5] = Still(slab, [](Canvas& c, int) { StoneSlab(c, 0, 0, 96, 32, 0xB08868); });
    // The flying carpet: a fringed carpet rippling.
    const Plate carpet{128, 32, 8, {0, 4, 128, 28}, std::nullopt};
    const auto drawCarpet = [](Canvas& c, int f, int frayed) {
        for (int x = 4; x < 124; x += 2) {
            const int wave = static_cast<int>(std::lround(std::sin((x + f * 16) * kPi / 32) * 2));
            const int gap = frayed > 0 && (x * 7 + frayed * 13) % 11 < frayed ? 1 : 0;
            if (gap) continue;
            c.Fill(x, 8 + wave, x + 2, 22 + wave, (x / 8) % 2 ? 0xB02040 : 0xD04060);
            c.Fill(x, 13 + wave, x + 2, 16 + wave, kGold);
            c.Fill(x, 7 + wave, x + 2, 8 + wave, kSpriteInk);
            c.Fill(x, 22 + wave, x + 2, 23 + wave, kSpriteInk);
        }
        for (int y = 10; y < 22; y += 3) {
            Stroke(c, 0, y, 4, y, 1, kGold);
            Stroke(c, 124, y, 127, y, 1, kGold);
        }
    };
    set["com_movingcarpet"][5] = Frames(carpet, 2, 150, [&](Canvas& c, int f) { drawCarpet(c, f, 0); });
    // The worn carpet crumbles: it frays over three frames, then is gone for three.
    const Plate worn{96, 32, 8, {0, 4, 96, 28}, std::nullopt};
    set["com_movingcarpet2"][5] = Still(worn, [&](Canvas& c, int) { drawCarpet(c, 0, 2); });
    set["com_movingcarpet2"][1] = Frames(worn, 6, 100, [&](Canvas& c, int f) {
        if (f < 3) drawCarpet(c, f, 3 + f * 3);
        else
            for (int i = 0; i < 9 - f; ++i)  // shreds falling away
                InkedStroke(c, 6 + i * 14, 12 + (f - 3) * 5 + (i % 2) * 4, 16 + i * 14, 18 + (f - 3) * 5, 4, 0xB02040);
    }, 3);
    // The smoking stones: they shake and smoke, crack apart for three frames, and are whole again.
    const auto crumbling = [](Canvas& c, int f) {
        if (f < 3) {
            StoneSlab(c, (f % 2) * 2, 8, 94 + (f % 2) * 2, 40, 0x888078);
            Smoke(c, 30, 10, f * 2);
            Smoke(c, 66, 10, f * 2 + 1);
            return;
        }
        for (int i = 0; i < 4; ++i) InkedRect(c, 4 + i * 24, 14 + (f - 3) * 8 + (i % 2) * 4, 20 + i * 24, 26 + (f - 3) * 8, 0x888078);
    };
    const auto smoking = [&](const char* name, int category, const SpriteBox& body) {
        const Plate stone{96, 40, category, body, std::nullopt};
        set[name][5] = Still(stone, [](Canvas& c, int) {
            StoneSlab(c, 0, 8, 96, 40, 0x888078);
            Smoke(c, 48, 10, 0);
        });
        set[name][1] = Frames(stone, 6, 100, crumbling, 3);
    };
    smoking("X_2smokestone", 3, {0, 8, 96, 40});
    smoking("X_5smokestone", 8, {0, 8, 96, 40});
    // The ground stone is a hazard the camera's blows reach: it flashes when hit.
    set["X_2smokestone"][9] = Still(Plate{96, 40, 3, {0, 8, 96, 40}, std::nullopt}, [](Canvas& c, int) {
        StoneSlab(c, 0, 8, 96, 40, 0xE8E0D0);
        Star(c, 48, 20, 12, 6, 0, 0xFFF0A0);
    });
    // The firebird: a bird of flame with a broad back to ride on, flapping.
    const Plate bird{96, 64, 8, {8, 20, 88, 44}, std::nullopt};
    set["firebird"][5] = Frames(bird, 4, 120, [](Canvas& c, int f) {
        const int wing = f == 1 ? -1 : f == 3 ? 1 : 0;
        InkedEllipse(c, 48, 32, 40, 12, kFlame);
        c.Ellipse(48, 30, 30, 6, 0xF8C040);
        InkedDisc(c, 10, 26, 9, kFlame);  // its head, facing left
        c.Disc(7, 24, 2, 0x202020);
        Stroke(c, 2, 28, -2, 30, 3, kGold);
        for (int i = 0; i < 3; ++i) InkedStroke(c, 84 - i * 2, 30, 95, 22 + i * 8, 3, i == 1 ? 0xF8D040 : kFlame);  // tail
        InkedStroke(c, 52, 26, 40, wing < 0 ? 4 : wing > 0 ? 46 : 24, 6, 0xF89030);  // a wing
    });
    // The belts: treads running left or right, the end pieces with a roller at the outer end.
    const Plate belt{64, 32, 8, {0, 0, 64, 32}, std::nullopt};
    struct Belt {
        const char* name;
        bool left;
        int roller;  // -1 at the left end, 1 at the right end, 0 none
    };
    const Belt belts[] = {{"beltL_left", true, -1}, {"beltL_center", true, 0}, {"beltL_right", true, 0},
                          {"beltR_left", false, 0}, {"beltR_center", false, 0}, {"beltR_right", false, 1}};
    for (const Belt& b : belts)
        set[b.name][5] = Frames(belt, 4, 80, [b](Canvas& c, int f) {
            InkedRect(c, 0, 4, 64, 28, 0x303438);
            const int shift = (b.left ? -f : f) * 4;
            for (int x = -16; x < 80; x += 16) {
                const int at = ((x + shift) % 64 + 64) % 64;
                c.Fill(at, 5, std::min(at + 8, 64), 9, 0x707880);
                // A chevron pointing the way it pushes.
                const int dir = b.left ? -1 : 1, tip = at + 4 + dir * 4;
                Stroke(c, tip - dir * 6, 11, tip, 17, 2, kGold);
                Stroke(c, tip - dir * 6, 23, tip, 17, 2, kGold);
            }
            if (b.roller) InkedDisc(c, b.roller < 0 ? 12 : 52, 16, 10, kIron);
        });
}

// ---------------------------------------------------------------- crushers

void Crushers(SpriteSet& set) {
    // Heavy gates with spikes at their foot, and the spiked block of the falling trap; each
    // crushes with the band of spikes.
    struct Crusher {
        const char* name;
        int width, height;
        Colour face;
        bool stone;
    };
    const Crusher crushers[] = {{"1st_gate", 64, 192, kStone, true}, {"gate2", 64, 160, kRust, false},
                                {"downtrap", 96, 96, kIron, false}};
    for (const Crusher& k : crushers) {
        const int w = k.width, h = k.height;
        const Plate plate{w, h, 6, {0, 0, w, h}, SpriteBox{2, h - 20, w - 2, h}};
        set[k.name][5] = Still(plate, [k, w, h](Canvas& c, int) {
            if (k.stone)
                StoneSlab(c, 0, 0, w, h - 18, k.face);
            else
                IronPlate(c, 0, 0, w, h - 18, k.face);
            Spikes(c, 0, w, h - 18, h, 0xD0D4D8);
        });
    }
}

}  // namespace

SpriteBox FileBodyBox(const SpriteBox& seen, int category) {
    SpriteBox box = seen;
    switch (category) {
        case 3: break;
        case 4:
            box.top -= 16;
            box.bottom -= 16;
            break;
        case 8:
            box.left += 16;
            box.bottom -= 16;
            break;
        default: box.bottom -= 16; break;
    }
    return box;
}

SpriteSet DemoMachineSprites() {
    SpriteSet set;
    Mechanisms(set);
    Platforms(set);
    Crushers(set);
    return set;
}

}  // namespace datawriter
