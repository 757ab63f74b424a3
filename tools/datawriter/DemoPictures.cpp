#include "tools/datawriter/DemoPictures.h"

#include "tools/datawriter/Pictures.h"

#include <cstdlib>

namespace datawriter {
namespace {

constexpr std::uint32_t kKey = 0x00FF00;

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int t, int range) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(ca + (cb - ca) * t / range) << shift;
    }
    return out;
}

// A dusk sky over two rows of hills.
Picture Landscape(std::uint32_t top, std::uint32_t bottom, std::uint32_t hills) {
    return MakePicture(640, 480, [=](int x, int y) -> std::uint32_t {
        const int t = (x + 90) % 320;
        const int far = 270 + (t < 160 ? t : 320 - t) / 3;
        const int near = 360 + (x % 200 < 100 ? x % 100 : 100 - x % 100) / 2;
        if (y > near) return Mix(hills, 0x000000, y - near, 200);
        if (y > far) return Mix(hills, 0x202020, 1, 2);
        return Mix(top, bottom, y, 480);
    });
}

// A rounded button on the colour key, with a lighter top half.
Picture Button(std::uint32_t face) {
    return MakePicture(160, 40, [=](int x, int y) -> std::uint32_t {
        const int dx = x < 8 ? 8 - x : x > 151 ? x - 151 : 0;
        const int dy = y < 8 ? 8 - y : y > 31 ? y - 31 : 0;
        if (dx * dx + dy * dy > 64) return kKey;
        if (dx * dx + dy * dy > 36) return 0x101010;
        return y < 20 ? Mix(face, 0xFFFFFF, 1, 3) : face;
    });
}

// The same button as palette indices: 0 key, 1 outline, 2 light, 3 face.
Picture IndexedButton(std::uint32_t face) {
    const Picture colours = Button(face);
    const std::vector<std::uint32_t> palette = {kKey, 0x101010, Mix(face, 0xFFFFFF, 1, 3), face};
    return MakeIndexedPicture(160, 40, palette, [&](int x, int y) -> std::uint8_t {
        const std::uint32_t c = colours.At(x, y);
        for (std::uint8_t i = 0; i < palette.size(); ++i)
            if (palette[i] == c) return i;
        return 0;
    });
}

Picture Logo() {
    Picture p = MakePicture(320, 80, [](int x, int y) -> std::uint32_t {
        const int band = (x / 40 + y / 20) % 2;
        if (y < 6 || y > 73 || x < 6 || x > 313) return kKey;
        return band ? 0xC08020 : 0xE0B040;
    });
    for (int i = 0; i < 320 * 80; ++i) p.alpha.push_back(255);
    return p;
}

}  // namespace

bool WriteDemoPictures(const std::string& root, std::string& error) {
    const std::string ui = root + "/Data/UI/";
    struct File {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const File files[] = {
        {"MA_BG.bmp", EncodeBmp(Landscape(0x182850, 0xD07040, 0x203018), {24})},
        {"MA_Logo.bmp", EncodeTga(Logo(), {32, true})},
        {"MA_Single.bmp", EncodeBmp(IndexedButton(0x3060C0), {8, true})},
        {"MA_Double.bmp", EncodePcx(IndexedButton(0x30A060), {1})},
        {"MA_Option.bmp", EncodePsd(Button(0xA08030), {3, true})},
        {"MA_Exit.bmp", EncodeBmp(Button(0xB03030), {16})},
        {"GO_BG.bmp", EncodeJpeg(Landscape(0x000000, 0x401010, 0x100808), {90})},
    };
    for (const File& f : files)
        if (!WriteDataFile(ui + f.name, f.bytes, error)) return false;
    return true;
}

}  // namespace datawriter
