// Esc skips the opening, and a player's press lasts longer than the skip needs: the hero choice
// that follows must take neither the same press nor the keyboard's repeats of it for an Esc of
// its own. Played through the game's real main loop on the virtual clock, with Esc held across
// the change as a keyboard holds it: one key-down, the repeats from half a second on, one key-up.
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

}  // namespace
