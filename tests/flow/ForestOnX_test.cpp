// The real game under a virtual X server, played as a user plays it: real key events (xdotool,
// through the XTEST extension) into its window, and the player's eyes are screenshots of the
// X server (ImageMagick's import). A new game for one player, the hero choice, the first stage
// part played by the same rhythm as the in-process test (ForestRhythm.h) to the guardian's fall,
// the scene after the part, the main menu, and out. The pictures are kept in the build folder
// ("forest/*.png") for people to look at. Without Xvfb, xdotool or ImageMagick the test is
// skipped.
#include "objects/TypeTable.h"
#include "stage/object/ObjectTypes.h"
#include "stage/world/StageFiles.h"
#include "tests/flow/ForestRhythm.h"
#include "tests/support/Headless.h"
#include "tests/support/VirtualX.h"
#include "tools/datawriter/DemoTree.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr double kFrameSeconds = 0.0133;  // the game's frame period

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((folders.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A screenshot of the whole X screen, as 0xRRGGBB pixels.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<std::size_t>(y * width + x)] : 0;
    }
};

// Reads a binary PPM (P6, 8 bits a channel) as import writes it.
bool ReadPpm(const std::string& path, Shot& shot) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> shot.width >> shot.height >> maxValue) || magic != "P6" || maxValue != 255 ||
        shot.width <= 0 || shot.height <= 0 || shot.width > 4096 || shot.height > 4096)
        return false;
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(shot.width * shot.height * 3));
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) return false;
    shot.pixels.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i)
        shot.pixels[i] = static_cast<std::uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    return true;
}

class ForestOnX : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        for (const char* tool : {"Xvfb", "xdotool", "import", "convert"})
            if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed: the game is not played on a virtual X server";
        std::string error;
        if (!x_.Start("640x480x24", error)) GTEST_SKIP() << "no virtual X server: " << error;
        ASSERT_TRUE(datawriter::WriteDemoTree(Folder(), &SpawnsOf, error)) << error;
        shots_ = std::string(KZ_BINARY_DIR) + "/forest";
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
    // The game's exit code once it has ended by itself within `seconds`; -1 otherwise.
    int GameEnds(int seconds) {
        for (auto until = Clock::now() + std::chrono::seconds(seconds); Clock::now() < until;) {
            int status = 0;
            if (::waitpid(game_, &status, WNOHANG) == game_) {
                game_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(milliseconds(50));
        }
        return -1;
    }

    void Press(const std::string& key, bool down) {
        bool& held = held_[key];
        if (held == down) return;
        held = down;
        Tool({"xdotool", down ? "keydown" : "keyup", key});
    }
    // A key held over a few frames, for the screens that look at the keys held.
    void Hold(const std::string& key) {
        Press(key, true);
        Wait(0.1);
        Press(key, false);
    }
    // A key pressed and let go at once, as the menus want it: the screen it leads to must not
    // find it still held.
    void Tap(const std::string& key) { Tool({"xdotool", "key", "--delay", "1", key}); }
    static void Wait(double seconds) { std::this_thread::sleep_for(milliseconds(static_cast<int>(seconds * 1000))); }

    // What the X server shows now.
    Shot Look(const std::string& ppm = "look.ppm") {
        Shot shot;
        EXPECT_EQ(Tool({"import", "-display", x_.Display(), "-window", "root", "-depth", "8", "ppm:" + ppm}), 0);
        EXPECT_TRUE(ReadPpm(ppm, shot)) << ppm;
        return shot;
    }
    // Keeps a look as a picture in the build folder.
    void Keep(const std::string& ppm, const std::string& name) {
        EXPECT_EQ(Tool({"convert", ppm, shots_ + "/" + name + ".png"}), 0) << name;
        kept_.push_back(name);
    }
    static bool WordsShown(const Shot& shot) {
        return kztest::ShowsWordsBox([&](int x, int y) { return shot.At(x, y); });
    }

    kztest::VirtualX x_;
    pid_t game_ = -1;
    std::map<std::string, bool> held_;
    std::string shots_;
    std::vector<std::string> kept_;
};

TEST_F(ForestOnX, TheRealGamePlayedByKeysToTheClearOfTheFirstPart) {
    game_ = Spawn({KZ_BINARY_DIR "/game"});
    ASSERT_GT(game_, 0);
    // Its window (the game runs in the test's folder, on the demo tree), and the keyboard given
    // to it.
    ASSERT_EQ(Tool({"timeout", "30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "TAVRO", "windowfocus",
                    "--sync"}),
              0)
        << "the game's window did not appear";

    // The intro's movie, ended by a key; the main menu; a new game; the opening scene passed
    // over; the hero to the right of the first.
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

    // The part, by the rhythm: the player looks at the screen every half second until the
    // guardian speaks, then every second and a half; the part is over when its recording is
    // written (the stage is gone).
    bool guardianSpoke = false, stageKept = false;
    std::deque<std::pair<Clock::time_point, std::string>> recent;  // the last looks at the fight
    const Clock::time_point start = Clock::now();
    Clock::time_point nextLook = start;
    int looks = 0;
    while (!std::filesystem::exists("Stage1.rec")) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ASSERT_LT(seconds, 240.0) << "the part did not end";
        if (int status = 0; ::waitpid(game_, &status, WNOHANG) == game_) {
            game_ = -1;
            FAIL() << "the game ended during the part";
        }
        const kztest::ForestKeys keys = kztest::ForestRhythm(static_cast<int>(seconds / kFrameSeconds), guardianSpoke);
        Press("Right", keys.right);
        Press("o", keys.jump);
        Press("i", keys.attack);
        if (Clock::now() < nextLook) {
            std::this_thread::sleep_for(milliseconds(4));
            continue;
        }
        const std::string ppm = "fight" + std::to_string(looks++ % 8) + ".ppm";
        const Shot shot = Look(ppm);
        if (!stageKept && seconds > 8) {
            Keep(ppm, "stage");
            stageKept = true;
        }
        if (!guardianSpoke && WordsShown(shot)) {
            guardianSpoke = true;
            Keep(ppm, "guardian_speaks");
        }
        if (guardianSpoke) {
            recent.emplace_back(Clock::now(), ppm);
            if (recent.size() > 6) recent.pop_front();
        }
        nextLook = Clock::now() + milliseconds(guardianSpoke ? 1500 : 500);
    }
    for (const char* key : {"Right", "o", "i"}) Press(key, false);
    EXPECT_TRUE(guardianSpoke);
    // The part ends a little over 500 frames (some 6.7 seconds) after its clear: a look three
    // seconds or more before its end shows the cleared part.
    const Clock::time_point ended = Clock::now();
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
        if (ended - it->first >= std::chrono::seconds(3)) {
            Keep(it->second, "clear");
            break;
        }

    // The scene after the part: its words are up.
    Wait(1.5);
    const Shot scene = Look("scene.ppm");
    Keep("scene.ppm", "scene_after");
    EXPECT_TRUE(WordsShown(scene)) << "no scene after the part";
    // Escape: the stage's boss part, which the demo does not have, and the main menu; Escape
    // there ends the game.
    Tap("Escape");
    Wait(2.0);
    Look("back.ppm");
    Keep("back.ppm", "menu_after");
    Tap("Escape");
    EXPECT_EQ(GameEnds(20), 0);

    // The recording the part left: the player's run east, jumps and shots, and the steps it
    // took to the end.
    std::ifstream in("Stage1.rec", std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    StageRecording recording;
    ASSERT_EQ(ParseStageRecording(bytes, recording), RecordingError::None);
    EXPECT_GT(recording.nStepCount, 2000u);
    BYTE seen = 0;
    for (DWORD i = 0; i < recording.nStepCount && i < recording.commands[0].size(); ++i) seen |= recording.commands[0][i];
    EXPECT_EQ(seen, CMD_RIGHT | CMD_JUMP | CMD_ATTACK);
    EXPECT_EQ(kept_.size(), 8u);
}

}  // namespace
