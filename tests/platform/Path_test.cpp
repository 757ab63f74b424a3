/*
 * Exercises the file side of the platform layer against real files: finding a file from a
 * Windows-style name, reading attributes, making folders, and replacing or reading a file as a
 * whole. A test lays out files with WriteFile, calls the function under test with another spelling
 * of the name, and checks the outcome through ReadFile or std::filesystem. The relative names work
 * because the working directory is the folder that Folder() names, which the attributes test
 * confirms.
 */
#include "tests/support/Headless.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
        // Fatal for the test, because fclose must not be given a null stream.
        ASSERT_NE(f, nullptr) << c.asWritten;
        std::fclose(f);
    }
    // A missing file keeps its spelling below the folders that do exist, so it can be created.
    EXPECT_EQ(platform::ResolvePath("data\\ui\\New.bmp"), "Data/UI/New.bmp");
    // No folder matches here in any case, so there is no spelling to take over and just the
    // separator changes.
    EXPECT_EQ(platform::ResolvePath("screenshot\\SCREEN_0000.bmp"), "screenshot/SCREEN_0000.bmp");
}

TEST_F(Paths, FileAttributesTellFilesFoldersAndAbsence) {
    WriteFile("save/save01.sav", "x");
    EXPECT_EQ(GetFileAttributesA("SAVE\\Save01.sav"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA("save"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("save\\save02.sav"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA("nofolder\\save01.sav"), INVALID_FILE_ATTRIBUTES);
    // A null name is answered like a name that does not exist.
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);

    EXPECT_TRUE(CreateDirectoryA("screenshot", nullptr));
    EXPECT_FALSE(CreateDirectoryA("SCREENSHOT", nullptr));  // already there, in another spelling
    EXPECT_EQ(GetFileAttributesA("Screenshot"), FILE_ATTRIBUTE_DIRECTORY);

    char cwd[MAX_PATH];
    const DWORD n = GetCurrentDirectoryA(sizeof cwd, cwd);
    // The returned length leaves out the terminator, so it can serve as the string's length.
    // Folder() is made canonical first because the working directory is reported with links
    // resolved.
    EXPECT_EQ(std::string(cwd, n), std::filesystem::canonical(Folder()).string());
    EXPECT_GT(GetCurrentDirectoryA(2, cwd), 2u);  // too small: the size needed
}

TEST_F(Paths, AtomicWritesReplaceWholeOrLeaveTheOldFile) {
    WriteFile("Data/init.dat", "old");
    const std::string content = "new content";
    // The target exists as init.dat, so the write has to land on that file. A second file spelled
    // INIT.dat would leave the old text in place and raise the entry count below to three.
    ASSERT_TRUE(platform::WriteFileAtomic("data\\INIT.dat", content.data(), content.size()));
    EXPECT_EQ(ReadFile("Data/init.dat"), content);

    // A folder in the way of the target: the write fails and nothing else is left behind.
    std::filesystem::create_directories(std::filesystem::path(Folder()) / "Data/busy");
    // With a file inside, the folder can be neither replaced by a rename nor taken away by a plain
    // remove.
    WriteFile("Data/busy/inner", "x");
    EXPECT_FALSE(platform::WriteFileAtomic("Data\\busy", "x", 1));
    // A missing parent folder is not made on demand; the write fails instead.
    EXPECT_FALSE(platform::WriteFileAtomic("missing\\init.dat", "x", 1));
    int entries = 0;
    // This iterator does not descend, so busy/inner is not counted.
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

TEST_F(Paths, WritesKeepReadOnlyFilesFollowLinksAndManageInClosedFolders) {
    namespace fs = std::filesystem;
    // The old text is 38 characters and the new one 12. A write into the existing file that forgot
    // to cut it to length would leave 26 old characters behind and fail the content check.
    const std::string before = "old settings, longer than the new ones";
    const std::string after = "new settings";
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> make;  // in an empty folder of its own
        bool written;
        const char* file;  // where the content lands (or stays), in that folder
    };
    // The content goes in before the permissions, since a read-only file could not be opened for
    // writing afterwards. The stream is a temporary, so it is flushed and closed before the
    // permissions change.
    const auto file = [&](const fs::path& p, fs::perms perms) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << before;
        fs::permissions(p, perms);
    };
    const auto rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    const auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Without the write bit a folder's entries can be listed and reached, but none can be added,
    // renamed or removed. Files already in it may still be opened for writing.
    const auto closed = fs::perms::owner_read | fs::perms::owner_exec;
    const Case cases[] = {
        {"a new file", [](const fs::path&) {}, true, "init.dat"},
        {"an existing file", [&](const fs::path& d) { file(d / "init.dat", rw); }, true, "init.dat"},
        {"a read-only file", [&](const fs::path& d) { file(d / "init.dat", ro); }, false, "init.dat"},
        {"a link to a file",
         [&](const fs::path& d) {
             file(d / "real/init.dat", rw);
             // A relative link target is looked up from the folder that holds the link, not from
             // the working directory.
             fs::create_symlink("real/init.dat", d / "init.dat");
         },
         true, "real/init.dat"},
        {"a link to a file not made yet",
         [&](const fs::path& d) {
             fs::create_directories(d / "real");
             // The link dangles until the write makes its target. The write must go through the
             // link to real/init.dat, not put a plain file in the link's place.
             fs::create_symlink("real/init.dat", d / "init.dat");
         },
         true, "real/init.dat"},
        {"a link to a read-only file",
         [&](const fs::path& d) {
             file(d / "real/init.dat", ro);
             fs::create_symlink(d / "real/init.dat", d / "init.dat");
         },
         false, "real/init.dat"},
        {"a file in a folder closed to new files",
         [&](const fs::path& d) {
             file(d / "init.dat", rw);
             // No temporary file can be placed beside the target here, so success depends on
             // writing into the existing file itself.
             fs::permissions(d, closed);
         },
         true, "init.dat"},
        {"no file in a folder closed to new files", [&](const fs::path& d) { fs::permissions(d, closed); }, false,
         "init.dat"},
        {"a read-only file in a closed folder",
         [&](const fs::path& d) {
             file(d / "init.dat", ro);
             fs::permissions(d, closed);
         },
         false, "init.dat"},
    };
    // Root passes over permission bits, which would make the read-only and closed cases succeed.
    // The folders are made inside the call too, so they belong to the user that then writes to
    // them.
    AsUserWithoutRoot([&] {
        int n = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string name = "case" + std::to_string(n++);
            const fs::path folder = fs::path(Folder()) / name;
            fs::create_directories(folder);
            c.make(folder);
            // Taken after the case is set up and before the write, so the checks below compare
            // against the true starting state. For the dangling link this is false, as its target
            // is not there yet.
            const bool existed = fs::exists(folder / c.file);
            const auto perms = existed ? fs::status(folder / c.file).permissions() : fs::perms::none;
            const bool link = fs::is_symlink(folder / "init.dat");

            EXPECT_EQ(platform::WriteFileAtomic(name + "\\init.dat", after.data(), after.size()), c.written);
            // Opens the closed folders again so their contents can be cleared away later. The
            // file's own permissions are left alone and are compared below.
            fs::permissions(folder, fs::perms::owner_all);
            // Three outcomes: the new text if written, the untouched old text if refused, and an
            // empty string where there was no file and none could be made.
            EXPECT_EQ(ReadFile(name + "/" + c.file), c.written ? after : existed ? before : "");
            if (existed) {
                EXPECT_EQ(fs::status(folder / c.file).permissions(), perms);
            }
            EXPECT_EQ(fs::is_symlink(folder / "init.dat"), link);
            // Goes down into real/ as well, because a leftover could lie beside the link or beside
            // its target.
            for (const auto& e : fs::recursive_directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
        }
    });
}
