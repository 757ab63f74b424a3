// The base of the picture decoders: one picture file in, its pixels out (a device-independent
// bitmap in plain memory).
#pragma once

#include "engine/image/KZPixels.h"

#include <cstddef>
#include <cstdint>
#include <utility>

// Image types, as the loader's callers name them.
enum KZImageType {
    KZIMAGE_DETECT = 0,
    KZIMAGE_BMP = 1,
    KZIMAGE_PSD = 2,
    KZIMAGE_TGA = 3,
    KZIMAGE_PCX = 4,
    KZIMAGE_JPEG = 5,
};

class CKZImage {
public:
    // Nothing in a picture file may make us hold more than this: each side at most
    // kMaxSide pixels, the decoded rows at most kMaxPixelBytes.
    static constexpr int kMaxSide = 16384;
    static constexpr std::size_t kMaxPixelBytes = std::size_t{64} << 20;

    CKZImage();
    virtual ~CKZImage();
    CKZImage(const CKZImage&) = delete;
    CKZImage& operator=(const CKZImage&) = delete;

    // 1 when the first bytes (up to 256) and the last bytes (up to 64) of a file are this
    // decoder's format, else 0. A file too short for a test does not match it.
    virtual int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) = 0;
    // Decodes a whole file held in memory into the picture; false when the file is refused.
    // Every size, count and offset in it is checked against the file and the buffers first.
    virtual bool Decode(std::size_t size, const BYTE* bytes) = 0;

    // The decoded picture, handed over: the decoder holds none afterwards.
    KZPixels TakePicture() { return std::move(m_Picture); }

protected:
    // Stores the size and allocates height rows of (bits / 8) x width bytes, each raised to
    // the next multiple of 4, all 0. False for a size out of bounds.
    bool SetSize(std::int64_t width, std::int64_t height, int bitsPerPixel);
    // A bitmap information for the stored size: header size 40, width, height (negated when
    // top-down), one plane, the bits per pixel; everything else and every colour 0.
    void BuildBitmapInfo();
    std::size_t RowSize() const { return m_Picture.nRowSize; }
    BYTE* Row(int y) { return m_Picture.Row(y); }

    KZPixels m_Picture;
};
