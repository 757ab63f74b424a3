#include "platform/AudioProbe.h"

#include "platform/AudioMixer.h"

namespace platform {

bool AudioDeviceAvailable() {
    audio::Mixer& m = audio::TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    if (m.forcedDevice >= 0) return m.forcedDevice != 0;
    return audio::OpenOutput(m);
}

namespace test {
void SetAudioDeviceAvailable(int state) {
    audio::Mixer& m = audio::TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    m.forcedDevice = state < 0 ? -1 : (state != 0 ? 1 : 0);
}
}  // namespace test

}  // namespace platform
