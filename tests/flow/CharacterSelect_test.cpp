// The hero choice: cursors moved by the players' own polled keys (and the joystick for player
// 1), the 11-frame rhythm of a held key, cursors that skip each other, confirmation, the white
// flash, and the 87th frame that stores the heroes and starts the first stage.
#include "flow/CCycleCharacterSelect.h"
#include "tests/flow/FlowWorld.h"
#include "tools/datawriter/SettingsWriter.h"

#include <SDL.h>

namespace {

using Player = CCycleCharacterSelect::Player;

class CharacterSelect : public kztest::FlowWorld {
protected:
    CharacterSelect() { options.pictures = "CS_"; }

    void Start(int players) {
        Record().nPlayers = players;
        Enter(CYCLE_CHARACTERSELECT);
    }
    static void Hold(int scancode) {
        platform::test::InjectKey(scancode, true);
        platform::PumpEvents();
    }
    static void Let(int scancode) {
        platform::test::InjectKey(scancode, false);
        platform::PumpEvents();
    }
    // Down for one frame.
    void Tap(int scancode) {
        Hold(scancode);
        Frames(1);
        Let(scancode);
    }
    const Player& P(int index) { return Screen<CCycleCharacterSelect>().GetPlayer(index); }
    static constexpr int kMoveWait = 11;  // a move, then ten frames without input
};

TEST_F(CharacterSelect, HoldingRightMovesTheCursorOnceEveryElevenFrames) {
    Start(1);
    EXPECT_EQ(P(0).cursor, 1);
    EXPECT_EQ(P(1).cursor, 0);
    Hold(SDL_SCANCODE_RIGHT);
    std::vector<int> moves;
    int cursor = P(0).cursor;
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        if (P(0).cursor != cursor) moves.push_back(frame);
        cursor = P(0).cursor;
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 11, 22, 33}));
    EXPECT_EQ(cursor, 2);  // Bexil, Sorrin, Tavro, Bexil
}

TEST_F(CharacterSelect, ACursorStepsOverTheOtherPlayersCursor) {
    struct Step {
        int scancode;
        int after[2];  // both cursors after the key
    };
    const Step steps[] = {
        {SDL_SCANCODE_RIGHT, {3, 2}},  // player 1 right from Tavro over Bexil to Sorrin
        {SDL_SCANCODE_LEFT, {1, 2}},   // and back left over Bexil
        {SDL_SCANCODE_LEFT, {3, 2}},   // left from Tavro wraps to Sorrin
        {SDL_SCANCODE_D, {3, 1}},      // player 2 right from Bexil over Sorrin to Tavro
        {SDL_SCANCODE_A, {3, 2}},      // player 2 left from Tavro over Sorrin to Bexil
        {SDL_SCANCODE_RIGHT, {1, 2}},  // player 1 right from Sorrin wraps to Tavro
    };
    Start(2);
    ASSERT_EQ(P(0).cursor, 1);
    ASSERT_EQ(P(1).cursor, 2);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.scancode);
        Tap(step.scancode);
        EXPECT_EQ(P(0).cursor, step.after[0]);
        EXPECT_EQ(P(1).cursor, step.after[1]);
        Frames(kMoveWait);
    }
}

TEST_F(CharacterSelect, LeftWinsOverRightAndAMoveOverAConfirmation) {
    Start(1);
    Hold(SDL_SCANCODE_LEFT);
    Tap(SDL_SCANCODE_RIGHT);
    Let(SDL_SCANCODE_LEFT);
    EXPECT_EQ(P(0).cursor, 3);
    Frames(kMoveWait);
    Hold(SDL_SCANCODE_RIGHT);
    Tap(SDL_SCANCODE_I);
    Let(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(P(0).cursor, 1);
    EXPECT_EQ(P(0).chosen, 0);
}

// A one-player game is played with player 1's two-player keys (I, O, P by default).
TEST_F(CharacterSelect, OnlyPlayerOnesTwoPlayerKeysConfirm) {
    const struct {
        int scancode;
        bool confirms;
    } cases[] = {{SDL_SCANCODE_LCTRL, false}, {SDL_SCANCODE_LALT, false}, {SDL_SCANCODE_SPACE, false},
                 {SDL_SCANCODE_1, false},     {SDL_SCANCODE_I, true},     {SDL_SCANCODE_O, true},
                 {SDL_SCANCODE_P, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scancode);
        Start(1);
        Tap(c.scancode);
        EXPECT_EQ(P(0).chosen, c.confirms ? 1 : 0);
        EXPECT_EQ(P(1).chosen, c.confirms ? 2 : 0);
    }
}

TEST_F(CharacterSelect, ChoosingSorrinAloneGivesTheSecondPlayerTavroWithoutLives) {
    Start(1);
    Tap(SDL_SCANCODE_LEFT);
    Frames(kMoveWait);
    Tap(SDL_SCANCODE_P);
    EXPECT_EQ(P(0).chosen, 3);
    EXPECT_EQ(P(1).chosen, 1);
    EXPECT_EQ(Record().nLives[0], 9);
    EXPECT_EQ(Record().nLives[1], -1);
}

TEST_F(CharacterSelect, ConfirmationFlashesWhiteAndTheEightySeventhFrameStartsTheStage) {
    Start(2);
    Tap(SDL_SCANCODE_I);   // player 1 takes Tavro
    Tap(SDL_SCANCODE_1);   // player 2 takes Bexil: the first frame with both chosen
    EXPECT_EQ(Record().nLives[1], 9);
    // Player 2's confirmation shows white for four frames (player 1's, a frame earlier, too).
    const DWORD white = Colour(0xFFFFFF);
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_EQ(ScreenPixel(320, 100), white) << frame;
        Frames(1);
    }
    EXPECT_EQ(ScreenPixel(320, 100), PicturePixel("CS_Tavro.bmp", 100, 100));
    EXPECT_EQ(ScreenPixel(520, 100), PicturePixel("CS_Bexil.bmp", 100, 100));
    Record().nHero[0] = Record().nHero[1] = 0;
    Frames(86 - 4 - 1);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(Record().nHero[0], 0);
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGE1_LOADING});
    EXPECT_EQ(Record().nHero[0], 1);
    EXPECT_EQ(Record().nHero[1], 2);
}

TEST_F(CharacterSelect, EscapeByPollWhenInputIsOpenAndByMessageAfterTenFrames) {
    Start(1);
    Frames(10);
    Key(VK_ESCAPE);
    EXPECT_TRUE(Posted().empty());
    Frames(1);
    Key(VK_ESCAPE);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});

    Start(1);
    Tap(SDL_SCANCODE_RIGHT);
    Hold(SDL_SCANCODE_ESCAPE);
    Frames(kMoveWait - 1);  // input is shut while the move waits
    EXPECT_TRUE(Posted().empty());
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
    Let(SDL_SCANCODE_ESCAPE);
}

TEST_F(CharacterSelect, EveryEntryTakesTheKeysFromTheSettingsFile) {
    datawriter::SettingsFile settings = datawriter::DefaultSettings();
    settings.keys[7 + 4] = "Q";  // player 1's attack
    std::string error;
    ASSERT_TRUE(datawriter::WriteSettingsFile("Data/init.dat", settings, error)) << error;
    Start(1);
    Tap(SDL_SCANCODE_I);
    EXPECT_EQ(P(0).chosen, 0);
    Tap(SDL_SCANCODE_Q);
    EXPECT_EQ(P(0).chosen, 1);
}

TEST_F(CharacterSelect, TheCursorBlinksAndTheInformationSlidesIn) {
    Start(1);
    Frames(1);
    const DWORD frame = PicturePixel("CS_Select.bmp", 2, 100);
    EXPECT_EQ(ScreenPixel(220 + 2, 100), frame);
    Frames(12);  // three blink steps of more than 50 ms: the cursor is hidden in phases 3..7
    EXPECT_NE(ScreenPixel(220 + 2, 100), frame);
    // The information text slides down with its counter: 50 + 10 x 10 after 60 frames.
    Frames(47);
    int x = 0;
    while (x < 580 && PicturePixel("CS_InfoData.bmp", x, 20) == Colour(0x00FF00)) ++x;
    ASSERT_LT(x, 580);
    EXPECT_EQ(ScreenPixel(30 + x, 150 - 50 + 20), PicturePixel("CS_InfoData.bmp", x, 20));
}

// The millisecond clock wraps after about 49.7 days; the blink goes on across the wrap.
TEST_F(CharacterSelect, TheCursorBlinksOnWhenTheClockWraps) {
    Start(1);
    Frames(1);
    // A blink step 52 ms before the wrap; four frames later the clock has wrapped.
    platform::test::AdvanceClock(4294967296.0 - 52.0 - platform::test::ClockMilliseconds());
    Frames(1);
    const DWORD phase = Screen<CCycleCharacterSelect>().BlinkPhase();
    Frames(4);
    EXPECT_EQ(Screen<CCycleCharacterSelect>().BlinkPhase(), (phase + 1) % 8);
}

class CharacterSelectWithJoystick : public CharacterSelect {
protected:
    CharacterSelectWithJoystick() { options.joystick = true; }
};

TEST_F(CharacterSelectWithJoystick, TheJoystickPlaysForPlayerOne) {
    Start(2);
    platform::test::SetJoystickAxis(joystick, 0, 32767);
    Frames(1);
    platform::test::SetJoystickAxis(joystick, 0, 0);
    EXPECT_EQ(P(0).cursor, 3);
    Frames(kMoveWait);
    for (int button : {0, 1, 3}) {
        SCOPED_TRACE(button);
        Start(2);
        platform::test::SetJoystickButton(joystick, button, true);
        Frames(1);
        platform::test::SetJoystickButton(joystick, button, false);
        EXPECT_EQ(P(0).chosen, 1);
        EXPECT_EQ(P(1).chosen, 0);
    }
}

class CharacterSelectWithSound : public CharacterSelect {
protected:
    CharacterSelectWithSound() { options.sound = true; }
};

TEST_F(CharacterSelectWithSound, TheInformationSoundPlaysOnceOnTheSeventyFifthFrame) {
    Start(1);
    Frames(74);
    EXPECT_EQ(platform::audio::test::PlayingBuffers(), 0);
    Frames(1);
    EXPECT_EQ(platform::audio::test::PlayingBuffers(), 1);
    platform::audio::test::Pull(44100);  // the sound plays out
    Frames(100);
    EXPECT_EQ(platform::audio::test::PlayingBuffers(), 0);
}

}  // namespace
