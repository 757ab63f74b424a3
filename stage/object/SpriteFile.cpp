/*
 * Reads sprite files into frame records and prepares those frames for use. ParseSpriteFile checks
 * the sizes and positions of every frame and stores where its pixels lie, without copying them.
 * FramePixels later reads them from the same bytes, relying on those checks. The other two
 * functions edit a header in place: one adjusts the body box to an object category, the other
 * flips the header to match pixels fetched as mirrored.
 */
#include "stage/object/SpriteFile.h"

#include "engine/image/ByteReader.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool InRange(std::int64_t v) { return v >= -SPRITE_COORD_LIMIT && v <= SPRITE_COORD_LIMIT; }

bool RectInRange(const RECT& r) { return InRange(r.left) && InRange(r.top) && InRange(r.right) && InRange(r.bottom); }

// Separate statements fix the reading order, which has to follow the order in the file.
RECT ReadRect(ByteReader& in) {
    RECT r;
    r.left = in.S32LE();
    r.top = in.S32LE();
    r.right = in.S32LE();
    r.bottom = in.S32LE();
    return r;
}

// Returns null on success or the reason for refusal. On refusal the output may be half filled,
// which ParseSpriteFile clears.
const char* Parse(const std::uint8_t* bytes, std::size_t size, SpriteContents* out) {
    ByteReader in(bytes, size);
    if (!in.Seek(160)) return "the file is shorter than its header";
    const std::uint32_t count = in.U32LE();
    out->nSound = in.U32LE();
    const std::uint32_t dataSize = in.U32LE();
    if (!in.Ok()) return "the file is shorter than its header";
    if (count > SPRITE_MAX_FRAMES) return "more than 100 frames";
    if (dataSize > in.Left()) return "frame data runs past the end of the file";
    const std::size_t end = SPRITE_HEADER_SIZE + dataSize;

    out->frames.reserve(count);
    std::size_t pos = SPRITE_HEADER_SIZE;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The position never passes the end, because each frame's size is checked before stepping
        // over it; the unsigned subtraction therefore can't wrap.
        if (end - pos < sizeof(FrameHeader)) return "a frame header runs past the frame data";
        ByteReader h(bytes + pos, sizeof(FrameHeader));
        SpriteFrame f{};
        FrameHeader& fh = f.header;
        fh.nSize = h.S32LE();
        fh.nWidth = h.S32LE();
        fh.nHeight = h.S32LE();
        fh.nOffsetX = h.S32LE();
        fh.nOffsetY = h.S32LE();
        fh.nDrawMode = h.S32LE();
        fh.dwDuration = h.U32LE();
        fh.nCenterWidth = h.S32LE();
        fh.nCenterHeight = h.S32LE();
        fh.nUnused36 = h.S32LE();
        fh.cBodyLetter = static_cast<char>(h.U8());
        fh.cAttackLetter = static_cast<char>(h.U8());
        fh.reserved42[0] = h.U8();
        fh.reserved42[1] = h.U8();
        fh.rcBody = ReadRect(h);
        fh.rcAttack = ReadRect(h);

        if (fh.nWidth <= 0 || fh.nHeight <= 0) return "a frame of zero or negative size";
        if (fh.nWidth > SPRITE_COORD_LIMIT || fh.nHeight > SPRITE_COORD_LIMIT) return "a frame too large";
        // The frame's pixels are its first width x height x 2 bytes; the next frame follows after
        // its byte count, which may be larger.
        if (std::int64_t{fh.nSize} < std::int64_t{fh.nWidth} * fh.nHeight * 2)
            return "a frame whose data size is less than width x height x 2";
        if (!InRange(fh.nOffsetX) || !InRange(fh.nOffsetY) || !InRange(fh.nCenterWidth) ||
            !InRange(fh.nCenterHeight) || !RectInRange(fh.rcBody) || !RectInRange(fh.rcAttack))
            return "a frame position out of range";
        // Positions are offsets from the start of the file, not pointers, so they stay valid only
        // with the same file contents.
        f.headerPos = pos;
        f.pixelPos = pos + sizeof(FrameHeader);
        // The size is known to be positive by now, having been compared with width x height x 2,
        // so the unsigned cast keeps its value.
        if (static_cast<std::uint64_t>(fh.nSize) > end - f.pixelPos) return "a frame's pixels run past the frame data";
        pos = f.pixelPos + static_cast<std::size_t>(fh.nSize);
        out->frames.push_back(f);
    }
    return nullptr;
}

}  // namespace

const char* ParseSpriteFile(const std::uint8_t* bytes, std::size_t size, SpriteContents* out) {
    *out = SpriteContents{};
    const char* why = Parse(bytes, size, out);
    if (why) *out = SpriteContents{};  // a refused file yields nothing
    return why;
}

// Adds to the box on every call, so it must run once per header. Category 4 moves the box down
// whole, 10 to 40 becoming 26 to 56; category 8 widens it left and down; the default only
// lengthens it.
void ShiftBodyBoxForCategory(FrameHeader& header, int category) {
    RECT& box = header.rcBody;
    switch (category) {
        case 3: break;
        case 4:
            box.top += 16;
            box.bottom += 16;
            break;
        case 8:
            box.left -= 16;
            box.bottom += 16;
            break;
        default: box.bottom += 16; break;
    }
}

// Reflects the boxes within the frame's width: in a frame 64 wide, 10 to 30 becomes 34 to 54. An
// offset of -20 becomes 20 - 64 = -44, so a frame spanning -20 to 44 about the anchor then spans
// -44 to 20.
void MirrorFrameHeader(FrameHeader& header) {
    const std::int32_t w = header.nWidth;
    header.nOffsetX = std::abs(header.nOffsetX) - w;
    for (RECT* box : {&header.rcBody, &header.rcAttack}) {
        // Saved because the left edge is overwritten before the right one needs it.
        const LONG left = box->left;
        box->left = w - box->right;
        box->right = w - left;
    }
}

// Makes no bounds checks, so the frame must come from a successful parse of these same bytes.
std::vector<std::uint16_t> FramePixels(const std::uint8_t* bytes, const SpriteFrame& frame, bool mirrored) {
    const std::size_t w = static_cast<std::size_t>(frame.header.nWidth);
    const std::size_t h = static_cast<std::size_t>(frame.header.nHeight);
    std::vector<std::uint16_t> pixels(w * h);
    const std::uint8_t* p = bytes + frame.pixelPos;
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint16_t>(p[2 * i] | p[2 * i + 1] << 8);
    // Reverses each row by itself, which flips the picture sideways and keeps the rows in order.
    if (mirrored)
        for (std::size_t row = 0; row < h; ++row)
            std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(row * w),
                         pixels.begin() + static_cast<std::ptrdiff_t>((row + 1) * w));
    return pixels;
}
