/*
 * Builds a Targa file in memory: an 18-byte header, the image ID, a colour map for 8-bit pictures,
 * the rows in the chosen order and an optional footer. PixelBytes gives each pixel its stored form
 * first, so the plain and the run-length paths share the same data and packets repeat whole
 * pixels.
 */
#include "tools/datawriter/ByteWriter.h"
#include "tools/datawriter/PictureRuns.h"
#include "tools/datawriter/Pictures.h"

#include <cstring>

namespace datawriter {
namespace {

// Keeps the top five bits of each colour byte and leaves bit 15 clear. 0xFF8040 gives 31, 16 and
// 8, packed as 0x7E08.
unsigned Pack555(std::uint32_t c) {
    return ((c >> 19) & 0x1F) << 10 | ((c >> 11) & 0x1F) << 5 | ((c >> 3) & 0x1F);
}

// One pixel as stored: an index, x-5-5-5, blue-green-red (and alpha).
std::vector<std::uint8_t> PixelBytes(const Picture& p, int x, int y, int depth) {
    const std::uint32_t c = p.At(x, y);
    switch (depth) {
        case 8:
            return {p.IndexAt(x, y)};
        case 16: {
            const unsigned w = Pack555(c);
            return {static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8)};
        }
        case 24:
            return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16)};
        default:
            return {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c >> 16),
                    p.AlphaAt(x, y)};
    }
}

}  // namespace

std::vector<std::uint8_t> EncodeTga(const Picture& p, const TgaFormat& f) {
    const bool indexed = f.depth == 8;
    ByteWriter out;
    // The ID's length has one byte, so the ID can be at most 255 bytes long.
    out.U8(static_cast<unsigned>(f.id.size()));
    out.U8(indexed ? 1 : 0);
    // Run-length coding adds 8 to the image type: 1 becomes 9 for indexed pictures, 2 becomes 10
    // for true colour.
    out.U8(indexed ? (f.runLength ? 9 : 1) : (f.runLength ? 10 : 2));
    out.U16LE(0);
    out.U16LE(indexed ? static_cast<unsigned>(p.palette.size()) : 0);
    out.U8(indexed ? static_cast<unsigned>(f.mapEntryBits) : 0);
    out.U16LE(0);
    out.U16LE(0);
    out.U16LE(static_cast<unsigned>(p.width));
    out.U16LE(static_cast<unsigned>(p.height));
    out.U8(static_cast<unsigned>(f.depth));
    const unsigned alphaBits = f.depth == 32 ? 8 : f.depth == 16 ? 1 : 0;
    // Bit 0x20 marks the first stored row as the top one, and must agree with the row order used
    // below; the low bits count the alpha bits of a pixel.
    out.U8((f.order == RowOrder::TopDown ? 0x20 : 0) | alphaBits);
    out.Text(f.id);
    if (indexed)
        for (std::uint32_t c : p.palette) {
            if (f.mapEntryBits == 16) {
                out.U16LE(Pack555(c));
            } else {
                out.U8(c & 0xFF);
                out.U8((c >> 8) & 0xFF);
                out.U8((c >> 16) & 0xFF);
            }
        }

    for (int s = 0; s < p.height; ++s) {
        // `s` counts rows as stored and `y` rows of the picture: with height 4, bottom-up order
        // stores row 3 first.
        const int y = f.order == RowOrder::BottomUp ? p.height - 1 - s : s;
        std::vector<std::vector<std::uint8_t>> row;
        for (int x = 0; x < p.width; ++x) row.push_back(PixelBytes(p, x, y, f.depth));
        if (!f.runLength) {
            for (const auto& px : row) out.Bytes(px);
            continue;
        }
        // Splitting row by row keeps packets from crossing a row end. Pixels are compared in
        // stored form, so 16-bit pixels whose colours differ only in the dropped low bits still
        // form a run.
        SplitRuns(
            row.size(), 128, 128, [&](std::size_t a, std::size_t b) { return row[a] == row[b]; },
            [&](std::size_t start, std::size_t count) {
                // A repeat has the high bit set and the count less one below it: 2 gives 129 and
                // 128 gives 255. Literal packets stay at 0 to 127.
                out.U8(static_cast<unsigned>(127 + count));
                out.Bytes(row[start]);
            },
            [&](std::size_t start, std::size_t count) {
                out.U8(static_cast<unsigned>(count - 1));
                for (std::size_t i = 0; i < count; ++i) out.Bytes(row[start + i]);
            });
    }

    if (f.footer) {
        out.U32LE(0);  // no extension area
        out.U32LE(0);  // no developer directory
        out.Text("TRUEVISION-XFILE");
        out.U8('.');
        out.U8(0);
    }
    return std::move(out.Data());
}

}  // namespace datawriter
