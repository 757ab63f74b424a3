// CKZSurface's drawing in software: the pixel routines of each depth, outlines, lines,
// circles, fonts and text.
#include "engine/display/CKZSurface.h"

#include "platform/Gdi.h"
#include "platform/Spans.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The address is good only while the surface is locked, and nothing is checked here: callers test
// or clip the point first. The pitch is in bytes, not pixels.
std::uint8_t* At(CKZSurface* s, int x, int y, int bytes) {
    return static_cast<std::uint8_t*>(s->m_ddsd.lpSurface) + static_cast<std::ptrdiff_t>(y) * s->m_ddsd.lPitch +
           static_cast<std::ptrdiff_t>(x) * bytes;
}

// Right and bottom are exclusive. This is the sole bounds test for writing, and it suffices
// because SetClipRect keeps the rectangle inside the surface.
bool InClip(const CKZSurface* s, int x, int y) {
    return x >= s->m_rcClip.left && x < s->m_rcClip.right && y >= s->m_rcClip.top && y < s->m_rcClip.bottom;
}

// The reading routine is given points inside the surface by its callers; one outside it
// reads nothing and gives 0.
bool InSurface(const CKZSurface* s, int x, int y) {
    // Tests against the size in the locked description and not the clip rectangle, so pixels
    // outside the clip can still be read.
    return s->m_ddsd.lpSurface && x >= 0 && y >= 0 && x < static_cast<int>(s->m_ddsd.dwWidth) &&
           y < static_cast<int>(s->m_ddsd.dwHeight);
}

using platform::spans::Load;
using platform::spans::Store;

template <int Bytes>
void PutPixelT(CKZSurface* s, int x, int y, DWORD pixel) {
    // A point outside the clip is dropped silently, so lines and circles may pass positions beyond
    // the surface.
    if (InClip(s, x, y)) Store<Bytes>(At(s, x, y, Bytes), pixel);
}

template <int Bytes>
DWORD ReadPixelT(CKZSurface* s, int x, int y) {
    return InSurface(s, x, y) ? Load<Bytes>(At(s, x, y, Bytes)) : 0;
}

// d + floor((s - d) * alpha / 256) for the channel at (shift, width).
DWORD BlendChannel(DWORD src, DWORD dst, int shift, int bits, int alpha) {
    const int mask = (1 << bits) - 1;
    const int sc = static_cast<int>(src >> shift) & mask;
    const int dc = static_cast<int>(dst >> shift) & mask;
    // With source 31, target 10 and alpha 128, 21 * 128 / 256 rounds down to 10 and gives 20. The
    // other way round, -10.5 rounds down to -11 and also gives 20. Alpha 256 gives the source
    // exactly.
    const int out = dc + (((sc - dc) * alpha) >> 8);  // arithmetic shift: the floor of the division
    return static_cast<DWORD>(out & mask) << shift;
}

// Alpha is the low 16 bits of the argument, 0..256; larger values are taken as 256.
int AlphaOf(DWORD alpha) { return std::min<int>(static_cast<int>(alpha & 0xFFFF), 256); }

// An 8-bit pixel is a palette index, which cannot be mixed, so alpha is ignored and the pixel is
// written whole.
void BlendPixel8(CKZSurface* s, int x, int y, DWORD pixel, DWORD) { PutPixelT<1>(s, x, y, pixel); }

template <int RedBits>  // 5 for 5-5-5, 6 green bits for 5-6-5
void BlendPixel16(CKZSurface* s, int x, int y, DWORD pixel, DWORD alpha) {
    if (!InClip(s, x, y)) return;
    std::uint8_t* p = At(s, x, y, 2);
    const DWORD d = Load<2>(p);
    const int a = AlphaOf(alpha);
    // Green's width decides where red begins: bit 10 for 5-5-5 and bit 11 for 5-6-5.
    constexpr int greenBits = RedBits == 5 ? 5 : 6;
    constexpr int redShift = 5 + greenBits;
    Store<2>(p, BlendChannel(pixel, d, 0, 5, a) | BlendChannel(pixel, d, 5, greenBits, a) |
                    BlendChannel(pixel, d, redShift, 5, a));
}

// Reads the target pixel back from surface memory, so the point must pass the clip test before its
// address is used.
template <int Bytes>
void BlendPixelBytes(CKZSurface* s, int x, int y, DWORD pixel, DWORD alpha) {
    if (!InClip(s, x, y)) return;
    std::uint8_t* p = At(s, x, y, Bytes);
    const DWORD d = Load<Bytes>(p);
    const int a = AlphaOf(alpha);
    // The three colour bytes blend; a 32-bit pixel's fourth byte becomes 0.
    Store<Bytes>(p, BlendChannel(pixel, d, 0, 8, a) | BlendChannel(pixel, d, 8, 8, a) | BlendChannel(pixel, d, 16, 8, a));
}

// The ends may come in either order and both are drawn. Clipping is done once for the whole line,
// so the loop needs no test per pixel.
template <int Bytes>
void DrawVLineT(CKZSurface* s, int y1, int y2, int x, DWORD pixel) {
    if (x < s->m_rcClip.left || x >= s->m_rcClip.right) return;
    const int lo = std::min(y1, y2), hi = std::max(y1, y2);
    if (lo >= s->m_rcClip.bottom || hi < s->m_rcClip.top) return;
    const int from = std::max(lo, static_cast<int>(s->m_rcClip.top));
    // The clip's bottom is exclusive but the line's end is not, hence the - 1: with a clip of 0 to
    // 480, a line from 500 to -5 covers rows 0 to 479.
    const int to = std::min(hi, static_cast<int>(s->m_rcClip.bottom) - 1);
    std::uint8_t* p = At(s, x, from, Bytes);
    for (int y = from; y <= to; ++y, p += s->m_ddsd.lPitch) Store<Bytes>(p, pixel);
}

template <int Bytes>
void DrawHLineT(CKZSurface* s, int x1, int x2, int y, DWORD pixel) {
    if (y < s->m_rcClip.top || y >= s->m_rcClip.bottom) return;
    const int lo = std::min(x1, x2), hi = std::max(x1, x2);
    if (lo >= s->m_rcClip.right || hi < s->m_rcClip.left) return;
    const int from = std::max(lo, static_cast<int>(s->m_rcClip.left));
    const int to = std::min(hi, static_cast<int>(s->m_rcClip.right) - 1);
    std::uint8_t* p = At(s, from, y, Bytes);
    const int n = to - from + 1;
    // A three-byte pixel has no integer type to fill with, so that depth stores pixel by pixel
    // while the others fill the run at once.
    if constexpr (Bytes == 1) {
        std::memset(p, static_cast<int>(pixel & 0xFF), static_cast<std::size_t>(n));
    } else if constexpr (Bytes == 2) {
        std::fill_n(reinterpret_cast<std::uint16_t*>(p), n, static_cast<std::uint16_t>(pixel));
    } else if constexpr (Bytes == 4) {
        std::fill_n(reinterpret_cast<std::uint32_t*>(p), n, pixel);
    } else {
        for (int i = 0; i < n; ++i, p += Bytes) Store<Bytes>(p, pixel);
    }
}

// Holds a far-off position at the end of the int range, so it stays outside the clip and does not
// wrap into view.
int Clamp(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// The half width of a circle's row at distance dy from its centre, rounded.
std::int64_t RowHalf(std::int64_t radius, std::int64_t dy) {
    // For radius 5, dy = 3 gives the root of 16, so 4; dy = 2 gives the root of 21, about 4.58, so
    // 5. A dy beyond the radius counts as 0.
    const std::int64_t sq = radius * radius - dy * dy;
    return static_cast<std::int64_t>(std::sqrt(static_cast<double>(std::max<std::int64_t>(sq, 0))) + 0.5);
}

}  // namespace

// The pointers are cleared first so that an unsupported depth keeps none from an earlier format.
// The calling methods test for null and then do nothing.
int CKZSurface::SelectPixelFuncs() {
    m_pfnPutPixel = nullptr;
    m_pfnBlendPixel = nullptr;
    m_pfnReadPixel = nullptr;
    m_pfnDrawVLine = nullptr;
    m_pfnDrawHLine = nullptr;
    switch (m_PixelFormat.bitsPerPixel) {
        case 8:
            m_pfnPutPixel = &PutPixelT<1>;
            m_pfnBlendPixel = &BlendPixel8;
            m_pfnReadPixel = &ReadPixelT<1>;
            m_pfnDrawVLine = &DrawVLineT<1>;
            m_pfnDrawHLine = &DrawHLineT<1>;
            break;
        case 15:
        case 16:
            m_pfnPutPixel = &PutPixelT<2>;
            m_pfnBlendPixel = m_PixelFormat.bitsPerPixel == 15 ? &BlendPixel16<5> : &BlendPixel16<6>;
            m_pfnReadPixel = &ReadPixelT<2>;
            m_pfnDrawVLine = &DrawVLineT<2>;
            m_pfnDrawHLine = &DrawHLineT<2>;
            break;
        case 24:
            m_pfnPutPixel = &PutPixelT<3>;
            m_pfnBlendPixel = &BlendPixelBytes<3>;
            m_pfnReadPixel = &ReadPixelT<3>;
            m_pfnDrawVLine = &DrawVLineT<3>;
            m_pfnDrawHLine = &DrawHLineT<3>;
            break;
        case 32:
            m_pfnPutPixel = &PutPixelT<4>;
            m_pfnBlendPixel = &BlendPixelBytes<4>;
            m_pfnReadPixel = &ReadPixelT<4>;
            m_pfnDrawVLine = &DrawVLineT<4>;
            m_pfnDrawHLine = &DrawHLineT<4>;
            break;
        default: return 0;
    }
    // Gives 7, 8, 16 or 24 for the deeper formats and 0 for 8 bits, the same value as for an
    // unsupported depth.
    return m_PixelFormat.bitsPerPixel - 8;
}

// The right column and bottom row are drawn too, unlike in FillRect, where they are exclusive. The
// lock is needed because the line routines write through m_ddsd.
int CKZSurface::DrawRect(int left, int top, int right, int bottom, DWORD pixel) {
    if (Lock() < 0) return -1;
    DrawHLine(left, right, top, pixel);
    DrawHLine(left, right, bottom, pixel);
    DrawVLine(top, bottom, left, pixel);
    DrawVLine(top, bottom, right, pixel);
    return Unlock() < 0 ? -2 : 0;
}

// Steps one pixel at a time along the longer axis and computes the other, which leaves no gaps.
// Straight lines go to the faster routines.
int CKZSurface::DrawLine(int x1, int y1, int x2, int y2, DWORD pixel) {
    if (Lock() < 0) return -1;
    if (x1 == x2) {
        DrawVLine(y1, y2, x1, pixel);
    } else if (y1 == y2) {
        DrawHLine(x1, x2, y1, pixel);
    } else if (std::llabs(std::int64_t{x2} - x1) > std::llabs(std::int64_t{y2} - y1)) {
        // Both ends are swapped together so that the loop can count upward along the same line.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // The divisor is not zero, as equal x values were handled above. From (0, 0) to (4, 2) the
        // slope is 0.5 and the rows are 0, 0, 1, 1, 2.
        const double slope = static_cast<double>(std::int64_t{y2} - y1) / static_cast<double>(std::int64_t{x2} - x1);
        double y = y1;
        // The 64-bit counter lets the loop end even when x2 is the largest int.
        for (std::int64_t x = x1; x <= x2; ++x, y += slope) PutPixel(static_cast<int>(x), static_cast<int>(y), pixel);
    } else {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // Exact diagonals come here too; y1 and y2 differ, since horizontal lines were taken out
        // before.
        const double slope = static_cast<double>(std::int64_t{x2} - x1) / static_cast<double>(std::int64_t{y2} - y1);
        double x = x1;
        for (std::int64_t y = y1; y <= y2; ++y, x += slope) PutPixel(static_cast<int>(x), static_cast<int>(y), pixel);
    }
    const int unlocked = Unlock();
    return unlocked < 0 ? unlocked : 0;
}

// Computes one eighth of the circle and mirrors each point into the other seven.
int CKZSurface::DrawCircle(int cx, int cy, int radius, DWORD pixel) {
    if (Lock() < 0) return -1;
    // Radii are squared in 64 bits, so large circles stay round instead of overflowing.
    std::int64_t i = 0, j = radius;
    while (true) {
        const std::int64_t pts[8][2] = {{cx + i, cy - j}, {cx - i, cy - j}, {cx + i, cy + j}, {cx - i, cy + j},
                                        {cx + j, cy - i}, {cx - j, cy - i}, {cx + j, cy + i}, {cx - j, cy + i}};
        for (const auto& p : pts) PutPixel(Clamp(p[0]), Clamp(p[1]), pixel);
        // For radius 5, j runs 5, 5, 5, 4 for i from 0 to 3; at i = 4 it is 3, so the eighth is
        // complete and the loop ends.
        ++i;
        if (i > radius) break;
        j = RowHalf(radius, i);
        if (i > j) break;
    }
    return Unlock() < 0 ? -2 : 0;
}

// The row range is cut to the clip before locking, so a circle wholly above or below it returns 0
// without a lock.
int CKZSurface::FillCircle(int cx, int cy, int radius, DWORD pixel) {
    std::int64_t top = std::int64_t{cy} - radius;
    if (top < m_rcClip.top)
        top = m_rcClip.top;
    else if (top > m_rcClip.bottom)
        return 0;
    std::int64_t bottom = std::int64_t{cy} + radius;
    if (bottom > m_rcClip.bottom)
        bottom = m_rcClip.bottom;
    else if (bottom < m_rcClip.top)
        return 0;
    if (Lock() < 0) return -1;
    for (std::int64_t y = top; y < bottom; ++y) {
        // Uses the same rounding as DrawCircle; DrawHLine then clips the row at the sides.
        const std::int64_t half = RowHalf(radius, cy - y);
        DrawHLine(Clamp(cx - half), Clamp(cx + half), static_cast<int>(y), pixel);
    }
    return Unlock() < 0 ? -2 : 0;
}

// The old font is deleted before the new one is made. A result of -1 means the old font is still
// held; -2 means there is none now.
int CKZSurface::CreateFont(const char* faceName, int width, int height, int weight) {
    if (m_hFont) {
        if (!DeleteObject(m_hFont)) return -1;
        m_hFont = nullptr;
        m_szFontName[0] = '\0';
    }
    m_hFont = CreateFontA(height, width, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, VARIABLE_PITCH, faceName);
    if (!m_hFont) return -2;
    std::snprintf(m_szFontName, sizeof m_szFontName, "%s", faceName ? faceName : "");
    return 0;
}

// A caller already holding the context from GetDC shares it with this call, so the font stays
// selected for that caller's own drawing.
int CKZSurface::SelectFont() {
    HDC hdc = GetDC();
    if (!hdc) return -1;
    const bool selected = SelectObject(hdc, m_hFont) != nullptr;
    ReleaseDC();
    return selected ? 0 : -1;
}

// The buffer must have room for 256 characters, the size of the stored name. Without a font it
// receives an empty string.
char* CKZSurface::GetFontName(char* buffer) const {
    if (!buffer) return buffer;
    std::strcpy(buffer, m_hFont ? m_szFontName : "");
    return buffer;
}

int CKZSurface::DrawText(int x, int y, COLORREF colour, const char* text) {
    if (!text || !*text) return 0;
    HDC hdc = GetDC();
    if (!hdc) return 0;
    // Text stays inside the clip rectangle like every other drawing on the surface.
    IntersectClipRect(hdc, m_rcClip.left, m_rcClip.top, m_rcClip.right, m_rcClip.bottom);
    // Leaves the background behind the letters as it was, so only the glyphs are drawn.
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, colour);
    const BOOL ok = TextOutA(hdc, x, y, text, static_cast<int>(std::strlen(text)));
    ReleaseDC();
    return ok ? 0 : -1;
}
