// Pictures into surfaces: one real file of each format loaded through CKZSurface::LoadImage by
// a Windows-style path in another case, drawn in the surface's 5-6-5 format, and loaded
// again from its file when the surface's memory is lost.
#include "engine/display/CKZSurface.h"
#include "engine/display/PictureSurfaces.h"
#include "tests/engine/image/PictureCheck.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

using namespace picturecheck;
using datawriter::Picture;

class PictureSurfaces : public kztest::Headless {
protected:
    // A fresh fixture object is built for each test, so surfaces made through this member never
    // carry over from one test to the next.
    CKZDirectDraw dd;
};

// Flat 8 x 8 blocks, so a JPEG keeps its colours away from the block edges.
Picture Blocks() {
    // The 24 x 16 picture holds three blocks across and two down, so each of the six colours fills
    // exactly one block. Pixel (17, 9) gives 2 + 1 * 3 = 5, the last colour. The JPEG check counts
    // on blocks starting at multiples of 8.
    return datawriter::MakePicture(24, 16, [](int x, int y) -> std::uint32_t {
        static const std::uint32_t colours[] = {0xFF0000, kKey, 0x0000FF, 0xFFFFFF, 0x808080, 0x204060};
        return colours[(x / 8 + y / 8 * 3) % 6];
    });
}

// One file to write, load and compare. The picture is kept beside its encoded bytes, so the
// expected pixels come from the source and not from a second decoder.
struct FileCase {
    const char* onDisk;    // as written
    const char* asAsked;   // as the game asks for it
    Picture picture;
    std::vector<std::uint8_t> bytes;
    // Maps a source colour to the colour the format can still hold, before it is cut to 5-6-5. It
    // is the identity except for the 16-bit BMP, which loses bits already when written.
    std::function<std::uint32_t(std::uint32_t)> expect;
    int tolerance;         // per 5-6-5 channel step, for the lossy format
};

std::vector<FileCase> Files() {
    const auto exact = [](std::uint32_t c) { return c; };
    const Picture colour = TrueColour();
    const Picture indexed = Indexed(6);
    Picture alpha = colour;
    // Every pixel gets the same alpha, 200. The two cases built from this picture are expected to
    // give the same colours as the opaque ones.
    alpha.alpha.assign(colour.pixels.size(), 200);
    return {
        {"Data/UI/MA_BG.bmp", "data\\ui\\ma_bg.BMP", colour, datawriter::EncodeBmp(colour, {24}), exact, 0},
        {"Data/UI/Button.bmp", "DATA\\UI\\BUTTON.bmp", indexed,
         datawriter::EncodeBmp(indexed, {8, true, false, datawriter::RowOrder::TopDown}), exact, 0},
        {"Data/UI/Bar16.bmp", "Data\\ui\\bar16.bmp", colour, datawriter::EncodeBmp(colour, {16}), Widened555, 0},
        {"Data/UI/Logo.tga", "data\\UI\\logo.TGA", alpha, datawriter::EncodeTga(alpha, {32, true}), exact, 0},
        {"Data/UI/Really_A_Bmp.tga", "Data\\UI\\really_a_bmp.TGA", colour,
         datawriter::EncodeBmp(colour, {32, false, false, datawriter::RowOrder::TopDown}), exact, 0},
        {"Data/Stage1/Back.pcx", "data\\STAGE1\\back.pcx", colour, datawriter::EncodePcx(colour, {3}), exact, 0},
        {"Data/Stage1/Face.psd", "Data\\stage1\\FACE.PSD", alpha, datawriter::EncodePsd(alpha, {4, true}), exact, 0},
        {"Data/Scene/Ending.jpg", "DATA\\SCENE\\ENDING.JPG", Blocks(), datawriter::EncodeJpeg(Blocks(), {95}), exact, 1},
    };
}

// The sizes are asserted first, because the picture's own width is used below to index the
// surface's pixels. A failed assertion leaves only this helper; the calling test goes on.
void ExpectPicture(CKZSurface& s, const FileCase& c) {
    ASSERT_EQ(s.m_nWidth, c.picture.width);
    ASSERT_EQ(s.m_nHeight, c.picture.height);
    const std::vector<DWORD> got = kztest::Pixels(s);
    for (int y = 0; y < c.picture.height; ++y)
        for (int x = 0; x < c.picture.width; ++x) {
            // With a tolerance, the outermost ring of each 8 x 8 block is skipped, where
            // neighbouring colours may bleed. The inner 6 x 6 pixels are compared, 216 in all for
            // the 24 x 16 picture.
            if (c.tolerance && (x % 8 == 0 || x % 8 == 7 || y % 8 == 0 || y % 8 == 7)) continue;
            const DWORD want = To565(c.expect(c.picture.At(x, y)));
            const DWORD have = got[static_cast<std::size_t>(y) * c.picture.width + x];
            if (!c.tolerance) {
                ASSERT_EQ(have, want) << x << "," << y;
                continue;
            }
            // The channels are cast to int before subtracting, since an unsigned difference would
            // wrap when the loaded value is the smaller one.
            EXPECT_LE(std::abs(static_cast<int>(have >> 11) - static_cast<int>(want >> 11)), c.tolerance);
            // Green has six bits, so one of its steps is half a red or blue step. Twice the
            // tolerance allows the same error in colour.
            EXPECT_LE(std::abs(static_cast<int>((have >> 5) & 63) - static_cast<int>((want >> 5) & 63)), 2 * c.tolerance);
            EXPECT_LE(std::abs(static_cast<int>(have & 31) - static_cast<int>(want & 31)), c.tolerance);
        }
}

// Each case goes through the full cycle: write, load, compare, lose the memory, blit, compare
// again. The second comparison can only pass if the pixels were brought back after the loss.
TEST_F(PictureSurfaces, EveryFormatLoadsThroughItsWindowsPathAndComesBackAfterALoss) {
    for (const FileCase& c : Files()) {
        SCOPED_TRACE(c.asAsked);
        // Built from a range, the string keeps zero bytes inside the encoded file, which a plain C
        // string would end at.
        WriteFile(c.onDisk, std::string(c.bytes.begin(), c.bytes.end()));
        CKZSurface s;
        ASSERT_EQ(s.LoadImage(&dd, c.asAsked, 1), 1);
        EXPECT_STREQ(s.m_szFileName, c.asAsked);
        // Loading must open the clip rectangle to the whole picture. RECT is four LONGs without
        // padding, so comparing its bytes is exact.
        const RECT whole{0, 0, c.picture.width, c.picture.height};
        EXPECT_EQ(std::memcmp(&s.m_rcClip, &whole, sizeof whole), 0);
        ExpectPicture(s, c);

        // The memory goes; the next blit restores the surface and reads the file again.
        s.SetColorKey(0x07E0);
        auto dest = kztest::MakeSurface(dd, 40, 40);
        platform::test::LoseSurface(s.m_pSurface);
        // The blit's own result is not looked at; the source's state and pixels below tell whether
        // it was restored.
        s.BltKey(dest.get(), 0, 0, nullptr);
        EXPECT_EQ(s.m_pSurface->IsLost(), DD_OK);
        ExpectPicture(s, c);
        // The key was set before the loss and must outlive the reload, or later keyed copies would
        // draw the background.
        EXPECT_EQ(s.m_dwColorKey, 0x07E0u);
    }
}

TEST_F(PictureSurfaces, FilesThatCannotBeDecodedGiveMinusTwo) {
    const Picture colour = TrueColour();
    std::vector<std::uint8_t> cut = datawriter::EncodeBmp(colour, {24});
    cut.resize(cut.size() / 2);
    WriteFile("Data/UI/Cut.bmp", std::string(cut.begin(), cut.end()));
    std::vector<std::uint8_t> footless =
        datawriter::EncodeTga(colour, {24, false, datawriter::RowOrder::BottomUp, 24, false});
    WriteFile("Data/UI/Old.tga", std::string(footless.begin(), footless.end()));
    // The third path is never written, so a missing file must give the same result as one that
    // cannot be decoded, and none of them may leave a surface behind.
    for (const char* path : {"Data\\UI\\Cut.bmp", "Data\\UI\\Old.tga", "Data\\UI\\Missing.bmp"}) {
        CKZSurface s;
        EXPECT_EQ(s.LoadImage(&dd, path, 1), -2) << path;
        EXPECT_EQ(s.m_pSurface, nullptr) << path;
    }

    // A picture whose file has gone bad since it was loaded keeps the restored memory.
    std::vector<std::uint8_t> good = datawriter::EncodeBmp(colour, {24});
    WriteFile("Data/UI/Later.bmp", std::string(good.begin(), good.end()));
    CKZSurface s;
    ASSERT_EQ(s.LoadImage(&dd, "Data\\UI\\Later.bmp", 1), 1);
    // The same path is overwritten after the load, so the restore finds a file that exists but no
    // longer decodes.
    WriteFile("Data/UI/Later.bmp", "gone bad");
    platform::test::LoseSurface(s.m_pSurface);
    // Here -2 speaks of the picture only. The surface has its memory back, as the next line
    // checks, so the result does not mean that the surface is still lost.
    EXPECT_EQ(s.Restore(), -2);
    EXPECT_EQ(s.m_pSurface->IsLost(), DD_OK);
}

// Six 16-bit values must come back row by row without any colour conversion. A zero width or a
// null pixel pointer gives a null surface.
TEST_F(PictureSurfaces, RawPixelsBecomeASurfaceAsTheyAre) {
    const std::vector<WORD> pixels = {0x07E0, 0xF800, 0x001F, 0xFFFF, 0x0000, 0x1234};
    IDirectDrawSurface7* surface = CreateSurfaceFromPixels(dd.m_pDD, 3, 2, pixels.data(), 1);
    ASSERT_NE(surface, nullptr);
    CKZSurface s;
    s.AttachInterface(&dd, surface, 3, 2);
    const std::vector<DWORD> got = kztest::Pixels(s);
    EXPECT_EQ(got, std::vector<DWORD>(pixels.begin(), pixels.end()));
    EXPECT_EQ(CreateSurfaceFromPixels(dd.m_pDD, 0, 2, pixels.data(), 1), nullptr);
    EXPECT_EQ(CreateSurfaceFromPixels(dd.m_pDD, 3, 2, nullptr, 1), nullptr);
}

TEST_F(PictureSurfaces, AnUnrecognisedFileGivesNoSurfaceFromMemory) {
    const std::string junk = "this is no picture at all";
    EXPECT_EQ(LoadPictureFromMemory(dd.m_pDD, static_cast<DWORD>(junk.size()),
                                    reinterpret_cast<const BYTE*>(junk.data()), 1, KZIMAGE_DETECT),
              nullptr);
    // The same junk with a bare format number instead of detection also gives null.
    EXPECT_EQ(LoadPictureFromMemory(dd.m_pDD, static_cast<DWORD>(junk.size()),
                                    reinterpret_cast<const BYTE*>(junk.data()), 1, 6),
              nullptr);
    // Named explicitly, a file is read as that format and nothing else.
    const std::vector<std::uint8_t> bmp = datawriter::EncodeBmp(TrueColour(), {24});
    EXPECT_EQ(LoadPictureFromMemory(dd.m_pDD, static_cast<DWORD>(bmp.size()), bmp.data(), 1, KZIMAGE_PCX), nullptr);
    IDirectDrawSurface7* surface =
        LoadPictureFromMemory(dd.m_pDD, static_cast<DWORD>(bmp.size()), bmp.data(), 1, KZIMAGE_BMP);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Width(), 7);
    // No CKZSurface wraps this interface, so the test releases it itself.
    surface->Release();
}

}  // namespace
