// PCX pictures, version 5, run-length encoded: 256 colours (8 bits, one plane, colour table
// at the end of the file) or 24-bit colour (8 bits, three planes).
#pragma once

#include "engine/image/CKZImage.h"

class CKZImagePCX : public CKZImage {
public:
    int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) override;
    bool Decode(std::size_t size, const BYTE* bytes) override;

private:
    BYTE m_Header[128] = {};
};
