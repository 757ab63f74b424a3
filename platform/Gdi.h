// Our own stand-in for the few drawing-interface calls the game makes: fonts, text into a
// surface's device context, the screen's format, and window coordinates. Text is drawn with
// FreeType from fonts that fontconfig finds; face names the game asks for map to installed
// fonts of the same metrics (serif faces to a metric-compatible serif, Korean faces to a
// Hangul font). Only monochrome text is made: the game asks for it.
#pragma once

#include "platform/Win32.h"

#include <cstdint>
#include <string>

using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

struct GdiObject;   // a font
using HGDIOBJ = GdiObject*;
using HFONT = GdiObject*;
struct DeviceContext;
using HDC = DeviceContext*;

constexpr int FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700;
constexpr DWORD ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, HANGUL_CHARSET = 129;
constexpr DWORD OUT_DEFAULT_PRECIS = 0, CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0, NONANTIALIASED_QUALITY = 3, ANTIALIASED_QUALITY = 4;
constexpr DWORD DEFAULT_PITCH = 0, FIXED_PITCH = 1, VARIABLE_PITCH = 2;
constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
constexpr int ERROR_REGION = 0, NULLREGION = 1, SIMPLEREGION = 2;

constexpr int HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, LOGPIXELSX = 88, LOGPIXELSY = 90;

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                  DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);
BOOL DeleteObject(HGDIOBJ object);
// Selects a font into a device context; returns the one it replaces (the context's own
// default font the first time), or none for a bad argument.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
int SetBkMode(HDC hdc, int mode);
COLORREF SetTextColor(HDC hdc, COLORREF colour);
// The text is UTF-8: the game's own texts are kept as UTF-8 literals.
BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length);
// Narrows what the context may draw on.
int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);

// The screen's context (window none) answers GetDeviceCaps; nothing is drawn through it.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
int GetDeviceCaps(HDC hdc, int index);

BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL OffsetRect(RECT* rect, int dx, int dy);

namespace platform {
// A context that draws into memory: the surfaces' device contexts are made with this.
// Pixels are stored in the format given by the three channel masks and the depth in bytes.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bytesPerPixel = 0;
    DWORD redMask = 0, greenMask = 0, blueMask = 0;
};
// The pixel value of a colour 0x00BBGGRR in a format with these channel masks: the top bits
// of each 8-bit channel moved into its mask.
DWORD ColourToPixel(COLORREF colour, DWORD redMask, DWORD greenMask, DWORD blueMask);
HDC CreateMemoryContext(const PixelTarget& target);
void DeleteMemoryContext(HDC hdc);
// The installed font file a face name is drawn with (for tests and diagnostics).
std::string FontFileFor(const char* faceName, int weight, bool italic);
}  // namespace platform
