// Shared by the picture tests: fixtures from the data writer and decoded pictures drawn into
// plain memory so their colours can be compared.
#pragma once

#include "engine/image/CKZImageLoader.h"
#include "tools/datawriter/Pictures.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace picturecheck {

inline constexpr std::uint32_t kKey = 0x00FF00;  // pure green, the colour key of every picture

// 7 x 5: odd width (padded rows), key pixels, runs along row 2 and a different colour almost
// everywhere else, so a shear, a flip or a swapped channel all show.
inline datawriter::Picture TrueColour(int width = 7, int height = 5) {
    return datawriter::MakePicture(width, height, [](int x, int y) -> std::uint32_t {
        if ((x + y) % 4 == 0) return kKey;
        if (y == 2) return 0x123456;
        return static_cast<std::uint32_t>((x * 37 + 11) << 16 | (y * 51 + 7) << 8 | ((x ^ y) * 29 + 3));
    });
}

// An indexed picture whose palette has `colours` entries (key at index 1).
inline datawriter::Picture Indexed(int colours = 6, int width = 7, int height = 5) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < colours; ++i)
        palette.push_back(i == 1 ? kKey : static_cast<std::uint32_t>((i * 40 + 10) << 16 | (250 - i * 30) << 8 | i * 17));
    return datawriter::MakeIndexedPicture(width, height, palette, [colours](int x, int y) -> std::uint8_t {
        if (y == 2) return static_cast<std::uint8_t>(x < 4 ? 0 : 1);  // runs
        return static_cast<std::uint8_t>((x * 3 + y * 5) % colours);
    });
}

inline std::unique_ptr<KZPixels> Decode(const std::vector<std::uint8_t>& bytes, int type = KZIMAGE_DETECT) {
    CKZImageLoader loader;
    return loader.Decode(static_cast<DWORD>(bytes.size()), bytes.data(), type);
}

// The picture drawn into 32-bit memory (0x00RRGGBB), top row first.
inline std::vector<std::uint32_t> Colours(const KZPixels& image) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(image.nWidth) * image.nHeight, 0xDEADBEEF);
    platform::DibTarget t{px.data(), image.nWidth * 4, image.nWidth, image.nHeight, 32,
                          0xFF0000, 0x00FF00, 0x0000FF};
    if (!image.DrawTo(t)) px.clear();
    return px;
}

// The picture drawn into a 5-6-5 surface's memory, top row first.
inline std::vector<std::uint16_t> Pixels565(const KZPixels& image) {
    std::vector<std::uint16_t> px(static_cast<std::size_t>(image.nWidth) * image.nHeight, 0xDEAD);
    platform::DibTarget t{px.data(), image.nWidth * 2, image.nWidth, image.nHeight, 16,
                          0xF800, 0x07E0, 0x001F};
    if (!image.DrawTo(t)) px.clear();
    return px;
}

// 5 bits a channel, widened again by repeating the top bits (a 5-5-5 DIB drawn into any format).
inline std::uint32_t Widened555(std::uint32_t c) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const std::uint32_t v = (c >> (shift + 3)) & 0x1F;
        out |= ((v << 3) | (v >> 2)) << shift;
    }
    return out;
}

inline std::uint16_t To565(std::uint32_t c) {
    return static_cast<std::uint16_t>(((c >> 19) & 0x1F) << 11 | ((c >> 10) & 0x3F) << 5 | ((c >> 3) & 0x1F));
}

}  // namespace picturecheck
