// A headless game for the script players: the engine with its display (full screen), game
// data with a sound card on the null audio device, the virtual clock, and the data writer's
// pictures, music, voices and sounds to name in scripts.
#pragma once

#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "tests/engine/display/DisplaySupport.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/support/Headless.h"
#include "tests/support/Patterns.h"
#include "tools/datawriter/Pictures.h"
#include "tools/datawriter/SceneScripts.h"
#include "tools/datawriter/SoundFiles.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kztest {

class ScriptWorld : public Headless {
protected:
    static constexpr double kFrameMs = 1000.0 / 30;  // the frame period while a script is loaded
    static constexpr std::size_t kFrameSamples = 1470;  // output frames of sound in one such frame

    void SetUp() override {
        Headless::SetUp();
        platform::audio::test::UseNullDevice();
        platform::test::SetAudioDeviceAvailable(1);
        g_fFramePeriod = 0.0133f;
        g_nBgmVolume = 64;
        g_nEffectVolume = 64;
        hwnd = MakeGameWindow(true);
        ASSERT_NE(hwnd, nullptr);
        engine = std::make_unique<CKZEngine>();
        engine->Init(nullptr, nullptr, hwnd, 640, 480, 16, 0, 1);
        ASSERT_EQ(engine->m_pData->m_bSoundCard, 1);
        SetPlayers(1, 9, 3, -1);
    }
    void TearDown() override {
        engine.reset();
        platform::test::SetAudioDeviceAvailable(-1);
        g_hWnd = nullptr;
        Headless::TearDown();
    }

    void SetPlayers(int hero1, int lives1, int hero2, int lives2) {
        GameRecord& r = engine->m_pData->m_GameRecord;
        r.nHero[0] = hero1;
        r.nLives[0] = lives1;
        r.nHero[1] = hero2;
        r.nLives[1] = lives2;
        r.nPlayers = lives2 >= 0 ? 2 : 1;
    }

    // A picture of one colour (0x00RRGGBB); `keyedLeft` puts the colour key on its left half.
    void WritePicture(const std::string& relative, int width, int height, std::uint32_t colour, bool keyedLeft = false) {
        const auto picture = datawriter::MakePicture(
            width, height, [&](int x, int) { return keyedLeft && x < width / 2 ? 0x00FF00u : colour; });
        const auto bytes = datawriter::EncodeBmp(picture, {24});
        WriteFile(relative, std::string(bytes.begin(), bytes.end()));
    }
    void WriteOgg(const std::string& relative, double seconds, double frequency = 440.0) {
        std::string ogg, error;
        ASSERT_TRUE(datawriter::EncodeOggVorbis(datawriter::Tone(frequency, seconds, 44100, 2, 0.5f), 2, 44100, ogg,
                                                error))
            << error;
        WriteFile(relative, ogg);
    }
    void WriteWave(const std::string& relative, double seconds) {
        WriteFile(relative, datawriter::WaveFile({1, 16, 22050}, datawriter::Tone(880.0, seconds, 22050, 1, 0.5f)));
    }
    void WriteScript(const std::string& relative, const datawriter::SceneScriptWriter& script,
                     datawriter::ScriptFormat format = {}) {
        std::string bytes, error;
        ASSERT_TRUE(script.Write(format, bytes, error)) << error;
        WriteFile(relative, bytes);
    }

    CKZDirectDraw& Device() { return *engine->m_pDisplay->m_pDirectDraw; }
    // What the screen shows at (x, y), and the pixel a colour 0x00RRGGBB becomes.
    DWORD Screen(int x, int y) { return Get(*Device().m_pPrimary, x, y); }
    DWORD Pixel(std::uint32_t rgb) {
        return Device().ConvertColor(RGB(static_cast<BYTE>(rgb >> 16), static_cast<BYTE>(rgb >> 8),
                                         static_cast<BYTE>(rgb)));
    }
    int Presented() { return platform::test::PresentCount(Device().m_pDD); }

    // One frame's worth of time and of sound output; returns whether any of it was heard.
    bool Pass() {
        platform::test::AdvanceClock(kFrameMs);
        const auto sound = platform::audio::test::Pull(kFrameSamples);
        return std::any_of(sound.begin(), sound.end(), [](std::int16_t s) { return s != 0; });
    }
    static int PlayingBuffers() { return platform::audio::test::PlayingBuffers(); }
    int RegisteredMusic() const {
        return static_cast<int>(std::count_if(std::begin(engine->m_pData->m_pBGM), std::end(engine->m_pData->m_pBGM),
                                              [](OggStreamPlayer* p) { return p != nullptr; }));
    }

    HWND hwnd = nullptr;
    std::unique_ptr<CKZEngine> engine;
};

}  // namespace kztest
