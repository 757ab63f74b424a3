// Small helpers for the surface tests: surfaces of any depth on a device without a mode,
// and pixel reads and writes through the surfaces' own lock.
#pragma once

#include "engine/CKZDirectDraw.h"
#include "engine/CKZSurface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kztest {

// A surface of the given depth (8, 15, 16, 24, 32) on the device, in system memory.
inline std::unique_ptr<CKZSurface> MakeSurface(CKZDirectDraw& dd, int width, int height, int bits = 16) {
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddpfPixelFormat = MakePixelFormat(bits);
    desc.ddsCaps.dwCaps = CKZSurface::MemoryCaps(1);
    IDirectDrawSurface7* raw = nullptr;
    EXPECT_EQ(dd.m_pDD->CreateSurface(&desc, &raw, nullptr), DD_OK);
    auto s = std::make_unique<CKZSurface>();
    s->AttachInterface(&dd, raw, width, height);
    return s;
}

inline DWORD Get(CKZSurface& s, int x, int y) {
    s.Lock();
    const DWORD v = s.ReadPixel(x, y);
    s.Unlock();
    return v;
}

// Writes every pixel (ignoring the clip rectangle) from f(x, y).
inline void Paint(CKZSurface& s, const std::function<DWORD(int, int)>& f) {
    const RECT clip = s.m_rcClip;
    s.m_rcClip = RECT{0, 0, s.m_nWidth, s.m_nHeight};
    s.Lock();
    for (int y = 0; y < s.m_nHeight; ++y)
        for (int x = 0; x < s.m_nWidth; ++x) s.PutPixel(x, y, f(x, y));
    s.Unlock();
    s.m_rcClip = clip;
}

inline std::vector<DWORD> Pixels(CKZSurface& s) {
    std::vector<DWORD> v;
    s.Lock();
    for (int y = 0; y < s.m_nHeight; ++y)
        for (int x = 0; x < s.m_nWidth; ++x) v.push_back(s.ReadPixel(x, y));
    s.Unlock();
    return v;
}

}  // namespace kztest
