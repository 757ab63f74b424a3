// Our own stand-in for the device-input interface the game is written against: the
// system keyboard, the system mouse and attached joysticks, read as device states.
// Only the calls, types and constants the game uses are here. The work underneath is
// SDL2: key positions (scancodes) become the keyboard codes below, whatever the layout.
//
// Foreground devices behave as the game expects: they cannot be acquired while the
// window is not in front (DIERR_OTHERAPPHASPRIO), they lose their acquisition when the
// window loses the focus, and a read of a device that is not acquired fails.
#pragma once

#include "platform/Win32.h"

#include <cstdint>

// ---------------------------------------------------------------- results
using ULONG = std::uint32_t;
constexpr HRESULT DI_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT DI_NOEFFECT = S_FALSE;  // acquiring a device that is already acquired
constexpr HRESULT DIERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x80070005u);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DIERR_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT DIERR_GENERIC = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT DIERR_UNPLUGGED = static_cast<HRESULT>(0x80040209u);
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }

constexpr DWORD DIRECTINPUT_VERSION = 0x0700;

// ---------------------------------------------------------------- identifiers
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
using REFGUID = const GUID&;
bool operator==(const GUID& a, const GUID& b);

extern const GUID GUID_SysKeyboard;
extern const GUID GUID_SysMouse;
extern const GUID IID_IDirectInputDevice2A;

// ---------------------------------------------------------------- data formats and states
struct DIDATAFORMAT {
    DWORD dwSize;      // size of this structure
    DWORD dwDataSize;  // size of the device state the format reads
    int kind;          // which device state: 1 keyboard, 2 mouse, 3 joystick
};
extern const DIDATAFORMAT c_dfDIKeyboard;
extern const DIDATAFORMAT c_dfDIMouse;
extern const DIDATAFORMAT c_dfDIJoystick;

struct DIMOUSESTATE {
    LONG lX, lY, lZ;       // movement since the last read; lZ is the wheel
    BYTE rgbButtons[4];    // bit 7: button down
};

struct DIJOYSTATE {
    LONG lX, lY, lZ;
    LONG lRx, lRy, lRz;
    LONG rglSlider[2];
    DWORD rgdwPOV[4];
    BYTE rgbButtons[32];   // bit 7: button down
};

// ---------------------------------------------------------------- properties
struct DIPROPHEADER {
    DWORD dwSize;
    DWORD dwHeaderSize;
    DWORD dwObj;
    DWORD dwHow;
};
struct DIPROPRANGE {
    DIPROPHEADER diph;
    LONG lMin;
    LONG lMax;
};
struct DIPROPDWORD {
    DIPROPHEADER diph;
    DWORD dwData;
};
using DIPROPID = int;
constexpr DIPROPID DIPROP_RANGE = 4;
constexpr DIPROPID DIPROP_DEADZONE = 5;
constexpr DWORD DIPH_DEVICE = 0;
constexpr DWORD DIPH_BYOFFSET = 1;
constexpr DWORD DIJOFS_X = 0;  // offsets of the axes in DIJOYSTATE
constexpr DWORD DIJOFS_Y = 4;

// ---------------------------------------------------------------- cooperative levels
constexpr DWORD DISCL_EXCLUSIVE = 0x01;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x02;
constexpr DWORD DISCL_FOREGROUND = 0x04;
constexpr DWORD DISCL_BACKGROUND = 0x08;
constexpr DWORD DISCL_NOWINKEY = 0x10;

// ---------------------------------------------------------------- enumeration
constexpr DWORD DIDEVTYPE_JOYSTICK = 4;
constexpr DWORD DIEDFL_ATTACHEDONLY = 0x01;
constexpr BOOL DIENUM_STOP = 0;
constexpr BOOL DIENUM_CONTINUE = 1;

struct DIDEVICEINSTANCEA {
    DWORD dwSize;
    GUID guidInstance;
    GUID guidProduct;
    DWORD dwDevType;
    char tszInstanceName[260];
    char tszProductName[260];
};
using LPDIENUMDEVICESCALLBACKA = BOOL (*)(const DIDEVICEINSTANCEA* instance, void* ref);

// ---------------------------------------------------------------- interfaces
class IDirectInputDeviceA {
public:
    virtual ULONG Release() = 0;
    virtual HRESULT QueryInterface(REFGUID iid, void** out) = 0;
    virtual HRESULT SetDataFormat(const DIDATAFORMAT* format) = 0;
    virtual HRESULT SetCooperativeLevel(HWND hwnd, DWORD flags) = 0;
    virtual HRESULT SetProperty(DIPROPID property, const DIPROPHEADER* header) = 0;
    virtual HRESULT Acquire() = 0;
    virtual HRESULT Unacquire() = 0;
    virtual HRESULT GetDeviceState(DWORD size, void* data) = 0;

protected:
    virtual ~IDirectInputDeviceA() = default;
};

// The second device interface adds the poll that joysticks need before each read.
class IDirectInputDevice2A : public IDirectInputDeviceA {
public:
    virtual HRESULT Poll() = 0;
};

class IDirectInputA {
public:
    virtual ULONG Release() = 0;
    virtual HRESULT CreateDevice(REFGUID guid, IDirectInputDeviceA** device, void* outer) = 0;
    virtual HRESULT EnumDevices(DWORD devType, LPDIENUMDEVICESCALLBACKA callback, void* ref, DWORD flags) = 0;

protected:
    virtual ~IDirectInputA() = default;
};

HRESULT DirectInputCreateA(HINSTANCE instance, DWORD version, IDirectInputA** out, void* outer);

// ---------------------------------------------------------------- keyboard codes
// The keyboard state is 256 bytes indexed by these codes (key positions of a PC keyboard).
constexpr int DIK_ESCAPE = 0x01, DIK_1 = 0x02, DIK_2 = 0x03, DIK_3 = 0x04, DIK_4 = 0x05, DIK_5 = 0x06,
              DIK_6 = 0x07, DIK_7 = 0x08, DIK_8 = 0x09, DIK_9 = 0x0A, DIK_0 = 0x0B, DIK_MINUS = 0x0C,
              DIK_EQUALS = 0x0D, DIK_BACK = 0x0E, DIK_TAB = 0x0F;
constexpr int DIK_Q = 0x10, DIK_W = 0x11, DIK_E = 0x12, DIK_R = 0x13, DIK_T = 0x14, DIK_Y = 0x15, DIK_U = 0x16,
              DIK_I = 0x17, DIK_O = 0x18, DIK_P = 0x19, DIK_LBRACKET = 0x1A, DIK_RBRACKET = 0x1B,
              DIK_RETURN = 0x1C, DIK_LCONTROL = 0x1D;
constexpr int DIK_A = 0x1E, DIK_S = 0x1F, DIK_D = 0x20, DIK_F = 0x21, DIK_G = 0x22, DIK_H = 0x23, DIK_J = 0x24,
              DIK_K = 0x25, DIK_L = 0x26, DIK_SEMICOLON = 0x27, DIK_APOSTROPHE = 0x28, DIK_GRAVE = 0x29,
              DIK_LSHIFT = 0x2A, DIK_BACKSLASH = 0x2B;
constexpr int DIK_Z = 0x2C, DIK_X = 0x2D, DIK_C = 0x2E, DIK_V = 0x2F, DIK_B = 0x30, DIK_N = 0x31, DIK_M = 0x32,
              DIK_COMMA = 0x33, DIK_PERIOD = 0x34, DIK_SLASH = 0x35, DIK_RSHIFT = 0x36, DIK_MULTIPLY = 0x37,
              DIK_LMENU = 0x38, DIK_SPACE = 0x39, DIK_CAPITAL = 0x3A;
constexpr int DIK_F1 = 0x3B, DIK_F2 = 0x3C, DIK_F3 = 0x3D, DIK_F4 = 0x3E, DIK_F5 = 0x3F, DIK_F6 = 0x40,
              DIK_F7 = 0x41, DIK_F8 = 0x42, DIK_F9 = 0x43, DIK_F10 = 0x44, DIK_NUMLOCK = 0x45, DIK_SCROLL = 0x46;
constexpr int DIK_NUMPAD7 = 0x47, DIK_NUMPAD8 = 0x48, DIK_NUMPAD9 = 0x49, DIK_SUBTRACT = 0x4A, DIK_NUMPAD4 = 0x4B,
              DIK_NUMPAD5 = 0x4C, DIK_NUMPAD6 = 0x4D, DIK_ADD = 0x4E, DIK_NUMPAD1 = 0x4F, DIK_NUMPAD2 = 0x50,
              DIK_NUMPAD3 = 0x51, DIK_NUMPAD0 = 0x52, DIK_DECIMAL = 0x53, DIK_OEM_102 = 0x56, DIK_F11 = 0x57,
              DIK_F12 = 0x58;
constexpr int DIK_NUMPADENTER = 0x9C, DIK_RCONTROL = 0x9D, DIK_DIVIDE = 0xB5, DIK_SYSRQ = 0xB7, DIK_RMENU = 0xB8,
              DIK_PAUSE = 0xC5, DIK_HOME = 0xC7, DIK_UP = 0xC8, DIK_PRIOR = 0xC9, DIK_LEFT = 0xCB,
              DIK_RIGHT = 0xCD, DIK_END = 0xCF, DIK_DOWN = 0xD0, DIK_NEXT = 0xD1, DIK_INSERT = 0xD2,
              DIK_DELETE = 0xD3, DIK_LWIN = 0xDB, DIK_RWIN = 0xDC, DIK_APPS = 0xDD;

namespace platform {
// The keyboard code of the key at this SDL scancode; 0 for a key without one.
int KeyCodeFromScancode(int sdlScancode);
}  // namespace platform

// ---------------------------------------------------------------- headless controls
// Joysticks for tests: a scripted device that arrives, moves and leaves as SDL reports a
// real one (arrival and removal arrive as SDL events at the next pump of events).
namespace platform::test {
// Plugs in a joystick; returns its id. A joystick with the same name that was removed
// comes back as the same device.
int InjectJoystickArrival(const char* name = "Test joystick");
void InjectJoystickRemoval(int id);
// Axis 0 is X, 1 is Y; values in SDL's range -32768..32767.
void SetJoystickAxis(int id, int axis, int value);
void SetJoystickButton(int id, int button, bool down);
// A mouse button as SDL numbers them (1 left, 2 middle, 3 right, 4 and 5 extra).
void InjectMouseButton(int sdlButton, bool down);
}  // namespace platform::test
