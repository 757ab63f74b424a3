/*
 * Exercises the window and message layer with a window whose procedure writes each message it gets
 * into g_seen. Posted messages and injected device events wait until PeekMessageA or GetMessageA
 * takes them out and DispatchMessageA hands them on, which Drain does in a loop, while sent
 * messages reach the procedure at once. The tests compare the record with what they put in. The
 * last one forks a child to stand for a second program and looks for its window from the parent.
 */
#include "platform/PlatformState.h"
#include "tests/support/Headless.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Global because a window procedure has no access to the fixture. It outlives each test, so SetUp
// has to empty it.
std::vector<Seen> g_seen;
// Counts the nested sends so that the procedure stops calling itself.
int g_depth = 0;

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    g_seen.push_back({msg, wParam, lParam});
    // Sending with wParam 1 records 1, sends 2, records 2, sends 3, records 3 and stops there, as
    // g_depth has reached 2. The record is made before the nested send, so the outermost call
    // comes first.
    if (msg == WM_USER + 7 && g_depth++ < 2) SendMessageA(hwnd, WM_USER + 7, wParam + 1, 0);  // re-entrant
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class Windows : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        g_seen.clear();
        g_depth = 0;
        hwnd = kztest::MakeTestWindow("TESTCLASS", "Test", 640, 480, &RecordingProc);
        ASSERT_NE(hwnd, nullptr);
        // Cleared a second time, so that messages sent while the window was being made do not
        // count as the test's own.
        g_seen.clear();
    }

    // Drains the queue, dispatching, and returns what reached the window procedure.
    std::vector<Seen> Drain() {
        // Drops what was recorded before, including sent messages, so the result holds just what
        // this drain delivered. It is returned as a copy and stays valid after the next Drain.
        g_seen.clear();
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
        return g_seen;
    }

    HWND hwnd = nullptr;
};

TEST_F(Windows, QueueKeepsOrderAndPeekCanLeaveMessages) {
    PostMessageA(hwnd, WM_USER + 1, 10, 0);
    PostMessageA(hwnd, WM_USER + 2, 20, 0);
    MSG m{};
    // Looking without removing leaves the message at the front, so the next call returns the same
    // one.
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 20u);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Windows, SendCallsTheProcedureAtOnceAndReentrantly) {
    SendMessageA(hwnd, WM_USER + 7, 1, 0);
    // One call from the test and two from inside the procedure.
    ASSERT_EQ(g_seen.size(), 3u);
    EXPECT_EQ(g_seen[0].wParam, 1u);
    EXPECT_EQ(g_seen[2].wParam, 3u);
    MSG m;
    // Sent messages never pass through the queue, so it is still empty.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(Windows, GetMessageWaitsForAMessageAndReportsQuit) {
    int idleCalls = 0;
    // The hook runs while GetMessageA has nothing to return. Its third call posts a message, which
    // ends the wait after exactly three idle rounds.
    platform::test::SetIdleHook([&] {
        if (++idleCalls == 3) PostMessageA(hwnd, WM_USER + 3, 0, 0);
    });
    MSG m{};
    EXPECT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_USER + 3);
    EXPECT_EQ(idleCalls, 3);

    PostQuitMessage(5);
    // GetMessageA returns false for WM_QUIT but still fills in the message: the exit code is in
    // wParam, and no window is named.
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 5u);
    EXPECT_EQ(m.hwnd, nullptr);
}

TEST_F(Windows, CloseDestroysTheWindowAndDropsItsMessages) {
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    // Queued behind the close. Handling WM_CLOSE destroys the window, and this message has to
    // vanish with it.
    PostMessageA(hwnd, WM_USER + 1, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    DispatchMessageA(&m);
    // At least two, since destroying a window may send further messages after WM_DESTROY.
    ASSERT_GE(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].message, WM_CLOSE);
    EXPECT_EQ(g_seen[1].message, WM_DESTROY);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PostMessageA(hwnd, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(hwnd));
    EXPECT_EQ(platform::test::WindowCount(), 0);
}

TEST_F(Windows, DeviceEventsBecomeWindowMessages) {
    struct Case {
        const char* what;
        std::function<void()> inject;
        UINT message;  // WM_NULL: nothing at all
        WPARAM wParam;
    };
    // The cases run in order on one window, so "letter up" releases the key the first case
    // pressed. A letter's virtual key is its capital character code. F10, Alt itself and keys
    // pressed with Alt held arrive as the SYS variants, which a procedure that handles WM_KEYDOWN
    // alone would miss.
    const Case cases[] = {
        {"letter", [] { platform::test::InjectKey(SDL_SCANCODE_A, true); }, WM_KEYDOWN, 'A'},
        {"letter up", [] { platform::test::InjectKey(SDL_SCANCODE_A, false); }, WM_KEYUP, 'A'},
        {"escape", [] { platform::test::InjectKey(SDL_SCANCODE_ESCAPE, true); }, WM_KEYDOWN, VK_ESCAPE},
        {"enter", [] { platform::test::InjectKey(SDL_SCANCODE_RETURN, true); }, WM_KEYDOWN, VK_RETURN},
        {"arrow", [] { platform::test::InjectKey(SDL_SCANCODE_LEFT, true); }, WM_KEYDOWN, VK_LEFT},
        {"pause", [] { platform::test::InjectKey(SDL_SCANCODE_PAUSE, true); }, WM_KEYDOWN, VK_PAUSE},
        {"F1", [] { platform::test::InjectKey(SDL_SCANCODE_F1, true); }, WM_KEYDOWN, VK_F1},
        {"F10", [] { platform::test::InjectKey(SDL_SCANCODE_F10, true); }, WM_SYSKEYDOWN, VK_F10},
        {"alt", [] { platform::test::InjectKey(SDL_SCANCODE_LALT, true); }, WM_SYSKEYDOWN, VK_MENU},
        {"alt+F4", [] { platform::test::InjectKey(SDL_SCANCODE_F4, true, false, KMOD_LALT); }, WM_SYSKEYDOWN, VK_F4},
        {"alt+F4 up", [] { platform::test::InjectKey(SDL_SCANCODE_F4, false, false, KMOD_LALT); }, WM_SYSKEYUP, VK_F4},
        {"mouse motion", [] { platform::test::InjectMouseMotion(10, 10); }, WM_NULL, 0},
    };
    for (const Case& c : cases) {
        c.inject();
        const auto seen = Drain();
        if (c.message == WM_NULL) {
            EXPECT_TRUE(seen.empty()) << c.what;
            continue;
        }
        // Exactly one message, so a key press may not bring an extra one such as WM_CHAR with it.
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0].message, c.message) << c.what;
        EXPECT_EQ(seen[0].wParam, c.wParam) << c.what;
    }
}

TEST_F(Windows, AutoRepeatIsARepeatedKeyDownWithThePreviousStateBit) {
    platform::test::InjectKey(SDL_SCANCODE_SPACE, true);
    // The third argument marks the press as a repeat of a key already held.
    platform::test::InjectKey(SDL_SCANCODE_SPACE, true, true);
    const auto seen = Drain();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].message, WM_KEYDOWN);
    // Bit 30 of lParam holds the key's previous state: clear on the first press, set on a repeat.
    EXPECT_EQ(seen[0].lParam & (1 << 30), 0);
    EXPECT_NE(seen[1].lParam & (1 << 30), 0);
}

TEST_F(Windows, WindowStateBecomesSizeActivationAndClose) {
    platform::test::InjectMinimize(hwnd);
    platform::test::InjectRestore(hwnd);
    platform::test::InjectFocus(hwnd, false);
    // All three events were queued first, so this also checks that they come out in the order they
    // went in.
    auto seen = Drain();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, WM_SIZE);
    EXPECT_EQ(seen[0].wParam, SIZE_MINIMIZED);
    EXPECT_EQ(seen[1].wParam, SIZE_RESTORED);
    EXPECT_EQ(seen[2].message, WM_ACTIVATEAPP);
    // Zero in wParam means the application is losing the focus.
    EXPECT_EQ(seen[2].wParam, 0u);
    EXPECT_FALSE(platform::IsForeground(hwnd));
    platform::test::InjectFocus(hwnd, true);
    // The focus event has to be pumped before the foreground state is asked for.
    Drain();
    EXPECT_TRUE(platform::IsForeground(hwnd));

    platform::test::InjectClose(hwnd);
    seen = Drain();
    ASSERT_FALSE(seen.empty());
    // Just the first message is compared, because closing goes on to destroy the window and
    // records more.
    EXPECT_EQ(seen[0].message, WM_CLOSE);
    EXPECT_FALSE(IsWindow(hwnd));
}

// A result other than zero keeps the key from the window procedure; zero lets it through.
LRESULT SwallowEscape(int code, WPARAM vk, LPARAM) { return code == HC_ACTION && vk == VK_ESCAPE ? 1 : 0; }
// A hook procedure gets no user data, so the handle that PassOn hands to CallNextHookEx has to be
// global.
HHOOK g_passHook;
int g_passCalls = 0;
LRESULT PassOn(int code, WPARAM vk, LPARAM lp) {
    ++g_passCalls;
    return CallNextHookEx(g_passHook, code, vk, lp);
}

TEST_F(Windows, KeyboardHooksSeeKeysFirstAndMaySwallowThem) {
    HHOOK swallow = SetWindowsHookExA(WH_KEYBOARD, &SwallowEscape, nullptr, GetCurrentThreadId());
    // The newest hook runs first, so PassOn sees both keys and hands them on to SwallowEscape,
    // whose answer it returns. Installed the other way round, PassOn would count no calls, as
    // SwallowEscape never calls the next hook.
    g_passHook = SetWindowsHookExA(WH_KEYBOARD, &PassOn, nullptr, GetCurrentThreadId());
    platform::test::InjectKey(SDL_SCANCODE_ESCAPE, true);
    platform::test::InjectKey(SDL_SCANCODE_X, true);
    auto seen = Drain();
    EXPECT_EQ(g_passCalls, 2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wParam, static_cast<WPARAM>('X'));
    EXPECT_TRUE(UnhookWindowsHookEx(swallow));
    // A handle can be removed once; the second try reports failure.
    EXPECT_FALSE(UnhookWindowsHookEx(swallow));
    platform::test::InjectKey(SDL_SCANCODE_ESCAPE, true);
    // With the swallowing hook gone, Escape reaches the window again. PassOn is still installed
    // and now ends the chain.
    EXPECT_EQ(Drain().size(), 1u);
}

TEST_F(Windows, ShowWindowSendsItsSizeMessageAtOnce) {
    ShowWindow(hwnd, SW_SHOW);
    // Read without a Drain, so the size message must have been sent directly and not queued.
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].message, WM_SIZE);
    EXPECT_EQ(g_seen[0].wParam, SIZE_RESTORED);
    RECT r{};
    ASSERT_TRUE(GetClientRect(hwnd, &r));
    EXPECT_EQ(r.right, 640);
    EXPECT_EQ(r.bottom, 480);
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_STYLE), static_cast<LONG>(WS_POPUP));
}

TEST_F(Windows, FindWindowMatchesClassWithoutCaseAndTitleExactly) {
    EXPECT_EQ(FindWindowA("testclass", "Test"), hwnd);
    EXPECT_EQ(FindWindowA("TESTCLASS", "test"), nullptr);
    EXPECT_EQ(FindWindowA("OTHER", "Test"), nullptr);
}

// Another process's window is found through its rendezvous, which dies with that process.
TEST_F(Windows, FindWindowSeesOtherProcessesWhileTheyLive) {
    // The child writes one byte to ready once its rendezvous is open. No data ever goes through
    // hold: the parent closes its write end, and the end of file tells the child to leave.
    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child must close its own copy of hold's write end, or its read would never meet the end
    // of file. It leaves through _exit, so it runs none of the test program's exit handlers.
    if (child == 0) {
        ::close(hold[1]);
        ::close(ready[0]);
        // Never closed by hand: the rendezvous has to go when the process ends, which the last
        // check relies on.
        const int fd = platform::OpenRendezvous(platform::RendezvousName("VELTRA00", "VELTRA"));
        char c = fd >= 0 ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(3);
        if (::read(hold[0], &c, 1) < 0) ::_exit(4);  // until the parent lets go
        ::_exit(0);
    }
    ::close(hold[0]);
    ::close(ready[1]);
    char c = 0;
    // Blocks until the child has answered, so the search below cannot start too early.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    HWND other = FindWindowA("VELTRA00", "VELTRA");
    EXPECT_NE(other, nullptr);
    // Looking again gives the same handle, so callers can compare handles.
    EXPECT_EQ(FindWindowA("VELTRA00", "VELTRA"), other);
    EXPECT_EQ(FindWindowA("VELTRA00", "Other"), nullptr);
    EXPECT_TRUE(BringWindowToTop(other));
    EXPECT_TRUE(ShowWindow(other, SW_SHOWMAXIMIZED));
    // The handle can be raised and shown, but messages cannot be posted to another process through
    // it.
    EXPECT_FALSE(PostMessageA(other, WM_USER, 0, 0));

    ::close(hold[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child has been waited for by now, so its rendezvous is gone before the last search. Exit
    // code 3 or 4 would point to a pipe that failed.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FindWindowA("VELTRA00", "VELTRA"), nullptr);
}

}  // namespace
