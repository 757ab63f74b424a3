// The device-input stand-in on SDL2. Key, button and joystick-device state is tracked
// from SDL events through an event listener, so what a device state reports is exactly
// what the events said (also the events a test injects); a read first pumps the events.
#include "platform/DirectInput.h"

#include "platform/PlatformState.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

// Feeds keyboard, mouse and joystick state to the game's input interfaces from SDL. OnEvent turns
// SDL events into one shared InputState, and Device objects copy from it when the game reads them.
// Scripted joysticks report their stored values, while real ones are asked through their SDL
// handle at read time. DirectInputCreateA installs the listener and opens the joysticks, then
// EnumDevices and CreateDevice lead to a Device. That device needs a data format and a window
// before Acquire, and an acquisition before GetDeviceState. Losing the focus or the joystick ends
// the acquisition until the next Acquire.
bool operator==(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }

const GUID GUID_SysKeyboard = {0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID GUID_SysMouse = {0x6F1D2B60, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID IID_IDirectInputDevice2A = {0x5944E682, 0xC92E, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The fields are the record's own size, the size of the state buffer and a kind number. The kind
// must equal the matching value of Kind, because SetDataFormat compares the two, and
// GetDeviceState accepts no other buffer size than the one given here.
const DIDATAFORMAT c_dfDIKeyboard = {sizeof(DIDATAFORMAT), 256, 1};
const DIDATAFORMAT c_dfDIMouse = {sizeof(DIDATAFORMAT), sizeof(DIMOUSESTATE), 2};
const DIDATAFORMAT c_dfDIJoystick = {sizeof(DIDATAFORMAT), sizeof(DIJOYSTATE), 3};

namespace platform {
namespace {

// Marks a GUID made by EnumDevices, whose Data1 is then the joystick's id. The keyboard and mouse
// GUIDs carry 0xD5A0 in this place, so they cannot be mistaken for a joystick.
constexpr std::uint16_t kJoystickGuidMark = 0x4A53;
// Scripted joysticks announce themselves with device indices from here on; SDL's own
// indices are small.
constexpr int kScriptedBase = 0x40000000;

// One joystick, kept in the list even while unplugged so that its id still names it on return. An
// open real joystick has an SDL handle and an instance number. A scripted one has neither and uses
// the stored axes and buttons instead.
struct Joystick {
    int id = 0;  // ours, stable across removal and return
    std::string name;
    bool attached = false;
    bool scripted = false;
    SDL_Joystick* sdl = nullptr;
    SDL_JoystickID instance = -1;
    int axes[2] = {};
    bool buttons[32] = {};
};

// The state that all devices share. Keys and buttons hold the current level, while the mouse
// distances add up until a mouse device reads them or is acquired. The focusLosses counter only
// climbs between resets, which lets a device notice a loss that has already been made good.
struct InputState {
    int listener = 0;
    std::array<bool, 256> keys{};
    bool mouseButtons[4] = {};
    long mouseDx = 0, mouseDy = 0, mouseWheel = 0;
    std::vector<Joystick> joysticks;
    std::uint64_t focusLosses = 0;
    bool joystickSubsystem = false;
};

void ForgetInput();

InputState& Input() {
    static InputState s;
    // A static initializer runs once, so the reset hook is registered on first use and not again
    // on later calls.
    static const bool registered = (platform::AddResetHook(&ForgetInput), true);
    (void)registered;
    return s;
}

// Tests start from no keys, no buttons and no joysticks.
void ForgetInput() {
    auto& s = Input();
    for (auto& j : s.joysticks)
        if (j.sdl) SDL_JoystickClose(j.sdl);
    // This also clears the listener number and the joystick flag, so the next DirectInputCreateA
    // sets both up again, and joystick ids start over at 1.
    s = InputState{};
}

// Devices keep an id and look the joystick up here each time, since a pointer into the vector
// would dangle once a new joystick makes it grow. Returns null for an unknown id.
Joystick* FindJoystick(int id) {
    for (auto& j : Input().joysticks)
        if (j.id == id) return &j;
    return nullptr;
}

// The caller decides when the entry counts as attached. Two joysticks of the same name that are
// plugged in together get separate entries, because only a detached entry is taken up again. The
// returned reference holds until the next joystick is added.
Joystick& AddJoystick(const std::string& name, bool scripted) {
    auto& s = Input();
    for (auto& j : s.joysticks)
        if (!j.attached && j.scripted == scripted && j.name == name) return j;  // the same device, back again
    Joystick j;
    // Entries are not erased one by one, so size plus one is unused: with two known joysticks the
    // new one gets id 3. Ids are never 0, the number that keyboard and mouse devices carry.
    j.id = static_cast<int>(s.joysticks.size()) + 1;
    j.name = name;
    j.scripted = scripted;
    s.joysticks.push_back(j);
    return s.joysticks.back();
}

// Takes a device index, which SDL may renumber as joysticks come and go, and so compares by
// instance number. The same joystick can arrive twice, from the loop in EnsureJoysticks and from
// SDL's own added event, and the second arrival stops at this check.
void OpenSdlJoystick(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (auto& j : Input().joysticks)
        if (j.attached && !j.scripted && j.instance == instance) return;  // already open
    SDL_Joystick* sdl = SDL_JoystickOpen(deviceIndex);
    if (!sdl) return;
    const char* name = SDL_JoystickName(sdl);
    Joystick& j = AddJoystick(name ? name : "Joystick", false);
    j.sdl = sdl;
    j.instance = SDL_JoystickInstanceID(sdl);
    j.attached = true;
}

void RemoveJoystick(Joystick& j) {
    j.attached = false;
    if (j.sdl) SDL_JoystickClose(j.sdl);
    j.sdl = nullptr;
    j.instance = -1;
}

void OnEvent(const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    auto& s = Input();
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A code of 0 means the scancode has no counterpart here, so such keys are dropped and
            // keys[0] stays up.
            if (const int code = KeyCodeFromScancode(e.key.keysym.scancode)) s.keys[code] = e.type == SDL_KEYDOWN;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int index = -1;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT: index = 0; break;
                case SDL_BUTTON_RIGHT: index = 1; break;
                case SDL_BUTTON_MIDDLE: index = 2; break;
                case SDL_BUTTON_X1: index = 3; break;
                default: break;
            }
            if (index >= 0) s.mouseButtons[index] = e.type == SDL_MOUSEBUTTONDOWN;
            break;
        }
        case SDL_MOUSEMOTION:
            // Relative motion is summed because several events may arrive between two reads: steps
            // of 3, 4 and -2 are read as 5.
            s.mouseDx += e.motion.xrel;
            s.mouseDy += e.motion.yrel;
            break;
        // One wheel step counts as 120 units, the Windows convention, so an event with y = -2 adds
        // -240.
        case SDL_MOUSEWHEEL: s.mouseWheel += e.wheel.y * 120; break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ++s.focusLosses;
            break;
        case SDL_JOYDEVICEADDED:
            // Scripted arrivals carry kScriptedBase plus the id, so id 2 comes as 0x40000002 and
            // is turned back by subtraction. Smaller values are SDL device indices.
            if (e.jdevice.which >= kScriptedBase) {
                if (Joystick* j = FindJoystick(e.jdevice.which - kScriptedBase)) j->attached = true;
            } else if (s.joystickSubsystem) {
                OpenSdlJoystick(e.jdevice.which);
            }
            break;
        case SDL_JOYDEVICEREMOVED:
            for (auto& j : s.joysticks) {
                const bool scriptedMatch = j.scripted && e.jdevice.which == kScriptedBase + j.id;
                // For real joysticks SDL puts a device index in the added event but an instance
                // number in the removed one. Detached entries are left out, as their instance is
                // just the -1 placeholder.
                const bool sdlMatch = !j.scripted && j.attached && e.jdevice.which == j.instance;
                if (scriptedMatch || sdlMatch) RemoveJoystick(j);
            }
            break;
        default: break;
    }
}

// The listener is installed by the first user; a reset of the platform forgets it.
void EnsureListener() {
    auto& s = Input();
    // The number alone is not enough: the platform may have dropped its listeners, so it is also
    // looked up in the current list. Repeated calls therefore do not register OnEvent twice.
    if (s.listener != 0 && State().listeners.count(s.listener)) return;
    s.listener = AddEventListener(&OnEvent);
}

// Real joysticks only with a real display: headless runs see scripted ones alone.
void EnsureJoysticks() {
    auto& s = Input();
    if (s.joystickSubsystem || IsHeadless()) return;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
    s.joystickSubsystem = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenSdlJoystick(i);
}

// The joystick's attached flag does not change here but when OnEvent receives the event, so
// scripted joysticks take the same path as real ones.
void PushJoystickDeviceEvent(Uint32 type, int which) {
    if (!EnsureVideo()) return;
    SDL_Event e{};
    e.type = type;
    e.jdevice.which = which;
    SDL_PushEvent(&e);
}

// A raw axis of -32768..32767 in the device's range; inside the dead zone (ten-thousandths
// of the half range) the centre, outside it a straight ramp to the ends.
LONG ScaleAxis(int raw, LONG min, LONG max, DWORD deadZone) {
    // Dividing by 32767 makes -32768 slightly less than -1, hence the clamp.
    const double r = std::clamp(raw / 32767.0, -1.0, 1.0);
    const double d = deadZone / 10000.0;
    const double centre = (static_cast<double>(min) + max) / 2.0;
    const double half = (static_cast<double>(max) - min) / 2.0;
    const double a = std::fabs(r);
    // The test for d >= 1 also keeps the division below from dividing by zero when the dead zone
    // is the full 10000.
    if (a <= d || d >= 1.0) return static_cast<LONG>(std::lround(centre));
    // The ramp starts from zero at the edge of the dead zone, so the value does not jump there.
    // With raw 16384, range -1000..1000 and dead zone 2000, a is about 0.5 and d is 0.2, so out is
    // 0.3 / 0.8 = 0.375 and the result is 375.
    const double out = (a - d) / (1.0 - d);
    return static_cast<LONG>(std::lround(centre + std::copysign(out, r) * half));
}

enum class Kind { Keyboard = 1, Mouse = 2, Joystick = 3 };

// One acquired or unacquired input device. It holds settings and the acquisition but no input
// state, so two devices of the same kind see the same keys, and one mouse device's read uses up
// the motion for the other.
class Device final : public IDirectInputDevice2A {
public:
    Device(Kind kind, int joystick) : kind_(kind), joystick_(joystick) {}

    ULONG Release() override {
        if (--refs_ > 0) return refs_;
        delete this;
        return 0;
    }

    HRESULT QueryInterface(REFGUID iid, void** out) override {
        if (!out) return DIERR_INVALIDPARAM;
        if (!(iid == IID_IDirectInputDevice2A)) {
            *out = nullptr;
            return DIERR_NOINTERFACE;
        }
        // The caller gets the same object under a second reference, so each of the two pointers
        // needs its own Release.
        ++refs_;
        *out = static_cast<IDirectInputDevice2A*>(this);
        return DI_OK;
    }

    HRESULT SetDataFormat(const DIDATAFORMAT* format) override {
        // The format cannot change while the device is acquired. The pointer is stored, not the
        // record, so the format has to outlive the device, as the c_df constants do.
        if (!format || format->kind != static_cast<int>(kind_) || acquired_) return DIERR_INVALIDPARAM;
        format_ = format;
        return DI_OK;
    }

    HRESULT SetCooperativeLevel(HWND hwnd, DWORD flags) override {
        // Comparing the two tests with != demands exactly one flag of each pair: neither or both
        // is refused.
        const bool oneAccess = ((flags & DISCL_EXCLUSIVE) != 0) != ((flags & DISCL_NONEXCLUSIVE) != 0);
        const bool oneGround = ((flags & DISCL_FOREGROUND) != 0) != ((flags & DISCL_BACKGROUND) != 0);
        if (!oneAccess || !oneGround || !IsWindow(hwnd)) return DIERR_INVALIDPARAM;
        hwnd_ = hwnd;
        flags_ = flags;
        return DI_OK;
    }

    HRESULT SetProperty(DIPROPID property, const DIPROPHEADER* header) override {
        if (kind_ != Kind::Joystick || !header) return DIERR_INVALIDPARAM;
        // The axes to change, as an inclusive range: 0 to 1 for the whole device, 0 to 0 for X
        // alone, 1 to 1 for Y alone.
        int first = 0, last = 1;
        if (header->dwHow == DIPH_BYOFFSET) {
            if (header->dwObj == DIJOFS_X) last = 0;
            else if (header->dwObj == DIJOFS_Y) first = 1;
            else return DIERR_INVALIDPARAM;
        } else if (header->dwHow != DIPH_DEVICE) {
            return DIERR_INVALIDPARAM;
        }
        if (property == DIPROP_RANGE) {
            // The size is checked before the cast, since it tells that the header really begins a
            // record of the larger type.
            if (header->dwSize != sizeof(DIPROPRANGE)) return DIERR_INVALIDPARAM;
            const auto* range = reinterpret_cast<const DIPROPRANGE*>(header);
            // An empty or reversed range is refused, so ScaleAxis works with a minimum below the
            // maximum.
            if (range->lMin >= range->lMax) return DIERR_INVALIDPARAM;
            for (int a = first; a <= last; ++a) {
                min_[a] = range->lMin;
                max_[a] = range->lMax;
            }
            return DI_OK;
        }
        if (property == DIPROP_DEADZONE) {
            if (header->dwSize != sizeof(DIPROPDWORD)) return DIERR_INVALIDPARAM;
            const auto* value = reinterpret_cast<const DIPROPDWORD*>(header);
            if (value->dwData > 10000) return DIERR_INVALIDPARAM;
            for (int a = first; a <= last; ++a) deadZone_[a] = value->dwData;
            return DI_OK;
        }
        return DIERR_INVALIDPARAM;
    }

    HRESULT Acquire() override {
        if (!format_ || !hwnd_) return DIERR_INVALIDPARAM;
        // Waiting focus and unplug events are taken in first, so the checks below judge the
        // present state.
        PumpEvents();
        if (acquired_ && StillAcquired()) return DI_NOEFFECT;
        // An acquisition that has lapsed without being noticed is dropped here, and the device
        // then has to qualify afresh.
        acquired_ = false;
        if ((flags_ & DISCL_FOREGROUND) && !IsForeground(hwnd_)) return DIERR_OTHERAPPHASPRIO;
        if (kind_ == Kind::Joystick) {
            const Joystick* j = FindJoystick(joystick_);
            if (!j || !j->attached) return DIERR_UNPLUGGED;
        }
        acquired_ = true;
        // Remembers the count of focus losses at this moment; StillAcquired compares against it.
        focusStamp_ = Input().focusLosses;
        // Motion gathered before the acquisition is thrown away, so the first read does not make
        // the pointer leap.
        if (kind_ == Kind::Mouse) Input().mouseDx = Input().mouseDy = Input().mouseWheel = 0;
        return DI_OK;
    }

    HRESULT Unacquire() override {
        if (!acquired_) return DI_NOEFFECT;
        acquired_ = false;
        return DI_OK;
    }

    HRESULT Poll() override {
        if (kind_ != Kind::Joystick) return DI_NOEFFECT;
        return Check();
    }

    HRESULT GetDeviceState(DWORD size, void* data) override {
        if (!data || !format_ || size != format_->dwDataSize) return DIERR_INVALIDPARAM;
        // Besides refusing lost devices, this pumps the events, so the copy below is up to date.
        // It also guarantees that the joystick looked up further down exists and is attached.
        if (const HRESULT hr = Check(); FAILED(hr)) return hr;
        auto& s = Input();
        switch (kind_) {
            case Kind::Keyboard: {
                auto* keys = static_cast<BYTE*>(data);
                for (int i = 0; i < 256; ++i) keys[i] = s.keys[i] ? 0x80 : 0;
                break;
            }
            case Kind::Mouse: {
                DIMOUSESTATE state{};
                state.lX = static_cast<LONG>(s.mouseDx);
                state.lY = static_cast<LONG>(s.mouseDy);
                state.lZ = static_cast<LONG>(s.mouseWheel);
                for (int i = 0; i < 4; ++i) state.rgbButtons[i] = s.mouseButtons[i] ? 0x80 : 0;
                // Motion is reported as the distance since the last read, so it starts again from
                // zero. The buttons are levels and stay.
                s.mouseDx = s.mouseDy = s.mouseWheel = 0;
                std::memcpy(data, &state, sizeof state);
                break;
            }
            case Kind::Joystick: {
                const Joystick& j = *FindJoystick(joystick_);
                DIJOYSTATE state{};
                for (int a = 0; a < 2; ++a) {
                    int raw = j.axes[a];
                    // A real joystick with fewer than two axes reports the missing one as raw 0,
                    // the centre.
                    if (j.sdl) raw = a < SDL_JoystickNumAxes(j.sdl) ? SDL_JoystickGetAxis(j.sdl, a) : 0;
                    (a == 0 ? state.lX : state.lY) = ScaleAxis(raw, min_[a], max_[a], deadZone_[a]);
                }
                // These axes are not tracked, so they rest in the middle of the X range: 0 for
                // -1000..1000.
                state.lZ = state.lRx = state.lRy = state.lRz = (min_[0] + max_[0]) / 2;
                for (auto& pov : state.rgdwPOV) pov = 0xFFFFFFFF;  // centred
                const int sdlButtons = j.sdl ? SDL_JoystickNumButtons(j.sdl) : 0;
                for (int b = 0; b < 32; ++b) {
                    const bool down = j.sdl ? b < sdlButtons && SDL_JoystickGetButton(j.sdl, b) : j.buttons[b];
                    state.rgbButtons[b] = down ? 0x80 : 0;
                }
                std::memcpy(data, &state, sizeof state);
                break;
            }
        }
        return DI_OK;
    }

private:
    // A foreground device loses its acquisition when the window loses the focus, even if
    // the focus has come back since; a joystick loses it when it is unplugged.
    bool StillAcquired() const {
        // If the stamp is 3 and the window loses the focus once, the counter is 4. The acquisition
        // is then over even though the window may be in front again.
        if ((flags_ & DISCL_FOREGROUND) && (Input().focusLosses != focusStamp_ || !IsForeground(hwnd_))) return false;
        if (kind_ == Kind::Joystick) {
            const Joystick* j = FindJoystick(joystick_);
            if (!j || !j->attached) return false;
        }
        return true;
    }

    // Shared by Poll and GetDeviceState. A loss is reported as DIERR_INPUTLOST once; as acquired_
    // is cleared with it, later calls get DIERR_NOTACQUIRED until Acquire succeeds.
    HRESULT Check() {
        PumpEvents();
        if (!acquired_) return DIERR_NOTACQUIRED;
        if (!StillAcquired()) {
            acquired_ = false;
            return DIERR_INPUTLOST;
        }
        return DI_OK;
    }

    Kind kind_;
    int joystick_;
    ULONG refs_ = 1;
    const DIDATAFORMAT* format_ = nullptr;
    HWND hwnd_ = nullptr;
    DWORD flags_ = 0;
    bool acquired_ = false;
    std::uint64_t focusStamp_ = 0;
    // Until the game sets a range, both axes run from 0 to 65535 with no dead zone, and a centred
    // stick reads 32768, since 32767.5 rounds up.
    LONG min_[2] = {0, 0};
    LONG max_[2] = {65535, 65535};
    DWORD deadZone_[2] = {0, 0};
};

class DirectInput final : public IDirectInputA {
public:
    // There is no count here: the first Release deletes the object. Devices it created keep no
    // pointer to it and live on.
    ULONG Release() override {
        delete this;
        return 0;
    }

    HRESULT CreateDevice(REFGUID guid, IDirectInputDeviceA** device, void* outer) override {
        if (!device || outer) return DIERR_INVALIDPARAM;
        *device = nullptr;
        if (guid == GUID_SysKeyboard) {
            *device = new Device(Kind::Keyboard, 0);
        } else if (guid == GUID_SysMouse) {
            *device = new Device(Kind::Mouse, 0);
        } else if (guid.Data2 == kJoystickGuidMark && FindJoystick(static_cast<int>(guid.Data1))) {
            *device = new Device(Kind::Joystick, static_cast<int>(guid.Data1));
        } else {
            return DIERR_DEVICENOTREG;
        }
        return DI_OK;
    }

    HRESULT EnumDevices(DWORD devType, LPDIENUMDEVICESCALLBACKA callback, void* ref, DWORD) override {
        if (!callback) return DIERR_INVALIDPARAM;
        if (devType != DIDEVTYPE_JOYSTICK) return DI_OK;
        PumpEvents();
        // The ids are copied first because the callback may run code that pumps events, and a new
        // joystick could then move the vector in the middle of the loop.
        std::vector<int> attached;
        for (const auto& j : Input().joysticks)
            if (j.attached) attached.push_back(j.id);
        for (int id : attached) {
            const Joystick* j = FindJoystick(id);
            DIDEVICEINSTANCEA instance{};
            instance.dwSize = sizeof instance;
            instance.guidInstance = GUID{static_cast<std::uint32_t>(id), kJoystickGuidMark, 0, {}};
            instance.guidProduct = instance.guidInstance;
            instance.dwDevType = DIDEVTYPE_JOYSTICK;
            std::snprintf(instance.tszInstanceName, sizeof instance.tszInstanceName, "%s", j->name.c_str());
            std::snprintf(instance.tszProductName, sizeof instance.tszProductName, "%s", j->name.c_str());
            if (callback(&instance, ref) == DIENUM_STOP) break;
        }
        return DI_OK;
    }
};

}  // namespace

namespace test {

int InjectJoystickArrival(const char* name) {
    EnsureListener();
    Joystick& j = AddJoystick(name ? name : "", true);
    // The id is read before the event is pushed, as handling events may add joysticks and
    // invalidate the reference.
    const int id = j.id;
    PushJoystickDeviceEvent(SDL_JOYDEVICEADDED, kScriptedBase + id);
    return id;
}

void InjectJoystickRemoval(int id) {
    if (FindJoystick(id)) PushJoystickDeviceEvent(SDL_JOYDEVICEREMOVED, kScriptedBase + id);
}

void SetJoystickAxis(int id, int axis, int value) {
    // The value is stored directly, with no event, so the next read sees it. Unknown ids and axes
    // other than 0 and 1 are ignored.
    if (Joystick* j = FindJoystick(id); j && axis >= 0 && axis < 2) j->axes[axis] = std::clamp(value, -32768, 32767);
}

void SetJoystickButton(int id, int button, bool down) {
    if (Joystick* j = FindJoystick(id); j && button >= 0 && button < 32) j->buttons[button] = down;
}

// Takes SDL's button number, not the index in the device state; OnEvent does the translation.
void InjectMouseButton(int sdlButton, bool down) {
    if (!EnsureVideo()) return;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(sdlButton);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

}  // namespace test
}  // namespace platform

HRESULT DirectInputCreateA(HINSTANCE, DWORD version, IDirectInputA** out, void* outer) {
    if (!out || outer) return DIERR_INVALIDPARAM;
    *out = nullptr;
    // Accepts interface versions from 0x0300 up to the one this header declares.
    if (version < 0x0300 || version > DIRECTINPUT_VERSION) return DIERR_INVALIDPARAM;
    if (!platform::EnsureVideo()) return DIERR_GENERIC;
    // The listener goes in before the joysticks are opened, so that device events raised by
    // starting the subsystem find it in place.
    platform::EnsureListener();
    platform::EnsureJoysticks();
    *out = new platform::DirectInput();
    return DI_OK;
}
