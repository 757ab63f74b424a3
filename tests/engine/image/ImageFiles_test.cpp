// Picture files on disk: the demo tree's pictures, named .bmp whatever their format, read by
// Windows-style paths in another case and recognised by their content.
#include "tests/engine/image/PictureCheck.h"
#include "tests/support/Headless.h"
#include "tools/datawriter/DemoPictures.h"

using ImageFiles = kztest::Headless;

TEST_F(ImageFiles, DemoPicturesLoadByContentThroughWindowsPaths) {
    std::string error;
    ASSERT_TRUE(datawriter::WriteDemoPictures(".", error)) << error;
    struct Case {
        const char* path;
        int type;
        int width;
        int height;
    };
    const Case cases[] = {
        {"DATA\\ui\\ma_bg.BMP", KZIMAGE_BMP, 640, 480},      {"Data\\UI\\ma_logo.bmp", KZIMAGE_TGA, 320, 80},
        {"data\\UI\\MA_SINGLE.bmp", KZIMAGE_BMP, 176, 36},   {"Data\\ui\\Ma_Double.Bmp", KZIMAGE_PCX, 176, 36},
        {"data\\ui\\ma_option.bmp", KZIMAGE_PSD, 176, 36},   {"Data\\UI\\MA_EXIT.BMP", KZIMAGE_BMP, 176, 36},
        {"DATA\\UI\\go_bg.bmp", KZIMAGE_JPEG, 640, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<BYTE> bytes;
        ASSERT_TRUE(CKZImageLoader::ReadFile(c.path, bytes));
        CKZImageLoader loader;
        EXPECT_EQ(loader.DetectType(static_cast<DWORD>(bytes.size()), bytes.data()), c.type);
        const auto image = loader.Decode(static_cast<DWORD>(bytes.size()), bytes.data(), KZIMAGE_DETECT);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->nWidth, c.width);
        EXPECT_EQ(image->nHeight, c.height);
        // Buttons and the logo sit on the colour key, which must survive into a 5-6-5 surface.
        if (c.width < 640) {
            EXPECT_EQ(picturecheck::Pixels565(*image)[0], 0x07E0);
        }
    }
}

TEST_F(ImageFiles, MissingOrUnreadableFilesGiveNothing) {
    std::vector<BYTE> bytes;
    EXPECT_FALSE(CKZImageLoader::ReadFile("Data\\UI\\none.bmp", bytes));
    EXPECT_FALSE(CKZImageLoader::ReadFile(nullptr, bytes));
    WriteFile("Data/UI/folder.bmp/inside", "x");
    EXPECT_FALSE(CKZImageLoader::ReadFile("Data\\UI\\folder.bmp", bytes));
    // An empty file reads, and is no picture.
    WriteFile("Data/UI/empty.bmp", "");
    ASSERT_TRUE(CKZImageLoader::ReadFile("data\\ui\\EMPTY.bmp", bytes));
    CKZImageLoader loader;
    EXPECT_EQ(loader.Decode(static_cast<DWORD>(bytes.size()), bytes.data(), KZIMAGE_DETECT), nullptr);
}
