// Sprite files (".spr"): one action of one object type, a 172-byte header and then the frames,
// each a 76-byte frame header followed by its 16-bit pixels. Reading checks every number
// against the bytes that are really there; the loader turns a refusal into the end of the game.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The header of one frame, as in the file; positions are relative to the object's position
// unless noted.
struct FrameHeader {
    std::int32_t nSize;          // 0  bytes of the frame after its header: width x height x 2, or more
    std::int32_t nWidth;         // 4
    std::int32_t nHeight;        // 8
    std::int32_t nOffsetX;       // 12 the frame's left edge relative to the object's x
    std::int32_t nOffsetY;       // 16 the frame's top edge relative to the object's y
    std::int32_t nDrawMode;      // 20 0 colour-keyed, anything else half-blended and keyed
    std::uint32_t dwDuration;    // 24 milliseconds
    std::int32_t nCenterWidth;   // 28 half of it is taken from a new object's x
    std::int32_t nCenterHeight;  // 32 half of it is taken from a new object's y
    std::int32_t nUnused36;      // 36
    char cBodyLetter;            // 40 'X': the body box takes no part in hits
    char cAttackLetter;          // 41 'X': no attack box; 'H': the frame is not drawn
    std::uint8_t reserved42[2];  // 42
    RECT rcBody;                 // 44 first box, relative to the frame's top-left corner
    RECT rcAttack;               // 60 second box, likewise
};
static_assert(sizeof(FrameHeader) == 76, "frame headers are 76 bytes in the files");

constexpr std::size_t SPRITE_HEADER_SIZE = 172;
constexpr std::uint32_t SPRITE_MAX_FRAMES = 100;
// Positions and sizes in a frame header lie within this many pixels of 0; anything beyond
// is damage, and keeping to it keeps every sum the object model makes of them inside 32 bits.
constexpr std::int32_t SPRITE_COORD_LIMIT = 1 << 20;

// One frame as found in a file: its header and where its header and pixels lie.
struct SpriteFrame {
    FrameHeader header;
    std::size_t headerPos;  // file position of the frame header
    std::size_t pixelPos;   // file position of the first pixel byte
};

struct SpriteContents {
    std::uint32_t nSound = 0;  // played when the action starts; 0 none
    std::vector<SpriteFrame> frames;
};

// Reads a sprite file held in memory. Null on success; otherwise why the file is refused
// (more than 100 frames, frame data past the end, a frame whose size is less than
// width x height x 2, a zero or negative size, numbers out of range). A frame whose size is
// larger holds its pixels first; the next frame follows after its size.
const char* ParseSpriteFile(const std::uint8_t* bytes, std::size_t size, SpriteContents* out);

// The first box of a frame is moved by the object's category before anything else is done
// with it: category 3 keeps it, 4 moves it 16 down, 8 moves its left edge 16 left and its
// bottom 16 down, every other category lowers its bottom by 16.
void ShiftBodyBoxForCategory(FrameHeader& header, int category);

// The header of the mirrored twin of a frame: the x offset and both boxes reflected in the
// frame's width.
void MirrorFrameHeader(FrameHeader& header);

// The pixels of a frame (little-endian 16-bit values, row by row), rows reversed when mirrored.
std::vector<std::uint16_t> FramePixels(const std::uint8_t* bytes, const SpriteFrame& frame, bool mirrored);
