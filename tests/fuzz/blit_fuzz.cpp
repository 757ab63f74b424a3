// Drawing with whatever positions, rectangles, radii and scales the bytes give: every
// operation stays inside the destination's clip rectangle and inside both surfaces' memory.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CKZDirectDraw dd;
    if (size < 1) return 0;
    const int bits = data[0] & 1 ? 32 : 16;
    CKZSurface* src = Make(dd, 37, 23, bits);
    CKZSurface* dst = Make(dd, 64, 48, bits);
    src->Lock();
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) src->PutPixel(x, y, static_cast<DWORD>((x * 7 + y) % 5 ? x * 100 + y : 0x07E0));
    src->Unlock();
    src->SetColorKey(0x07E0);
    Reader in{data + 1, size - 1};
    RECT clip{in.Int() % 70, in.Int() % 50, in.Int() % 70, in.Int() % 50};
    dst->SetClipRect(&clip);
    const RECT c = dst->m_rcClip;
    std::vector<DWORD> before;
    dst->Lock();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) before.push_back(dst->ReadPixel(x, y));
    dst->Unlock();
    while (in.n > 0) {
        const int op = static_cast<int>(in.Int() & 0xFF) % 10;
        const int x = in.Int(), y = in.Int();
        RECT r{in.Int(), in.Int(), in.Int(), in.Int()};
        RECT* rect = (r.left & 1) ? &r : nullptr;
        // Lines and circles visit every point of their length, on the surface or not: kept
        // to sizes where that stays quick.
        const int sx = x % 100000, sy = y % 100000, sl = r.left % 100000, st = r.top % 100000;
        switch (op) {
            case 0: src->Blt(dst, x, y, rect); break;
            case 1: src->BltKey(dst, x, y, rect); break;
            case 2: src->BltHalf(dst, x, y, rect); break;
            case 3: src->BltHalfKey(dst, x, y, rect); break;
            case 4: src->BltScaled(dst, x, y, rect, in.Float()); break;
            case 5: dst->FillRect(r.left, r.top, r.right, r.bottom, 0x1234); break;
            case 6: dst->DrawLine(sx, sy, sl, st, 0x4321); break;
            case 7: dst->DrawCircle(sx, sy, sl, 0x5555); break;
            case 8: dst->FillCircle(x, y, r.left, 0x6666); break;
            default: dst->DrawRect(x, y, r.left, r.top, 0x7777); break;
        }
    }
    dst->Lock();
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= c.left && x < c.right && y >= c.top && y < c.bottom;
            if (!inside && dst->ReadPixel(x, y) != before[static_cast<std::size_t>(y * 64 + x)]) std::abort();
        }
    dst->Unlock();
    delete src;
    delete dst;
    return 0;
}
