#include "engine/image/CKZImageJPG.h"

#include "platform/Jpeg.h"

#include <cstring>

int CKZImageJPG::IsType(const BYTE* head, int headLength, const BYTE*, int) {
    return headLength >= 10 && head[0] == 0xFF && head[2] == 0xFF && std::memcmp(head + 6, "JFIF", 4) == 0;
}

// The picture keeps the size its file gives in pixels, whatever the screen's pixels per inch.
bool CKZImageJPG::Decode(std::size_t size, const BYTE* bytes) {
    int width = 0, height = 0;
    std::vector<BYTE> rows;
    if (!platform::DecodeJpeg(bytes, size, kMaxPixelBytes, width, height, rows)) return false;
    m_Picture.bTopDown = true;
    if (!SetSize(width, height, 24) || rows.size() != m_Picture.pixels.size()) return false;
    m_Picture.pixels.swap(rows);
    BuildBitmapInfo();
    return true;
}
