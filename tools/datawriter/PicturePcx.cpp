/*
 * Builds an 8-bit PCX file in memory: a 128-byte header, the run-length coded rows, and for one
 * plane a 256-entry colour table at the end. One plane stores palette indices; three planes store
 * a row's red, green and blue bytes as separate lines.
 */
#include "tools/datawriter/ByteWriter.h"
#include "tools/datawriter/Pictures.h"

namespace datawriter {

std::vector<std::uint8_t> EncodePcx(const Picture& p, const PcxFormat& f) {
    // A plane count other than 3 falls back to 1, which needs a picture with indices.
    const int planes = f.planes == 3 ? 3 : 1;
    const int bytesPerLine = p.width + (p.width & 1);  // lines are an even number of bytes
    ByteWriter out;
    out.U8(0x0A);
    out.U8(5);
    out.U8(1);
    out.U8(8);
    out.U16LE(0);
    out.U16LE(0);
    // The header holds the last column and row, not the size: a width of 320 is stored as 319.
    out.U16LE(static_cast<unsigned>(p.width - 1));
    out.U16LE(static_cast<unsigned>(p.height - 1));
    out.U16LE(72);
    out.U16LE(72);
    out.Zeros(48);  // 16-colour palette, unused
    out.U8(0);
    out.U8(static_cast<unsigned>(planes));
    out.U16LE(static_cast<unsigned>(bytesPerLine));
    out.U16LE(1);  // colour palette
    out.Zeros(128 - out.Size());

    for (int y = 0; y < p.height; ++y)
        for (int plane = 0; plane < planes; ++plane) {
            // The zero fill supplies the padding byte of an odd width, and that byte takes part in
            // the runs.
            std::vector<std::uint8_t> line(static_cast<std::size_t>(bytesPerLine), 0);
            for (int x = 0; x < p.width; ++x)
                line[x] = planes == 1 ? p.IndexAt(x, y)
                                      : static_cast<std::uint8_t>(p.At(x, y) >> (16 - 8 * plane));
            // Runs of up to 63 never cross the end of a plane's line.
            for (std::size_t i = 0; i < line.size();) {
                std::size_t run = 1;
                while (i + run < line.size() && run < 63 && line[i + run] == line[i]) ++run;
                // Bytes from 0xC0 up would read as a run count, so even a single one gets a
                // prefix: 0xC8 becomes C1 C8, while five 7s become C5 07.
                if (run > 1 || line[i] >= 0xC0) out.U8(0xC0 | static_cast<unsigned>(run));
                out.U8(line[i]);
                i += run;
            }
        }

    if (planes == 1) {
        out.U8(f.paletteMarker);
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t c = i < p.palette.size() ? p.palette[i] : 0;
            out.U8((c >> 16) & 0xFF);
            out.U8((c >> 8) & 0xFF);
            out.U8(c & 0xFF);
        }
    }
    return std::move(out.Data());
}

}  // namespace datawriter
