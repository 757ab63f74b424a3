// Drawing on a writer picture: rectangles, discs, gradients, frames and text in the writer's
// own pixel font (5 by 7 cells, no system font), so every picture comes out the same on every
// machine and can serve as a golden picture.
#pragma once

#include "tools/datawriter/Pictures.h"

#include <cstdint>
#include <string>

namespace datawriter {

constexpr std::uint32_t kColourKey = 0x00FF00;  // the game's transparent colour

// A colour between a and b: t of range of the way.
std::uint32_t MixColour(std::uint32_t a, std::uint32_t b, int t, int range);

class Canvas {
public:
    Canvas(int width, int height, std::uint32_t fill);

    int Width() const { return picture_.width; }
    int Height() const { return picture_.height; }
    const Picture& picture() const { return picture_; }

    void Set(int x, int y, std::uint32_t colour);
    // Rectangles are {left, top, right, bottom}, right and bottom exclusive; all drawing clips.
    void Fill(int left, int top, int right, int bottom, std::uint32_t colour);
    void Frame(int left, int top, int right, int bottom, int thickness, std::uint32_t colour);
    // A vertical gradient from `top` colour to `bottom` colour over the rectangle.
    void Gradient(int left, int top, int right, int bottom, std::uint32_t topColour, std::uint32_t bottomColour);
    void Ellipse(int cx, int cy, int rx, int ry, std::uint32_t colour);
    void Disc(int cx, int cy, int r, std::uint32_t colour) { Ellipse(cx, cy, r, r, colour); }
    // A rounded panel: a border of `thickness` around a face.
    void Panel(int left, int top, int right, int bottom, int radius, int thickness, std::uint32_t border,
               std::uint32_t face);

    // The part (srcLeft, srcTop, srcWidth x srcHeight) of a picture, stretched or shrunk to
    // width x height at (left, top); its pixels of the colour key are left out.
    void Draw(const Picture& source, int srcLeft, int srcTop, int srcWidth, int srcHeight, int left, int top,
              int width, int height);

    // Text in the pixel font, upper case (lower-case letters are drawn as capitals); each font
    // pixel becomes scale x scale pixels. An outline colour other than the key draws a
    // one-pixel rim around every stroke.
    void Text(int x, int y, const std::string& text, int scale, std::uint32_t colour,
              std::uint32_t outline = kColourKey);
    void TextCentred(int centreX, int y, const std::string& text, int scale, std::uint32_t colour,
                     std::uint32_t outline = kColourKey);
    static int TextWidth(const std::string& text, int scale);
    static int TextHeight(int scale) { return 7 * scale; }

private:
    void Glyph(int x, int y, char c, int scale, std::uint32_t colour);
    Picture picture_;
};

// The same picture with a palette of its colours (at most 256), for the indexed formats.
// Empty when it holds more colours.
Picture Indexed(const Picture& picture);

}  // namespace datawriter
