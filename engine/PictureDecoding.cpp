/*
 * Builds a DirectDraw surface from packed 16-bit pixels by creating it, locking it, copying the
 * rows and unlocking it. The caller owns the returned surface and must release it; null means that
 * the input was unusable or a step failed.
 */
#include "engine/PictureDecoding.h"

#include "engine/CKZSurface.h"

#include <cstring>

// No picture format is decoded yet: every file gives none, which the surfaces report as a
// picture that cannot be read.
IDirectDrawSurface7* DecodePictureFile(IDirectDraw7*, const char*, int) { return nullptr; }

IDirectDrawSurface7* SurfaceFromPixels(IDirectDraw7* dd, int width, int height, const std::uint16_t* pixels,
                                       int memoryMode) {
    if (!dd || !pixels || width <= 0 || height <= 0) return nullptr;
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddsCaps.dwCaps = CKZSurface::MemoryCaps(memoryMode);
    IDirectDrawSurface7* surface = nullptr;
    if (dd->CreateSurface(&desc, &surface, nullptr) != DD_OK) return nullptr;
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof locked;
    if (surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr) != DD_OK || locked.ddpfPixelFormat.dwRGBBitCount != 16) {
        surface->Release();
        return nullptr;
    }
    // Copied row by row because the surface's pitch may exceed the packed row: at width 100 the
    // source advances 200 bytes, the target by lPitch, perhaps 256.
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + static_cast<std::ptrdiff_t>(row) * locked.lPitch,
                    pixels + static_cast<std::ptrdiff_t>(row) * width, static_cast<std::size_t>(width) * 2);
    surface->Unlock(nullptr);
    return surface;
}
