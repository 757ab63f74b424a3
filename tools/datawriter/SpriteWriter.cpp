/*
 * Turns sprite descriptions into the bytes of a sprite file: a fixed file header, then for each
 * frame its own header, pixels and padding. The file header is first reserved as zeros and its
 * counts are patched in at the end, when the amount of frame data is known. Defective files follow
 * the same steps with an unusual frame, a false size or count, or a field patched afterwards,
 * except for the one that is too short to hold the header.
 */
#include "tools/datawriter/SpriteWriter.h"

#include "tools/datawriter/ByteWriter.h"

#include <algorithm>
#include <cstdio>

namespace datawriter {

namespace {

constexpr std::size_t kHeaderSize = 172;

void Box(ByteWriter& w, const SpriteBox& b) {
    w.U32LE(static_cast<std::uint32_t>(b.left));
    w.U32LE(static_cast<std::uint32_t>(b.top));
    w.U32LE(static_cast<std::uint32_t>(b.right));
    w.U32LE(static_cast<std::uint32_t>(b.bottom));
}

// Left and right trade places so that left stays the smaller: in a frame 32 wide, 4..10 becomes
// 22..28.
SpriteBox Mirror(const SpriteBox& b, int width) { return {width - b.right, b.top, width - b.left, b.bottom}; }

// One frame: the 76-byte header, then its pixels.
void Frame(ByteWriter& w, const SpriteFrameSpec& f, bool mirrored, std::int64_t statedSize) {
    std::vector<std::uint16_t> pixels = SpriteFramePixels(f);
    SpriteBox body = f.body.value_or(SpriteBox{0, 0, f.width, f.height});
    SpriteBox attack = f.attack;
    int offsetX = f.offsetX;
    // Only local copies are changed, so the description stays as given. With width 32, an offset
    // of -10 is stored as -22, and |-22| - 32 gives -10 again.
    if (mirrored) {
        for (int row = 0; row < f.height; ++row)
            std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(row) * f.width,
                         pixels.begin() + static_cast<std::ptrdiff_t>(row + 1) * f.width);
        // The offset the game's own mirroring (|x| - width) turns back into the one described.
        offsetX = -(offsetX + f.width);
        body = Mirror(body, f.width);
        attack = Mirror(attack, f.width);
    }
    // The size covers pixels and padding but not the frame header: a 4 x 3 frame without padding
    // states 24. A given size changes only this number, not the bytes written.
    const std::int64_t size =
        statedSize >= 0 ? statedSize : static_cast<std::int64_t>(pixels.size()) * 2 + std::int64_t{f.padding};
    // The order of these writes is the format. Ten 32-bit fields, two letters and a 16-bit zero
    // take 44 bytes and the boxes 32, 76 in all. MalformedSprite patches the size at offset 0 and
    // the height at offset 8 by position.
    w.U32LE(static_cast<std::uint32_t>(size));
    w.U32LE(static_cast<std::uint32_t>(f.width));
    w.U32LE(static_cast<std::uint32_t>(f.height));
    w.U32LE(static_cast<std::uint32_t>(offsetX));
    w.U32LE(static_cast<std::uint32_t>(f.offsetY));
    w.U32LE(static_cast<std::uint32_t>(f.drawMode));
    w.U32LE(f.duration);
    w.U32LE(static_cast<std::uint32_t>(f.centreWidth.value_or(f.width)));
    w.U32LE(static_cast<std::uint32_t>(f.centreHeight.value_or(f.height)));
    w.U32LE(0);
    w.U8(static_cast<unsigned char>(f.bodyLetter));
    w.U8(static_cast<unsigned char>(f.attackLetter));
    w.U16LE(0);
    Box(w, body);
    Box(w, attack);
    for (std::uint16_t p : pixels) w.U16LE(p);
    for (std::uint32_t i = 0; i < f.padding; ++i) w.U8(f.padByte);
}

// Must run after the last frame, on a writer that began with the reserved header. It fills the
// header's last three words; the 160 bytes before them stay zero.
std::string Finish(ByteWriter& w, std::uint32_t frames, std::uint32_t sound, std::int64_t statedData) {
    w.PatchU32LE(160, frames);
    w.PatchU32LE(164, sound);
    const std::int64_t data = statedData >= 0 ? statedData : static_cast<std::int64_t>(w.Size() - kHeaderSize);
    w.PatchU32LE(168, static_cast<std::uint32_t>(data));
    return std::string(w.Data().begin(), w.Data().end());
}

}  // namespace

std::vector<std::uint16_t> SpriteFramePixels(const SpriteFrameSpec& f) {
    // Negative dimensions count as 0, since casting them to an unsigned size would ask for a huge
    // buffer.
    const std::size_t count = static_cast<std::size_t>(std::max(f.width, 0)) * static_cast<std::size_t>(std::max(f.height, 0));
    // A pixel list of any other length is ignored and the plain picture is drawn instead.
    if (f.pixels.size() == count) return f.pixels;
    std::vector<std::uint16_t> pixels(count);
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            // A frame at most 2 pixels wide or high is all border, so it holds nothing but the
            // transparent colour.
            const bool border = x == 0 || y == 0 || x == f.width - 1 || y == f.height - 1;
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width) + static_cast<std::size_t>(x)] =
                border ? kSpriteKey : f.colour;
        }
    return pixels;
}

std::string SpriteFile(const SpriteSpec& spec) {
    ByteWriter w;
    w.Zeros(kHeaderSize);
    for (const SpriteFrameSpec& f : spec.frames) Frame(w, f, spec.mirrored, -1);
    return Finish(w, static_cast<std::uint32_t>(spec.frames.size()), spec.sound, -1);
}

std::string SpritePath(const std::string& typeName, int action) {
    char suffix[16];
    // Actions are padded to at least two digits: 7 gives _A07.spr, 12 gives _A12.spr.
    std::snprintf(suffix, sizeof suffix, "_A%02d.spr", action);
    return "Data/Spr/" + typeName + suffix;
}

std::string MalformedSprite(SpriteDefect defect) {
    SpriteFrameSpec frame;
    // A 4 x 3 frame takes 76 + 24 = 100 bytes, the base for the sizes below.
    frame.width = 4;
    frame.height = 3;
    ByteWriter w;
    w.Zeros(kHeaderSize);
    std::uint32_t frames = 1;
    std::int64_t data = -1;
    switch (defect) {
        case SpriteDefect::ShortHeader: return std::string(100, '\0');
        case SpriteDefect::TooManyFrames:
            // The count matches the frames really written, so only their number is unusual.
            frames = 101;
            for (int i = 0; i < 101; ++i) Frame(w, frame, false, -1);
            break;
        case SpriteDefect::DataPastEnd:
            Frame(w, frame, false, -1);
            // Claims 102 bytes where 100 follow the header.
            data = static_cast<std::int64_t>(w.Size() - kHeaderSize) + 2;
            break;
        // States 22 bytes while all 24 pixel bytes are still written.
        case SpriteDefect::SizeMismatch: Frame(w, frame, false, 4 * 3 * 2 - 2); break;
        case SpriteDefect::ZeroWidth:
            frame.width = 0;
            Frame(w, frame, false, -1);
            break;
        case SpriteDefect::NegativeHeight:
            // Starts as an ordinary frame, so its 24 pixel bytes are in the file; then the height
            // becomes -3 and the size -24, which agree with each other.
            Frame(w, frame, false, 0);
            w.PatchU32LE(kHeaderSize + 8, static_cast<std::uint32_t>(-3));
            w.PatchU32LE(kHeaderSize, static_cast<std::uint32_t>(4 * -3 * 2));
            break;
        case SpriteDefect::FramePastData:
            // Three frames are counted, but the data holds two and states their true 200 bytes.
            frames = 3;
            Frame(w, frame, false, -1);
            Frame(w, frame, false, -1);
            break;
        case SpriteDefect::HugeOffset:
            // The smallest int, written as a difference because 2147483648 itself does not fit an
            // int.
            frame.offsetX = -2147483647 - 1;
            Frame(w, frame, false, -1);
            break;
    }
    return Finish(w, frames, 0, data);
}

}  // namespace datawriter
