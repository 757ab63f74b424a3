/*
 * Turns pictures into DirectDraw off-screen surfaces. A path is read into bytes, the bytes are
 * decoded into pixels, and the pixels are drawn into a locked surface in the format that surface
 * turned out to have. Ready-made 16-bit words skip the decoding and are copied in row by row. The
 * filling routes return a finished surface or null, and a surface that could not be filled is
 * released before null is returned.
 */
#include "engine/display/PictureSurfaces.h"

#include "engine/display/CKZSurface.h"

#include <cstring>
#include <vector>

IDirectDrawSurface7* NewOffscreenSurface(IDirectDraw7* dd, int width, int height, int memoryMode) {
    if (!dd || width <= 0 || height <= 0) return nullptr;
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    // No DDSD_PIXELFORMAT is given, so DirectDraw chooses the format; the functions that fill the
    // surface must read it back from the lock.
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddsCaps.dwCaps = CKZSurface::MemoryCaps(memoryMode);
    IDirectDrawSurface7* surface = nullptr;
    if (dd->CreateSurface(&desc, &surface, nullptr) != DD_OK) return nullptr;
    return surface;
}

IDirectDrawSurface7* SurfaceFromPicture(IDirectDraw7* dd, const KZPixels& picture, int memoryMode) {
    IDirectDrawSurface7* surface = NewOffscreenSurface(dd, picture.nWidth, picture.nHeight, memoryMode);
    if (!surface) return nullptr;
    bool drawn = false;
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    if (surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) == DD_OK) {
        const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
        drawn = picture.DrawTo({desc.lpSurface, desc.lPitch, static_cast<int>(desc.dwWidth),
                                static_cast<int>(desc.dwHeight), static_cast<int>(f.dwRGBBitCount), f.dwRBitMask,
                                f.dwGBitMask, f.dwBBitMask});
        // Unlocked whether or not the drawing worked, because the surface is either handed out or
        // released next.
        surface->Unlock(nullptr);
    }
    if (drawn) return surface;
    surface->Release();
    return nullptr;
}

IDirectDrawSurface7* LoadPictureFromMemory(IDirectDraw7* dd, DWORD size, const BYTE* bytes, int memoryMode,
                                           int imageType) {
    CKZImageLoader loader;
    const std::unique_ptr<KZPixels> picture = loader.Decode(size, bytes, imageType);
    return picture ? SurfaceFromPicture(dd, *picture, memoryMode) : nullptr;
}

IDirectDrawSurface7* LoadPictureFile(IDirectDraw7* dd, const char* path, int memoryMode, int imageType) {
    std::vector<BYTE> bytes;
    if (!CKZImageLoader::ReadFile(path, bytes)) return nullptr;
    // The cast cannot cut the size short: ReadFile refuses anything above kMaxFileBytes, 256 MiB.
    return LoadPictureFromMemory(dd, static_cast<DWORD>(bytes.size()), bytes.data(), memoryMode, imageType);
}

IDirectDrawSurface7* CreateSurfaceFromPixels(IDirectDraw7* dd, int width, int height, const WORD* pixels,
                                             int memoryMode) {
    if (!pixels) return nullptr;
    IDirectDrawSurface7* surface = NewOffscreenSurface(dd, width, height, memoryMode);
    if (!surface) return nullptr;
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof locked;
    if (surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr) != DD_OK) {
        surface->Release();
        return nullptr;
    }
    // The words go in unconverted, so only a 16-bit surface can take them.
    if (locked.ddpfPixelFormat.dwRGBBitCount != 16) {
        surface->Unlock(nullptr);
        surface->Release();
        return nullptr;
    }
    // The surface's pitch may be wider than a packed row, so the two sides advance separately.
    // With width 100 and a pitch of 256, row 2 is read from word 200 and written at byte 512.
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<BYTE*>(locked.lpSurface) + static_cast<std::ptrdiff_t>(row) * locked.lPitch,
                    pixels + static_cast<std::ptrdiff_t>(row) * width, static_cast<std::size_t>(width) * 2);
    surface->Unlock(nullptr);
    return surface;
}
