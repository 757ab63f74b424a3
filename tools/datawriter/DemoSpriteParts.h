// The painter behind the demo sprites: a frame drawn on a canvas of the transparent key colour,
// with inked shapes, and turned into a sprite frame of 16-bit 5-6-5 pixels.
#pragma once

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/SpriteWriter.h"

#include <cstdint>

namespace datawriter {

constexpr std::uint32_t kSpriteInk = 0x181818;

// The 16-bit 5-6-5 value of a 0x00RRGGBB colour.
std::uint16_t Rgb565(std::uint32_t colour);

// Where a frame's picture lies against the object's position, and its boxes (relative to the
// frame's corner; a box the loader moves is given as the file holds it).
struct FrameLayout {
    int width = 32, height = 32;
    int offsetX = 0, offsetY = 0;
    int centreWidth = 64, centreHeight = 64;  // 64: a placement lands where it says on 32-pixel tiles
    std::uint32_t duration = 100;
    int drawMode = 0;
    SpriteBox body{};
    char bodyLetter = 'B';
    SpriteBox attack{};
    char attackLetter = 'X';
};

// The frame of a painted canvas (its size is the layout's).
SpriteFrameSpec PaintedFrame(const Canvas& canvas, const FrameLayout& layout);

// Shapes with a one-pixel ink rim.
void InkedDisc(Canvas& c, int cx, int cy, int r, std::uint32_t colour);
void InkedEllipse(Canvas& c, int cx, int cy, int rx, int ry, std::uint32_t colour);
void InkedRect(Canvas& c, int left, int top, int right, int bottom, std::uint32_t colour);
// A stroke of `width` pixels from (x0, y0) to (x1, y1), round at both ends.
void Stroke(Canvas& c, int x0, int y0, int x1, int y1, int width, std::uint32_t colour);
void InkedStroke(Canvas& c, int x0, int y0, int x1, int y1, int width, std::uint32_t colour);
// A star of `points` points around (cx, cy), outer radius r, turned by `turn` (0..359 degrees).
void Star(Canvas& c, int cx, int cy, int r, int points, int turn, std::uint32_t colour);
// A ring of width `w` around (cx, cy).
void Ring(Canvas& c, int cx, int cy, int r, int w, std::uint32_t colour);

}  // namespace datawriter
