// The players' commands: each key of a player's block of the key map sets its bit for the
// step, the joystick presses player 1's keys, and the command steers the hero.
#include "tests/stage/support/StageHarness.h"

#include "platform/DirectInput.h"

namespace {

using kztest::PartSpec;

// Feeds keys to a loaded part, by command bit, by raw scancode or from an injected joystick, and
// compares the command byte the stage stores for the step. A key change shows in the next Step,
// after which Recorded reads the slot of the step just run. The tests follow single keys from
// press to rest, show which scancodes reach which player, and send pad input to player 1. A
// released key still counts in its release step, so cases run further steps before the next one
// begins.
class PlayerInput : public kztest::StageHarness {
protected:
    PartSpec Part() { return OpenPart(); }
    // Players count from 1, rows from 0. The step index stands at the last step run, so read the
    // value after its Step and before the next one.
    BYTE Recorded(int player) const { return stage->m_abyCommands[player - 1][stage->m_nStepIndex]; }
};

TEST_F(PlayerInput, EveryKeyOfThePlayersBlockSetsItsBitAlsoInTheStepItIsReleased) {
    const BYTE bits[] = {CMD_ATTACK, CMD_JUMP, CMD_SPECIAL, CMD_UP, CMD_LEFT, CMD_DOWN, CMD_RIGHT};
    Load(Part());
    Step();
    for (BYTE bit : bits) {
        SCOPED_TRACE(static_cast<int>(bit));
        Hold(1, bit);
        Step();
        EXPECT_EQ(Recorded(1), bit) << "pressed";
        Step();
        EXPECT_EQ(Recorded(1), bit) << "held";
        Hold(1, 0);
        Step();
        EXPECT_EQ(Recorded(1), bit) << "released in this step";
        Step();
        EXPECT_EQ(Recorded(1), 0) << "up";
    }
    Hold(1, CMD_ATTACK | CMD_LEFT | CMD_JUMP);
    Step();
    EXPECT_EQ(Recorded(1), CMD_ATTACK | CMD_LEFT | CMD_JUMP);
    EXPECT_EQ(stage->m_pHero1->m_byFacing, FACING_LEFT) << "the command steered the hero";
}

TEST_F(PlayerInput, PlayerOneReadsTheSecondBlockAndPlayerTwoTheThirdOnlyWhileInPlay) {
    struct Case {
        const char* name;
        int players;
        int lives2;
        int key;  // an SDL scancode
        BYTE hero1, hero2;
    };
    const Case cases[] = {
        {"player 1's attack (I)", 1, -1, SDL_SCANCODE_I, CMD_ATTACK, 0},
        {"the one-player block's attack (left Ctrl) is not read", 1, -1, SDL_SCANCODE_LCTRL, 0, 0},
        {"player 2's keys without lives drive nothing", 1, -1, SDL_SCANCODE_D, 0, 0},
        {"player 2's right (D) in a two-player game", 2, 3, SDL_SCANCODE_D, 0, CMD_RIGHT},
        {"player 2's keys also in a one-player game while it has lives", 1, 0, SDL_SCANCODE_1, 0, CMD_ATTACK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set before Load in every case, so none inherits the lives of the case
        // before. Lives of -1 leave player 2 out, while 0 still lets its keys through, as the last
        // case shows.
        Record().nPlayers = c.players;
        Record().nLives[1] = c.lives2;
        Load(Part());
        platform::test::InjectKey(c.key, true);
        Step();
        EXPECT_EQ(stage->m_pHero1->m_byCommand, c.hero1);
        EXPECT_EQ(Recorded(1), c.hero1);
        EXPECT_EQ(Recorded(2), c.hero2);
        EXPECT_EQ(stage->m_pHero2->m_byCommand, c.hero2);
        platform::test::InjectKey(c.key, false);
        // The first step still records the released key and the second finds it up, so nothing
        // carries over into the next case.
        Step(2);
    }
}

TEST_F(PlayerInput, TheJoystickPressesPlayerOnesKeys) {
    const int pad = platform::test::InjectJoystickArrival();
    // Setting the input up anew lets Initialize find the pad that has just arrived. The assert
    // below stops the test if it did not, since the cases would then fail for the wrong reason.
    engine.m_pInput->Destroy();
    engine.m_pInput->Initialize(&engine, nullptr, hwnd);
    ASSERT_EQ(engine.m_pInput->m_bJoystick, 1);
    Load(Part());
    Step();
    struct Case {
        const char* name;
        int axis, value;  // axis -1: none
        int button;       // -1: none
        BYTE command;
    };
    const Case cases[] = {
        {"right", 0, 32767, -1, CMD_RIGHT},     {"left", 0, -32768, -1, CMD_LEFT},
        {"down", 1, 32767, -1, CMD_DOWN},       {"up", 1, -32768, -1, CMD_UP},
        {"button 3 attacks", -1, 0, 3, CMD_ATTACK}, {"button 0 jumps", -1, 0, 0, CMD_JUMP},
        {"button 1 is special", -1, 0, 1, CMD_SPECIAL}, {"button 2 does nothing", -1, 0, 2, 0},
        {"inside the dead zone", 0, 1000, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.axis >= 0) platform::test::SetJoystickAxis(pad, c.axis, c.value);
        if (c.button >= 0) platform::test::SetJoystickButton(pad, c.button, true);
        Step();
        EXPECT_EQ(Recorded(1), c.command);
        EXPECT_EQ(Recorded(2), 0);
        if (c.axis >= 0) platform::test::SetJoystickAxis(pad, c.axis, 0);
        if (c.button >= 0) platform::test::SetJoystickButton(pad, c.button, false);
        Step(3);
        EXPECT_EQ(Recorded(1), 0);
    }
}

}  // namespace
