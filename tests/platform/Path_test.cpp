#include "tests/support/Headless.h"

#include <sys/stat.h>

#include <filesystem>

using Paths = kztest::Headless;

TEST_F(Paths, WindowsPathsFindFilesWhateverTheirCase) {
    WriteFile("Data/UI/MA_BG.bmp", "picture");
    WriteFile("Data/stage3/Stage3.sce", "script");
    struct Case {
        const char* asWritten;
        const char* found;
    };
    const Case cases[] = {
        {"Data\\UI\\MA_BG.bmp", "Data/UI/MA_BG.bmp"},
        {"data\\ui\\ma_bg.BMP", "Data/UI/MA_BG.bmp"},
        {"Data\\stage3\\stage3.sce", "Data/stage3/Stage3.sce"},
        {"DATA/STAGE3/STAGE3.SCE", "Data/stage3/Stage3.sce"},
        {".\\Data\\UI\\MA_BG.bmp", "./Data/UI/MA_BG.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::ResolvePath(c.asWritten), c.found) << c.asWritten;
        FILE* f = platform::OpenFile(c.asWritten, "rb");
        ASSERT_NE(f, nullptr) << c.asWritten;
        std::fclose(f);
    }
    // A missing file keeps its spelling below the folders that do exist, so it can be created.
    EXPECT_EQ(platform::ResolvePath("data\\ui\\New.bmp"), "Data/UI/New.bmp");
    EXPECT_EQ(platform::ResolvePath("screenshot\\SCREEN_0000.bmp"), "screenshot/SCREEN_0000.bmp");
}

TEST_F(Paths, FileAttributesTellFilesFoldersAndAbsence) {
    WriteFile("save/save01.sav", "x");
    EXPECT_EQ(GetFileAttributesA("SAVE\\Save01.sav"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA("save"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("save\\save02.sav"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA("nofolder\\save01.sav"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);

    EXPECT_TRUE(CreateDirectoryA("screenshot", nullptr));
    EXPECT_FALSE(CreateDirectoryA("SCREENSHOT", nullptr));  // already there, in another spelling
    EXPECT_EQ(GetFileAttributesA("Screenshot"), FILE_ATTRIBUTE_DIRECTORY);

    char cwd[MAX_PATH];
    const DWORD n = GetCurrentDirectoryA(sizeof cwd, cwd);
    EXPECT_EQ(std::string(cwd, n), std::filesystem::canonical(Folder()).string());
    EXPECT_GT(GetCurrentDirectoryA(2, cwd), 2u);  // too small: the size needed
}

TEST_F(Paths, AtomicWritesReplaceWholeOrLeaveTheOldFile) {
    WriteFile("Data/init.dat", "old");
    const std::string content = "new content";
    ASSERT_TRUE(platform::WriteFileAtomic("data\\INIT.dat", content.data(), content.size()));
    EXPECT_EQ(ReadFile("Data/init.dat"), content);

    // A folder in the way of the target: the write fails and nothing else is left behind.
    std::filesystem::create_directories(std::filesystem::path(Folder()) / "Data/busy");
    WriteFile("Data/busy/inner", "x");
    EXPECT_FALSE(platform::WriteFileAtomic("Data\\busy", "x", 1));
    EXPECT_FALSE(platform::WriteFileAtomic("missing\\init.dat", "x", 1));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(std::filesystem::path(Folder()) / "Data")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2);  // init.dat and busy, no temporary files

    std::vector<unsigned char> bytes;
    ASSERT_TRUE(platform::ReadWholeFile("Data\\init.dat", bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    EXPECT_FALSE(platform::ReadWholeFile("Data\\none.dat", bytes));
}
