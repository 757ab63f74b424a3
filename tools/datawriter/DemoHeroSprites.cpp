// The three heroes, drawn facing right in 96 x 160 frames: Tavro in blue with a red headband and
// his hand cannon, Bexil in green with spiky red hair and a falconer's glove, Sorrin in a purple
// robe with a white beard and a sword.
#include "tools/datawriter/DemoSprites.h"

#include "tools/datawriter/DemoEnemies.h"
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace datawriter {
namespace {

constexpr int kWidth = 96, kHeight = 160;
constexpr int kMiddle = 48, kTop = 20;  // the hero's position in its frame
constexpr int kFeet = 158;
constexpr std::uint32_t kSkin = 0xF0C090;

enum class Weapon { Cannon, Glove, Sword };

struct Look {
    std::uint32_t clothes, shade, legs, hair;
    Weapon weapon;
};

constexpr Look kTavro{0x2850B8, 0x1C3A88, 0x1C2C60, 0x704018, Weapon::Cannon};
constexpr Look kBexil{0x208048, 0x17603A, 0x5A3A20, 0xC83818, Weapon::Glove};
constexpr Look kSorrin{0x6830A0, 0x4C2478, 0x3C1C60, 0xE8E8F0, Weapon::Sword};

// By hero type id: the look, the sprite name, and its landing-wait and landing frames of Jump.
struct HeroRow {
    const Look& look;
    const char* name;
    int jumpWait, jumpLand;
};
const HeroRow kHeroRows[] = {{kTavro, "tavro", 4, 5}, {kBexil, "bexil", 5, 6}, {kSorrin, "sorrin", 6, 7}};

// A pose, in frame pixels: how far the shoulders lean forward, how far the body is lowered,
// where the feet and hands are, how far the knees bend forward, the weapon's angle (degrees,
// 0 forward, negative up), and what else the frame shows.
struct Pose {
    int lean = 0, drop = 0;
    int frontFootX = 54, frontFootY = kFeet, backFootX = 42, backFootY = kFeet;
    int frontHandX = 60, frontHandY = 92, backHandX = 36, backHandY = 92;
    int knee = 0;
    int weaponAngle = 0;
    bool weapon = true;
    int glow = 0;          // a magic orb of this radius between the raised hands
    bool flash = false;    // hurt: lighter colours
    bool bolts = false;    // struck by lightning
    int arc = 0;           // a sword's bright arc behind the blade, this many degrees long
};

std::uint32_t Lighter(std::uint32_t c) { return MixColour(c, 0xFFFFFF, 1, 2); }

void DrawWeapon(Canvas& c, const Look& look, const Pose& p) {
    const double a = p.weaponAngle * 3.14159265358979 / 180.0;
    const int hx = p.frontHandX, hy = p.frontHandY;
    auto along = [&](int d, int& x, int& y) {
        x = hx + static_cast<int>(std::lround(std::cos(a) * d));
        y = hy + static_cast<int>(std::lround(std::sin(a) * d));
    };
    int x = 0, y = 0;
    switch (look.weapon) {
        case Weapon::Cannon:
            along(30, x, y);
            InkedStroke(c, hx - static_cast<int>(std::cos(a) * 6), hy - static_cast<int>(std::sin(a) * 6), x, y, 10,
                        0x606870);
            InkedDisc(c, x, y, 6, 0x404850);  // the muzzle
            c.Disc(x, y, 3, kSpriteInk);
            break;
        case Weapon::Glove: InkedDisc(c, hx, hy, 6, 0x8A5A2A); break;
        case Weapon::Sword:
            if (p.arc > 0)
                for (int d = 8; d <= p.arc; d += 4) {
                    const double b = a - d * 3.14159265358979 / 180.0;
                    Stroke(c, hx + static_cast<int>(std::cos(b) * 14), hy + static_cast<int>(std::sin(b) * 14),
                           hx + static_cast<int>(std::cos(b) * 46), hy + static_cast<int>(std::sin(b) * 46), 3,
                           MixColour(0xFFFFFF, 0x80C0FF, d, p.arc + 1));
                }
            along(46, x, y);
            InkedStroke(c, hx, hy, x, y, 4, 0xD8E0E8);  // the blade
            along(4, x, y);
            InkedStroke(c, x - static_cast<int>(std::sin(a) * 7), y + static_cast<int>(std::cos(a) * 7),
                        x + static_cast<int>(std::sin(a) * 7), y - static_cast<int>(std::cos(a) * 7), 3, 0xD0A020);
            break;
    }
}

void DrawHero(Canvas& c, const Look& look, const Pose& p) {
    const std::uint32_t clothes = p.flash ? Lighter(look.clothes) : look.clothes;
    const std::uint32_t shade = p.flash ? Lighter(look.shade) : look.shade;
    const std::uint32_t legs = p.flash ? Lighter(look.legs) : look.legs;
    const int hipX = kMiddle, hipY = 96 + p.drop;
    const int shoulderX = kMiddle + p.lean, shoulderY = 50 + p.drop;
    const int headX = shoulderX + p.lean / 3, headY = 30 + p.drop;
    auto leg = [&](int footX, int footY, std::uint32_t colour) {
        const int kneeX = (hipX + footX) / 2 + p.knee, kneeY = (hipY + footY) / 2;
        InkedStroke(c, hipX, hipY, kneeX, kneeY, 10, colour);
        InkedStroke(c, kneeX, kneeY, footX, footY - 3, 9, colour);
        InkedEllipse(c, footX + 3, footY - 2, 7, 3, 0x503020);  // the boot
    };
    auto arm = [&](int handX, int handY, std::uint32_t colour) {
        InkedStroke(c, shoulderX, shoulderY + 4, handX, handY, 8, colour);
        InkedDisc(c, handX, handY, 4, kSkin);
    };
    // Behind: the far leg and arm, in shade.
    leg(p.backFootX, p.backFootY, look.weapon == Weapon::Sword ? shade : MixColour(legs, kSpriteInk, 1, 4));
    arm(p.backHandX, p.backHandY, shade);
    // The body: a tunic, or Sorrin's robe down to the knees.
    if (look.weapon == Weapon::Sword) {
        for (int y = shoulderY; y < hipY + 26; ++y) {
            const int half = 11 + (y - shoulderY) * 8 / std::max(hipY + 26 - shoulderY, 1);
            const int x = shoulderX + (hipX - shoulderX) * (y - shoulderY) / std::max(hipY - shoulderY, 1);
            c.Fill(x - half - 1, y, x + half + 1, y + 1, kSpriteInk);
            c.Fill(x - half, y, x + half, y + 1, clothes);
        }
        c.Fill(hipX - 18, hipY - 2, hipX + 18, hipY + 2, 0xD0A020);  // the belt
    } else {
        InkedStroke(c, shoulderX, shoulderY + 6, hipX, hipY - 4, 24, clothes);
        c.Fill(hipX - 12, hipY - 6, hipX + 12, hipY - 2, look.weapon == Weapon::Cannon ? 0x603010 : 0xA08030);
    }
    // The head: hair behind, face, fringe, the hero's mark, an eye looking forward.
    InkedDisc(c, headX - 2, headY - 2, 14, look.hair);
    if (look.weapon == Weapon::Glove)
        for (int i = 0; i < 4; ++i) Stroke(c, headX - 8 + i * 5, headY - 12, headX - 14 + i * 7, headY - 24, 5, look.hair);
    c.Ellipse(headX + 2, headY + 2, 11, 12, kSkin);
    c.Ellipse(headX, headY - 8, 12, 5, look.hair);
    if (look.weapon == Weapon::Cannon) c.Fill(headX - 13, headY - 6, headX + 13, headY - 3, 0xC02020);
    if (look.weapon == Weapon::Sword) c.Ellipse(headX + 3, headY + 10, 9, 7, look.hair);  // the beard
    c.Fill(headX + 6, headY - 1, headX + 9, headY + 3, kSpriteInk);
    // In front: the near leg, the weapon behind the near arm's hand.
    leg(p.frontFootX, p.frontFootY, legs);
    if (p.weapon && look.weapon != Weapon::Glove) DrawWeapon(c, look, p);
    arm(p.frontHandX, p.frontHandY, clothes);
    if (p.weapon && look.weapon == Weapon::Glove) DrawWeapon(c, look, p);
    if (p.glow > 0) {
        const int gx = shoulderX + 10, gy = shoulderY - 28;
        c.Disc(gx, gy, p.glow + 3, Lighter(look.clothes));
        c.Disc(gx, gy, p.glow, 0xFFF8D0);
    }
    if (p.bolts)
        for (int i = 0; i < 3; ++i) {
            const int x = 20 + i * 26, y = 40 + (i % 2) * 30;
            Stroke(c, x, y, x + 8, y + 10, 3, 0xF8F040);
            Stroke(c, x + 8, y + 10, x + 2, y + 18, 3, 0xF8F040);
            Stroke(c, x + 2, y + 18, x + 10, y + 30, 3, 0xF8F040);
        }
}

// A hero lying on its back, `sink` pixels further into the ground as the death goes on.
void DrawLying(Canvas& c, const Look& look, int sink) {
    const int y = kFeet - 10 + sink / 4;
    InkedStroke(c, 50, y, 84, y + 2, 9, look.legs);                 // legs
    InkedStroke(c, 24, y - 2, 54, y, 22, look.clothes);              // body
    InkedStroke(c, 30, y - 10, 44, y - 18, 8, look.shade);           // an arm up
    InkedDisc(c, 14, y - 4, 12, look.hair);
    c.Ellipse(14, y - 2, 10, 9, kSkin);
    if (look.weapon == Weapon::Sword) c.Ellipse(14, y + 6, 8, 5, look.hair);
    for (int d : {-3, 3}) Stroke(c, 16 + d, y - 6 + d, 16 - d, y - 6 + d, 2, kSpriteInk);  // eyes shut: crosses
}

struct HeroFrames {
    const Look& look;
    bool strikes;  // Sorrin: the frames of his blows have an attack box ahead of him

    SpriteFrameSpec Frame(const std::function<void(Canvas&)>& paint, std::uint32_t ms, bool strike = false) const {
        Canvas c(kWidth, kHeight, kColourKey);
        paint(c);
        FrameLayout l;
        l.width = kWidth;
        l.height = kHeight;
        l.offsetX = -kMiddle;
        l.offsetY = -kTop;
        l.duration = ms;
        l.body = SpriteBox{kMiddle - 12, 8, kMiddle + 12, kFeet - 14};  // the loader adds 16 to its foot
        if (strike && strikes) {
            l.attack = SpriteBox{kMiddle + 4, 30, kWidth, 130};
            l.attackLetter = 'A';
        }
        return PaintedFrame(c, l);
    }
    SpriteFrameSpec Posed(const Pose& p, std::uint32_t ms, bool strike = false) const {
        return Frame([&](Canvas& c) { DrawHero(c, look, p); }, ms, strike);
    }
};

Pose Crouched(int drop) {
    Pose p;
    p.drop = drop;
    p.knee = drop / 2;
    p.frontFootX = 60;
    p.backFootX = 36;
    p.frontHandY = p.backHandY = 92 + drop;
    return p;
}

// In the air with the knees drawn up.
Pose Tucked(int rise) {
    Pose p;
    p.frontFootX = 60;
    p.frontFootY = 138 - rise;
    p.backFootX = 40;
    p.backFootY = 134 - rise;
    p.knee = 12;
    p.frontHandX = 64;
    p.frontHandY = 70;
    p.backHandX = 28;
    p.backHandY = 72;
    return p;
}

// The pose of a blow or a shot: the weapon arm forward at `angle`, the body leaning with it.
Pose Striking(int angle, int lean, int reach) {
    Pose p;
    p.lean = lean;
    p.weaponAngle = angle;
    const double a = angle * 3.14159265358979 / 180.0;
    p.frontHandX = kMiddle + lean + static_cast<int>(std::cos(a) * reach);
    p.frontHandY = 56 + static_cast<int>(std::sin(a) * reach);
    p.frontFootX = 62;
    p.backFootX = 34;
    return p;
}

std::map<int, SpriteSpec> HeroActions(const Look& look, int jumpWait, int jumpLand) {
    const bool sword = look.weapon == Weapon::Sword;
    const HeroFrames h{look, sword};
    std::map<int, SpriteSpec> a;
    auto add = [&](int action, const SpriteFrameSpec& f) { a[action].frames.push_back(f); };

    for (int f = 0; f < 4; ++f) {  // ready: breathing
        Pose p;
        p.drop = f == 2 ? 2 : f % 2;
        p.weaponAngle = sword ? 60 : 0;
        add(6, h.Posed(p, 160));
    }
    for (int f = 0; f < 6; ++f) {  // walking
        const double s = std::sin(f * 3.14159265358979 / 3.0);
        Pose p;
        p.lean = 3;
        p.drop = static_cast<int>(std::lround(std::fabs(s) * 2));
        p.frontFootX = kMiddle + static_cast<int>(s * 16);
        p.backFootX = kMiddle - static_cast<int>(s * 16);
        p.frontFootY = kFeet - (s > 0 ? static_cast<int>(s * 5) : 0);
        p.backFootY = kFeet - (s < 0 ? static_cast<int>(-s * 5) : 0);
        p.frontHandX = kMiddle + 8 - static_cast<int>(s * 10);
        p.backHandX = kMiddle - 8 + static_cast<int>(s * 10);
        p.weaponAngle = sword ? 50 : 0;
        add(4, h.Posed(p, 90));
    }
    for (int f = 0; f < 2; ++f) add(34, h.Posed(Crouched(24 + f), 200));  // crouching
    for (int f = 0; f < 4; ++f) {  // sliding
        Pose p = Crouched(28);
        p.lean = 14;
        p.frontFootX = 80;
        p.frontFootY = kFeet - 2;
        p.backFootX = 24;
        p.weaponAngle = sword ? 20 : 0;
        add(18, h.Frame([&](Canvas& c) {
            DrawHero(c, look, p);
            for (int i = 0; i <= f; ++i) c.Disc(14 - i * 3, kFeet - 4 - i * 3, 4 + i, 0xC8B898);  // dust
        }, 80));
    }
    // Jumping: the take-off, the rise (knees up), the wait for the ground (legs down), the
    // landing, then up again.
    const int frames = jumpLand + 2;
    for (int f = 0; f < frames; ++f) {
        Pose p;
        std::uint32_t ms = 60;
        if (f == 0) {
            p = Crouched(16);
        } else if (f < jumpWait) {
            p = Tucked(4 * f);
        } else if (f == jumpWait) {
            p.frontFootX = 58;
            p.backFootX = 38;
            p.frontHandX = 70;
            p.frontHandY = 66;
            p.backHandX = 24;
            p.backHandY = 68;
            ms = 80;
        } else if (f == jumpLand) {
            p = Crouched(18);
            ms = 100;
        } else {
            p = Crouched(6);
            ms = 80;
        }
        p.weaponAngle = sword ? -30 : 0;
        add(12, h.Posed(p, ms));
    }
    // Attacks.
    switch (look.weapon) {
        case Weapon::Cannon: {
            const int recoil[] = {0, -4, -3, -1, 0};
            for (int f = 0; f < 5; ++f) add(2, h.Posed(Striking(f == 0 || f == 4 ? 10 : 0, recoil[f], 20), 80));
            for (int f = 0; f < 4; ++f) {
                Pose p = Tucked(4);
                Pose s = Striking(30, 2, 20);
                p.frontHandX = s.frontHandX;
                p.frontHandY = s.frontHandY;
                p.weaponAngle = 30;
                add(30, h.Posed(p, 90));
            }
            break;
        }
        case Weapon::Glove: {
            const int angle[] = {-10, 10, -60, -20};  // released, following through, drawn back, down
            for (int f = 0; f < 4; ++f) add(2, h.Posed(Striking(angle[f], f < 2 ? 6 : -2, 24), 90));
            for (int f = 0; f < 4; ++f) {
                Pose p = Tucked(4);
                Pose s = Striking(angle[f], 4, 24);
                p.frontHandX = s.frontHandX;
                p.frontHandY = s.frontHandY;
                add(30, h.Posed(p, 90));
            }
            break;
        }
        case Weapon::Sword: {
            // Wound up behind, overhead, the cut forward, through it low, back on guard.
            const int angle[] = {-150, -90, 0, 40, 60};
            const int arc[] = {0, 0, 90, 60, 0};
            for (int f = 0; f < 5; ++f) {
                Pose p = Striking(angle[f], f >= 2 && f <= 3 ? 8 : -2, 22);
                p.arc = arc[f];
                add(2, h.Posed(p, 90, f == 2 || f == 3));
            }
            for (int f = 0; f < 4; ++f) {
                Pose p = Tucked(4);
                const int air[] = {-90, 0, 45, 60};
                Pose s = Striking(air[f], 4, 22);
                p.frontHandX = s.frontHandX;
                p.frontHandY = s.frontHandY;
                p.weaponAngle = air[f];
                p.arc = f == 1 || f == 2 ? 80 : 0;
                add(30, h.Posed(p, 90, f == 1 || f == 2));
            }
            for (int f = 0; f < 5; ++f) {  // the special attack: a whirling cut
                Pose p = Striking(-120 + f * 60, 6, 22);
                p.arc = f >= 1 && f <= 3 ? 150 : 0;
                add(16, h.Posed(p, 80, f >= 1 && f <= 3));
            }
            break;
        }
    }
    for (int f = 0; f < 10; ++f) {  // magic: the hands raised, a light growing between them
        Pose p;
        p.frontHandX = 62;
        p.frontHandY = 34 - std::min(f, 3) * 2;
        p.backHandX = 40;
        p.backHandY = 32 - std::min(f, 3) * 2;
        p.weapon = false;
        p.glow = f < 8 ? 3 + f * 2 : 18 - (f - 8) * 6;
        add(8, h.Posed(p, 100));
    }
    // Hurt: thrown back, the arms flung up behind.
    auto hurt = [&](int lean, int drop, bool flash, bool bolts) {
        Pose p;
        p.lean = lean;
        p.drop = drop;
        p.knee = drop / 2;
        p.frontHandX = 30 + lean / 2;
        p.frontHandY = 40 + drop;
        p.backHandX = 16 + lean / 2;
        p.backHandY = 54 + drop;
        p.frontFootX = 62;
        p.backFootX = 36;
        p.flash = flash;
        p.bolts = bolts;
        p.weaponAngle = sword ? -130 : -150;
        return p;
    };
    for (int f = 0; f < 3; ++f) add(10, h.Posed(hurt(-8, 2, f == 0, false), 90));
    for (int f = 0; f < 4; ++f) add(28, h.Posed(hurt(-14, 8 + f * 2, f % 2 == 0, false), 90));
    for (int f = 0; f < 4; ++f) add(32, h.Posed(hurt(-10, 4, f % 2 == 0, true), 80));
    // Death: struck, the knees giving way, falling back, lying still.
    add(14, h.Posed(hurt(-10, 2, true, false), 120));
    add(14, h.Posed(hurt(-16, 28, false, false), 140));
    add(14, h.Frame([&](Canvas& c) { DrawLying(c, look, -40); }, 160));
    for (int f = 0; f < 3; ++f) add(14, h.Frame([&](Canvas& c) { DrawLying(c, look, 0); }, 200));
    return a;
}

}  // namespace

SpriteSet DemoHeroSprites() {
    SpriteSet set;
    for (const HeroRow& row : kHeroRows) set[row.name] = HeroActions(row.look, row.jumpWait, row.jumpLand);
    return set;
}

Picture DemoHeroFigure(int hero) {
    const HeroRow& row = kHeroRows[std::clamp(hero, 1, 3) - 1];
    return SpriteFramePicture(HeroActions(row.look, row.jumpWait, row.jumpLand).at(6).frames.front());
}

}  // namespace datawriter
