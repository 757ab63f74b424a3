/*
 * Runs the key tool's start check, main window, message loop and return to the game inside the
 * test process. Windows made by MakeWindow share RecordingProc, which appends each message to the
 * vector that g_seen points at. The fixture sets that pointer before a test and clears it
 * afterwards, and the tests of ReturnToGame empty the vector first so that only later messages
 * count.
 */
#include "keytool/Bindwell.h"
#include "tests/support/Headless.h"

#include <string>
#include <vector>

using namespace keytool;

namespace {

// A window procedure is a plain function that gets no fixture pointer, so the record is reached
// through this global. While it is null, messages only get their default handling.
std::vector<std::pair<UINT, WPARAM>>* g_seen = nullptr;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_seen) g_seen->push_back({message, wParam});
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class BindwellStart : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        g_seen = &seen;
    }
    void TearDown() override {
        g_seen = nullptr;
        Headless::TearDown();
    }
    HWND MakeWindow(const char* className, const char* title) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.lpszClassName = className;
        RegisterClassA(&wc);
        return CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 64, 48, nullptr, nullptr, nullptr,
                               nullptr);
    }
    std::vector<std::pair<UINT, WPARAM>> seen;
};

TEST_F(BindwellStart, StartsWhenNoGuardWindowExists) {
    ASSERT_NE(MakeWindow("VELTRA00", "VELTRA-not"), nullptr);  // the title must match too
    ASSERT_NE(MakeWindow("TAVRO00", "TAVRO"), nullptr);        // the game's own window never stops it
    EXPECT_TRUE(BindwellGuard());
    EXPECT_TRUE(platform::test::MessageBoxes().empty());
}

TEST_F(BindwellStart, TheGuardWindowStopsItWithTheNotice) {
    ASSERT_NE(MakeWindow("VELTRA00", "VELTRA"), nullptr);
    EXPECT_FALSE(BindwellGuard());
    ASSERT_EQ(platform::test::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxes()[0].caption, "[알림]");
    EXPECT_EQ(platform::test::MessageBoxes()[0].text, "\"Kelmora\"를 종료한후 실행하여 주세요.");
}

TEST_F(BindwellStart, TheMainWindowIsFoundByClassAndTitleAndEndsTheLoopWhenDestroyed) {
    int shown = 0;
    HWND main = CreateMainWindow(GetModuleHandleA(nullptr), [&shown] { ++shown; });
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(FindWindowA("Bindwell", "Bindwell"), main);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(main, GWL_STYLE)), WS_OVERLAPPEDWINDOW);
    SendMessageA(main, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(shown, 1);
    // Destroying the window must leave a quit message behind, so the loop returns 0 before it
    // calls its wait callback even once.
    DestroyWindow(main);
    int waits = 0;
    EXPECT_EQ(RunMessageLoop([&waits] { ++waits; }), 0);
    EXPECT_EQ(waits, 0);
}

TEST_F(BindwellStart, TheLoopDispatchesUntilQuitAndReturnsItsValue) {
    HWND w = MakeWindow("Other", "Other");
    PostMessageA(w, WM_USER + 5, 7, 0);
    int waits = 0;
    // The first call of the callback only counts; the second posts quit value 3, which the loop
    // returns, so waits ends at 2.
    EXPECT_EQ(RunMessageLoop([&waits] {
                  if (++waits == 2) PostQuitMessage(3);
              }),
              3);
    EXPECT_EQ(waits, 2);
    ASSERT_FALSE(seen.empty());
    // The quit message belongs to no window, so the posted message is the last one recorded.
    EXPECT_EQ(seen.back().first, WM_USER + 5u);
}

TEST_F(BindwellStart, ClosingBringsTheGameWindowBackMaximised) {
    HWND game = MakeWindow("TAVRO00", "TAVRO");
    ASSERT_NE(game, nullptr);
    seen.clear();
    ReturnToGame();
    bool maximised = false;
    for (auto& [message, wParam] : seen) maximised |= message == WM_SIZE && wParam == SIZE_MAXIMIZED;
    EXPECT_TRUE(maximised);
}

TEST_F(BindwellStart, ClosingWithoutAGameWindowDoesNothing) {
    // Title equal, class name different: the title alone must not be enough.
    HWND other = MakeWindow("TAVRO01", "TAVRO");
    ASSERT_NE(other, nullptr);
    seen.clear();
    ReturnToGame();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
