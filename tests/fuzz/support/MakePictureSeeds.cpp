// make_picture_seeds FOLDER: writes the seed corpora of the picture fuzz targets
// (FOLDER/bmp, FOLDER/tga, ...) with the data writer: small pictures in every form each
// decoder reads. Run it as build/release/tests/fuzz/make_picture_seeds tests/fuzz/corpus.
#include "tools/datawriter/Pictures.h"

#include <cstdio>
#include <string>

using namespace datawriter;

namespace {

// Pixels whose x + y divides by 3 are pure green, for example (1, 2). The middle row reads blue,
// blue, green, blue, blue, which gives the run-length forms short runs. Elsewhere red grows with x
// up to 0xCC and y fills the lower bytes, so no channel carries into the next.
Picture Colour() {
    return MakePicture(5, 3, [](int x, int y) -> std::uint32_t {
        if ((x + y) % 3 == 0) return 0x00FF00;
        return y == 1 ? 0x336699 : static_cast<std::uint32_t>(x * 0x330000 + y * 0x2211);
    });
}

// The middle row is index 2 throughout, a run of six, while with five colours the other rows never
// repeat a neighbour: the top one is 0 1 2 3 4 0. Callers need at least 3 colours, or index 2
// falls outside the palette, and at most 6, or the blue byte of i * 0x102030 carries into green.
Picture Indexed(int colours) {
    std::vector<std::uint32_t> palette;
    for (int i = 0; i < colours; ++i) palette.push_back(static_cast<std::uint32_t>(i * 0x102030));
    return MakeIndexedPicture(6, 3, palette, [colours](int x, int y) -> std::uint8_t {
        return static_cast<std::uint8_t>(y == 1 ? 2 : (x + y * 2) % colours);
    });
}

bool Write(const std::string& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string error;
    if (WriteDataFile(folder + "/" + name, bytes, error)) return true;
    std::fprintf(stderr, "make_picture_seeds: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_picture_seeds FOLDER\n");
        return 2;
    }
    const std::string root = argv[1];
    const RowOrder up = RowOrder::BottomUp, down = RowOrder::TopDown;
    Picture alpha = Colour();
    // One value for each of the 5 * 3 pixels, rising from 0 to 14 * 17 = 238, so every pixel has a
    // different alpha.
    for (int i = 0; i < 15; ++i) alpha.alpha.push_back(static_cast<std::uint8_t>(i * 17));
    bool ok = true;
    // Five palette entries, far fewer than the 256 that 8 bits can index.
    ok &= Write(root + "/bmp", "8bit_short_palette.bmp", EncodeBmp(Indexed(5), {8, false, false, up}));
    ok &= Write(root + "/bmp", "8bit_top_down.bmp", EncodeBmp(Indexed(5), {8, false, false, down}));
    ok &= Write(root + "/bmp", "8bit_run_length.bmp", EncodeBmp(Indexed(5), {8, true, false, up}));
    ok &= Write(root + "/bmp", "8bit_run_length_padded_rows.bmp", EncodeBmp(Indexed(5), {8, true, false, up, false, true}));
    ok &= Write(root + "/bmp", "16bit.bmp", EncodeBmp(Colour(), {16, false, false, up}));
    ok &= Write(root + "/bmp", "16bit_bit_fields.bmp", EncodeBmp(Colour(), {16, false, true, down}));
    ok &= Write(root + "/bmp", "24bit.bmp", EncodeBmp(Colour(), {24, false, false, up}));
    ok &= Write(root + "/bmp", "32bit_top_down.bmp", EncodeBmp(Colour(), {32, false, false, down}));
    ok &= Write(root + "/tga", "8bit.tga", EncodeTga(Indexed(5), {8, false, up}));
    ok &= Write(root + "/tga", "8bit_run_length_16bit_map.tga", EncodeTga(Indexed(5), {8, true, down, 16}));
    ok &= Write(root + "/tga", "16bit_run_length.tga", EncodeTga(Colour(), {16, true, up}));
    ok &= Write(root + "/tga", "24bit_with_id.tga", EncodeTga(Colour(), {24, false, down, 24, true, "seed"}));
    // The picture with alpha goes in here and in the two PSD seeds with four and five channels;
    // the other seeds have no alpha values to store.
    ok &= Write(root + "/tga", "32bit_run_length.tga", EncodeTga(alpha, {32, true, up}));
    ok &= Write(root + "/pcx", "256_colours.pcx", EncodePcx(Indexed(5), {1}));
    ok &= Write(root + "/pcx", "24bit.pcx", EncodePcx(Colour(), {3}));
    ok &= Write(root + "/psd", "rgb_raw.psd", EncodePsd(Colour(), {3, false}));
    ok &= Write(root + "/psd", "rgba_run_length.psd", EncodePsd(alpha, {4, true}));
    ok &= Write(root + "/psd", "five_channels_run_length.psd", EncodePsd(alpha, {5, true, 8}));
    ok &= Write(root + "/psd", "rgb_run_length_do_nothing_bytes.psd", EncodePsd(Colour(), {3, true, 0, true}));
    // The three JPEG seeds share the quality 75 and differ in their flags, and the grey one still
    // starts from the colour picture.
    ok &= Write(root + "/jpeg", "baseline.jpg", EncodeJpeg(Colour(), {75}));
    ok &= Write(root + "/jpeg", "progressive.jpg", EncodeJpeg(Colour(), {75, true}));
    ok &= Write(root + "/jpeg", "grey.jpg", EncodeJpeg(Colour(), {75, false, true}));
    // Status 1 means at least one seed could not be written; 2 is kept for a wrong command line.
    return ok ? 0 : 1;
}
