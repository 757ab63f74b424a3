// The heroes' shots and the effects, each drawn about its own position. Shots that hit carry an
// attack box over what they show; effects have none.
#include "tools/datawriter/DemoSprites.h"

#include "tools/datawriter/DemoSpriteParts.h"

#include <cmath>
#include <functional>

namespace datawriter {
namespace {

constexpr double kPi = 3.14159265358979;

// Frames of `size` drawn about their middle.
struct Shape {
    int width, height;
    int centreWidth = 64, centreHeight = 64;
    bool hits = false;       // an attack box over the frame
    int offsetX = INT32_MIN;  // default: the frame's middle on the position
    int drawMode = 0;

    SpriteFrameSpec Frame(const std::function<void(Canvas&, int cx, int cy)>& paint, std::uint32_t ms) const {
        Canvas c(width, height, kColourKey);
        paint(c, width / 2, height / 2);
        FrameLayout l;
        l.width = width;
        l.height = height;
        l.offsetX = offsetX == INT32_MIN ? -width / 2 : offsetX;
        l.offsetY = -height / 2;
        l.centreWidth = centreWidth;
        l.centreHeight = centreHeight;
        l.duration = ms;
        l.drawMode = drawMode;
        // The loader sinks the foot of a shot's or an effect's body box by 16 (and widens an
        // effect's by 16 to the left): the files hold it that much short.
        l.body = SpriteBox{width / 8, height / 8, width - width / 8, height - height / 8 - 16};
        if (hits) {
            l.attack = SpriteBox{0, 0, width, height};
            l.attackLetter = 'A';
        }
        return PaintedFrame(c, l);
    }
};

SpriteSpec Frames(int count, const Shape& shape, std::uint32_t ms,
                  const std::function<void(Canvas&, int cx, int cy, int f)>& paint) {
    SpriteSpec spec;
    for (int f = 0; f < count; ++f)
        spec.frames.push_back(shape.Frame([&](Canvas& c, int cx, int cy) { paint(c, cx, cy, f); }, ms));
    return spec;
}

// A puff of smoke or fire: overlapping discs, grown by `grow`.
void Puff(Canvas& c, int cx, int cy, int r, std::uint32_t outer, std::uint32_t inner) {
    const int d[][2] = {{0, 0}, {-r / 2, r / 4}, {r / 2, r / 4}, {0, -r / 2}, {-r / 3, -r / 3}, {r / 3, -r / 3}};
    for (const auto& o : d) InkedDisc(c, cx + o[0], cy + o[1], r * 2 / 3, outer);
    for (const auto& o : d) c.Disc(cx + o[0], cy + o[1], r / 3, inner);
}

// A small bird flying right, its wings at `wing` (-1 up, 0 level, 1 down).
void Bird(Canvas& c, int cx, int cy, int scale, int wing, std::uint32_t body, std::uint32_t belly) {
    InkedEllipse(c, cx, cy, 9 * scale / 2, 5 * scale / 2, body);  // body
    c.Ellipse(cx, cy + scale, 6 * scale / 2, 2 * scale / 2, belly);
    InkedDisc(c, cx + 5 * scale, cy - scale, 3 * scale / 2 + 1, body);  // head
    c.Fill(cx + 6 * scale, cy - scale - 1, cx + 6 * scale + 2, cy - scale + 1, kSpriteInk);
    Stroke(c, cx + 7 * scale, cy - scale / 2, cx + 10 * scale, cy, std::max(scale, 2), 0xE8B020);  // beak
    Stroke(c, cx - 4 * scale, cy, cx - 9 * scale, cy - scale * 2, std::max(scale, 2), body);         // tail
    const int tipY = cy - scale - wing * 7 * scale;
    InkedStroke(c, cx + 2 * scale, cy - scale, cx - 3 * scale, tipY, 3 * scale, body);  // the near wing
    Stroke(c, cx + scale, cy - scale, cx - 3 * scale, tipY, std::max(scale / 2, 1), belly);
}

// A musical note: a filled head with a stem and `flags` flags.
void Note(Canvas& c, int cx, int cy, int flags, std::uint32_t colour) {
    InkedEllipse(c, cx - 4, cy + 8, 6, 4, colour);
    InkedStroke(c, cx + 1, cy + 8, cx + 1, cy - 12, 2, colour);
    for (int i = 0; i < flags; ++i) InkedStroke(c, cx + 1, cy - 12 + i * 5, cx + 8, cy - 6 + i * 5, 2, colour);
}

}  // namespace

SpriteSet DemoShotSprites() {
    SpriteSet set;
    // Tavro's cannon ball: spawned at the hero's position + (80, 100), centred back onto the
    // middle of the hero at chest height; an iron ball, and its burst.
    const Shape ball{20, 20, 224, 184, true};
    set["tavro_cannon1"][3] = Frames(2, ball, 60, [](Canvas& c, int cx, int cy, int f) {
        InkedDisc(c, cx, cy, 8, 0x404048);
        c.Disc(cx - 3 + f * 4, cy - 3, 2, 0xB0B0C0);
    });
    set["tavro_cannon1"][13] = Frames(6, Shape{48, 48, 224, 184}, 60, [](Canvas& c, int cx, int cy, int f) {
        Star(c, cx, cy, 8 + f * 3, 8, f * 20, f < 3 ? 0xF8E040 : 0xA0A0A0);
        c.Disc(cx, cy, std::max(5 - f, 1), 0xFFFFFF);
    });
    // The muzzle blast: set 85 pixels right of where it is spawned, on the cannon's mouth; a fan
    // of fire reaching right of its position (left when mirrored).
    Shape blast{48, 32, 194, 184, true, 0};
    set["tavro_cannon2"][3] = Frames(4, blast, 70, [](Canvas& c, int, int cy, int f) {
        const int len = 14 + f * 10;
        for (int x = 2; x < std::min(len, 46); ++x) {
            const int half = (x * (12 - f * 2)) / 24 + 2;
            for (int y = cy - half; y <= cy + half; ++y)
                c.Set(x, y, MixColour(0xFFF8C0, f < 2 ? 0xF86010 : 0x909090, x, 46));
        }
    });
    // Bexil's birds: flying right; the charged one golden and larger.
    const auto birdAction = [](int scale, std::uint32_t body, std::uint32_t belly, bool glow) {
        return [=](Canvas& c, int cx, int cy, int f) {
            if (glow) c.Ellipse(cx, cy, 24, 14, 0xFFF0A0);
            Bird(c, cx - 2, cy + 2, scale, f % 4 == 0 ? -1 : f % 4 == 2 ? 1 : 0, body, belly);
        };
    };
    const auto feathers = [](std::uint32_t colour) {
        return [=](Canvas& c, int cx, int cy, int f) {
            for (int i = 0; i < 6; ++i) {
                const double a = i * kPi / 3 + f * 0.4;
                const int r = 4 + f * 4;
                InkedStroke(c, cx + static_cast<int>(std::cos(a) * r), cy + static_cast<int>(std::sin(a) * r),
                            cx + static_cast<int>(std::cos(a) * (r + 6)), cy + static_cast<int>(std::sin(a) * (r + 6)),
                            3, colour);
            }
        };
    };
    set["bexil_bird1"][3] = Frames(4, Shape{44, 32, 224, 244, true}, 70, birdAction(2, 0x8A5A2A, 0xF0E0C0, false));
    set["bexil_bird1"][13] = Frames(4, Shape{44, 44, 224, 244}, 70, feathers(0x8A5A2A));
    set["bexil_bird2"][3] = Frames(4, Shape{56, 36, 224, 244, true}, 60, birdAction(3, 0xE8B020, 0xFFF0C0, true));
    set["bexil_bird2"][13] = Frames(4, Shape{56, 56, 224, 244}, 70, feathers(0xE8B020));
    // The trail (a little whirl of wind and feathers) and the shard (a burst of feathers) that the
    // birds leave.
    set["bexil_birdstorm"][3] = Frames(6, Shape{28, 28, 98, 134}, 60, [](Canvas& c, int cx, int cy, int f) {
        Ring(c, cx, cy, 6 + f * 2, 2, MixColour(0xFFFFFF, 0x90B0C0, f, 5));
        c.Disc(cx + 4 - f, cy - 3 + f, 2, 0x8A5A2A);
    });
    set["bexil_birdshard"][3] = Frames(6, Shape{44, 44, 134, 134}, 60, feathers(0xF0E0C0));
    // Sorrin's shadow of the sword: a pale crescent cut reaching right of its position, half
    // seen through.
    Shape shadow{80, 96, 228, 40, true, 0};
    shadow.drawMode = 1;
    set["sorrin_shadowofsword"][5] = Frames(4, shadow, 70, [](Canvas& c, int, int cy, int f) {
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 80; ++x) {
                const double dx = x - 10 - f * 8, dy = (y - cy) * 0.9;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < 56 && d > 40 && dx > 0) c.Set(x, y, MixColour(0xE8F0FF, 0x8090E0, static_cast<int>(d) - 40, 16));
            }
    });
    // The mark every cast starts with: a ring of light that opens.
    set["sorrin_startmagic"][5] = Frames(8, Shape{96, 96, 268, 24}, 70, [](Canvas& c, int cx, int cy, int f) {
        Ring(c, cx, cy, 10 + f * 5, 3, 0xD0A0FF);
        Ring(c, cx, cy, 6 + f * 4, 2, 0xFFF0A0);
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + f * 0.3;
            c.Disc(cx + static_cast<int>(std::cos(a) * (10 + f * 5)), cy + static_cast<int>(std::sin(a) * (10 + f * 5)), 3,
                   0xFFFFFF);
        }
    });
    // The notes: one, two and three flags.
    const std::uint32_t noteColours[] = {0x3060E0, 0xE03080, 0xE0A020};
    for (int n = 0; n < 3; ++n) {
        const std::string name = "note" + std::to_string(n + 1);
        const auto paint = [n, colour = noteColours[n]](Canvas& c, int cx, int cy, int f) {
            Note(c, cx, cy + (f == 1 ? -2 : f == 2 ? 2 : 0), n + 1, colour);
        };
        set[name][5] = Frames(3, Shape{28, 36, 64, 64, true}, 120, paint);
        set[name][3] = Frames(3, Shape{28, 36, 64, 64, true}, 80, paint);
    }
    return set;
}

SpriteSet DemoEffectSprites() {
    SpriteSet set;
    // The hit spark, centred on the enemy that was hit (spawned 80..130 right of it, 120..170 down).
    set["Effect_ATTACK"][5] = Frames(6, Shape{56, 56, 274, 274}, 50, [](Canvas& c, int cx, int cy, int f) {
        const int r = f < 3 ? 10 + f * 8 : 26 - (f - 3) * 6;
        Star(c, cx, cy, r + 3, 6, f * 15, kSpriteInk);
        Star(c, cx, cy, r, 6, f * 15, f < 4 ? 0xF8F060 : 0xF0A030);
        c.Disc(cx, cy, std::max(r / 3, 2), 0xFFFFFF);
    });
    // An item's sparkle.
    set["Effect_ITEM"][5] = Frames(6, Shape{48, 48}, 60, [](Canvas& c, int cx, int cy, int f) {
        const int spots[][2] = {{0, 0}, {-12, -8}, {12, -10}, {-8, 12}, {10, 10}};
        for (int i = 0; i < 5; ++i) {
            const int r = ((f + i) % 3) * 3 + 2;
            Star(c, cx + spots[i][0], cy + spots[i][1], r, 4, 45 * (f % 2), i % 2 ? 0xFFFFFF : 0x80E0FF);
        }
    });
    // The stun's dust at the enemy's feet (spawned 180 right, 300 down of it) and its circling
    // stars above its head (165 right, 130 down).
    set["Effect_GROUND"][5] = Frames(8, Shape{96, 32, 424, 384}, 60, [](Canvas& c, int cx, int cy, int f) {
        for (int side : {-1, 1}) Puff(c, cx + side * (8 + f * 3), cy + 6 - f / 2, 5 + f, 0xC8B898, 0xE8DCC0);
    });
    set["Effect_SHOCK"][5] = Frames(8, Shape{72, 32, 394, 364}, 70, [](Canvas& c, int cx, int cy, int f) {
        for (int i = 0; i < 3; ++i) {
            const double a = f * kPi / 4 + i * 2 * kPi / 3;
            Star(c, cx + static_cast<int>(std::cos(a) * 26), cy + static_cast<int>(std::sin(a) * 8), 7, 5, f * 10,
                 0xF8E040);
        }
    });
    // The two that only placement files put into a stage: green feathers, ice crystals.
    set["effect_bexil1"][5] = Frames(8, Shape{64, 64}, 70, [](Canvas& c, int cx, int cy, int f) {
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * kPi / 5 + f * 0.5;
            const int r = 6 + f * 3;
            InkedEllipse(c, cx + static_cast<int>(std::cos(a) * r), cy + static_cast<int>(std::sin(a) * r), 5, 2, 0x40C070);
        }
    });
    set["Effect_ICE"][5] = Frames(10, Shape{64, 64}, 60, [](Canvas& c, int cx, int cy, int f) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            const int len = f < 5 ? 6 + f * 5 : 26;
            InkedStroke(c, cx, cy, cx + static_cast<int>(std::cos(a) * len), cy + static_cast<int>(std::sin(a) * len), 3,
                        f < 7 ? 0xC0F0FF : 0x80A0C0);
        }
        c.Disc(cx, cy, 4, 0xFFFFFF);
    });
    // The explosion: a ball of fire that swells into smoke (spawned 50 right and 25 down of what
    // exploded).
    set["pang"][5] = Frames(10, Shape{80, 80, 164, 114}, 60, [](Canvas& c, int cx, int cy, int f) {
        const int r = f < 5 ? 10 + f * 5 : 30 + (f - 5);
        Puff(c, cx, cy, r, f < 4 ? 0xF07020 : MixColour(0xF07020, 0x707070, f - 3, 6), f < 6 ? 0xF8E060 : 0x909090);
    });
    // Smoke rising.
    set["Effect_SMOKE"][5] = Frames(8, Shape{64, 64}, 70, [](Canvas& c, int cx, int cy, int f) {
        Puff(c, cx, cy + 12 - f * 3, 10 + f * 2, MixColour(0xB0B0B0, 0x707070, f, 7), 0xD8D8D8);
    });
    // The charge: the flash as it becomes full (spawned at the hero + (110..120, 100), centred
    // back on its chest), the pale glow while it is ready and the golden one while it is full
    // (both following the hero, drawn on its chest).
    set["hy_fire"][5] = Frames(4, Shape{88, 88, 304, 144}, 60, [](Canvas& c, int cx, int cy, int f) {
        Star(c, cx, cy, 16 + f * 8, 8, f * 10, MixColour(0xFFFFFF, 0x60A0FF, f, 3));
    });
    const auto glow = [](std::uint32_t outer, std::uint32_t inner) {
        return [=](Canvas& c, int cx, int cy, int f) {
            const int r = (c.Width() / 2) - 4 - (f % 2) * 4;
            Ring(c, cx, cy, r, 3, outer);
            Ring(c, cx, cy, r - 8, 2, inner);
        };
    };
    Shape ready{72, 72};
    ready.offsetX = -36;
    set["hy_ready"][5] = Frames(4, ready, 80, glow(0x80C0FF, 0xE0F0FF));
    Shape steady{104, 104};
    steady.offsetX = -52;
    set["hy_steady"][5] = Frames(4, steady, 70, glow(0xF8C030, 0xFFF0A0));
    // The glows sit on the hero's chest, 40 below its position.
    for (const char* name : {"hy_ready", "hy_steady"})
        for (SpriteFrameSpec& f : set[name][5].frames) f.offsetY += 40;
    return set;
}

}  // namespace datawriter
