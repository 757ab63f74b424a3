// Drawing a stage part: what lies over what. Every layer, every object list and each draw
// order of the game list covers the band y 384..416 from its own column to the right edge, so
// at x = 32 k + 16 the band shows the k-th thing drawn unless something later covers it or it
// is left out.
#include "tests/stage/world/StageFrameSupport.h"

#include <array>

namespace {

using datawriter::Picture;
using datawriter::Placement;
using datawriter::StageMapLayer;
using datawriter::StagePart;

constexpr int kBandY = 384, kProbeY = 400;

// What is drawn, in the order it is drawn.
enum Element {
    PICTURE_LAYER, BG_MAP, BG_LIST, BACK_MAP, BACK_LIST, EXTRA_1, GAME_MAP,
    PASS_0, PASS_1, PASS_2, PASS_3, PASS_4, EXTRA_2, FRONT_MAP, FRONT_LIST, WATER_MAP, WATER_LIST, ELEMENTS
};

// A colour exact in 5-6-5 for each element.
std::uint32_t Colour(int k) {
    return static_cast<std::uint32_t>((k * 13 % 31 + 1) << 3) << 16 | static_cast<std::uint32_t>((k * 7 + 5) % 60 << 2) << 8 |
           static_cast<std::uint32_t>((k * 3 + 9) % 32 << 3);
}
std::uint16_t Colour565(int k) {
    const std::uint32_t c = Colour(k);
    return static_cast<std::uint16_t>((c >> 19 & 0x1F) << 11 | (c >> 10 & 0x3F) << 5 | (c >> 3 & 0x1F));
}

// A 20 x 15 map of 32-pixel tiles whose band row holds tile 1 from column `k` on.
StageMapLayer BandMap(int k, std::vector<Placement> placements, std::uint32_t type) {
    StageMapLayer l;
    l.sheet = datawriter::TileSheet(2, 1, 32, 32, [k](int tile, int, int) { return tile ? Colour(k) : 0x00FF00u; });
    l.map.columns = 20;
    l.map.rows = 15;
    l.map.cells.assign(300, 0);
    for (int c = k; c < 20; ++c) l.map.cells[static_cast<std::size_t>(kBandY / 32 * 20 + c)] = 1;
    l.properties.columns = 2;
    l.properties.rows = 1;
    l.properties.records.resize(2);
    l.properties.records[1].drawMode = 1;
    if (type) l.placements.typeIds = {type};
    l.placements.placements = std::move(placements);
    return l;
}

// A picture 640 x 32 of the element's colour from its column on, transparent before.
Picture Band(int k) {
    return datawriter::MakePicture(640, 32, [k](int x, int) { return x >= 32 * k ? Colour(k) : 0x00FF00u; });
}

// One frame filling the band from the element's column to the right edge, anchored at its
// top-left corner (the centring sizes leave the placement where it is).
datawriter::SpriteSpec BandSprite(int k) {
    datawriter::SpriteFrameSpec f;
    f.width = 640 - 32 * k;
    f.height = 32;
    f.centreWidth = 64;
    f.centreHeight = 64;
    f.duration = 100;
    f.pixels.assign(static_cast<std::size_t>(f.width * f.height), Colour565(k));
    return datawriter::SpriteSpec{0, {f, f}, false};
}

class StageRender : public kztest::StageFrame {
protected:
    // The band part: a type per object element (type 100 + k), placed at the element's column.
    void LoadBand() {
        for (int k : {BG_LIST, BACK_LIST, PASS_0, PASS_1, PASS_2, PASS_3, PASS_4, FRONT_LIST, WATER_LIST})
            Register(100 + k, "band" + std::to_string(k), CATEGORY_NEUTRAL, 1, nullptr, BandSprite(k));
        kztest::PartSpec part;
        part.rows.assign(15, std::string(20, '.'));
        part.game = Heroes(500, 64);  // out of the band; a part without heroes is over at once
        for (int k = PASS_0; k <= PASS_4; ++k)
            part.game.push_back({static_cast<std::uint32_t>(100 + k), 32 * k, kBandY, 0, 0, 0,
                                 static_cast<std::uint8_t>(4 + k - PASS_0)});
        part.extraLayers = datawriter::ExtraLayers{{"Data\\Stage1\\extra1.bmp", "Data\\Stage1\\extra2.bmp"},
                                                   {kBandY, kBandY}, {0, 0}};
        part.pictures["Data\\Stage1\\extra1.bmp"] = Band(EXTRA_1);
        part.pictures["Data\\Stage1\\extra2.bmp"] = Band(EXTRA_2);
        LoadWith(part, [](StagePart& p) {
            auto object = [](int k) { return std::vector<Placement>{{static_cast<std::uint32_t>(100 + k), 32 * k, kBandY}}; };
            auto& maps = p.map.maps;
            maps[datawriter::kMapBackground] = BandMap(BG_MAP, object(BG_LIST), 100 + BG_LIST);
            maps[datawriter::kMapBack] = BandMap(BACK_MAP, object(BACK_LIST), 100 + BACK_LIST);
            maps[datawriter::kMapFront] = BandMap(FRONT_MAP, object(FRONT_LIST), 100 + FRONT_LIST);
            maps[datawriter::kMapWater] = BandMap(WATER_MAP, object(WATER_LIST), 100 + WATER_LIST);
            StageMapLayer& game = *maps[datawriter::kMapGame];
            const StageMapLayer band = BandMap(GAME_MAP, {}, 0);
            game.sheet = band.sheet;
            game.map = band.map;
            game.properties = band.properties;
            p.map.layer.pictures = {"Data\\Stage1\\far.bmp"};
            p.map.layer.placements = {{1, 0, 0}};
            p.map.layerPictures = {datawriter::MakePicture(640, 480, [](int, int) { return Colour(PICTURE_LAYER); })};
        });
        ASSERT_TRUE(stage && stage->m_bReady);
        Step();  // the world step that finds what is in view
    }
    // The element shown at each probe of the band after a frame drawn over black.
    std::array<int, ELEMENTS> Probes() {
        target->Clear(0);
        stage->Render();
        std::array<int, ELEMENTS> shown{};
        for (int k = 0; k < ELEMENTS; ++k) {
            const DWORD p = PixelAt(32 * k + 16, kProbeY);
            shown[static_cast<std::size_t>(k)] = -1;
            for (int e = 0; e < ELEMENTS; ++e)
                if (p == Pixel(Colour(e))) shown[static_cast<std::size_t>(k)] = e;
        }
        return shown;
    }
};

TEST_F(StageRender, LayersAndListsLieBackToFront) {
    LoadBand();
    struct Case {
        const char* name;
        std::function<void(CKZStage&)> set;
        std::array<int, ELEMENTS> shown;
    };
    const int none = -1;
    const Case cases[] = {
        {"everything", [](CKZStage&) {},
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"the layers below the game map hidden", [](CKZStage& s) { s.m_bHideLower = 1; },
         {none, none, none, none, none, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"the layers above it hidden", [](CKZStage& s) { s.m_bHideUpper = 1; },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 12, 12, 12}},
        {"the menu open: no game list", [](CKZStage& s) { s.m_bMenuOpen = 1; },
         {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 12, 13, 14, 15, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->m_bHideLower = stage->m_bHideUpper = stage->m_bMenuOpen = 0;
        c.set(*stage);
        EXPECT_EQ(Probes(), c.shown);
    }
}

TEST_F(StageRender, WithinAListTheFirstObjectLiesOnTopAndADrawOrderAboveTheIndex) {
    // Three objects over one spot: index 0 and 2 in draw order 1, index 1 in draw order 0.
    Register(11, "first", CATEGORY_NEUTRAL, 1, nullptr, BandSprite(PASS_0));
    Register(12, "second", CATEGORY_NEUTRAL, 1, nullptr, BandSprite(PASS_1));
    Register(13, "third", CATEGORY_NEUTRAL, 1, nullptr, BandSprite(PASS_2));
    kztest::PartSpec part;
    part.rows.assign(15, std::string(20, '.'));
    part.game = {{11, 0, kBandY, 0, 0, 0, 5}, {12, 0, kBandY, 0, 0, 0, 4}, {13, 0, kBandY, 0, 0, 0, 5}};
    for (const Placement& hero : Heroes(500, 64)) part.game.push_back(hero);
    LoadWith(part);
    Step();
    stage->Render();
    EXPECT_EQ(PixelAt(16, kProbeY), Pixel(Colour(PASS_0)));
    stage->GetListObject(MAP_GAME, 0)->m_nDrawOrder = 0;
    stage->Render();
    EXPECT_EQ(PixelAt(16, kProbeY), Pixel(Colour(PASS_2))) << "draw order 1 is drawn after draw order 0";
}

TEST_F(StageRender, ObjectsAnimateWhereTheyAreDrawnAndOnlyThere) {
    LoadBand();
    CKZObject* shown = OfType(100 + PASS_2)[0];
    CKZObject* hiddenByMenu = OfType(100 + PASS_3)[0];
    CKZObject* outOfView = OfType(100 + PASS_4)[0];
    stage->Render();  // every action starts here
    outOfView->m_bInView = 0;
    // Two frames of 100 ms each: 150 ms on, an object drawn shows its second frame.
    platform::test::AdvanceClock(150);
    stage->m_bMenuOpen = 1;
    stage->Render();
    EXPECT_EQ(hiddenByMenu->m_nFrame, 0) << "the game list is neither drawn nor animated under the menu";
    stage->m_bMenuOpen = 0;
    stage->Render();
    EXPECT_EQ(shown->m_nFrame, 1);
    EXPECT_EQ(hiddenByMenu->m_nFrame, 1);
    EXPECT_EQ(outOfView->m_nFrame, 0);
}

TEST_F(StageRender, AnObjectWhoseDeathEndsWhileDrawingIsRemovedThereAndABossClearsThePart) {
    Register(28, "turvi", CATEGORY_BOSS, 1, nullptr, BandSprite(PASS_0));  // the key character of part 1
    Register(70, "imp", CATEGORY_ENEMY, 1, nullptr, BandSprite(PASS_1));
    kztest::PartSpec part;
    part.rows.assign(15, std::string(20, '.'));
    part.game = {{28, 0, kBandY}, {70, 64, kBandY}};
    for (const Placement& hero : Heroes(500, 64)) part.game.push_back(hero);
    LoadWith(part);
    Step();
    CKZObject* boss = OfType(28)[0];
    CKZObject* imp = OfType(70)[0];
    stage->Render();  // their actions start
    boss->m_nHP = imp->m_nHP = -1;
    platform::test::AdvanceClock(150);
    stage->Render();
    EXPECT_EQ(imp->m_bActive, 1) << "the action still runs";
    EXPECT_EQ(stage->m_bStageClear, 0);
    platform::test::AdvanceClock(100);  // both have played their two frames
    stage->Render();
    EXPECT_EQ(imp->m_bActive, 0);
    EXPECT_EQ(boss->m_bActive, 0);
    EXPECT_EQ(stage->m_bStageClear, 1);
}

TEST_F(StageRender, AFrameDrawnOffTheDevicesBackBufferIsCopiedThereAndPresentedWhileThePartIsReady) {
    LoadBand();
    std::unique_ptr<CKZSurface> backBuffer = kztest::MakeSurface(dd, 640, 480);
    dd.m_pBackBuffer = backBuffer.get();
    const DWORD frames = dd.m_dwFrameCount;
    stage->Render();
    EXPECT_EQ(dd.m_dwFrameCount, frames + 1);
    EXPECT_EQ(kztest::Get(*backBuffer, 32 * PASS_2 + 16, kProbeY), Pixel(Colour(PASS_2)));
    stage->m_bReady = 0;
    target->Clear(0);
    backBuffer->Clear(0);
    stage->Render();
    EXPECT_EQ(dd.m_dwFrameCount, frames + 1);
    EXPECT_EQ(PixelAt(32 * PASS_2 + 16, kProbeY), 0u) << "nothing drawn";
    EXPECT_EQ(kztest::Get(*backBuffer, 32 * PASS_2 + 16, kProbeY), 0u);
    dd.m_pBackBuffer = nullptr;
}

TEST_F(StageRender, TheDebugOverlayIsLaidOverTheFrameAndClearedOnlyWhileDebugDrawingIsOn) {
    LoadBand();
    CKZSurface* overlay = stage->m_pDebugSurface;
    ASSERT_NE(overlay, nullptr);
    const DWORD mark = Pixel(0xF8F8F8);
    for (BYTE on : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(on));
        g_bDebugDraw = on;
        kztest::Paint(*overlay, [&](int x, int y) { return x == 32 * WATER_LIST + 16 && y == kProbeY ? mark : 0; });
        stage->Render();
        EXPECT_EQ(PixelAt(32 * WATER_LIST + 16, kProbeY), on ? mark : Pixel(Colour(WATER_LIST)));
        EXPECT_EQ(kztest::Get(*overlay, 32 * WATER_LIST + 16, kProbeY), on ? 0u : mark);
    }
    g_bDebugDraw = 0;
}

TEST_F(StageRender, TheExtraLayersKeepTheirWorldYAsTheGameViewScrollsDown) {
    // A tall part: the camera follows the heroes down, and each extra layer's first row stays at
    // its world y on the screen.
    kztest::PartSpec part = OpenPart(20, 80, 60, 1800);
    const int worldY[2] = {1900, 1950};
    part.extraLayers = datawriter::ExtraLayers{{"Data\\Stage1\\extra1.bmp", "Data\\Stage1\\extra2.bmp"},
                                               {worldY[0], worldY[1]}, {0, 0}};
    part.pictures["Data\\Stage1\\extra1.bmp"] = Band(0);
    part.pictures["Data\\Stage1\\extra2.bmp"] = Band(1);
    LoadWith(part);
    ASSERT_TRUE(stage && stage->m_bReady);
    Step();
    const int viewY = stage->m_pMap->m_nViewY;
    ASSERT_GT(viewY, 1000) << "the game view has scrolled down to the heroes";
    target->Clear(0);
    stage->Render();
    for (int layer = 0; layer < 2; ++layer) {
        SCOPED_TRACE(layer);
        const int top = worldY[layer] - viewY;
        ASSERT_GT(top, 0);
        ASSERT_LT(top + 32, 480);
        EXPECT_NE(PixelAt(600, top - 1), Pixel(Colour(layer)));
        EXPECT_EQ(PixelAt(600, top), Pixel(Colour(layer)));
        EXPECT_EQ(PixelAt(600, top + 31), Pixel(Colour(layer)));
    }
}

}  // namespace
