/*
 * Drives a CKZInput with injected keyboard, mouse, joystick and focus events and checks what its
 * CKZDirectInput reports after each poll. A test starts the input on the fixture's window, injects
 * events, calls Update and then reads the slots or the axes. Update returns 0 when the devices
 * were read and a negative value when a read failed, and slots can still have changed in a failed
 * poll. Since a state depends on the one before it, the number and order of polls are part of each
 * expectation.
 */
#include "engine/input/CKZDirectInput.h"
#include "engine/input/CKZInput.h"
#include "tests/support/GameWindow.h"

#include <SDL.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

class Input : public kztest::GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
    }
    void TearDown() override {
        // Goes before the window is torn down, because Initialize was given its handle. It also
        // runs after the last test, where this process never initialized the input, so Destroy has
        // to accept that.
        input.Destroy();
        GameWindow::TearDown();
    }

    // The reference belongs to this initialization; a test that destroys the input has to call
    // Start again and use the new reference.
    CKZDirectInput& Start() {
        input.Initialize(nullptr, nullptr, hwnd);
        return *input.m_pDirectInput;
    }

    // The slots whose state is not KEY_UP, with their states.
    static std::map<int, int> Active(const CKZDirectInput& di) {
        // Holds each slot that is not up, so comparing it with an expected map also catches a slot
        // that was set by mistake.
        std::map<int, int> active;
        for (int slot = 0; slot < KEY_SLOT_COUNT; ++slot)
            if (di.m_KeyState[slot] != KEY_UP) active[slot] = di.m_KeyState[slot];
        return active;
    }

    CKZInput input;
};

// ------------------------------------------------------------------ key states

struct Sequence {
    const char* name;
    // Both lists are read with one index, so they need the same length.
    std::vector<int> downAtPoll;  // is the key down when each poll happens
    std::vector<int> states;      // what the slot reads after that poll
};

TEST_F(Input, KeyStatesFollowThePollsAsATable) {
    const Sequence sequences[] = {
        {"pressed, then held", {1, 1, 1}, {KEY_PRESSED, KEY_HELD, KEY_HELD}},
        {"held, released, then up", {1, 1, 0, 0}, {KEY_PRESSED, KEY_HELD, KEY_RELEASED, KEY_UP}},
        {"pressed for one poll", {1, 0, 0}, {KEY_PRESSED, KEY_RELEASED, KEY_UP}},
        {"pressed again right after a release", {1, 0, 1, 1}, {KEY_PRESSED, KEY_RELEASED, KEY_PRESSED, KEY_HELD}},
        {"never pressed", {0, 0}, {KEY_UP, KEY_UP}},
    };
    CKZDirectInput& di = Start();
    for (const auto& s : sequences) {
        SCOPED_TRACE(s.name);
        // Each row starts from all keys up, whatever the row before it left behind.
        std::memset(di.m_KeyState, KEY_UP, sizeof di.m_KeyState);
        bool down = false;
        for (std::size_t i = 0; i < s.downAtPoll.size(); ++i) {
            // An event goes out only when the key changes. The second row sends a key down before
            // poll 0 and a key up before poll 2; polls 1 and 3 find no new event.
            if (s.downAtPoll[i] != down) {
                down = s.downAtPoll[i];
                platform::test::InjectKey(SDL_SCANCODE_A, down);
            }
            ASSERT_EQ(di.Update(), 0);
            EXPECT_EQ(di.GetKeyState('a'), s.states[i]) << "poll " << i;
        }
        // The first and fourth rows end with the key down. It is let go here so that the next
        // row's `down = false` matches the keyboard.
        if (down) platform::test::InjectKey(SDL_SCANCODE_A, false);
        di.Update();
    }
}

TEST_F(Input, SetKeyStateMovesEachStateAsTheTableSays) {
    CKZDirectInput& di = Start();
    // The first index is the numeric state before the call, so the row order has to match the
    // values of the KEY_ constants. A released key that is down again becomes pressed, not held.
    const int expected[4][2] = {
        // key up in this poll, key down in this poll
        {KEY_UP, KEY_PRESSED},        // from KEY_UP
        {KEY_UP, KEY_PRESSED},        // from KEY_RELEASED
        {KEY_RELEASED, KEY_HELD},     // from KEY_PRESSED
        {KEY_RELEASED, KEY_HELD},     // from KEY_HELD
    };
    for (int before = 0; before < 4; ++before) {
        for (int down = 0; down < 2; ++down) {
            // The state is planted directly, so neither a poll nor an injected key takes part.
            di.m_KeyState[40] = static_cast<BYTE>(before);
            di.SetKeyState(40, down);
            EXPECT_EQ(di.m_KeyState[40], expected[before][down]) << "from " << before << " down " << down;
        }
    }
}

// Update samples the keys as they are at the moment of the poll, so a key that went down and up
// again in between leaves no trace.
TEST_F(Input, ATapBetweenTwoPollsIsNotSeen) {
    CKZDirectInput& di = Start();
    ASSERT_EQ(di.Update(), 0);
    platform::test::InjectKey(SDL_SCANCODE_SPACE, true);
    platform::test::InjectKey(SDL_SCANCODE_SPACE, false);
    ASSERT_EQ(di.Update(), 0);
    EXPECT_TRUE(Active(di).empty());
}

TEST_F(Input, FocusLostAndRegainedStartsTheKeyboardFromAllKeysUp) {
    CKZDirectInput& di = Start();
    platform::test::InjectKey(SDL_SCANCODE_LEFT, true);
    ASSERT_EQ(di.Update(), 0);
    // The second poll moves the key from pressed to held, which makes the later fall back to
    // pressed visible.
    ASSERT_EQ(di.Update(), 0);
    ASSERT_EQ(di.GetKeyState(134), KEY_HELD);

    // In the background every poll fails and the states stay as they were.
    platform::test::InjectFocus(hwnd, false);
    EXPECT_LT(di.Update(), 0);
    EXPECT_LT(di.Update(), 0);
    EXPECT_EQ(di.GetKeyState(134), KEY_HELD);

    // Back in front: the failed read re-acquires the keyboard, which clears every state;
    // the key still held then reads as newly pressed.
    platform::test::InjectFocus(hwnd, true);
    EXPECT_LT(di.Update(), 0);
    EXPECT_TRUE(Active(di).empty());
    // The keyboard is read again; the mouse, polled after it, re-acquires in its turn.
    EXPECT_LT(di.Update(), 0);
    // The negative result came from the mouse alone. The keyboard part of the same poll is already
    // valid, so its states can be checked after a failed Update.
    EXPECT_EQ(di.GetKeyState(134), KEY_PRESSED);
    // Both devices are acquired again, so the poll succeeds and the key moves on to held.
    ASSERT_EQ(di.Update(), 0);
    EXPECT_EQ(di.GetKeyState(134), KEY_HELD);
}

TEST_F(Input, FocusLostAndRegainedBetweenTwoPollsStillCostsThePoll) {
    CKZDirectInput& di = Start();
    platform::test::InjectKey(SDL_SCANCODE_W, true);
    ASSERT_EQ(di.Update(), 0);
    platform::test::InjectFocus(hwnd, false);
    // No poll sees the window in the background, yet the loss alone ends the keyboard's
    // acquisition: the next poll fails and clears the states.
    platform::test::InjectFocus(hwnd, true);
    EXPECT_LT(di.Update(), 0);
    EXPECT_TRUE(Active(di).empty());
    // The result is left unchecked: in the test above, the same poll still fails for the mouse
    // after the keyboard was read.
    di.Update();
    EXPECT_EQ(di.GetKeyState('w'), KEY_PRESSED);
}

TEST_F(Input, AGameStartedBehindAnotherWindowStillStarts) {
    Drain();
    platform::test::InjectFocus(hwnd, false);
    Drain();
    // The window is already in the background when Initialize runs, and this must not end the
    // process as a failed set-up does.
    CKZDirectInput& di = Start();
    EXPECT_EQ(di.m_bKeyboardAcquired, 0);
    EXPECT_EQ(di.m_bMouseAcquired, 1);  // another program has it: it comes back by itself
    platform::test::InjectFocus(hwnd, true);
    // The key goes down before the keyboard is acquired. It is still found, because the first
    // successful read takes the keys as they are then.
    platform::test::InjectKey(SDL_SCANCODE_D, true);
    EXPECT_LT(di.Update(), 0);  // the keyboard is acquired now
    EXPECT_LT(di.Update(), 0);  // read; then the mouse is acquired
    EXPECT_EQ(di.GetKeyState('d'), KEY_PRESSED);
    ASSERT_EQ(di.Update(), 0);
    EXPECT_EQ(di.GetKeyState('d'), KEY_HELD);
}

// ------------------------------------------------------------------ key positions and slots

TEST_F(Input, EveryKeyPositionSetsItsSlot) {
    // Pairs of key position and slot. Keys that print a character use the ASCII code of the
    // unshifted one, so A sets 97 and the minus key 45; shift, arrow, function and keypad keys
    // follow from 128. F1 at 138 and F10 at 147 fix the run of function keys.
    const std::pair<int, int> keys[] = {
        {SDL_SCANCODE_A, 'a'}, {SDL_SCANCODE_Q, 'q'}, {SDL_SCANCODE_Z, 'z'}, {SDL_SCANCODE_M, 'm'},
        {SDL_SCANCODE_1, '1'}, {SDL_SCANCODE_0, '0'}, {SDL_SCANCODE_MINUS, 45}, {SDL_SCANCODE_EQUALS, 61},
        {SDL_SCANCODE_LEFTBRACKET, 91}, {SDL_SCANCODE_RIGHTBRACKET, 93}, {SDL_SCANCODE_SEMICOLON, 59},
        {SDL_SCANCODE_APOSTROPHE, 39}, {SDL_SCANCODE_GRAVE, 96}, {SDL_SCANCODE_BACKSLASH, 92},
        {SDL_SCANCODE_COMMA, 44}, {SDL_SCANCODE_PERIOD, 46}, {SDL_SCANCODE_SLASH, 47}, {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},
        {SDL_SCANCODE_LSHIFT, 128}, {SDL_SCANCODE_RSHIFT, 129}, {SDL_SCANCODE_LCTRL, 130},
        {SDL_SCANCODE_RCTRL, 131}, {SDL_SCANCODE_LALT, 132}, {SDL_SCANCODE_RALT, 133}, {SDL_SCANCODE_LEFT, 134},
        {SDL_SCANCODE_RIGHT, 135}, {SDL_SCANCODE_UP, 136}, {SDL_SCANCODE_DOWN, 137}, {SDL_SCANCODE_F1, 138},
        {SDL_SCANCODE_F10, 147}, {SDL_SCANCODE_F11, 148}, {SDL_SCANCODE_F12, 149}, {SDL_SCANCODE_INSERT, 150},
        {SDL_SCANCODE_DELETE, 151}, {SDL_SCANCODE_HOME, 152}, {SDL_SCANCODE_END, 153},
        {SDL_SCANCODE_PAGEUP, 154}, {SDL_SCANCODE_PAGEDOWN, 155}, {SDL_SCANCODE_KP_DIVIDE, 156},
        {SDL_SCANCODE_KP_MULTIPLY, 157}, {SDL_SCANCODE_KP_MINUS, 158}, {SDL_SCANCODE_KP_PLUS, 159},
        {SDL_SCANCODE_KP_ENTER, 160}, {SDL_SCANCODE_KP_PERIOD, 161}, {SDL_SCANCODE_KP_0, 162},
        {SDL_SCANCODE_KP_1, 163}, {SDL_SCANCODE_KP_5, 167}, {SDL_SCANCODE_KP_9, 171},
        {SDL_SCANCODE_NUMLOCKCLEAR, 172}, {SDL_SCANCODE_CAPSLOCK, 173}, {SDL_SCANCODE_SCROLLLOCK, 174},
        {SDL_SCANCODE_PRINTSCREEN, 175},
    };
    CKZDirectInput& di = Start();
    for (const auto& [scancode, slot] : keys) {
        platform::test::InjectKey(scancode, true);
        ASSERT_EQ(di.Update(), 0);
        EXPECT_EQ(Active(di), (std::map<int, int>{{slot, KEY_PRESSED}})) << SDL_GetScancodeName(
                                                                              static_cast<SDL_Scancode>(scancode));
        platform::test::InjectKey(scancode, false);
        // Two polls are needed: the first makes the slot released, the second up. After only one,
        // the slot would still appear in the next key's map.
        di.Update();
        di.Update();
    }
}

// Six keys are held at once and none may reach a slot, not even Pause, although slot 176 carries
// its name.
TEST_F(Input, KeysWithoutASlotSetNothing) {
    CKZDirectInput& di = Start();
    for (int scancode : {SDL_SCANCODE_PAUSE, SDL_SCANCODE_LGUI, SDL_SCANCODE_RGUI, SDL_SCANCODE_APPLICATION,
                         SDL_SCANCODE_NONUSBACKSLASH, SDL_SCANCODE_F13})
        platform::test::InjectKey(scancode, true);
    ASSERT_EQ(di.Update(), 0);
    EXPECT_TRUE(Active(di).empty());
}

TEST_F(Input, SlotNamesAreTheTableOfTheGame) {
    // Names are compared letter for letter and are not unique: slots 34 and 39 share S_APOSTROPHE,
    // 47 and 63 share SLASH. A slot that is not in the map is expected to have an empty name.
    std::map<int, std::string> expected = {
        {0, "NULL"}, {8, "BACKSPACE"}, {9, "TAB"}, {13, "ENTER"}, {27, "ESC"}, {32, "SPACE"},
        {33, "S_1"}, {34, "S_APOSTROPHE"}, {35, "S_3"}, {36, "S_4"}, {37, "S_5"}, {38, "S_7"},
        {39, "S_APOSTROPHE"}, {40, "S_9"}, {41, "S_0"}, {42, "S_8"}, {43, "S_EQUALS"}, {44, "COMMA"},
        {45, "S_UNDERSCORE"}, {46, "PERIOD"}, {47, "SLASH"}, {58, "S_SEMICOLON"}, {59, "SEMICOLON"},
        {60, "S_COMMA"}, {61, "EQUALS"}, {62, "S_PERIOD"}, {63, "SLASH"}, {64, "S_2"}, {91, "LEFT_BRKT"},
        {92, "BACKSLASH"}, {93, "RIGHT_BRKT"}, {94, "6"}, {95, "UNDERSCORE"}, {96, "GRAVE"},
        {123, "LEFT_BRKT"}, {124, "BACKSLASH"}, {125, "RIGHT_BRKT"}, {126, "GRAVE"}, {127, "DELETE"},
        {128, "LEFT_SHIFT"}, {129, "RIGHT_SHIFT"}, {130, "LEFT_CTRL"}, {131, "RIGHT_CTRL"}, {132, "LEFT_ALT"},
        {133, "RIGHT_ALT"}, {134, "LEFT_ARROW"}, {135, "RIGHT_ARROW"}, {136, "UP_ARROW"}, {137, "DOWN_ARROW"},
        {150, "INSERT"}, {151, "DEL"}, {152, "HOME"}, {153, "END"}, {154, "PAGE_UP"}, {155, "PAGE_DOWN"},
        {156, "NUM_SLASH"}, {157, "NUM_STAR"}, {158, "NUM_MINUS"}, {159, "NUM_PLUS"}, {160, "NUM_ENTER"},
        {161, "NUM_PERIOD"}, {172, "NUM_LOCK"}, {173, "CAPS_LOCK"}, {174, "SCROLL_LOCK"}, {175, "PRINT_SCRN"},
        {176, "PAUSE"}, {256, "MOUSE_LEFT"}, {257, "MOUSE_RIGHT"}, {258, "MOUSE_MIDLE"}, {259, "MOUSE_BUTN4"},
    };
    // Three runs of ten: d = 3 fills slot 51 with "3", 165 with "NUM_3" and 263 with "JOY_BUTN_3".
    for (int d = 0; d <= 9; ++d) {
        expected[48 + d] = std::to_string(d);
        expected[162 + d] = "NUM_" + std::to_string(d);
        expected[260 + d] = "JOY_BUTN_" + std::to_string(d);
    }
    // Both runs of letters are named with capitals; the S_ prefix alone tells slot 65, "S_A", from
    // slot 97, "A".
    for (int c = 0; c < 26; ++c) {
        expected[65 + c] = std::string("S_") + static_cast<char>('A' + c);
        expected[97 + c] = std::string(1, static_cast<char>('A' + c));
    }
    for (int f = 1; f <= 12; ++f) expected[137 + f] = std::string("F") + std::to_string(f);
    // 70 listed names, 30 from the digits, 52 from the letters and 12 function keys. A slot
    // entered twice would make the sum smaller.
    ASSERT_EQ(expected.size(), 164u);

    CKZDirectInput& di = Start();
    for (int slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
        // One byte more than the length passed, because that length does not count the terminator.
        char name[KEY_NAME_LENGTH + 1];
        // A slot without a name still returns 1, with an empty string; -1 is kept for arguments
        // that are refused.
        ASSERT_EQ(di.GetKeyName(slot, name, KEY_NAME_LENGTH), 1);
        const auto it = expected.find(slot);
        EXPECT_EQ(std::string(name), it == expected.end() ? "" : it->second) << "slot " << slot;
    }
}

TEST_F(Input, GetKeyNameTerminatesAndChecksTheSlot) {
    CKZDirectInput& di = Start();
    char buffer[16];
    // The filler makes a missing terminator show, as the comparison would run on into the x
    // characters.
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(di.GetKeyName(34, buffer, KEY_NAME_LENGTH), 1);
    EXPECT_STREQ(buffer, "S_APOSTROPHE");  // twelve characters and the terminator
    std::memset(buffer, 'x', sizeof buffer);
    // A length of 3 keeps three characters of UP_ARROW and puts the terminator at index 3, so the
    // buffer must hold length + 1 bytes.
    ASSERT_EQ(di.GetKeyName(136, buffer, 3), 1);
    EXPECT_STREQ(buffer, "UP_");
    // 270 is the first number past the last slot. 65536 + 13 would be ENTER if it were cut to
    // sixteen bits, but here it is refused, unlike in GetKeyState. A refused slot also empties the
    // buffer.
    for (int slot : {-1, 270, 300, 65536 + 13}) {
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(di.GetKeyName(slot, buffer, KEY_NAME_LENGTH), -1) << slot;
        EXPECT_STREQ(buffer, "") << slot;
    }
    // The slot is valid, so the null buffer alone causes the refusal.
    EXPECT_EQ(di.GetKeyName(13, nullptr, KEY_NAME_LENGTH), -1);
}

TEST_F(Input, GetKeyStateTakesTheSlotAsSixteenBits) {
    CKZDirectInput& di = Start();
    platform::test::InjectKey(SDL_SCANCODE_RETURN, true);
    ASSERT_EQ(di.Update(), 0);
    // Written straight into the array after the poll, so that slot 269 can read as held without a
    // joystick.
    std::memset(di.m_KeyState + 256, KEY_HELD, KEY_SLOT_COUNT - 256);
    EXPECT_EQ(di.GetKeyState(13), KEY_PRESSED);
    // Only the low sixteen bits count: 65549 becomes 13.
    EXPECT_EQ(di.GetKeyState(65536 + 13), KEY_PRESSED);
    EXPECT_EQ(di.GetKeyState(269), KEY_HELD);
    // From 270 on, a number reads as up instead of reaching past the array.
    EXPECT_EQ(di.GetKeyState(270), KEY_UP);
    EXPECT_EQ(di.GetKeyState(300), KEY_UP);
    EXPECT_EQ(di.GetKeyState(-1), KEY_UP);  // 65535
}

// ------------------------------------------------------------------ mouse

TEST_F(Input, MouseButtonsSetTheirSlotsAndTheFourthNever) {
    CKZDirectInput& di = Start();
    platform::test::InjectMouseButton(SDL_BUTTON_LEFT, true);
    platform::test::InjectMouseButton(SDL_BUTTON_RIGHT, true);
    platform::test::InjectMouseButton(SDL_BUTTON_MIDDLE, true);
    platform::test::InjectMouseButton(SDL_BUTTON_X1, true);
    ASSERT_EQ(di.Update(), 0);
    // The whole map is compared, so slot 259 is shown to stay up although the fourth button is
    // down.
    EXPECT_EQ(Active(di), (std::map<int, int>{{256, KEY_PRESSED}, {257, KEY_PRESSED}, {258, KEY_PRESSED}}));
    platform::test::InjectMouseButton(SDL_BUTTON_RIGHT, false);
    ASSERT_EQ(di.Update(), 0);
    EXPECT_EQ(Active(di), (std::map<int, int>{{256, KEY_HELD}, {257, KEY_RELEASED}, {258, KEY_HELD}}));
}

// ------------------------------------------------------------------ joystick

TEST_F(Input, WithoutAJoystickAxesStayZeroAndButtonsUp) {
    CKZDirectInput& di = Start();
    EXPECT_EQ(input.m_bJoystick, 0);
    EXPECT_EQ(di.m_pJoystick, nullptr);
    ASSERT_EQ(di.Update(), 0);
    // Starting values other than zero show that both results are written even when there is no
    // joystick.
    int x = 7, y = 7;
    di.GetJoystickAxes(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(Active(di).empty());
}

TEST_F(Input, JoystickAxesAreScaledWithATenPercentDeadZone) {
    // The joystick has to arrive before Start, because Initialize is what looks for it.
    const int pad = platform::test::InjectJoystickArrival();
    CKZDirectInput& di = Start();
    ASSERT_EQ(input.m_bJoystick, 1);
    // The raw range beyond the dead zone of about 3277 is stretched over 0 to 1000: 6553 gives
    // (6553 - 3277) * 1000 / (32767 - 3277) = 111, and 16384 gives 444. The most negative value,
    // -32768, has to stop at -1000.
    const std::pair<int, int> axes[] = {
        {0, 0},          {3276, 0},        {-3276, 0},   // inside the dead zone
        {6553, 111},     {-6553, -111},                  // just outside, on the ramp
        {16384, 444},    {-16384, -444},
        {32767, 1000},   {-32768, -1000},                // the ends
    };
    for (const auto& [raw, scaled] : axes) {
        platform::test::SetJoystickAxis(pad, 0, raw);
        platform::test::SetJoystickAxis(pad, 1, raw);
        ASSERT_EQ(di.Update(), 0);
        int x = 0, y = 0;
        di.GetJoystickAxes(&x, &y);
        EXPECT_EQ(x, scaled) << raw;
        EXPECT_EQ(y, scaled) << raw;
    }
}

TEST_F(Input, JoystickButtonsZeroToNineAreSlots260To269) {
    const int pad = platform::test::InjectJoystickArrival();
    CKZDirectInput& di = Start();
    // Twelve buttons go down but only ten have slots; button 10 would land on 260 + 10 = 270, past
    // the end.
    for (int b = 0; b < 12; ++b) platform::test::SetJoystickButton(pad, b, true);
    ASSERT_EQ(di.Update(), 0);
    std::map<int, int> pressed;
    for (int b = 0; b < 10; ++b) pressed[260 + b] = KEY_PRESSED;
    EXPECT_EQ(Active(di), pressed);
}

TEST_F(Input, AnUnpluggedJoystickStaysOffAndKeepsItsLastAxes) {
    const int pad = platform::test::InjectJoystickArrival();
    CKZDirectInput& di = Start();
    platform::test::SetJoystickAxis(pad, 0, 32767);
    platform::test::SetJoystickButton(pad, 3, true);
    ASSERT_EQ(di.Update(), 0);

    platform::test::InjectJoystickRemoval(pad);
    // The poll that finds the joystick gone fails once and clears its flag. Later polls leave it
    // out, so they can return 0 again.
    EXPECT_LT(di.Update(), 0);
    EXPECT_EQ(di.m_bJoystickAcquired, 0);

    // Plugged in again, it is not read any more during this run; the keyboard goes on.
    platform::test::InjectJoystickArrival();
    platform::test::SetJoystickAxis(pad, 0, -32768);
    platform::test::InjectKey(SDL_SCANCODE_X, true);
    ASSERT_EQ(di.Update(), 0);
    int x = 0, y = 0;
    di.GetJoystickAxes(&x, &y);
    // Joystick results are frozen at the last read before the removal: the axis keeps 1000 from
    // raw 32767, and slot 263 stays pressed instead of moving on to held.
    EXPECT_EQ(x, 1000);
    EXPECT_EQ(di.GetKeyState(263), KEY_PRESSED);  // as of its last read
    EXPECT_EQ(di.GetKeyState('x'), KEY_PRESSED);
}

TEST_F(Input, AJoystickPluggedInWhileRunningIsTakenAtTheNextStart) {
    CKZDirectInput& di = Start();
    EXPECT_EQ(input.m_bJoystick, 0);
    const int pad = platform::test::InjectJoystickArrival("Late pad");
    platform::test::SetJoystickButton(pad, 0, true);
    ASSERT_EQ(di.Update(), 0);
    EXPECT_EQ(di.GetKeyState(260), KEY_UP);
    // Polls do not look for new joysticks, so the pad is found only by a fresh Initialize after
    // Destroy.
    input.Destroy();
    CKZDirectInput& again = Start();
    EXPECT_EQ(input.m_bJoystick, 1);
    ASSERT_EQ(again.Update(), 0);
    EXPECT_EQ(again.GetKeyState(260), KEY_PRESSED);
}

// ------------------------------------------------------------------ failure

TEST_F(Input, DevicesThatCannotBeSetUpEndTheProcess) {
    // In this style the child process runs the test binary anew instead of continuing from a fork,
    // which would carry over only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A null window makes the set-up fail. The exit happens in the child, which has to end with
    // code 1 and a message containing "input devices".
    EXPECT_EXIT(input.Initialize(nullptr, nullptr, nullptr), testing::ExitedWithCode(1), "input devices");
}

}  // namespace
