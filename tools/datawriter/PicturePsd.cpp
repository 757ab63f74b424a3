/*
 * Builds a flat 8-bit RGB Photoshop file in memory: header, filler resources, an empty layer
 * section, then the pixels channel by channel instead of pixel by pixel. ChannelValue picks one
 * channel's byte, and PackBits turns a finished row into packets through SplitRuns.
 */
#include "tools/datawriter/ByteWriter.h"
#include "tools/datawriter/PictureRuns.h"
#include "tools/datawriter/Pictures.h"

namespace datawriter {
namespace {

// Channels 0-2 are red, green, blue, 3 is alpha; any further one holds a filler value.
std::uint8_t ChannelValue(const Picture& p, int channel, int x, int y) {
    if (channel < 3) return static_cast<std::uint8_t>(p.At(x, y) >> (16 - 8 * channel));
    if (channel == 3) return p.AlphaAt(x, y);
    return 0x55;
}

// A header byte of 0 to 127 announces that many literals plus one, and 129 to 255 a repeat of 257
// minus the byte. The row 5 5 5 9 becomes FE 05 00 09. Runs start at two values, so a repeat
// header stays within 129 to 255 and does not collide with the do-nothing 128.
std::vector<std::uint8_t> PackBits(const std::vector<std::uint8_t>& row, bool noOp) {
    ByteWriter out;
    if (noOp) out.U8(128);
    SplitRuns(
        row.size(), 128, 128, [&](std::size_t a, std::size_t b) { return row[a] == row[b]; },
        [&](std::size_t start, std::size_t count) {
            out.U8(static_cast<unsigned>(257 - count));
            out.U8(row[start]);
        },
        [&](std::size_t start, std::size_t count) {
            out.U8(static_cast<unsigned>(count - 1));
            for (std::size_t i = 0; i < count; ++i) out.U8(row[start + i]);
        });
    return std::move(out.Data());
}

}  // namespace

std::vector<std::uint8_t> EncodePsd(const Picture& p, const PsdFormat& f) {
    ByteWriter out;
    out.Text("8BPS");
    out.U16BE(1);
    out.Zeros(6);
    out.U16BE(static_cast<unsigned>(f.channels));
    out.U32BE(static_cast<std::uint32_t>(p.height));
    out.U32BE(static_cast<std::uint32_t>(p.width));
    out.U16BE(8);
    out.U16BE(3);  // RGB
    out.U32BE(0);  // colour-mode data
    out.U32BE(f.resourceBytes);
    out.Zeros(f.resourceBytes);
    out.U32BE(0);  // layers and masks
    out.U16BE(f.runLength ? 1 : 0);

    std::vector<std::vector<std::uint8_t>> rows;  // every channel's rows, in order
    for (int c = 0; c < f.channels; ++c)
        for (int y = 0; y < p.height; ++y) {
            std::vector<std::uint8_t> row;
            for (int x = 0; x < p.width; ++x) row.push_back(ChannelValue(p, c, x, y));
            rows.push_back(f.runLength ? PackBits(row, f.noOps) : row);
        }
    // The table of packed row lengths stands before the pixel data, so the rows are held back
    // until the last one is packed. Each length has 16 bits, counting a leading no-op byte.
    if (f.runLength)
        for (const auto& row : rows) out.U16BE(static_cast<unsigned>(row.size()));
    for (const auto& row : rows) out.Bytes(row);
    return std::move(out.Data());
}

}  // namespace datawriter
