// The keyboard, the mouse and the first joystick, polled once per frame by the screens
// that need raw input. Every key and button is a numbered key slot 0..269 with a short
// name (the vocabulary of the settings file) and a KeyState as of the last poll.
#pragma once

#include "platform/DirectInput.h"

// The state of one key slot as of the last CKZDirectInput::Update.
enum KeyState : BYTE {
    KEY_UP = 0,        // up
    KEY_RELEASED = 1,  // went up in the last poll
    KEY_PRESSED = 2,   // went down in the last poll
    KEY_HELD = 3,      // down for more than one poll
};

constexpr int KEY_SLOT_COUNT = 270;       // 0..255 keyboard, 256..259 mouse, 260..269 joystick
constexpr int KEY_NAME_LENGTH = 12;       // names are at most this long
constexpr int KEY_LAST_KEYBOARD_NAME = 176;  // the settings file binds slots 0..176 only
constexpr int KEY_SLOT_MOUSE = 256;
constexpr int KEY_SLOT_JOYSTICK = 260;

class CKZDirectInput {
public:
    CKZDirectInput();
    virtual ~CKZDirectInput();

    // Sets the devices up; 0, or the failing call's (negative) error.
    int Init(HINSTANCE instance, HWND hwnd);
    // One poll of every device; 0, or the error of a failed device read.
    int Update();
    // The slot is taken as an unsigned 16-bit number; slots of 270 and above read KEY_UP.
    BYTE GetKeyState(int slot) const;
    // The joystick axes, each -1000..1000 (0 in the dead zone), as of the last good read.
    void GetJoystickAxes(int* x, int* y) const;
    // Copies at most `length` characters of the slot's name and always terminates them, so
    // the buffer must hold length + 1 bytes. 1, or -1 for no buffer or a slot outside 0..269.
    int GetKeyName(int slot, char* buffer, int length) const;
    // The state machine of one slot for one poll.
    void SetKeyState(int slot, int down);

    // The fixed name of a slot ("" for slots without one, and outside 0..269).
    static const char* KeySlotName(int slot);

    IDirectInputA* m_pDirectInput = nullptr;
    IDirectInputDeviceA* m_pKeyboard = nullptr;
    IDirectInputDeviceA* m_pMouse = nullptr;
    IDirectInputDevice2A* m_pJoystick = nullptr;
    int m_bMouseAcquired = 0;
    int m_bKeyboardAcquired = 0;
    int m_bJoystickAcquired = 0;
    float m_fAxisScale = 1.0f;
    int m_nAxisX = 0;
    int m_nAxisY = 0;
    BYTE m_KeyState[KEY_SLOT_COUNT] = {};
    BYTE m_KeyBuffer[256] = {};
    int m_CodeToSlot[256] = {};
    char m_KeyNames[KEY_SLOT_COUNT][KEY_NAME_LENGTH + 1] = {};
    HWND m_hWnd = nullptr;

private:
    enum class Device { Keyboard, Mouse, Joystick };
    HRESULT AcquireDevice(IDirectInputDeviceA* device, int* acquired, Device which);
    HRESULT InitJoystick();
    void BuildTables();
};
