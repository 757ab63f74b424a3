/*
 * Sets up DirectDraw for one of two modes and shows finished frames. The constructor obtains the
 * device, then SetFullScreenMode or SetWindowedMode creates the primary surface and the back
 * buffer, and after that Present is called once per frame. In full screen the two surfaces form a
 * flip chain and are exchanged; in a window the back buffer is a separate surface that is copied
 * to the window's place on the desktop. Present also keeps the frame rate and restores surfaces
 * that were lost.
 */
#include "engine/display/CKZDirectDraw.h"

#include "engine/display/CKZSurface.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "platform/Gdi.h"

#include <algorithm>
#include <cstdio>

// Creation can fail without any report but a null m_pDD, which both mode functions answer with -1.
// The first interface serves just to ask for version 7 and is released either way.
CKZDirectDraw::CKZDirectDraw() {
    KZLog("[CKZDirectDraw] Constructor.\n");
    m_dwLastTime = timeGetTime();
    IDirectDraw* first = nullptr;
    if (DirectDrawCreate(nullptr, &first, nullptr) != DD_OK || !first) return;
    if (first->QueryInterface7(&m_pDD) != DD_OK) m_pDD = nullptr;
    first->Release();
}

CKZDirectDraw::~CKZDirectDraw() {
    // The display mode is given back while the device still exists; the device itself is released
    // last, after the surfaces, clipper and palette made from it.
    if (m_pDD) {
        m_pDD->SetCooperativeLevel(m_hWnd, DDSCL_NORMAL);
        m_pDD->RestoreDisplayMode();
    }
    DeleteSurfaces();
    if (m_pClipper) m_pClipper->Release();
    if (m_pPalette) m_pPalette->Release();
    if (m_pDD) m_pDD->Release();
    m_pClipper = nullptr;
    m_pPalette = nullptr;
    m_pDD = nullptr;
    KZLog("[CKZDirectDraw] Destructor.\n");
}

// The back buffer object goes in both modes: in full screen its interface belongs to the
// flip chain, which the primary's release takes with it.
void CKZDirectDraw::DeleteSurfaces() {
    delete m_pBackBuffer;
    delete m_pPrimary;
    m_pBackBuffer = nullptr;
    m_pPrimary = nullptr;
}

// Returns 0 or a negative step code: -1 without a device or when surfaces already exist, -2 for
// the cooperative level, -4 for the display mode, -8 for the primary, -32 for the back buffer. The
// size, window and mode fields are stored before the steps that can fail, so they do not prove
// success.
int CKZDirectDraw::SetFullScreenMode(HWND hwnd, int width, int height, int bpp, int standardVga) {
    if (!m_pDD || m_pPrimary) return -1;
    m_nWidth = width;
    m_nHeight = height;
    m_nBpp = bpp;
    m_hWnd = hwnd;
    m_bFullScreen = 1;
    if (m_pDD->SetCooperativeLevel(hwnd, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_ALLOWMODEX) !=
        DD_OK)
        return -2;
    if (m_pDD->SetDisplayMode(static_cast<DWORD>(width), static_cast<DWORD>(height), static_cast<DWORD>(bpp), 0,
                              standardVga ? DDSDM_STANDARDVGAMODE : 0) != DD_OK)
        return -4;
    m_pPrimary = new CKZSurface();
    m_pBackBuffer = new CKZSurface();

    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
    desc.dwBackBufferCount = 1;
    desc.ddsCaps.dwCaps =
        DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_3DDEVICE | DDSCAPS_VIDEOMEMORY;
    IDirectDrawSurface7* primary = nullptr;
    if (m_pDD->CreateSurface(&desc, &primary, nullptr) != DD_OK) {
        // Video memory is tried first; the second attempt asks for the same flip chain in system
        // memory.
        desc.ddsCaps.dwCaps =
            DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_3DDEVICE | DDSCAPS_SYSTEMMEMORY;
        if (m_pDD->CreateSurface(&desc, &primary, nullptr) != DD_OK) {
            DeleteSurfaces();
            return -8;
        }
    }
    m_pPrimary->AttachInterface(this, primary, width, height);

    DDSCAPS2 caps{};
    // The back buffer was created together with the primary as part of the chain, so it is fetched
    // here, not created.
    caps.dwCaps = DDSCAPS_BACKBUFFER;
    IDirectDrawSurface7* back = nullptr;
    if (primary->GetAttachedSurface(&caps, &back) != DD_OK) {
        DeleteSurfaces();
        return -32;
    }
    m_pBackBuffer->AttachInterface(this, back, width, height);
    primary->SetPalette(nullptr);  // no palette: the mode is never 8 bits
    return 0;
}

// Returns 0 or a negative code, with different meanings from the full-screen ones: here -4 is the
// primary and -8 the back buffer. Failures from the clipper onwards leave both surfaces in place.
int CKZDirectDraw::SetWindowedMode(HWND hwnd, int width, int height) {
    if (!m_pDD || m_pPrimary) return -1;
    m_bFullScreen = 0;
    m_nWidth = width;
    m_nHeight = height;
    m_hWnd = hwnd;
    HDC screen = ::GetDC(nullptr);
    if (!screen) return -1;
    // A window cannot choose its own depth, so the desktop's is taken: 32 bits in 1 plane give 32.
    m_nBpp = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    const int desktopWidth = GetDeviceCaps(screen, HORZRES);
    const int desktopHeight = GetDeviceCaps(screen, VERTRES);
    ::ReleaseDC(nullptr, screen);
    if (m_pDD->SetCooperativeLevel(hwnd, DDSCL_NORMAL) != DD_OK) return -2;

    m_pPrimary = new CKZSurface();
    m_pBackBuffer = new CKZSurface();
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS;
    desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE;
    IDirectDrawSurface7* primary = nullptr;
    if (m_pDD->CreateSurface(&desc, &primary, nullptr) != DD_OK) {
        DeleteSurfaces();
        return -4;
    }
    // In a window the primary is the whole visible desktop, hence the desktop's size and not the
    // window's.
    m_pPrimary->AttachInterface(this, primary, desktopWidth, desktopHeight);

    desc = DDSURFACEDESC2{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_VIDEOMEMORY;
    IDirectDrawSurface7* back = nullptr;
    if (m_pDD->CreateSurface(&desc, &back, nullptr) != DD_OK) {
        desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
        if (m_pDD->CreateSurface(&desc, &back, nullptr) != DD_OK) {
            DeleteSurfaces();
            return -8;
        }
    }
    m_pBackBuffer->AttachInterface(this, back, width, height);

    int result = 0;
    if (m_pDD->CreateClipper(0, &m_pClipper, nullptr) != DD_OK) {
        m_pClipper = nullptr;
        return -16;
    }
    // The clipper follows the window's visible region, so that copies to the primary do not paint
    // over windows lying in front. Both codes are negative, so either failure makes the result
    // negative.
    if (m_pClipper->SetHWnd(0, hwnd) != DD_OK) result |= -32;
    if (primary->SetClipper(m_pClipper) != DD_OK) result |= -64;
    primary->SetPalette(nullptr);
    return result;
}

int CKZDirectDraw::Present(int wait, int whole, int showInfo) {
    const DWORD now = timeGetTime();
    // Unsigned subtraction stays right when the millisecond clock wraps round to zero.
    m_dwElapsed += now - m_dwLastTime;
    m_dwLastTime = now;
    if (m_dwElapsed > 1000) {
        // Averaged over the time that really passed, not an assumed second: 61 frames in 1016 ms
        // give 60.04, stored as 60.
        m_nFps = static_cast<int>(static_cast<double>(m_dwFrameCount) / static_cast<double>(m_dwElapsed) * 1000.0);
        m_dwElapsed = 0;
        m_dwFrameCount = 0;
    }
    ++m_dwFrameCount;
    if (!m_pPrimary || !m_pPrimary->m_pSurface || !m_pBackBuffer || !m_pBackBuffer->m_pSurface) return -1;

    if (showInfo) {
        char info[64];
        std::snprintf(info, sizeof info, "Kelmora DEMO FPS=%d BGM=%d FX=%d", m_nFps, g_nBgmVolume, g_nEffectVolume);
        // Drawn into the back buffer so that it appears with this frame. The device context must
        // be released before the flip or copy below, as DirectDraw refuses both while one is held.
        m_pBackBuffer->GetDC();
        m_pBackBuffer->DrawText(5, 5, 0xFFFFFF, info);
        m_pBackBuffer->ReleaseDC();
    }

    HRESULT hr;
    if (m_bFullScreen) {
        hr = m_pPrimary->m_pSurface->Flip(nullptr, wait == 1 ? DDFLIP_WAIT : DDFLIP_NOVSYNC);
    } else {
        RECT client{};
        POINT origin{0, 0};
        GetClientRect(m_hWnd, &client);
        ClientToScreen(m_hWnd, &origin);
        // The client rectangle starts at 0,0 but the primary uses desktop coordinates. A 640x480
        // client area whose corner is at 100,50 becomes 100,50 to 740,530.
        RECT dest = client;
        OffsetRect(&dest, origin.x, origin.y);
        if (wait == 1) WaitVBlank();
        // With `whole` set this full rectangle is kept, and Blt stretches or shrinks it to fill
        // the client area.
        RECT source{0, 0, m_pBackBuffer->m_nWidth, m_pBackBuffer->m_nHeight};
        if (!whole) {
            // A 1:1 copy of the client area's size, never reaching past the back buffer: a
            // client area larger than the back buffer shows the back buffer's part of it.
            source.right = std::min<LONG>(client.right - client.left, m_pBackBuffer->m_nWidth);
            source.bottom = std::min<LONG>(client.bottom - client.top, m_pBackBuffer->m_nHeight);
            dest.right = dest.left + source.right;
            dest.bottom = dest.top + source.bottom;
        }
        hr = m_pPrimary->m_pSurface->Blt(&dest, m_pBackBuffer->m_pSurface, &source, DDBLT_WAIT, nullptr);
    }
    // Restoring brings back a surface's memory but not its picture, so this frame is not shown and
    // the caller gets the result of the restore instead.
    if (hr == DDERR_SURFACELOST) return RestoreSurfaces();
    return hr;
}

int CKZDirectDraw::RestoreSurfaces() {
    int result = 0;
    if (m_pPrimary && m_pPrimary->m_pSurface && m_pPrimary->m_pSurface->IsLost() != DD_OK)
        result = m_pPrimary->m_pSurface->Restore();
    // In full screen the back buffer is restored along with the primary, as part of its flip
    // chain; in a window it has to be restored by itself.
    if (!m_bFullScreen && m_pBackBuffer && m_pBackBuffer->m_pSurface && m_pBackBuffer->m_pSurface->IsLost() != DD_OK)
        result = m_pBackBuffer->m_pSurface->Restore();
    return result;
}

void CKZDirectDraw::WaitVBlank() {
    if (m_pDD) m_pDD->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
}

DWORD CKZDirectDraw::ConvertColor(COLORREF colour, CKZSurface* surface) {
    CKZSurface* s = surface ? surface : m_pBackBuffer;
    DDPIXELFORMAT format{};
    format.dwSize = sizeof format;
    if (!s || !s->m_pSurface || s->m_pSurface->GetPixelFormat(&format) != DD_OK) return colour;
    // Surfaces of 8 bits or fewer hold palette indices and have no colour masks to convert with,
    // so the colour goes back unchanged, as it does when no surface or format is available.
    if (format.dwRGBBitCount <= 8) return colour;
    return platform::ColourToPixel(colour, format.dwRBitMask, format.dwGBitMask, format.dwBBitMask);
}
