// One picture held by the display device: an off-screen surface, or the device's own
// primary surface or back buffer. It draws itself onto other surfaces (clipped against both
// clip rectangles), fills, locks, hands out device contexts, draws shapes and text, saves
// itself as a 24-bit BMP, and restores and reloads itself when its memory is lost.
#pragma once

#include "platform/DirectDraw.h"
#include "platform/Win32.h"

#include <cstdint>

class CKZDirectDraw;
class CKZSurface;

// A surface's pixel format, each channel's mask shifted down to bit 0 and the position of
// its lowest bit; bits per pixel 15 for 5-5-5, 16 for any other 16-bit format, 24, 32, the
// surface's own value at 8 bits or less, 0 for anything else.
struct PixelFormat {
    BYTE blueMask;
    BYTE greenMask;
    BYTE redMask;
    BYTE blueShift;
    BYTE greenShift;
    BYTE redShift;
    int bitsPerPixel;
};

// Fills the record from the surface's description; 0 when it cannot be read or is not RGB.
int AnalysePixelFormat(IDirectDrawSurface7* surface, PixelFormat* out);

// The five pixel routines, chosen once per surface by its depth.
using PutPixelFunc = void (*)(CKZSurface* s, int x, int y, DWORD pixel);
using BlendPixelFunc = void (*)(CKZSurface* s, int x, int y, DWORD pixel, DWORD alpha);
using ReadPixelFunc = DWORD (*)(CKZSurface* s, int x, int y);
using SpanFunc = void (*)(CKZSurface* s, int from, int to, int at, DWORD pixel);

class CKZSurface {
public:
    CKZSurface();
    virtual ~CKZSurface();

    // ---- creation (memory mode: 0 video memory, 1 system memory, other: either)
    int Create(CKZDirectDraw* device, int width, int height, int memoryMode);
    int CreateFromSprite(CKZDirectDraw* device, int width, int height, const char* spritePath, int fileOffset,
                         int mirror, int memoryMode);
    int LoadImage(CKZDirectDraw* device, const char* path, int memoryMode);
    // Takes over a surface interface the device made (its primary and back buffer, or a
    // surface of another format): size, clip rectangle, pixel format and routines follow it.
    void AttachInterface(CKZDirectDraw* device, IDirectDrawSurface7* surface, int width, int height);
    static DWORD MemoryCaps(int memoryMode);

    // ---- attributes
    int SetColorKey(DWORD pixel);
    void SetClipRect(const RECT* rect);
    void GetPixelFormat(PixelFormat* out) const;

    // ---- drawing onto another surface (this one is the source)
    int Blt(CKZSurface* dest, int x, int y, RECT* sourceRect);
    int BltKey(CKZSurface* dest, int x, int y, RECT* sourceRect);
    int BltHalf(CKZSurface* dest, int x, int y, RECT* sourceRect);
    int BltHalfKey(CKZSurface* dest, int x, int y, RECT* sourceRect);
    int BltScaled(CKZSurface* dest, int x, int y, RECT* sourceRect, float scale);
    int FillRect(int left, int top, int right, int bottom, DWORD pixel);
    void Clear(DWORD pixel);

    // ---- access
    int Lock();
    int Unlock();
    HDC GetDC();
    int ReleaseDC();

    // ---- recovery
    int Restore();
    int ReloadImage(const char* path);
    int ReLoadDummy(int width, int height);

    int SaveBMP(const char* path);

    // ---- clipping
    int ClipToSurface(RECT* rect) const;
    int ClipBlit(CKZSurface* dest, int* x, int* y, RECT* sourceRect) const;

    // ---- pixel drawing (the routines run only while the surface is locked)
    int SelectPixelFuncs();
    void PutPixel(int x, int y, DWORD pixel) { if (m_pfnPutPixel) m_pfnPutPixel(this, x, y, pixel); }
    void BlendPixel(int x, int y, DWORD pixel, DWORD alpha) { if (m_pfnBlendPixel) m_pfnBlendPixel(this, x, y, pixel, alpha); }
    DWORD ReadPixel(int x, int y) { return m_pfnReadPixel ? m_pfnReadPixel(this, x, y) : 0; }
    void DrawVLine(int y1, int y2, int x, DWORD pixel) { if (m_pfnDrawVLine) m_pfnDrawVLine(this, y1, y2, x, pixel); }
    void DrawHLine(int x1, int x2, int y, DWORD pixel) { if (m_pfnDrawHLine) m_pfnDrawHLine(this, x1, x2, y, pixel); }
    int DrawRect(int left, int top, int right, int bottom, DWORD pixel);
    int DrawLine(int x1, int y1, int x2, int y2, DWORD pixel);
    int DrawCircle(int cx, int cy, int radius, DWORD pixel);
    int FillCircle(int cx, int cy, int radius, DWORD pixel);

    // ---- fonts and text (text colours are 0x00BBGGRR)
    int CreateFont(const char* faceName, int width, int height, int weight);
    int SelectFont();
    char* GetFontName(char* buffer) const;
    int DrawText(int x, int y, COLORREF colour, const char* text);

    // Fields, read directly by their users.
    DDSURFACEDESC2 m_ddsd{};
    IDirectDrawSurface7* m_pSurface = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    char m_szFileName[256] = {};
    HDC m_hDC = nullptr;
    DWORD m_dwColorKey = 0;
    HFONT m_hFont = nullptr;
    CKZDirectDraw* m_pDevice = nullptr;
    RECT m_rcClip{};
    PixelFormat m_PixelFormat{};
    char m_szFontName[256] = {};
    DWORD m_nLockCount = 0;
    DWORD m_nDCCount = 0;
    BYTE m_bSprite = 0;
    BYTE m_bMirror = 0;
    int m_nFileOffset = 0;
    PutPixelFunc m_pfnPutPixel = nullptr;
    BlendPixelFunc m_pfnBlendPixel = nullptr;
    ReadPixelFunc m_pfnReadPixel = nullptr;
    SpanFunc m_pfnDrawVLine = nullptr;
    SpanFunc m_pfnDrawHLine = nullptr;

private:
    void SetFileName(const char* path);
    template <bool Keyed>
    int BltHalfCommon(CKZSurface* dest, int x, int y, RECT* sourceRect);
};
