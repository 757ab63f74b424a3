/*
 * Encodes a picture as a BMP file in memory, at 8, 16, 24 or 32 bits a pixel. Each row is turned
 * into stored pixels, then either padded or run-length coded into a separate buffer. The headers
 * and palette are written after that, since they state the size of the finished pixel data, and
 * the buffer is appended last.
 */
#include "tools/datawriter/ByteWriter.h"
#include "tools/datawriter/PictureRuns.h"
#include "tools/datawriter/Pictures.h"

namespace datawriter {
namespace {

// One row as stored: indices, 5-5-5 or 5-6-5 words, blue-green-red (and a zero byte).
std::vector<std::uint8_t> RowBytes(const Picture& p, int y, const BmpFormat& f) {
    std::vector<std::uint8_t> row;
    for (int x = 0; x < p.width; ++x) {
        const std::uint32_t c = p.At(x, y);
        const unsigned r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        switch (f.bitsPerPixel) {
            case 8:
                row.push_back(p.IndexAt(x, y));
                break;
            case 16: {
                // Orange 0xFF8000 becomes 0xFC00 as 5-6-5 and 0x7E00 as 5-5-5; the low bits of
                // each channel are dropped, not rounded.
                const unsigned w = f.bitFields ? (r >> 3) << 11 | (g >> 2) << 5 | b >> 3
                                               : (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
                row.push_back(w & 0xFF);
                row.push_back(w >> 8);
                break;
            }
            default:
                row.push_back(static_cast<std::uint8_t>(b));
                row.push_back(static_cast<std::uint8_t>(g));
                row.push_back(static_cast<std::uint8_t>(r));
                if (f.bitsPerPixel == 32) row.push_back(0);
                break;
        }
    }
    return row;
}

// Runs are limited to 255 because a count is a single byte.
void EncodeRunLengthRow(const std::vector<std::uint8_t>& row, ByteWriter& out) {
    SplitRuns(
        row.size(), 255, 255, [&](std::size_t a, std::size_t b) { return row[a] == row[b]; },
        [&](std::size_t start, std::size_t count) {
            out.U8(static_cast<unsigned>(count));
            out.U8(row[start]);
        },
        [&](std::size_t start, std::size_t count) {
            // After a zero byte, the values 0, 1 and 2 mean end of line, end of picture and a
            // jump, so they cannot serve as literal counts.
            if (count < 3) {  // literal runs start at 3: shorter ones go as runs of one
                for (std::size_t i = 0; i < count; ++i) {
                    out.U8(1);
                    out.U8(row[start + i]);
                }
                return;
            }
            out.U8(0);
            out.U8(static_cast<unsigned>(count));
            for (std::size_t i = 0; i < count; ++i) out.U8(row[start + i]);
            // Literal runs must end on a 16-bit boundary: 5 6 7 is stored as 0 3 5 6 7 0.
            if (count & 1) out.U8(0);
        });
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Picture& p, const BmpFormat& f) {
    const int bits = f.bitsPerPixel;
    // Run lengths count only at 8 bits and bit fields only at 16; at other depths the flags are
    // ignored.
    const bool runLength = f.runLength && bits == 8;
    const bool bitFields = f.bitFields && bits == 16;
    const std::size_t colours = bits == 8 ? (f.fullPalette ? 256 : p.palette.size()) : 0;
    const std::uint32_t offset =
        static_cast<std::uint32_t>(14 + 40 + (bitFields ? 12 : 0) + colours * 4);
    // Rows are rounded up to 4 bytes: 5 pixels at 24 bits are 15 bytes, stored as 16.
    const std::size_t rowSize = (static_cast<std::size_t>(p.width) * bits + 31) / 32 * 4;

    ByteWriter data;
    for (int s = 0; s < p.height; ++s) {
        const int y = f.order == RowOrder::BottomUp ? p.height - 1 - s : s;
        std::vector<std::uint8_t> row = RowBytes(p, y, f);
        if (runLength) {
            // Makes the row's padding part of the runs, as extra pixels of index 0; otherwise they
            // cover just the width.
            if (f.paddedRuns) row.resize(rowSize, 0);
            EncodeRunLengthRow(row, data);
            data.U8(0);
            data.U8(s + 1 == p.height ? 1 : 0);  // end of line, or of the picture
        } else {
            row.resize(rowSize, 0);
            data.Bytes(row);
        }
    }

    ByteWriter out;
    out.Text("BM");
    out.U32LE(static_cast<std::uint32_t>(offset + data.Size()));
    out.U16LE(0);
    out.U16LE(0);
    out.U32LE(offset);
    out.U32LE(40);
    out.U32LE(static_cast<std::uint32_t>(p.width));
    // A negative height tells readers that the top row comes first, so it has to agree with the
    // row order used above.
    out.U32LE(static_cast<std::uint32_t>(f.order == RowOrder::TopDown ? -p.height : p.height));
    out.U16LE(1);
    out.U16LE(static_cast<unsigned>(bits));
    // Compression codes: 1 is 8-bit run length, 3 is bit fields, 0 is none.
    out.U32LE(runLength ? 1 : bitFields ? 3 : 0);
    out.U32LE(static_cast<std::uint32_t>(data.Size()));
    out.U32LE(2835);
    out.U32LE(2835);
    // Zero stands for the full palette of 256 at 8 bits; a shorter one must state its size, or
    // readers would take pixel data for colours.
    out.U32LE(bits == 8 && !f.fullPalette ? static_cast<std::uint32_t>(colours) : 0);
    out.U32LE(0);
    // The red, green and blue masks of 5-6-5; they take the 12 bytes counted in `offset`.
    if (bitFields) {
        out.U32LE(0xF800);
        out.U32LE(0x07E0);
        out.U32LE(0x001F);
    }
    for (std::size_t i = 0; i < colours; ++i) {
        // Entries past the picture's own palette are filled with black.
        const std::uint32_t c = i < p.palette.size() ? p.palette[i] : 0;
        out.U8(c & 0xFF);
        out.U8((c >> 8) & 0xFF);
        out.U8((c >> 16) & 0xFF);
        out.U8(0);
    }
    out.Bytes(data.Data());
    return std::move(out.Data());
}

}  // namespace datawriter
