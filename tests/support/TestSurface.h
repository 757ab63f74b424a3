// A surface of any depth (8, 15, 16, 24, 32) on a device that has no display mode, in system
// memory: what the surface tests and the drawing fuzzer draw on. Null when it cannot be made.
#pragma once

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"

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

}  // namespace kztest
