// A headless world with a game window, the null audio device and the volume globals at
// full, for the effect, sound-list and music tests.
#pragma once

#include "engine/app/Globals.h"
#include "platform/Audio.h"
#include "tests/support/Headless.h"
#include "tools/datawriter/SoundFiles.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kztest {

class SoundWorld : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        platform::audio::test::UseNullDevice();
        hwnd = MakeTestWindow("TAVRO00", "TAVRO", 64, 64);
        ASSERT_NE(hwnd, nullptr);
        g_hWnd = hwnd;
        g_nEffectVolume = 64;
        g_nBgmVolume = 64;
    }
    void TearDown() override {
        g_hWnd = nullptr;
        Headless::TearDown();
    }

    // A wave file whose every sample is `value` (16-bit) or `value / 256 + 128` (8-bit).
    void WriteConstantWave(const std::string& relative, const datawriter::WaveShape& shape, std::int16_t value,
                           int frames) {
        std::string data;
        for (int i = 0; i < frames * shape.channels; ++i) {
            if (shape.bits == 8) {
                data.push_back(static_cast<char>(value / 256 + 128));
            } else {
                char b[2];
                std::memcpy(b, &value, 2);
                data.append(b, 2);
            }
        }
        WriteFile(relative, datawriter::RiffFile("WAVE", {{"fmt ", datawriter::FmtChunk(shape)}, {"data", data}}));
    }

    static std::vector<std::int16_t> Pull(std::size_t frames) { return platform::audio::test::Pull(frames); }

    HWND hwnd = nullptr;
};

}  // namespace kztest
