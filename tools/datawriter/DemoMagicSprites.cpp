// The heroes' magic, drawn about the points the casts place it at on the screen: the sand storm
// and the huge flame rising along the bottom of the screen, the lightning from the top of the
// screen to the ground, the falling ice, the great wave over the sea behind it and its drops, the
// light of the angel, the angel before a golden sky and its feathers, the four dragons with
// their flashes and fire, and the blessing above Sorrin's head.
//
// Where the game's code spawns a member of a chain below or beside the screen (the storm 210
// pixels under the seed that calls it, the feathers 240 under the angel), the member's centring
// size takes it back to where it is seen. The dragons are drawn facing right in their files (the
// game shows them so while they face left, against their hero); each one's mouth lies where its
// flash and fire appear on either side, which decides where its frame lies against its position
// and the centring of its flash and fire.
#include "tools/datawriter/DemoSprites.h"

#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace datawriter {
namespace {

constexpr double kPi = 3.14159265358979;

// Where a frame lies against the object's position and how a new object is centred; the body
// box is the whole frame (the loader sinks its foot by 16, so the file holds it 16 short), the
// attack box too where `hits`.
struct Place {
    int width, height, offsetX, offsetY;
    int centreWidth = 64, centreHeight = 64;
    bool blended = false;  // drawn half seen through
};

SpriteSpec Animation(int count, const Place& p, std::uint32_t ms, const std::function<bool(int f)>& hits,
                     const std::function<void(Canvas&, int f)>& paint) {
    SpriteSpec spec;
    for (int f = 0; f < count; ++f) {
        Canvas c(p.width, p.height, kColourKey);
        paint(c, f);
        FrameLayout l;
        l.width = p.width;
        l.height = p.height;
        l.offsetX = p.offsetX;
        l.offsetY = p.offsetY;
        l.centreWidth = p.centreWidth;
        l.centreHeight = p.centreHeight;
        l.duration = ms;
        l.drawMode = p.blended ? 1 : 0;
        l.body = SpriteBox{0, 0, p.width, std::max(p.height - 16, 1)};
        if (hits && hits(f)) {
            l.attack = SpriteBox{0, 0, p.width, p.height};
            l.attackLetter = 'A';
        }
        spec.frames.push_back(PaintedFrame(c, l));
    }
    return spec;
}
bool Never(int) { return false; }
bool Always(int) { return true; }

int Round(double v) { return static_cast<int>(std::lround(v)); }

// A filled triangle.
void Triangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, std::uint32_t colour) {
    const auto side = [](int ax, int ay, int bx, int by, int px, int py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); ++y)
        for (int x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); ++x) {
            const int a = side(x0, y0, x1, y1, x, y), b = side(x1, y1, x2, y2, x, y), d = side(x2, y2, x0, y0, x, y);
            if ((a >= 0 && b >= 0 && d >= 0) || (a <= 0 && b <= 0 && d <= 0)) c.Set(x, y, colour);
        }
}

// ---- the sand storm and the huge flame

// A whirl of sand from (cx, bottom) up `height`, `top` wide at its top, turning by `phase`.
void Whirl(Canvas& c, int cx, int bottom, int height, int top, int phase, std::uint32_t light, std::uint32_t dark,
           int gaps = 0) {
    for (int y = bottom - height; y <= bottom; ++y) {
        const double t = static_cast<double>(bottom - y) / std::max(height, 1);
        const int half = 3 + Round(t * t * top / 2 + t * top / 4);
        const int x = cx + Round(std::sin(t * 7 + phase * 0.9) * (3 + t * 8));
        // A dissolving whirl leaves rows out.
        if (gaps > 0 && ((y * 7 + phase * 5) % 11) < gaps) continue;
        c.Fill(x - half - 1, y, x + half + 1, y + 1, MixColour(dark, kSpriteInk, 1, 2));
        for (int i = -half; i < half; ++i) {
            const bool band = ((i + y / 2 + phase * 4) / 5) % 2 == 0;
            c.Set(x + i, y, band ? light : dark);
        }
    }
    // Pebbles and dust flung out of it.
    for (int k = 0; k < 6; ++k) {
        const double a = phase * 0.7 + k * 1.05;
        const double t = 0.15 + 0.13 * k;
        const int y = bottom - Round(t * height);
        const int r = 4 + Round(t * top / 2);
        c.Disc(cx + Round(std::cos(a) * r), y + Round(std::sin(a) * 4), 2, dark);
    }
}

// A flame from (cx, bottom) up `height`, `half` wide at its foot, flickering by `phase`; faded
// toward smoke by `smoke` (0..4).
void Flame(Canvas& c, int cx, int bottom, int height, int half, int phase, int smoke = 0) {
    const std::uint32_t layers[] = {0xC82810, 0xF07018, 0xF8C030, 0xFFF4C0};
    for (int layer = 0; layer < 4; ++layer) {
        const double shrink = 1.0 - layer * 0.22;
        const int h = Round(height * (1.0 - layer * 0.18));
        for (int y = bottom - h; y <= bottom; ++y) {
            const double t = static_cast<double>(bottom - y) / std::max(h, 1);  // 0 at the foot
            const double w =
                half * shrink * std::sqrt(std::max(0.0, 1.0 - t)) * (0.75 + 0.25 * std::sin(t * 9 + phase));
            const int x = cx + Round(std::sin(t * 5 + phase * 1.3) * t * half * 0.35);
            const std::uint32_t colour = MixColour(layers[layer], 0x606060, smoke, 5);
            if (layer == 0) c.Fill(x - Round(w) - 1, y, x + Round(w) + 1, y + 1, kSpriteInk);
            c.Fill(x - Round(w), y, x + Round(w), y + 1, colour);
        }
    }
    // Sparks.
    for (int k = 0; k < 4; ++k) {
        const int y = bottom - height + ((phase * 13 + k * 29) % std::max(height / 2, 1));
        c.Disc(cx + ((k * 37 + phase * 11) % std::max(half * 2, 1)) - half, y, 2, 0xFFF080);
    }
}

// A puff of smoke.
void Smoke(Canvas& c, int cx, int cy, int r, std::uint32_t colour) {
    const int d[][2] = {{0, 0}, {-r / 2, r / 4}, {r / 2, r / 4}, {0, -r / 2}};
    for (const auto& o : d) c.Disc(cx + o[0], cy + o[1], r * 2 / 3, colour);
}

// Both chains: a seed where the cast puts it (on the ground along the bottom of the screen), the
// great column the seed calls 70 right and 210 below it (centred back 70 left and 220 up onto
// the seed's place), and its end called 60 right and 200 below that (centred back 60 and 200).
constexpr Place kSeed{64, 80, -32, -72};
constexpr Place kColumn{150, 270, -75, -262, 2 * (32 + 70), 2 * (32 + 220)};
constexpr Place kColumnEnd{150, 270, -75, -262, 2 * (32 + 60), 2 * (32 + 200)};

void AddChains(SpriteSet& set) {
    constexpr std::uint32_t kSand = 0xE0C080, kSandDark = 0xA88450;
    set["tavro_sandstorm1"][5] = Animation(
        4, kSeed, 90, Never, [](Canvas& c, int f) { Whirl(c, 32, 76, 20 + f * 16, 14 + f * 8, f, kSand, kSandDark); });
    set["tavro_sandstorm2"][5] =
        Animation(6, kColumn, 70, Never, [](Canvas& c, int f) { Whirl(c, 75, 266, 250, 130, f, kSand, kSandDark); });
    set["tavro_sandstorm3"][5] = Animation(4, kColumnEnd, 90, Never, [](Canvas& c, int f) {
        Whirl(c, 75, 266, 250 - f * 30, 130 + f * 10, f, MixColour(kSand, 0xFFFFFF, f, 6), kSandDark, 2 + f * 2);
    });
    set["tavro_hugeflame1"][5] = Animation(12, kSeed, 50, Never, [](Canvas& c, int f) {
        if (f < 2) {
            Star(c, 32, 70, 5 + f * 3, 6, f * 20, 0xFFF080);
            return;
        }
        Flame(c, 32, 78, 12 + f * 5, 6 + f * 2, f);
    });
    set["tavro_hugeflame2"][5] =
        Animation(6, kColumn, 60, Never, [](Canvas& c, int f) { Flame(c, 75, 268, 250, 60, f); });
    set["tavro_hugeflame3"][5] = Animation(6, kColumnEnd, 80, Never, [](Canvas& c, int f) {
        Flame(c, 75, 268, 220 - f * 40, 55 - f * 6, f, std::min(f + 1, 4));
        for (int k = 0; k < f + 1; ++k)
            Smoke(c, 60 + k * 12, 200 - f * 30 - k * 18, 12 + f * 2, MixColour(0x909090, 0xD0D0D0, k, 6));
    });
}

// ---- the lightning: from the top of the screen down to the ground at its place

constexpr int kBoltTop = 440;  // the screen's top lies this far above a strike's place
constexpr Place kStrike{64, kBoltTop + 14, -32, -kBoltTop};

void Bolt(Canvas& c, int width, std::uint32_t colour, int from, int to) {
    int x = 32, y = from;
    int k = 0;
    while (y < to) {
        const int nx = 32 + ((k * 37) % 29) - 14;
        const int ny = std::min(y + 30 + (k * 17) % 20, to);
        Stroke(c, x, y, nx, ny, width, colour);
        x = nx;
        y = ny;
        ++k;
    }
}

void AddLightning(SpriteSet& set) {
    const auto strikes = [](int f) { return f >= 5 && f <= 9; };
    set["tavro_lightning"][5] = Animation(12, kStrike, 80, strikes, [](Canvas& c, int f) {
        // The cloud gathers, a thin leader reaches down, the strike, and its fading.
        const int cloud = std::min(10 + f * 4, 30);
        Smoke(c, 32, 14, cloud, f < 5 ? 0x484858 : 0x686878);
        if (f >= 3 && f < 5) Bolt(c, 2, 0xB0B8FF, 20, 120 * (f - 2));
        if (f >= 5 && f <= 9) {
            Bolt(c, 9, MixColour(0x6070FF, 0x303060, f - 5, 6), 20, kBoltTop);
            Bolt(c, 5, f < 8 ? 0xFFFFFF : 0xC8D0FF, 20, kBoltTop);
            Star(c, 32, kBoltTop, 14 - (f - 5) * 2, 8, f * 15, 0xFFF8A0);
        }
        if (f >= 10) Bolt(c, 2, 0x8088C0, 20, kBoltTop - (f - 9) * 150);
    });
}

// ---- the ice

void AddIce(SpriteSet& set) {
    constexpr Place kBlock{44, 44, -22, -22};
    set["tavro_ice1"][3] = Animation(4, kBlock, 80, Always, [](Canvas& c, int f) {
        // A six-sided block with its facets and a glint going round.
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 44; ++x) {
                const int dx = std::abs(x - 22), dy = std::abs(y - 22);
                if (dx > 20 || dy > 20 || dx + dy / 2 > 22) continue;
                const bool rim = dx > 18 || dy > 18 || dx + dy / 2 > 20;
                c.Set(x, y, rim ? 0x305878 : MixColour(0xE8F8FF, 0x70B8E8, (x + y) % 22, 22));
            }
        Stroke(c, 10, 14, 30, 34, 2, 0xFFFFFF);
        const double a = f * kPi / 2;
        Star(c, 22 + Round(std::cos(a) * 10), 22 + Round(std::sin(a) * 10), 6, 4, 45, 0xFFFFFF);
    });
    set["tavro_ice1"][13] = Animation(5, Place{64, 64, -32, -32}, 50, Never, [](Canvas& c, int f) {
        for (int k = 0; k < 7; ++k) {
            const double a = k * 2 * kPi / 7 + 0.3;
            const int r = 4 + f * 6;
            const int x = 32 + Round(std::cos(a) * r), y = 32 + Round(std::sin(a) * r) + f * 2;
            InkedStroke(c, x - 3, y - 3, x + 3, y + 3, 3, MixColour(0xD0F0FF, 0x80A8C0, f, 5));
        }
    });
}

// ---- the water

// The wave, drawn at twice its size by the game: from where the cast puts it, 840 pixels right
// on the screen, it rolls in over the right of the screen; its middle lies 220 left and 130 above
// its place, so that once it has come to 620 it covers the screen from 200 to 600.
constexpr Place kWave{200, 150, -320, -205};
// The sea behind it, a strip 32 wide from the screen's top to its bottom (placed 460 down).
constexpr Place kSeaStrip{32, 480, 0, -460};

void AddWater(SpriteSet& set) {
    set["tavro_water1"][5] = Animation(6, kWave, 80, Never, [](Canvas& c, int f) {
        // The wave rolls left: its face rises from the right to a crest at the left, curling over.
        constexpr int kCurl = 40;
        for (int x = kCurl; x < 200; ++x) {
            const int crest = 16 + (x - kCurl) * 110 / 160 + Round(4 * std::sin(x * 0.15 + f));
            for (int y = crest; y < 150; ++y) c.Set(x, y, MixColour(0x80D8F8, 0x104890, y - crest, 150 - crest));
            c.Fill(x, crest - 3, x + 1, crest, 0xF0FCFF);  // foam along its top
        }
        // The lip falling over in front of it, hollow beneath, and its spray.
        const auto lip = [&](bool ink) {
            for (int k = 0; k <= 60; ++k) {
                const double a = kPi * (0.5 + k / 60.0 * 0.95);  // from the crest round and down
                const int x = kCurl + Round(std::cos(a) * 28), y = 44 - Round(std::sin(a) * 28);
                const int r = 12 - k / 7;
                c.Disc(x, y, ink ? r + 1 : r, ink ? kSpriteInk : MixColour(0xB0E8FF, 0x3080C0, k, 60));
            }
        };
        lip(true);
        lip(false);
        for (int k = 0; k < 10; ++k) {
            const double a = k * 0.6 + f * 0.5;
            c.Disc(kCurl - 20 + Round(std::cos(a) * 16), 18 + Round(std::sin(a) * 10) - k, 3, 0xF0FCFF);
        }
    });
    set["tavro_water_back"][5] = Animation(2, kSeaStrip, 200, Never, [](Canvas& c, int f) {
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 32; ++x) {
                // Light bands that ripple with a period of the strip's width, so that the strips
                // join into one sea.
                const int wave = Round(std::sin((x + f * 8) * 2 * kPi / 32) * 3);
                const bool band = (y + wave) % 60 < 3;
                c.Set(x, y, band ? MixColour(0xB0E8FF, 0x4080C0, y, 480) : MixColour(0x58B8F0, 0x082860, y, 480));
            }
        c.Disc(16, 300 - f * 40, 3, 0xD0F4FF);  // a bubble
        c.Disc(8, 120 - f * 20, 2, 0xD0F4FF);
    });
    // The drops: a tear of water, larger kinds for the higher numbers (only the fifth is cast).
    for (int kind = 1; kind <= 5; ++kind) {
        const int w = 16 + kind * 2, h = 22 + kind * 3;
        set["tavro_dropwater" + std::to_string(kind)][5] =
            Animation(2, Place{w, h, -w / 2, -h / 2}, 100, Never, [w, h](Canvas& c, int f) {
                InkedEllipse(c, w / 2, h - w / 2 - 1, w / 2 - 2, w / 2 - 2, 0x58B0F0);
                for (int y = 2; y < h - w / 2; ++y) {
                    const int half = (y * (w / 2 - 2)) / (h - w / 2);
                    c.Fill(w / 2 - half, y, w / 2 + half + 1, y + 1, 0x58B0F0);
                }
                c.Disc(w / 2 - 2 + f, h - w / 2 - 3, 2, 0xFFFFFF);
            });
    }
}

// ---- the angel

// Its light comes down where the cast puts it (600 across, 430 down on the screen), from the
// top of the screen.
constexpr Place kBeam{96, 440, -48, -430, 64, 64, true};
// The angel, drawn at twice its size by the game: its middle lies 130 left of and 190 above its
// place, which rises from 480 on the screen.
constexpr Place kAngel{110, 130, -185, -255};
// Its sky, a strip 32 high across the whole screen from where it is placed (740 across).
constexpr Place kSkyStrip{704, 32, -740, 0};
// A feather: spawned 130 left to 270 right of the angel and 60 above to 240 below it, centred
// back 330 left and 300 up into the middle of the screen where it may fly.
constexpr Place kFeather{18, 26, -9, -13, 2 * (32 + 330), 2 * (32 + 300)};

void Feather(Canvas& c, int cx, int cy, int tilt, int curl) {
    const double a = tilt * kPi / 180;
    const int dx = Round(std::sin(a) * 11), dy = Round(std::cos(a) * 11);
    for (int k = -9; k <= 9; ++k) {
        const int bx = cx + dx * k / 11, by = cy + dy * k / 11;
        const int half = 5 - std::abs(k) / 2;
        Stroke(c, bx, by, bx - Round(std::cos(a) * half) + curl, by + Round(std::sin(a) * half), 2, 0xF8F8FF);
        Stroke(c, bx, by, bx + Round(std::cos(a) * half), by - Round(std::sin(a) * half), 2, 0xE8E8F8);
    }
    Stroke(c, cx - dx, cy - dy, cx + dx, cy + dy, 1, 0xB0B0C8);  // the quill
}

void AddAngel(SpriteSet& set) {
    set["tavro_angeliscomming"][5] = Animation(9, kBeam, 60, Never, [](Canvas& c, int f) {
        const int reach = std::min(440, 60 + f * 55);  // down from the top of the screen
        const int half = 8 + f * 4;
        for (int y = 0; y < reach; ++y)
            for (int x = 48 - half; x < 48 + half; ++x)
                c.Set(x, y, MixColour(0xFFFFF8, 0xF0C860, std::abs(x - 48), half));
        // Motes of light going down it.
        for (int k = 0; k < 8; ++k) {
            const int y = (k * 61 + f * 37) % std::max(reach, 1);
            c.Disc(48 + ((k * 23) % (half + 1)) - half / 2, y, 2, 0xFFFFFF);
        }
        if (f >= 6) Star(c, 48, 430, 10 + (f - 6) * 6, 8, f * 15, 0xFFFFFF);
    });
    set["tavro_angel"][5] = Animation(4, kAngel, 120, Never, [](Canvas& c, int f) {
        // The wings behind, spread and lowered in turn.
        const int lift = f % 2 == 0 ? 0 : 12;
        for (int side : {-1, 1})
            for (int k = 0; k < 6; ++k)
                InkedStroke(c, 55 + side * 10, 50, 55 + side * (24 + k * 6), 14 + lift + k * 9, 7, 0xF8F8FF);
        // The robe, the arms holding a light, the head and its halo.
        for (int y = 44; y < 126; ++y) {
            const int half = 9 + (y - 44) * 16 / 82;
            c.Fill(55 - half - 1, y, 55 + half + 1, y + 1, 0x9090B0);
            c.Fill(55 - half, y, 55 + half, y + 1, MixColour(0xFFFFFF, 0xD8D8F0, y - 44, 82));
        }
        InkedStroke(c, 48, 56, 40, 74, 6, 0xF8F0E0);
        InkedStroke(c, 62, 56, 70, 74, 6, 0xF8F0E0);
        c.Disc(55, 76, 8 + (f % 2) * 2, 0xFFF4B0);
        InkedDisc(c, 55, 34, 11, 0xF8D8B0);
        c.Ellipse(55, 26, 11, 5, 0xF0D060);  // hair
        Ring(c, 55, 12, 10, 3, 0xF8E040);    // the halo
    });
    set["tavro_angel_back"][5] = Animation(1, kSkyStrip, 200, Never, [](Canvas& c, int) {
        for (int x = 0; x < 704; ++x) {
            // Golden toward the right, where the angel stands; rays straight down the strips.
            const bool ray = (x % 56) < 10;
            const std::uint32_t sky = MixColour(0x90B8F0, 0xFFE8A8, x, 704);
            for (int y = 0; y < 32; ++y) c.Set(x, y, ray ? MixColour(sky, 0xFFFFFF, 1, 3) : sky);
        }
    });
    const int tilts[] = {-30, 20, 60, -60, 0};
    for (int kind = 1; kind <= 5; ++kind) {
        const int tilt = tilts[kind - 1];
        set["tavro_angelfeather" + std::to_string(kind)][5] =
            Animation(2, kFeather, 120, Never,
                      [tilt](Canvas& c, int f) { Feather(c, 9, 13, tilt + (f ? 10 : -10), f ? 1 : -1); });
    }
}

// ---- the dragons

struct DragonLook {
    const char* name;
    const char* flash;
    const char* fire;
    int width, height;
    int mouthX, mouthY;          // its mouth from its position, in the file's picture (facing right)
    int attackFrames, fireFrom;  // frames of its attack, the first that throws
    std::uint32_t body, belly, wing;
    // Its flash and fire: the centring that puts them, from the points the game's code gives on
    // either side, on either side of its mouth, and where their pictures lie against their place.
    int flashCentre, flashWidth, flashOffset;
    int fireCentreWidth, fireCentreHeight, fireOffset;
    int fireFrames;  // until the frame that ends its fire
};
constexpr DragonLook kDragons[] = {
    {"bexil_dragon1", "dragon1_fire1", "dragon1_fire2", 110, 80, 40, 30, 5, 3, 0x40A040, 0xC8E080, 0x307830, 94, 50,
     -30, 104, 4, 0, 7},
    {"bexil_dragon2", "dragon2_fire1", "dragon2_fire2", 150, 120, 60, 100, 5, 3, 0x3060C0, 0xA0C8F0, 0x204890, 214, 60,
     -35, 214, 64, -20, 8},
    {"bexil_dragon3", "dragon3_fire1", "dragon3_fire2", 170, 140, 83, 100, 12, 6, 0xC03020, 0xF0B060, 0x802018, 189, 60,
     -30, 189, 64, -15, 14},
    {"bexil_dragon4", "dragon4_fire1", "dragon4_fire2", 170, 140, 83, 100, 12, 6, 0x303038, 0xE0B030, 0x181820, 189, 60,
     -30, 189, 64, -15, 14},
};

// A dragon facing right in a frame of its size, its mouth at (mx, my) of the frame; its wings at
// `wing` (-1 up .. 1 down), its jaw open by `open` pixels.
void Wing(Canvas& c, int sx, int sy, int span, int tipY, std::uint32_t skin, std::uint32_t bone) {
    // A bat's wing from the shoulder: three fingers back from the tip, skin between them.
    const int tipX = sx - span / 3;
    const int fingers[][2] = {
        {sx - span * 2 / 3, (sy + tipY) / 2 + 6}, {sx - span, sy - (sy - tipY) / 4 + 4}, {sx - span * 3 / 4, sy + 6}};
    int lastX = tipX, lastY = tipY;
    for (const auto& f : fingers) {
        Triangle(c, sx, sy, lastX, lastY, f[0], f[1], skin);
        lastX = f[0];
        lastY = f[1];
    }
    InkedStroke(c, sx, sy, tipX, tipY, 3, bone);
    for (const auto& f : fingers) Stroke(c, tipX, tipY, f[0], f[1], 2, bone);
}

void Dragon(Canvas& c, const DragonLook& d, int mx, int my, int wing, int open) {
    const int w = d.width, h = d.height;
    const int bodyX = w * 2 / 5, bodyY = my + h / 5;
    const int rx = w / 5, ry = h / 7;
    const int tipY = std::clamp(bodyY - ry - h / 3 + wing * h / 4, 2, h - 4);
    // The far wing, the tail, the body, the legs, the neck and head, the near wing.
    Wing(c, bodyX + rx / 3, bodyY - ry + 2, w / 3, std::max(2, tipY - 4), MixColour(d.wing, kSpriteInk, 1, 3), d.wing);
    InkedStroke(c, bodyX - rx + 4, bodyY + 2, w / 8, bodyY + ry, h / 12, d.body);
    InkedStroke(c, w / 8, bodyY + ry, 6, bodyY, h / 18, d.body);
    Triangle(c, 2, bodyY - 6, 10, bodyY - 2, 4, bodyY + 6, d.wing);  // its spade
    for (int k = 0; k < 2; ++k) {
        const int lx = bodyX - rx / 3 + k * rx * 2 / 3;
        InkedStroke(c, lx, bodyY + ry / 2, lx - 4, bodyY + ry + 8, 5, d.body);
        InkedStroke(c, lx - 4, bodyY + ry + 8, lx + 2, bodyY + ry + 10, 3, d.belly);  // claws
    }
    InkedEllipse(c, bodyX, bodyY, rx, ry, d.body);
    c.Ellipse(bodyX + 2, bodyY + ry / 3, rx * 3 / 4, ry / 2, d.belly);
    InkedStroke(c, bodyX + rx * 2 / 3, bodyY - ry / 2, mx - 22, my, h / 10, d.body);
    c.Ellipse(bodyX + rx * 2 / 3 + 4, bodyY, 4, ry / 2, d.belly);
    InkedEllipse(c, mx - 14, my - 4, 15, 8, d.body);                     // the head
    InkedStroke(c, mx - 22, my + 3, mx - 3, my + 1 + open, 5, d.body);   // the jaw
    if (open > 2) c.Fill(mx - 12, my + 1, mx - 2, my + open, 0xF8D040);  // fire in the throat
    c.Fill(mx - 14, my - 8, mx - 10, my - 4, 0xF8F040);                  // an eye
    c.Set(mx - 12, my - 6, kSpriteInk);
    InkedStroke(c, mx - 24, my - 9, mx - 34, my - 17, 3, d.belly);  // a horn
    Wing(c, bodyX, bodyY - ry + 4, w / 3, tipY, d.wing, MixColour(d.wing, kSpriteInk, 1, 2));
}

void Fireball(Canvas& c, int cx, int cy, int r, int f, std::uint32_t outer) {
    for (int k = 3; k >= 0; --k)
        c.Disc(cx - k * r / 2 - (f % 2), cy - k + (k % 2), r - k * r / 5, MixColour(outer, 0x808080, k, 6));
    InkedDisc(c, cx, cy, r, outer);
    c.Disc(cx + 1, cy - 1, r * 2 / 3, 0xF8D040);
    c.Disc(cx + 2, cy - 1, r / 3, 0xFFFFF0);
}

void AddDragons(SpriteSet& set) {
    for (const DragonLook& d : kDragons) {
        // The frame: the head at its right end, the mouth at (mouthX, mouthY) from the position.
        const int mx = d.width - 6, my = d.height * 9 / 20;
        const Place frame{d.width, d.height, d.mouthX - mx, d.mouthY - my};
        set[d.name][3] = Animation(4, frame, 90, Never, [&d, mx, my](Canvas& c, int f) {
            Dragon(c, d, mx, my, f == 0 ? -1 : f == 2 ? 1 : 0, 1);
        });
        set[d.name][1] = Animation(d.attackFrames, frame, 70, Never, [&d, mx, my](Canvas& c, int f) {
            const int open = f >= d.fireFrom ? 8 : f * 2;
            Dragon(c, d, mx, my, f % 3 - 1, open);
        });
        const std::uint32_t fire = d.body == 0x303038 ? 0x9040E0 : 0xF05010;  // the dark dragon's fire is violet
        set[d.flash][3] =
            Animation(5, Place{d.flashWidth, d.flashWidth, d.flashOffset, -d.flashWidth / 2, d.flashCentre, 64}, 50,
                      Never, [&d, fire](Canvas& c, int f) {
                          const int r = d.flashWidth / 2;
                          Star(c, r, r, std::min(r, 8 + f * 6), 8, f * 20, MixColour(0xFFF8C0, fire, f, 5));
                      });
        set[d.fire][3] =
            Animation(d.fireFrames, Place{30, 30, d.fireOffset, -15, d.fireCentreWidth, d.fireCentreHeight}, 60, Always,
                      [fire](Canvas& c, int f) { Fireball(c, 18, 15, 9, f, fire); });
        set[d.fire][13] =
            Animation(4, Place{40, 40, d.fireOffset - 5, -20, d.fireCentreWidth, d.fireCentreHeight}, 60, Never,
                      [fire](Canvas& c, int f) { Smoke(c, 20, 20, 8 + f * 3, MixColour(fire, 0x808080, f, 4)); });
    }
}

// ---- the blessing: a halo with rays of light over Sorrin's head, which lies 100 below its place.
void AddBlessing(SpriteSet& set) {
    set["sorrin_godblessyou"][5] = Animation(4, Place{90, 60, -45, 60}, 100, Never, [](Canvas& c, int f) {
        for (int k = 0; k < 8; ++k) {
            const double a = k * kPi / 4 + f * 0.2;
            Stroke(c, 45 + Round(std::cos(a) * 14), 30 + Round(std::sin(a) * 6), 45 + Round(std::cos(a) * 40),
                   30 + Round(std::sin(a) * 26), 2, 0xFFF4C0);
        }
        for (int y = 22; y <= 38; ++y)
            for (int x = 15; x <= 75; ++x) {
                const double ex = (x - 45) / 30.0, ey = (y - 30) / 8.0;
                const double d = ex * ex + ey * ey;
                if (d <= 1.0 && d >= 0.45) c.Set(x, y, MixColour(0xFFF080, 0xE0A020, y - 22, 16));
            }
        Star(c, 45 + (f - 2) * 12, 30 - 10, 4, 4, 45, 0xFFFFFF);
    });
}

}  // namespace

SpriteSet DemoMagicSprites() {
    SpriteSet set;
    AddChains(set);
    AddLightning(set);
    AddIce(set);
    AddWater(set);
    AddAngel(set);
    AddDragons(set);
    AddBlessing(set);
    return set;
}

}  // namespace datawriter
