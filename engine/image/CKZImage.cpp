/*
 * Holds the storage steps the decoders share: SetSize checks the bounds and allocates zeroed rows,
 * and BuildBitmapInfo then describes them. BuildBitmapInfo copies the stored size and bTopDown, so
 * both must be set before it runs.
 */
#include "engine/image/CKZImage.h"

#include <cstring>

CKZImage::CKZImage() = default;
CKZImage::~CKZImage() = default;

bool CKZImage::SetSize(std::int64_t width, std::int64_t height, int bitsPerPixel) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return false;
    // Width 5 at 24 bits takes 15 bytes, and (15 + 3) / 4 * 4 makes the row 16.
    const std::size_t rowSize = (static_cast<std::size_t>(width) * (bitsPerPixel / 8) + 3) / 4 * 4;
    // The side limits alone would still let through 16384 x 16384 x 4 bytes, which is 1 GiB.
    if (rowSize * static_cast<std::size_t>(height) > kMaxPixelBytes) return false;
    m_Picture.nWidth = static_cast<int>(width);
    m_Picture.nHeight = static_cast<int>(height);
    m_Picture.nBitsPerPixel = bitsPerPixel;
    m_Picture.nRowSize = rowSize;
    m_Picture.pixels.assign(rowSize * static_cast<std::size_t>(height), 0);
    return true;
}

void CKZImage::BuildBitmapInfo() {
    m_Picture.pBitmapInfo = std::make_unique<BITMAPINFO>();
    std::memset(m_Picture.pBitmapInfo.get(), 0, sizeof(BITMAPINFO));
    BITMAPINFOHEADER& h = m_Picture.pBitmapInfo->bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = m_Picture.nWidth;
    h.biHeight = m_Picture.bTopDown ? -m_Picture.nHeight : m_Picture.nHeight;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(m_Picture.nBitsPerPixel);
}
