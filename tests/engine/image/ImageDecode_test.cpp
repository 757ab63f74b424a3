// Every picture format, depth and compression the loader reads, against the colours the data
// writer put in.
#include "tests/engine/image/PictureCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace picturecheck;
using datawriter::Picture;
using datawriter::RowOrder;

namespace {

using Quantise = std::function<std::uint32_t(std::uint32_t)>;

// The expectation for formats that keep a full 8 bits a channel: the decoder has to return the
// colour bit for bit.
std::uint32_t Exact(std::uint32_t c) { return c; }
// 5 bits a channel, moved to the top (the Targa decoder's own widening).
std::uint32_t Shifted555(std::uint32_t c) { return c & 0xF8F8F8; }

// One row of the table: encode turns the picture into file bytes, which must be detected as type
// and must decode to expect(colour) at the same pixel. The loss a format causes is stated per row
// this way, so the comparison stays exact and needs no tolerance.
struct DecodeCase {
    std::string name;
    Picture picture;
    std::function<std::vector<std::uint8_t>(const Picture&)> encode;
    int type;
    Quantise expect;
};

// Row 0 is a run of 290 and then 10 key pixels, so a scheme limited to 128 a packet has to split
// the run into 128, 128 and 34. Row 1 changes colour at each pixel and row 2 alternates white and
// key, so neighbours never match there and the coder is pushed into literals.
Picture Wide() {
    // Long runs (past the 63, 128 and 255 limits of the run-length schemes) and long literals.
    return datawriter::MakePicture(300, 3, [](int x, int y) -> std::uint32_t {
        if (y == 0) return x < 290 ? 0x336699 : kKey;
        if (y == 1) return static_cast<std::uint32_t>(x * 0x010203);
        return x % 2 ? kKey : 0xFFFFFF;
    });
}

// Row 0 holds index 7 280 times and then index 3 20 times: a limit of 255 splits the first run
// into 255 and 25, a limit of 63 into four of 63 and one of 28. Row 1 counts from 0 to 199 and
// starts again, so no two neighbours match. Row 2 gives short runs of three, 7 for x 0 to 2, 9 for
// x 3 to 5.
Picture WideIndexed() {
    std::vector<std::uint32_t> palette;
    // Index 7 must be the key, because rows 0 and 2 lean on it. The other entries stay within 24
    // bits: the last is 199 * 0x010101 + 0x200000 = 0xE7C7C7.
    for (int i = 0; i < 200; ++i) palette.push_back(i == 7 ? kKey : static_cast<std::uint32_t>(i * 0x010101 + 0x200000));
    return datawriter::MakeIndexedPicture(300, 3, palette, [](int x, int y) -> std::uint8_t {
        if (y == 0) return x < 280 ? 7 : 3;
        if (y == 1) return static_cast<std::uint8_t>(x % 200);
        return static_cast<std::uint8_t>(x / 3 % 2 ? 9 : 7);
    });
}

// Binds an encoder to one format, so encoders with different format structs fit the single
// signature that DecodeCase stores.
template <typename Format>
std::function<std::vector<std::uint8_t>(const Picture&)> With(
    std::vector<std::uint8_t> (*encode)(const Picture&, const Format&), Format format) {
    // Captured by value: the format argument is gone by the time the test calls the encoder.
    return [encode, format](const Picture& p) { return encode(p, format); };
}

std::vector<DecodeCase> Cases() {
    using datawriter::BmpFormat;
    using datawriter::PcxFormat;
    using datawriter::PsdFormat;
    using datawriter::TgaFormat;
    // Each of these four fixes the encoder, so a table row gives just the braced fields of its
    // format.
    const auto bmp = [](BmpFormat f) { return With(datawriter::EncodeBmp, f); };
    const auto tga = [](TgaFormat f) { return With(datawriter::EncodeTga, f); };
    const auto pcx = [](PcxFormat f) { return With(datawriter::EncodePcx, f); };
    const auto psd = [](PsdFormat f) { return With(datawriter::EncodePsd, f); };
    const RowOrder up = RowOrder::BottomUp, down = RowOrder::TopDown;
    // The expected colours come from the pixels, not from this alpha, so the table shows that
    // carrying alpha does not disturb the colours. The alpha values themselves are checked in
    // PhotoshopAlphaAndExtraChannels.
    Picture alpha = TrueColour();
    // One value a pixel for 35 pixels, from 0 to 34 * 7 = 238, so they all differ and none wraps
    // in a byte.
    for (int i = 0; i < 35; ++i) alpha.alpha.push_back(static_cast<std::uint8_t>(i * 7));
    // Names matter beyond the trace: PureGreenStaysTheColourKeyAt565 skips rows by the prefix
    // tga16 and by the name tga8_16bit_map, so a renamed or added row with the Shifted555
    // expectation has to fit that test. The pictures of the remaining rows must contain the key at
    // least once, or the same test fails on its count.
    return {
        {"bmp8_short_palette", Indexed(6), bmp({8, false, false, up}), KZIMAGE_BMP, Exact},
        {"bmp8_top_down", Indexed(6), bmp({8, false, false, down}), KZIMAGE_BMP, Exact},
        {"bmp8_full_palette", Indexed(256), bmp({8, false, false, up, true}), KZIMAGE_BMP, Exact},
        {"bmp8_run_length", Indexed(6), bmp({8, true, false, up}), KZIMAGE_BMP, Exact},
        {"bmp8_run_length_top_down", Indexed(6), bmp({8, true, false, down}), KZIMAGE_BMP, Exact},
        {"bmp8_run_length_wide", WideIndexed(), bmp({8, true, false, up}), KZIMAGE_BMP, Exact},
        // Rows coded out to their padded width: runs and literals reach past the last pixel.
        {"bmp8_run_length_padded_rows_5_wide", Indexed(6, 5), bmp({8, true, false, up, false, true}), KZIMAGE_BMP, Exact},
        {"bmp8_run_length_padded_rows_6_wide", Indexed(6, 6), bmp({8, true, false, up, false, true}), KZIMAGE_BMP, Exact},
        {"bmp8_run_length_padded_rows_top_down", Indexed(6), bmp({8, true, false, down, false, true}), KZIMAGE_BMP, Exact},
        {"bmp16", TrueColour(), bmp({16, false, false, up}), KZIMAGE_BMP, Widened555},
        {"bmp16_top_down", TrueColour(), bmp({16, false, false, down}), KZIMAGE_BMP, Widened555},
        {"bmp24_3_wide", TrueColour(3, 4), bmp({24, false, false, up}), KZIMAGE_BMP, Exact},
        {"bmp24", TrueColour(), bmp({24, false, false, up}), KZIMAGE_BMP, Exact},
        {"bmp24_top_down", TrueColour(), bmp({24, false, false, down}), KZIMAGE_BMP, Exact},
        {"bmp32", TrueColour(), bmp({32, false, false, up}), KZIMAGE_BMP, Exact},
        {"bmp32_top_down", TrueColour(), bmp({32, false, false, down}), KZIMAGE_BMP, Exact},
        {"tga8_raw", Indexed(6), tga({8, false, up}), KZIMAGE_TGA, Exact},
        {"tga8_run_length_top_down", Indexed(6), tga({8, true, down}), KZIMAGE_TGA, Exact},
        {"tga8_16bit_map", Indexed(6), tga({8, false, up, 16}), KZIMAGE_TGA, Shifted555},
        {"tga8_with_id", Indexed(256), tga({8, true, up, 24, true, "demo picture"}), KZIMAGE_TGA, Exact},
        {"tga16_raw", TrueColour(), tga({16, false, up}), KZIMAGE_TGA, Shifted555},
        {"tga16_run_length_top_down", TrueColour(), tga({16, true, down}), KZIMAGE_TGA, Shifted555},
        {"tga24_raw", TrueColour(), tga({24, false, up}), KZIMAGE_TGA, Exact},
        {"tga24_raw_top_down", TrueColour(), tga({24, false, down}), KZIMAGE_TGA, Exact},
        {"tga24_run_length_wide", Wide(), tga({24, true, up}), KZIMAGE_TGA, Exact},
        {"tga32_raw_top_down", alpha, tga({32, false, down}), KZIMAGE_TGA, Exact},
        {"tga32_run_length", alpha, tga({32, true, up}), KZIMAGE_TGA, Exact},
        {"pcx_256_colours", Indexed(6), pcx({1}), KZIMAGE_PCX, Exact},
        {"pcx_256_colours_wide", WideIndexed(), pcx({1}), KZIMAGE_PCX, Exact},
        {"pcx_24bit", TrueColour(), pcx({3}), KZIMAGE_PCX, Exact},
        {"pcx_24bit_wide", Wide(), pcx({3}), KZIMAGE_PCX, Exact},
        {"psd_rgb_raw", TrueColour(), psd({3, false}), KZIMAGE_PSD, Exact},
        {"psd_rgb_run_length", TrueColour(), psd({3, true}), KZIMAGE_PSD, Exact},
        {"psd_rgb_run_length_with_do_nothing_bytes", TrueColour(), psd({3, true, 0, true}), KZIMAGE_PSD, Exact},
        {"psd_rgba_raw_with_resources", alpha, psd({4, false, 37}), KZIMAGE_PSD, Exact},
        {"psd_rgba_run_length", alpha, psd({4, true}), KZIMAGE_PSD, Exact},
        {"psd_five_channels_run_length_wide", Wide(), psd({5, true}), KZIMAGE_PSD, Exact},
    };
}

}  // namespace

// Detection and decoding are checked separately, so a wrong type shows up apart from a wrong
// pixel. Colours gives the decoded picture top row first whichever way the file stores its rows,
// which lets top-down and bottom-up files share one comparison.
TEST(ImageDecode, EveryFormatGivesTheWritersColours) {
    for (const DecodeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = c.encode(c.picture);
        CKZImageLoader loader;
        EXPECT_EQ(loader.DetectType(static_cast<DWORD>(bytes.size()), bytes.data()), c.type);
        const auto image = Decode(bytes);
        // The asserts end the whole test, later cases included, because the lines below
        // dereference the image and index by the picture's size.
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->nWidth, c.picture.width);
        ASSERT_EQ(image->nHeight, c.picture.height);
        const std::vector<std::uint32_t> got = Colours(*image);
        ASSERT_EQ(got.size(), c.picture.pixels.size());
        int wrong = 0;
        for (int y = 0; y < c.picture.height; ++y)
            for (int x = 0; x < c.picture.width; ++x) {
                const std::uint32_t want = c.expect(c.picture.At(x, y));
                const std::uint32_t have = got[static_cast<std::size_t>(y) * c.picture.width + x];
                // The counter moves only on a mismatch, and goes on after the third. A 300 x 3
                // picture that is wrong throughout gives three messages and then a total of 900,
                // not 900 messages.
                if (have != want && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << "): " << std::hex << have << " instead of " << want;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// Pure green in the file must equal the colour key once the picture is in a 5-6-5 surface:
// the conversion keeps each channel's top bits, and a 5-bit green of 31 widens to 63.
TEST(ImageDecode, PureGreenStaysTheColourKeyAt565) {
    for (const DecodeCase& c : Cases()) {
        // Searching backwards from position 0 can match only there, so this tests for a prefix. In
        // these rows a green of 248 becomes 248 >> 2 = 62, which is 0x07C0 in 5-6-5 and not the
        // key 0x07E0.
        if (c.name.rfind("tga16", 0) == 0 || c.name == "tga8_16bit_map") continue;  // these widen 31 to 248
        SCOPED_TRACE(c.name);
        const auto image = Decode(c.encode(c.picture));
        ASSERT_NE(image, nullptr);
        const std::vector<std::uint16_t> got = Pixels565(*image);
        ASSERT_EQ(got.size(), c.picture.pixels.size());
        int keys = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            if (c.picture.pixels[i] != kKey) continue;
            ++keys;
            EXPECT_EQ(got[i], 0x07E0) << "pixel " << i;
        }
        // Without this, a picture that holds no key pixel would pass with nothing compared.
        EXPECT_GT(keys, 0);
        // A second look at the conversion, away from the key test. For Wide, pixel 1 is 0x336699:
        // the top bits are 6, 25 and 19, which pack to 0x3333.
        EXPECT_EQ(got[1], To565(c.expect(c.picture.pixels[1])));
    }
}

// 16-bit bit-field pictures are already in the surface's format: their words are copied as
// they are, row by row in the order the file stores them.
TEST(ImageDecode, BitFieldPicturesCopyTheirWordsInStoredOrder) {
    const Picture p = TrueColour();
    for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown}) {
        const auto image = Decode(datawriter::EncodeBmp(p, {16, false, true, order}));
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->bRawRows);
        const std::vector<std::uint16_t> got = Pixels565(*image);
        ASSERT_EQ(got.size(), p.pixels.size());
        for (int y = 0; y < p.height; ++y) {
            // Raw rows are not turned over, so row y of the result is the y-th row in the file. In
            // a bottom-up picture 5 rows high, result row 0 is picture row 4.
            const int stored = order == RowOrder::TopDown ? y : p.height - 1 - y;
            for (int x = 0; x < p.width; ++x)
                EXPECT_EQ(got[static_cast<std::size_t>(y) * p.width + x], To565(p.At(x, stored))) << x << "," << y;
        }
        // Raw rows cannot go into a surface of another depth.
        EXPECT_TRUE(Colours(*image).empty());
    }
}

TEST(ImageDecode, ShortColourTablesLeaveTheOtherEntriesBlack) {
    // Colours-used 16: sixteen entries are read, every later index is black.
    Picture p = Indexed(16);
    // Index 200 lies well outside the sixteen stored entries. The colour is set by hand as well,
    // since changing an index does not update pixels.
    p.indices[0] = 200;
    p.pixels[0] = 0;
    const auto image = Decode(datawriter::EncodeBmp(p, {8}));
    ASSERT_NE(image, nullptr);
    // The header still says 16 after decoding, yet bmiColors can be read up to entry 255, as the
    // loop below does.
    EXPECT_EQ(image->pBitmapInfo->bmiHeader.biClrUsed, 16u);
    for (int i = 16; i < 256; ++i) {
        const RGBQUAD& q = image->pBitmapInfo->bmiColors[i];
        // The three channels OR to zero only if each of them is zero.
        EXPECT_EQ(q.rgbRed | q.rgbGreen | q.rgbBlue, 0) << i;
    }
    EXPECT_EQ(Colours(*image)[0], 0u);
    // A pixel whose index is inside the table keeps its colour, so the black above does not come
    // from a table that was never read.
    EXPECT_EQ(Colours(*image)[1], p.pixels[1]);
}

TEST(ImageDecode, RunLengthEndOfPictureBlanksTheRestOfThePicture) {
    // 4 x 3, bottom-up: the bottom row whole, then two pixels of the middle row and the end.
    const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x0000FF};
    // The picture supplies just a header and a palette; its coded pixels are thrown away below.
    Picture p = datawriter::MakeIndexedPicture(4, 3, palette, [](int, int) -> std::uint8_t { return 1; });
    std::vector<std::uint8_t> file = datawriter::EncodeBmp(p, {8, true});
    // Bytes 10 and 11 are the low half of the pixel data offset, low byte first. That is enough
    // here: headers of 54 bytes and even a full palette of 1024 end at 1078.
    const std::uint32_t offset = file[10] | file[11] << 8;
    file.resize(offset);
    // In pairs: 4 1 is a run of four of index 1, 0 0 ends the row, 2 2 is a run of two of index 2,
    // and 0 1 ends the picture with one and a half rows never given.
    for (std::uint8_t b : {4, 1, 0, 0, 2, 2, 0, 1}) file.push_back(b);
    const auto image = Decode(file);
    ASSERT_NE(image, nullptr);
    const std::vector<std::uint32_t> got = Colours(*image);
    // Listed top row first, so the row the stream codes first stands last.
    const std::vector<std::uint32_t> want = {0, 0, 0, 0,                       // top row: never given
                                             0x0000FF, 0x0000FF, 0, 0,         // middle: two, then blank
                                             0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000};
    EXPECT_EQ(got, want);
}

TEST(ImageDecode, RunLengthMovesSkipPixelsAndRows) {
    const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000};
    Picture p = datawriter::MakeIndexedPicture(4, 3, palette, [](int, int) -> std::uint8_t { return 1; });
    std::vector<std::uint8_t> file = datawriter::EncodeBmp(p, {8, true});
    file.resize(file[10] | file[11] << 8);
    // One pixel, a move of 2 right and 1 up, one pixel, a move that leaves the picture.
    for (std::uint8_t b : {1, 1, 0, 2, 2, 1, 1, 1, 0, 2, 0, 5}) file.push_back(b);
    const auto image = Decode(file);
    ASSERT_NE(image, nullptr);
    // The pixels jumped over come out as 0, like those after the end.
    const std::vector<std::uint32_t> want = {0, 0, 0, 0,                 //
                                             0, 0, 0, 0xFF0000,          // row 1 from the bottom, x 3
                                             0xFF0000, 0, 0, 0};         // bottom row, x 0
    EXPECT_EQ(Colours(*image), want);
}

TEST(ImageDecode, TargaDetailsFollowTheFile) {
    // A 16-bit pixel 0x7C00 is pure red: 248, 0, 0.
    Picture red = datawriter::MakePicture(2, 1, [](int, int) -> std::uint32_t { return 0xFF0000; });
    auto image = Decode(datawriter::EncodeTga(red, {16}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Colours(*image), (std::vector<std::uint32_t>{0xF80000, 0xF80000}));

    // A run whose last packet runs past the final row stops at the picture's end.
    Picture p = datawriter::MakePicture(3, 2, [](int x, int y) -> std::uint32_t { return x + y ? 0x102030 : 0x405060; });
    // The last field leaves out the footer, so the type has to be passed to Decode below;
    // detection does not recognise a Targa without one.
    std::vector<std::uint8_t> file = datawriter::EncodeTga(p, {32, true, RowOrder::TopDown, 24, false});
    // Keeps the 18-byte header alone; a 32-bit picture has no colour map after it.
    file.resize(18);
    // Packet 0 is one literal pixel, stored blue, green, red, alpha: 60 50 40 FF gives 0x405060.
    // Packet 0xFF is a run of 0x7F + 1 = 128 pixels, of which the 3 x 2 picture has room for five.
    // The run crosses from the first row into the second.
    for (std::uint8_t b : {0, 0x60, 0x50, 0x40, 0xFF, 0xFF, 0x30, 0x20, 0x10, 0xFF}) file.push_back(b);
    image = Decode(file, KZIMAGE_TGA);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Colours(*image), (std::vector<std::uint32_t>{0x405060, 0x102030, 0x102030, 0x102030, 0x102030, 0x102030}));
}

TEST(ImageDecode, PhotoshopAlphaAndExtraChannels) {
    Picture p = TrueColour();
    for (std::size_t i = 0; i < p.pixels.size(); ++i) p.alpha.push_back(static_cast<std::uint8_t>(i * 5));
    struct Case {
        int channels;
        bool alphaRead;
    };
    // The picture has alpha in all three cases, but with three channels it has no place in the
    // file and the result is opaque. A fifth channel must not displace the alpha read from the
    // fourth.
    for (const Case& c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
        for (bool runLength : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.channels << " channels, run-length " << runLength);
            const auto image = Decode(datawriter::EncodePsd(p, {c.channels, runLength}));
            ASSERT_NE(image, nullptr);
            ASSERT_EQ(image->nBitsPerPixel, 32);
            const std::vector<BYTE>& dib = image->pixels;
            for (std::size_t i = 0; i < p.pixels.size(); ++i) {
                // Pixels are four bytes in the order blue, green, red, alpha, top row first. Rows
                // of 32-bit pixels need no padding, so one running index covers the picture.
                EXPECT_EQ(dib[4 * i + 3], c.alphaRead ? p.alpha[i] : 255) << i;
                EXPECT_EQ(dib[4 * i + 2], (p.pixels[i] >> 16) & 0xFF) << i;
            }
        }
    }
}

// A 256-colour PCX keeps its palette at the end of the file behind a marker byte. When the marker
// is missing the picture is still returned, at its full size but with black for each index, rather
// than refused.
TEST(ImageDecode, PcxWithoutPaletteMarkerIsBlack) {
    const Picture p = Indexed(6);
    const auto image = Decode(datawriter::EncodePcx(p, {1, 0}));
    ASSERT_NE(image, nullptr);
    for (std::uint32_t c : Colours(*image)) EXPECT_EQ(c, 0u);
}

TEST(ImageDecode, JpegKeepsItsPixelSizeAndColours) {
    // Broad blocks of colour survive compression within a few steps a channel.
    const Picture p = datawriter::MakePicture(40, 24, [](int x, int y) -> std::uint32_t {
        static const std::uint32_t blocks[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x808080, 0x204060};
        // Three blocks across and two down: (36, 20) gives 2 + 1 * 3 = 5, the last colour. Sides
        // of 16 are whole multiples of the 8 x 8 blocks JPEG works in, so no coded block mixes two
        // colours.
        return blocks[(x / 16 + y / 16 * 3) % 6];
    });
    struct Case {
        const char* name;
        datawriter::JpegFormat format;
    };
    for (const Case& c : {Case{"baseline", {98, false, false}}, Case{"progressive", {98, true, false}},
                          Case{"grey", {98, false, true}}}) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = datawriter::EncodeJpeg(p, c.format);
        CKZImageLoader loader;
        EXPECT_EQ(loader.DetectType(static_cast<DWORD>(bytes.size()), bytes.data()), KZIMAGE_JPEG);
        const auto image = Decode(bytes);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->nWidth, 40);
        EXPECT_EQ(image->nHeight, 24);
        EXPECT_TRUE(image->bTopDown);
        const std::vector<std::uint32_t> got = Colours(*image);
        // Pixels away from block edges, where the colour is flat.
        for (int y : {4, 20})
            for (int x : {4, 20, 36}) {
                std::uint32_t want = p.At(x, y);
                if (c.format.grey) {
                    // The weights add up to 256, so the shift by 8 keeps white at 255; pure red
                    // gives 255 * 77 >> 8 = 76.
                    const std::uint32_t l = (((want >> 16) & 0xFF) * 77 + ((want >> 8) & 0xFF) * 150 + (want & 0xFF) * 29) >> 8;
                    // Copies the grey level into the three channels: 76 becomes 0x4C4C4C.
                    want = l * 0x010101;
                }
                const std::uint32_t have = got[static_cast<std::size_t>(y) * 40 + x];
                // Channels are compared one by one, since a small error in a high channel would be
                // a huge difference between whole colours.
                for (int shift : {0, 8, 16})
                    EXPECT_NEAR(static_cast<int>((have >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF), 6)
                        << x << "," << y << std::hex << " have " << have << " want " << want;
            }
    }
}
