// The drawing device: surfaces in memory, software blits, and the screen through SDL2.
#include "platform/DirectDraw.h"
#include "platform/NativeWindow.h"
#include "platform/Platform.h"
#include "platform/PlatformState.h"
#include "platform/Spans.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// The longest side of an off-screen surface, and the largest x or y that BltFast takes.
constexpr int kMaxSide = 16384;

// Failures that tests switch on through Faults(). Creating the device, surfaces and clippers and
// setting the mode look here.
platform::test::DisplayFaults g_faults;

// Compares depth, masks and the palette flag only, so dwSize and the other flags may differ. The
// XOR leaves the flags that are not equal, and the palette bit must not be among them.
bool SameFormat(const DDPIXELFORMAT& a, const DDPIXELFORMAT& b) {
    return a.dwRGBBitCount == b.dwRGBBitCount && a.dwRBitMask == b.dwRBitMask && a.dwGBitMask == b.dwGBitMask &&
           a.dwBBitMask == b.dwBBitMask && ((a.dwFlags ^ b.dwFlags) & DDPF_PALETTEINDEXED8) == 0;
}

// The formats the device can make; a requested one must be one of them.
bool SupportedFormat(const DDPIXELFORMAT& f) {
    for (int bits : {8, 15, 16, 24, 32})
        if (SameFormat(f, MakePixelFormat(bits))) return true;
    return false;
}

// An empty or reversed rectangle is not inside either, so one that passes has at least one pixel
// each way and its width and height can be divisors.
bool Inside(const RECT& r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right && r.top < r.bottom;
}

using platform::spans::LoadPixel;
using platform::spans::StorePixel;

// The bits of a pixel that the colour key compares.
DWORD KeyMask(const DDPIXELFORMAT& f) {
    // Shifting a 32-bit value by 32 is undefined, so full-width pixels have a case of their own.
    // 16 bits give 0xFFFF, 24 bits 0xFFFFFF.
    if (f.dwRGBBitCount >= 32) return 0xFFFFFFFF;
    return (DWORD{1} << f.dwRGBBitCount) - 1;
}

// One row of a same-size copy, keyed or not.
void CopyRow(std::uint8_t* d, const std::uint8_t* s, int n, int bytes, bool keyed, DWORD key, DWORD keyMask) {
    if (!keyed) {
        std::memcpy(d, s, static_cast<std::size_t>(n) * bytes);
        return;
    }
    for (int i = 0; i < n; ++i, d += bytes, s += bytes) {
        const DWORD v = LoadPixel(s, bytes);
        // Both sides are masked, so stray bits above the pixel's depth in the key do not prevent a
        // match.
        if ((v & keyMask) != (key & keyMask)) StorePixel(d, bytes, v);
    }
}

// Nearest-neighbour copy of src onto dst (both already inside their surfaces).
void StretchCopy(IDirectDrawSurface7* dest, const RECT& dr, IDirectDrawSurface7* src, const RECT& sr, bool keyed) {
    const int bytes = dest->BytesPerPixel();
    const int dw = dr.right - dr.left, dh = dr.bottom - dr.top;
    const int sw = sr.right - sr.left, sh = sr.bottom - sr.top;
    const DWORD key = src->m_key, keyMask = KeyMask(src->Format());
    // At equal size no column table is needed: the copy is one block, the keyed 16-bit kernel, or
    // row by row, whichever fits first.
    if (dw == sw && dh == sh) {
        const std::size_t rowBytes = static_cast<std::size_t>(dw) * bytes;
        // The rows must fill the whole pitch and start at column 0, so that no byte between the
        // first and the last lies outside the rectangle. memmove allows both rectangles to be in
        // the same surface.
        if (!keyed && dest->Pitch() == src->Pitch() && rowBytes == static_cast<std::size_t>(dest->Pitch()) &&
            dr.left == 0 && sr.left == 0) {
            // Whole rows of equal pitch: one copy.
            std::memmove(dest->m_pixels.data() + static_cast<std::ptrdiff_t>(dr.top) * dest->Pitch(),
                         src->m_pixels.data() + static_cast<std::ptrdiff_t>(sr.top) * src->Pitch(), rowBytes * dh);
            return;
        }
        if (keyed && bytes == 2) {
            platform::CopyKeyedRect16(
                dest->m_pixels.data() + static_cast<std::ptrdiff_t>(dr.top) * dest->Pitch() + dr.left * 2, dest->Pitch(),
                src->m_pixels.data() + static_cast<std::ptrdiff_t>(sr.top) * src->Pitch() + sr.left * 2, src->Pitch(), dw,
                dh, static_cast<std::uint16_t>(key));
            return;
        }
        for (int row = 0; row < dh; ++row)
            CopyRow(dest->m_pixels.data() + static_cast<std::ptrdiff_t>(dr.top + row) * dest->Pitch() + dr.left * bytes,
                    src->m_pixels.data() + static_cast<std::ptrdiff_t>(sr.top + row) * src->Pitch() + sr.left * bytes, dw,
                    bytes, keyed, key, keyMask);
        return;
    }
    // The source column for each destination column, worked out once for all rows. Multiplying
    // before dividing keeps the fraction: 3 pixels stretched over 6 read columns 0, 0, 1, 1, 2, 2.
    // The last index stays below sw.
    std::vector<int> columns(static_cast<std::size_t>(dw));
    for (int i = 0; i < dw; ++i)
        columns[static_cast<std::size_t>(i)] =
            sr.left + static_cast<int>(static_cast<std::int64_t>(i) * sw / dw);
    // A keyed 16-bit copy from another picture gathers each source row once (enlarged rows
    // repeat) and keys it in with the compare-and-select copy.
    std::vector<std::uint16_t> line(keyed && bytes == 2 && src != dest ? static_cast<std::size_t>(dw) : 0);
    // No source row has this number, so the first pass gathers one.
    int gathered = -1;
    for (int row = 0; row < dh; ++row) {
        const int sy = sr.top + static_cast<int>(static_cast<std::int64_t>(row) * sh / dh);
        const std::uint8_t* s = src->m_pixels.data() + static_cast<std::ptrdiff_t>(sy) * src->Pitch();
        std::uint8_t* d = dest->m_pixels.data() + static_cast<std::ptrdiff_t>(dr.top + row) * dest->Pitch() + dr.left * bytes;
        // A copy within one surface leaves `line` empty and does not come here: a destination row
        // already written could have changed the source row that `line` still holds.
        if (!line.empty()) {
            if (sy != gathered) {
                const auto* s16 = reinterpret_cast<const std::uint16_t*>(s);
                for (int i = 0; i < dw; ++i)
                    line[static_cast<std::size_t>(i)] = s16[columns[static_cast<std::size_t>(i)]];
                gathered = sy;
            }
            platform::CopyKeyedRect16(d, 0, reinterpret_cast<const std::uint8_t*>(line.data()), 0, dw, 1,
                                      static_cast<std::uint16_t>(key));
            continue;
        }
        // Reached at 16 bits by unkeyed copies and by keyed ones within a single surface. The
        // other depths use the general loop below.
        if (bytes == 2) {
            auto* d16 = reinterpret_cast<std::uint16_t*>(d);
            const auto* s16 = reinterpret_cast<const std::uint16_t*>(s);
            const auto k = static_cast<std::uint16_t>(key);
            for (int i = 0; i < dw; ++i) {
                const std::uint16_t v = s16[columns[static_cast<std::size_t>(i)]];
                if (!keyed || v != k) d16[i] = v;
            }
            continue;
        }
        for (int i = 0; i < dw; ++i, d += bytes) {
            const DWORD v = LoadPixel(s + static_cast<std::ptrdiff_t>(columns[static_cast<std::size_t>(i)]) * bytes, bytes);
            if (!keyed || (v & keyMask) != (key & keyMask)) StorePixel(d, bytes, v);
        }
    }
}

// A keyed copy at 16 bits from the source's runs of non-key pixels.
void CopyRuns(IDirectDrawSurface7* dest, const RECT& dr, IDirectDrawSurface7* src, const RECT& sr) {
    // The address where the rectangle's first pixel lands. Nothing is checked here: the caller
    // must have found both rectangles inside their surfaces and both surfaces to be 16-bit.
    std::uint8_t* at = dest->m_pixels.data() + static_cast<std::ptrdiff_t>(dr.top) * dest->Pitch() + dr.left * 2;
    src->Runs().Copy(sr.left, sr.top, sr.right, sr.bottom, at, dest->Pitch());
}

// Stores the colour as a raw pixel value, cut to the pixel's size. The caller has checked the
// rectangle. Rows start on 8-byte boundaries, so the 16 and 32-bit pointers are aligned.
void Fill(IDirectDrawSurface7* dest, const RECT& r, DWORD colour) {
    const int bytes = dest->BytesPerPixel();
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint8_t* d = dest->m_pixels.data() + static_cast<std::ptrdiff_t>(y) * dest->Pitch() + r.left * bytes;
        if (bytes == 2) {
            std::fill_n(reinterpret_cast<std::uint16_t*>(d), r.right - r.left, static_cast<std::uint16_t>(colour));
        } else if (bytes == 4) {
            std::fill_n(reinterpret_cast<std::uint32_t*>(d), r.right - r.left, colour);
        } else {
            for (int x = r.left; x < r.right; ++x, d += bytes) StorePixel(d, bytes, colour);
        }
    }
}

// The SDL window behind a window handle, asked only while the window still exists.
SDL_Window* WindowOf(HWND hwnd) { return IsWindow(hwnd) ? platform::GetSdlWindow(hwnd) : nullptr; }

// Where a window's client area lies on the desktop.
bool ClientOnScreen(HWND hwnd, RECT& out) {
    if (!IsWindow(hwnd)) return false;
    RECT client{};
    POINT origin{0, 0};
    // GetClientRect measures from 0,0 and ClientToScreen tells where that corner is: a 640 x 480
    // client area at 100,50 becomes 100,50 to 740,530. `out` changes only on success.
    if (!GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin)) return false;
    out = client;
    OffsetRect(&out, origin.x, origin.y);
    return true;
}

}  // namespace

// 15 and 16 both give 16-bit pixels, the first as 5-5-5 and the second as 5-6-5. An unknown depth
// gives a structure of zeros, its dwSize included.
DDPIXELFORMAT MakePixelFormat(int bits) {
    DDPIXELFORMAT f{};
    f.dwSize = sizeof f;
    f.dwFlags = DDPF_RGB;
    switch (bits) {
        case 8:
            f.dwFlags |= DDPF_PALETTEINDEXED8;
            f.dwRGBBitCount = 8;
            break;
        case 15:
            f.dwRGBBitCount = 16;
            f.dwRBitMask = 0x7C00;
            f.dwGBitMask = 0x03E0;
            f.dwBBitMask = 0x001F;
            break;
        case 16:
            f.dwRGBBitCount = 16;
            f.dwRBitMask = 0xF800;
            f.dwGBitMask = 0x07E0;
            f.dwBBitMask = 0x001F;
            break;
        case 24:
        case 32:
            f.dwRGBBitCount = static_cast<DWORD>(bits);
            f.dwRBitMask = 0xFF0000;
            f.dwGBitMask = 0x00FF00;
            f.dwBBitMask = 0x0000FF;
            break;
        default: f = DDPIXELFORMAT{}; break;
    }
    return f;
}

DWORD DDObject::Release() {
    // The count is copied first, because m_refs is gone once the object has deleted itself.
    const DWORD left = --m_refs;
    if (left == 0) delete this;
    return left;
}

// ---------------------------------------------------------------- palette and clipper
HRESULT IDirectDrawPalette::GetEntries(DWORD, DWORD base, DWORD count, PALETTEENTRY* entries) {
    // base is tested first, so 256 - base cannot wrap below zero. base 256 with count 0 passes and
    // copies nothing.
    if (!entries || base > 256 || count > 256 - base) return DDERR_INVALIDPARAMS;
    std::copy_n(m_entries + base, count, entries);
    return DD_OK;
}

HRESULT IDirectDrawPalette::SetEntries(DWORD, DWORD base, DWORD count, const PALETTEENTRY* entries) {
    // The same range as in GetEntries: from base 250 at most 6 entries can be set.
    if (!entries || base > 256 || count > 256 - base) return DDERR_INVALIDPARAMS;
    std::copy_n(entries, count, m_entries + base);
    return DD_OK;
}

HRESULT IDirectDrawClipper::SetHWnd(DWORD, HWND hwnd) {
    if (!IsWindow(hwnd)) return DDERR_INVALIDPARAMS;
    // Only the handle is stored. The window may close later, so Blt asks for its client area again
    // at each clipped copy.
    m_hWnd = hwnd;
    return DD_OK;
}

// ---------------------------------------------------------------- surfaces
IDirectDrawSurface7::~IDirectDrawSurface7() {
    // A context that was never released draws into m_pixels, so it has to go before that memory
    // does.
    if (m_dc) platform::DeleteMemoryContext(m_dc);
    if (m_back) {
        // The caller may hold its own reference to the back buffer from GetAttachedSurface. It
        // then outlives this surface, and its Restore would follow a dead m_front if this were not
        // cleared.
        m_back->m_front = nullptr;
        m_back->Release();
    }
    if (m_clipper) m_clipper->Release();
    if (m_palette) m_palette->Release();
    // The device lists its surfaces by plain pointer and must drop this one. m_device is null when
    // the device was destroyed first.
    if (m_device) m_device->Forget(this);
}

// Until Restore, copies, Lock, GetDC and Flip answer DDERR_SURFACELOST. With `scramble` the pixels
// turn to noise as well, and since Restore redraws nothing, a picture that is not drawn again
// afterwards shows as noise.
void IDirectDrawSurface7::MarkLost(bool scramble) {
    m_lost = true;
    ++m_version;
    if (!scramble) return;
    // The start depends on the size alone, so each run gives the same noise. The xorshift steps
    // below would stay at 0 if they began there; the constant keeps ordinary sizes away from it.
    std::uint32_t x = 0x9E3779B9u ^ static_cast<std::uint32_t>(m_width * 31 + m_height);
    for (auto& b : m_pixels) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<std::uint8_t>(x);
    }
}

// Encodes the runs again when the pixels' version or the key has changed since the last time, and
// otherwise returns the stored ones. Code that writes pixels must therefore raise m_version, or
// keyed copies go on drawing the old picture. The key is cut to 16 bits, so this serves 16-bit
// surfaces only.
const platform::KeyRuns& IDirectDrawSurface7::Runs() {
    if (m_runs.version != m_version || m_runs.key != m_key) {
        m_runs.version = m_version;
        m_runs.key = m_key;
        m_runs.runs.Encode(m_pixels.data(), m_pitch, m_width, m_height, static_cast<std::uint16_t>(m_key));
    }
    return m_runs.runs;
}

// Copies at the source's size. A rectangle that does not fit is refused, not clipped, and the
// clipper plays no part.
HRESULT IDirectDrawSurface7::BltFast(DWORD x, DWORD y, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags) {
    // Only the bytes per pixel must agree. Pixel values are copied as they are, without conversion
    // between masks.
    if (!source || source->m_bytesPerPixel != m_bytesPerPixel) return DDERR_INVALIDPARAMS;
    if (m_lost || source->m_lost) return DDERR_SURFACELOST;
    const RECT sr = sourceRect ? *sourceRect : RECT{0, 0, source->m_width, source->m_height};
    // x and y are limited before they become LONG, so a huge value cannot turn negative or
    // overflow the sums below.
    if (!Inside(sr, source->m_width, source->m_height) || x > kMaxSide || y > kMaxSide) return DDERR_INVALIDRECT;
    const RECT dr{static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x) + (sr.right - sr.left),
                  static_cast<LONG>(y) + (sr.bottom - sr.top)};
    if (!Inside(dr, m_width, m_height)) return DDERR_INVALIDRECT;
    // Raised only after the checks, so a refused copy leaves the stored runs valid.
    ++m_version;
    // Wide copies go by the source's runs; narrow ones (tiles) through the
    // compare-and-select kernel, which has no runs to skip to reach the rectangle.
    if ((flags & DDBLTFAST_SRCCOLORKEY) && source->m_hasKey && m_bytesPerPixel == 2 && source != this &&
        sr.right - sr.left >= 128) {
        CopyRuns(this, dr, source, sr);
        return DD_OK;
    }
    // A key flag on a source that has no key gives a plain copy.
    StretchCopy(this, dr, source, sr, (flags & DDBLTFAST_SRCCOLORKEY) && source->m_hasKey);
    return DD_OK;
}

// Fills a rectangle or copies with scaling. A copy follows the clipper and, on the primary
// surface, reaches the screen before the call returns.
HRESULT IDirectDrawSurface7::Blt(RECT* destRect, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags,
                                 DDBLTFX* fx) {
    if (m_lost || (source && source->m_lost)) return DDERR_SURFACELOST;
    RECT dr = destRect ? *destRect : RECT{0, 0, m_width, m_height};
    // A fill ends in this branch: the clipper does not limit it, its rectangle must lie inside the
    // surface, and it presents nothing by itself.
    if (flags & DDBLT_COLORFILL) {
        if (!fx || !Inside(dr, m_width, m_height)) return fx ? DDERR_INVALIDRECT : DDERR_INVALIDPARAMS;
        Fill(this, dr, fx->dwFillColor);
        ++m_version;
        return DD_OK;
    }
    if (!source || source->m_bytesPerPixel != m_bytesPerPixel) return DDERR_INVALIDPARAMS;
    RECT sr = sourceRect ? *sourceRect : RECT{0, 0, source->m_width, source->m_height};
    // The destination only has to be non-empty here, which also keeps dw and dh above 0 for the
    // divisions. Whether it may reach outside the surface depends on the clipper.
    if (!Inside(sr, source->m_width, source->m_height) || dr.left >= dr.right || dr.top >= dr.bottom)
        return DDERR_INVALIDRECT;
    if (m_clipper) {
        // A clipper bound to a window limits the blit to that window's client area (and the
        // surface); the source shrinks in proportion.
        RECT limit{0, 0, m_width, m_height};
        RECT client{};
        // Without a window, or when its client area cannot be found, the limit stays the whole
        // surface. The client area is in desktop coordinates, which match a primary surface as
        // large as the desktop.
        if (m_clipper->m_hWnd && ClientOnScreen(m_clipper->m_hWnd, client)) {
            limit.left = std::max(limit.left, client.left);
            limit.top = std::max(limit.top, client.top);
            limit.right = std::min(limit.right, client.right);
            limit.bottom = std::min(limit.bottom, client.bottom);
        }
        const std::int64_t dw = dr.right - dr.left, dh = dr.bottom - dr.top;
        const std::int64_t sw = sr.right - sr.left, sh = sr.bottom - sr.top;
        RECT c{std::max(dr.left, limit.left), std::max(dr.top, limit.top), std::min(dr.right, limit.right),
               std::min(dr.bottom, limit.bottom)};
        // A copy that is wholly hidden counts as done.
        if (c.left >= c.right || c.top >= c.bottom) return DD_OK;
        // Each edge moves by the share that was cut off. A source of 0 to 100 drawn over -50 to
        // 150 and limited at 0 starts at (0 + 50) * 100 / 200 = 25 and still ends at 100.
        RECT s2{static_cast<LONG>(sr.left + (c.left - dr.left) * sw / dw), static_cast<LONG>(sr.top + (c.top - dr.top) * sh / dh),
                static_cast<LONG>(sr.left + (c.right - dr.left) * sw / dw),
                static_cast<LONG>(sr.top + (c.bottom - dr.top) * sh / dh)};
        // Rounding down can leave no source pixel: one pixel stretched over 10 and cut to the
        // first 5 gives 0 to 5 * 1 / 10 = 0. Nothing is drawn, and the result is still DD_OK.
        if (s2.left >= s2.right || s2.top >= s2.bottom) return DD_OK;
        dr = c;
        sr = s2;
    } else if (!Inside(dr, m_width, m_height)) {
        return DDERR_INVALIDRECT;
    }
    StretchCopy(this, dr, source, sr, (flags & DDBLT_KEYSRC) && source->m_hasKey);
    ++m_version;
    if ((m_caps & DDSCAPS_PRIMARYSURFACE) && m_device) m_device->ShowPrimary();
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Flip(IDirectDrawSurface7*, DWORD flags) {
    if (!(m_caps & DDSCAPS_PRIMARYSURFACE) || !m_back) return DDERR_INVALIDPARAMS;
    if (m_lost || m_back->m_lost) return DDERR_SURFACELOST;
    // The buffers change places and nothing is copied. An address taken from an earlier Lock keeps
    // pointing at the same memory, which now belongs to the other surface. Both contents have
    // changed, so both versions rise.
    std::swap(m_pixels, m_back->m_pixels);
    ++m_version;
    ++m_back->m_version;
    if (m_device) {
        // The choice lasts beyond this flip: a later Blt to the primary surface presents with it
        // too.
        m_device->m_vsync = (flags & DDFLIP_NOVSYNC) == 0;
        m_device->ShowPrimary();
    }
    return DD_OK;
}

// The rectangle is ignored: lpSurface is the first pixel of the whole surface, and the caller
// steps from row to row by lPitch. Locks are counted, so each one needs its own Unlock.
HRESULT IDirectDrawSurface7::Lock(RECT*, DDSURFACEDESC2* desc, DWORD, void*) {
    if (!desc) return DDERR_INVALIDPARAMS;
    if (m_lost) return DDERR_SURFACELOST;
    // This clears the whole description, so the surface pointer has to be filled in afterwards.
    const HRESULT hr = GetSurfaceDesc(desc);
    if (hr != DD_OK) return hr;
    desc->dwFlags |= DDSD_LPSURFACE;
    desc->lpSurface = m_pixels.data();
    ++m_locks;
    // Raised here and again in Unlock: runs encoded while the lock is held would miss what is
    // written later.
    ++m_version;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::Unlock(RECT*) {
    if (m_locks <= 0) return DDERR_NOTLOCKED;
    --m_locks;
    ++m_version;  // whatever was written under the lock
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetDC(HDC* hdc) {
    if (!hdc) return DDERR_INVALIDPARAMS;
    if (m_lost) return DDERR_SURFACELOST;
    // One context at a time. The first must go back through ReleaseDC before another can be had.
    if (m_dc) return DDERR_DCALREADYCREATED;
    platform::PixelTarget t;
    // The context draws straight into the surface's memory, so that memory must stay in place
    // until ReleaseDC.
    t.pixels = m_pixels.data();
    t.width = m_width;
    t.height = m_height;
    t.pitch = m_pitch;
    t.bytesPerPixel = m_bytesPerPixel;
    t.redMask = m_format.dwRBitMask;
    t.greenMask = m_format.dwGBitMask;
    t.blueMask = m_format.dwBBitMask;
    m_dc = platform::CreateMemoryContext(t);
    ++m_version;
    *hdc = m_dc;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::ReleaseDC(HDC hdc) {
    // Only the handle that GetDC gave out is accepted, and only once.
    if (!m_dc || hdc != m_dc) return DDERR_NODC;
    platform::DeleteMemoryContext(m_dc);
    m_dc = nullptr;
    ++m_version;  // whatever was drawn through the context
    return DD_OK;
}

HRESULT IDirectDrawSurface7::IsLost() { return m_lost ? DDERR_SURFACELOST : DD_OK; }

HRESULT IDirectDrawSurface7::Restore() {
    // A flip chain comes back whole; the memory keeps whatever it held.
    if (m_front) return m_front->Restore();
    // Calls on a back buffer arrive here through its front surface. Flip refuses if either of the
    // two is lost, so both flags are cleared together.
    m_lost = false;
    if (m_back) m_back->m_lost = false;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::SetColorKey(DWORD flags, DDCOLORKEY* key) {
    if (!(flags & DDCKEY_SRCBLT)) return DDERR_INVALIDPARAMS;
    if (!key) {
        // Keyed copies test m_hasKey, so the old value may stay in m_key.
        m_hasKey = false;
        return DD_OK;
    }
    m_hasKey = true;
    // Only the low end of the range counts, so the key is a single colour. GetSurfaceDesc reports
    // it as both ends.
    m_key = key->dwColorSpaceLowValue;
    ++m_version;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetSurfaceDesc(DDSURFACEDESC2* desc) {
    if (!desc) return DDERR_INVALIDPARAMS;
    // Nothing the caller put into the structure survives, its dwFlags and dwSize included.
    std::memset(desc, 0, sizeof *desc);
    desc->dwSize = sizeof *desc;
    desc->dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PITCH | DDSD_PIXELFORMAT;
    desc->dwWidth = static_cast<DWORD>(m_width);
    desc->dwHeight = static_cast<DWORD>(m_height);
    desc->lPitch = m_pitch;
    desc->ddpfPixelFormat = m_format;
    desc->ddsCaps.dwCaps = m_caps;
    if (m_hasKey) {
        desc->dwFlags |= DDSD_CKSRCBLT;
        desc->ddckCKSrcBlt = DDCOLORKEY{m_key, m_key};
    }
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetPixelFormat(DDPIXELFORMAT* format) {
    if (!format) return DDERR_INVALIDPARAMS;
    *format = m_format;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface7** out) {
    if (!caps || !out) return DDERR_INVALIDPARAMS;
    // Only the front surface of a flip chain has something attached, and only its back buffer can
    // be asked for.
    if (!(caps->dwCaps & DDSCAPS_BACKBUFFER) || !m_back) return DDERR_NOTFOUND;
    // The caller gets a reference of its own and has to release it. The front surface keeps the
    // one it holds.
    m_back->AddRef();
    *out = m_back;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::SetClipper(IDirectDrawClipper* clipper) {
    // The new reference is taken first: if the same clipper is set again, releasing it first could
    // delete it. Null just detaches the old one.
    if (clipper) clipper->AddRef();
    if (m_clipper) m_clipper->Release();
    m_clipper = clipper;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::SetPalette(IDirectDrawPalette* palette) {
    // The same order as in SetClipper, for the same reason.
    if (palette) palette->AddRef();
    if (m_palette) m_palette->Release();
    m_palette = palette;
    return DD_OK;
}

HRESULT IDirectDrawSurface7::GetPalette(IDirectDrawPalette** palette) {
    if (!palette) return DDERR_INVALIDPARAMS;
    if (!m_palette) return DDERR_NOPALETTEATTACHED;
    // The caller must release this reference.
    m_palette->AddRef();
    *palette = m_palette;
    return DD_OK;
}

// ---------------------------------------------------------------- the device
struct IDirectDraw7::Screen {
    SDL_Window* window = nullptr;
    // The pointer alone cannot tell whether the window still exists. The destructor looks the id
    // up and compares the result with the pointer.
    std::uint32_t windowId = 0;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    // Neither 0 nor 1, so the first present on a new renderer sets its vsync.
    int vsync = -1;
    // Counted before ShowPrimary looks for a window or a display, so headless frames are included.
    int presents = 0;
    bool lastVsync = false;
    // The window's real size when it was last made to cover the screen (0 while it has its
    // full-screen size).
    int coveredFrom[2] = {0, 0};

    ~Screen() {
        // The window may already be gone (and its renderer with it).
        if (renderer && windowId && SDL_GetWindowFromID(windowId) == window) {
            // Destroying a renderer also frees its textures, so the texture has to go first.
            if (texture) SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(renderer);
        }
    }
};

IDirectDraw7::~IDirectDraw7() {
    platform::ForgetDisplay(this);
    // Surfaces can outlive the device. With m_device null their destructors do not call Forget on
    // an object that is gone.
    for (IDirectDrawSurface7* s : m_surfaces) s->m_device = nullptr;
    delete m_screen;
}

void IDirectDraw7::Forget(IDirectDrawSurface7* surface) {
    m_surfaces.erase(std::remove(m_surfaces.begin(), m_surfaces.end(), surface), m_surfaces.end());
    // Stops ShowPrimary from reading a deleted surface and lets CreateSurface make a new primary
    // one.
    if (m_primary == surface) m_primary = nullptr;
}

HRESULT IDirectDraw7::SetCooperativeLevel(HWND hwnd, DWORD flags) {
    const bool exclusive = (flags & (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) != 0;
    // Exclusive and full-screen are accepted only as a pair.
    if (exclusive && ((flags & (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)) != (DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)))
        return DDERR_INVALIDPARAMS;
    if (exclusive && !IsWindow(hwnd)) return DDERR_INVALIDPARAMS;
    // Must come before m_hWnd changes, because RestoreDisplayMode takes the old window out of full
    // screen.
    if (!exclusive && m_modeSet) RestoreDisplayMode();
    // The old window is unlinked only if it still names this device, so a link to another one
    // stays.
    if (platform::WindowDisplay(m_hWnd) == this) platform::SetWindowDisplay(m_hWnd, nullptr);
    m_hWnd = hwnd;
    m_level = flags;
    platform::SetWindowDisplay(hwnd, this);
    return DD_OK;
}

HRESULT IDirectDraw7::SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD, DWORD) {
    if (!(m_level & DDSCL_EXCLUSIVE)) return DDERR_NOEXCLUSIVEMODE;
    // The screen shows 5-6-5 pictures only.
    if (g_faults.refuseMode || bitsPerPixel != 16 || width == 0 || height == 0 || width > 4096 || height > 4096)
        return DDERR_INVALIDMODE;
    // The mode is only remembered: the primary surface takes its size from it. SDL's desktop full
    // screen keeps the desktop's own resolution, and ShowPrimary scales the picture to it.
    m_modeSet = true;
    m_modeWidth = static_cast<int>(width);
    m_modeHeight = static_cast<int>(height);
    if (SDL_Window* w = WindowOf(m_hWnd)) SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return DD_OK;
}

HRESULT IDirectDraw7::RestoreDisplayMode() {
    // With no mode set there is nothing to undo, and the call still succeeds.
    if (m_modeSet)
        if (SDL_Window* w = WindowOf(m_hWnd)) SDL_SetWindowFullscreen(w, 0);
    m_modeSet = false;
    return DD_OK;
}

HRESULT IDirectDraw7::CreateSurface(DDSURFACEDESC2* desc, IDirectDrawSurface7** out, void*) {
    if (!desc || !out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    // A description without caps asks for a plain off-screen surface.
    const DWORD caps = (desc->dwFlags & DDSD_CAPS) ? desc->ddsCaps.dwCaps : DDSCAPS_OFFSCREENPLAIN;
    if ((caps & DDSCAPS_VIDEOMEMORY) && g_faults.noVideoMemory) return DDERR_OUTOFVIDEOMEMORY;
    if ((caps & DDSCAPS_VIDEOMEMORY) && (caps & DDSCAPS_SYSTEMMEMORY)) return DDERR_INVALIDPARAMS;

    int width = 0, height = 0;
    // 5-6-5 unless an off-screen request names another supported format. A primary surface does
    // not look at the requested format.
    DDPIXELFORMAT format = MakePixelFormat(16);
    bool chain = false;
    if (caps & DDSCAPS_PRIMARYSURFACE) {
        // A device has one primary surface at a time, and SetCooperativeLevel must have been
        // called with some flag before.
        if (m_primary || m_level == 0) return DDERR_INVALIDPARAMS;
        if (m_level & DDSCL_EXCLUSIVE) {
            if (!m_modeSet) return DDERR_NOEXCLUSIVEMODE;
            width = m_modeWidth;
            height = m_modeHeight;
            // The only chain offered is a front surface with exactly one back buffer. Other flip
            // requests are refused.
            chain = (desc->dwFlags & DDSD_BACKBUFFERCOUNT) && desc->dwBackBufferCount == 1 && (caps & DDSCAPS_FLIP);
            if ((caps & DDSCAPS_FLIP) && !chain) return DDERR_INVALIDPARAMS;
        } else {
            if (caps & DDSCAPS_FLIP) return DDERR_NOEXCLUSIVEMODE;
            // In a window the primary surface stands for the whole desktop, so desktop coordinates
            // are also its pixel coordinates.
            width = GetSystemMetrics(SM_CXSCREEN);
            height = GetSystemMetrics(SM_CYSCREEN);
        }
    } else {
        if (!(desc->dwFlags & DDSD_WIDTH) || !(desc->dwFlags & DDSD_HEIGHT)) return DDERR_INVALIDPARAMS;
        if (desc->dwWidth == 0 || desc->dwHeight == 0 || desc->dwWidth > kMaxSide || desc->dwHeight > kMaxSide)
            return DDERR_INVALIDPARAMS;
        width = static_cast<int>(desc->dwWidth);
        height = static_cast<int>(desc->dwHeight);
        if (desc->dwFlags & DDSD_PIXELFORMAT) {
            if (!SupportedFormat(desc->ddpfPixelFormat)) return DDERR_INVALIDPARAMS;
            format = desc->ddpfPixelFormat;
        }
    }

    // Builds a surface from the width, height and format settled above. A chain calls it twice, so
    // both halves have the same layout, which Flip relies on when it swaps nothing but the pixels.
    auto make = [&](DWORD surfaceCaps) {
        auto* s = new IDirectDrawSurface7;
        s->m_device = this;
        s->m_caps = surfaceCaps;
        s->m_width = width;
        s->m_height = height;
        s->m_format = format;
        s->m_format.dwSize = sizeof format;
        s->m_bytesPerPixel = static_cast<int>((format.dwRGBBitCount + 7) / 8);
        // 3 pixels of 16 bits are 6 bytes and take a pitch of 8.
        s->m_pitch = (width * s->m_bytesPerPixel + 7) & ~7;  // rows start on 8-byte boundaries
        s->m_pixels.assign(static_cast<std::size_t>(s->m_pitch) * static_cast<std::size_t>(height), 0);
        m_surfaces.push_back(s);
        return s;
    };
    IDirectDrawSurface7* s = make(caps | ((caps & DDSCAPS_PRIMARYSURFACE) && chain ? DDSCAPS_FRONTBUFFER : 0));
    if (caps & DDSCAPS_PRIMARYSURFACE) m_primary = s;
    if (chain) {
        IDirectDrawSurface7* back = make((caps & ~(DDSCAPS_PRIMARYSURFACE | DDSCAPS_FRONTBUFFER)) | DDSCAPS_BACKBUFFER);
        // The back buffer's link to the front is a plain pointer. The front surface holds the
        // reference the other way, so the two do not keep each other alive.
        back->m_front = s;
        s->m_back = back;
    }
    *out = s;
    return DD_OK;
}

HRESULT IDirectDraw7::CreateClipper(DWORD, IDirectDrawClipper** out, void*) {
    if (!out) return DDERR_INVALIDPARAMS;
    if (g_faults.noClipper) return DDERR_OUTOFMEMORY;
    *out = new IDirectDrawClipper;
    return DD_OK;
}

HRESULT IDirectDraw7::CreatePalette(DWORD, const PALETTEENTRY* entries, IDirectDrawPalette** out, void*) {
    if (!out || !entries) return DDERR_INVALIDPARAMS;
    auto* p = new IDirectDrawPalette;
    // `entries` must hold 256 colours: all are read, whatever the flags say.
    std::copy_n(entries, 256, p->m_entries);
    *out = p;
    return DD_OK;
}

HRESULT IDirectDraw7::WaitForVerticalBlank(DWORD, void*) {
    // The screen refreshes at the desktop's rate; wait for the start of the next refresh.
    int hz = 60;
    SDL_DisplayMode mode{};
    if (platform::EnsureVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) hz = mode.refresh_rate;
    // 60 Hz gives 16 ms. A rate above 1000 would give 0, and the remainder below would divide by
    // it.
    const DWORD period = static_cast<DWORD>(std::max(1, 1000 / hz));
    // Refreshes are taken to start at multiples of the period. At 100 ms with a period of 16 the
    // remainder is 4, so it sleeps 12 ms, until 112. Exactly on a multiple it sleeps a full
    // period.
    Sleep(period - timeGetTime() % period);
    return DD_OK;
}

namespace {

// Full screen: once SDL has asked for it, SDL scales the picture for the whole screen, but on
// an X server without a window manager nothing makes the window that large, and only the part
// of the picture that falls in the window would be seen. The window's real size is read at
// every present; where it differs from the size the picture is scaled for, the window is moved
// and sized to cover the screen, once for each size it is found at (a window manager that
// refuses is not asked again at every frame).
// `coveredFrom`: the window's real size when it was last made to cover the screen.
void CoverScreen(SDL_Window* window, int (&coveredFrom)[2]) {
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN)) return;
    int width = 0, height = 0, realWidth = 0, realHeight = 0;
    // This is the size SDL believes in and scales for, which the real size is then compared with.
    SDL_GetWindowSize(window, &width, &height);
    if (!platform::RealWindowSize(window, realWidth, realHeight)) return;
    if (realWidth == width && realHeight == height) {
        // The size is right again, so the same wrong size gets a new attempt if it comes back.
        coveredFrom[0] = coveredFrom[1] = 0;
        return;
    }
    if (realWidth == coveredFrom[0] && realHeight == coveredFrom[1]) return;
    SDL_Rect bounds{};
    // Nothing has been noted yet, so after a failure here the next present tries again.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
    coveredFrom[0] = realWidth;
    coveredFrom[1] = realHeight;
    platform::PlaceWindow(window, SDL_Rect{bounds.x, bounds.y, width, height});
}

}  // namespace

// Brings the primary surface to the window: choose the visible region, make sure of a renderer and
// a texture of that size, upload and present. Whatever is missing on the way ends the call
// quietly. The picture stays in the primary surface, and the next call tries again.
void IDirectDraw7::ShowPrimary() {
    if (!m_primary) return;
    if (!m_screen) m_screen = new Screen;
    Screen& sc = *m_screen;
    ++sc.presents;
    sc.lastVsync = (m_level & DDSCL_EXCLUSIVE) && m_vsync;
    SDL_Window* window = WindowOf(m_hWnd);
    // The texture is 5-6-5, so only a 16-bit primary surface can be uploaded.
    if (!window || m_primary->BytesPerPixel() != 2) return;
    // Without a display (SDL's dummy driver) the picture would go nowhere: the primary surface
    // is what there is to see, and copying it out is most of a headless frame's time.
    if (platform::IsHeadless()) return;

    RECT region{0, 0, m_primary->Width(), m_primary->Height()};
    if (!(m_level & DDSCL_EXCLUSIVE)) {
        RECT client{};
        if (!ClientOnScreen(m_hWnd, client)) return;
        // Only the part of the desktop-sized surface under the client area is shown, cut where the
        // window hangs over the desktop's edge.
        region = RECT{std::max<LONG>(0, client.left), std::max<LONG>(0, client.top),
                      std::min<LONG>(m_primary->Width(), client.right), std::min<LONG>(m_primary->Height(), client.bottom)};
        if (region.left >= region.right || region.top >= region.bottom) return;
    }
    if (sc.renderer && sc.window != window) {
        // The device moved to another window: start over with a renderer of its own.
        const int presents = sc.presents;
        delete m_screen;
        m_screen = new Screen;
        m_screen->presents = presents;
        m_screen->lastVsync = (m_level & DDSCL_EXCLUSIVE) && m_vsync;
    }
    // Bound anew, because `sc` refers to a deleted Screen if the window has changed.
    Screen& s = *m_screen;
    if (!s.renderer) {
        // SDL reads this hint when a texture is created, so it has to be set before that.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        s.renderer = SDL_CreateRenderer(window, -1, 0);
        // The software renderer is the fallback where the default choice fails.
        if (!s.renderer) s.renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!s.renderer) return;
        s.window = window;
        s.windowId = SDL_GetWindowID(window);
    }
    if (m_level & DDSCL_EXCLUSIVE) CoverScreen(window, s.coveredFrom);
    const int w = region.right - region.left, h = region.bottom - region.top;
    // A texture cannot change its size, so a resized client area needs a new one. If creating it
    // fails, the pointer is null and the next present tries again.
    if (!s.texture || s.textureWidth != w || s.textureHeight != h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.texture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!s.texture) return;
        s.textureWidth = w;
        s.textureHeight = h;
        // Scaled to the window or the desktop with the aspect kept, black bars around.
        SDL_RenderSetLogicalSize(s.renderer, w, h);
    }
    const int vsync = s.lastVsync ? 1 : 0;
    // The renderer is told only when the setting differs from the last one.
    if (vsync != s.vsync) {
        SDL_RenderSetVSync(s.renderer, vsync);
        s.vsync = vsync;
    }
    // The address skips to the region's first pixel, 2 bytes each. The pitch stays that of the
    // whole surface, so SDL steps over the rest of every row.
    SDL_UpdateTexture(s.texture, nullptr,
                      m_primary->m_pixels.data() + static_cast<std::ptrdiff_t>(region.top) * m_primary->Pitch() + region.left * 2,
                      m_primary->Pitch());
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    // Clears the whole window, so the bars beside the picture hold nothing from earlier frames.
    SDL_RenderClear(s.renderer);
    SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
    SDL_RenderPresent(s.renderer);
}

HRESULT IDirectDraw::QueryInterface7(IDirectDraw7** out) {
    if (!out || !m_device) return DDERR_INVALIDPARAMS;
    // The caller's own reference: the device stays alive after this IDirectDraw is released.
    m_device->AddRef();
    *out = m_device;
    return DD_OK;
}

// There is no count here: the first call deletes the object. The device goes with it unless
// QueryInterface7 or a caller's AddRef left another reference.
DWORD IDirectDraw::Release() {
    if (m_device) m_device->Release();
    delete this;
    return 0;
}

HRESULT DirectDrawCreate(void*, IDirectDraw** out, void*) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    if (g_faults.noDevice) return DDERR_GENERIC;
    auto* dd = new IDirectDraw;
    dd->m_device = new IDirectDraw7;
    *out = dd;
    return DD_OK;
}

// Copies a 16-bit picture onto the primary surface without scaling and presents it. Only the left
// and top of `destination` are used. The picture's rows follow each other without padding. False
// means there is no 16-bit primary surface; true also covers a picture that was skipped.
bool IDirectDraw7::ShowPicture(const std::uint16_t* pixels, int width, int height, const RECT& destination) {
    IDirectDrawSurface7* screen = m_primary;
    if (!screen || screen->BytesPerPixel() != 2) return false;
    if (screen->Lost()) return true;  // the game restores its screen; this picture is skipped
    // Full screen, the client area is the whole screen; in a window it lies where the
    // window is on the desktop.
    RECT client{0, 0, screen->Width(), screen->Height()};
    if (!(m_level & DDSCL_EXCLUSIVE) && !ClientOnScreen(m_hWnd, client)) return true;
    // 64-bit sums, so a far-off destination cannot overflow.
    const std::int64_t x0 = std::int64_t{client.left} + destination.left;
    const std::int64_t y0 = std::int64_t{client.top} + destination.top;
    // The copied part lies within the picture, the client area and the surface at once. With the
    // client area at 0 and a destination of -20, x0 is -20 and left is 0, so each row is read from
    // column 20.
    const std::int64_t left = std::max<std::int64_t>({x0, client.left, 0});
    const std::int64_t top = std::max<std::int64_t>({y0, client.top, 0});
    const std::int64_t right = std::min<std::int64_t>({x0 + width, client.right, screen->Width()});
    const std::int64_t bottom = std::min<std::int64_t>({y0 + height, client.bottom, screen->Height()});
    if (left < right && top < bottom) {
        std::uint8_t* base = screen->Pixels();
        for (std::int64_t y = top; y < bottom; ++y)
            std::memcpy(base + y * screen->Pitch() + left * 2, pixels + (y - y0) * width + (left - x0),
                        static_cast<std::size_t>(right - left) * 2);
    }
    // Presents even if the whole picture was cut away.
    ShowPrimary();
    return true;
}

namespace platform::test {

// A reference to the shared settings: a fault stays on until the test clears it.
DisplayFaults& Faults() { return g_faults; }

void LoseAllSurfaces(IDirectDraw7* device) {
    if (!device) return;
    // The pixels are scrambled too, so a test can tell a redrawn surface from one merely restored.
    for (IDirectDrawSurface7* s : device->m_surfaces) s->MarkLost(true);
}

void LoseSurface(IDirectDrawSurface7* surface) {
    if (surface) surface->MarkLost(true);
}

// 0 before the first present, because ShowPrimary creates the Screen.
int PresentCount(IDirectDraw7* device) { return device && device->m_screen ? device->m_screen->presents : 0; }

bool PresentedWithVsync(IDirectDraw7* device) { return device && device->m_screen && device->m_screen->lastVsync; }

}  // namespace platform::test
