// A surface of any depth (8, 15, 16, 24, 32) on a device that has no display mode, in system
// memory: what the surface tests and the drawing fuzzer draw on. Null when it cannot be made.
#pragma once

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"

#include <cstdint>
#include <vector>

namespace kztest {

inline CKZSurface* NewTestSurface(CKZDirectDraw& dd, int width, int height, int bits = 16) {
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddpfPixelFormat = MakePixelFormat(bits);
    desc.ddsCaps.dwCaps = CKZSurface::MemoryCaps(1);
    IDirectDrawSurface7* raw = nullptr;
    if (dd.m_pDD->CreateSurface(&desc, &raw, nullptr) != DD_OK) return nullptr;
    auto* s = new CKZSurface();
    s->AttachInterface(&dd, raw, width, height);
    return s;
}

// The pixels of a 16- or 32-bit surface, top row first, read without a lock: a lock counts
// as a change of the picture, and a check of the kept key runs must not do the
// invalidating it is about.
inline std::vector<DWORD> UnlockedPixels(const CKZSurface& s) {
    const IDirectDrawSurface7& raw = *s.m_pSurface;
    std::vector<DWORD> out;
    out.reserve(static_cast<std::size_t>(raw.Width()) * raw.Height());
    for (int y = 0; y < raw.Height(); ++y) {
        const std::uint8_t* row = raw.Pixels() + static_cast<std::ptrdiff_t>(y) * raw.Pitch();
        if (raw.BytesPerPixel() == 2) {
            const auto* p = reinterpret_cast<const std::uint16_t*>(row);
            out.insert(out.end(), p, p + raw.Width());
        } else {
            const auto* p = reinterpret_cast<const std::uint32_t*>(row);
            out.insert(out.end(), p, p + raw.Width());
        }
    }
    return out;
}

}  // namespace kztest
