/*
 * Runs the whole game loop without a real display and checks its frame timing, message routing,
 * cycle changes, start and exit. The MainLoop fixture makes the engine build LoopCycles, which
 * write their calls to the fixture's Recorder through g_rec. Both must be in place before a game
 * is created and stay until it is deleted, since the cycles' destructors write too. A test usually
 * sets onUpdate, which runs inside a cycle's Update, injects input there and finally ends the
 * loop; it then calls Play() and examines the recorded events and frame times.
 */
#include "engine/app/CGame.h"
#include "engine/app/CCycle.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/input/CKZDirectInput.h"
#include "tests/support/Headless.h"
#include "tests/support/MovieClip.h"
#include "tools/datawriter/SettingsWriter.h"

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Handed to posix_spawn so that the started game inherits this process's environment.
extern char** environ;

namespace {

// What the cycles saw, in order; only the first three cycles report, to keep it readable.
struct Recorder {
    // An event is a call's name followed by the cycle's id, such as "init0".
    std::vector<std::string> events;
    std::vector<double> frameTimes;  // virtual milliseconds at each Update of any cycle
    std::function<void(int frame)> onUpdate;
    // Counts each cycle the factory makes, including those whose events are not recorded.
    int created = 0;
};
// The factory is a plain function that gets only an id, so the cycles find the recorder through
// this global. It is set from the fixture's SetUp to its TearDown.
Recorder* g_rec = nullptr;

class LoopCycle : public CCycle {
public:
    explicit LoopCycle(int id) : id_(id) {}
    // Writes through g_rec, so the game that owns the cycles has to be deleted before TearDown
    // clears the pointer.
    ~LoopCycle() override { Note("delete"); }
    void Update() override {
        Note("update");
        g_rec->frameTimes.push_back(platform::test::ClockMilliseconds());
        // The time is stored before the hook is called, so the size is the number of the current
        // frame, counted from 1. The hook runs before this frame's Render.
        if (g_rec->onUpdate) g_rec->onUpdate(static_cast<int>(g_rec->frameTimes.size()));
    }
    void Render() override { Note("render"); }
    void OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) override {
        Note("msg" + std::to_string(msg) + "/" + std::to_string(wParam));
    }
    int InitObjects(int param) override {
        Note("init");
        return CCycle::InitObjects(param);
    }
    int ReleaseObjects() override {
        Note("release");
        return CCycle::ReleaseObjects();
    }

private:
    void Note(const std::string& what) {
        if (id_ < 3) g_rec->events.push_back(what + std::to_string(id_));
    }
    int id_;
};

// The cycle passes to the caller: no test deletes one, and its "delete" event comes with the
// deletion of the game.
CCycle* MakeLoopCycle(int id) {
    ++g_rec->created;
    return new LoopCycle(id);
}

// The event a cycle records for a message: "msg<message>/<first parameter><cycle id>".
std::string Msg(UINT msg, WPARAM wParam, int cycle) {
    // The parameter and the id stand side by side without a separator: WM_CLOSE (16) with
    // parameter 0 sent to cycle 1 gives "msg16/01".
    return "msg" + std::to_string(msg) + "/" + std::to_string(wParam) + std::to_string(cycle);
}

class MainLoop : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        g_rec = &rec;
        // These globals outlive a test and some tests change them, so each run is put back to 13.3
        // ms a frame with the flip wait on.
        g_fFramePeriod = 0.0133f;
        g_bFlipWait = 1;
        CKZEngine::SetCycleFactory(&MakeLoopCycle);
    }
    void TearDown() override {
        CKZEngine::SetCycleFactory(nullptr);  // later tests in this process get plain cycles
        g_rec = nullptr;
        Headless::TearDown();
    }

    // Creates the game, runs its loop until it ends, and deletes it, as the program does.
    void Play() {
        // Deleted here and not at the end of the test, so that the deletion events and the files
        // written at exit can be checked after Play() returns.
        CGame* game = new CGame();
        game->Init(GetModuleHandleA(nullptr), 640, 480, 16, 0, 100, 1);
        game->Run();
        delete game;
    }

    static void CloseAt(int frame, int wanted) {
        // Tested for equality, so the close is posted once. The current frame still renders before
        // the message is handled.
        if (frame == wanted) PostMessageA(g_hWnd, WM_CLOSE, 0, 0);
    }

    int Count(const std::string& event) const { return static_cast<int>(std::count(rec.events.begin(), rec.events.end(), event)); }
    // Returns the number of events when nothing matches, which is why callers compare the result
    // with the size before they read at it.
    std::size_t Index(const std::string& event, std::size_t from = 0) const {
        auto it = std::find(rec.events.begin() + static_cast<std::ptrdiff_t>(from), rec.events.end(), event);
        return static_cast<std::size_t>(it - rec.events.begin());
    }

    Recorder rec;
};

TEST_F(MainLoop, RunsAboutSeventyFiveFramesASecondAndFollowsThePeriodAtOnce) {
    // The second is half open, so a frame that starts exactly on a boundary is counted once.
    auto inSecond = [&](int second) {
        return std::count_if(rec.frameTimes.begin(), rec.frameTimes.end(), [&](double t) {
            return t >= 1000.0 * second && t < 1000.0 * (second + 1);
        });
    };
    rec.onUpdate = [&](int) {
        const double t = platform::test::ClockMilliseconds();
        if (t >= 1000.0 && t < 2000.0) g_fFramePeriod = 0.0333f;  // a scene script's pace
        if (t >= 2000.0) g_fFramePeriod = 0.0133f;
        if (t >= 3000.0) PostMessageA(g_hWnd, WM_CLOSE, 0, 0);
    };
    Play();
    // 1000 / 13.3 is about 75 frames and 1000 / 33.3 about 30. The middle second would miss its
    // count if the loop read the period only at the start.
    EXPECT_NEAR(inSecond(0), 75, 2);
    EXPECT_NEAR(inSecond(1), 30, 2);
    EXPECT_NEAR(inSecond(2), 75, 2);
    // Frames never start closer together than the period.
    for (std::size_t i = 1; i < rec.frameTimes.size(); ++i)
        ASSERT_GT(rec.frameTimes[i] - rec.frameTimes[i - 1], 13.3 - 1e-6);
}

TEST_F(MainLoop, TheFirstFrameComesOnlyAfterTheFirstCycleChange) {
    rec.onUpdate = [](int frame) { CloseAt(frame, 2); };
    Play();
    // All the cycles are built at the start, though only the first three write events.
    EXPECT_EQ(rec.created, 59);
    ASSERT_GE(rec.events.size(), 2u);
    // The change to cycle 0 must be handled before a frame runs; otherwise an update would come
    // first or go missing.
    EXPECT_EQ(rec.events[0], "init0");
    EXPECT_EQ(rec.events[1], "update0");
    EXPECT_EQ(rec.events[2], "render0");
}

TEST_F(MainLoop, APassThatHandlesAMessageRunsNoFrame) {
    rec.onUpdate = [](int frame) {
        // All three messages are posted inside one Update, so they wait in the queue together once
        // that frame has rendered.
        if (frame == 3)
            for (int i = 0; i < 3; ++i) PostMessageA(g_hWnd, WM_USER + 9, static_cast<WPARAM>(i), 0);
        CloseAt(frame, 5);
    };
    Play();
    // The nested searches step over the first two updates to the third, then take the render that
    // follows it.
    const std::size_t third = Index("render0", Index("update0", Index("update0", Index("update0") + 1) + 1));
    ASSERT_LT(third + 4, rec.events.size());
    EXPECT_EQ(rec.events[third + 1], Msg(WM_USER + 9, 0, 0));
    EXPECT_EQ(rec.events[third + 2], Msg(WM_USER + 9, 1, 0));
    EXPECT_EQ(rec.events[third + 3], Msg(WM_USER + 9, 2, 0));
    // With the three messages directly before it, this shows that no frame ran between them.
    EXPECT_EQ(rec.events[third + 4], "update0");
    // Messages cost no frame time: the fourth frame starts one period after the third.
    EXPECT_NEAR(rec.frameTimes[3] - rec.frameTimes[2], 13.4, 0.15);
}

TEST_F(MainLoop, WhileMinimisedNoFrameRunsAndTheLoopBlocks) {
    int idle = 0;
    std::size_t framesWhenBlocked = 0;
    platform::test::SetIdleHook([&] {
        // Written to the same list as the cycles' events, so the idle calls can be placed between
        // the two size messages.
        rec.events.push_back("idle");
        framesWhenBlocked = rec.frameTimes.size();
        // The loop is blocked by now and no Update will run, so the restore has to come from this
        // hook.
        if (++idle == 3) platform::test::InjectRestore(g_hWnd);
    });
    rec.onUpdate = [](int frame) {
        if (frame == 3) platform::test::InjectMinimize(g_hWnd);
        CloseAt(frame, 6);
    };
    Play();
    EXPECT_EQ(idle, 3);
    EXPECT_EQ(framesWhenBlocked, 3u);
    const std::size_t minimised = Index(Msg(WM_SIZE, SIZE_MINIMIZED, 0));
    ASSERT_LT(minimised, rec.events.size());
    // Exactly three idle calls must lie between minimising and restoring. An update among them
    // would shift the positions checked here.
    EXPECT_EQ(rec.events[minimised + 1], "idle");
    EXPECT_EQ(rec.events[minimised + 3], "idle");
    EXPECT_EQ(rec.events[minimised + 4], Msg(WM_SIZE, SIZE_RESTORED, 0));
    EXPECT_EQ(rec.events[minimised + 5], "update0");
    EXPECT_EQ(rec.frameTimes.size(), 6u);
}

TEST_F(MainLoop, SystemKeysDebugKeysAndMouseMotionNeverReachACycle) {
    // Starts set, so the 0 checked at the end shows that a debug key was acted on and not merely
    // dropped.
    g_bDebugDraw = 1;
    rec.onUpdate = [](int frame) {
        if (frame == 2) {
            using platform::test::InjectKey;
            InjectKey(SDL_SCANCODE_F1, true);
            InjectKey(SDL_SCANCODE_F8, true);
            InjectKey(SDL_SCANCODE_F10, true);
            InjectKey(SDL_SCANCODE_F10, false);
            InjectKey(SDL_SCANCODE_LALT, true);
            InjectKey(SDL_SCANCODE_X, true, false, KMOD_LALT);
            InjectKey(SDL_SCANCODE_F4, true, false, KMOD_LALT);
            platform::test::InjectMouseMotion(100, 100);
            InjectKey(SDL_SCANCODE_A, true);
        }
        if (frame == 3) {
            // Looked at between the two F8 presses, because after the second the value is 1 again,
            // as if neither had worked.
            EXPECT_EQ(g_bFlipWait, 0);
        }
        if (frame == 4) platform::test::InjectKey(SDL_SCANCODE_F8, true);
        CloseAt(frame, 6);
    };
    Play();
    // WM_CLOSE and WM_DESTROY do reach the current cycle when the run ends, so they are left out
    // before the comparison.
    std::vector<std::string> messages;
    for (const auto& e : rec.events)
        if (e.rfind("msg", 0) == 0 && e != Msg(WM_CLOSE, 0, 0) && e != Msg(WM_DESTROY, 0, 0)) messages.push_back(e);
    const std::vector<std::string> expected = {Msg(WM_KEYDOWN, 'A', 0)};
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(g_bDebugDraw, 0);
    EXPECT_EQ(g_bFlipWait, 1);  // toggled twice
}

TEST_F(MainLoop, QuitEndsTheLoopWithoutAnotherFrame) {
    rec.onUpdate = [](int frame) {
        if (frame == 4) PostQuitMessage(0);
    };
    Play();
    // The quit is posted in the fourth Update. A loop that ran one more frame before noticing it
    // would give 5.
    EXPECT_EQ(rec.frameTimes.size(), 4u);
    // Cycles are deleted in id order, and 2 is the last id that is recorded.
    EXPECT_EQ(rec.events.back(), "delete2");
}

TEST_F(MainLoop, AChangeRequestedInUpdateLandsAfterThatFramesRender) {
    rec.onUpdate = [&](int frame) {
        if (frame == 2) PostMessageA(g_hWnd, WM_CHANGECYCLE, 1, 0);
        if (frame == 3) {
            PostMessageA(g_hWnd, WM_CHANGECYCLE, 2, 0);
            PostMessageA(g_hWnd, WM_CHANGECYCLE, 1, 0);  // two requests: each is carried out, the last wins
        }
        CloseAt(frame, 5);
    };
    Play();
    // The change asked for in frame 2 follows that frame's render0. The two requests of frame 3
    // give release1, init2, release2, init1 with no frame of cycle 2 in between. At the end all
    // three cycles are deleted, and no further release is recorded for cycle 1.
    const std::vector<std::string> expected = {
        "init0",   "update0", "render0", "update0", "render0", "release0", "init1", "update1",  "render1",
        "release1", "init2",  "release2", "init1",  "update1", "render1",  "update1", "render1",
        Msg(WM_CLOSE, 0, 1), Msg(WM_DESTROY, 0, 1), "delete0", "delete1", "delete2"};
    EXPECT_EQ(rec.events, expected);
}

TEST_F(MainLoop, CloseDestroysTheWindowAndEndsTheRun) {
    rec.onUpdate = [](int frame) { CloseAt(frame, 1); };
    Play();
    EXPECT_EQ(platform::test::WindowCount(), 0);
    EXPECT_EQ(CGame::instance(), nullptr);
    EXPECT_EQ(Count("delete0"), 1);
}

// Opens the protected counter frequency to the test; at 0 the game has no performance counter to
// time with.
class GameWithoutCounter : public CGame {
public:
    void DropCounter() { m_llFrequency = 0; }
};

TEST_F(MainLoop, WithoutAPerformanceCounterTheMillisecondClockTimesFrames) {
    rec.onUpdate = [](int) {
        if (platform::test::ClockMilliseconds() >= 1000.0) PostMessageA(g_hWnd, WM_CLOSE, 0, 0);
    };
    auto* game = new GameWithoutCounter();
    game->Init(GetModuleHandleA(nullptr), 640, 480, 16, 0, 100, 1);
    // Has to come before Run(), so that no frame is timed by the counter.
    game->DropCounter();
    game->Run();
    delete game;
    // A clock of whole milliseconds passes a 13.3 ms period only at 14, and 1000 / 14 is about 71
    // frames instead of 75.
    EXPECT_NEAR(static_cast<double>(rec.frameTimes.size()), 72.0, 4.0);
}

TEST_F(MainLoop, TheLogFileIsEmptiedAtStart) {
    // Old text is put in first, because an empty log proves nothing if the file was empty before.
    WriteFile("Log.txt", "old lines");
    rec.onUpdate = [](int frame) { CloseAt(frame, 1); };
    Play();
    EXPECT_EQ(ReadFile("Log.txt"), "");
    EXPECT_TRUE(platform::test::MessageBoxes().empty());
}

TEST_F(MainLoop, AnUnwritableLogShowsTheNoticeAndTheGameStartsAllTheSame) {
    ASSERT_EQ(::mkdir("Log.txt", 0755), 0);  // even root cannot open a folder for writing
    rec.onUpdate = [](int frame) { CloseAt(frame, 3); };
    // The notice is also printed to standard error; capturing it keeps it out of the test's own
    // output.
    testing::internal::CaptureStderr();
    Play();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform::test::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxes()[0].text, "[ERROR] Delete Log File Failed");
    EXPECT_EQ(platform::test::MessageBoxes()[0].caption, "[ERROR]");
    EXPECT_EQ(rec.frameTimes.size(), 3u);
}

// The player's keys, volumes and gamma survive a start and an exit of the whole game: the game
// data reads the file once the input device can name its keys, and writes it before that goes.
TEST_F(MainLoop, TheSettingsFileIsTakenAtStartAndWrittenBackAtExit) {
    datawriter::SettingsFile custom = datawriter::DefaultSettings();
    custom.keys[0] = "W";             // one player, Up
    custom.keys[9] = "NUM_0";         // player 1, Left
    custom.keys[11] = "F5";           // player 1, Attack
    custom.keys[20] = "RIGHT_SHIFT";  // player 2, Special
    custom.gammaPercent = 85;
    custom.bgm = 40;
    custom.sfx = 60;
    WriteFile("Data/init.dat", datawriter::SettingsText(custom));

    // Each line of a block of the file, Up to Special, and its place in the key map.
    static constexpr int kPlace[7] = {KEYMAP_UP, KEYMAP_DOWN, KEYMAP_LEFT, KEYMAP_RIGHT,
                                      KEYMAP_ATTACK, KEYMAP_JUMP, KEYMAP_SPECIAL};
    std::array<std::string, 21> keys;
    int bgm = 0, sfx = 0;
    float gamma = 0.0f;
    rec.onUpdate = [&](int frame) {
        // Read inside the frame, as the game and its record are gone once Play() returns.
        const GameRecord& r = CGame::instance()->GetEngine()->m_pData->m_GameRecord;
        for (int line = 0; line < 21; ++line)
            keys[static_cast<std::size_t>(line)] = CKZDirectInput::KeySlotName(r.KeyMap[line / 7 * 7 + kPlace[line % 7]]);
        bgm = g_nBgmVolume;
        sfx = g_nEffectVolume;
        gamma = g_fGamma;
        g_nBgmVolume = 50;  // as the options screen leaves them
        g_nEffectVolume = 33;
        CloseAt(frame, 1);
    };
    Play();
    EXPECT_EQ(keys, custom.keys);
    EXPECT_EQ(bgm, 40);
    EXPECT_EQ(sfx, 60);
    EXPECT_FLOAT_EQ(gamma, 0.85f);
    // Only the volumes differ from the file read at the start, so the comparison also shows that
    // keys and gamma come back unchanged.
    custom.bgm = 50;
    custom.sfx = 33;
    EXPECT_EQ(ReadFile("Data/init.dat"), datawriter::SettingsText(custom));
}

LRESULT OtherGameProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

TEST_F(MainLoop, ASecondGameShowsTheNoticeAndLeavesWithoutAWindow) {
    WNDCLASSA wc{};
    wc.lpfnWndProc = &OtherGameProc;
    wc.lpszClassName = "TAVRO00";
    RegisterClassA(&wc);
    // The class name and title stand in for a running game; the notice below depends on this
    // window being found.
    ASSERT_NE(CreateWindowExA(0, "TAVRO00", "TAVRO", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, 1), 0);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform::test::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxes()[0].caption, "[알림]");
    EXPECT_EQ(platform::test::MessageBoxes()[0].text, "\"Kelmora Tavro\"가 이미 실행되고 있습니다.");
    // The one window is the test's own, and with no cycle created the second game left before it
    // built anything.
    EXPECT_EQ(platform::test::WindowCount(), 1);
    EXPECT_EQ(rec.created, 0);
}

// The real program, twice: the second finds the first's window and leaves with code 0.
TEST_F(MainLoop, TheGameProgramRefusesASecondInstance) {
    kztest::WriteClip("Data/Media/LOGO.mpg");  // the first screen needs its movie
    const std::string game = std::string(KZ_BINARY_DIR) + "/game";
    // The argument list takes pointers to writable characters, so the path is copied, and a null
    // pointer ends the list.
    std::string arg0 = game;
    char* argv[] = {arg0.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The game opens its files by relative path, so it must start in the test's folder, where the
    // clip was written.
    posix_spawn_file_actions_addchdir_np(&actions, Folder().c_str());
    pid_t first = 0;
    ASSERT_EQ(posix_spawn(&first, game.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    bool found = false;
    // Waits up to 1000 times 10 ms, about ten seconds. The second program may start only when the
    // window exists, or it would find nothing and run as the first.
    for (int i = 0; i < 1000 && !found; ++i) {
        found = FindWindowA("TAVRO00", "TAVRO") != nullptr;
        if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(found);
    const kztest::ProgramResult second = kztest::RunProgram(game, Folder());
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_NE(second.standardError.find("[알림]"), std::string::npos) << second.standardError;

    // Asked to stop, the first closes its window and ends normally.
    ::kill(first, SIGTERM);
    int status = 0;
    ::waitpid(first, &status, 0);
    // False if the signal itself had killed the process, so this tells an orderly exit from a
    // forced one.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(FindWindowA("TAVRO00", "TAVRO"), nullptr);
}

}  // namespace
