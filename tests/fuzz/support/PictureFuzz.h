// The common body of the picture fuzz targets: decode the bytes as one format, and when a
// picture comes out, draw it into 5-6-5 and 32-bit memory, which must hold it exactly.
#pragma once

#include "engine/image/CKZImageLoader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

inline int FuzzPicture(const std::uint8_t* data, std::size_t size, int type) {
    CKZImageLoader loader;
    const DWORD n = static_cast<DWORD>(size);
    loader.DetectType(n, data);
    const auto image = loader.Decode(n, data, type);
    if (!image) return 0;
    const int w = image->nWidth, h = image->nHeight;
    if (w <= 0 || h <= 0 || w > CKZImage::kMaxSide || h > CKZImage::kMaxSide) std::abort();
    if (image->pixels.size() > CKZImage::kMaxPixelBytes) std::abort();
    // Drawing a huge picture teaches the fuzzer nothing new and only slows it down.
    if (static_cast<std::size_t>(w) * h > (1u << 20)) return 0;
    std::vector<std::uint16_t> small(static_cast<std::size_t>(w) * h);
    image->DrawTo({small.data(), w * 2, w, h, 16, 0xF800, 0x07E0, 0x001F});
    if (!image->bRawRows) {
        std::vector<std::uint32_t> wide(static_cast<std::size_t>(w) * h);
        if (!image->DrawTo({wide.data(), w * 4, w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF})) std::abort();
    }
    return 0;
}
