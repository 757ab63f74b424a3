/*
 * Tells whether sound can be played: a test's forced answer wins, otherwise the mixer tries to
 * open its output.
 */
#include "platform/AudioProbe.h"

#include "platform/AudioMixer.h"
#include "platform/Platform.h"

namespace platform {

bool AudioDeviceAvailable() {
    audio::Mixer& m = audio::TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    if (m.forcedDevice >= 0) return m.forcedDevice != 0;
    // Asking has a side effect: a successful first call leaves the output open. OpenOutput expects
    // the caller to hold the lock.
    return audio::OpenOutput(m);
}

namespace test {
namespace {
// After a reset the probe asks the machine again (headless: no sound card).
const bool g_forgetsForcedDevice = (AddResetHook([] {
                                        audio::Mixer& m = audio::TheMixer();
                                        std::lock_guard<std::mutex> hold(m.lock);
                                        m.forcedDevice = -1;
                                        m.forceNull = false;
                                    }),
                                    true);
}  // namespace

void SetAudioDeviceAvailable(int state) {
    audio::Mixer& m = audio::TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    // Folded to -1, 0 or 1 because OpenOutput compares with exactly 0 and 1: 5 is stored as 1, -3
    // as -1.
    m.forcedDevice = state < 0 ? -1 : (state != 0 ? 1 : 0);
}
}  // namespace test

}  // namespace platform
