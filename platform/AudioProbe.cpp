#include "platform/AudioProbe.h"

#include "platform/Platform.h"

#include <SDL.h>

namespace platform {
namespace {
int g_forced = -1;
}

bool AudioDeviceAvailable() {
    if (g_forced >= 0) return g_forced != 0;
    if (IsHeadless()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device != 0;
}

namespace test {
void SetAudioDeviceAvailable(int state) { g_forced = state < 0 ? -1 : (state != 0 ? 1 : 0); }
}  // namespace test

}  // namespace platform
