// Esc skips the opening, and a player's press lasts longer than the skip needs: the hero choice
// that follows must take neither the same press nor the keyboard's repeats of it for an Esc of
// its own. Played through the game's real main loop on the virtual clock, with Esc held across
// the change as a keyboard holds it: one key-down, the repeats from half a second on, one key-up;
// and by the real game on a virtual X server, whose keyboard repeats the held key itself.
#include "tests/flow/GameOnX.h"
#include "tests/flow/GameScript.h"

#include <SDL.h>

#include <string>

namespace {

using kztest::Step;

constexpr double kRepeatDelay = 500.0;  // a keyboard's auto-repeat, in milliseconds
constexpr double kRepeatEvery = 33.0;

class HeldEscape : public kztest::ScriptedGame, public ::testing::WithParamInterface<double> {};

TEST_P(HeldEscape, ThroughTheOpeningReachesTheHeroChoiceAndItStays) {
    const double hold = GetParam();
    bool held = false;
    double pressedAt = 0, nextRepeat = 0;
    eachFrame = [&](int) {
        if (!held) return;
        const double now = platform::test::ClockMilliseconds();
        if (now - pressedAt >= hold) {
            Up(SDL_SCANCODE_ESCAPE);
            held = false;
            return;
        }
        for (; nextRepeat <= now; nextRepeat += kRepeatEvery)
            platform::test::InjectKey(SDL_SCANCODE_ESCAPE, true, true);
    };
    const std::vector<Step> steps = {
        {CYCLE_INTRO, 6, [] { Tap(SDL_SCANCODE_A); }},
        {CYCLE_MAINMENU, 10, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_OPENING, 20, [&] {
             Down(SDL_SCANCODE_ESCAPE);
             held = true;
             pressedAt = platform::test::ClockMilliseconds();
             nextRepeat = pressedAt + kRepeatDelay;
         }},
        // Some 2.7 seconds into the hero choice, long after the key went up: still there, and
        // a new press of Esc leads back to the menu, where the next one ends the game.
        {CYCLE_CHARACTERSELECT, 200, [&] {
             EXPECT_FALSE(held);
             Tap(SDL_SCANCODE_ESCAPE);
         }},
        {CYCLE_MAINMENU, 10, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    const std::vector<int> visits = Play(steps);
    EXPECT_EQ(visits, (std::vector<int>{CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_OPENING, CYCLE_CHARACTERSELECT,
                                        CYCLE_MAINMENU, CYCLE_EXIT}));
}

INSTANTIATE_TEST_SUITE_P(Holds, HeldEscape, ::testing::Values(30.0, 150.0, 1200.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "ms";
                         });

class HeldEscapeOnX : public kztest::GameOnX {
protected:
    HeldEscapeOnX() : GameOnX("held_escape") {}
};

// How many points of a grid over the columns of the two heroes no cursor stands on (Sorrin's and
// Bexil's, above the information panel) differ from the hero choice's background by more than a
// 16-bit screen rounds.
int OffTheHeroChoice(const kztest::Shot& look, const kztest::Shot& background) {
    int off = 0;
    for (int left : {20, 420})
        for (int y = 0; y < 250; y += 10)
            for (int x = left; x < left + 200; x += 10)
                if (!kztest::SameOnScreen(look.At(x, y), background.At(x, y))) ++off;
    return off;
}

TEST_F(HeldEscapeOnX, EscapeHeldThroughTheOpeningForASecondLeavesTheRealGameOnTheHeroChoice) {
    StartGame();
    if (HasFatalFailure()) return;
    Wait(1.0);
    Tap("a");  // the intro's movie ends
    Wait(1.5);
    Tap("Return");  // a new game for one player: the opening scene
    Wait(1.0);
    Hold("Escape", 1.2);
    Wait(1.0);
    ASSERT_TRUE(GameRuns()) << "the game ended";
    const kztest::Shot look = Look("choice.ppm");
    Keep("choice.ppm", "hero_choice");
    ASSERT_EQ(Tool({"convert", "Data/UI/CS_BG.bmp", "-depth", "8", "ppm:background.ppm"}), 0);
    kztest::Shot background;
    ASSERT_TRUE(kztest::ReadPpm("background.ppm", background));
    EXPECT_EQ(OffTheHeroChoice(look, background), 0);

    // A new press of Esc goes back to the menu, and the next one there ends the game.
    Tap("Escape");
    Wait(1.0);
    Tap("Escape");
    EXPECT_EQ(GameEnds(20), 0);
}

}  // namespace
