// The game played as a player would, through its real main loop on the demo tree: the cycles
// it passes through in order, pixels of every screen, and the levels written at the end.
#include "tests/flow/GameScript.h"
#include "tools/datawriter/SettingsWriter.h"

#include <SDL.h>

namespace {

using kztest::Step;
using PlayThrough = kztest::ScriptedGame;

TEST_F(PlayThrough, ThroughEveryScreenAndOut) {
    datawriter::SaveSlot saved;  // slot 1: Sorrin alone in stage 1's boss part
    saved.hero[0] = 3;
    saved.hero[1] = 1;
    saved.lives[0] = 5;
    saved.stage = 2;
    datawriter::SaveSlot broken = saved;  // slot 2: a hero no game has
    broken.hero[0] = 7;
    std::string error;
    ASSERT_TRUE(datawriter::WriteSaveSlot("save/save01.sav", saved, error)) << error;
    ASSERT_TRUE(datawriter::WriteSaveSlot("save/save02.sav", broken, error)) << error;
    g_nDifficulty = 2;

    std::vector<Step> steps = {
        // The intro: a key in the first five frames does nothing, the sixth frame on it skips.
        {CYCLE_INTRO, 3, [] { Tap(SDL_SCANCODE_A); }},
        {CYCLE_INTRO, 6, [] { Tap(SDL_SCANCODE_A); }},
        // The menu: Enter waits for the sixth frame, Up and Down for the move timer.
        {CYCLE_MAINMENU, 1, [&] { Shows("MA_Single.bmp", 69, 210, 20, 18); }},
        {CYCLE_MAINMENU, 2, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_MAINMENU, 3, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 20, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 21, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 40, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 41, [&] {
             Shows("MA_Option.bmp", 69, 291, 20, 18);
             Shows("MA_Logo.bmp", 162, 23, 160, 60);
             Tap(SDL_SCANCODE_RETURN);
         }},
        // Options: music up a step, effects down two, difficulty up, then the saved games.
        {CYCLE_SETOPT, 1, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_SETOPT, 2, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 3, [] { Tap(SDL_SCANCODE_LEFT); }},
        {CYCLE_SETOPT, 4, [] { Tap(SDL_SCANCODE_LEFT); }},
        {CYCLE_SETOPT, 5, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 6, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_SETOPT, 7, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 8, [&] {
             EXPECT_EQ(g_nBgmVolume, 64);
             EXPECT_EQ(g_nEffectVolume, 16);
             EXPECT_EQ(g_nDifficulty, 3);
             Shows("OP_LoadGame.bmp", 60, 369, 95, 5);
             Tap(SDL_SCANCODE_RETURN);
         }},
        // Load game: the broken and the missing slot load nothing; slot 1 goes to stage 1.
        {CYCLE_LOADGAME, 6, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_LOADGAME, 7, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_LOADGAME, 8, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_LOADGAME, 9, [] { Tap(SDL_SCANCODE_SPACE); }},
        {CYCLE_LOADGAME, 10, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_LOADGAME, 11, [&] {
             Shows("LD_SorrinFace.bmp", 76, 148, 30, 35);
             Shows("LD_Slot02.bmp", 248, 112, 30, 36);  // the broken slot shows nobody
             Shows("LD_ST1.bmp", 72, 266, 77, 14);
             Tap(SDL_SCANCODE_RETURN);
         }},
        // The loading picture of stage 1 is on the screen while its game part starts: a game saved
        // in the boss part goes on from the stage's game part.
        {CYCLE_STAGE1_LOADING, 1, [&] {
             EXPECT_EQ(Record().nStage, 2);
             Shows("Loading\\stage1.bmp", 0, 0, 320, 200);
         }},
        {CYCLE_STAGE1_GAME, 1, [&] { EXPECT_EQ(Record().nStage, 1); }},
        {CYCLE_STAGE1_GAME, 3, [] { Go(CYCLE_GAMEOVER); }},  // every player is out
        // Game over: keys wait for the title's eleventh pixel.
        {CYCLE_GAMEOVER, 5, [] { Tap(SDL_SCANCODE_A); }},
        {CYCLE_GAMEOVER, 12, [&] {
             Shows("GO_GAMEOVER.bmp", 82, 12, 42, 16);  // the top of the G
             Tap(SDL_SCANCODE_A);
         }},
        // Back on the menu, on the options button chosen last: up twice to one player.
        {CYCLE_MAINMENU, 1, [&] { Shows("MA_Option.bmp", 69, 291, 20, 18); }},
        {CYCLE_MAINMENU, 16, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_MAINMENU, 32, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_MAINMENU, 33, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_OPENING, 2, [] { Tap(SDL_SCANCODE_ESCAPE); }},  // the opening scene, skipped
        // One player: Right held moves the cursor twice in 12 frames, then P takes Sorrin.
        {CYCLE_CHARACTERSELECT, 1, [] { Down(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 13, [] { Up(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 30, [] { Down(SDL_SCANCODE_P); }},
        {CYCLE_CHARACTERSELECT, 31, [&] {
             Up(SDL_SCANCODE_P);
             EXPECT_EQ(ScreenPixel(320, 100), Device().ConvertColor(0xFFFFFF));  // the flash
         }},
        {CYCLE_CHARACTERSELECT, 116, [&] { EXPECT_EQ(Record().nHero[0], 1); }},  // not stored yet
        {CYCLE_STAGE1_LOADING, 1, [&] { Shows("Loading\\stage1.bmp", 0, 0, 320, 200); }},
        {CYCLE_STAGE1_GAME, 1, [&] {
             EXPECT_EQ(Record().nHero[0], 3);
             EXPECT_EQ(Record().nHero[1], 1);
             EXPECT_EQ(Record().nLives[1], -1);
             // What the game would have gathered by its end.
             Record().nGold[0] = 12;
             Record().nSilver[0] = 7;
             Record().nRescued[0][2] = 3;
             Go(CYCLE_STAGE8_EPILOGUE);  // as the last boss's defeat will
         }},
        {CYCLE_STAGE8_EPILOGUE, 10, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_ENDING, 10, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        // The staff roll: Esc waits for the sixth tick; pages change with the ticks.
        {CYCLE_CREDIT, 30, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_CREDIT, 60, [&] { Shows("Staff\\STAFF_0000.bmp", 0, 0, 320, 190); }},
        {CYCLE_CREDIT, 500, [&] {
             Shows("Staff\\STAFF_0001.bmp", 0, 0, 320, 190);
             Tap(SDL_SCANCODE_ESCAPE);
         }},
        // The score: (3 x 3 + 12 x 2 + 7) x 100 = 4000, keys from the eleventh frame.
        {CYCLE_STAGESCORE, 5, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_STAGESCORE, 11, [&] {
             Shows("SC_Sorrin.bmp", 88, 137, 90, 100);
             for (int i = 0; i < 4; ++i) {
                 const int digit = "4000"[i] - '0';
                 Shows("SC_NUMBER.bmp", 260 - 120 + 30 * i - 30 * digit, 385, 30 * digit + 6, 20);  // ink of 4 and 0
             }
             Tap(SDL_SCANCODE_RETURN);
         }},
        // Two players this time.
        {CYCLE_MAINMENU, 20, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 21, [] { Tap(SDL_SCANCODE_SPACE); }},
        {CYCLE_OPENING, 30, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        // Player 2 (D) moves to Sorrin, player 1 (Right) to Bexil, both confirm in one frame.
        {CYCLE_CHARACTERSELECT, 1, [] { Down(SDL_SCANCODE_D); }},
        {CYCLE_CHARACTERSELECT, 2, [] { Up(SDL_SCANCODE_D); }},
        {CYCLE_CHARACTERSELECT, 14, [] { Down(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 15, [] { Up(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 30, [] {
             Down(SDL_SCANCODE_I);
             Down(SDL_SCANCODE_3);
         }},
        {CYCLE_CHARACTERSELECT, 31, [] {
             Up(SDL_SCANCODE_I);
             Up(SDL_SCANCODE_3);
         }},
        {CYCLE_CHARACTERSELECT, 40, [&] {
             Shows("CS_Bexil.bmp", 420, 0, 100, 100);
             Shows("CS_Sorrin.bmp", 20, 0, 100, 100);
         }},
        {CYCLE_STAGE1_GAME, 1, [&] {
             EXPECT_EQ(Record().nHero[0], 2);
             EXPECT_EQ(Record().nHero[1], 3);
             EXPECT_EQ(Record().nLives[1], 9);
             Go(CYCLE_MAINMENU);  // the in-game menu's exit
         }},
        {CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    const std::vector<int> expected = {
        CYCLE_INTRO,          CYCLE_MAINMENU,   CYCLE_SETOPT,          CYCLE_LOADGAME,       CYCLE_STAGE1_LOADING,
        CYCLE_STAGE1_GAME,    CYCLE_GAMEOVER,   CYCLE_MAINMENU,        CYCLE_OPENING,        CYCLE_CHARACTERSELECT,
        CYCLE_STAGE1_LOADING, CYCLE_STAGE1_GAME, CYCLE_STAGE8_EPILOGUE, CYCLE_ENDING,       CYCLE_CREDIT,
        CYCLE_STAGESCORE,     CYCLE_MAINMENU,
        CYCLE_OPENING,        CYCLE_CHARACTERSELECT, CYCLE_STAGE1_LOADING, CYCLE_STAGE1_GAME, CYCLE_MAINMENU,
        CYCLE_EXIT};
    EXPECT_EQ(Play(steps), expected);
    // The window closed and the levels chosen in the options were written on the way out.
    EXPECT_EQ(platform::test::WindowCount(), 0);
    const std::string settings = ReadFile("Data/init.dat");
    EXPECT_NE(settings.find("BGM = 64\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("SFX = 16\r\n"), std::string::npos) << settings;
}

TEST_F(PlayThrough, TheIntroEndsWithItsMovie) {
    double menuAt = 0;
    std::vector<Step> steps = {
        {CYCLE_MAINMENU, 1, [&] { menuAt = platform::test::ClockMilliseconds(); }},
        {CYCLE_MAINMENU, 6, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    EXPECT_EQ(Play(steps), (std::vector<int>{CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_EXIT}));
    EXPECT_NEAR(menuAt, 3000.0, 200.0);  // the demo movie lasts three seconds
}

}  // namespace
