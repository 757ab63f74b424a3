// Picture files are untrusted: broken, cut or lying ones are refused, never read or written
// past their buffers. Each case is a writer's file with one thing wrong.
#include "tests/engine/image/PictureCheck.h"

#include <gtest/gtest.h>

#include <string>

using namespace picturecheck;
using datawriter::RowOrder;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Takes the file by value and returns the changed copy, so one sound file can feed many cases and
// calls can be nested to change several fields. at() throws when an offset is outside the file, so
// a wrong offset in a case cannot write past the buffer.
Bytes Put16LE(Bytes b, std::size_t at, unsigned v) {
    b.at(at) = v & 0xFF;
    b.at(at + 1) = (v >> 8) & 0xFF;
    return b;
}
// Low byte first, as BMP stores its fields: 0x80000001 becomes 01 00 00 80.
Bytes Put32LE(Bytes b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
    return b;
}
// High byte first, the order Photoshop files use.
Bytes Put16BE(Bytes b, std::size_t at, unsigned v) {
    b.at(at) = (v >> 8) & 0xFF;
    b.at(at + 1) = v & 0xFF;
    return b;
}
// The shift runs from 24 down to 0, so 16384 becomes 00 00 40 00.
Bytes Put32BE(Bytes b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    return b;
}
// Meant for sizes up to the current one; a larger size would append zeros instead of cutting.
Bytes Cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}
// The file up to its pixel data, followed by the given run-length bytes.
Bytes BmpRuns(std::initializer_list<std::uint8_t> runs) {
    Bytes b = datawriter::EncodeBmp(Indexed(6), {8, true});
    // Bytes 10 and 11 give the pixel data offset, so header and palette stay valid and a refusal
    // comes from the runs put in after them.
    b.resize(b[10] | b[11] << 8);
    b.insert(b.end(), runs);
    return b;
}

// With the default type the loader has to recognise the content first, so a case may be refused
// there or in the decoder. A case names its type when the change also defeats detection, so that
// the decoder itself gets to see the file.
struct BadCase {
    std::string name;
    Bytes bytes;
    int type = KZIMAGE_DETECT;
};

// The offsets are those of the BMP headers: 10 pixel data offset, 18 width, 22 height, 28 bits a
// pixel, 30 compression, 46 colours used. Height 0x80000000 is the lowest signed value and has no
// positive counterpart, so it cannot simply be negated as a top-down height. For the huge area
// both sides are plausible alone, but 16000 * 16000 is 256 million pixels.
std::vector<BadCase> BmpCases() {
    const Bytes b24 = datawriter::EncodeBmp(TrueColour(), {24});
    const Bytes b8 = datawriter::EncodeBmp(Indexed(6), {8});
    const Bytes rle = datawriter::EncodeBmp(Indexed(6), {8, true});
    const Bytes b16 = datawriter::EncodeBmp(TrueColour(), {16, false, true});
    // Runs are judged by where they end, not by their own length: 4 and then 5 reach 9, past the
    // padded 8, just as a single run of 9 does. A sideways move to 9 is refused too, unlike the
    // upward move out of the picture in RunLengthMovesSkipPixelsAndRows. Two rows of 7 without an
    // end mark are refused, whereas the same early stop with the mark 0 1 is accepted and blanks
    // the rest.
    return {
        {"bmp_4_bits", Put16LE(b8, 28, 4)},
        {"bmp_1_bit", Put16LE(b8, 28, 1)},
        {"bmp_12_bits", Put16LE(b24, 28, 12)},
        {"bmp_colours_used_above_table", Put32LE(b8, 46, 257)},
        {"bmp_colours_used_huge", Put32LE(b8, 46, 0xFFFFFFFF)},
        {"bmp_zero_width", Put32LE(b24, 18, 0)},
        {"bmp_zero_height", Put32LE(b24, 22, 0)},
        {"bmp_lowest_height", Put32LE(b24, 22, 0x80000000)},
        {"bmp_huge_width", Put32LE(b24, 18, 0x7FFFFFFF)},
        {"bmp_huge_negative_width", Put32LE(b24, 18, 0x80000001)},
        {"bmp_huge_area", Put32LE(Put32LE(b24, 18, 16000), 22, 16000)},
        {"bmp_height_past_data", Put32LE(b24, 22, 6)},
        {"bmp_pixel_offset_past_end", Put32LE(b24, 10, 0xFFFFFFF0)},
        {"bmp_pixel_offset_near_end", Put32LE(b24, 10, static_cast<std::uint32_t>(b24.size() - 10))},
        {"bmp_cut_in_header", Cut(b24, 30)},
        {"bmp_cut_in_palette", Cut(b8, 54 + 10)},
        {"bmp_cut_in_pixels", Cut(b24, b24.size() - 1)},
        {"bmp_4bit_run_length", Put32LE(b8, 30, 2)},
        {"bmp_run_length_24_bits", Put32LE(b24, 30, 1)},
        {"bmp_bit_fields_8_bits", Put32LE(b8, 30, 3)},
        {"bmp_bit_fields_cut", Cut(b16, b16.size() - 2)},
        {"bmp_unknown_compression", Put32LE(b24, 30, 7)},
        // 7 pixels wide: rows may be coded out to their padded width of 8, not further.
        {"bmp_run_past_padded_row", BmpRuns({9, 1, 0, 1})},
        {"bmp_runs_add_up_past_padded_row", BmpRuns({4, 1, 5, 1, 0, 1})},
        {"bmp_literal_past_padded_row", BmpRuns({0, 9, 1, 2, 3, 4, 5, 1, 2, 3, 4, 0, 0, 1})},
        {"bmp_literal_cut", BmpRuns({0, 5, 1, 2})},
        {"bmp_move_past_padded_row", BmpRuns({0, 2, 9, 0, 0, 1})},
        {"bmp_move_cut", BmpRuns({0, 2, 1})},
        {"bmp_runs_end_early", BmpRuns({7, 1, 0, 0, 7, 1})},
        {"bmp_run_length_without_end", Cut(rle, rle.size() - 2)},
    };
}

std::vector<BadCase> TgaCases() {
    // The false leaves out the footer. Nothing else is wrong with this file: it is refused in the
    // first case because no type is given, and SoundFixturesDecode loads it with one.
    Bytes footless = datawriter::EncodeTga(TrueColour(), {24, false, RowOrder::BottomUp, 24, false});
    const Bytes t24 = datawriter::EncodeTga(TrueColour(), {24});
    const Bytes t8 = datawriter::EncodeTga(Indexed(6), {8});
    // Written without a footer so that the last byte belongs to a packet; with one, cutting a
    // single byte would damage the footer and not the pixels.
    const Bytes r32 = datawriter::EncodeTga(TrueColour(), {32, true, RowOrder::BottomUp, 24, false});
    // Offsets here: 0 ID length, 2 image type, 5 colour map length, 12 width, 14 height, 16 depth.
    // In the ID case 18 + 255 = 273 bytes are announced and 118 remain.
    return {
        {"tga_without_footer", footless},
        {"tga_zero_width", Put16LE(t24, 12, 0)},
        {"tga_zero_height", Put16LE(t24, 14, 0)},
        {"tga_huge", Put16LE(Put16LE(t24, 12, 0xFFFF), 14, 0xFFFF)},
        {"tga_taller_than_data", Put16LE(t24, 14, 40)},
        {"tga_depth_15", Cut(Put16LE(t24, 16, 15), t24.size()), KZIMAGE_TGA},
        {"tga_depth_0", Put16LE(t24, 16, 0), KZIMAGE_TGA},
        {"tga_image_type_4", Put16LE(t24, 2, 4)},
        {"tga_image_type_32", Put16LE(t24, 2, 32)},
        {"tga_colour_map_past_end", Put16LE(t8, 5, 0xFFFF)},
        {"tga_id_past_end", [&] { Bytes b = t24; b[0] = 255; return Cut(b, 18 + 100); }(), KZIMAGE_TGA},
        {"tga_cut_in_header", Cut(t24, 12), KZIMAGE_TGA},
        {"tga_cut_in_pixels", Cut(footless, footless.size() - 1), KZIMAGE_TGA},
        {"tga_run_length_cut", Cut(r32, 18 + 7), KZIMAGE_TGA},
        {"tga_run_length_cut_in_packet", Cut(r32, r32.size() - 1), KZIMAGE_TGA},
    };
}

std::vector<BadCase> PcxCases() {
    const Bytes p1 = datawriter::EncodePcx(Indexed(6), {1});
    const Bytes p3 = datawriter::EncodePcx(TrueColour(), {3});
    // 2 x 1, 2 bytes a line, then the given data.
    Bytes tiny = Cut(datawriter::EncodePcx(datawriter::MakeIndexedPicture(2, 1, {0, 0xFFFFFF}, [](int, int) -> std::uint8_t { return 1; }), {1}), 128);
    // Works on a copy of tiny, so both users start from the same 128-byte header. A byte with its
    // top two bits set is a count in the low six: 0xC3 0x05 repeats 5 three times on a line of 2
    // bytes, and 0xC2 alone announces a run whose value is missing.
    const auto withData = [&](std::initializer_list<std::uint8_t> data) {
        Bytes b = tiny;
        b.insert(b.end(), data);
        return b;
    };
    // A PCX width is right - left + 1, from offsets 4 and 8, so 0 to 12000 means 12001 pixels. In
    // the huge area case the 12002 bytes a line are enough for that width, which leaves the size
    // itself as the reason to refuse.
    return {
        {"pcx_bytes_per_line_below_width", Put16LE(p1, 66, 4)},
        {"pcx_bytes_per_line_zero", Put16LE(p1, 66, 0)},
        {"pcx_four_planes", Put16LE(p3, 65, 4)},
        {"pcx_two_planes", Put16LE(p3, 65, 2)},
        {"pcx_one_bit", Put16LE(p1, 3, 1)},
        {"pcx_right_before_left", Put16LE(p1, 8, 0xFFF0)},
        {"pcx_bottom_above_top", Put16LE(p1, 10, 0xFFF0)},
        {"pcx_huge", Put16LE(Put16LE(Put16LE(p1, 4, 0x8000), 8, 0x7FFF), 66, 0xFFFF)},
        {"pcx_huge_area", Put16LE(Put16LE(Put16LE(p3, 8, 12000), 10, 12000), 66, 12002)},
        {"pcx_run_past_line", withData({0xC3, 0x05})},
        {"pcx_run_cut", withData({0xC2})},
        {"pcx_cut_in_header", Cut(p1, 100)},
        {"pcx_cut_in_pixels", Cut(p3, 128 + 10)},
    };
}

std::vector<BadCase> PsdCases() {
    const Bytes raw = datawriter::EncodePsd(TrueColour(), {3, false});
    const Bytes rle = datawriter::EncodePsd(TrueColour(), {4, true});
    // 26 bytes of header and three 4-byte lengths, each zero, put the compression word at 38.
    const std::size_t compression = 26 + 12;  // after three empty sections
    // The lengths at 26, 30 and 34 are changed one at a time, because each decides where the next
    // section starts. Run-length data begins with a 2-byte count for each row of each channel;
    // with 24 channels and the file cut right after the compression word, none of those counts is
    // there.
    return {
        {"psd_two_channels", Put16BE(raw, 12, 2)},
        {"psd_no_channels", Put16BE(raw, 12, 0)},
        {"psd_25_channels", Put16BE(raw, 12, 25)},
        {"psd_depth_16", Put16BE(raw, 22, 16)},
        {"psd_greyscale", Put16BE(raw, 24, 1)},
        {"psd_version_2", Put16BE(raw, 4, 2)},
        {"psd_colour_data_past_end", Put32BE(raw, 26, 0xFFFFFFFF)},
        {"psd_resources_past_end", Put32BE(raw, 30, static_cast<std::uint32_t>(raw.size()))},
        {"psd_layers_past_end", Put32BE(raw, 34, 0x80000000)},
        {"psd_compression_2", Put16BE(raw, compression, 2)},
        {"psd_zero_width", Put32BE(raw, 18, 0)},
        {"psd_huge_width", Put32BE(raw, 18, 0xFFFFFFFF)},
        {"psd_huge_area", Put32BE(Put32BE(raw, 18, 16384), 14, 16384)},
        {"psd_cut_in_header", Cut(raw, 20)},
        {"psd_cut_before_compression", Cut(raw, compression + 1)},
        {"psd_raw_cut", Cut(raw, raw.size() - 1)},
        {"psd_run_length_counts_past_end", Put16BE(Cut(rle, compression + 2), 12, 24)},
        {"psd_run_length_cut", Cut(rle, rle.size() - 1)},
        {"psd_run_length_cut_in_counts", Cut(rle, compression + 10)},
    };
}

std::vector<BadCase> JpegCases() {
    const Bytes jpeg = datawriter::EncodeJpeg(TrueColour(32, 32), {});
    // The first 20 bytes are the start marker and the complete JFIF segment, so the file is still
    // detected as JPEG and the decoder meets the noise.
    Bytes garbage = Cut(jpeg, 20);
    // Fixed noise, the same on each run: 5, 78, 151, 224, then 297 wraps to 41.
    for (int i = 0; i < 200; ++i) garbage.push_back(static_cast<std::uint8_t>(i * 73 + 5));
    return {
        {"jpeg_cut_in_header", Cut(jpeg, 20)},
        {"jpeg_cut_in_data", Cut(jpeg, jpeg.size() / 2)},
        {"jpeg_garbage_after_header", garbage},
        {"jpeg_signature_only", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}},
    };
}

}  // namespace

// Null is the one accepted answer, also for files cut near their end: a picture is never returned
// half filled.
TEST(ImageMalformed, BrokenFilesAreRefused) {
    for (const auto& cases : {BmpCases(), TgaCases(), PcxCases(), PsdCases(), JpegCases()})
        for (const BadCase& c : cases) {
            // A plain expectation, so one accepted file does not hide the cases after it.
            EXPECT_EQ(Decode(c.bytes, c.type), nullptr) << c.name;
        }
}

TEST(ImageMalformed, SoundFixturesDecode) {
    // The unbroken files the cases above start from do load, so each refusal is its flaw's.
    const std::vector<Bytes> good = {
        datawriter::EncodeBmp(TrueColour(), {24}),
        datawriter::EncodeBmp(Indexed(6), {8}),
        datawriter::EncodeBmp(Indexed(6), {8, true}),
        datawriter::EncodeBmp(TrueColour(), {16, false, true}),
        datawriter::EncodeTga(TrueColour(), {24}),
        datawriter::EncodeTga(Indexed(6), {8}),
        datawriter::EncodeTga(TrueColour(), {32, true, RowOrder::BottomUp, 24, false}),
        datawriter::EncodePcx(Indexed(6), {1}),
        datawriter::EncodePcx(TrueColour(), {3}),
        datawriter::EncodePsd(TrueColour(), {3, false}),
        datawriter::EncodePsd(TrueColour(), {4, true}),
        datawriter::EncodeJpeg(TrueColour(32, 32), {}),
    };
    for (std::size_t i = 0; i < good.size(); ++i) {
        // Type given, so the footless Targa counts too.
        CKZImageLoader loader;
        int type = loader.DetectType(static_cast<DWORD>(good[i].size()), good[i].data());
        // The Targa without a footer is the one entry detection is expected to miss.
        if (type == KZIMAGE_DETECT) type = KZIMAGE_TGA;
        EXPECT_NE(Decode(good[i], type), nullptr) << i;
    }
}

// For content that is not recognised, DetectType returns KZIMAGE_DETECT itself, and Decode without
// a type must then give null.
TEST(ImageDetect, FormatIsTakenFromTheContent) {
    const Bytes bmp = datawriter::EncodeBmp(TrueColour(), {24});
    const Bytes tga = datawriter::EncodeTga(TrueColour(), {24});
    const Bytes pcx = datawriter::EncodePcx(Indexed(6), {1});
    const Bytes psd = datawriter::EncodePsd(TrueColour(), {3});
    const Bytes jpeg = datawriter::EncodeJpeg(TrueColour(), {});
    Bytes exif = jpeg;
    // Replaces the JFIF name at offset 6 and nothing else, so the markers before it still look
    // like a JPEG.
    std::copy_n("Exif", 4, exif.begin() + 6);
    // A file that starts like a BMP and ends in a Targa footer: the footer is tested first.
    Bytes bmpWithFooter = tga;
    // In a Targa these two bytes are the ID length and the colour map type. They no longer
    // describe the file, so this one is only detected, never decoded.
    bmpWithFooter[0] = 'B';
    bmpWithFooter[1] = 'M';
    struct Case {
        const char* name;
        Bytes bytes;
        int type;
    };
    // The two PCX changes write version and encoding together: 0x0103 is version 3 with encoding
    // 1, 0x0005 is version 5 with encoding 0. The Photoshop version is high byte first, so 1, 0
    // reads as 256 and not 1. The Targa with depth 15 shows that a footer alone does not decide;
    // the header is looked at too. The shortest entries end before the fields a signature test
    // wants to read.
    const Case cases[] = {
        {"bmp", bmp, KZIMAGE_BMP},
        {"tga", tga, KZIMAGE_TGA},
        {"pcx", pcx, KZIMAGE_PCX},
        {"psd", psd, KZIMAGE_PSD},
        {"jpeg", jpeg, KZIMAGE_JPEG},
        {"bmp_ending_in_targa_footer", bmpWithFooter, KZIMAGE_TGA},
        {"tga_without_footer", datawriter::EncodeTga(TrueColour(), {24, false, RowOrder::BottomUp, 24, false}),
         KZIMAGE_DETECT},
        {"tga_footer_depth_15", Put16LE(tga, 16, 15), KZIMAGE_DETECT},
        {"jpeg_exif", exif, KZIMAGE_DETECT},
        {"jpeg_no_marker_at_2", Put16LE(jpeg, 2, 0), KZIMAGE_DETECT},
        {"pcx_version_3", Put16LE(pcx, 1, 0x0103), KZIMAGE_DETECT},
        {"pcx_unencoded", Put16LE(pcx, 1, 0x0005), KZIMAGE_DETECT},
        {"psd_signature_then_1", Bytes{'8', 'B', 'P', 'S', 1, 0}, KZIMAGE_DETECT},
        {"psd_signature_only", Bytes{'8', 'B', 'P', 'S'}, KZIMAGE_DETECT},
        {"one_byte_b", Bytes{'B'}, KZIMAGE_DETECT},
        {"footer_alone", Bytes(tga.end() - 26, tga.end()), KZIMAGE_DETECT},
        {"empty", Bytes{}, KZIMAGE_DETECT},
    };
    for (const Case& c : cases) {
        CKZImageLoader loader;
        EXPECT_EQ(loader.DetectType(static_cast<DWORD>(c.bytes.size()), c.bytes.data()), c.type) << c.name;
        if (c.type == KZIMAGE_DETECT) {
            EXPECT_EQ(Decode(c.bytes), nullptr) << c.name;
        }
    }
}
