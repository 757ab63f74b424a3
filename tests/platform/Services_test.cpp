/*
 * Checks platform services that act outside any window's message flow: message boxes without a
 * screen, ending the process, starting another program, and icons registered by number. Boxes are
 * answered at once and kept in a list the test reads back, while a started program is judged by
 * the file it leaves in the test folder.
 */
#include "tests/support/Headless.h"

#include <sys/stat.h>

#include <filesystem>
#include <thread>

using Services = kztest::Headless;

TEST_F(Services, HeadlessMessageBoxesAnswerTheDefaultAndAreRecorded) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "텍스트", "[알림]", MB_OK), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "a", "b", MB_OKCANCEL), IDOK);
    EXPECT_EQ(MessageBoxA(nullptr, "c", "d", MB_YESNO), IDYES);
    // Each box also goes to standard error as caption, then text, so the capture has to start
    // before the first box.
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[알림] 텍스트"), std::string::npos);
    const auto& shown = platform::test::MessageBoxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, "[알림]");
    EXPECT_EQ(shown[0].text, "텍스트");
    EXPECT_EQ(shown[1].type, MB_OKCANCEL);
}

TEST_F(Services, FatalEndsWithCodeOneAndOneLine) {
    // EXPECT_EXIT runs the call in a child process, so the test program itself survives, and
    // matches the pattern against the child's standard error.
    EXPECT_EXIT(platform::fatal("map %s is bad", "stage1.mxp"), testing::ExitedWithCode(1),
                "fatal: map stage1.mxp is bad");
    EXPECT_EXIT(ExitProcess(1), testing::ExitedWithCode(1), "");
}

TEST_F(Services, ProgramsStartByAbsolutePathWithoutAShell) {
    // An argument full of shell syntax is just a file name.
    const std::string odd = "a; rm -rf x $(echo y)";
    ASSERT_TRUE(platform::StartProgram("/usr/bin/touch", {odd}, Folder()));
    bool made = false;
    // StartProgram may return before the program has done its work, so the file is polled for up
    // to 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !made; ++i) {
        made = std::filesystem::exists(std::filesystem::path(Folder()) / odd);
        if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(made);
    // A bare name is refused rather than looked up in PATH.
    EXPECT_FALSE(platform::StartProgram("touch", {"x"}, Folder()));
    EXPECT_FALSE(platform::StartProgram("/nonexistent/Bindwell", {}, Folder()));
}

TEST_F(Services, IconResourcesAreFoundByNumberOnly) {
    std::vector<std::uint32_t> pixels(4 * 4, 0xFF00FF00);
    platform::AddIconResource(104, 4, pixels);
    // Size 4 needs 4 x 4 = 16 pixels, and three cannot fill it.
    platform::AddIconResource(105, 4, std::vector<std::uint32_t>(3));  // not square: ignored
    EXPECT_NE(LoadIconA(nullptr, MAKEINTRESOURCEA(104)), nullptr);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(105)), nullptr);
    EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(7)), nullptr);
    // A numbered resource carries its number in the pointer itself; a real string is a name, and
    // names find nothing.
    EXPECT_EQ(LoadIconA(nullptr, "GAMEICON"), nullptr);

    // A window whose class names the icon is made with it.
    WNDCLASSA wc{};
    wc.lpfnWndProc = &DefWindowProcA;
    wc.lpszClassName = "ICONCLASS";
    wc.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(104));
    ASSERT_NE(RegisterClassA(&wc), 0);
    EXPECT_NE(CreateWindowExA(0, "ICONCLASS", "t", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr), nullptr);
}
