// Scroll images: loading, the offset that stays inside the picture whatever the step, and the
// wrap-around draw, opaque and keyed, at the origin or a given position.
#include "stage/map/CKZScrollImage.h"

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "tests/support/Headless.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/Pictures.h"

#include <memory>
#include <string>

namespace {

constexpr int kW = 8, kH = 4;

class ScrollImage : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        // Every pixel distinct; column 2 is the colour key.
        const auto picture = datawriter::MakePicture(kW, kH, [](int x, int y) -> std::uint32_t {
            return x == 2 ? 0x00FF00 : static_cast<std::uint32_t>(0x100000 * (x + 1) + 0x2000 * (y + 1) + 0x40);
        });
        const auto bytes = datawriter::EncodeBmp(picture, {24});
        WriteFile("Data/UI/MA_Sky.bmp", std::string(bytes.begin(), bytes.end()));
    }

    // A loaded image keyed with pure green, and a destination filled with a mark.
    void Load(CKZScrollImage& image) {
        ASSERT_EQ(image.Load(&dd, "Data\\UI\\MA_Sky.bmp", 1), 1);
        image.m_pImage->SetColorKey(dd.ConvertColor(0x00FF00, image.m_pImage));
        dest.reset(kztest::NewTestSurface(dd, 24, 12));
        ASSERT_NE(dest, nullptr);
        dest->Clear(kMark);
    }

    static constexpr DWORD kMark = 0x1234;
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> dest;
};

TEST_F(ScrollImage, LoadReportsWhatIsMissing) {
    CKZScrollImage image;
    EXPECT_EQ(image.Load(nullptr, "Data\\UI\\MA_Sky.bmp", 1), -1);
    EXPECT_EQ(image.Load(&dd, nullptr, 1), -2);
    EXPECT_EQ(image.m_bOwnImage, 0);
    EXPECT_LT(image.Load(&dd, "Data\\UI\\none.bmp", 1), 0);
    EXPECT_EQ(image.m_bOwnImage, 1);  // the empty picture is still the image's to delete
    EXPECT_EQ(image.Load(&dd, "data\\ui\\ma_sky.BMP", 1), 1);
    EXPECT_EQ(image.m_pImage->m_nWidth, kW);
    EXPECT_EQ(image.m_nOffsetX, 0);
    EXPECT_EQ(image.m_nOffsetY, 0);
}

TEST_F(ScrollImage, TheOffsetStaysInsideThePicture) {
    struct Case {
        int start;
        bool forward;
        int step;
        int offset;
    };
    const Case cases[] = {
        {6, true, 5, 3},   {2, false, 5, 5},  {0, true, 0, 0},  {7, true, 1, 0},   {0, false, 1, 7},
        {3, true, 8, 3},   {3, true, 21, 0},  {3, false, 8, 3}, {3, false, 21, 6}, {1, true, -3, 6},
        {1, false, -3, 4}, {5, true, 2147483647, 4},            {5, false, -2147483647 - 1, 5},
    };
    for (const Case& c : cases) {
        CKZScrollImage image;
        Load(image);
        image.m_nOffsetX = c.start;
        if (c.forward)
            image.ScrollForward(c.step);
        else
            image.ScrollBack(c.step);
        EXPECT_EQ(image.m_nOffsetX, c.offset) << c.start << (c.forward ? " + " : " - ") << c.step;
    }
    CKZScrollImage empty;
    empty.ScrollForward(5);
    empty.ScrollBack(3);
    EXPECT_EQ(empty.m_nOffsetX, 0);
}

TEST_F(ScrollImage, TheKeyedDrawWrapsThePictureAroundItsOffset) {
    CKZScrollImage image;
    Load(image);
    struct Case {
        int offset;
        int x, y;    // destination position (keyed draws only)
        int gapY;    // moves the strip that comes back at the left down
        bool keyed;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true}, {3, 0, 0, 0, true}, {3, 5, 2, 0, true}, {7, 0, 0, 0, false}, {3, 2, 0, 3, true},
        {6, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        dest->Clear(kMark);
        image.m_nOffsetX = c.offset;
        if (c.keyed)
            image.DrawKey(0, c.gapY, dest.get(), c.x, c.y);
        else
            image.Draw(0, c.gapY, dest.get());  // always at the origin
        const int x0 = c.x, y0 = c.y;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 24; ++x) {
                const int j = x - x0;  // column of the shown picture
                const bool strip = j >= 0 && j < c.offset;
                const int row = y - y0 - (strip ? c.gapY : 0);
                DWORD want = kMark;
                if (j >= 0 && j < kW && row >= 0 && row < kH) {
                    const int sx = (j - c.offset + kW) % kW;
                    if (!(c.keyed && sx == 2)) want = kztest::Get(*image.m_pImage, sx, row);
                }
                ASSERT_EQ(kztest::Get(*dest, x, y), want) << x << "," << y;
            }
        }
    }
}

TEST_F(ScrollImage, TheShortFormsDrawAtTheOriginWithoutGaps) {
    CKZScrollImage image;
    Load(image);
    image.m_nOffsetX = 5;
    image.Draw(dest.get());
    for (int j = 0; j < kW; ++j) EXPECT_EQ(kztest::Get(*dest, j, 1), kztest::Get(*image.m_pImage, (j + 3) % kW, 1)) << j;
    dest->Clear(kMark);
    image.DrawKey(0, 0, dest.get());
    EXPECT_EQ(kztest::Get(*dest, 7, 0), kMark);  // source column 2 is the key
    EXPECT_EQ(kztest::Get(*dest, 0, 0), kztest::Get(*image.m_pImage, 3, 0));
    CKZScrollImage empty;
    empty.Draw(dest.get());  // nothing to draw, nothing happens
}

}  // namespace
