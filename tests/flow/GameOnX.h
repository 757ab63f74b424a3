// The real game under a virtual X server, played as a user plays it: real key events (xdotool,
// through the XTEST extension) into its window, and the player's eyes are screenshots of the
// X server (ImageMagick's import). The game runs in the test's folder, on the demo tree; the
// looks a test keeps are written to a folder of the build for people to look at. Without Xvfb,
// xdotool or ImageMagick the test is skipped.
#pragma once

#include "objects/TypeTable.h"
#include "tests/flow/DemoTreeCopy.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualX.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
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

    void SetUp() override {
        Headless::SetUp();
        for (const char* tool : {"Xvfb", "xdotool", "import", "convert"})
            if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed: the game is not played on a virtual X server";
        std::string error;
        if (!x_.Start("640x480x24", error)) GTEST_SKIP() << "no virtual X server: " << error;
        ASSERT_TRUE(PutDemoTree(Folder(), error, {1})) << error;  // the forest only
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

    VirtualX x_;
    pid_t game_ = -1;
    std::map<std::string, bool> held_;
    std::string keptFolder_;
    std::string shots_;
    std::vector<std::string> kept_;
};

}  // namespace kztest
