// Small helpers for the surface tests: surfaces of any depth on a device without a mode,
// and pixel reads and writes through the surfaces' own lock.
#pragma once

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "tests/support/TestSurface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kztest {

// A surface of the given depth (8, 15, 16, 24, 32) on the device, in system memory.
inline std::unique_ptr<CKZSurface> MakeSurface(CKZDirectDraw& dd, int width, int height, int bits = 16) {
    std::unique_ptr<CKZSurface> s(NewTestSurface(dd, width, height, bits));
    EXPECT_NE(s, nullptr);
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
