// Windows bitmaps: 8 bits with a colour table (uncompressed or run-length), 16 bits (5-5-5),
// 24 and 32 bits, and 16-bit bit-field pictures already in the surface's format.
#pragma once

#include "engine/image/CKZImage.h"

class CKZImageBMP : public CKZImage {
public:
    int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) override;
    bool Decode(std::size_t size, const BYTE* bytes) override;

private:
    bool DecodeRunLength(std::size_t size, const BYTE* bytes);

    BITMAPFILEHEADER m_FileHeader{};
    BITMAPINFOHEADER m_InfoHeader{};
    int m_nColors = 0;
};
