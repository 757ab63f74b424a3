// The real program under a virtual X server: real key events through the XTEST extension, the
// settings file on disk, and the game's window looked for across processes.
#include "keytool/Bindwell.h"
#include "platform/PlatformState.h"
#include "tests/keytool/SettingsText.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualX.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using kztest::GameDefaultKeys;
using kztest::KeyLines;
using kztest::SettingsText;

const std::string kBindwell = KZ_BINARY_DIR "/Bindwell";

// A child process started without a shell; stdout is collected when asked for.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& folder,
            bool captureOut, int passFd = -1) {
    Child child;
    int pipeFds[2] = {-1, -1};
    if (captureOut && ::pipe2(pipeFds, O_CLOEXEC) != 0) return child;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOut) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, passFd);  // clears close-on-exec
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> argCopies(args), envCopies(env);
    std::vector<char*> argv, envp;
    for (auto& a : argCopies) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : envCopies) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int rc = posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (captureOut) {
        ::close(pipeFds[1]);
        child.out = pipeFds[0];
    }
    if (rc != 0) child.pid = -1;
    return child;
}

// Waits for the child's end (killing it after `seconds`); its exit code, -1 when it did not exit.
int Wait(Child& child, int seconds, std::string* out = nullptr) {
    int status = 0;
    bool exited = false;
    for (int waited = 0; child.pid > 0; waited += 10) {
        if (child.out >= 0 && out) {
            pollfd p{child.out, POLLIN, 0};
            char buffer[512];
            while (::poll(&p, 1, 0) == 1) {
                const ssize_t n = ::read(child.out, buffer, sizeof buffer);
                if (n <= 0) break;
                out->append(buffer, static_cast<std::size_t>(n));
            }
        }
        if (::waitpid(child.pid, &status, WNOHANG) == child.pid) {
            exited = true;
            break;
        }
        if (waited > seconds * 1000) {
            ::kill(child.pid, SIGKILL);
            ::waitpid(child.pid, &status, 0);
            break;
        }
        ::usleep(10'000);
    }
    if (child.out >= 0) {
        char buffer[512];
        ssize_t n;
        while (out && (n = ::read(child.out, buffer, sizeof buffer)) > 0) out->append(buffer, static_cast<std::size_t>(n));
        ::close(child.out);
        child.out = -1;
    }
    child.pid = -1;
    return exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class BindwellOnX : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        StartServer();
    }
    void TearDown() override {
        if (bindwell_.pid > 0) {
            ::kill(bindwell_.pid, SIGKILL);
            Wait(bindwell_, 5);
        }
        if (gameWindow_ >= 0) ::close(gameWindow_);
        Headless::TearDown();
    }

    void StartServer() {
        std::string error;
        ASSERT_TRUE(server_.Start("1024x768x24", error)) << error;
        display_ = server_.Display();
    }

    // Ours, with the display; GTK's own leaks are not ours to find.
    // With `showBoxes` the program's message boxes are shown on the display too.
    std::vector<std::string> Environment(const std::string& display, bool showBoxes = false) const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            for (const char* drop : {"DISPLAY=", "WAYLAND_DISPLAY=", "GDK_BACKEND=", "ASAN_OPTIONS="})
                if (entry.rfind(drop, 0) == 0) goto skip;
            if (showBoxes && entry.rfind("SDL_VIDEODRIVER=", 0) == 0) goto skip;
            env.push_back(entry);
        skip:;
        }
        if (!display.empty()) env.push_back("DISPLAY=" + display);
        env.push_back("GDK_BACKEND=x11");
        env.push_back("NO_AT_BRIDGE=1");
        env.push_back("ASAN_OPTIONS=detect_leaks=0");
        return env;
    }

    // Runs a tool against the server; its output.
    std::string Tool(const std::vector<std::string>& args, int* exitCode = nullptr) {
        Child c = Spawn(args, Environment(display_), Folder(), true);
        std::string out;
        const int rc = Wait(c, 30, &out);
        if (exitCode) *exitCode = rc;
        return out;
    }

    // Starts Bindwell and waits for its dialog; the dialog's window id.
    std::string StartBindwell(bool showBoxes = false) {
        bindwell_ = Spawn({kBindwell}, Environment(display_, showBoxes), Folder(), false);
        EXPECT_GT(bindwell_.pid, 0);
        return FocusWindow({"--class", "Bindwell"});
    }
    // Waits for a window and gives it the keyboard; its id.
    std::string FocusWindow(const std::vector<std::string>& which) {
        std::vector<std::string> args = {"xdotool", "search", "--sync", "--onlyvisible"};
        args.insert(args.end(), which.begin(), which.end());
        std::string id = Tool(args);
        id = id.substr(0, id.find('\n'));
        EXPECT_FALSE(id.empty()) << "no dialog appeared";
        Tool({"xdotool", "windowfocus", "--sync", id});
        return id;
    }

    // Waits until an open drop-down list shows as a window of its own beside the dialog.
    bool WaitForOpenList() {
        for (int tries = 0; tries < 100; ++tries) {
            const std::string ids = Tool({"xdotool", "search", "--onlyvisible", "--class", "Bindwell"});
            if (std::count(ids.begin(), ids.end(), '\n') >= 2) return true;
            Tool({"xdotool", "sleep", "0.05"});
        }
        return false;
    }

    // Stands in for the game's window: what Bindwell asks of it arrives here.
    void ListenAsGame() {
        gameWindow_ = platform::OpenRendezvous(platform::RendezvousName(keytool::kGameWindowClass, keytool::kGameWindowTitle));
        ASSERT_GE(gameWindow_, 0);
    }
    std::string GameRequests() {
        std::string commands;
        for (;;) {
            const int conn = ::accept4(gameWindow_, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn < 0) break;
            pollfd p{conn, POLLIN, 0};
            char c = 0;
            if (::poll(&p, 1, 1000) == 1 && ::read(conn, &c, 1) == 1) commands += c;
            ::close(conn);
        }
        return commands;
    }

    std::string display_;
    kztest::VirtualX server_;
    Child bindwell_;
    int gameWindow_ = -1;
};

KeyLines StartKeys() {
    KeyLines k = GameDefaultKeys();
    k[11] = "J";
    k[16] = "NUM_4";
    return k;
}

TEST_F(BindwellOnX, AChangedListAndEnterWriteTheFileAndRaiseTheGame) {
    WriteFile("Data/init.dat", SettingsText(StartKeys(), "29", "40", "64"));
    ListenAsGame();
    const std::string id = StartBindwell();
    // The first visible list (player 1, Up) has the keyboard: one step down the table.
    Tool({"xdotool", "key", "--clearmodifiers", "Down"});
    Tool({"xdotool", "sleep", "0.3"});  // let the dialog draw before it is photographed
    int rc = -1;
    Tool({"import", "-window", id, KZ_BINARY_DIR "/keytool_dialog.png"}, &rc);
    EXPECT_EQ(rc, 0) << "no screenshot";
    Tool({"xdotool", "key", "--clearmodifiers", "Return"});
    EXPECT_EQ(Wait(bindwell_, 30), 0);

    KeyLines want = StartKeys();
    want[7] = "DOWN_ARROW";
    EXPECT_EQ(ReadFile("Data/init.dat"), SettingsText(want, "29", "40", "64", false));
    const std::string requests = GameRequests();
    EXPECT_NE(requests.find('M'), std::string::npos) << "the game was not shown maximised: " << requests;
}

TEST_F(BindwellOnX, EnterInAnOpenListWritesTheKeyHighlightedThere) {
    WriteFile("Data/init.dat", SettingsText(StartKeys(), "29", "40", "64"));
    StartBindwell();
    // Player 1's Up list opens on its key, UP_ARROW; two steps down the table is F1.
    Tool({"xdotool", "key", "--clearmodifiers", "alt+Down"});
    // The keys below must reach the open list, not the closed one (which they would also move).
    ASSERT_TRUE(WaitForOpenList());
    Tool({"xdotool", "key", "--clearmodifiers", "Down", "Down", "Return"});
    EXPECT_EQ(Wait(bindwell_, 30), 0);

    KeyLines want = StartKeys();
    want[7] = "F1";
    EXPECT_EQ(ReadFile("Data/init.dat"), SettingsText(want, "29", "40", "64", false));
}

TEST_F(BindwellOnX, EscWritesNothingAndRaisesTheGame) {
    const std::string before = SettingsText(StartKeys(), "250", "40", "64");
    WriteFile("Data/init.dat", before);
    ListenAsGame();
    StartBindwell();
    Tool({"xdotool", "key", "--clearmodifiers", "Down"});
    Tool({"xdotool", "key", "--clearmodifiers", "Escape"});
    EXPECT_EQ(Wait(bindwell_, 30), 0);
    EXPECT_EQ(ReadFile("Data/init.dat"), before);
    EXPECT_NE(GameRequests().find('M'), std::string::npos);
}

TEST_F(BindwellOnX, EnterOnTheNoticeOnlyClosesItAndTheDefaultsAreWrittenOnOk) {
    KeyLines keys = StartKeys();
    keys[5] = "MOUSE_LEFT";
    const std::string before = SettingsText(keys, "29", "40", "64");
    WriteFile("Data/init.dat", before);
    StartBindwell(true);  // the notice comes first
    Tool({"xdotool", "key", "--clearmodifiers", "Return"});
    FocusWindow({"--name", "Kelmora Tavro"});  // then the dialog
    EXPECT_EQ(ReadFile("Data/init.dat"), before);
    Tool({"xdotool", "key", "--clearmodifiers", "Return"});
    EXPECT_EQ(Wait(bindwell_, 30), 0);
    EXPECT_EQ(ReadFile("Data/init.dat"), SettingsText(GameDefaultKeys(), "0", "54", "54", false));
}

TEST_F(BindwellOnX, WithoutASettingsFileItEndsWithOneAndShowsNothing) {
    bindwell_ = Spawn({kBindwell}, Environment(display_), Folder(), false);
    EXPECT_EQ(Wait(bindwell_, 30), 1);
}

class BindwellGuardProcess : public kztest::Headless {};

TEST_F(BindwellGuardProcess, ARunningGuardWindowInAnotherProcessStopsItWithExitZero) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VELTRA00";
    ASSERT_NE(RegisterClassA(&wc), 0);
    ASSERT_NE(CreateWindowExA(0, "VELTRA00", "VELTRA", WS_OVERLAPPEDWINDOW, 0, 0, 64, 48, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);
    WriteFile("Data/init.dat", SettingsText(GameDefaultKeys(), "50", "40", "40"));
    const kztest::ProgramResult r = kztest::RunProgram(kBindwell, Folder());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.standardError.find("\"Kelmora\"를 종료한후 실행하여 주세요."), std::string::npos) << r.standardError;
}

}  // namespace
