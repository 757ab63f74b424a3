// Tile sets: cutting the bitmap into tiles, the frame an animation shows at a counter, drawing
// a cell value by its tile's draw mode, and the editing operations on animations.
#include "stage/map/CKZTileSet.h"

#include "tests/stage/map/MapSupport.h"

#include <climits>

namespace {

using datawriter::TileSheet;

// 4 x 2 tiles of 8 x 8; every pixel distinct, the top-left pixel of each tile the colour key.
datawriter::Picture Sheet() {
    return TileSheet(4, 2, 8, 8, [](int tile, int x, int y) -> std::uint32_t {
        if (x == 0 && y == 0) return 0x00FF00;
        return static_cast<std::uint32_t>(0x200000 * (tile + 1) + 0x1000 * y + 0x10 * x + 0x08);
    });
}

class TileSet : public kztest::MapWorld {
protected:
    void SetUp() override {
        MapWorld::SetUp();
        WriteBytes("Data/Stage1/tiles.bmp", datawriter::EncodeBmp(Sheet(), {24}));
    }
    void Load(CKZTileSet& set, int width = 8, int height = 8, int count = 0) {
        ASSERT_EQ(set.Load(&dd, "Data\\Stage1\\tiles.bmp", width, height, count, 1), 1);
        set.SetColorKey(dd.ConvertColor(0x00FF00, &set));
    }
};

TEST_F(TileSet, LoadCutsTheBitmapRowByRow) {
    CKZTileSet set;
    Load(set);
    EXPECT_EQ(set.m_nTilesAcross, 4);
    EXPECT_EQ(set.m_nTilesDown, 2);
    ASSERT_EQ(set.m_nTileCount, 8);
    for (int t = 0; t < 8; ++t) {
        const RECT r = set.m_arcTiles[t];
        EXPECT_EQ(r.left, t % 4 * 8) << t;
        EXPECT_EQ(r.top, t / 4 * 8) << t;
        EXPECT_EQ(r.right - r.left, 8);
        EXPECT_EQ(r.bottom - r.top, 8);
        EXPECT_EQ(set.m_abyDrawMode[t], 0);
    }
    // Tiles that do not fill the bitmap: 32 / 10 across, 16 / 7 down; a stated count is kept.
    CKZTileSet odd;
    Load(odd, 10, 7, 5);
    EXPECT_EQ(odd.m_nTilesAcross, 3);
    EXPECT_EQ(odd.m_nTilesDown, 2);
    ASSERT_EQ(odd.m_nTileCount, 5);
    EXPECT_EQ(odd.m_arcTiles[3].left, 0);
    EXPECT_EQ(odd.m_arcTiles[3].top, 7);
    EXPECT_EQ(odd.m_arcTiles[4].left, 10);
}

TEST_F(TileSet, LoadRefusesWhatCannotBeCut) {
    struct Case {
        const char* path;
        int width, height, count;
    };
    const Case cases[] = {
        {nullptr, 8, 8, 0},
        {"Data\\Stage1\\none.bmp", 8, 8, 0},
        {"Data\\Stage1\\tiles.bmp", 0, 8, 0},
        {"Data\\Stage1\\tiles.bmp", 8, 0, 0},
        {"Data\\Stage1\\tiles.bmp", -8, 8, 0},
        {"Data\\Stage1\\tiles.bmp", 8, 8, -1},
        {"Data\\Stage1\\tiles.bmp", 8, 8, CKZTileSet::kMaxTiles + 1},
    };
    for (const Case& c : cases) {
        CKZTileSet set;
        EXPECT_EQ(set.Load(&dd, c.path, c.width, c.height, c.count, 1), 0)
            << (c.path ? c.path : "null") << " " << c.width << "x" << c.height << " count " << c.count;
    }
}

TEST_F(TileSet, AnimationsShowTheirFramesByTheCounter) {
    CKZTileSet set;
    const DWORD three[] = {11, 12, 13};
    set.AddAnim(2, 1, 0, 0, three, 3);  // looping, two steps a frame, one step of pause
    set.AddAnim(1, 0, 0, 1, three, 3);  // ping-pong
    set.AddAnim(1, 2, 0, 1, three, 3);  // ping-pong with a pause
    set.AddAnim(0, 0, 0, 0, three, 2);  // no ticks a frame: one
    set.AddAnim(1, 0, 0, 0, three, 0);  // no frames
    set.AddAnim(1, 0, 0, 1, three, 1);  // ping-pong of one frame
    set.AddAnim(3, 4294967295u, 0, 0, three, 3);  // the longest pause
    struct Case {
        int tile;
        std::vector<int> shown;  // for counters 0, 1, 2, ...
    };
    const Case cases[] = {
        {-1, {11, 11, 12, 12, 13, 13, 11, 11, 11, 11, 12, 12}},
        {-2, {11, 12, 13, 12, 11, 12, 13, 12}},
        {-3, {11, 12, 13, 12, 11, 11, 11, 12}},
        {-4, {11, 12, 11, 12}},
        {-5, {-1, -1}},
        {-6, {11, 11, 11}},
        {-7, {11, 11, 11, 12, 12, 12, 13}},
        {-8, {0, 0}},  // no such animation
        {INT_MIN, {0}},
        {0, {0, 0}},
        {6, {6, 6}},
    };
    for (const Case& c : cases) {
        set.m_nAnimCounter = 0;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(set.GetTileFrame(c.tile), c.shown[i]) << "tile " << c.tile << " counter " << i;
            set.Tick();
        }
    }
    // The counter runs on past the int range: 2147483647 is step 3 of the ping-pong's 4, the
    // next one step 0.
    set.m_nAnimCounter = INT_MAX;
    EXPECT_EQ(set.GetTileFrame(-2), 12);
    set.Tick();
    EXPECT_EQ(set.GetTileFrame(-2), 11);
}

// What DrawTile shows for each cell value and draw mode, against the surface's own blits.
TEST_F(TileSet, TilesDrawByTheirDrawMode) {
    CKZTileSet set;
    Load(set);
    const DWORD frames[] = {3, 99, 5};
    set.AddAnim(1, 0, 0, 0, frames, 3);  // animation 0: tile 3, then a tile the set lacks, then 5
    using Blit = int (CKZSurface::*)(CKZSurface*, int, int, RECT*);
    struct Case {
        const char* name;
        int value;
        int counter;
        BYTE mode;
        int tile;   // the tile expected, -1 for nothing
        Blit blit;
    };
    const Case cases[] = {
        {"opaque", 6, 0, 0, 6, &CKZSurface::Blt},
        {"keyed", 6, 0, 1, 6, &CKZSurface::BltKey},
        {"not drawn", 6, 0, 2, -1, nullptr},
        {"half", 6, 0, 3, 6, &CKZSurface::BltHalf},
        {"half keyed", 6, 0, 4, 6, &CKZSurface::BltHalfKey},
        {"unknown mode", 6, 0, 9, -1, nullptr},
        {"empty cell", 0, 0, 0, -1, nullptr},
        {"beyond the set", 8, 0, 0, -1, nullptr},
        {"animation frame", -1, 2, 0, 5, &CKZSurface::Blt},
        {"animation frame beyond the set", -1, 1, 0, -1, nullptr},
        {"unknown animation shows tile 0", -9, 0, 0, 0, &CKZSurface::Blt},
    };
    auto want = kztest::NewTestSurface(dd, 40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(set.m_abyDrawMode.begin(), set.m_abyDrawMode.end(), c.mode);
        set.m_nAnimCounter = c.counter;
        target->Clear(kMark);
        want->Clear(kMark);
        set.DrawTile(13, 9, target.get(), nullptr, c.value);
        if (c.tile >= 0) {
            RECT r = set.m_arcTiles[c.tile];
            (set.*c.blit)(want, 13, 9, &r);
        }
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) ASSERT_EQ(kztest::Get(*target, x, y), kztest::Get(*want, x, y)) << x << "," << y;
    }
    delete want;
}

TEST_F(TileSet, StillTilesShowTheFirstFrame) {
    CKZTileSet set;
    Load(set);
    const DWORD frames[] = {2, 7};
    set.AddAnim(1, 0, 0, 0, frames, 2);
    set.AddAnim(1, 0, 0, 0, frames, 0);
    set.m_nAnimCounter = 1;
    struct Case {
        int value;
        int tile;
    };
    for (const Case c : {Case{-1, 2}, Case{4, 4}, Case{0, -1}, Case{-2, -1}, Case{-3, -1}}) {
        target->Clear(kMark);
        set.DrawTileStill(0, 0, target.get(), nullptr, c.value);
        const DWORD expected = c.tile < 0 ? kMark : kztest::Get(set, c.tile % 4 * 8 + 3, c.tile / 4 * 8 + 2);
        EXPECT_EQ(kztest::Get(*target, 3, 2), expected) << c.value;
    }
}

TEST_F(TileSet, EditingKeepsEveryAnimationWithAFrame) {
    CKZTileSet set;
    EXPECT_EQ(set.AddAnimRange(2, 0, 7, 0, 10, 3), 1);
    const DWORD one[] = {40};
    EXPECT_EQ(set.AddAnim(1, 0, 0, 1, one, 1), 2);
    EXPECT_EQ(set.AddAnim(1, 0, 0, 0, nullptr, 2), 0);
    ASSERT_EQ(set.GetAnimCount(), 2);
    EXPECT_EQ(set.GetAnim(0)->frames, (std::vector<DWORD>{10, 11, 12}));
    EXPECT_EQ(set.GetAnim(0)->dwThird, 7u);
    EXPECT_EQ(set.GetAnim(2), nullptr);
    EXPECT_EQ(set.GetAnim(-1), nullptr);

    EXPECT_EQ(set.InsertFrame(0, 3, 13), 1);  // at the end
    EXPECT_EQ(set.InsertFrame(0, 0, 9), 1);   // at the start
    EXPECT_EQ(set.InsertFrame(0, 6, 1), 0);
    EXPECT_EQ(set.InsertFrame(2, 0, 1), 0);
    EXPECT_EQ(set.GetAnim(0)->frames, (std::vector<DWORD>{9, 10, 11, 12, 13}));
    EXPECT_EQ(set.RemoveFrame(0, 2), 1);
    EXPECT_EQ(set.RemoveFrame(0, 4), 0);
    EXPECT_EQ(set.GetAnim(0)->frames, (std::vector<DWORD>{9, 10, 12, 13}));
    EXPECT_EQ(set.RemoveFrame(1, 0), 0);  // the only frame stays
    EXPECT_EQ(set.GetAnim(1)->frames.size(), 1u);
    EXPECT_EQ(set.RemoveAnim(2), 0);
    EXPECT_EQ(set.RemoveAnim(0), 1);
    ASSERT_EQ(set.GetAnimCount(), 1);
    EXPECT_EQ(set.GetAnim(0)->frames, (std::vector<DWORD>{40}));
}

}  // namespace
