// Tile maps: the map file written and read back with its animations, broken map files
// refused, the wrapped draw from any view, clipped draws, scrolling and the cell accessors.
#include "stage/map/CKZTileMap.h"

#include "stage/map/CKZTileSet.h"
#include "tests/stage/map/MapSupport.h"

#include <climits>
#include <cstdio>

namespace {

using datawriter::TileAnimation;
using datawriter::TileMapFile;

// Builds small tile maps, in memory or as files from the data writer, and checks what CKZTileMap
// makes of them. The sheet, the numbered cells and TilePixel fit together: a cell's value follows
// from its column and row, and a pixel's colour from its tile and place, so a draw can be
// predicted from the view position alone. Maps share the fixture's tile set, which also holds the
// animations a map file brings, so loading one map changes what the next sees. View, wrap mode and
// visible size belong to the map and are set before drawing or scrolling.
class TileMap : public kztest::MapWorld {
protected:
    void SetUp() override {
        // The base comes first: it provides the folder the sheet is written to and the 640 x 480
        // screen size the maps read.
        MapWorld::SetUp();
        // 4 x 2 tiles of 32 x 32, every tile and pixel telling itself apart.
        const auto sheet = datawriter::TileSheet(4, 2, 32, 32, [](int tile, int x, int y) -> std::uint32_t {
            // The tile number steps red by 0x20, the row green by 8 and the column blue by 8.
            // Steps of 8 stay distinct when a 16-bit surface keeps only five bits of a channel.
            return static_cast<std::uint32_t>(0x200000 * (tile + 1) + 0x0800 * (y % 32) + 0x08 * (x % 32));
        });
        WriteBytes("Data/Stage1/tiles.bmp", datawriter::EncodeBmp(sheet, {24}));
        // A count of 0 lets the tile set work out its own, here 4 x 2 = 8 tiles.
        ASSERT_EQ(set.Load(&dd, "Data\\Stage1\\tiles.bmp", 32, 32, 0, 1), 1);
    }

    // A map of the given size whose cell (c, r) holds tile 1 + (c + 2r) % 7.
    static TileMapFile Numbered(int columns, int rows) {
        TileMapFile f;
        f.columns = columns;
        f.rows = rows;
        // Cells go in row by row, so cell (c, r) is at r * columns + c. Values run from 1 to 7: 0
        // would be an empty cell and 8 lies beyond the sheet. Cell (2, 1) holds 1 + 4 % 7 = 5.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) f.cells.push_back(1 + (c + 2 * r) % 7);
        return f;
    }

    // The pixel tile `tile` shows at (x, y) inside it.
    DWORD TilePixel(int tile, int x, int y) { return kztest::Get(set, tile % 4 * 32 + x, tile / 4 * 32 + y); }

    CKZTileSet set;
};

TEST_F(TileMap, TheMapFileReadsBackWithItsAnimations) {
    TileMapFile file = Numbered(5, 3);
    // With five columns, index 7 is column 2 of row 1. Negative values name animations, -2 the
    // second one, and must come back with their sign.
    file.cells[7] = -2;
    file.cells[8] = 0;
    file.animations = {{4, 1, 77, 0, {1, 2, 3}}, {1, 0, 0, 1, {6}}};
    WriteBytes("Data/Stage1/a.map", datawriter::TileMapBytes(file));
    CKZTileMap map(&set, &dd);
    // The path differs in case from the one written, so the lookup must ignore case.
    ASSERT_EQ(map.LoadFile("data\\stage1\\A.MAP"), 1);
    EXPECT_EQ(map.GetCols(), 5);
    EXPECT_EQ(map.GetRows(), 3);
    EXPECT_EQ(map.GetCellCount(), 15);
    EXPECT_EQ(map.GetPixelWidth(), 160);
    EXPECT_EQ(map.GetPixelHeight(), 96);
    // The visible size comes from the screen, 640 / 32 and 480 / 32, and not from the smaller map.
    EXPECT_EQ(map.GetVisibleCols(), 20);
    EXPECT_EQ(map.GetVisibleRows(), 15);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(map.GetTile(c, r), file.cells[r * 5 + c]) << c << "," << r;
    ASSERT_EQ(set.GetAnimCount(), 2);
    const TileAnim* a = set.GetAnim(0);
    EXPECT_EQ(a->dwTicks, 4u);
    EXPECT_EQ(a->dwPause, 1u);
    EXPECT_EQ(a->dwThird, 77u);
    EXPECT_EQ(a->dwPingPong, 0u);
    EXPECT_EQ(a->frames, (std::vector<DWORD>{1, 2, 3}));
    EXPECT_EQ(set.GetAnim(1)->dwPingPong, 1u);
    EXPECT_EQ(set.GetAnim(1)->frames, (std::vector<DWORD>{6}));

    // Without an animation block, or with an empty one, the tile set has none; a map
    // without a tile set reads only its cells.
    for (bool block : {false, true}) {
        // The set still holds the two animations of a.map on the first pass, so a count of 0 shows
        // that loading replaces them instead of adding.
        TileMapFile plain = Numbered(2, 2);
        plain.animationBlock = block;
        WriteBytes("Data/Stage1/b.map", datawriter::TileMapBytes(plain));
        CKZTileMap again(&set, &dd);
        ASSERT_EQ(again.LoadFile("Data\\Stage1\\b.map"), 1);
        EXPECT_EQ(set.GetAnimCount(), 0);
    }
    CKZTileMap bare(nullptr, &dd);
    EXPECT_EQ(bare.LoadFile("Data\\Stage1\\a.map"), 1);
    EXPECT_EQ(bare.GetTile(2, 1), file.cells[7]);
    EXPECT_EQ(bare.GetTileWidth(), 0);
}

TEST_F(TileMap, BrokenMapFilesAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    auto cut = [](TileMapFile f, std::size_t drop) {
        auto b = datawriter::TileMapBytes(f);
        b.resize(b.size() - drop);
        return b;
    };
    TileMapFile noCells = Numbered(4, 4);
    noCells.cells.clear();
    noCells.animationBlock = false;
    TileMapFile huge = Numbered(2, 2);
    // 65536 x 65536 is 2^32, which is 0 in 32 bits; a cell count multiplied in that width would
    // look like an empty map.
    huge.columns = 65536;
    huge.rows = 65536;
    TileMapFile negative = Numbered(2, 2);
    // As an int this is negative, and doubled in 32 bits it wraps to 4, exactly the number of
    // cells that follow. Only a check on the column count itself refuses it.
    negative.columns = 0x80000002u;
    TileMapFile tooMany = Numbered(3, 1);
    tooMany.statedAnimations = 1000;
    TileMapFile manyFrames = Numbered(3, 1);
    // The last value is the stated frame count, apart from the two frames written. 0x40000000
    // DWORDs take 2^32 bytes, again 0 in 32 bits.
    manyFrames.animations = {{1, 0, 0, 0, {1, 2}, 0x40000000}};
    TileMapFile oneLess = Numbered(3, 1);
    oneLess.animations = {{1, 0, 0, 0, {1, 2}, 3}};
    const Case cases[] = {
        {"empty", {}},
        {"columns only", {4, 0, 0, 0}},
        {"no columns", datawriter::TileMapBytes(Numbered(0, 3))},
        {"no rows", datawriter::TileMapBytes(Numbered(3, 0))},
        {"cells missing", datawriter::TileMapBytes(noCells)},
        {"one cell short", cut(Numbered(3, 2), 4 + 2)},
        {"a size no file holds", datawriter::TileMapBytes(huge)},
        {"a size beyond the int range", datawriter::TileMapBytes(negative)},
        {"more animations than follow", datawriter::TileMapBytes(tooMany)},
        {"more frames than follow", datawriter::TileMapBytes(manyFrames)},
        {"one frame short", datawriter::TileMapBytes(oneLess)},
        {"animation record cut", cut([] {
             TileMapFile f = Numbered(2, 1);
             f.animations = {{1, 0, 0, 0, {1}}};
             return f;
         }(), 10)},
    };
    for (const Case& c : cases) {
        WriteBytes("Data/Stage1/bad.map", c.bytes);
        CKZTileMap map(&set, &dd);
        EXPECT_EQ(map.LoadFile("Data\\Stage1\\bad.map"), 0) << c.name;
    }
    CKZTileMap map(&set, &dd);
    EXPECT_EQ(map.LoadFile("Data\\Stage1\\none.map"), 0);
    EXPECT_EQ(map.LoadFile(nullptr), 0);
    EXPECT_EQ(map.ReadFrom(nullptr), 0);
}

TEST_F(TileMap, ASavedMapLoadsAsItWas) {
    CKZTileMap map(&set, &dd);
    ASSERT_EQ(map.Create(4, 3, 7), 1);
    // A cell just stores its value, so it may name animation 0 before that animation is added
    // below.
    map.SetTile(1, 2, -1);
    map.SetTile(3, 0, 5);
    set.AddAnim(3, 2, 9, 1, std::vector<DWORD>{4, 5, 6}.data(), 3);
    ASSERT_EQ(map.SaveFile("Data\\Stage1\\saved.map"), 1);
    // A second tile set proves the animation came from the file, as the first one still holds its
    // own copy.
    CKZTileSet other;
    ASSERT_EQ(other.Load(&dd, "Data\\Stage1\\tiles.bmp", 32, 32, 0, 1), 1);
    CKZTileMap loaded(&other, &dd);
    ASSERT_EQ(loaded.LoadFile("Data\\Stage1\\saved.map"), 1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(loaded.GetTile(c, r), map.GetTile(c, r));
    ASSERT_EQ(other.GetAnimCount(), 1);
    EXPECT_EQ(other.GetAnim(0)->frames, set.GetAnim(0)->frames);
    EXPECT_EQ(other.GetAnim(0)->dwThird, 9u);
}

// Every drawn pixel shows the cell of the world point under it: with wrapping the map
// repeats in both directions from any view, without it nothing lies beyond its edges.
TEST_F(TileMap, TheDrawShowsTheCellUnderEachPixel) {
    struct Case {
        int columns, rows;
        int viewX, viewY;
        int wrap;
    };
    // View 6405, 1923 is two map widths and three map heights past 5, 3 and must look the same as
    // that. The 5 x 3 map is only 160 x 96 pixels, so it repeats several times on one screen.
    const Case cases[] = {
        {100, 20, 3200 - 640, 0, 1},  {100, 20, 3000, 0, 0},    {100, 20, -40, -10, 1},
        {100, 20, -40, 0, 0},         {100, 20, 6405, 1923, 1}, {5, 3, 17, 9, 1},
        {5, 3, 0, 0, 0},              {100, 20, INT_MAX, INT_MIN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << "x" << c.rows << " view " << c.viewX << "," << c.viewY
                                        << " wrap " << c.wrap);
        const TileMapFile file = Numbered(c.columns, c.rows);
        CKZTileMap map(&set, &dd);
        ASSERT_EQ(map.Create(c.columns, c.rows, 0), 1);
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col) map.SetTile(col, r, file.cells[r * c.columns + col]);
        map.SetViewPos(c.viewX, c.viewY);
        target->Clear(kMark);
        map.Draw(target.get(), nullptr, c.wrap);
        // Steps of 23 and 29 share no factor with 32, so the samples fall on changing places
        // inside the tiles without reading every pixel.
        for (int y = 1; y < 480; y += 23) {
            for (int x = 2; x < 640; x += 29) {
                // 64 bits are needed because INT_MAX plus x leaves the int range.
                const long long wx = static_cast<long long>(c.viewX) + x, wy = static_cast<long long>(c.viewY) + y;
                // Plain division rounds toward zero and would put -1 in column 0. At view -40 and
                // x 2 the world point is -38: (-38 - 31) / 32 gives column -2, pixel 26 inside it,
                // and wrapping 100 columns makes that column 98.
                const auto floorDiv = [](long long v) { return v >= 0 ? v / 32 : (v - 31) / 32; };
                long long col = floorDiv(wx), row = floorDiv(wy);
                const int inX = static_cast<int>(wx - floorDiv(wx) * 32), inY = static_cast<int>(wy - floorDiv(wy) * 32);
                if (c.wrap) {
                    col = (col % c.columns + c.columns) % c.columns;
                    row = (row % c.rows + c.rows) % c.rows;
                }
                DWORD want = kMark;
                if (col >= 0 && col < c.columns && row >= 0 && row < c.rows)
                    want = TilePixel(file.cells[row * c.columns + col], inX, inY);
                ASSERT_EQ(kztest::Get(*target, x, y), want) << x << "," << y;
            }
        }
    }
}

TEST_F(TileMap, TheLastColumnIsFollowedByTheFirst) {
    // A 100 x 20 map at view 2560 draws columns 80..99 and then column 0 at x 640.
    auto wide = std::unique_ptr<CKZSurface>(kztest::NewTestSurface(dd, 704, 480));
    const TileMapFile file = Numbered(100, 20);
    WriteBytes("Data/Stage1/wide.map", datawriter::TileMapBytes(file));
    CKZTileMap map(&set, &dd);
    ASSERT_EQ(map.LoadFile("Data\\Stage1\\wide.map"), 1);
    map.SetViewPos(3200 - 640, 0);
    wide->Clear(kMark);
    map.DrawWrapped(wide.get());
    for (int i = 0; i <= 20; ++i) {
        const int column = i < 20 ? 80 + i : 0;
        // Height 40 is pixel 8 of row 1, whose cells start at index 100.
        EXPECT_EQ(kztest::Get(*wide, i * 32 + 5, 40), TilePixel(file.cells[100 + column], 5, 8)) << i;
    }
    EXPECT_EQ(kztest::Get(*wide, 690, 40), kMark);  // no 22nd column
}

TEST_F(TileMap, ADrawRectMovesAndClipsTheDraw) {
    CKZTileMap map(&set, &dd);
    ASSERT_EQ(map.Create(10, 10, 3), 1);
    const RECT area{100, 50, 300, 150};
    map.SetDrawRect(&area);
    // Partly covered tiles count: 200 / 32 rounds up to 7 and 100 / 32 to 4.
    EXPECT_EQ(map.GetVisibleCols(), 7);
    EXPECT_EQ(map.GetVisibleRows(), 4);
    map.SetViewPos(10, 4);
    target->Clear(kMark);
    map.DrawClip(target.get(), &area);
    EXPECT_EQ(kztest::Get(*target, 100, 50), TilePixel(3, 10, 4));
    // The right and bottom edges are exclusive, so 299, 149 is the last pixel drawn. It shows 209
    // % 32 = 17 across and 103 % 32 = 7 down in its tile.
    EXPECT_EQ(kztest::Get(*target, 299, 149), TilePixel(3, (299 - 100 + 10) % 32, (149 - 50 + 4) % 32));
    EXPECT_EQ(kztest::Get(*target, 99, 60), kMark);
    EXPECT_EQ(kztest::Get(*target, 300, 60), kMark);
    EXPECT_EQ(kztest::Get(*target, 120, 150), kMark);
    EXPECT_EQ(target->m_rcClip.right, 640);  // the destination's own clip comes back
    // A negative size becomes 0, and a huge one must not turn negative.
    map.SetVisibleSize(-3, 1 << 30);
    EXPECT_EQ(map.GetVisibleCols(), 0);
    EXPECT_GT(map.GetVisibleRows(), 0);
}

TEST_F(TileMap, ScrollingStopsOrWrapsAtTheEdges) {
    // A 40 x 30 map of 32 x 32 tiles: 1280 x 960 pixels on a 640 x 480 screen.
    struct Case {
        const char* name;
        void (CKZTileMap::*scroll)(int);
        int wrap;
        int from, by, to;
        bool vertical;
    };
    // Without wrapping the view stops at 0 and at map less screen: 1280 - 640 = 640 across, 960 -
    // 480 = 480 down. With wrapping it goes round the map size, so 10 - 20 becomes 950 and 1270 +
    // 20 becomes 10. The huge step would overflow an int if simply added to 600.
    const Case cases[] = {
        {"up", &CKZTileMap::ScrollUp, 0, 50, 20, 30, true},
        {"up past 0", &CKZTileMap::ScrollUp, 0, 10, 20, 0, true},
        {"up past 0 wrapping", &CKZTileMap::ScrollUp, 1, 10, 20, 950, true},
        {"down", &CKZTileMap::ScrollDown, 0, 10, 20, 30, true},
        {"down past the end", &CKZTileMap::ScrollDown, 0, 470, 20, 480, true},
        {"down past the end wrapping", &CKZTileMap::ScrollDown, 1, 950, 20, 10, true},
        {"left past 0", &CKZTileMap::ScrollLeft, 0, 5, 9, 0, false},
        {"left past 0 wrapping", &CKZTileMap::ScrollLeft, 1, 5, 9, 1276, false},
        {"right past the end", &CKZTileMap::ScrollRight, 0, 600, 100, 640, false},
        {"right wrapping", &CKZTileMap::ScrollRight, 1, 1270, 20, 10, false},
        {"right by a huge step", &CKZTileMap::ScrollRight, 0, 600, INT_MAX, 640, false},
    };
    for (const Case& c : cases) {
        CKZTileMap map(&set, &dd);
        ASSERT_EQ(map.Create(40, 30, 0), 1);
        map.SetWrap(c.wrap);
        map.SetViewPos(c.vertical ? 0 : c.from, c.vertical ? c.from : 0);
        (map.*c.scroll)(c.by);
        EXPECT_EQ(c.vertical ? map.GetViewY() : map.GetViewX(), c.to) << c.name;
    }
}

TEST_F(TileMap, CellsOutsideTheGridReadAsNothing) {
    CKZTileMap map(&set, &dd);
    ASSERT_EQ(map.Create(3, 2, 4), 1);
    // The map takes 9 although the set has only tiles 0 to 7; values are not checked against the
    // set.
    map.SetTile(2, 1, 9);
    map.SetTile(3, 1, 8);
    map.SetTile(-1, 0, 8);
    EXPECT_EQ(map.GetTile(2, 1), 9);
    // Column and row need their own checks: (3, 0) would compute index 3, which is the valid cell
    // (0, 1).
    for (auto [c, r] : {std::pair{3, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{INT_MIN, 0}}) {
        EXPECT_EQ(map.GetTile(c, r), 0);
        EXPECT_EQ(map.GetCell(c, r), nullptr);
    }
    map.Clear();
    EXPECT_EQ(map.GetTile(2, 1), 0);
    map.Fill(6);
    EXPECT_EQ(map.GetCell(1, 1)->GetValue(), 6);
    map.SetViewPos(40, 10);
    RECT r;
    // The rectangle is in screen coordinates: 2 * 32 - 40 = 24 and 1 * 32 - 10 = 22, each plus 32
    // for the far edge.
    map.TileRect(&r, 2, 1);
    EXPECT_EQ(r.left, 24);
    EXPECT_EQ(r.top, 22);
    EXPECT_EQ(r.right, 56);
    EXPECT_EQ(r.bottom, 54);

    // The last two sizes are positive and fit an int, yet Create refuses them as too large: 4096 x
    // 2048 is 8388608 cells, and 1048576 columns fail even with one row.
    for (auto [c, rows] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-2, 5}, std::pair{1 << 12, 1 << 11},
                           std::pair{1 << 20, 1}}) {
        CKZTileMap refused(&set, &dd);
        EXPECT_EQ(refused.Create(c, rows, 0), 0) << c << "x" << rows;
        EXPECT_EQ(refused.GetCellCount(), 0);
    }
}

}  // namespace
