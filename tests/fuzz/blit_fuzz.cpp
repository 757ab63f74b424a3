// Drawing with whatever positions, rectangles, radii and scales the bytes give: every
// operation stays inside the destination's clip rectangle and inside both surfaces' memory.
// Wide surfaces (the first byte's second bit) take 16-bit keyed copies by the picture's
// kept runs; each such copy is checked pixel by pixel, and the picture and its key change
// between copies.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "tests/support/TestSurface.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Reader {
    const std::uint8_t* p;
    std::size_t n;
    std::int32_t Int() {
        std::int32_t v = 0;
        const std::size_t k = n < 4 ? n : 4;
        std::memcpy(&v, p, k);
        p += k;
        n -= k;
        // Mostly small numbers near the surfaces, now and then extreme ones.
        return (v & 0x70000000) ? static_cast<std::int16_t>(v & 0xFFFF) % 96 : v;
    }
    float Float() {
        float f = 0;
        const std::size_t k = n < 4 ? n : 4;
        std::memcpy(&f, p, k);
        p += k;
        n -= k;
        return f;
    }
};

CKZSurface* Make(CKZDirectDraw& dd, int w, int h, int bits) {
    CKZSurface* s = kztest::NewTestSurface(dd, w, h, bits);
    if (!s) std::abort();
    return s;
}

// A keyed copy drawn pixel by pixel where the clipping puts it; it must equal the real one.
void CheckedKeyedCopy(CKZSurface* src, CKZSurface* dst, int x, int y, RECT* rect) {
    std::vector<DWORD> want = kztest::UnlockedPixels(*dst);
    const std::vector<DWORD> sp = kztest::UnlockedPixels(*src);
    RECT r = rect ? *rect : RECT{0, 0, src->m_nWidth, src->m_nHeight};
    int cx = x, cy = y;
    if (src->ClipBlit(dst, &cx, &cy, &r))
        for (int sy = r.top; sy < r.bottom; ++sy)
            for (int sx = r.left; sx < r.right; ++sx) {
                const DWORD v = sp[static_cast<std::size_t>(sy) * src->m_nWidth + sx];
                if (v != src->m_dwColorKey)
                    want[static_cast<std::size_t>(cy + sy - r.top) * dst->m_nWidth + cx + sx - r.left] = v;
            }
    src->BltKey(dst, x, y, rect);
    if (kztest::UnlockedPixels(*dst) != want) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CKZDirectDraw dd;
    if (size < 1) return 0;
    const int bits = data[0] & 1 ? 32 : 16;
    const bool wide = data[0] & 2;
    const int sw = wide ? 200 : 37, sh = 23, dw = wide ? 256 : 64, dh = 48;
    CKZSurface* src = Make(dd, sw, sh, bits);
    CKZSurface* dst = Make(dd, dw, dh, bits);
    src->Lock();
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x) src->PutPixel(x, y, static_cast<DWORD>((x * 7 + y) % 5 ? x * 100 + y : 0x07E0));
    src->Unlock();
    src->SetColorKey(0x07E0);
    Reader in{data + 1, size - 1};
    RECT clip{in.Int() % (dw + 6), in.Int() % 50, in.Int() % (dw + 6), in.Int() % 50};
    dst->SetClipRect(&clip);
    const RECT c = dst->m_rcClip;
    const std::vector<DWORD> before = kztest::UnlockedPixels(*dst);
    while (in.n > 0) {
        const int op = static_cast<int>(in.Int() & 0xFF) % 12;
        const int x = in.Int(), y = in.Int();
        RECT r{in.Int(), in.Int(), in.Int(), in.Int()};
        RECT* rect = (r.left & 1) ? &r : nullptr;
        // Lines and circles visit every point of their length, on the surface or not: kept
        // to sizes where that stays quick.
        const int sx = x % 100000, sy = y % 100000, sl = r.left % 100000, st = r.top % 100000;
        switch (op) {
            case 0: src->Blt(dst, x, y, rect); break;
            case 1:
                if (wide && bits == 16) {
                    CheckedKeyedCopy(src, dst, x, y, rect);
                } else {
                    src->BltKey(dst, x, y, rect);
                }
                break;
            case 2: src->BltHalf(dst, x, y, rect); break;
            case 3: src->BltHalfKey(dst, x, y, rect); break;
            case 4: src->BltScaled(dst, x, y, rect, in.Float()); break;
            case 5: dst->FillRect(r.left, r.top, r.right, r.bottom, 0x1234); break;
            case 6: dst->DrawLine(sx, sy, sl, st, 0x4321); break;
            case 7: dst->DrawCircle(sx, sy, sl, 0x5555); break;
            case 8: dst->FillCircle(x, y, r.left, 0x6666); break;
            case 9: dst->DrawRect(x, y, r.left, r.top, 0x7777); break;
            // The picture and its key change between copies.
            case 10: src->FillRect(x, y, r.left, r.top, (r.right & 1) ? 0x07E0 : 0x2345); break;
            default: src->SetColorKey((x & 1) ? 0x07E0 : 0x2345); break;
        }
    }
    const std::vector<DWORD> after = kztest::UnlockedPixels(*dst);
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            const std::size_t i = static_cast<std::size_t>(y) * dw + x;
            if (!inside && after[i] != before[i]) std::abort();
        }
    delete src;
    delete dst;
    return 0;
}
