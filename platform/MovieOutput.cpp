// The movie's outputs: its picture put on the game window's screen through the display
// device (the game draws nothing while a movie plays), or, with no display device, drawn
// into the window with a renderer of its own; its sound as a stream of the sound mixer.
#include "platform/MovieOutput.h"

#include "platform/Audio.h"
#include "platform/DirectDraw.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"

#include <SDL.h>

namespace platform {

namespace {

class WindowVideoOut final : public MovieVideoOut {
public:
    explicit WindowVideoOut(HWND hwnd) : hwnd_(hwnd) {}
    ~WindowVideoOut() override { DropRenderer(); }

    void Show(const std::uint16_t* pixels, int width, int height, const RECT& d) override {
        IDirectDraw7* display = WindowDisplay(hwnd_);
        if (display && display->ShowPicture(pixels, width, height, d)) {
            DropRenderer();  // a window has one renderer: the display's, from now on
            return;
        }
        if (IsHeadless() || !MakeRenderer()) return;
        if (!texture_ || width != width_ || height != height_) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
            width_ = width;
            height_ = height;
            if (!texture_) return;
        }
        SDL_UpdateTexture(texture_, nullptr, pixels, width * 2);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect to{d.left, d.top, d.right - d.left, d.bottom - d.top};
        SDL_RenderCopy(renderer_, texture_, nullptr, &to);
        SDL_RenderPresent(renderer_);
    }

private:
    bool MakeRenderer() {
        if (renderer_) return true;
        SDL_Window* window = IsWindow(hwnd_) ? GetSdlWindow(hwnd_) : nullptr;
        if (!window || SDL_GetRenderer(window)) return false;
        renderer_ = SDL_CreateRenderer(window, -1, 0);
        return renderer_ != nullptr;
    }

    void DropRenderer() {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        // The window may already be gone, and its renderer with it.
        if (renderer_ && IsWindow(hwnd_) && GetSdlWindow(hwnd_)) SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }

    HWND hwnd_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

// Room for the sound the player keeps ahead of its clock and for the silence it puts in a
// hole of the sound track.
constexpr std::size_t kStreamFrames = 4 * 44100;

class MixerAudioOut final : public MovieAudioOut {
public:
    // Heard whether or not the game is in front, like the effects.
    MixerAudioOut() : stream_(44100, nullptr, kStreamFrames) { stream_.SetPaused(true); }
    bool Valid() const { return stream_.Valid(); }
    void Queue(const std::int16_t* samples, int frames) override {
        stream_.Push(samples, static_cast<std::size_t>(frames));
    }
    void Start() override { stream_.SetPaused(false); }
    void Stop() override {
        stream_.SetPaused(true);
        stream_.Clear();
    }

private:
    audio::PcmStream stream_;
};

}  // namespace

std::unique_ptr<MovieVideoOut> MakeWindowVideoOut(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    return std::make_unique<WindowVideoOut>(hwnd);
}

std::unique_ptr<MovieAudioOut> MakeMixerAudioOut() {
    auto out = std::make_unique<MixerAudioOut>();
    if (!out->Valid()) return nullptr;
    return out;
}

}  // namespace platform
