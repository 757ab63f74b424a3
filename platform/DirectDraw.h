// Our own drawing device, shaped like the 2D device interface the game is written against:
// a device object that sets up full screen with a flip chain or a window with a clipper,
// and surfaces that live in ordinary memory. Blits, colour keys, colour fills, stretched
// copies, locks and device contexts are done in software; what reaches the screen goes
// through SDL2 (a streaming texture scaled to the window or the desktop).
//
// Only what the game uses is here. Results are 0 for success and negative codes otherwise.
#pragma once

#include "platform/Gdi.h"
#include "platform/KeyedCopy.h"
#include "platform/Win32.h"

#include <cstdint>
#include <vector>

// ---------------------------------------------------------------- results
constexpr HRESULT MakeDDResult(unsigned code) { return static_cast<HRESULT>(0x88760000u | code); }
constexpr HRESULT DD_OK = 0;
constexpr HRESULT DDERR_GENERIC = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT DDERR_INVALIDPARAMS = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DDERR_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT DDERR_INVALIDMODE = MakeDDResult(90);
constexpr HRESULT DDERR_INVALIDRECT = MakeDDResult(150);
constexpr HRESULT DDERR_NOCLIPPERATTACHED = MakeDDResult(205);
constexpr HRESULT DDERR_NOPALETTEATTACHED = MakeDDResult(255);
constexpr HRESULT DDERR_NOTLOCKED = MakeDDResult(584);
constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = MakeDDResult(380);
constexpr HRESULT DDERR_SURFACELOST = MakeDDResult(450);
constexpr HRESULT DDERR_NOTFOUND = MakeDDResult(255 + 1);
constexpr HRESULT DDERR_ALREADYINITIALIZED = MakeDDResult(5);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = MakeDDResult(225);
constexpr HRESULT DDERR_DCALREADYCREATED = MakeDDResult(620);
constexpr HRESULT DDERR_NODC = MakeDDResult(586);

// ---------------------------------------------------------------- flags
constexpr DWORD DDSCL_FULLSCREEN = 0x00000001;
constexpr DWORD DDSCL_ALLOWREBOOT = 0x00000002;
constexpr DWORD DDSCL_NORMAL = 0x00000008;
constexpr DWORD DDSCL_EXCLUSIVE = 0x00000010;
constexpr DWORD DDSCL_ALLOWMODEX = 0x00000040;

constexpr DWORD DDSDM_STANDARDVGAMODE = 0x00000001;

constexpr DWORD DDSD_CAPS = 0x00000001;
constexpr DWORD DDSD_HEIGHT = 0x00000002;
constexpr DWORD DDSD_WIDTH = 0x00000004;
constexpr DWORD DDSD_PITCH = 0x00000008;
constexpr DWORD DDSD_BACKBUFFERCOUNT = 0x00000020;
constexpr DWORD DDSD_LPSURFACE = 0x00000800;
constexpr DWORD DDSD_PIXELFORMAT = 0x00001000;
constexpr DWORD DDSD_CKSRCBLT = 0x00010000;

constexpr DWORD DDSCAPS_BACKBUFFER = 0x00000004;
constexpr DWORD DDSCAPS_COMPLEX = 0x00000008;
constexpr DWORD DDSCAPS_FLIP = 0x00000010;
constexpr DWORD DDSCAPS_FRONTBUFFER = 0x00000020;
constexpr DWORD DDSCAPS_OFFSCREENPLAIN = 0x00000040;
constexpr DWORD DDSCAPS_PRIMARYSURFACE = 0x00000200;
constexpr DWORD DDSCAPS_SYSTEMMEMORY = 0x00000800;
constexpr DWORD DDSCAPS_3DDEVICE = 0x00002000;
constexpr DWORD DDSCAPS_VIDEOMEMORY = 0x00004000;

constexpr DWORD DDPF_PALETTEINDEXED8 = 0x00000020;
constexpr DWORD DDPF_RGB = 0x00000040;

constexpr DWORD DDCKEY_SRCBLT = 0x00000008;

constexpr DWORD DDBLTFAST_NOCOLORKEY = 0x00000000;
constexpr DWORD DDBLTFAST_SRCCOLORKEY = 0x00000001;
constexpr DWORD DDBLTFAST_WAIT = 0x00000010;

constexpr DWORD DDBLT_COLORFILL = 0x00000400;
constexpr DWORD DDBLT_KEYSRC = 0x00008000;
constexpr DWORD DDBLT_WAIT = 0x01000000;

constexpr DWORD DDFLIP_WAIT = 0x00000001;
constexpr DWORD DDFLIP_NOVSYNC = 0x00000008;

constexpr DWORD DDLOCK_WAIT = 0x00000001;

constexpr DWORD DDWAITVB_BLOCKBEGIN = 0x00000001;

constexpr DWORD DDPCAPS_8BIT = 0x00000004;
constexpr DWORD DDPCAPS_ALLOW256 = 0x00000040;

// ---------------------------------------------------------------- records
struct DDCOLORKEY {
    DWORD dwColorSpaceLowValue;
    DWORD dwColorSpaceHighValue;
};

struct DDPIXELFORMAT {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwFourCC;
    DWORD dwRGBBitCount;
    DWORD dwRBitMask;
    DWORD dwGBitMask;
    DWORD dwBBitMask;
    DWORD dwRGBAlphaBitMask;
};

struct DDSCAPS2 {
    DWORD dwCaps;
    DWORD dwCaps2;
    DWORD dwCaps3;
    DWORD dwCaps4;
};

struct DDSURFACEDESC2 {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwHeight;
    DWORD dwWidth;
    LONG lPitch;
    DWORD dwBackBufferCount;
    void* lpSurface;
    DDCOLORKEY ddckCKSrcBlt;
    DDPIXELFORMAT ddpfPixelFormat;
    DDSCAPS2 ddsCaps;
};

struct DDBLTFX {
    DWORD dwSize;
    DWORD dwFillColor;
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

// The pixel formats the device can make: what every game surface uses, and the other
// depths the drawing code also knows.
DDPIXELFORMAT MakePixelFormat(int bitsPerPixel);  // 8, 15, 16, 24, 32; 16 is 5-6-5

class IDirectDraw7;
class IDirectDrawSurface7;

// ---------------------------------------------------------------- interfaces
// Reference counted like the interfaces the game was written for: Release deletes the
// object when the last reference goes.
class DDObject {
public:
    virtual ~DDObject() = default;
    DWORD AddRef() { return ++m_refs; }
    DWORD Release();

private:
    DWORD m_refs = 1;
};

class IDirectDrawPalette : public DDObject {
public:
    HRESULT GetEntries(DWORD flags, DWORD base, DWORD count, PALETTEENTRY* entries);
    HRESULT SetEntries(DWORD flags, DWORD base, DWORD count, const PALETTEENTRY* entries);

    PALETTEENTRY m_entries[256] = {};
};

class IDirectDrawClipper : public DDObject {
public:
    HRESULT SetHWnd(DWORD flags, HWND hwnd);
    HWND m_hWnd = nullptr;
};

class IDirectDrawSurface7 : public DDObject {
public:
    ~IDirectDrawSurface7() override;

    HRESULT BltFast(DWORD x, DWORD y, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags);
    HRESULT Blt(RECT* destRect, IDirectDrawSurface7* source, RECT* sourceRect, DWORD flags, DDBLTFX* fx);
    HRESULT Flip(IDirectDrawSurface7* target, DWORD flags);
    HRESULT Lock(RECT* rect, DDSURFACEDESC2* desc, DWORD flags, void* event);
    HRESULT Unlock(RECT* rect);
    HRESULT GetDC(HDC* hdc);
    HRESULT ReleaseDC(HDC hdc);
    HRESULT IsLost();
    HRESULT Restore();
    HRESULT SetColorKey(DWORD flags, DDCOLORKEY* key);
    HRESULT GetSurfaceDesc(DDSURFACEDESC2* desc);
    HRESULT GetPixelFormat(DDPIXELFORMAT* format);
    HRESULT GetAttachedSurface(DDSCAPS2* caps, IDirectDrawSurface7** out);
    HRESULT SetClipper(IDirectDrawClipper* clipper);
    HRESULT SetPalette(IDirectDrawPalette* palette);
    HRESULT GetPalette(IDirectDrawPalette** palette);

    // ---- for the device and for tests
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Pitch() const { return m_pitch; }
    int BytesPerPixel() const { return m_bytesPerPixel; }
    const DDPIXELFORMAT& Format() const { return m_format; }
    // Writable access counts as a change of the picture.
    std::uint8_t* Pixels() {
        ++m_version;
        return m_pixels.data();
    }
    const std::uint8_t* Pixels() const { return m_pixels.data(); }
    bool Lost() const { return m_lost; }
    void MarkLost(bool scramble);

    // The runs of non-key pixels of each row, made when the picture is first drawn keyed and
    // kept until the picture or its key changes: keyed copies then copy whole runs.
    struct KeyRunsCache {
        std::uint64_t version = ~std::uint64_t{0};
        DWORD key = 0;
        platform::KeyRuns runs;
    };
    const platform::KeyRuns& Runs();

    IDirectDraw7* m_device = nullptr;  // not counted: the device outlives its surfaces
    std::uint64_t m_version = 0;       // moves on every change of the picture
    KeyRunsCache m_runs;
    DWORD m_caps = 0;
    int m_width = 0;
    int m_height = 0;
    int m_pitch = 0;
    int m_bytesPerPixel = 0;
    DDPIXELFORMAT m_format{};
    std::vector<std::uint8_t> m_pixels;
    bool m_lost = false;
    bool m_hasKey = false;
    DWORD m_key = 0;
    int m_locks = 0;
    HDC m_dc = nullptr;
    IDirectDrawSurface7* m_back = nullptr;   // a flip chain's back buffer (owned by the primary)
    IDirectDrawSurface7* m_front = nullptr;  // the back buffer's primary
    IDirectDrawClipper* m_clipper = nullptr;
    IDirectDrawPalette* m_palette = nullptr;
};

class IDirectDraw7 : public DDObject {
public:
    ~IDirectDraw7() override;

    HRESULT SetCooperativeLevel(HWND hwnd, DWORD flags);
    HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bitsPerPixel, DWORD refreshRate, DWORD flags);
    HRESULT RestoreDisplayMode();
    HRESULT CreateSurface(DDSURFACEDESC2* desc, IDirectDrawSurface7** out, void* outer);
    HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** out, void* outer);
    HRESULT CreatePalette(DWORD flags, const PALETTEENTRY* entries, IDirectDrawPalette** out, void* outer);
    HRESULT WaitForVerticalBlank(DWORD flags, void* event);

    // Draws an RGB565 picture of width x height into `destination` (the window's client
    // coordinates; it may reach past the edges) on this device's screen, then shows the
    // screen: how a movie playing into the game window is seen. False when the device has no
    // 16-bit screen.
    bool ShowPicture(const std::uint16_t* pixels, int width, int height, const RECT& destination);

    // ---- for the surfaces and for tests
    // Puts the primary's picture on the screen: the whole primary in full screen, the
    // window's client area of it in a window.
    void ShowPrimary();
    void Forget(IDirectDrawSurface7* surface);  // a surface being deleted
    // The surfaces alive on this device (for tests that make the screen go away).
    std::vector<IDirectDrawSurface7*> m_surfaces;

    HWND m_hWnd = nullptr;
    DWORD m_level = 0;
    bool m_modeSet = false;
    int m_modeWidth = 0;
    int m_modeHeight = 0;
    IDirectDrawSurface7* m_primary = nullptr;  // not counted
    struct Screen;
    Screen* m_screen = nullptr;
    bool m_vsync = false;
};

class IDirectDraw {
public:
    // The first interface the creation call hands out; only asked for the newer one.
    HRESULT QueryInterface7(IDirectDraw7** out);
    DWORD Release();
    IDirectDraw7* m_device = nullptr;
};

// The device's creation call (default driver only).
HRESULT DirectDrawCreate(void* driver, IDirectDraw** out, void* outer);

namespace platform::test {
// What the display should refuse, so that tests reach the device's failure paths.
struct DisplayFaults {
    bool noDevice = false;        // the creation call fails
    bool refuseMode = false;      // the full-screen mode is refused
    bool noVideoMemory = false;   // surfaces asked for in video memory cannot be made
    bool noClipper = false;       // clippers cannot be made
};
DisplayFaults& Faults();
// The screen goes away: every surface of the device is marked lost and its memory scrambled.
void LoseAllSurfaces(IDirectDraw7* device);
// One surface is lost and its memory scrambled, as when another program takes the screen.
void LoseSurface(IDirectDrawSurface7* surface);
// How many times a picture reached the screen (through SDL) since the device was made.
int PresentCount(IDirectDraw7* device);
// Whether the last picture was shown with the vertical-blank wait.
bool PresentedWithVsync(IDirectDraw7* device);
}  // namespace platform::test
