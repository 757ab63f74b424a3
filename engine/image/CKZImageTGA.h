// Targa pictures with the version 2 footer: colour-mapped, true-colour and grey, raw or
// run-length encoded, 8, 16, 24 or 32 bits per pixel.
#pragma once

#include "engine/image/CKZImage.h"

class CKZImageTGA : public CKZImage {
public:
    int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) override;
    bool Decode(std::size_t size, const BYTE* bytes) override;

private:
    void PutPixel(std::size_t index, const BYTE* value);

    BYTE m_Header[18] = {};
    BYTE m_ColorMap[256][3] = {};  // red, green, blue
    int m_nFileBytesPerPixel = 0;
};
