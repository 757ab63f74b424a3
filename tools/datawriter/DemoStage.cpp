#include "tools/datawriter/DemoStage.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoPartKit.h"
#include "tools/datawriter/DemoPartPieces.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datawriter {
namespace {

using namespace stage1;
using pieces::Cells;
using pieces::Grain;
using pieces::kPanoramaWidth;
using pieces::PanoramaMap;

constexpr std::uint32_t kKey = kColourKey;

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

StageMapLayer GameMap() {
    constexpr int groundRow = kGround / kTile, ridgeRow = kRidge / kTile;
    Cells c(kColumns, kRows);
    for (int col = 0; col < kColumns; ++col) c.Ground(col, groundRow, kGrass, kEarth);
    // The ridge: two slope cells a row up, the ridge top, two slope cells down.
    const int up = kRidgeLeft / kTile, down = kRidgeRight / kTile - 4;
    for (int col = up; col < kRidgeRight / kTile; ++col) c.Ground(col, groundRow, kEarth, kEarth);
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
    part.map.maps[kMapBackground] = PanoramaMap(pieces::ForestFar(), 90, 50);
    part.map.maps[kMapBack] = PanoramaMap(pieces::ForestNear(), 125, 75);
    part.map.maps[kMapFront] = FrontMap();
    part.map.maps[kMapWater] = pieces::WaterMap(kColumns, kRows, {{kPoolLeft / kTile, kPoolRight / kTile, kGround / kTile}});
    part.map.layer.pictures = {"Data\\Stage1\\stage1_sky.bmp"};
    for (int i = 0; i < 3; ++i) part.map.layer.placements.push_back({1, i * kPanoramaWidth, 0});
    part.map.layerPictures = {pieces::ForestSky()};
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

    pieces::AddStageSounds(part);
    pieces::AddStageSprites(part.sprites);
    pieces::AddForestScenery(part.sprites);
    pieces::AddTriggerSprites(part.sprites);
    // The path's tune, the guardian's battle and a short fanfare.
    return pieces::AddStageMusic(part, 5, error);
}

std::set<int> DemoPartNumbers() {
    std::set<int> all;
    for (int number = 1; number <= 16; ++number) all.insert(number);
    return all;
}

bool WriteDemoStages(const std::string& root, const SpawnTable& spawns, std::string& error, const std::set<int>& parts) {
    std::set<std::string> sprites, files;  // written by an earlier part
    for (int number : parts) {
        if (number < 1 || number > 16) {
            error = "no demo stage part " + std::to_string(number);
            return false;
        }
        StagePart part;
        const bool built = number == 1 ? DemoStagePart1(spawns, part, error)
                                       : partkit::BuildPart(partkit::DemoPartPlan(number), spawns, part, error);
        if (!built) return false;
        std::erase_if(part.sprites, [&](const auto& sprite) { return !sprites.insert(sprite.first).second; });
        std::erase_if(part.files, [&](const auto& file) { return !files.insert(file.first).second; });
        if (!WriteStagePart(root, part, error)) return false;
        if (!WriteDemoStageDialogue(root, number, error)) return false;
    }
    return true;
}

}  // namespace datawriter
