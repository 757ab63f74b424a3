// Device-independent bitmaps as GDI knows them, and our stand-in for drawing one into
// surface memory (what StretchDIBits does for the picture loader: a 1:1 copy that converts
// every pixel into the destination's format).
#pragma once

#include "platform/Win32.h"

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;
constexpr DWORD BI_BITFIELDS = 3;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int GDI_ERROR = -1;

#pragma pack(push, 1)
// The 14-byte header at the start of a BMP file.
struct BITMAPFILEHEADER {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

// The 40-byte information header of a DIB (and of a BMP file, right after its file header).
struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;  // negative: the top row is stored first
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

// The header with a full colour table. Every DIB of ours carries all 256 entries (unused
// ones 0), so an index byte always names an entry of the table.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

namespace platform {

// Surface memory to draw into: the first row at `bits`, `pitch` bytes from one row to the
// next; pixels of 16 or 32 bits whose channels sit under the three masks (0xF800, 0x07E0,
// 0x001F for 5-6-5).
struct DibTarget {
    void* bits = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    DWORD redMask = 0;
    DWORD greenMask = 0;
    DWORD blueMask = 0;
};

// Draws a width x height DIB with its top-left corner at the target's top-left corner.
// 8-bit pixels go through the colour table, 16-bit ones are 5-5-5, 24 and 32-bit ones blue,
// green, red (, unused). Each channel keeps its top bits in the target, so pure green stays
// the colour key at 5-6-5. Only uncompressed DIBs draw; anything else gives GDI_ERROR, as does a
// target it cannot write. What lies outside the target is cut off. Returns the rows drawn.
int DrawDib(const DibTarget& target, int width, int height, const void* bits, const BITMAPINFO* info);

}  // namespace platform
