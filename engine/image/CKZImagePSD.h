// Photoshop pictures: RGB, 8 bits per channel, raw or run-length (PackBits) encoded, with
// or without an alpha channel.
#pragma once

#include "engine/image/CKZImage.h"

class CKZImagePSD : public CKZImage {
public:
    int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) override;
    bool Decode(std::size_t size, const BYTE* bytes) override;

private:
    BYTE m_Header[26] = {};
};
