// Where a playing movie's pictures and sound go. The player times them; an output only
// shows or plays what it is given. Internal to the platform layer.
#pragma once

#include "platform/Win32.h"

#include <cstdint>
#include <memory>

namespace platform {

class MovieVideoOut {
public:
    virtual ~MovieVideoOut() = default;
    // One RGB565 picture (rows of `width` pixels) into `destination` of the window's
    // client area ({left, top, right, bottom}; may reach past the edges).
    virtual void Show(const std::uint16_t* pixels, int width, int height, const RECT& destination) = 0;
};

class MovieAudioOut {
public:
    virtual ~MovieAudioOut() = default;
    // Interleaved 16-bit stereo at 44100 Hz, played after what is already queued.
    virtual void Queue(const std::int16_t* samples, int frames) = 0;
    virtual void Start() = 0;
    // Silence at once; what was queued is dropped.
    virtual void Stop() = 0;
};

// The picture in the window: on the screen of the display device that shows the window,
// or, with none, through a renderer of its own (not when headless). Null for no window.
std::unique_ptr<MovieVideoOut> MakeWindowVideoOut(HWND hwnd);
// A stream of the sound mixer. Null when there is no audio output.
std::unique_ptr<MovieAudioOut> MakeMixerAudioOut();

}  // namespace platform
