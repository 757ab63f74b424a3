// A headless game without its main loop: the engine with the game's own 59 cycles on a game
// window, the demo pictures (and, when asked, the effects and the music) written by the data
// writer, and helpers that play frames, press keys and follow the posted cycle changes as the
// main loop would.
#pragma once

#include "engine/app/CCycle.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "flow/CycleRegistry.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "platform/DirectInput.h"
#include "tests/support/Headless.h"
#include "tools/datawriter/DemoPictures.h"
#include "tools/datawriter/DemoTree.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kztest {

class FlowWorld : public Headless {
protected:
    // What the world holds besides the engine; set before SetUp runs (in the test's constructor).
    struct Options {
        const char* pictures = "";  // the demo pictures whose names begin with this ("-": none)
        bool sound = false;         // a sound card (the null audio device) with the demo effects
        bool music = false;         // the demo music too (short tunes)
        bool joystick = false;      // a joystick plugged in before the game starts
    } options;

    void SetUp() override {
        Headless::SetUp();
        if (options.joystick) joystick = platform::test::InjectJoystickArrival();
        if (options.sound) platform::audio::test::UseNullDevice();
        platform::test::SetAudioDeviceAvailable(options.sound ? 1 : 0);
        std::string error;
        if (std::string(options.pictures) != "-") {
            ASSERT_TRUE(datawriter::WriteDemoPictures(Folder(), error, options.pictures)) << error;
        }
        if (options.sound) {
            ASSERT_TRUE(datawriter::WriteDemoEffects(Folder() + "/Data/Media", error)) << error;
        }
        if (options.music) {
            ASSERT_TRUE(datawriter::WriteDemoMusic(Folder() + "/Data/Media", error, 1.0)) << error;
        }
        g_nBgmVolume = g_nEffectVolume = 48;
        g_nDifficulty = 2;
        CKZEngine::SetCycleFactory(&CreateCycleObject);
        hwnd = MakeTestWindow("TAVRO00", "TAVRO", 640, 480);
        ASSERT_NE(hwnd, nullptr);
        g_hWnd = hwnd;
        engine = std::make_unique<CKZEngine>();
        engine->Init(nullptr, nullptr, hwnd, 640, 480, 16, 0, 1);
        Posted();  // the request for the intro
    }
    void TearDown() override {
        pictures_.clear();
        engine.reset();  // before the window goes
        CKZEngine::SetCycleFactory(nullptr);
        g_hWnd = nullptr;
        platform::test::SetAudioDeviceAvailable(-1);
        Headless::TearDown();
    }

    CCycleManager& Manager() { return *engine->m_pCycleManager; }
    CCycle* Current() { return Manager().GetCurrentCycle(); }
    int CurrentId() {
        const auto& cycles = Manager().GetCycles();
        return static_cast<int>(std::find(cycles.begin(), cycles.end(), Current()) - cycles.begin());
    }
    template <class Cycle>
    Cycle& Screen() {
        auto* screen = dynamic_cast<Cycle*>(Current());
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    GameRecord& Record() { return engine->m_pData->m_GameRecord; }

    // Makes a cycle current as a dispatched change would, forgetting earlier requests.
    void Enter(int id) {
        Posted();
        Manager().ChangeCycle(id);
    }
    // Frames of the current cycle, a frame period of the clock apart.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Current()->Update();
            Current()->Render();
            platform::test::AdvanceClock(13.3);
        }
    }
    // A key-down as the window procedure passes it on.
    void Key(int virtualKey) { engine->OnMessage(hwnd, WM_KEYDOWN, static_cast<WPARAM>(virtualKey), 0); }

    // The cycle changes requested since the last look (WM_CLOSE as -1), taken off the queue.
    std::vector<int> Posted() {
        std::vector<int> ids;
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_CHANGECYCLE) ids.push_back(static_cast<int>(m.wParam));
            if (m.message == WM_CLOSE) ids.push_back(-1);
        }
        return ids;
    }
    // Carries out the requested changes as the main loop does; the ids it went through.
    std::vector<int> Follow() {
        const std::vector<int> ids = Posted();
        for (int id : ids)
            if (id >= 0) engine->OnMessage(hwnd, WM_CHANGECYCLE, static_cast<WPARAM>(id), 0);
        return ids;
    }

    // What the screen shows (the primary surface) at a point, as a 16-bit pixel.
    DWORD ScreenPixel(int x, int y) { return Read(*engine->m_pDisplay->m_pDirectDraw->m_pPrimary, x, y); }
    // The pixel of a picture under "Data\UI\" as the game loads it.
    DWORD PicturePixel(const std::string& name, int x, int y) {
        std::unique_ptr<CKZSurface>& picture = pictures_[name];
        if (!picture) {
            picture = std::make_unique<CKZSurface>();
            EXPECT_GE(picture->LoadImage(engine->m_pDisplay->m_pDirectDraw, ("Data\\UI\\" + name).c_str(), 1), 0)
                << name;
        }
        return Read(*picture, x, y);
    }
    DWORD Colour(COLORREF bgr) { return engine->m_pDisplay->m_pDirectDraw->ConvertColor(bgr); }
    static DWORD Read(CKZSurface& s, int x, int y) {
        s.Lock();
        const DWORD v = s.ReadPixel(x, y);
        s.Unlock();
        return v;
    }

    HWND hwnd = nullptr;
    std::unique_ptr<CKZEngine> engine;
    int joystick = -1;

private:
    std::map<std::string, std::unique_ptr<CKZSurface>> pictures_;
};

}  // namespace kztest
