// Whether the machine can play sound at all: the start-up probe of the game data.
#pragma once

namespace platform {

// True when the audio output can be opened (it stays open for the sounds to come): the
// same answer every sound device creation gets. Headless runs have no sound unless a test
// says otherwise; there the "yes" of a test is the null device of platform/Audio.h.
bool AudioDeviceAvailable();

namespace test {
// -1: probe for real (the default); 0: no audio device (every device creation fails);
// 1: an audio device is there.
void SetAudioDeviceAvailable(int state);
}  // namespace test

}  // namespace platform
