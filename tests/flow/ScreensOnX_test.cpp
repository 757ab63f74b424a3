// Every screen on a real display: the game runs under a virtual X server, is played through its
// screens, and takes a screenshot of each itself (the Pause key). The pictures are kept in the
// build folder ("screens/*.png") for people to look at; the test checks that each was written,
// that it is what the game had on its screen, and that the X server showed the same.
#include "tests/flow/GameScript.h"
#include "tests/support/VirtualX.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace {

using kztest::Step;

// Runs a program with arguments, without a shell; its exit code.
int RunTool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ScreensOnX : public kztest::ScriptedGame {
protected:
    void SetUp() override {
        // The display driver is chosen when video starts, once a process (ctest runs each test
        // in a process of its own).
        if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already started in this process";
        std::string error;
        ASSERT_TRUE(x_.Start("640x480x24", error)) << error;
        ::setenv("DISPLAY", x_.Display().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ScriptedGame::SetUp();
    }

    // Pause, as the player presses it: the game saves what is on its screen.
    void Photograph(const std::string& name) {
        Tap(SDL_SCANCODE_PAUSE);
        names_.push_back(name);
    }
    // What the X server shows now, as a picture file.
    void CaptureDisplay(const std::string& path) {
        EXPECT_EQ(RunTool({"import", "-display", x_.Display(), "-window", "root", path}), 0);
    }

    kztest::VirtualX x_;
    std::vector<std::string> names_;
};

TEST_F(ScreensOnX, EveryScreenPhotographsItself) {
    const std::string shots = std::string(KZ_BINARY_DIR) + "/screens";
    std::filesystem::create_directories(shots);
    std::vector<Step> steps = {
        {CYCLE_INTRO, 60, [&] { Photograph("intro"); }},  // like any key, it also ends the movie
        {CYCLE_MAINMENU, 40, [&] {
             Photograph("main_menu");
             CaptureDisplay("display.png");
         }},
        {CYCLE_MAINMENU, 60, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 80, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 81, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_SETOPT, 3, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 10, [&] { Photograph("options"); }},
        {CYCLE_SETOPT, 11, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_SETOPT, 12, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_SETOPT, 13, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_LOADGAME, 10, [&] { Photograph("load_game"); }},
        {CYCLE_LOADGAME, 11, [] { Tap(SDL_SCANCODE_RETURN); }},  // slot 1: stage 1
        {CYCLE_STAGE1_LOADING, 1, [&] { Photograph("loading"); }},
        {CYCLE_STAGE1_GAME, 60, [&] { Photograph("stage"); }},
        {CYCLE_STAGE1_GAME, 61, [] { Go(CYCLE_GAMEOVER); }},
        {CYCLE_GAMEOVER, 141, [&] { Photograph("game_over"); }},  // like any key, it also leaves
        {CYCLE_MAINMENU, 20, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_MAINMENU, 40, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_MAINMENU, 41, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_OPENING, 40, [&] { Photograph("opening_scene"); }},  // the scene moves on at a key
        {CYCLE_OPENING, 41, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_CHARACTERSELECT, 2, [] { Down(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 3, [] { Up(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 80, [&] { Photograph("character_select"); }},
        {CYCLE_CHARACTERSELECT, 81, [] { Down(SDL_SCANCODE_I); }},
        {CYCLE_CHARACTERSELECT, 82, [] { Up(SDL_SCANCODE_I); }},
        {CYCLE_CHARACTERSELECT, 95, [&] { Photograph("character_chosen"); }},
        {CYCLE_STAGE1_GAME, 2, [&] {
             Record().nGold[0] = 31;
             Record().nSilver[0] = 17;
             Record().nRescued[0][1] = 4;
             Go(CYCLE_STAGE8_EPILOGUE);
         }},
        {CYCLE_STAGE8_EPILOGUE, 2, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_ENDING, 40, [&] { Photograph("ending_scene"); }},
        {CYCLE_ENDING, 41, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_CREDIT, 60, [&] { Photograph("staff_roll"); }},
        {CYCLE_CREDIT, 61, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_STAGESCORE, 15, [&] { Photograph("score"); }},
        {CYCLE_STAGESCORE, 16, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    const std::vector<int> visits = Play(steps);
    EXPECT_EQ(visits.back(), CYCLE_EXIT);

    // One picture per Pause, in order, each a whole 640 x 480 screen of the game.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        SCOPED_TRACE(names_[i]);
        char shot[64];
        std::snprintf(shot, sizeof shot, "screenshot/SCREEN_%04zu.bmp", i);
        const std::string bmp = Slurp(shot);
        ASSERT_EQ(bmp.size(), 54u + 640u * 480u * 3u);
        // Not one colour all over: the screen had something on it.
        EXPECT_NE(bmp.find_first_not_of(bmp[54], 54), std::string::npos);
        EXPECT_EQ(RunTool({"convert", shot, shots + "/" + names_[i] + ".png"}), 0);
    }
    char after[64];
    std::snprintf(after, sizeof after, "screenshot/SCREEN_%04zu.bmp", names_.size());
    EXPECT_FALSE(std::filesystem::exists(after));

    // The X server showed what the game photographed: the menu, pixel for pixel (within the
    // rounding of 16-bit colours).
    EXPECT_EQ(RunTool({"compare", "-metric", "AE", "-fuzz", "4%", "display.png", "screenshot/SCREEN_0001.bmp", "null:"}), 0);
}

}  // namespace
