// Picture files in every format the game reads: BMP, Targa, PCX, Photoshop and JPEG. Tests
// build their fixtures with these, and the demo tree its pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace datawriter {

// A picture as the writer knows it. `pixels` are 0x00RRGGBB colours, top row first. An
// indexed picture also holds one palette index a pixel and its palette (at most 256
// colours); its colours are the palette's.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> indices;
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> alpha;  // optional, one a pixel; formats with an alpha channel store it

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t IndexAt(int x, int y) const { return indices[static_cast<std::size_t>(y) * width + x]; }
    std::uint8_t AlphaAt(int x, int y) const {
        return alpha.empty() ? 255 : alpha[static_cast<std::size_t>(y) * width + x];
    }
    bool Indexed() const { return !palette.empty(); }
};

Picture MakePicture(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour);
Picture MakeIndexedPicture(int width, int height, std::vector<std::uint32_t> palette,
                           const std::function<std::uint8_t(int x, int y)>& index);

enum class RowOrder { BottomUp, TopDown };

struct BmpFormat {
    int bitsPerPixel = 24;     // 8 (indexed pictures), 16, 24 or 32
    bool runLength = false;    // 8 bits: run-length encoded rows
    bool bitFields = false;    // 16 bits: 5-6-5 with bit-field masks (else 5-5-5)
    RowOrder order = RowOrder::BottomUp;
    bool fullPalette = false;  // 8 bits: write 256 table entries and colours-used 0
    bool paddedRuns = false;   // run-length rows coded out to the padded row width (index 0
                               // past the picture), as image editors write them
};
std::vector<std::uint8_t> EncodeBmp(const Picture& picture, const BmpFormat& format);

struct TgaFormat {
    int depth = 24;            // 8 (indexed pictures, with a colour map), 16 (x-5-5-5), 24 or 32
    bool runLength = false;
    RowOrder order = RowOrder::BottomUp;
    int mapEntryBits = 24;     // 8 bits: colour-map entries of 24 or 16 bits
    bool footer = true;        // the version 2 footer
    std::string id{};          // the image ID field
};
std::vector<std::uint8_t> EncodeTga(const Picture& picture, const TgaFormat& format);

struct PcxFormat {
    int planes = 1;            // 1 (indexed pictures, colour table at the end) or 3
    std::uint8_t paletteMarker = 12;
};
std::vector<std::uint8_t> EncodePcx(const Picture& picture, const PcxFormat& format);

struct PsdFormat {
    int channels = 3;          // red, green, blue, then alpha, then extra channels
    bool runLength = false;
    std::uint32_t resourceBytes = 0;  // filler in the image resources section
    bool noOps = false;        // run-length: every row starts with the do-nothing byte 128
};
std::vector<std::uint8_t> EncodePsd(const Picture& picture, const PsdFormat& format);

struct JpegFormat {
    int quality = 95;
    bool progressive = false;
    bool grey = false;
};
std::vector<std::uint8_t> EncodeJpeg(const Picture& picture, const JpegFormat& format);

// Writes a file below the current folder or an absolute one, creating its folders; false
// with the reason in `error` on failure.
bool WriteDataFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error);

}  // namespace datawriter
