// Icon resources: the program registers its pictures by number at start-up, the window
// class names one with LoadIconA, and the window shows it.
#include "platform/PlatformState.h"

#include <SDL.h>

#include <map>

namespace platform {
namespace {

struct IconResource {
    int size = 0;
    std::vector<std::uint32_t> argb;
};

std::map<int, IconResource>& Icons() {
    static std::map<int, IconResource> icons;
    return icons;
}

}  // namespace

void AddIconResource(int id, int size, std::vector<std::uint32_t> argb) {
    if (size <= 0 || argb.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) return;
    Icons()[id] = IconResource{size, std::move(argb)};
}

void ShowWindowIcon(SDL_Window* window, HICON icon) {
    if (!window || !icon) return;
    const auto* resource = static_cast<const IconResource*>(icon);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint32_t*>(resource->argb.data()), resource->size, resource->size, 32, resource->size * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace platform

HICON LoadIconA(HINSTANCE, LPCSTR name) {
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    if (id > 0xFFFF) return nullptr;  // named resources do not exist here
    auto& icons = platform::Icons();
    auto it = icons.find(static_cast<int>(id));
    return it == icons.end() ? nullptr : static_cast<HICON>(&it->second);
}
