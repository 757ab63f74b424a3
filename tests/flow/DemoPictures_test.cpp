// Every screen picture of the demo tree reaches the game as the data writer drew it: upright,
// whole, in the screen's 16-bit colours (pictures stored as JPEG within a small error).
#include "tests/flow/FlowWorld.h"

#include <cstdlib>

namespace {

class DemoPictures : public kztest::FlowWorld {};

TEST_F(DemoPictures, LoadAsDrawn) {
    CKZDirectDraw* device = engine->m_pDisplay->m_pDirectDraw;
    const auto pictures = datawriter::DemoPictures();
    ASSERT_FALSE(pictures.empty());
    for (const datawriter::DemoPicture& p : pictures) {
        SCOPED_TRACE(p.name);
        CKZSurface surface;
        ASSERT_GE(surface.LoadImage(device, ("Data\\UI\\" + p.name).c_str(), 1), 0);
        ASSERT_EQ(surface.m_nWidth, p.picture.width);
        ASSERT_EQ(surface.m_nHeight, p.picture.height);
        int wrong = 0;
        surface.Lock();
        for (int y = 0; y < p.picture.height; ++y)
            for (int x = 0; x < p.picture.width; ++x) {
                const std::uint32_t c = p.picture.At(x, y);
                const DWORD want = device->ConvertColor(RGB(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF));
                const DWORD got = surface.ReadPixel(x, y);
                if (!p.lossy) {
                    wrong += got != want;
                    continue;
                }
                const int dr = std::abs(static_cast<int>(got >> 11) - static_cast<int>(want >> 11));
                const int dg = std::abs(static_cast<int>(got >> 5 & 63) - static_cast<int>(want >> 5 & 63));
                const int db = std::abs(static_cast<int>(got & 31) - static_cast<int>(want & 31));
                wrong += dr + dg / 2 + db > 12;
            }
        surface.Unlock();
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
