/*
 * Draws a decoded picture into pixel memory, either through the platform's DIB conversion or by
 * copying raw 16-bit rows cut to the smaller of the two sizes.
 */
#include "engine/image/KZPixels.h"

#include <algorithm>
#include <cstring>

bool KZPixels::DrawTo(const platform::DibTarget& target) const {
    if (pixels.empty() || !target.bits) return false;
    if (!bRawRows) {
        if (!pBitmapInfo) return false;
        return platform::DrawDib(target, nWidth, nHeight, pixels.data(), pBitmapInfo.get()) != GDI_ERROR;
    }
    // Already in the surface's 16-bit format: the first width x 2 bytes of each stored row.
    if (target.bitsPerPixel != 16 || nRowSize < static_cast<std::size_t>(nWidth) * 2) return false;
    const int rows = std::min(nHeight, target.height);
    // Stored rows and target rows may differ in length, so only the shared width is copied.
    const std::size_t bytes = static_cast<std::size_t>(std::min(nWidth, target.width)) * 2;
    for (int y = 0; y < rows; ++y)
        std::memcpy(static_cast<BYTE*>(target.bits) + static_cast<std::ptrdiff_t>(y) * target.pitch, Row(y), bytes);
    return true;
}
