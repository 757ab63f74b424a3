#include "tools/datawriter/DemoStage.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoEnemies.h"
#include "tools/datawriter/DemoItems.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/DemoSpriteParts.h"
#include "tools/datawriter/DemoSprites.h"
#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datawriter {
namespace {

using namespace stage1;

constexpr std::uint32_t kKey = kColourKey;
constexpr int kPanoramaWidth = 1024;  // the far pictures repeat every 1024 pixels

// A fixed pseudo-random value 0..255 for a point: texture without a random generator.
int Grain(int x, int y, int seed = 0) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// ---------------------------------------------------------------- the game map

enum GameTile : std::int32_t {
    kEmpty, kGrass, kEarth, kWallStone, kWallCap, kSlopeUpLow, kSlopeUpHigh, kSlopeDownHigh, kSlopeDownLow,
    kRock, kRoof, kGrassEdgeRight, kGrassEdgeLeft, kGameTiles = 16,
};

constexpr std::uint32_t kGrassLight = 0x6CB040, kGrassDark = 0x3E7A28, kEarthColour = 0x6B4A2B;
constexpr std::uint32_t kStone = 0x8C8A7E, kMortar = 0x55534C, kRockColour = 0x4A4038;

std::uint32_t EarthAt(int x, int y) {
    const int g = Grain(x, y, 1);
    if (g < 10) return 0x8A7050;  // pebbles
    if (g < 40) return 0x5A3C22;
    return kEarthColour;
}

// Grass over earth below a surface `s` pixels down (a flat floor, or a slope's line).
std::uint32_t GrassAt(int x, int y, int s) {
    if (y < s) return kKey;
    if (y < s + 2) return 0x9AD060;
    if (y < s + 6) return Grain(x, y, 2) < 60 ? kGrassDark : kGrassLight;
    if (y < s + 9) return (x + y) % 3 ? kGrassDark : kEarthColour;
    return EarthAt(x, y);
}

std::uint32_t StoneAt(int x, int y) {
    const int row = y / 16;
    const int joint = (row % 2) ? 16 : 0;
    if (y % 16 == 15 || (x + joint) % 32 == 31) return kMortar;
    return MixColour(kStone, 0xA8A69A, Grain(x / 4, y / 4, 3), 512);
}

std::uint32_t GameTileColour(int tile, int x, int y) {
    switch (tile) {
        case kGrass: return GrassAt(x, y, 0);
        case kGrassEdgeRight: return x > 28 && y > 4 ? 0x4A321C : GrassAt(x, y, 0);
        case kGrassEdgeLeft: return x < 3 && y > 4 ? 0x4A321C : GrassAt(x, y, 0);
        case kEarth: return EarthAt(x, y);
        case kWallStone: return StoneAt(x, y);
        case kWallCap: return y < 5 ? (Grain(x, y, 4) < 90 ? 0x5E8A3A : 0x7AA048) : StoneAt(x, y);
        case kSlopeUpLow: return GrassAt(x, y, 32 - x / 2);
        case kSlopeUpHigh: return GrassAt(x, y, 16 - x / 2);
        case kSlopeDownHigh: return GrassAt(x, y, x / 2);
        case kSlopeDownLow: return GrassAt(x, y, 16 + x / 2);
        case kRock: return MixColour(kRockColour, 0x2A2420, Grain(x / 3, y / 3, 5), 400);
        case kRoof: {
            // The cave's roof: rock ending in stalactites.
            const int tip = 24 + (x % 8 < 4 ? x % 8 : 8 - x % 8) * 2 - (x / 8 % 2) * 6;
            if (y > tip) return kKey;
            return y > tip - 2 ? 0x2A2420 : MixColour(kRockColour, 0x2A2420, Grain(x / 3, y / 3, 5), 400);
        }
        default: return kKey;
    }
}

TileProp GameTileProp(int tile) {
    TileProp p;
    p.drawMode = 1;  // keyed
    switch (tile) {
        case kEmpty: p.drawMode = 2; break;
        case kGrass:
        case kGrassEdgeRight:
        case kGrassEdgeLeft:
        case kWallCap: p.faces = kFaceTop; p.flags = kLanding; p.drawMode = 0; break;
        case kEarth:
        case kRock: p.drawMode = 0; break;
        case kWallStone: p.faces = kFaceLeft | kFaceRight; p.drawMode = 0; break;
        case kSlopeUpLow: p = TileProp{kFaceTop, 32, 0, 0, 0, kLanding | kSlopeUp, 2, 1, 0}; break;
        case kSlopeUpHigh: p = TileProp{kFaceTop, 16, 0, 0, 0, kLanding | kSlopeUp, 2, 1, 0}; break;
        case kSlopeDownHigh: p = TileProp{kFaceTop, 0, 0, 0, 0, kLanding | kSlopeDown, 2, 1, 0}; break;
        case kSlopeDownLow: p = TileProp{kFaceTop, 16, 0, 0, 0, kLanding | kSlopeDown, 2, 1, 0}; break;
        case kRoof: p.faces = kFaceBottom; p.bottomInset = 8; break;
        default: p.drawMode = 2; break;
    }
    return p;
}

// Cells of a map, row by row.
struct Cells {
    int columns, rows;
    std::vector<std::int32_t> cells;
    Cells(int c, int r) : columns(c), rows(r), cells(static_cast<std::size_t>(c * r), 0) {}
    void Set(int column, int row, std::int32_t tile) {
        if (column >= 0 && column < columns && row >= 0 && row < rows)
            cells[static_cast<std::size_t>(row * columns + column)] = tile;
    }
    // The path's surface row at `column` and everything under it.
    void Ground(int column, int surfaceRow, std::int32_t top = kGrass) {
        Set(column, surfaceRow, top);
        for (int r = surfaceRow + 1; r < rows; ++r) Set(column, r, kEarth);
    }
};

StageMapLayer GameMap() {
    constexpr int groundRow = kGround / kTile, ridgeRow = kRidge / kTile;
    Cells c(kColumns, kRows);
    for (int col = 0; col < kColumns; ++col) c.Ground(col, groundRow);
    // The ridge: two slope cells a row up, the ridge top, two slope cells down.
    const int up = kRidgeLeft / kTile, down = kRidgeRight / kTile - 4;
    for (int col = up; col < kRidgeRight / kTile; ++col) c.Ground(col, groundRow, kEarth);
    c.Set(up, groundRow - 1, kSlopeUpLow);
    c.Set(up + 1, groundRow - 1, kSlopeUpHigh);
    c.Set(up + 2, ridgeRow, kSlopeUpLow);
    c.Set(up + 3, ridgeRow, kSlopeUpHigh);
    for (int col = up + 2; col < down + 2; ++col) c.Set(col, groundRow - 1, kEarth);
    for (int col = up + 4; col < down; ++col) c.Set(col, ridgeRow, kGrass);
    c.Set(down, ridgeRow, kSlopeDownHigh);
    c.Set(down + 1, ridgeRow, kSlopeDownLow);
    c.Set(down + 2, groundRow - 1, kSlopeDownHigh);
    c.Set(down + 3, groundRow - 1, kSlopeDownLow);
    // The pool: no ground; the water is the water map's.
    for (int col = kPoolLeft / kTile; col < kPoolRight / kTile; ++col)
        for (int r = groundRow; r < kRows; ++r) c.Set(col, r, kEmpty);
    c.Set(kPoolLeft / kTile - 1, groundRow, kGrassEdgeRight);
    c.Set(kPoolRight / kTile, groundRow, kGrassEdgeLeft);
    // The stone wall: a capped block whose sides stop whoever walks into it.
    for (int col = kWallLeft / kTile; col < kWallRight / kTile; ++col) {
        c.Set(col, kWallTop / kTile, kWallCap);
        for (int r = kWallTop / kTile + 1; r < groundRow; ++r) c.Set(col, r, kWallStone);
    }
    // The cave: rock overhead, its roof's underside a ceiling.
    for (int col = kCaveLeft / kTile; col < kCaveRight / kTile; ++col) {
        for (int r = 0; r < kCaveRoof / kTile - 1; ++r) c.Set(col, r, kRock);
        c.Set(col, kCaveRoof / kTile - 1, kRoof);
    }
    // The east end: a cliff of stone.
    for (int col = kEastWall / kTile; col < kColumns; ++col) {
        c.Set(col, 1, kWallCap);
        for (int r = 2; r < groundRow; ++r) c.Set(col, r, kWallStone);
    }

    StageMapLayer layer;
    layer.sheet = TileSheet(8, 2, kTile, kTile, [](int tile, int x, int y) { return GameTileColour(tile, x, y); });
    layer.map.columns = kColumns;
    layer.map.rows = kRows;
    layer.map.cells = c.cells;
    layer.properties.columns = 8;
    layer.properties.rows = 2;
    for (int t = 0; t < kGameTiles; ++t) layer.properties.records.push_back(GameTileProp(t));
    return layer;
}

// ---------------------------------------------------------------- the far layers

// The sky behind everything: a pale sky, a hazy sun, two ridges of mountains fading into mist.
Picture SkyPicture() {
    int ridgeFar[kPanoramaWidth], ridgeNear[kPanoramaWidth];
    for (int x = 0; x < kPanoramaWidth; ++x) {
        const double a = 2 * M_PI * x / kPanoramaWidth;  // whole periods: the picture tiles
        ridgeFar[x] = 200 + static_cast<int>(40 * std::sin(3 * a) + 18 * std::sin(7 * a + 1) + 8 * std::sin(19 * a));
        ridgeNear[x] = 265 + static_cast<int>(30 * std::sin(2 * a + 2) + 12 * std::sin(11 * a));
    }
    return MakePicture(kPanoramaWidth, 480, [&](int x, int y) -> std::uint32_t {
        const int sx = x - 700, sy = y - 110;
        if (sx * sx + sy * sy < 34 * 34) return 0xF4F0DC;
        if (sx * sx + sy * sy < 46 * 46) return 0xD8DCD0;
        if (y > ridgeNear[x]) return MixColour(0x627A84, 0xB8C8C8, std::min(y - ridgeNear[x], 120), 160);
        if (y > ridgeFar[x]) return MixColour(0x8498A6, 0xC4D0D0, std::min(y - ridgeFar[x], 100), 130);
        return MixColour(0x7E9CB8, 0xD0DCDC, y, 300);
    });
}

// Distant pines in the mist: the background map's panorama, keyed above them.
Picture FarTrees() {
    struct Pine {
        int x, height, width;
    };
    std::vector<Pine> pines;
    for (int i = 0; i < 40; ++i)
        pines.push_back({i * kPanoramaWidth / 40 + Grain(i, 0, 7) % 20, 70 + Grain(i, 1, 7) % 70, 34 + Grain(i, 2, 7) % 20});
    return MakePicture(kPanoramaWidth, 480, [&](int x, int y) -> std::uint32_t {
        constexpr int base = 350;
        if (y >= base) return MixColour(0x587A7C, 0x8FA8A8, std::min(y - base, 60), 200);
        for (const Pine& p : pines) {
            int dx = std::abs(x - p.x);
            dx = std::min(dx, kPanoramaWidth - dx);
            const int top = base - p.height;
            if (y >= top && dx * 2 * p.height <= p.width * (y - top) && (y - top) % 14 < 12)
                return MixColour(0x3E6464, 0x8FA8A8, base - y, 260);
        }
        return kKey;
    });
}

// Nearer trees: trunks and round crowns, darker, on the back map.
Picture NearTrees() {
    Canvas c(kPanoramaWidth, 480, kKey);
    for (int i = 0; i < 9; ++i) {
        const int x = i * kPanoramaWidth / 9 + Grain(i, 3, 8) % 50;
        const int crown = 150 + Grain(i, 4, 8) % 90;
        c.Fill(x - 9, crown, x + 9, 420, 0x3A2E24);
        c.Fill(x - 5, crown, x - 2, 420, 0x4C3C2E);
        for (int k = 0; k < 6; ++k) {
            const int cx = x + (Grain(i, 10 + k, 8) % 90) - 45, cy = crown - 20 + (Grain(i, 20 + k, 8) % 60) - 30;
            const int r = 34 + Grain(i, 30 + k, 8) % 18;
            for (int wrap : {-kPanoramaWidth, 0, kPanoramaWidth}) {
                c.Disc(cx + wrap, cy, r + 2, 0x1E3424);
                c.Disc(cx + wrap, cy, r, k % 2 ? 0x2F5A3C : 0x386A44);
            }
        }
    }
    c.Fill(0, 420, kPanoramaWidth, 480, 0x2A4030);
    return c.picture();
}

// A map that shows a panorama picture as its tile set, repeated along its width.
StageMapLayer PanoramaMap(const Picture& panorama, int columns, int parallax) {
    const int across = panorama.width / kTile, down = panorama.height / kTile;
    StageMapLayer layer;
    layer.sheet = panorama;
    layer.map.columns = static_cast<std::uint32_t>(columns);
    layer.map.rows = static_cast<std::uint32_t>(down);
    for (int r = 0; r < down; ++r)
        for (int col = 0; col < columns; ++col) layer.map.cells.push_back(r * across + col % across);
    layer.properties.columns = static_cast<std::uint32_t>(across);
    layer.properties.rows = static_cast<std::uint32_t>(down);
    for (int t = 0; t < across * down; ++t) {
        // Tiles wholly clear are not drawn at all.
        bool clear = true;
        for (int y = 0; y < kTile && clear; ++y)
            for (int x = 0; x < kTile && clear; ++x)
                clear = panorama.At(t % across * kTile + x, t / across * kTile + y) == kKey;
        TileProp p;
        p.drawMode = clear ? 2 : 1;
        layer.properties.records.push_back(p);
    }
    layer.parallaxX = parallax;
    layer.parallaxY = parallax;
    return layer;
}

// Ferns at the foot of the screen and vines hanging from above, drawn over everything.
StageMapLayer FrontMap() {
    enum { kNone, kFernA, kFernB, kVineTop, kVineEnd };
    StageMapLayer layer;
    layer.sheet = TileSheet(5, 1, kTile, kTile, [](int tile, int x, int y) -> std::uint32_t {
        switch (tile) {
            case kFernA:
            case kFernB: {
                // Fronds: arcs rising from the bottom middle.
                const int cx = 16 + (tile == kFernB ? 5 : -3);
                for (int f = -3; f <= 3; ++f) {
                    const int tipX = cx + f * 6, tipY = 6 + std::abs(f) * 5;
                    const int t = y - tipY;
                    if (t < 0) continue;
                    const int lineX = tipX + (cx - tipX) * t / std::max(1, 32 - tipY);
                    if (std::abs(x - lineX) <= 1 + t / 10) return (f + tile) % 2 ? 0x1C3A18 : 0x28501E;
                }
                return kKey;
            }
            case kVineTop:
            case kVineEnd: {
                const int wave = static_cast<int>(3 * std::sin(y / 5.0));
                if (std::abs(x - 16 - wave) <= 1) return 0x2A4A1E;
                if (y % 8 < 5 && std::abs(x - 16 - wave - (y % 16 < 8 ? 4 : -4)) <= 2) return 0x3C6A28;
                if (tile == kVineEnd && y > 24) return kKey;
                return kKey;
            }
            default: return kKey;
        }
    });
    Cells c(kColumns, kRows);
    for (int col = 0; col < kColumns; ++col) {
        const int g = Grain(col, 0, 9);
        if (g < 70) c.Set(col, kRows - 1, g % 2 ? kFernA : kFernB);
        if (g > 235 && (col < kCaveLeft / kTile || col >= kCaveRight / kTile)) {
            c.Set(col, 0, kVineTop);
            c.Set(col, 1, kVineEnd);
        }
    }
    layer.map.columns = kColumns;
    layer.map.rows = kRows;
    layer.map.cells = c.cells;
    layer.properties.columns = 5;
    layer.properties.rows = 1;
    for (int t = 0; t < 5; ++t) {
        TileProp p;
        p.drawMode = t == kNone ? 2 : 1;
        layer.properties.records.push_back(p);
    }
    return layer;
}

// The pool's water, seen through: its surface and its depth, half blended over what is behind.
StageMapLayer WaterMap() {
    enum { kNone, kSurface, kDeep };
    StageMapLayer layer;
    layer.sheet = TileSheet(3, 1, kTile, kTile, [](int tile, int x, int y) -> std::uint32_t {
        if (tile == kSurface) {
            const int wave = 6 + static_cast<int>(2 * std::sin(x / 4.0));
            if (y < wave) return kKey;
            if (y < wave + 2) return 0xC8E8F0;
            return MixColour(0x2C78B0, 0x184878, y, 32);
        }
        if (tile == kDeep) return MixColour(0x184878, 0x0C2848, y, 32);
        return kKey;
    });
    Cells c(kColumns, kRows);
    for (int col = kPoolLeft / kTile; col < kPoolRight / kTile; ++col) {
        c.Set(col, kGround / kTile, kSurface);
        for (int r = kGround / kTile + 1; r < kRows; ++r) c.Set(col, r, kDeep);
    }
    layer.map.columns = kColumns;
    layer.map.rows = kRows;
    layer.map.cells = c.cells;
    layer.properties.columns = 3;
    layer.properties.rows = 1;
    layer.properties.records = {TileProp{0, 0, 0, 0, 0, 0, 0, 2, 0}, TileProp{0, 0, 0, 0, 0, 0, 0, 4, 0},
                                TileProp{0, 0, 0, 0, 0, 0, 0, 3, 0}};
    return layer;
}

// ---------------------------------------------------------------- the extra layers

// Clouds drifting high over the trees (between the back row and the path).
Picture CloudBand() {
    Canvas c(960, 110, kKey);
    for (int i = 0; i < 5; ++i) {
        const int cx = 90 + i * 190 + Grain(i, 0, 11) % 40, cy = 60 + Grain(i, 1, 11) % 20;
        for (int k = 0; k < 5; ++k) c.Ellipse(cx - 50 + k * 25, cy - (k % 2) * 12, 34, 20, 0xB8C4C8);
        for (int k = 0; k < 5; ++k) c.Ellipse(cx - 48 + k * 25, cy - 4 - (k % 2) * 12, 30, 16, 0xE6ECEC);
    }
    return c.picture();
}

// Wisps of mist low over the ground, drifting the other way in front of everything; every
// other pixel is left clear, so that what is behind shows through.
Picture MistBand() {
    struct Wisp {
        int x, y, rx, ry;
    };
    std::vector<Wisp> wisps;
    for (int i = 0; i < 7; ++i)
        wisps.push_back({i * 640 / 7 + Grain(i, 0, 12) % 40, 20 + Grain(i, 1, 12) % 40, 50 + Grain(i, 2, 12) % 60,
                         4 + Grain(i, 3, 12) % 5});
    return MakePicture(640, 72, [&](int x, int y) -> std::uint32_t {
        if ((x + y) % 2) return kKey;
        for (const Wisp& w : wisps)
            for (int wrap : {-640, 0, 640}) {
                const int dx = x - w.x - wrap, dy = y - w.y;
                if (dx * dx * w.ry * w.ry + dy * dy * w.rx * w.rx <= w.rx * w.rx * w.ry * w.ry)
                    return dy < 0 ? 0xF0F4F4 : 0xD8E0E4;
            }
        return kKey;
    });
}

// ---------------------------------------------------------------- the props and the triggers

SpriteSpec Still(const Canvas& canvas, FrameLayout layout) {
    SpriteSpec spec;
    spec.frames.push_back(PaintedFrame(canvas, layout));
    return spec;
}

// Standing on the ground: the frame's bottom middle is the object's position.
FrameLayout Standing(int width, int height) {
    FrameLayout l;
    l.width = width;
    l.height = height;
    l.offsetX = -width / 2;
    l.offsetY = -height;
    l.body = SpriteBox{0, 0, width, height};
    l.duration = 1000;
    return l;
}

SpriteSpec Tree() {
    Canvas c(176, 256, kKey);
    InkedRect(c, 78, 110, 98, 256, 0x5A3E24);
    Stroke(c, 88, 160, 122, 120, 8, 0x5A3E24);
    c.Fill(82, 120, 86, 250, 0x76522E);
    const int crowns[][3] = {{88, 70, 52}, {50, 100, 38}, {126, 96, 40}, {70, 50, 34}, {110, 48, 34}};
    for (const auto& k : crowns) InkedDisc(c, k[0], k[1], k[2], 0x2E6A30);
    for (const auto& k : crowns) c.Disc(k[0] - k[2] / 4, k[1] - k[2] / 4, k[2] / 2, 0x44883E);
    return Still(c, Standing(176, 256));
}

SpriteSpec Statue() {
    Canvas c(80, 160, kKey);
    InkedRect(c, 8, 130, 72, 160, 0x7C7A70);   // the plinth
    InkedRect(c, 28, 60, 52, 130, 0x9C9A90);   // a robed figure
    InkedDisc(c, 40, 44, 14, 0x9C9A90);        // its head
    InkedStroke(c, 30, 70, 14, 40, 6, 0x9C9A90);  // an arm raised
    c.Fill(30, 64, 50, 68, 0x7C7A70);
    c.Fill(16, 142, 64, 146, 0x5C5A52);        // a groove round the plinth
    return Still(c, Standing(80, 160));
}

SpriteSpec Pillar() {
    Canvas c(64, 208, kKey);
    InkedRect(c, 4, 188, 60, 208, 0x807E74);   // base
    InkedRect(c, 12, 24, 52, 188, 0xA09E92);   // shaft
    for (int x = 18; x < 50; x += 8) c.Fill(x, 28, x + 2, 186, 0x807E74);  // flutes
    InkedRect(c, 2, 8, 62, 24, 0x908E84);      // capital
    InkedRect(c, 8, 0, 56, 10, 0x807E74);
    return Still(c, Standing(64, 208));
}

SpriteSpec Cloud(int width) {
    Canvas c(width, width / 2, kKey);
    for (int k = 0; k < 4; ++k) InkedEllipse(c, width / 5 + k * width / 5, width / 4 + (k % 2) * 4, width / 6, width / 8, 0xF0F4F4);
    FrameLayout l = Standing(width, width / 2);
    return Still(c, l);
}

// A trigger: an invisible frame whose body box is the whole frame.
SpriteSpec Trigger(int width, int height, int offsetY) {
    Canvas c(width, height, kKey);
    FrameLayout l;
    l.width = width;
    l.height = height;
    l.offsetX = -width / 2;
    l.offsetY = offsetY;
    l.body = SpriteBox{0, 0, width, height};
    l.attackLetter = 'H';  // never drawn
    l.duration = 1000;
    return Still(c, l);
}

// ---------------------------------------------------------------- sounds and music

// Sounds the part's types play, by sound id: the heroes' shots, charges and landings, the
// enemies' deaths and shots, the explosions, and the actions the sprites start with a sound.
enum class Voice { Shot, Swing, Charge, Land, Death, Boom, Roar, Hurt, Jump, Magic, Chime };

struct SoundRow {
    int id;
    Voice voice;
    double pitch;
};
constexpr int kJumpSound = 1301, kHurtSound = 1302, kRoarSound = 1303, kGuardianFall = 1304, kSwingSound = 1305;
const SoundRow kSounds[] = {
    {1010, Voice::Shot, 220}, {1011, Voice::Shot, 160}, {1012, Voice::Charge, 660}, {1015, Voice::Land, 90},
    {1037, Voice::Swing, 880}, {1038, Voice::Swing, 620}, {1039, Voice::Charge, 740}, {1042, Voice::Land, 110},
    {1025, Voice::Swing, 520}, {1026, Voice::Swing, 360}, {1027, Voice::Charge, 590}, {1030, Voice::Land, 80},
    {1201, Voice::Charge, 990}, {1019, Voice::Magic, 300}, {1034, Voice::Magic, 200}, {1046, Voice::Magic, 250},
    {1107, Voice::Death, 300}, {1110, Voice::Death, 260}, {1111, Voice::Swing, 1200}, {1113, Voice::Death, 340},
    {1123, Voice::Death, 700}, {1197, Voice::Boom, 70}, {kJumpSound, Voice::Jump, 400}, {kHurtSound, Voice::Hurt, 330},
    {kRoarSound, Voice::Roar, 110}, {kGuardianFall, Voice::Death, 120}, {kSwingSound, Voice::Swing, 700},
    // Pick-ups (a card, a potion, a coin, an extra life, poison) and the boxes breaking open.
    {1005, Voice::Chime, 1320}, {1006, Voice::Chime, 990}, {1007, Voice::Chime, 1760}, {1008, Voice::Chime, 660},
    {1009, Voice::Hurt, 200}, {1003, Voice::Boom, 140}, {1004, Voice::Swing, 300}, {104703, Voice::Boom, 180},
    {104713, Voice::Chime, 1100},
};

std::string SoundPath(int id) {
    char path[64];
    std::snprintf(path, sizeof path, "Data\\Stage1\\Sound\\se%d.wav", id);
    return path;
}

std::vector<float> Voiced(const SoundRow& row) {
    constexpr int rate = 22050;
    const double seconds = row.voice == Voice::Roar || row.voice == Voice::Boom ? 0.7 : row.voice == Voice::Death ? 0.45 : 0.18;
    const auto n = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate, u = t / seconds;
        const double noise = (Grain(static_cast<int>(i), 0, row.id) - 128) / 128.0;
        double f = row.pitch, v = 0;
        switch (row.voice) {
            case Voice::Shot: v = 0.6 * noise * std::exp(-12 * u) + 0.4 * std::sin(phase) * std::exp(-6 * u); f *= 1 - 0.5 * u; break;
            case Voice::Swing: v = 0.5 * noise * std::sin(M_PI * u); f *= 1 + u; break;
            case Voice::Charge: v = 0.4 * std::sin(phase) * (1 - u); f *= 1 + 0.6 * u; break;
            case Voice::Land: v = 0.7 * std::sin(phase) * std::exp(-10 * u); break;
            case Voice::Death: v = 0.5 * std::sin(phase) * (1 - u) + 0.2 * noise * (1 - u); f *= 1.4 - u; break;
            case Voice::Boom: v = 0.8 * noise * std::exp(-4 * u) + 0.5 * std::sin(phase) * std::exp(-5 * u); break;
            case Voice::Roar: v = 0.5 * (std::sin(phase) + 0.5 * std::sin(2.7 * phase)) * std::sin(M_PI * u) + 0.2 * noise * std::sin(M_PI * u); f *= 1 + 0.3 * std::sin(20 * t); break;
            case Voice::Hurt: v = 0.5 * std::sin(phase) * (1 - u); f *= 1.2 - 0.5 * u; break;
            case Voice::Jump: v = 0.35 * std::sin(phase) * (1 - u); f *= 1 + u; break;
            case Voice::Magic: v = 0.3 * (std::sin(phase) + std::sin(1.5 * phase)) * std::sin(M_PI * u); f *= 1 + 2 * u; break;
            case Voice::Chime: v = 0.4 * (std::sin(phase) + 0.5 * std::sin(2 * phase)) * std::exp(-5 * u); f *= u < 0.3 ? 1.0 : 1.5; break;
        }
        phase += 2 * M_PI * f / rate;
        out[i] = static_cast<float>(std::clamp(v, -1.0, 1.0));
    }
    return out;
}

// ---------------------------------------------------------------- placements

Placement At(int type, int x, int y, std::uint8_t option = 0) {
    Placement p;
    p.type = static_cast<std::uint32_t>(type);
    p.x = x;
    p.y = y;
    p.option = option;
    return p;
}

constexpr std::uint8_t kFacingLeft = 9;

std::vector<Placement> GamePlacements() {
    enum : int {
        kTavro = 1, kBexil = 2, kSorrin = 3, kSpearman = 4, kSwordsman = 5, kArcher = 6, kAirman = 19, kGuardian = 28,
        kFalcon = 68, kTree = 89, kStatue = 91, kStatue2 = 103, kPillar = 106, kCloud0 = 50, kCloud1 = 51,
        kKillZone = 202, kRespawn = 203, kTurn = 204,
        kMan = 10, kWoman = 11, kAged = 12, kChest = 47, kCrate = 87, kGold = 152, kSilver = 153, kHeart = 154,
        kScroll = 158,
    };
    const int enemyY = 200;  // they fall to the ground
    return {
        // The heroes, one of each; the players' heroes are played, the others put aside.
        At(kTavro, kHeroStartX, 200), At(kBexil, kHeroStartX, 200), At(kSorrin, kHeroStartX, 200),
        // Scenery first, drawn behind the heroes.
        At(kTree, 320, kGround), At(kStatue, 640, kGround), At(kTree, 1400, kRidge), At(kTree, 1700, kRidge),
        At(kTree, 2200, kGround), At(kStatue2, 3000, kGround), At(kTree, 3740, kGround),
        At(kPillar, 3900, kGround), At(kPillar, 4250, kGround), At(kPillar, 4860, kGround),
        At(kCloud0, 820, 70), At(kCloud1, 1900, 40), At(kCloud0, 2700, 90),
        // Coins along the first stretch, a crate and a chest for the heroes' blows, a heart
        // hanging at the height of a hero, and a villager who comes to meet them.
        At(kGold, 260, 300), At(kGold, 292, 300), At(kSilver, 324, 300), At(kCrate, 420, 300),
        At(kMan, 480, enemyY), At(kHeart, 520, kGround - 90), At(kChest, 680, 300),
        // A spearman on the first stretch, between two turning walls.
        At(kTurn, 560, kGround), At(kSpearman, 820, enemyY), At(kTurn, 990, kGround),
        // A woman waiting at the foot of the ridge, a scroll and coins on its top.
        At(kWoman, 1100, enemyY), At(kScroll, 1300, 200), At(kGold, 1660, 200), At(kSilver, 1692, 200),
        // A swordsman and an archer on the ridge.
        At(kTurn, 1220, kRidge), At(kSwordsman, 1500, 150), At(kArcher, 1820, 150), At(kTurn, 1880, kRidge),
        // An old villager on the way down; coins before the pool.
        At(kAged, 2150, enemyY), At(kGold, 2260, 300), At(kSilver, 2292, 300),
        // The pool: whoever falls in is put back on the bank.
        At(kRespawn, kRespawnX, 220), At(kKillZone, (kPoolLeft + kPoolRight) / 2, kGround),
        // Over the pool a falcon; between the pool and the wall another spearman.
        At(kFalcon, 2760, 110, kFacingLeft), At(kTurn, 2560, kGround), At(kSpearman, 2680, enemyY),
        At(kTurn, kWallLeft - 20, kGround),
        // A flying man before the cave, a swordsman in it.
        At(kAirman, 3150, 60, kFacingLeft), At(kTurn, kCaveLeft + 40, kGround), At(kSwordsman, 3420, enemyY),
        At(kTurn, kCaveRight - 40, kGround),
        // The guardian of the forest, asleep at the east end.
        At(kGuardian, kGuardianX, 160),
    };
}

}  // namespace

bool DemoStagePart1(const SpawnTable& spawns, StagePart& part, std::string& error) {
    part = StagePart{};
    part.number = 1;

    StageMapLayer game = GameMap();
    game.placements.placements = GamePlacements();
    part.map.maps[kMapGame] = std::move(game);
    // Depths: the sky and the far pines at half speed, the near trees at three quarters.
    part.map.maps[kMapBackground] = PanoramaMap(FarTrees(), 90, 50);
    part.map.maps[kMapBack] = PanoramaMap(NearTrees(), 125, 75);
    part.map.maps[kMapFront] = FrontMap();
    part.map.maps[kMapWater] = WaterMap();
    part.map.layer.pictures = {"Data\\Stage1\\stage1_sky.bmp"};
    for (int i = 0; i < 3; ++i) part.map.layer.placements.push_back({1, i * kPanoramaWidth, 0});
    part.map.layerPictures = {SkyPicture()};
    for (auto& layer : part.map.maps)
        if (layer) layer->placements.typeIds.clear();
    DeclareSpawnClosure(part.map, spawns);

    ExtraLayers extra;
    extra.picture[0] = "Data\\Stage1\\clouds.bmp";
    extra.picture[1] = "Data\\Stage1\\mist.bmp";
    extra.worldY[0] = 24;
    extra.step[0] = 1;
    extra.worldY[1] = kGround - 64;
    extra.step[1] = -2;
    part.extraLayers = extra;
    part.pictures[extra.picture[0]] = CloudBand();
    part.pictures[extra.picture[1]] = MistBand();

    for (const SoundRow& row : kSounds) {
        part.sounds.push_back({row.id, SoundPath(row.id)});
        part.files[SoundPath(row.id)] = WaveFile({1, 16, 22050}, Voiced(row));
    }

    part.sprites = DemoHeroSprites();
    for (const SpriteSet& more : {DemoShotSprites(), DemoEffectSprites(), DemoMagicSprites()})
        part.sprites.insert(more.begin(), more.end());
    for (const DemoSprite& enemy : DemoEnemySprites()) part.sprites[enemy.name] = enemy.actions;
    for (const auto& family : {DemoItemSprites(), DemoVillagerSprites()})
        for (const DemoSprite& sprite : family) part.sprites[sprite.name] = sprite.actions;
    for (const char* hero : {"tavro", "bexil", "sorrin"}) {
        auto& actions = part.sprites[hero];
        if (actions.count(12)) actions[12].sound = kJumpSound;
        for (int hurt : {10, 28, 32})
            if (actions.count(hurt)) actions[hurt].sound = kHurtSound;
    }
    for (const char* walker : {"spearmen", "swordmen"})
        if (part.sprites[walker].count(1)) part.sprites[walker][1].sound = kSwingSound;
    if (part.sprites["turvi"].count(1)) part.sprites["turvi"][1].sound = kRoarSound;
    if (part.sprites["turvi"].count(13)) part.sprites["turvi"][13].sound = kGuardianFall;
    part.sprites["1st_tree00"][5] = Tree();
    part.sprites["1st_statue00"][5] = Statue();
    part.sprites["1st_statue01"][5] = Statue();
    part.sprites["1st_pillar"][5] = Pillar();
    part.sprites["CLOUD00"][5] = Cloud(140);
    part.sprites["CLOUD01"][5] = Cloud(100);
    part.sprites["hidden_0B"][5] = Trigger(16, 192, -192);
    part.sprites["hidden_0K"][5] = Trigger(kPoolRight - kPoolLeft, 64, 0);
    part.sprites["hidden_0L"][5] = Trigger(32, 32, 0);

    // The path's tune, the guardian's battle and a short fanfare.
    const int tracks[kMusicTracks][2] = {{12, 5}, {8, 6}, {4, 3}};  // seconds, tune
    for (int t = 0; t < kMusicTracks; ++t) {
        std::string ogg;
        if (!EncodeOggVorbis(Tune(tracks[t][0], 44100, 2, tracks[t][1]), 2, 44100, ogg, error, 0.2f)) return false;
        part.music[static_cast<std::size_t>(t)] = std::move(ogg);
    }
    return true;
}

bool WriteDemoStages(const std::string& root, const SpawnTable& spawns, std::string& error) {
    StagePart part;
    return DemoStagePart1(spawns, part, error) && WriteStagePart(root, part, error) &&
           WriteDemoStageDialogue(root, 1, error);
}

}  // namespace datawriter
