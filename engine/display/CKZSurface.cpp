/*
 * Keeps a DirectDraw surface usable through its life: makes or adopts it, copies it onto others,
 * gives out its memory or device context, and rebuilds its picture after a loss. Create,
 * CreateFromSprite and LoadImage end in AttachInterface, which sets size, clip rectangle, pixel
 * format and pixel routines together. Copies are clipped against both surfaces before DirectDraw
 * sees them. Lock and GetDC are counted, so nested users share one real lock or context and must
 * pair their calls. Restore relies on the file name and sprite fields recorded at creation to read
 * the picture again.
 */
#include "engine/display/CKZSurface.h"

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/PictureSurfaces.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"
#include "platform/Spans.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// How often a lock or unlock restores a lost surface and tries again before it gives the
// lost result to its caller, who then draws nothing this frame.
constexpr int kRestoreAttempts = 3;

// Size of a sprite frame's header in the sprite file; the first three 32-bit values are the
// pixel byte count, the width and the height.
constexpr std::size_t kFrameHeaderSize = 76;

// Channel mask shifted to bit 0 and the position of its lowest bit.
void SplitMask(DWORD mask, BYTE& shifted, BYTE& shift) {
    shifted = 0;
    shift = 0;
    // A zero mask has no lowest bit and the loop below would not end, so a missing channel stays
    // at 0 and 0.
    if (!mask) return;
    int low = 0;
    while (!((mask >> low) & 1)) ++low;
    // For the mask 0x07E0 the lowest set bit is 5, so shift becomes 5 and shifted becomes 0x3F.
    shift = static_cast<BYTE>(low);
    shifted = static_cast<BYTE>(std::min<DWORD>(mask >> low, 0xFF));
}

// Writes the low byte first whatever the host's byte order. The caller must have sized the vector,
// because the index is not checked.
void PutLE16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Low byte first again: 54 written at offset 10 gives the bytes 54, 0, 0, 0.
void PutLE32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

// The record is cleared before the surface is asked, so a failed query leaves a depth of 0, for
// which SelectPixelFuncs picks no routines.
int AnalysePixelFormat(IDirectDrawSurface7* surface, PixelFormat* out) {
    if (!surface || !out) return 0;
    *out = PixelFormat{};
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_PIXELFORMAT;
    if (surface->GetSurfaceDesc(&desc) != DD_OK) return 0;
    const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
    if (!(f.dwFlags & DDPF_RGB)) return 0;
    // At these depths a pixel is a palette index, so the channel masks stay 0 and just the depth
    // is recorded.
    if (f.dwRGBBitCount <= 8) {
        out->bitsPerPixel = static_cast<int>(f.dwRGBBitCount);
        return 1;
    }
    SplitMask(f.dwBBitMask, out->blueMask, out->blueShift);
    SplitMask(f.dwGBitMask, out->greenMask, out->greenShift);
    SplitMask(f.dwRBitMask, out->redMask, out->redShift);
    switch (f.dwRGBBitCount) {
        // Three five-bit channels give 31 + 31 + 31 = 93, which means 15 bits; 5-6-5 gives 31 + 63
        // + 31 = 125 and stays 16.
        case 16: out->bitsPerPixel = out->blueMask + out->greenMask + out->redMask == 93 ? 15 : 16; break;
        case 24: out->bitsPerPixel = 24; break;
        case 32: out->bitsPerPixel = 32; break;
        default: out->bitsPerPixel = 0; break;
    }
    return 1;
}

// The pixel format is still zero here, so no routine is chosen and PutPixel and its companions do
// nothing until a surface is attached.
CKZSurface::CKZSurface() { SelectPixelFuncs(); }

// The context and the lock are given back before the interface is released, since both belong to
// it.
CKZSurface::~CKZSurface() {
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
    if (m_pSurface) {
        if (m_hDC) m_pSurface->ReleaseDC(m_hDC);
        // A nested count stands for one real lock, so DirectDraw may refuse the second pass; that
        // refusal ends the loop as well as a count of zero does.
        while (m_nLockCount > 0 && m_pSurface->Unlock(nullptr) == DD_OK && --m_nLockCount > 0) {
        }
        m_pSurface->Release();
    }
    m_hDC = nullptr;
    m_pSurface = nullptr;
}

DWORD CKZSurface::MemoryCaps(int memoryMode) {
    switch (memoryMode) {
        case 0: return DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY;
        case 1: return DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
        default: return DDSCAPS_OFFSCREENPLAIN;
    }
}

// Takes over the caller's reference without adding one; the destructor or the next attach releases
// it.
void CKZSurface::AttachInterface(CKZDirectDraw* device, IDirectDrawSurface7* surface, int width, int height) {
    // Attaching the same interface again must not release it, or the surface being kept could be
    // destroyed.
    if (m_pSurface && m_pSurface != surface) m_pSurface->Release();
    m_pSurface = surface;
    m_pDevice = device;
    m_nWidth = width;
    m_nHeight = height;
    // Each attach opens the clip rectangle to the whole surface, so a narrower one has to be set
    // afterwards.
    m_rcClip = RECT{0, 0, width, height};
    // The format has to be read first, because SelectPixelFuncs chooses by its bitsPerPixel.
    AnalysePixelFormat(surface, &m_PixelFormat);
    SelectPixelFuncs();
}

// Copies at most 255 characters and the terminator. The name is kept for Restore, which reads the
// picture from it again.
void CKZSurface::SetFileName(const char* path) {
    std::snprintf(m_szFileName, sizeof m_szFileName, "%s", path ? path : "");
}

// Gives -1 without a device, otherwise DirectDraw's own result. On failure nothing is attached and
// the surface held before stays. The new memory is not filled here; the caller draws into it.
int CKZSurface::Create(CKZDirectDraw* device, int width, int height, int memoryMode) {
    if (!device || !device->m_pDD) return -1;
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddsCaps.dwCaps = MemoryCaps(memoryMode);
    IDirectDrawSurface7* surface = nullptr;
    // A size of zero or less is refused before the call, since a width of -1 would otherwise reach
    // DirectDraw as 4294967295.
    const HRESULT hr = width > 0 && height > 0 ? device->m_pDD->CreateSurface(&desc, &surface, nullptr)
                                               : DDERR_INVALIDPARAMS;
    if (hr != DD_OK) return hr;
    AttachInterface(device, surface, width, height);
    return DD_OK;
}

// Makes an empty surface of the frame's size without opening the file. The path, offset and mirror
// flag are recorded so that ReLoadDummy can read the same frame later.
int CKZSurface::CreateFromSprite(CKZDirectDraw* device, int width, int height, const char* spritePath,
                                 int fileOffset, int mirror, int memoryMode) {
    if (!spritePath) return -1;
    m_bSprite = 1;
    // ReLoadDummy flips the rows when this byte is exactly 1 and loads the frame as stored for
    // other values.
    m_bMirror = static_cast<BYTE>(mirror);
    m_nFileOffset = fileOffset;
    SetFileName(spritePath);
    return Create(device, width, height, memoryMode);
}

// Gives 1 on success, -1 for a missing argument and -2 when the picture cannot be loaded.
int CKZSurface::LoadImage(CKZDirectDraw* device, const char* path, int memoryMode) {
    if (!path || !device) return -1;
    IDirectDrawSurface7* surface = LoadPictureFile(device->m_pDD, path, memoryMode, KZIMAGE_DETECT);
    // The program carries no bitmap resources to fall back on: a picture that no decoder
    // reads is not found among them either.
    if (!surface) return -2;
    // The lock serves to fill the description with the picture's size. It goes straight to the
    // interface, so m_nLockCount is not touched, and the pixel pointer is not for use after the
    // unlock.
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    surface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr);
    surface->Unlock(nullptr);
    AttachInterface(device, surface, static_cast<int>(desc.dwWidth), static_cast<int>(desc.dwHeight));
    m_ddsd = desc;
    // A failed load returns before this point, so the earlier picture and its file name both stay.
    SetFileName(path);
    return 1;
}

// The key is a pixel in the surface's own format, and both ends of the range are equal so that one
// value alone is transparent. DirectDraw uses its copy in BltKey and BltScaled; m_dwColorKey is
// for the software copy in BltHalfKey.
int CKZSurface::SetColorKey(DWORD pixel) {
    if (!m_pSurface) return -1;
    m_dwColorKey = pixel;
    DDCOLORKEY key{pixel, pixel};
    return m_pSurface->SetColorKey(DDCKEY_SRCBLT, &key);
}

// On a 640 by 480 surface, (-10, -10, 700, 500) becomes (0, 0, 640, 480). The pixel routines test
// against this rectangle alone, so it must not reach past the surface.
void CKZSurface::SetClipRect(const RECT* rect) {
    if (!rect) return;
    m_rcClip = *rect;
    if (m_rcClip.left < 0) m_rcClip.left = 0;
    if (m_rcClip.top < 0) m_rcClip.top = 0;
    if (m_rcClip.right > m_nWidth) m_rcClip.right = m_nWidth;
    if (m_rcClip.bottom > m_nHeight) m_rcClip.bottom = m_nHeight;
}

void CKZSurface::GetPixelFormat(PixelFormat* out) const {
    if (out) *out = m_PixelFormat;
}

// Right and bottom are exclusive, so a rectangle that merely touches the clip edge is outside. It
// is then left unchanged and the result is 0. Against a clip of 0 to 640, a span of 600 to 700
// becomes 600 to 640.
int CKZSurface::ClipToSurface(RECT* r) const {
    if (r->top >= m_rcClip.bottom || r->left >= m_rcClip.right || r->bottom <= m_rcClip.top ||
        r->right <= m_rcClip.left)
        return 0;
    r->left = std::max(r->left, m_rcClip.left);
    r->top = std::max(r->top, m_rcClip.top);
    r->right = std::min(r->right, m_rcClip.right);
    r->bottom = std::min(r->bottom, m_rcClip.bottom);
    return 1;
}

// Trims the source to this surface's clip rectangle, then trims source and position together to
// the destination's. A result of 0 means nothing is visible; x and y are then unchanged, though
// the source may already be trimmed.
int CKZSurface::ClipBlit(CKZSurface* dest, int* x, int* y, RECT* src) const {
    if (!ClipToSurface(src)) return 0;
    // Computed in 64 bits: positions far off the surface must not wrap around onto it.
    const std::int64_t w = std::int64_t{src->right} - src->left, h = std::int64_t{src->bottom} - src->top;
    // A source 0 to 100 wide at x = -30 covers -30 to 70. Clipped at 0 it starts at source column
    // 30, keeps its right side at 100, and is drawn at x = 0.
    const std::int64_t l = *x, t = *y;
    const RECT& c = dest->m_rcClip;
    if (t >= c.bottom || l >= c.right || t + h <= c.top || l + w <= c.left) return 0;
    const std::int64_t cl = std::max<std::int64_t>(l, c.left), ct = std::max<std::int64_t>(t, c.top);
    const std::int64_t cr = std::min<std::int64_t>(l + w, c.right), cb = std::min<std::int64_t>(t + h, c.bottom);
    // Each source side moves by exactly what the destination side lost, so both keep one size.
    // BltFast depends on that because it cannot stretch.
    src->left += static_cast<LONG>(cl - l);
    src->top += static_cast<LONG>(ct - t);
    src->right += static_cast<LONG>(cr - (l + w));
    src->bottom += static_cast<LONG>(cb - (t + h));
    *x = static_cast<int>(cl);
    *y = static_cast<int>(ct);
    return 1;
}

// BltFast does no clipping and takes unsigned positions, so ClipBlit has to run first. A copy that
// is wholly clipped gives 0, the same as DD_OK.
int CKZSurface::Blt(CKZSurface* dest, int x, int y, RECT* sourceRect) {
    if (!m_pSurface || !dest || !dest->m_pSurface) return -1;
    // Clipping works on a local copy, so the caller's rectangle is not changed.
    RECT r = sourceRect ? *sourceRect : RECT{0, 0, m_nWidth, m_nHeight};
    if (!ClipBlit(dest, &x, &y, &r)) return 0;
    const HRESULT hr =
        dest->m_pSurface->BltFast(static_cast<DWORD>(x), static_cast<DWORD>(y), m_pSurface, &r, DDBLTFAST_WAIT);
    // The copy is not tried again; the caller receives the result of Restore in place of the
    // copy's.
    if (hr == DDERR_SURFACELOST) return Restore();
    return hr;
}

// Goes the same way as Blt but leaves out pixels that match the key given to this source surface
// by SetColorKey.
int CKZSurface::BltKey(CKZSurface* dest, int x, int y, RECT* sourceRect) {
    if (!m_pSurface || !dest || !dest->m_pSurface) return -1;
    RECT r = sourceRect ? *sourceRect : RECT{0, 0, m_nWidth, m_nHeight};
    if (!ClipBlit(dest, &x, &y, &r)) return 0;
    const HRESULT hr = dest->m_pSurface->BltFast(static_cast<DWORD>(x), static_cast<DWORD>(y), m_pSurface, &r,
                                                 DDBLTFAST_WAIT | DDBLTFAST_SRCCOLORKEY);
    if (hr == DDERR_SURFACELOST) return Restore();
    return hr;
}

// Works in software on the memory of both surfaces, so both must be locked for the whole copy. The
// result is 0 even when a lock fails.
template <bool Keyed>
int CKZSurface::BltHalfCommon(CKZSurface* dest, int x, int y, RECT* sourceRect) {
    if (!m_pSurface || !dest || !dest->m_pSurface) return -1;
    RECT r = sourceRect ? *sourceRect : RECT{0, 0, m_nWidth, m_nHeight};
    if (!ClipBlit(dest, &x, &y, &r)) return 0;
    if (Lock() < 0) return 0;
    // The source is already locked here and must be let go if the destination cannot be.
    if (dest->Lock() < 0) {
        Unlock();
        return 0;
    }
    const int bits = dest->m_PixelFormat.bitsPerPixel;
    const int w = r.right - r.left, h = r.bottom - r.top;
    // Rounds up to whole bytes: 15 bits give 22 / 8 = 2, and 24 bits give 31 / 8 = 3.
    const int bytes = (bits + 7) / 8;
    // Both surfaces must share one format; anything else is left undrawn.
    if (bits == m_PixelFormat.bitsPerPixel && bits >= 15) {
        for (int row = 0; row < h; ++row) {
            // Rows are found through lPitch, because a surface's rows may be longer in memory than
            // its visible pixels.
            const std::uint8_t* s = static_cast<const std::uint8_t*>(m_ddsd.lpSurface) +
                                    static_cast<std::ptrdiff_t>(r.top + row) * m_ddsd.lPitch + r.left * bytes;
            std::uint8_t* d = static_cast<std::uint8_t*>(dest->m_ddsd.lpSurface) +
                              static_cast<std::ptrdiff_t>(y + row) * dest->m_ddsd.lPitch + x * bytes;
            switch (bits) {
                case 15:
                case 16:
                    // The masks have the top bit of each channel clear: bits 14, 9 and 4 for
                    // 5-5-5, and bits 15, 10 and 4 for 5-6-5. A pixel shifted right by one and
                    // masked so carries no bit into the channel below.
                    platform::spans::Half16<Keyed>(reinterpret_cast<std::uint16_t*>(d),
                                                   reinterpret_cast<const std::uint16_t*>(s), w,
                                                   bits == 15 ? 0x3DEF : 0x7BEF,
                                                   static_cast<std::uint16_t>(m_dwColorKey));
                    break;
                case 24: platform::spans::Half24<Keyed>(d, s, w, m_dwColorKey); break;
                case 32:
                    platform::spans::Half32<Keyed>(reinterpret_cast<std::uint32_t*>(d),
                                                   reinterpret_cast<const std::uint32_t*>(s), w, m_dwColorKey);
                    break;
                default: break;
            }
        }
    }
    dest->Unlock();
    Unlock();
    return 0;
}

int CKZSurface::BltHalf(CKZSurface* dest, int x, int y, RECT* sourceRect) {
    return BltHalfCommon<false>(dest, x, y, sourceRect);
}

int CKZSurface::BltHalfKey(CKZSurface* dest, int x, int y, RECT* sourceRect) {
    return BltHalfCommon<true>(dest, x, y, sourceRect);
}

// Works out the full scaled rectangle, clips it to the destination, and then maps the lost margins
// back onto the source. The stretch and the colour key are left to DirectDraw.
int CKZSurface::BltScaled(CKZSurface* dest, int x, int y, RECT* sourceRect, float scale) {
    if (!m_pSurface || !dest || !dest->m_pSurface) return -1;
    // Written as a negated comparison so that a scale that is not a number also stops here.
    if (!(scale > 0.0f)) return 0;  // below 0 counts as 0, and 0 draws nothing
    RECT s = sourceRect ? *sourceRect : RECT{0, 0, m_nWidth, m_nHeight};
    if (!ClipToSurface(&s)) return 0;
    // The source as clipped, kept because the sides of s are recomputed from it and limited to it
    // below.
    const RECT whole = s;
    const int w = s.right - s.left, h = s.bottom - s.top;

    // The picture is scaled about the centre of where it would be drawn unscaled. The scaled
    // width is kept as a 32-bit float; the scaled height is used as it is (exact in a double),
    // so at a scale a little above a tenth a picture 100 high starts a row higher than its
    // width would suggest. Extreme scales are held within a range where the arithmetic cannot
    // overflow, and a picture that shrinks below one pixel draws nothing.
    constexpr double kLimit = 1099511627776.0;  // 2^40: far beyond any surface, far within 64 bits
    const float sw = static_cast<float>(w) * scale;
    const double swd = std::min(static_cast<double>(sw), 4 * kLimit);  // an infinite size too
    const double shd = std::min(static_cast<double>(h) * static_cast<double>(scale), 4 * kLimit);
    // A picture 100 wide at x = 10 with scale 0.5 is 50 wide: 50 + 10 - 25 = 35, so it covers 35
    // to 85 around the same centre, 60.
    const double leftExact = std::trunc(w * 0.5 + x - swd * 0.5);
    const double topExact = std::trunc(h * 0.5 + y - shd * 0.5);
    if (std::trunc(swd) <= 0 || std::trunc(shd) <= 0) return 0;
    // Limited while still a double, since converting a value outside the 64-bit range is
    // undefined.
    auto bounded = [&](double v) { return static_cast<std::int64_t>(std::clamp(v, -kLimit, kLimit)); };
    const std::int64_t left = bounded(leftExact), top = bounded(topExact);
    const std::int64_t right = bounded(leftExact + std::trunc(swd));
    const std::int64_t bottom = bounded(topExact + std::trunc(shd));
    const RECT& c = dest->m_rcClip;
    if (top >= c.bottom || left >= c.right || bottom <= c.top || right <= c.left) return 0;
    RECT d{static_cast<LONG>(std::max<std::int64_t>(left, c.left)), static_cast<LONG>(std::max<std::int64_t>(top, c.top)),
           static_cast<LONG>(std::min<std::int64_t>(right, c.right)),
           static_cast<LONG>(std::min<std::int64_t>(bottom, c.bottom))};

    // Each side of the source moves by what the same side of the destination lost, divided
    // by the scale, and stays inside the picture.
    auto moved = [&](std::int64_t delta) { return std::trunc(static_cast<double>(delta) / static_cast<double>(scale)); };
    // A picture 50 wide at x = 5 with scale 2 covers -20 to 80. Clipped at 0 it loses 20 columns,
    // which is 20 / 2 = 10 in the source, so s.left becomes 10.
    auto inside = [](double v, LONG lo, LONG hi) { return static_cast<LONG>(std::clamp<double>(v, lo, hi)); };
    s.left = inside(whole.left + moved(d.left - left), whole.left, whole.right);
    s.top = inside(whole.top + moved(d.top - top), whole.top, whole.bottom);
    // The difference is zero or negative here, which pulls the right side inward.
    s.right = inside(whole.right + moved(d.right - right), whole.left, whole.right);
    s.bottom = inside(whole.bottom + moved(d.bottom - bottom), whole.top, whole.bottom);
    if (s.left >= s.right || s.top >= s.bottom) return 0;

    // Blt is used because BltFast cannot stretch.
    const HRESULT hr = dest->m_pSurface->Blt(&d, m_pSurface, &s, DDBLT_WAIT | DDBLT_KEYSRC, nullptr);
    // Unlike Blt and BltKey, the lost result itself still goes back to the caller after the
    // restore.
    if (hr == DDERR_SURFACELOST) Restore();
    return hr;
}

// Right and bottom are exclusive, and pixel is a raw value in the surface's format. A rectangle
// wholly outside the clip rectangle gives 0 without drawing.
int CKZSurface::FillRect(int left, int top, int right, int bottom, DWORD pixel) {
    if (!m_pSurface) return -1;
    RECT r{left, top, right, bottom};
    if (!ClipToSurface(&r)) return 0;
    DDBLTFX fx{sizeof(DDBLTFX), pixel};
    return m_pSurface->Blt(&r, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

// The null rectangle means the whole surface, so the clip rectangle does not limit this fill.
void CKZSurface::Clear(DWORD pixel) {
    if (!m_pSurface) return;
    DDBLTFX fx{sizeof(DDBLTFX), pixel};
    m_pSurface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

// Gives the nesting depth, 1 or more, or a negative value on failure, so callers test for below
// zero. The pointer and pitch in m_ddsd hold until the matching last Unlock.
int CKZSurface::Lock() {
    if (!m_pSurface) return -1;
    // A nested call reuses the description already in m_ddsd and does not ask DirectDraw for a
    // second lock.
    if (m_nLockCount > 0) return static_cast<int>(++m_nLockCount);
    std::memset(&m_ddsd, 0, sizeof m_ddsd);
    m_ddsd.dwSize = sizeof m_ddsd;
    HRESULT hr = m_pSurface->Lock(nullptr, &m_ddsd, DDLOCK_WAIT, nullptr);
    // Restore refills the surface through Blt and not through Lock, so it does not come back into
    // this loop. Its result is not read; the next attempt to lock decides.
    for (int i = 0; hr == DDERR_SURFACELOST && i < kRestoreAttempts; ++i) {
        Restore();
        std::memset(&m_ddsd, 0, sizeof m_ddsd);
        m_ddsd.dwSize = sizeof m_ddsd;
        hr = m_pSurface->Lock(nullptr, &m_ddsd, DDLOCK_WAIT, nullptr);
    }
    if (hr < 0) return hr;
    m_nLockCount = 1;
    return 1;
}

// Inner calls lower the count alone; the one that finds it at 1 unlocks the surface.
int CKZSurface::Unlock() {
    if (!m_pSurface) return -1;
    // An unlock without a lock is the caller's mistake: it is refused and the count stays.
    if (m_nLockCount == 0) return DDERR_NOTLOCKED;
    if (m_nLockCount > 1) return static_cast<int>(--m_nLockCount);
    HRESULT hr = m_pSurface->Unlock(nullptr);
    for (int i = 0; hr == DDERR_SURFACELOST && i < kRestoreAttempts; ++i) {
        Restore();
        hr = m_pSurface->Unlock(nullptr);
    }
    // The count stays at 1 when the real unlock fails, so the caller can try again.
    if (hr < 0) return hr;
    m_nLockCount = 0;
    return 0;
}

// Nested callers get the same handle and so share its font, colours and clipping. DirectDraw locks
// the surface while a context is out, so this must not overlap with Lock.
HDC CKZSurface::GetDC() {
    if (!m_pSurface) return nullptr;
    if (m_nDCCount > 0) {
        ++m_nDCCount;
        return m_hDC;
    }
    HDC hdc = nullptr;
    if (m_pSurface->GetDC(&hdc) != DD_OK) return nullptr;
    m_hDC = hdc;
    m_nDCCount = 1;
    return m_hDC;
}

int CKZSurface::ReleaseDC() {
    if (!m_pSurface) return -1;
    // A release without a device context held is refused and the count stays.
    if (m_nDCCount == 0) return -1;
    if (m_nDCCount > 1) {
        --m_nDCCount;
        return 0;
    }
    // The handle and count are cleared only once DirectDraw has taken the context back, so they
    // stay true after a failure.
    if (m_pSurface->ReleaseDC(m_hDC) != DD_OK) return -1;
    m_hDC = nullptr;
    m_nDCCount = 0;
    return 0;
}

// Brings the memory back first and then its contents, which DirectDraw does not keep. The result
// is that of the step that failed, or of the reload.
int CKZSurface::Restore() {
    if (!m_pSurface) return -1;
    HRESULT hr;
    // A back buffer made as part of a flip chain cannot be restored alone, so the primary is
    // restored for it. The last test keeps the primary from calling itself.
    if (m_pDevice && m_pDevice->m_pBackBuffer == this && m_pDevice->m_bFullScreen && m_pDevice->m_pPrimary &&
        m_pDevice->m_pPrimary != this)
        hr = m_pDevice->m_pPrimary->Restore();  // the flip chain comes back whole
    else
        hr = m_pSurface->Restore();
    if (hr < 0) return hr;
    if (m_bSprite) return ReLoadDummy(m_nWidth, m_nHeight);
    return ReloadImage(nullptr);
}

// A path given here is used once and not stored, so a later Restore returns to the recorded name.
int CKZSurface::ReloadImage(const char* path) {
    const char* file = path ? path : m_szFileName;
    if (!m_pSurface || !m_pDevice || !file[0]) return -2;
    IDirectDrawSurface7* picture = LoadPictureFile(m_pDevice->m_pDD, file, 1, KZIMAGE_DETECT);
    if (!picture) return -2;
    RECT r{0, 0, m_nWidth, m_nHeight};
    // The whole picture is stretched to this surface's size, so a file of other dimensions still
    // fills it.
    const HRESULT hr = m_pSurface->Blt(&r, picture, nullptr, DDBLT_WAIT, nullptr);
    picture->Release();
    return hr;
}

// Reads one frame at m_nFileOffset and copies it into the existing surface, whose interface stays
// the same. The code after the open relies on platform::fatal not returning.
int CKZSurface::ReLoadDummy(int width, int height) {
    FILE* f = platform::OpenFile(m_szFileName, "rb");
    if (!f) {
        KZLog("[ReLoadDummy] %s 스프라이트 파일을 열지 못했습니다.\n", m_szFileName);
        platform::fatal("the sprite file %s could not be opened to rebuild a frame", m_szFileName);
    }
    if (std::fseek(f, m_nFileOffset, SEEK_SET) != 0) {
        KZLog("[ReLoadDummy] 파일 포인터 이동 에러\n");
        std::fclose(f);
        return 0;
    }
    std::uint8_t header[kFrameHeaderSize];
    if (std::fread(header, 1, sizeof header, f) != sizeof header) {
        std::fclose(f);
        return -1;
    }
    std::int32_t size = 0, frameWidth = 0, frameHeight = 0;
    std::memcpy(&size, header, 4);
    std::memcpy(&frameWidth, header + 4, 4);
    std::memcpy(&frameHeight, header + 8, 4);
    // The file is read again here, so its numbers are checked again: the frame must still
    // be the size this surface was made for, its pixels all present. Its byte count may be
    // larger than its pixels, which come first, as the sprite loader allows.
    if (frameWidth != width || frameHeight != height || width <= 0 || height <= 0 ||
        static_cast<std::int64_t>(size) < std::int64_t{width} * height * 2) {
        std::fclose(f);
        return -1;
    }
    // Pixels are 16 bits each: a 64 by 32 frame has 2048 of them and reads 4096 bytes.
    std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t bytes = pixels.size() * 2;
    const std::size_t got = std::fread(pixels.data(), 1, bytes, f);
    std::fclose(f);
    if (got != bytes) return -1;
    // The file holds the frame unmirrored, so each row is reversed by itself: 1 2 3 4 becomes 4 3
    // 2 1.
    if (m_bMirror == 1)
        for (int row = 0; row < height; ++row)
            std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(row) * width,
                         pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * width);
    IDirectDrawSurface7* frame =
        CreateSurfaceFromPixels(m_pDevice ? m_pDevice->m_pDD : nullptr, width, height, pixels.data(), 1);
    if (!frame) return -2;
    RECT r{0, 0, width, height};
    const HRESULT hr = m_pSurface->Blt(&r, frame, nullptr, DDBLT_WAIT, nullptr);
    // The temporary surface is released whether or not the copy succeeded.
    frame->Release();
    return hr;
}

// Gives 1 when the file is written and a different negative value for most kinds of failure.
int CKZSurface::SaveBMP(const char* path) {
    if (!path) return -1;
    if (!m_pSurface) return -3;
    // The whole file is made in memory and written in one go through a temporary file, so a
    // failure at any step leaves no file, or half of one, behind.
    if (Lock() < 0) return -3;
    const int width = static_cast<int>(m_ddsd.dwWidth), height = static_cast<int>(m_ddsd.dwHeight);
    const int bits = static_cast<int>(m_ddsd.ddpfPixelFormat.dwRGBBitCount);
    const DWORD greenMask = m_ddsd.ddpfPixelFormat.dwGBitMask;
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16, while a
    // width of 4 takes exactly 12.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // The 54 bytes are the 14-byte file header and the 40-byte information header.
    const std::size_t fileSize = 54 + rowBytes * static_cast<std::size_t>(height);

    PALETTEENTRY palette[256] = {};
    if (bits == 8) {
        // The surface is unlocked while the palette is fetched from the primary. The second Lock
        // refills m_ddsd, so the pixel pointer has to be read after it.
        Unlock();
        if (!m_pDevice || !m_pDevice->m_pPrimary || !m_pDevice->m_pPrimary->m_pSurface) return -4;
        IDirectDrawPalette* p = nullptr;
        if (m_pDevice->m_pPrimary->m_pSurface->GetPalette(&p) != DD_OK || !p) return -5;
        p->GetEntries(0, 0, 256, palette);
        p->Release();
        if (Lock() < 0) return -6;
    } else if (bits != 16 && bits != 24 && bits != 32) {
        // A depth this writer cannot convert gives no file at all.
        Unlock();
        return -7;
    }

    // Filled with zeros, which serves the row padding and the header fields not written below,
    // such as the one for no compression.
    std::vector<std::uint8_t> file(fileSize, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutLE32(file, 2, static_cast<std::uint32_t>(fileSize));
    PutLE32(file, 10, 54);
    PutLE32(file, 14, 40);
    PutLE32(file, 18, static_cast<std::uint32_t>(width));
    // A positive height means the rows are stored bottom up, which is why the loop below starts
    // from the last surface row.
    PutLE32(file, 22, static_cast<std::uint32_t>(height));
    PutLE16(file, 26, 1);
    PutLE16(file, 28, 24);
    PutLE32(file, 38, 10000);
    PutLE32(file, 42, 10000);

    const auto* base = static_cast<const std::uint8_t*>(m_ddsd.lpSurface);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* s = base + static_cast<std::ptrdiff_t>(height - 1 - row) * m_ddsd.lPitch;
        std::uint8_t* d = file.data() + 54 + static_cast<std::size_t>(row) * rowBytes;
        for (int x = 0; x < width; ++x, d += 3) {
            switch (bits) {
                case 32:
                case 24: {
                    const std::uint8_t* p = s + static_cast<std::ptrdiff_t>(x) * (bits / 8);
                    // The first three bytes are taken as blue, green and red, the order a BMP
                    // stores; a 32-bit pixel's fourth byte is skipped.
                    d[0] = p[0];
                    d[1] = p[1];
                    d[2] = p[2];
                    break;
                }
                case 16: {
                    std::uint16_t p;
                    std::memcpy(&p, s + static_cast<std::ptrdiff_t>(x) * 2, 2);
                    // Channels are widened by shifting alone, so full blue, 31, becomes 248 and
                    // not 255.
                    d[0] = static_cast<std::uint8_t>((p & 0x1F) << 3);
                    // The green mask tells 5-6-5 from 5-5-5. In the first, green has six bits and
                    // red starts at bit 11; otherwise red starts at bit 10.
                    if (greenMask == 0x07E0) {
                        d[1] = static_cast<std::uint8_t>(((p >> 5) & 0x3F) << 2);
                        d[2] = static_cast<std::uint8_t>((p >> 11) << 3);
                    } else {
                        d[1] = static_cast<std::uint8_t>(((p >> 5) & 0x1F) << 3);
                        d[2] = static_cast<std::uint8_t>(((p >> 10) & 0x1F) << 3);
                    }
                    break;
                }
                default: {
                    const PALETTEENTRY& e = palette[s[x]];
                    d[0] = e.peBlue;
                    d[1] = e.peGreen;
                    d[2] = e.peRed;
                    break;
                }
            }
        }
    }
    // The pixels are all copied by now, so the surface is not held locked during the disk write.
    Unlock();
    return platform::WriteFileAtomic(path, file.data(), file.size()) ? 1 : -2;
}
