// The real game under a virtual X server, played as a user plays it: real key events (xdotool,
// through the XTEST extension) into its window, and the player's eyes are screenshots of the
// X server (ImageMagick's import). The game runs in the test's folder, on the demo tree; the
// looks a test keeps are written to a folder of the build for people to look at. Without Xvfb,
// xdotool or ImageMagick the test is skipped.
#pragma once

#include "objects/TypeTable.h"
#include "tests/flow/DemoTreeCopy.h"
#include "tests/flow/ForestRhythm.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualX.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kztest {

class GameOnX : public Headless {
protected:
    using Clock = std::chrono::steady_clock;

    // `kept`: the folder of the build the kept looks go to.
    explicit GameOnX(std::string kept) : keptFolder_(std::move(kept)) {}

    // The stage parts the tree gets.
    std::set<int> stageParts = {1};

    void SetUp() override {
        Headless::SetUp();
        for (const char* tool : {"Xvfb", "xdotool", "import", "convert"})
            if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed: the game is not played on a virtual X server";
        std::string error;
        if (!x_.Start("640x480x24", error)) GTEST_SKIP() << "no virtual X server: " << error;
        ASSERT_TRUE(PutDemoTree(Folder(), error, stageParts)) << error;
        shots_ = std::string(KZ_BINARY_DIR) + "/" + keptFolder_;
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        for (const auto& [key, down] : held_)
            if (down) Tool({"xdotool", "keyup", key});
        if (game_ > 0) {
            ::kill(game_, SIGKILL);
            ::waitpid(game_, nullptr, 0);
        }
        Headless::TearDown();
    }

    // The environment of everything started here: the virtual display, real video, no sound
    // device (there is none to be had), and no leak report of the X libraries.
    std::vector<std::string> Environment() const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            bool dropped = false;
            for (const char* drop : {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "SDL_AUDIODRIVER=", "ASAN_OPTIONS="})
                dropped |= entry.rfind(drop, 0) == 0;
            if (!dropped) env.push_back(entry);
        }
        for (const char* add : {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"})
            env.push_back(add);
        env.push_back("DISPLAY=" + x_.Display());
        return env;
    }
    pid_t Spawn(std::vector<std::string> args) {
        std::vector<std::string> env = Environment();
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
        return pid;
    }
    // Runs a tool to its end; its exit code.
    int Tool(const std::vector<std::string>& args) {
        const pid_t pid = Spawn(args);
        if (pid <= 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Starts the game and gives the keyboard to its window.
    void StartGame() {
        game_ = Spawn({KZ_BINARY_DIR "/game"});
        ASSERT_GT(game_, 0);
        ASSERT_EQ(Tool({"timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "TAVRO",
                        "windowfocus", "--sync"}),
                  0)
            << "the game's window did not appear";
    }
    // Whether the game is still running.
    bool GameRuns() {
        if (game_ <= 0) return false;
        int status = 0;
        if (::waitpid(game_, &status, WNOHANG) != game_) return true;
        game_ = -1;
        return false;
    }
    // The game's exit code once it has ended by itself within `seconds`; -1 otherwise.
    int GameEnds(int seconds) {
        for (auto until = Clock::now() + std::chrono::seconds(seconds); Clock::now() < until;) {
            int status = 0;
            if (::waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

    // A key goes down or up: one event, as the keyboard sends it (the X server repeats a held
    // key as a keyboard does).
    void Press(const std::string& key, bool down) {
        bool& held = held_[key];
        if (held == down) return;
        held = down;
        Tool({"xdotool", down ? "keydown" : "keyup", key});
    }
    // A key held over a few frames, for the screens that look at the keys held.
    void Hold(const std::string& key, double seconds = 0.1) {
        Press(key, true);
        Wait(seconds);
        Press(key, false);
    }
    // A key pressed and let go at once, as the menus want it: the screen it leads to must not
    // find it still held.
    void Tap(const std::string& key) { Tool({"xdotool", "key", "--delay", "1", key}); }
    static void Wait(double seconds) {
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    }

    // What the X server shows now.
    Shot Look(const std::string& ppm = "look.ppm") {
        Shot shot;
        EXPECT_TRUE(x_.Capture(ppm, shot)) << ppm;
        return shot;
    }
    // Keeps a look as a picture in the build folder.
    void Keep(const std::string& ppm, const std::string& name) {
        EXPECT_EQ(Tool({"convert", ppm, shots_ + "/" + name + ".png"}), 0) << name;
        kept_.push_back(name);
    }

    // From the intro's movie, ended by a key, to the first stage part: the main menu, a new
    // game, the opening scene passed over, the hero to the right of the first, the loading
    // picture. Keeps a look at the menu, the hero choice and the loading picture.
    void IntoTheFirstPart() {
        Wait(1.0);
        Tap("a");
        Wait(1.5);
        Look("menu.ppm");
        Keep("menu.ppm", "menu");
        Tap("Return");
        Wait(1.0);
        Tap("Escape");
        Wait(1.0);
        Hold("Right");
        Wait(0.5);
        Look("choice.ppm");
        Keep("choice.ppm", "hero_choice");
        Hold("i");
        Wait(2.0);  // the choice flashes, then the loading picture
        Look("loading.ppm");
        Keep("loading.ppm", "loading");
        Wait(3.0);
    }

    static bool WordsShown(const Shot& shot) {
        return ShowsWordsBox([&](int x, int y) { return shot.At(x, y); });
    }

    // Plays stage part `part`, which is on the screen, by the rhythm (ForestRhythm.h): the
    // player looks at the screen every half second until the guardian speaks, then every second
    // and a half; the part is over when its recording is written (the stage is gone). Keeps a
    // look at the part, at the guardian's words and at the cleared part, named after `prefix`.
    // Whether the guardian spoke.
    bool PlayPart(int part, const std::string& prefix) {
        constexpr double kFrameSeconds = 0.0133;  // the game's frame period
        const std::string recording = "Stage" + std::to_string(part) + ".rec";
        bool guardianSpoke = false, stageKept = false;
        std::deque<std::pair<Clock::time_point, std::string>> recent;  // the last looks at the fight
        const Clock::time_point start = Clock::now();
        Clock::time_point nextLook = start;
        int looks = 0;
        while (!std::filesystem::exists(recording)) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (seconds > 240.0) {
                ADD_FAILURE() << "part " << part << " did not end";
                break;
            }
            if (int status = 0; ::waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                ADD_FAILURE() << "the game ended during part " << part << " ("
                              << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                                      : "exit code " + std::to_string(WEXITSTATUS(status)))
                              << ")";
                break;
            }
            const ForestKeys keys = ForestRhythm(static_cast<int>(seconds / kFrameSeconds), guardianSpoke);
            Press("Right", keys.right);
            Press("o", keys.jump);
            Press("i", keys.attack);
            if (Clock::now() < nextLook) {
                std::this_thread::sleep_for(std::chrono::milliseconds(4));
                continue;
            }
            const std::string ppm = "fight" + std::to_string(looks++ % 8) + ".ppm";
            const Shot shot = Look(ppm);
            if (!stageKept && seconds > 8) {
                Keep(ppm, prefix + "stage");
                stageKept = true;
            }
            if (!guardianSpoke && WordsShown(shot)) {
                guardianSpoke = true;
                Keep(ppm, prefix + "guardian_speaks");
            }
            if (guardianSpoke) {
                recent.emplace_back(Clock::now(), ppm);
                if (recent.size() > 6) recent.pop_front();
            }
            nextLook = Clock::now() + std::chrono::milliseconds(guardianSpoke ? 1500 : 500);
        }
        for (const char* key : {"Right", "o", "i"}) Press(key, false);
        // A part ends a little over 500 frames (some 6.7 seconds) after its clear: a look three
        // seconds or more before its end shows the cleared part.
        const Clock::time_point ended = Clock::now();
        for (auto it = recent.rbegin(); it != recent.rend(); ++it)
            if (ended - it->first >= std::chrono::seconds(3)) {
                Keep(it->second, prefix + "clear");
                break;
            }
        return guardianSpoke;
    }

    VirtualX x_;
    pid_t game_ = -1;
    std::map<std::string, bool> held_;
    std::string keptFolder_;
    std::string shots_;
    std::vector<std::string> kept_;
};

}  // namespace kztest
