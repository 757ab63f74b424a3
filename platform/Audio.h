// The one audio output of the process and what sits beside the device stand-in: a
// stream of 16-bit stereo PCM that a producer pushes (movie sound), and the controls
// headless tests use to pull the mixed output themselves.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::audio {

// The output every buffer and stream is mixed into: 16-bit stereo at this rate.
constexpr int kOutputRate = 44100;

// Interleaved 16-bit stereo frames at any rate, pushed by a producer and played as they
// arrive; when the queue runs dry the stream is silent and waits. Heard only while
// `focusWindow` is in front, or always when it is null.
class PcmStream {
public:
    PcmStream(int sampleRate, HWND focusWindow, std::size_t capacityFrames);
    ~PcmStream();
    PcmStream(const PcmStream&) = delete;
    PcmStream& operator=(const PcmStream&) = delete;

    // False when no audio output could be opened; every other call then does nothing.
    bool Valid() const;
    // Queues frames; returns how many were taken (fewer when the queue is full).
    std::size_t Push(const std::int16_t* interleaved, std::size_t frames);
    // Frames queued and not yet played.
    std::size_t Queued() const;
    // Frames of the source played so far (the clock a producer can follow).
    std::uint64_t FramesPlayed() const;
    void SetVolume(LONG hundredthsOfDb);
    void SetPaused(bool paused);
    // Drops everything queued.
    void Clear();

    struct State;

private:
    std::shared_ptr<State> state_;
};

namespace test {
// Mix without any audio thread: nothing plays until a test pulls. Also what a headless
// run gets when a test says there is an audio device (platform/AudioProbe.h). Must come
// before the first device is created.
void UseNullDevice();
bool IsNullDevice();
// Mixes the next frames of the output (interleaved stereo) as the audio thread would.
std::vector<std::int16_t> Pull(std::size_t frames);
// Secondary buffers that are playing now.
int PlayingBuffers();
// Every buffer is lost (stops, refuses Play and Lock); the next `failedRestores` calls
// of Restore fail with DSERR_BUFFERLOST (-1: they always fail).
void LoseAllBuffers(int failedRestores);
}  // namespace test

}  // namespace platform::audio
