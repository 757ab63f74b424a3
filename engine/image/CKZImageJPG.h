// JPEG pictures with the JFIF marker, decoded at their own pixel size.
#pragma once

#include "engine/image/CKZImage.h"

class CKZImageJPG : public CKZImage {
public:
    int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) override;
    bool Decode(std::size_t size, const BYTE* bytes) override;
};
