/*
 * Polls keyboard, mouse and joystick through DirectInput and turns their buttons into one array of
 * key slots. Init creates and acquires the devices and builds the lookup tables; Update then reads
 * the devices and passes each button through SetKeyState, which compares it with the slot's
 * previous state. When a read fails, AcquireDevice tries to get the device back and Update returns
 * the error, so fresh data has to wait for a later call. GetKeyState and GetJoystickAxes just
 * report what the last polls left behind.
 */
#include "engine/input/CKZDirectInput.h"

#include "engine/app/KZLog.h"

#include <algorithm>
#include <cstring>

namespace {

// Names by slot. The shifted-character slots are named although no key sets them, and a
// few names stand twice: a lookup by name finds the lower slot.
struct NamedRange {
    // Slot of names[0]; the other names take the slots after it.
    int first;
    // Room for the 26 letters and a null pointer, which ends the list.
    const char* names[27];
};

const char* g_names[KEY_SLOT_COUNT] = {};

// Fills g_names on the first call. Each slot gets an empty string first, so slots in the gaps
// between ranges hold a valid pointer instead of null.
void NameSlots() {
    static bool done = false;
    if (done) return;
    done = true;
    for (auto& n : g_names) n = "";
    static const NamedRange ranges[] = {
        {0, {"NULL"}},
        {8, {"BACKSPACE", "TAB"}},
        {13, {"ENTER"}},
        {27, {"ESC"}},
        {32, {"SPACE", "S_1", "S_APOSTROPHE", "S_3", "S_4", "S_5", "S_7", "S_APOSTROPHE", "S_9", "S_0", "S_8",
              "S_EQUALS", "COMMA", "S_UNDERSCORE", "PERIOD", "SLASH"}},
        {48, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "S_SEMICOLON", "SEMICOLON", "S_COMMA", "EQUALS",
              "S_PERIOD", "SLASH", "S_2"}},
        {65, {"S_A", "S_B", "S_C", "S_D", "S_E", "S_F", "S_G", "S_H", "S_I", "S_J", "S_K", "S_L", "S_M",
              "S_N", "S_O", "S_P", "S_Q", "S_R", "S_S", "S_T", "S_U", "S_V", "S_W", "S_X", "S_Y", "S_Z"}},
        {91, {"LEFT_BRKT", "BACKSLASH", "RIGHT_BRKT", "6", "UNDERSCORE", "GRAVE"}},
        {97, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
              "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}},
        {123, {"LEFT_BRKT", "BACKSLASH", "RIGHT_BRKT", "GRAVE", "DELETE"}},
        {128, {"LEFT_SHIFT", "RIGHT_SHIFT", "LEFT_CTRL", "RIGHT_CTRL", "LEFT_ALT", "RIGHT_ALT", "LEFT_ARROW",
               "RIGHT_ARROW", "UP_ARROW", "DOWN_ARROW"}},
        {138, {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "INSERT", "DEL",
               "HOME", "END", "PAGE_UP", "PAGE_DOWN"}},
        {156, {"NUM_SLASH", "NUM_STAR", "NUM_MINUS", "NUM_PLUS", "NUM_ENTER", "NUM_PERIOD", "NUM_0", "NUM_1",
               "NUM_2", "NUM_3", "NUM_4", "NUM_5", "NUM_6", "NUM_7", "NUM_8", "NUM_9", "NUM_LOCK", "CAPS_LOCK",
               "SCROLL_LOCK", "PRINT_SCRN", "PAUSE"}},
        {256, {"MOUSE_LEFT", "MOUSE_RIGHT", "MOUSE_MIDLE", "MOUSE_BUTN4", "JOY_BUTN_0", "JOY_BUTN_1",
               "JOY_BUTN_2", "JOY_BUTN_3", "JOY_BUTN_4", "JOY_BUTN_5", "JOY_BUTN_6", "JOY_BUTN_7", "JOY_BUTN_8",
               "JOY_BUTN_9"}},
    };
    // The range starting at 65 puts its third name, "S_C", into slot 65 + 2 = 67.
    for (const auto& r : ranges)
        for (int i = 0; i < 27 && r.names[i]; ++i) g_names[r.first + i] = r.names[i];
}

// Keyboard codes and their slots: the main block by its unshifted character, the rest
// from 128 on. Every other code (the Windows keys and Pause too) has no slot.
struct CodeSlot {
    int code;
    int slot;
};
// BuildTables turns this list into an array indexed by code. Slot 0 there means that the code has
// no slot, so no key may be given slot 0 here.
constexpr CodeSlot kCodeSlots[] = {
    {DIK_ESCAPE, 27}, {DIK_1, '1'}, {DIK_2, '2'}, {DIK_3, '3'}, {DIK_4, '4'}, {DIK_5, '5'}, {DIK_6, '6'},
    {DIK_7, '7'}, {DIK_8, '8'}, {DIK_9, '9'}, {DIK_0, '0'}, {DIK_MINUS, '-'}, {DIK_EQUALS, '='},
    {DIK_BACK, 8}, {DIK_TAB, 9}, {DIK_Q, 'q'}, {DIK_W, 'w'}, {DIK_E, 'e'}, {DIK_R, 'r'}, {DIK_T, 't'},
    {DIK_Y, 'y'}, {DIK_U, 'u'}, {DIK_I, 'i'}, {DIK_O, 'o'}, {DIK_P, 'p'}, {DIK_LBRACKET, '['},
    {DIK_RBRACKET, ']'}, {DIK_RETURN, 13}, {DIK_A, 'a'}, {DIK_S, 's'}, {DIK_D, 'd'}, {DIK_F, 'f'},
    {DIK_G, 'g'}, {DIK_H, 'h'}, {DIK_J, 'j'}, {DIK_K, 'k'}, {DIK_L, 'l'}, {DIK_SEMICOLON, ';'},
    {DIK_APOSTROPHE, '\''}, {DIK_GRAVE, '`'}, {DIK_BACKSLASH, '\\'}, {DIK_Z, 'z'}, {DIK_X, 'x'}, {DIK_C, 'c'},
    {DIK_V, 'v'}, {DIK_B, 'b'}, {DIK_N, 'n'}, {DIK_M, 'm'}, {DIK_COMMA, ','}, {DIK_PERIOD, '.'},
    {DIK_SLASH, '/'}, {DIK_SPACE, ' '},
    {DIK_LSHIFT, 128}, {DIK_RSHIFT, 129}, {DIK_LCONTROL, 130}, {DIK_RCONTROL, 131}, {DIK_LMENU, 132},
    {DIK_RMENU, 133}, {DIK_LEFT, 134}, {DIK_RIGHT, 135}, {DIK_UP, 136}, {DIK_DOWN, 137},
    {DIK_F1, 138}, {DIK_F2, 139}, {DIK_F3, 140}, {DIK_F4, 141}, {DIK_F5, 142}, {DIK_F6, 143}, {DIK_F7, 144},
    {DIK_F8, 145}, {DIK_F9, 146}, {DIK_F10, 147}, {DIK_F11, 148}, {DIK_F12, 149}, {DIK_INSERT, 150},
    {DIK_DELETE, 151}, {DIK_HOME, 152}, {DIK_END, 153}, {DIK_PRIOR, 154}, {DIK_NEXT, 155},
    {DIK_DIVIDE, 156}, {DIK_MULTIPLY, 157}, {DIK_SUBTRACT, 158}, {DIK_ADD, 159}, {DIK_NUMPADENTER, 160},
    {DIK_DECIMAL, 161}, {DIK_NUMPAD0, 162}, {DIK_NUMPAD1, 163}, {DIK_NUMPAD2, 164}, {DIK_NUMPAD3, 165},
    {DIK_NUMPAD4, 166}, {DIK_NUMPAD5, 167}, {DIK_NUMPAD6, 168}, {DIK_NUMPAD7, 169}, {DIK_NUMPAD8, 170},
    {DIK_NUMPAD9, 171}, {DIK_NUMLOCK, 172}, {DIK_CAPITAL, 173}, {DIK_SCROLL, 174}, {DIK_SYSRQ, 175},
};

constexpr int kAcquireRetries = 50;  // after the first attempt: at most 51 calls
constexpr LONG kAxisRange = 1000;
constexpr DWORD kAxisDeadZone = 1000;  // ten-thousandths: 10 % of the range

// Carried through the enumeration's untyped pointer; device stays null if no joystick could be
// created.
struct JoystickSearch {
    IDirectInputA* directInput;
    IDirectInputDeviceA* device;
};

// A joystick that cannot be created is passed over and the next one tried; the first success ends
// the enumeration.
BOOL TakeFirstJoystick(const DIDEVICEINSTANCEA* instance, void* ref) {
    auto* search = static_cast<JoystickSearch*>(ref);
    if (FAILED(search->directInput->CreateDevice(instance->guidInstance, &search->device, nullptr)))
        return DIENUM_CONTINUE;
    return DIENUM_STOP;
}

}  // namespace

// Needs no instance or Init, since the table is filled on demand.
const char* CKZDirectInput::KeySlotName(int slot) {
    NameSlots();
    return slot >= 0 && slot < KEY_SLOT_COUNT ? g_names[slot] : "";
}

CKZDirectInput::CKZDirectInput() { KZLog("[CKZDirectInput] Constructor.\n"); }

// Devices go before the DirectInput object that created them, and each is unacquired before its
// release. This also cleans up after an Init that returned early, because the devices made so far
// are kept in the members.
CKZDirectInput::~CKZDirectInput() {
    // Generic because the joystick has a different interface type from the other two.
    auto release = [](auto*& device) {
        if (!device) return;
        device->Unacquire();
        device->Release();
        device = nullptr;
    };
    release(m_pMouse);
    if (m_pKeyboard) std::memset(m_KeyState, KEY_UP, sizeof m_KeyState);
    release(m_pKeyboard);
    release(m_pJoystick);
    if (m_pDirectInput) {
        m_pDirectInput->Release();
        m_pDirectInput = nullptr;
    }
    KZLog("[CKZDirectInput] Destructor.\n");
}

// Tries up to 51 times without a pause and leaves the outcome in *acquired. For a mouse held by
// another program the flag stays 1, so Update goes on reading it, and each failed read leads back
// here.
HRESULT CKZDirectInput::AcquireDevice(IDirectInputDeviceA* device, int* acquired, Device which) {
    *acquired = 1;
    HRESULT hr = device->Acquire();
    for (int i = 0; FAILED(hr) && i < kAcquireRetries; ++i) hr = device->Acquire();
    if (FAILED(hr)) {
        // A mouse that only lost to another program is kept: it comes back on its own.
        if (which != Device::Mouse || hr != DIERR_OTHERAPPHASPRIO) *acquired = 0;
    } else if (which == Device::Keyboard) {
        // Clears the mouse and joystick slots too. A key still down after this counts as newly
        // pressed at the next poll.
        std::memset(m_KeyState, KEY_UP, sizeof m_KeyState);
    }
    return hr;
}

// Inverts kCodeSlots and copies the slot names into the object. Init calls this once the keyboard
// is set up; before that GetKeyName yields empty names.
void CKZDirectInput::BuildTables() {
    std::memset(m_CodeToSlot, 0, sizeof m_CodeToSlot);
    for (const auto& cs : kCodeSlots) m_CodeToSlot[cs.code] = cs.slot;
    for (int slot = 0; slot < KEY_SLOT_COUNT; ++slot) {
        std::strncpy(m_KeyNames[slot], KeySlotName(slot), KEY_NAME_LENGTH);
        // strncpy adds no terminator when a name fills all 12 characters, as "S_APOSTROPHE" does.
        m_KeyNames[slot][KEY_NAME_LENGTH] = '\0';
    }
}

// Finding no joystick counts as success. Data format, cooperative level and axis properties come
// before the acquisition, because DirectInput refuses to change them on an acquired device.
HRESULT CKZDirectInput::InitJoystick() {
    JoystickSearch search{m_pDirectInput, nullptr};
    m_pDirectInput->EnumDevices(DIDEVTYPE_JOYSTICK, &TakeFirstJoystick, &search, DIEDFL_ATTACHEDONLY);
    if (!search.device) return DI_OK;

    void* second = nullptr;
    // The second version of the interface is needed for Poll. A successful query holds its own
    // reference, so the first pointer is released whether or not the query worked.
    HRESULT hr = search.device->QueryInterface(IID_IDirectInputDevice2A, &second);
    search.device->Release();
    if (FAILED(hr)) return hr;
    m_pJoystick = static_cast<IDirectInputDevice2A*>(second);

    if (FAILED(hr = m_pJoystick->SetDataFormat(&c_dfDIJoystick))) return hr;
    if (FAILED(hr = m_pJoystick->SetCooperativeLevel(m_hWnd, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND))) return hr;
    for (DWORD axis : {DIJOFS_X, DIJOFS_Y}) {
        DIPROPRANGE range{};
        range.diph = DIPROPHEADER{sizeof(DIPROPRANGE), sizeof(DIPROPHEADER), axis, DIPH_BYOFFSET};
        range.lMin = -kAxisRange;
        range.lMax = kAxisRange;
        if (FAILED(hr = m_pJoystick->SetProperty(DIPROP_RANGE, &range.diph))) return hr;
        DIPROPDWORD deadZone{};
        deadZone.diph = DIPROPHEADER{sizeof(DIPROPDWORD), sizeof(DIPROPHEADER), axis, DIPH_BYOFFSET};
        deadZone.dwData = kAxisDeadZone;
        if (FAILED(hr = m_pJoystick->SetProperty(DIPROP_DEADZONE, &deadZone.diph))) return hr;
    }
    hr = AcquireDevice(m_pJoystick, &m_bJoystickAcquired, Device::Joystick);
    // Another program having priority is no reason to fail the start-up.
    if (FAILED(hr) && hr != DIERR_OTHERAPPHASPRIO) return hr;
    return DI_OK;
}

// A mouse or keyboard that cannot be created is left null and skipped, but one that was created
// and then cannot be configured makes Init fail. The window must be stored first, as InitJoystick
// reads m_hWnd.
int CKZDirectInput::Init(HINSTANCE instance, HWND hwnd) {
    m_hWnd = hwnd;
    HRESULT hr = DirectInputCreateA(instance, DIRECTINPUT_VERSION, &m_pDirectInput, nullptr);
    if (FAILED(hr)) return hr;

    // The mouse is optional: without one the game goes on.
    if (SUCCEEDED(m_pDirectInput->CreateDevice(GUID_SysMouse, &m_pMouse, nullptr))) {
        if (FAILED(hr = m_pMouse->SetDataFormat(&c_dfDIMouse))) return hr;
        if (FAILED(hr = m_pMouse->SetCooperativeLevel(hwnd, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND))) return hr;
        hr = AcquireDevice(m_pMouse, &m_bMouseAcquired, Device::Mouse);
        if (FAILED(hr) && hr != DIERR_OTHERAPPHASPRIO) return hr;
    } else {
        m_pMouse = nullptr;
    }

    if (SUCCEEDED(m_pDirectInput->CreateDevice(GUID_SysKeyboard, &m_pKeyboard, nullptr))) {
        if (FAILED(hr = m_pKeyboard->SetDataFormat(&c_dfDIKeyboard))) return hr;
        // Foreground access is lost when the window goes to the back, which is why Update has to
        // be able to acquire again. The last flag disables the Windows key while the keyboard is
        // acquired.
        hr = m_pKeyboard->SetCooperativeLevel(hwnd, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND | DISCL_NOWINKEY);
        if (FAILED(hr)) return hr;
        hr = AcquireDevice(m_pKeyboard, &m_bKeyboardAcquired, Device::Keyboard);
        if (FAILED(hr) && hr != DIERR_OTHERAPPHASPRIO) return hr;
        BuildTables();
    } else {
        m_pKeyboard = nullptr;
    }

    return InitJoystick();
}

// Reads keyboard, mouse and joystick in that order and returns at the first failed read, so the
// slots of the devices after it keep their earlier states for that poll.
int CKZDirectInput::Update() {
    // Without a keyboard there is nothing to read there; mouse and joystick still count.
    if (m_pKeyboard) {
        const HRESULT hr = m_pKeyboard->GetDeviceState(sizeof m_KeyBuffer, m_KeyBuffer);
        if (FAILED(hr)) {
            AcquireDevice(m_pKeyboard, &m_bKeyboardAcquired, Device::Keyboard);
            return hr;
        }
        // The high bit of a code's byte is set while the key is down. Codes without a slot are
        // passed over, or they would all write to slot 0.
        for (int code = 0; code < 256; ++code)
            if (m_CodeToSlot[code]) SetKeyState(m_CodeToSlot[code], (m_KeyBuffer[code] & 0x80) != 0);
    }

    if (m_bMouseAcquired && m_pMouse) {
        DIMOUSESTATE mouse{};
        const HRESULT hr = m_pMouse->GetDeviceState(sizeof mouse, &mouse);
        if (FAILED(hr)) {
            AcquireDevice(m_pMouse, &m_bMouseAcquired, Device::Mouse);
            return hr;
        }
        for (int b = 0; b < 3; ++b) SetKeyState(KEY_SLOT_MOUSE + b, (mouse.rgbButtons[b] & 0x80) != 0);
    }

    if (m_bJoystickAcquired && m_pJoystick) {
        // Some joysticks refresh their data only when polled, so this comes before the read.
        m_pJoystick->Poll();
        DIJOYSTATE joy{};
        const HRESULT hr = m_pJoystick->GetDeviceState(sizeof joy, &joy);
        if (FAILED(hr)) {
            AcquireDevice(m_pJoystick, &m_bJoystickAcquired, Device::Joystick);
            return hr;
        }
        // The cast drops the fraction: a reading of 333 at a scale of 0.5 becomes 166.
        m_nAxisX = static_cast<int>(static_cast<float>(joy.lX) * m_fAxisScale);
        m_nAxisY = static_cast<int>(static_cast<float>(joy.lY) * m_fAxisScale);
        // Ten buttons fill slots 260 to 269, the end of the array.
        for (int b = 0; b < 10; ++b) SetKeyState(KEY_SLOT_JOYSTICK + b, (joy.rgbButtons[b] & 0x80) != 0);
    }
    return 0;
}

// From KEY_UP, the inputs down, down, up, up give PRESSED, HELD, RELEASED, UP. A slot must be fed
// once per poll: a second call with the key down would turn PRESSED into HELD at once.
void CKZDirectInput::SetKeyState(int slot, int down) {
    if (slot < 0 || slot >= KEY_SLOT_COUNT) return;
    BYTE& state = m_KeyState[slot];
    if (down) {
        state = (state == KEY_PRESSED || state == KEY_HELD) ? KEY_HELD : KEY_PRESSED;
    } else {
        state = (state == KEY_PRESSED || state == KEY_HELD) ? KEY_RELEASED : KEY_UP;
    }
}

BYTE CKZDirectInput::GetKeyState(int slot) const {
    // The cast wraps: -1 becomes 65535 and reads KEY_UP, while 65536 + 27 reads slot 27.
    const unsigned short s = static_cast<unsigned short>(slot);
    return s < KEY_SLOT_COUNT ? m_KeyState[s] : static_cast<BYTE>(KEY_UP);
}

// Either pointer may be null when the caller wants one axis.
void CKZDirectInput::GetJoystickAxes(int* x, int* y) const {
    if (x) *x = m_nAxisX;
    if (y) *y = m_nAxisY;
}

int CKZDirectInput::GetKeyName(int slot, char* buffer, int length) const {
    if (!buffer || length < 0) return -1;
    if (slot < 0 || slot >= KEY_SLOT_COUNT) {
        buffer[0] = '\0';
        return -1;
    }
    // With length 3, slot 13 gives "ENT" and the terminator lands in buffer[3]. Lengths above 12
    // are cut to the longest possible name.
    const std::size_t n = strnlen(m_KeyNames[slot], std::min(length, KEY_NAME_LENGTH));
    std::memcpy(buffer, m_KeyNames[slot], n);
    buffer[n] = '\0';
    return 1;
}
