// Internal state of the software mixer: shared by the device stand-in (game thread) and
// the audio callback (audio thread), always under Mixer::lock.
#pragma once

#include "platform/Audio.h"
#include "platform/DirectSound.h"
#include "platform/Simd.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::audio {

struct Device {
    HWND window = nullptr;
    DWORD level = 0;          // cooperative level; 0 until set
    bool foreground = false;  // the window is in front
    WAVEFORMATEX primaryFormat{};
};

// Sample memory of a buffer and its duplicates.
struct Samples {
    std::vector<std::uint8_t> bytes;
    int channels = 0;
    int bits = 0;
    DWORD rate = 0;
    DWORD blockAlign = 0;
    DWORD frames = 0;
};

struct Voice {
    std::shared_ptr<Device> device;
    bool primary = false;
    DWORD caps = 0;
    std::shared_ptr<Samples> samples;
    LONG volume = 0;
    LONG pan = 0;
    DWORD frequency = 0;  // 0: the format's rate
    int gainLeft = 32768;  // Q15
    int gainRight = 32768;
    bool playing = false;
    bool looping = false;
    bool lost = false;
    std::uint64_t position = 0;  // frames, 32.32 fixed point
    // An outstanding Lock: the caller writes into this copy, Unlock puts it back.
    std::vector<std::uint8_t> lockCopy;
    DWORD lockOffset = 0;
    DWORD lockBytes1 = 0;
    DWORD lockBytes2 = 0;
    bool locked = false;
};

struct PcmStream::State {
    std::vector<std::int16_t> ring;  // interleaved stereo
    std::size_t capacity = 0;        // frames
    std::size_t head = 0;            // first queued frame
    std::size_t count = 0;           // frames queued
    std::uint32_t fraction = 0;      // position between the head frame and the next, 0.32
    std::uint64_t step = 0;          // source frames per output frame, 32.32
    std::uint64_t played = 0;
    int gain = 32768;  // Q15
    bool paused = false;
    HWND window = nullptr;
    bool foreground = true;
};

struct Mixer {
    std::mutex lock;
    std::vector<Voice*> voices;
    std::vector<PcmStream::State*> streams;
    std::vector<std::int32_t> accumulator;
    bool opened = false;
    bool failed = false;
    bool nullDevice = false;
    bool forceNull = false;
    int forcedDevice = -1;  // a test's answer to "is there an audio device": -1 none, 0 no, 1 yes
    std::uint32_t sdlDevice = 0;
    int failedRestores = 0;

    // Mixes `frames` output frames into `out`; the caller holds `lock`.
    void Mix(std::int16_t* out, std::size_t frames);
};

Mixer& TheMixer();
// Mixes `frames` output frames of a playing voice into `acc` (interleaved stereo) and moves
// its position on (or stops it at its end), as `level` does it: every level gives the
// samples the plain one gives.
void MixVoice(Voice& v, std::int32_t* acc, std::size_t frames, simd::Level level);
// Accumulated samples as 16-bit output, clamped to -32768..32767.
void ClampInto(const std::int32_t* acc, std::int16_t* out, std::size_t samples, simd::Level level);
// Opens the output once (the caller holds the lock); false when there is none.
bool OpenOutput(Mixer& m);
// 10^(v/2000): hundredths of a decibel as a linear gain; the minimum is silence.
double GainOf(LONG hundredthsOfDb);
// A gain as the mixer applies it: 32768 is 1.
int GainQ15(double gain);
void UpdateGains(Voice& v);
// The window layer reports focus changes so that buffers without global focus fall silent.
void OnFocusChanged(HWND hwnd, bool foreground);

}  // namespace platform::audio
