/*
 * Draws an uncompressed DIB into 16 or 32-bit memory whose channels are described by masks. All
 * checks come before the first write, so an error leaves the target untouched. The masks become
 * shift and width pairs, each source pixel is brought to 8 bits a channel, and the packed result
 * is stored row by row from the top.
 */
#include "platform/Dib.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

struct Channel {
    int shift = 0;
    int bits = 0;
};

// 0xF800 gives shift 11 and 5 bits. The width stops at 8 because Put shifts an 8-bit value right
// by 8 - bits.
Channel FromMask(DWORD mask) {
    if (mask == 0) return {};
    return {std::countr_zero(mask), std::min(8, std::popcount(mask))};
}

// The top bits of an 8-bit channel, placed under the target's mask.
struct Packer {
    Channel r, g, b;
    DWORD Pack(unsigned red, unsigned green, unsigned blue) const {
        return Put(red, r) | Put(green, g) | Put(blue, b);
    }
    // Green 255 under 0x07E0 (shift 5, 6 bits) becomes 63, then 0x07E0. A channel without a mask
    // adds nothing.
    static DWORD Put(unsigned v, Channel c) {
        if (c.bits == 0) return 0;
        return static_cast<DWORD>(v >> (8 - c.bits)) << c.shift;
    }
};

// A 5-bit channel widened to 8 bits with its top bits repeated, so 31 becomes 255.
unsigned Widen5(unsigned v) { return (v << 3) | (v >> 2); }

}  // namespace

int DrawDib(const DibTarget& target, int width, int height, const void* bits, const BITMAPINFO* info) {
    if (!bits || !info || !target.bits || width <= 0 || height <= 0) return GDI_ERROR;
    if (target.bitsPerPixel != 16 && target.bitsPerPixel != 32) return GDI_ERROR;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biCompression != BI_RGB || h.biWidth <= 0 || h.biHeight == 0) return GDI_ERROR;
    const int depth = h.biBitCount;
    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) return GDI_ERROR;
    // Widened before the sign changes, since the lowest 32-bit value has no positive counterpart.
    const std::int64_t dibHeight = h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight) : h.biHeight;
    if (width > h.biWidth || height > dibHeight) return GDI_ERROR;

    // Stored rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits and take 12 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(h.biWidth) * depth + 31) / 32) * 4;
    const Packer packer{FromMask(target.redMask), FromMask(target.greenMask), FromMask(target.blueMask)};
    const int rows = std::min(height, target.height);
    const int columns = std::min(width, target.width);
    const auto* src = static_cast<const BYTE*>(bits);

    // An 8-bit picture converts its table once instead of every pixel.
    DWORD table[256] = {};
    if (depth == 8)
        for (int i = 0; i < 256; ++i) {
            const RGBQUAD& q = info->bmiColors[i];
            table[i] = packer.Pack(q.rgbRed, q.rgbGreen, q.rgbBlue);
        }

    for (int y = 0; y < rows; ++y) {
        // Bottom-up DIBs hold the top row last.
        const std::int64_t stored = h.biHeight < 0 ? y : dibHeight - 1 - y;
        const BYTE* in = src + static_cast<std::size_t>(stored) * stride;
        BYTE* out = static_cast<BYTE*>(target.bits) + static_cast<std::ptrdiff_t>(y) * target.pitch;
        for (int x = 0; x < columns; ++x) {
            DWORD v;
            switch (depth) {
                case 8:
                    v = table[in[x]];
                    break;
                case 16: {
                    const unsigned p = in[2 * x] | (in[2 * x + 1] << 8);
                    v = packer.Pack(Widen5((p >> 10) & 31), Widen5((p >> 5) & 31), Widen5(p & 31));
                    break;
                }
                case 24:
                    v = packer.Pack(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
                    break;
                default:
                    v = packer.Pack(in[4 * x + 2], in[4 * x + 1], in[4 * x]);
                    break;
            }
            if (target.bitsPerPixel == 16) {
                const auto w = static_cast<std::uint16_t>(v);
                // memcpy works at any address, so the target's rows need no alignment.
                std::memcpy(out + 2 * x, &w, 2);
            } else {
                std::memcpy(out + 4 * x, &v, 4);
            }
        }
    }
    return rows;
}

}  // namespace platform
