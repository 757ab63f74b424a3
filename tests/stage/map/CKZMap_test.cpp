// The stage map: the package and every file it names read back in each of the header's
// orders, the bound-tile query, tile properties, scrolling with parallax, tile animation,
// drawing each layer, and broken packages ending the program.
#include "stage/map/CKZMap.h"

#include "engine/app/Globals.h"
#include "stage/map/CKZLayer.h"
#include "stage/map/CKZTileMap.h"
#include "stage/map/CKZTileSet.h"
#include "tests/stage/map/MapSupport.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace datawriter;

// Tile `tile` of map `layer`: a colour of its own, the top-left pixel the colour key.
std::uint32_t TileColour(int layer, int tile, int x, int y) {
    if (x == 0 && y == 0) return 0x00FF00;
    return static_cast<std::uint32_t>(0x300000 * (layer + 1) + 0x1800 * (tile + 1) + 0x40 * ((x + y) % 4));
}

StageMapLayer MapOf(int layer, std::uint32_t tw, std::uint32_t th, int columns, int rows) {
    StageMapLayer m;
    m.tileWidth = tw;
    m.tileHeight = th;
    m.sheet = TileSheet(4, 2, static_cast<int>(tw), static_cast<int>(th),
                        [layer](int tile, int x, int y) { return TileColour(layer, tile, x, y); });
    m.map.columns = columns;
    m.map.rows = rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) m.map.cells.push_back(1 + (c + r) % 7);
    m.properties.columns = 4;
    m.properties.rows = 2;
    for (int t = 0; t < 8; ++t)
        m.properties.records.push_back(TileProp{static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(layer),
                                                static_cast<std::uint8_t>(t + 1), 3, 4, 0, 2, 0,
                                                static_cast<std::uint16_t>(1000 + t)});
    return m;
}

// All five maps, each different in everything the header holds.
StageMap FullStage() {
    StageMap s;
    s.maps[kMapBackground] = MapOf(kMapBackground, 16, 16, 50, 40);
    s.maps[kMapBack] = MapOf(kMapBack, 32, 16, 30, 40);
    s.maps[kMapGame] = MapOf(kMapGame, 32, 32, 100, 20);
    s.maps[kMapFront] = MapOf(kMapFront, 16, 32, 300, 20);
    s.maps[kMapWater] = MapOf(kMapWater, 64, 32, 5, 5);  // smaller than the screen
    s.maps[kMapBackground]->parallaxX = 70;
    s.maps[kMapBackground]->parallaxY = 50;
    s.maps[kMapBack]->parallaxX = 80;
    s.maps[kMapBack]->parallaxY = 90;
    s.maps[kMapFront]->parallaxX = 150;
    s.maps[kMapFront]->parallaxY = 100;
    s.maps[kMapWater]->parallaxX = 200;
    s.maps[kMapWater]->parallaxY = 110;
    for (int l = 0; l < kMapLayers; ++l) s.maps[l]->period = 100 + 10 * static_cast<std::uint32_t>(l);
    s.maps[kMapBackground]->placements = {{5, 3}, {{5, -10, 20, 1, 2, 3, 4}}};
    s.maps[kMapGame]->placements = {{1, 2, 3, 9998}, {{1, 64, 96, 1, 0, 0, 0}, {9998, -5, 7, 255, 1, 0, 11}}};
    s.maps[kMapFront]->placements = {{42}, {{42, 1, 2, 0, 0, 0, 15}}};
    s.maps[kMapWater]->placements = {{7, 3}, {}};
    s.layer.pictures = {"Data\\Stage1\\far.bmp"};
    s.layer.placements = {{1, 0, 0}};
    s.layerPictures = {MakePicture(64, 48, [](int x, int y) -> std::uint32_t { return 0x102030 + 0x10 * x + y; })};
    return s;
}

class Map : public kztest::MapWorld {
protected:
    std::unique_ptr<CKZMap> Load(const StageMap& stage) {
        WriteStage(stage);
        auto map = std::make_unique<CKZMap>();
        map->Init(nullptr, &dd, target.get());
        EXPECT_EQ(map->ReadMapPackageFile(StageMapPackagePath(stage).c_str()), 1);
        return map;
    }
};

TEST_F(Map, ThePackageReadsBackInEveryOrder) {
    const StageMap stage = FullStage();
    auto map = Load(stage);
    const int targets[] = {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER};
    for (int l = 0; l < kMapLayers; ++l) {
        SCOPED_TRACE(l);
        const StageMapLayer& want = *stage.maps[l];
        const int target = targets[l];
        ASSERT_TRUE(map->IsPresent(target));
        EXPECT_EQ(map->GetTileWidth(target), static_cast<int>(want.tileWidth));
        EXPECT_EQ(map->GetTileHeight(target), static_cast<int>(want.tileHeight));
        EXPECT_EQ(map->GetTileMap(target)->GetCols(), static_cast<int>(want.map.columns));
        EXPECT_EQ(map->m_anMapGrid[l][1], static_cast<int>(want.map.rows));
        EXPECT_EQ(map->m_anTileSetGrid[l][0], 4);
        EXPECT_EQ(map->m_anScrollLimit[l][0], static_cast<int>(want.map.columns * want.tileWidth) - 640);
        EXPECT_EQ(map->m_Header.adwPeriod[l], want.period);
        if (target != MAP_GAME) {
            EXPECT_EQ(map->m_afParallax[l][0], static_cast<float>(want.parallaxX * 0.01));
            EXPECT_EQ(map->m_afParallax[l][1], static_cast<float>(want.parallaxY * 0.01));
        }
        // Placements, every byte of them.
        ASSERT_EQ(map->GetObjGpsNum(target), want.placements.placements.size());
        for (std::size_t i = 0; i < want.placements.placements.size(); ++i) {
            const ObjectPlacement& got = map->GetpObjGps(target)[i];
            const Placement& p = want.placements.placements[i];
            EXPECT_EQ(got.nTypeId, p.type);
            EXPECT_EQ(got.nX, p.x);
            EXPECT_EQ(got.nY, p.y);
            EXPECT_EQ(got.byParam, p.param);
            EXPECT_EQ(got.byDifficulty, p.difficulty);
            EXPECT_EQ(got.byParam2, p.param2);
            EXPECT_EQ(got.byOption, p.option);
        }
        // Tile properties, and their draw modes in the tile set.
        for (int t = 0; t < 8; ++t) {
            const TileProperty* got = map->GetpSTileAttr(target, t);
            ASSERT_NE(got, nullptr);
            const TileProp& p = want.properties.records[t];
            EXPECT_EQ(got->byFaces, p.faces);
            EXPECT_EQ(got->byTopInset, p.topInset);
            EXPECT_EQ(got->byLeftInset, p.leftInset);
            EXPECT_EQ(got->byBottomInset, p.bottomInset);
            EXPECT_EQ(got->byRightInset, p.rightInset);
            EXPECT_EQ(got->bySlopeRun, p.slopeRun);
            EXPECT_EQ(got->wNextTile, p.nextTile);
        }
        EXPECT_EQ(map->GetpSTileAttr(target, 8), nullptr);
        EXPECT_EQ(map->GetpSTileAttr(target, -1), nullptr);
        EXPECT_EQ(map->GetpSTileAttr(target, 0), map->m_aTileProps[l].data());
    }
    // The header's size fields now hold the loaded sizes, in their own order (game first).
    EXPECT_EQ(map->m_Header.adwMapSize[MAPPACK_SIZE_GAME][0], 100u);
    EXPECT_EQ(map->m_Header.adwMapSize[MAPPACK_SIZE_BG][1], 40u);
    EXPECT_EQ(map->m_Header.adwMapSize[MAPPACK_SIZE_FRONT][0], 300u);
    EXPECT_EQ(map->m_bLayerLoaded, 1);
    ASSERT_NE(map->m_pLayer, nullptr);
    EXPECT_EQ(map->m_pLayer->m_dwPlacementCount, 1u);
    // Every declared type id once, ascending; placements play no part in it.
    EXPECT_EQ(std::vector<DWORD>(map->GetTypeIdList(), map->GetTypeIdList() + map->GetTypeCount()),
              (std::vector<DWORD>{1, 2, 3, 5, 7, 42, 9998}));
    EXPECT_EQ(map->GetpSTileAttr(4, 0), nullptr);
    EXPECT_EQ(map->GetObjGpsNum(0), 0u);
    EXPECT_EQ(map->GetpObjGps(10), nullptr);
    EXPECT_EQ(map->GetTileMap(2), nullptr);
    EXPECT_EQ(map->m_nMemoryMode, 1);  // the target is not the device's back buffer
}

TEST_F(Map, OnlyTheGameMapLoadsWhenTheOthersHaveNoTileSize) {
    StageMap stage = SmallStageMap();
    stage.maps[kMapBack] = MapOf(kMapBack, 0, 32, 3, 3);  // a tile width of 0: absent, its files never read
    auto map = Load(stage);
    EXPECT_TRUE(map->IsPresent(MAP_GAME));
    for (int target : {MAP_BACKGROUND, MAP_BACK, MAP_FRONT, MAP_WATER}) {
        EXPECT_FALSE(map->IsPresent(target));
        EXPECT_EQ(map->GetpSTileAttr(target, 0), nullptr);
        EXPECT_EQ(map->GetObjGpsNum(target), 0u);
        EXPECT_EQ(map->GetTileWidth(target), 0);
    }
    EXPECT_EQ(map->m_pLayer, nullptr);
    EXPECT_EQ(map->m_bLayerLoaded, 0);
    const RECT untouched{-1, -2, -3, -4};
    RECT rects[5] = {untouched, untouched, untouched, untouched, untouched};
    map->SetScrollPos(0, 0);
    map->GetViewRects(&rects[0], &rects[1], &rects[2], &rects[3], &rects[4]);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(rects[i].right, -3) << i;
    EXPECT_EQ(rects[2].right, 640);
    EXPECT_EQ(rects[2].bottom, 480);
    map->GetViewRects(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(std::vector<DWORD>(map->GetTypeIdList(), map->GetTypeIdList() + map->GetTypeCount()),
              std::vector<DWORD>{1});
}

TEST_F(Map, TheBoundTileQueryHoldsTheRectangleToTheMap) {
    // A 20 x 15 game map of 32 x 32 tiles whose cell (c, r) holds c + 100 r.
    StageMap stage = SmallStageMap();
    for (int r = 0; r < 15; ++r)
        for (int c = 0; c < 20; ++c) stage.maps[kMapGame]->map.cells[r * 20 + c] = c + 100 * r;
    auto map = Load(stage);
    struct Case {
        const char* name;
        RECT rect;
        std::vector<std::pair<int, int>> cells;  // (column, row), in list order
    };
    const Case cases[] = {
        {"inside", {10, 10, 40, 40}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {"edges on cell boundaries take the next cells", {32, 0, 64, 31}, {{1, 0}, {2, 0}}},
        {"left of the map", {-100, 40, -50, 70}, {{0, 1}, {0, 2}}},
        {"above the map", {40, -90, 70, -10}, {{1, 0}, {2, 0}}},
        {"past the far corner", {620, 470, 900, 900}, {{19, 14}, {20, 14}, {19, 15}, {20, 15}}},
        {"right before left", {100, 100, 50, 50}, {}},
        {"a point", {33, 33, 33, 33}, {{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BoundTileList* list = map->GetpBoundTileList(MAP_GAME, &c.rect);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->nTarget, static_cast<std::uint32_t>(MAP_GAME));
        ASSERT_EQ(list->nCount, c.cells.size());
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const auto [col, row] = c.cells[i];
            const bool inside = col < 20 && row < 15;
            EXPECT_EQ(list->nTile[i], inside ? static_cast<std::uint32_t>(col + 100 * row) : 0u) << i;
            EXPECT_EQ(list->rcCell[i].left, col * 32);
            EXPECT_EQ(list->rcCell[i].top, row * 32);
            EXPECT_EQ(list->rcCell[i].right, col * 32 + 32);
            EXPECT_EQ(list->rcCell[i].bottom, row * 32 + 32);
        }
    }
    // The whole map is 300 cells: the first 100 come, row by row.
    const RECT all{0, 0, 639, 479};
    const BoundTileList* list = map->GetpBoundTileList(MAP_GAME, &all);
    ASSERT_EQ(list->nCount, 100u);
    for (std::uint32_t i = 0; i < 100; ++i) EXPECT_EQ(list->nTile[i], i % 20 + 100 * (i / 20)) << i;
    // One list for every target; an absent map gives it empty, an invalid target none.
    const BoundTileList* back = map->GetpBoundTileList(MAP_BACK, &all);
    EXPECT_EQ(back, list);
    EXPECT_EQ(back->nCount, 0u);
    EXPECT_EQ(back->nTarget, static_cast<std::uint32_t>(MAP_BACK));
    EXPECT_EQ(map->GetpBoundTileList(6, &all), nullptr);
    EXPECT_EQ(map->GetpBoundTileList(MAP_GAME, nullptr)->nCount, 0u);
}

TEST_F(Map, TilePropertiesFillTheTileSetsTableInOneRun) {
    struct Case {
        std::uint32_t columns, rows;
        int records;  // in the file
    };
    // The tile set is 4 x 2: a larger grid reads 8 records in one run, a smaller one fewer; a
    // file that ends before its grid does gives the records it holds, the others stay zero.
    for (const Case c : {Case{6, 3, 18}, Case{2, 1, 2}, Case{4, 2, 8}, Case{4, 2, 5}, Case{6, 3, 3}, Case{4, 2, 0}}) {
        StageMap stage = SmallStageMap();
        TilePropertyFile& pro = stage.maps[kMapGame]->properties;
        pro.columns = c.columns;
        pro.rows = c.rows;
        pro.records.clear();
        for (int t = 0; t < c.records; ++t)
            pro.records.push_back(TileProp{static_cast<std::uint8_t>(t + 1), 0, 0, 0, 0, 0, 0, 2, 0});
        auto map = Load(stage);
        const int read = std::min(static_cast<int>(std::min(c.columns, 4u) * std::min(c.rows, 2u)), c.records);
        for (int t = 0; t < 8; ++t) {
            const TileProperty* p = map->GetpSTileAttr(MAP_GAME, t);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->byFaces, t < read ? t + 1 : 0) << c.columns << "x" << c.rows << " tile " << t;
            EXPECT_EQ(map->GetTileSet(MAP_GAME)->m_abyDrawMode[t], t < read ? 2 : 0);
        }
    }
}

// A tile-property file cut anywhere is read as far as it goes: a header word it does not hold
// reads as 0, and so do the records it does not hold, a part of one included.
TEST_F(Map, AShortTilePropertyFileLeavesWhatItLacksAtZero) {
    struct Case {
        const char* name;
        std::size_t bytes;  // kept of the file: 12 bytes of header, then 10 a record
        DWORD animated;
        int records;
    };
    const Case cases[] = {
        {"two records and half of the third", 12 + 25, 3, 2},
        {"the header alone", 12, 3, 0},
        {"the header without its rows", 8, 3, 0},
        {"only the animated-cell count", 4, 3, 0},
        {"half of it", 2, 0, 0},
        {"an empty file", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageMap stage = SmallStageMap();
        TilePropertyFile& pro = stage.maps[kMapGame]->properties;
        pro.animatedCells = 3;
        pro.records.clear();
        for (int t = 0; t < 8; ++t)
            pro.records.push_back(TileProp{static_cast<std::uint8_t>(t + 1), 0, 0, 0, 0, 0, 0, 2, 0});
        WriteStage(stage);
        std::filesystem::resize_file("Data/Stage1/stage1_game.map.pro", c.bytes);
        CKZMap map;
        map.Init(nullptr, &dd, target.get());
        EXPECT_EQ(map.ReadMapPackageFile(StageMapPackagePath(stage).c_str()), 1);
        EXPECT_EQ(map.m_adwAnimCellCount[SLOT_GAME], c.animated);
        for (int t = 0; t < 8; ++t) {
            const TileProperty* p = map.GetpSTileAttr(MAP_GAME, t);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->byFaces, t < c.records ? t + 1 : 0) << "tile " << t;
            EXPECT_EQ(map.GetTileSet(MAP_GAME)->m_abyDrawMode[t], t < c.records ? 2 : 0) << "tile " << t;
        }
    }
}

TEST_F(Map, TheOtherMapsFollowTheGameViewByParallax) {
    auto map = Load(FullStage());
    RECT views[5];
    auto look = [&](DWORD x, DWORD y) {
        map->SetScrollPos(x, y);
        map->GetViewRects(&views[0], &views[1], &views[2], &views[3], &views[4]);
    };
    // 10 at 70 % is 7 in 32-bit floats (a double product would give 6).
    look(10, 10);
    EXPECT_EQ(views[0].left, 7);
    EXPECT_EQ(views[0].top, 5);
    EXPECT_EQ(views[2].left, 10);
    EXPECT_EQ(map->m_nViewX, 10);
    EXPECT_EQ(views[2].right, 650);
    EXPECT_EQ(views[2].bottom, 490);
    // Past the game limits (3200 - 640, 640 - 480): each map stops at its own limit, the
    // water map (smaller than the screen) never.
    look(5000, 1000);
    EXPECT_EQ(views[2].left, 2560);
    EXPECT_EQ(views[2].top, 160);
    EXPECT_EQ(views[0].left, 800 - 640);  // 2560 x 0.7 = 1792, lowered to the background's limit
    EXPECT_EQ(views[1].left, 960 - 640);
    EXPECT_EQ(views[3].left, 3840);      // 2560 x 1.5
    EXPECT_EQ(views[3].top, 160);
    EXPECT_EQ(views[4].left, 5120);
    EXPECT_EQ(views[4].top, 176);
    EXPECT_EQ(map->m_nViewY, 160);
    // Values beyond int come in as unsigned and stop at the limit too.
    look(0xFFFFFFF0u, 3);
    EXPECT_EQ(views[2].left, 2560);
}

TEST_F(Map, ExtremeParallaxIsHeldToTheIntRange) {
    StageMap stage = FullStage();
    stage.maps[kMapWater]->parallaxX = INT_MAX;   // the product is far beyond int
    stage.maps[kMapBack]->parallaxX = -50;        // negative, taken as a huge unsigned value
    stage.maps[kMapFront]->parallaxY = INT_MIN;
    auto map = Load(stage);
    map->SetScrollPos(2000, 100);
    EXPECT_EQ(map->GetTileMap(MAP_WATER)->GetViewX(), INT_MAX);
    EXPECT_EQ(map->GetTileMap(MAP_BACK)->GetViewX(), 960 - 640);
    EXPECT_EQ(map->GetTileMap(MAP_FRONT)->GetViewY(), 160);  // INT_MIN, lowered to the front's limit
    target->Clear(kMark);
    map->DrawWaterMap();  // draws from the far view without reading past the map
    EXPECT_NE(kztest::Get(*target, 1, 1), kMark);
}

TEST_F(Map, AnimatedCellsSwapOnlyWhenTheirPeriodHasPassed) {
    platform::test::AdvanceClock(4294967296.0 - 250);  // the tick count wraps during the test
    StageMap stage = SmallStageMap();
    StageMapLayer& game = *stage.maps[kMapGame];
    game.period = 200;
    game.properties.animatedCells = 2;  // three cells hold tile 4; the first two by columns animate
    game.properties.records[6] = {0, 0, 0, 0, 0, kAnimated, 0, 1, 300};  // its next tile is not in the set
    auto& cells = game.map.cells;
    cells[13 * 20 + 16] = 4;
    cells[2 * 20 + 3] = 4;
    cells[5 * 20 + 3] = 4;
    cells[1 * 20 + 18] = 6;
    stage.maps[kMapWater] = stage.maps[kMapGame];  // the water map never animates
    auto map = Load(stage);
    ASSERT_EQ(map->m_aAnimCells[SLOT_GAME].size(), 2u);
    CKZTileMap* tiles = map->GetTileMap(MAP_GAME);
    auto state = [&] {
        return std::vector<int>{tiles->GetTile(3, 2), tiles->GetTile(3, 5), tiles->GetTile(16, 13),
                                map->GetTileMap(MAP_WATER)->GetTile(3, 2)};
    };
    platform::test::AdvanceClock(200);
    map->AnimateTiles();
    EXPECT_EQ(state(), (std::vector<int>{4, 4, 4, 4})) << "exactly the period: not yet";
    platform::test::AdvanceClock(1);
    map->AnimateTiles();
    EXPECT_EQ(state(), (std::vector<int>{5, 5, 4, 4}));
    // The clock is now 49 ms before the tick count wraps: a period ending past the wrap
    // has not passed 39 ms later, nor 150 ms after that, but does 12 ms after that.
    for (int step : {39, 150}) {
        platform::test::AdvanceClock(step);
        map->AnimateTiles();
        EXPECT_EQ(state(), (std::vector<int>{5, 5, 4, 4})) << step;
    }
    platform::test::AdvanceClock(12);
    map->AnimateTiles();
    EXPECT_EQ(state(), (std::vector<int>{4, 4, 4, 4}));

    // More cells declared than there are: only those found are listed; a cell whose next
    // tile left the tile set stays there.
    game.properties.animatedCells = 1000;
    game.period = 0;
    stage.maps[kMapWater].reset();
    auto second = Load(stage);
    EXPECT_EQ(second->m_aAnimCells[SLOT_GAME].size(), 4u);
    platform::test::AdvanceClock(1000);
    second->AnimateTiles();
    EXPECT_EQ(second->GetTileMap(MAP_GAME)->GetTile(18, 1), 6) << "a period of 0 keeps the cells still";
    second->m_Header.adwPeriod[SLOT_GAME] = 10;
    for (int i = 0; i < 3; ++i) {
        platform::test::AdvanceClock(11);
        second->AnimateTiles();
    }
    EXPECT_EQ(second->GetTileMap(MAP_GAME)->GetTile(18, 1), 300);
    target->Clear(kMark);
    second->DrawGameMap();
    EXPECT_EQ(kztest::Get(*target, 18 * 32 + 5, 32 + 5), kMark);  // a tile the set lacks draws nothing
}

TEST_F(Map, EachLayerDrawsFromItsOwnView) {
    StageMap stage = FullStage();
    stage.maps[kMapBack]->properties.records[1].drawMode = 2;  // never drawn
    auto map = Load(stage);
    map->SetScrollPos(100, 40);
    struct Case {
        void (CKZMap::*draw)();
        int slot;
    };
    const Case cases[] = {{&CKZMap::DrawBackgroundMap, SLOT_BG}, {&CKZMap::DrawBackMap, SLOT_BACK},
                          {&CKZMap::DrawGameMap, SLOT_GAME},      {&CKZMap::DrawFrontMap, SLOT_FRONT},
                          {&CKZMap::DrawWaterMap, SLOT_WATER}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        const CKZTileMap* tiles = map->m_apTileMap[c.slot];
        CKZTileSet* set = map->m_apTileSet[c.slot];
        target->Clear(kMark);
        (map.get()->*c.draw)();
        for (auto [x, y] : {std::pair{3, 3}, std::pair{333, 222}, std::pair{639, 479}}) {
            const long long wx = static_cast<long long>(tiles->GetViewX()) + x, wy = static_cast<long long>(tiles->GetViewY()) + y;
            const int tw = tiles->GetTileWidth(), th = tiles->GetTileHeight();
            const int col = static_cast<int>(wx / tw % tiles->GetCols()), row = static_cast<int>(wy / th % tiles->GetRows());
            const int tile = tiles->GetTile(col, row);
            const DWORD want = set->m_abyDrawMode[tile] == 2
                                   ? kMark
                                   : kztest::Get(*set, tile % 4 * tw + static_cast<int>(wx % tw), tile / 4 * th + static_cast<int>(wy % th));
            EXPECT_EQ(kztest::Get(*target, x, y), want) << x << "," << y;
        }
    }
    // The picture layer at the background's view (70, 20): its 64 x 48 picture at (0, 0) is gone.
    target->Clear(kMark);
    map->SetScrollPos(0, 0);
    map->DrawBackgroundLayer();
    EXPECT_EQ(kztest::Get(*target, 5, 5), kztest::Get(*map->m_pLayer->m_apPictures[0], 5, 5));
    map->SetScrollPos(100, 40);
    target->Clear(kMark);
    map->DrawBackgroundLayer();
    EXPECT_EQ(kztest::Get(*target, 5, 5), kMark);
}

TEST_F(Map, BrokenPackagesEndTheProgram) {
    struct Case {
        const char* name;
        std::function<void(StageMap&)> change;  // before writing
        std::function<void()> spoil;            // after writing
        const char* stderrText;
    };
    // The test runs in its own folder: host paths below it.
    auto rewrite = [](const std::string& path, std::vector<std::uint8_t> bytes) {
        return [=] { std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())); };
    };
    auto cut = [](const std::string& path, std::size_t drop) {
        return [=] { std::filesystem::resize_file(path, std::filesystem::file_size(path) - drop); };
    };
    auto remove = [](const std::string& path) { return [=] { std::filesystem::remove(path); }; };
    auto none = [](StageMap&) {};
    auto keep = [] {};
    const std::string mxp = "Data/Stage1/stage1.mxp", game = "Data/Stage1/stage1_game.map";
    MapPackage oldVersion = StageMapPackage(FullStage());
    oldVersion.version = 1000;
    MapPackage longName = StageMapPackage(FullStage());
    longName.maps[kMapGame].bitmap = "Data\\Stage1\\" + std::string(300, 'b');
    const Case cases[] = {
        {"no package", none, remove(mxp), "cannot open the map package"},
        {"another version", none, rewrite(mxp, MapPackageBytes(oldVersion)), "not of version 1001"},
        {"a header cut short", none, cut(mxp, 10), "ends before its header"},
        {"a version cut short", none, cut(mxp, 2996), "ends before its header"},
        {"a name filling its field", none, rewrite(mxp, MapPackageBytes(longName)), "tile bitmap \"Data.Stage1.bbbb"},
        {"no game bitmap", none, remove("Data/Stage1/stage1_game.bmp"), "tile bitmap"},
        {"a game tile width of 0", [](StageMap& s) { s.maps[kMapGame]->tileWidth = 0; }, keep, "tile bitmap"},
        {"tiles larger than the bitmap's int", [](StageMap& s) { s.maps[kMapGame]->tileHeight = 0x80000000u; }, keep,
         "tile bitmap"},
        {"no game map file", none, remove(game), "game map file"},
        {"a game map file cut short", none, cut(game, 7), "game map file"},
        {"a front map file cut short", none, cut("Data/Stage1/stage1_front.map", 4 + 3), "front map file"},
        {"no layer file", none, remove("Data/Stage1/stage1.lxy"), "stage1.lxy"},
        {"no tile properties", none, remove("Data/Stage1/stage1_back.map.pro"),
         "tile-property file .*back"},
        {"no placements", none, remove("Data/Stage1/stage1_water.map.gps"),
         "placement file .*water"},
        {"placements cut short", none, cut(game + ".gps", 1), "ends before the ids"},
        {"more type ids than follow", [](StageMap& s) { s.maps[kMapGame]->placements.statedTypeIds = 1000; }, keep,
         "ends before the ids"},
        {"a type id of 9999", [](StageMap& s) { s.maps[kMapFront]->placements.typeIds = {3, 9999}; }, keep,
         "type id of 9999"},
        {"a type id far beyond", [](StageMap& s) { s.maps[kMapGame]->placements.typeIds = {0xFFFFFFFFu}; }, keep,
         "type id of 9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageMap stage = FullStage();
        c.change(stage);
        WriteStage(stage);
        c.spoil();
        CKZMap map;
        map.Init(nullptr, &dd, target.get());
        EXPECT_EXIT(map.ReadMapPackageFile("Data\\Stage1\\stage1.mxp"), testing::ExitedWithCode(1), c.stderrText);
    }
}

TEST_F(Map, DebugOverlaysOutlineTheCells) {
    auto map = Load(SmallStageMap());
    target->Clear(kMark);
    const RECT r{40, 40, 50, 50};
    map->GetpBoundTileList(MAP_GAME, &r);
    EXPECT_EQ(kztest::Get(*target, 32, 32), kMark) << "drawn only while the debug flag is set";
    g_bDebugDraw = 1;
    map->GetpBoundTileList(MAP_GAME, &r);
    EXPECT_NE(kztest::Get(*target, 32, 32), kMark);
    target->Clear(kMark);
    map->DrawTileDebug(target.get());
    g_bDebugDraw = 0;
    EXPECT_NE(kztest::Get(*target, 0, 0), kMark);
    EXPECT_NE(kztest::Get(*target, 32 * 6 + 3, 32 * 10 + 1), kMark);  // a landing floor's face mark
}

}  // namespace
