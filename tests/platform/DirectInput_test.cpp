#include "platform/AudioProbe.h"
#include "platform/DirectInput.h"
#include "tests/support/GameWindow.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace {

// Owns one reference to each device in the list. A test that creates a device itself must push it
// there or release it.
class Devices : public kztest::GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code would carry on without a usable window.
        if (HasFatalFailure()) return;
        ASSERT_EQ(DirectInputCreateA(nullptr, DIRECTINPUT_VERSION, &di, nullptr), DI_OK);
    }
    void TearDown() override {
        // Devices go first, then the interface that made them, and the base fixture with its
        // window last.
        for (auto* d : devices) d->Release();
        if (di) di->Release();
        GameWindow::TearDown();
    }

    // Returns a device that is configured but not yet acquired, so a test can choose when to
    // acquire it. It uses EXPECT because gtest's ASSERT macros need a function that returns void.
    IDirectInputDeviceA* Keyboard(DWORD level = DISCL_NONEXCLUSIVE | DISCL_FOREGROUND) {
        IDirectInputDeviceA* d = nullptr;
        EXPECT_EQ(di->CreateDevice(GUID_SysKeyboard, &d, nullptr), DI_OK);
        devices.push_back(d);
        EXPECT_EQ(d->SetDataFormat(&c_dfDIKeyboard), DI_OK);
        EXPECT_EQ(d->SetCooperativeLevel(hwnd, level), DI_OK);
        return d;
    }

    // Lists the attached joysticks by name, in the order they are enumerated. With firstOnly the
    // callback asks to stop after one name, which shows whether the enumeration obeys it.
    static std::vector<std::string> Joysticks(IDirectInputA* di, bool firstOnly) {
        struct Ref {
            std::vector<std::string> names;
            bool firstOnly;
        } ref{{}, firstOnly};
        // The callback is a plain function pointer, so the lambda can capture nothing and reaches
        // its results through the void pointer.
        di->EnumDevices(
            DIDEVTYPE_JOYSTICK,
            [](const DIDEVICEINSTANCEA* instance, void* p) -> BOOL {
                auto* r = static_cast<Ref*>(p);
                r->names.push_back(instance->tszInstanceName);
                return r->firstOnly ? DIENUM_STOP : DIENUM_CONTINUE;
            },
            &ref, DIEDFL_ATTACHEDONLY);
        return ref.names;
    }

    IDirectInputA* di = nullptr;
    std::vector<IDirectInputDeviceA*> devices;
};

TEST_F(Devices, CallsMadeOutOfOrderAreRefused) {
    IDirectInputDeviceA* d = nullptr;
    ASSERT_EQ(di->CreateDevice(GUID_SysKeyboard, &d, nullptr), DI_OK);
    devices.push_back(d);
    BYTE keys[256];
    EXPECT_EQ(d->Acquire(), DIERR_INVALIDPARAM);  // no data format yet
    EXPECT_EQ(d->SetDataFormat(&c_dfDIMouse), DIERR_INVALIDPARAM);
    ASSERT_EQ(d->SetDataFormat(&c_dfDIKeyboard), DI_OK);
    // Exactly one of foreground and background must be given: this call names neither and the next
    // names both.
    EXPECT_EQ(d->SetCooperativeLevel(hwnd, DISCL_NONEXCLUSIVE), DIERR_INVALIDPARAM);
    EXPECT_EQ(d->SetCooperativeLevel(hwnd, DISCL_FOREGROUND | DISCL_BACKGROUND | DISCL_NONEXCLUSIVE),
              DIERR_INVALIDPARAM);
    EXPECT_EQ(d->SetCooperativeLevel(nullptr, DISCL_FOREGROUND | DISCL_NONEXCLUSIVE), DIERR_INVALIDPARAM);
    ASSERT_EQ(d->SetCooperativeLevel(hwnd, DISCL_FOREGROUND | DISCL_NONEXCLUSIVE), DI_OK);
    EXPECT_EQ(d->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
    ASSERT_EQ(d->Acquire(), DI_OK);
    // A repeated Acquire is harmless: DI_NOEFFECT is a success code, not an error.
    EXPECT_EQ(d->Acquire(), DI_NOEFFECT);
    // The size must match the keyboard format's 256 bytes; one byte less is refused.
    EXPECT_EQ(d->GetDeviceState(255, keys), DIERR_INVALIDPARAM);
    EXPECT_EQ(d->GetDeviceState(sizeof keys, keys), DI_OK);
    IDirectInputDeviceA* none = nullptr;
    EXPECT_EQ(di->CreateDevice(GUID{1, 2, 3, {}}, &none, nullptr), DIERR_DEVICENOTREG);
}

TEST_F(Devices, TheKeyboardStateFollowsKeyEventsByPosition) {
    IDirectInputDeviceA* kb = Keyboard();
    ASSERT_EQ(kb->Acquire(), DI_OK);
    platform::test::InjectKey(SDL_SCANCODE_Q, true);
    platform::test::InjectKey(SDL_SCANCODE_KP_ENTER, true);
    // Pressed and released before the read, so it must not show up: the state is a snapshot, not a
    // history.
    platform::test::InjectKey(SDL_SCANCODE_RCTRL, true);
    platform::test::InjectKey(SDL_SCANCODE_RCTRL, false);
    BYTE keys[256];
    ASSERT_EQ(kb->GetDeviceState(sizeof keys, keys), DI_OK);
    // The index is the DIK code and the high bit means down. The scan goes upwards, so the
    // expected list must be in ascending order of code.
    std::vector<int> down;
    for (int i = 0; i < 256; ++i)
        if (keys[i] & 0x80) down.push_back(i);
    EXPECT_EQ(down, (std::vector<int>{DIK_Q, DIK_NUMPADENTER}));
}

TEST_F(Devices, AForegroundDeviceIsLostWithTheFocusAndRefusedInTheBackground) {
    IDirectInputDeviceA* kb = Keyboard();
    IDirectInputDeviceA* always = Keyboard(DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
    ASSERT_EQ(kb->Acquire(), DI_OK);
    ASSERT_EQ(always->Acquire(), DI_OK);
    BYTE keys[256];
    platform::test::InjectFocus(hwnd, false);
    // The loss is reported once as DIERR_INPUTLOST; after that the device simply counts as not
    // acquired.
    EXPECT_EQ(kb->GetDeviceState(sizeof keys, keys), DIERR_INPUTLOST);
    EXPECT_EQ(kb->GetDeviceState(sizeof keys, keys), DIERR_NOTACQUIRED);
    EXPECT_EQ(kb->Acquire(), DIERR_OTHERAPPHASPRIO);
    EXPECT_EQ(always->GetDeviceState(sizeof keys, keys), DI_OK);
    platform::test::InjectFocus(hwnd, true);
    EXPECT_EQ(kb->Acquire(), DI_OK);
    EXPECT_EQ(kb->GetDeviceState(sizeof keys, keys), DI_OK);
}

TEST_F(Devices, JoysticksArriveLeaveAndComeBack) {
    EXPECT_TRUE(Joysticks(di, false).empty());
    // The returned number identifies this joystick in the later axis and removal calls.
    const int first = platform::test::InjectJoystickArrival("Pad A");
    platform::test::InjectJoystickArrival("Pad B");
    EXPECT_EQ(Joysticks(di, false), (std::vector<std::string>{"Pad A", "Pad B"}));
    EXPECT_EQ(Joysticks(di, true), (std::vector<std::string>{"Pad A"}));

    struct Found {
        IDirectInputA* di;
        IDirectInputDeviceA* device = nullptr;
    } found{di};
    di->EnumDevices(
        DIDEVTYPE_JOYSTICK,
        [](const DIDEVICEINSTANCEA* instance, void* p) -> BOOL {
            auto* f = static_cast<Found*>(p);
            // Stops at the first joystick that can be opened and goes on to the next if creation
            // fails.
            return f->di->CreateDevice(instance->guidInstance, &f->device, nullptr) == DI_OK ? DIENUM_STOP
                                                                                             : DIENUM_CONTINUE;
        },
        &found, DIEDFL_ATTACHEDONLY);
    ASSERT_NE(found.device, nullptr);
    void* second = nullptr;
    ASSERT_EQ(found.device->QueryInterface(IID_IDirectInputDevice2A, &second), DI_OK);
    // QueryInterface added a reference of its own, so the first one is dropped here and the list
    // later releases the other.
    found.device->Release();
    auto* pad = static_cast<IDirectInputDevice2A*>(second);
    devices.push_back(pad);
    ASSERT_EQ(pad->SetDataFormat(&c_dfDIJoystick), DI_OK);
    ASSERT_EQ(pad->SetCooperativeLevel(hwnd, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND), DI_OK);
    ASSERT_EQ(pad->Acquire(), DI_OK);

    // Without a range set, axes report 0..65535 with the centre in the middle.
    DIJOYSTATE state{};
    // 32767 is the top of SDL's signed axis range and becomes 65535. The Y axis, left alone at 0,
    // becomes 32768.
    platform::test::SetJoystickAxis(first, 0, 32767);
    ASSERT_EQ(pad->Poll(), DI_OK);
    ASSERT_EQ(pad->GetDeviceState(sizeof state, &state), DI_OK);
    EXPECT_EQ(state.lX, 65535);
    EXPECT_EQ(state.lY, 32768);

    platform::test::InjectJoystickRemoval(first);
    EXPECT_EQ(pad->Poll(), DIERR_INPUTLOST);
    // Unlike a lost focus, a missing joystick gives DIERR_UNPLUGGED, so a caller can tell the two
    // apart.
    EXPECT_EQ(pad->Acquire(), DIERR_UNPLUGGED);
    EXPECT_EQ(Joysticks(di, false), (std::vector<std::string>{"Pad B"}));

    // The same name gets its old number back, and the existing device object works again without a
    // new format or level.
    EXPECT_EQ(platform::test::InjectJoystickArrival("Pad A"), first);
    EXPECT_EQ(pad->Acquire(), DI_OK);
    EXPECT_EQ(pad->GetDeviceState(sizeof state, &state), DI_OK);
}

TEST(AudioProbe, HeadlessRunsHaveNoSoundUnlessATestSaysSo) {
    EXPECT_FALSE(platform::AudioDeviceAvailable());
    platform::test::SetAudioDeviceAvailable(1);
    EXPECT_TRUE(platform::AudioDeviceAvailable());
    platform::test::SetAudioDeviceAvailable(0);
    EXPECT_FALSE(platform::AudioDeviceAvailable());
    // Ends on neither of the forced values, so later tests inherit no forced answer.
    platform::test::SetAudioDeviceAvailable(-1);
}

}  // namespace
