// Picture layers: the ".lxy" file named after the layer, its pictures drawn where they
// overlap the view and clipped to it, in file order; every broken file ends the program.
#include "stage/map/CKZLayer.h"

#include "tests/stage/map/MapSupport.h"

#include <string>

namespace {

using datawriter::LayerList;

class Layer : public kztest::MapWorld {
protected:
    void SetUp() override {
        MapWorld::SetUp();
        WritePicture("Data/Stage1/sky.bmp", 100, 50, 0x100000);
        WritePicture("Data/Stage1/hill.bmp", 80, 40, 0x400000);
    }

    // Each source pixel but the key at (1, 1) gets its own colour, because 4 * x stays below the
    // row step of 0x400 for these widths. A picture drawn one pixel off therefore shows.
    void WritePicture(const std::string& path, int w, int h, std::uint32_t base) {
        const auto p = datawriter::MakePicture(w, h, [=](int x, int y) -> std::uint32_t {
            return x == 1 && y == 1 ? 0x00FF00 : base + static_cast<std::uint32_t>(0x0400 * y + 0x04 * x);
        });
        WriteBytes(path, datawriter::EncodeBmp(p, {24}));
    }

    static LayerList TwoPictures() {
        LayerList l;
        l.pictures = {"Data\\Stage1\\sky.bmp", "Data\\Stage1\\hill.bmp"};
        // Each entry is a picture number counted from 1, then x and y. The second crosses the
        // view's right edge at 640, the third starts beyond it, and the fourth overlaps the first.
        l.placements = {{1, 10, 20}, {2, 600, 400}, {1, 700, 0}, {2, 50, 30}};
        return l;
    }
};

TEST_F(Layer, PlacementsDrawWhereTheyOverlapTheView) {
    WriteBytes("Data/Stage1/stage1.lxy", datawriter::LayerBytes(TwoPictures()));
    // A destination larger than the view: what lies outside the view stays undrawn.
    std::unique_ptr<CKZSurface> wide(kztest::NewTestSurface(dd, 704, 512));
    CKZLayer layer(&dd, wide.get());
    ASSERT_EQ(layer.ImportLayer("Data\\Stage1\\stage1.lay"), 1);  // the extension becomes .lxy
    ASSERT_EQ(layer.m_dwPictureCount, 2u);
    ASSERT_EQ(layer.m_dwPlacementCount, 4u);
    // The file's picture numbers 1, 2, 1, 2 are held as indices from 0.
    EXPECT_EQ(layer.m_adwIndex, (std::vector<DWORD>{0, 1, 0, 1}));
    // Right and bottom are exclusive: 600 + 80 and 400 + 40.
    EXPECT_EQ(layer.m_arcPlacement[1].right, 680);
    EXPECT_EQ(layer.m_arcPlacement[1].bottom, 440);
    CKZSurface& sky = *layer.m_apPictures[0];
    CKZSurface& hill = *layer.m_apPictures[1];

    wide->Clear(kMark);
    layer.Draw(0, 0);
    EXPECT_EQ(kztest::Get(*wide, 10, 20), kztest::Get(sky, 0, 0));
    EXPECT_EQ(kztest::Get(*wide, 11, 21), kztest::Get(sky, 1, 1));  // opaque: the key pixel is drawn too
    EXPECT_EQ(kztest::Get(*wide, 49, 29), kztest::Get(sky, 39, 9));
    EXPECT_EQ(kztest::Get(*wide, 50, 30), kztest::Get(hill, 0, 0));  // the later placement lies on top
    EXPECT_EQ(kztest::Get(*wide, 600, 400), kztest::Get(hill, 0, 0));
    EXPECT_EQ(kztest::Get(*wide, 639, 439), kztest::Get(hill, 39, 39));
    EXPECT_EQ(kztest::Get(*wide, 640, 420), kMark);  // clipped at the view's edge
    EXPECT_EQ(kztest::Get(*wide, 9, 20), kMark);

    // The view moved right: the third placement comes in, the first leaves.
    wide->Clear(kMark);
    // Placements shift by the view: the third lands at (50, -10), so its row 10 is topmost, and
    // the second at (-50, 390), so its column 50 is leftmost.
    layer.Draw(650, 10);
    EXPECT_EQ(kztest::Get(*wide, 50, 0), kztest::Get(sky, 0, 10));
    EXPECT_EQ(kztest::Get(*wide, 0, 390), kztest::Get(hill, 50, 0));
    EXPECT_EQ(kztest::Get(*wide, 10, 20), kMark);

    layer.Release();
    EXPECT_EQ(layer.m_bLoaded, 0);
    wide->Clear(kMark);
    // Drawing after a release must be harmless and leave the destination untouched.
    layer.Draw(0, 0);
    EXPECT_EQ(kztest::Get(*wide, 10, 20), kMark);
}

TEST_F(Layer, BrokenLayerFilesEndTheProgram) {
    struct Case {
        const char* name;
        LayerList list;
        const char* stderrText;
        std::size_t cut = 0;  // bytes dropped from the end
    };
    auto with = [](auto change) {
        LayerList l = TwoPictures();
        change(l);
        return l;
    };
    // The stated counts change the header without adding entries. The cut path has no placements
    // behind it, so that dropping 100 bytes reaches the path itself.
    const Case cases[] = {
        {"more pictures than placements", with([](LayerList& l) { l.placements.resize(1); }), "more pictures"},
        {"too many placements", with([](LayerList& l) { l.placements.resize(101, {1, 0, 0}); }), "more than 100"},
        {"too many pictures", with([](LayerList& l) { l.statedPictures = 101; l.statedPlacements = 101; }),
         "more than 100"},
        {"a missing picture", with([](LayerList& l) { l.pictures[1] = "Data\\Stage1\\none.bmp"; }), "none.bmp"},
        {"a path filling its field", with([](LayerList& l) { l.pictures[0] = "Data\\Stage1\\" + std::string(300, 's'); }),
         "picture 1"},
        {"picture number 0", with([](LayerList& l) { l.placements[2].picture = 0; }), "places picture 0"},
        {"a picture beyond the count", with([](LayerList& l) { l.placements[0].picture = 3; }), "places picture 3"},
        {"placements missing", with([](LayerList& l) { l.statedPlacements = 6; }), "ends before"},
        {"a placement cut", TwoPictures(), "ends before", 5},
        {"a path cut", with([](LayerList& l) { l.placements.clear(); l.statedPlacements = 2; }), "ends before", 100},
    };
    for (const Case& c : cases) {
        auto bytes = datawriter::LayerBytes(c.list);
        bytes.resize(bytes.size() - c.cut);
        WriteBytes("Data/Stage1/stage1.lxy", bytes);
        CKZLayer layer(&dd, target.get());
        // The import runs in a child process, so its exit leaves this loop and this layer object
        // unaffected.
        EXPECT_EXIT(layer.ImportLayer("Data\\Stage1\\stage1.lay"), testing::ExitedWithCode(1), c.stderrText) << c.name;
    }
    CKZLayer layer(&dd, target.get());
    EXPECT_EXIT(layer.ImportLayer("Data\\Stage1\\other.lay"), testing::ExitedWithCode(1), "other.lxy");
    EXPECT_EXIT(layer.ImportLayer("lay"), testing::ExitedWithCode(1), "no extension");
    EXPECT_EXIT(layer.ImportLayer(nullptr), testing::ExitedWithCode(1), "no extension");
}

}  // namespace
