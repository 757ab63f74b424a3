// Sprite files (".spr"): one action of one object type, frames described by a few numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace datawriter {

struct SpriteBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One frame. Positions are relative to the object's position; boxes to the frame's corner.
struct SpriteFrameSpec {
    int width = 32;
    int height = 32;
    int offsetX = 0;
    int offsetY = 0;
    int drawMode = 0;           // 0 keyed, else half-blended
    std::uint32_t duration = 100;  // milliseconds
    std::optional<int> centreWidth;   // default: the width
    std::optional<int> centreHeight;  // default: the height
    char bodyLetter = 'B';      // 'X': no body box in this frame
    char attackLetter = 'X';    // 'X': no attack box; 'H': the frame is not drawn
    std::optional<SpriteBox> body;  // default: the whole frame
    SpriteBox attack;
    // The picture: `pixels` (width x height 16-bit 5-6-5 values, rows top first) when given,
    // else `colour` inside a one-pixel border of pure green (transparent).
    std::uint16_t colour = 0xF800;
    std::vector<std::uint16_t> pixels;
    // Bytes after the pixels that the frame's byte count covers too (each `padByte`).
    std::uint32_t padding = 0;
    std::uint8_t padByte = 0xEE;
};

struct SpriteSpec {
    std::uint32_t sound = 0;  // played when the action starts
    std::vector<SpriteFrameSpec> frames;
    // The frames are described as seen facing the other way: the file holds their mirror
    // images (pixels reversed, boxes reflected, and the x offset that the game's mirroring of
    // the twin turns back into the one described; offsets below minus the width have none).
    bool mirrored = false;
};

// The 16-bit value of pure green, the transparent colour of sprite frames.
constexpr std::uint16_t kSpriteKey = 0x07E0;

// The bytes of a sprite file.
std::string SpriteFile(const SpriteSpec& spec);
// "Data/Spr/<name>_A07.spr": where the game looks for action `action` of a type.
std::string SpritePath(const std::string& typeName, int action);
// The 16-bit pixels of a frame as the writer puts them into the file (unmirrored).
std::vector<std::uint16_t> SpriteFramePixels(const SpriteFrameSpec& frame);

enum class SpriteDefect {
    ShortHeader,       // the file ends inside the 172-byte header
    TooManyFrames,     // 101 frames
    DataPastEnd,       // the stated frame data is longer than the file
    SizeMismatch,      // a frame's byte count is less than width x height x 2
    ZeroWidth,         // a frame 0 pixels wide
    NegativeHeight,    // a frame of negative height
    FramePastData,     // more frames counted than the data holds
    HugeOffset,        // an x offset far outside any world
};
// A small sprite file with one defect.
std::string MalformedSprite(SpriteDefect defect);

}  // namespace datawriter
