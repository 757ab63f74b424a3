// Whether the machine can play sound at all: the start-up probe of the game data.
#pragma once

namespace platform {

// True when an audio output device can be opened now (it is closed again at once).
// Headless runs have no sound unless a test says otherwise.
bool AudioDeviceAvailable();

namespace test {
// -1: probe for real (the default); 0: no audio device; 1: an audio device is there.
void SetAudioDeviceAvailable(int state);
}  // namespace test

}  // namespace platform
