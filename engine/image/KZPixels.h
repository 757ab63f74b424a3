// A decoded picture as plain memory: what every picture decoder hands on. Rows of whole-byte
// pixels (8 bits with a colour table, 16, 24 or 32 bits), each padded to a multiple of 4 bytes,
// described by a device-independent bitmap header. Turning it into a surface is the display's
// business; this only knows how to draw itself into pixel memory of a given format.
#pragma once

#include "platform/Dib.h"

#include <cstddef>
#include <memory>
#include <vector>

struct KZPixels {
    int nWidth = 0;
    int nHeight = 0;
    int nBitsPerPixel = 0;
    std::size_t nRowSize = 0;  // bytes of one stored row
    bool bTopDown = false;     // the first stored row is the top one
    // The rows hold 16-bit pixels already in the surface's format, to be copied in the order
    // they are stored (bit-field BMPs); no colour conversion applies.
    bool bRawRows = false;
    std::vector<BYTE> pixels;                  // nHeight rows of nRowSize bytes
    std::unique_ptr<BITMAPINFO> pBitmapInfo;   // header and colour table; none for raw rows

    BYTE* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * nRowSize; }
    const BYTE* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * nRowSize; }

    // Draws the picture into pixel memory: through the colour conversion of a DIB, or, for
    // raw rows, row by row as stored (16-bit targets only). False when nothing can be drawn.
    bool DrawTo(const platform::DibTarget& target) const;
};
