/*
 * Draws simple artwork in memory: rectangles, gradients, ellipses, rounded panels, scaled copies
 * of other pictures and text in a built-in pixel font. The shapes and glyphs end in Set, which
 * drops pixels outside the picture, so callers may draw partly or wholly off the edge. Later
 * drawing covers earlier drawing, with no blending. A finished picture of few enough colours can
 * be turned into a palette picture at the end.
 */
#include "tools/datawriter/Canvas.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace datawriter {
namespace {

// The pixel font: seven rows of five columns a character, "#" for ink.
struct GlyphRows {
    // Letters are stored as capitals only, because FindGlyph looks up the upper-case form.
    char c;
    const char* rows[7];
};

// Glyph reads seven rows of five characters without checking, so a new entry must have that full
// shape. The order is free, as the lookup walks the whole table.
constexpr GlyphRows kFont[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
};

const GlyphRows* FindGlyph(char c) {
    // toupper is undefined for negative values other than EOF, which a signed char above 127 would
    // give, hence the unsigned cast.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const GlyphRows& g : kFont)
        if (g.c == upper) return &g;
    return nullptr;  // a space, or a character the font lacks: blank
}

}  // namespace

// Blends each channel by itself, t steps out of range from a to b. t must lie within 0 to range,
// or a channel can leave its 8 bits and spill into its neighbour, and range must not be 0. The
// division cuts toward a: halfway from 0 to 255 gives 127, halfway from 255 to 0 gives 128.
std::uint32_t MixColour(std::uint32_t a, std::uint32_t b, int t, int range) {
    std::uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>(ca + (cb - ca) * t / range) << shift;
    }
    return out;
}

Canvas::Canvas(int width, int height, std::uint32_t fill) {
    picture_ = MakePicture(width, height, [fill](int, int) { return fill; });
}

// The bounds check here protects the pixel array for every drawing method. The top byte of the
// colour is dropped, and the key colour gets no special treatment: Draw and Text test for it
// themselves.
void Canvas::Set(int x, int y, std::uint32_t colour) {
    if (x < 0 || y < 0 || x >= picture_.width || y >= picture_.height) return;
    picture_.pixels[static_cast<std::size_t>(y) * picture_.width + x] = colour & 0xFFFFFF;
}

// Scales by picking the nearest source pixel at or before each position, without smoothing. Two
// source rows drawn four high are read as 0, 0, 1, 1; four drawn two high as 0 and 2. Pixels of
// the key colour, and parts of the source rectangle outside the source, leave the canvas as it
// was.
void Canvas::Draw(const Picture& source, int srcLeft, int srcTop, int srcWidth, int srcHeight, int left, int top,
                  int width, int height) {
    // Negative sizes do not mirror the picture; they draw nothing.
    if (srcWidth <= 0 || srcHeight <= 0 || width <= 0 || height <= 0) return;
    for (int y = 0; y < height; ++y) {
        const int sy = srcTop + y * srcHeight / height;
        if (sy < 0 || sy >= source.height) continue;
        for (int x = 0; x < width; ++x) {
            const int sx = srcLeft + x * srcWidth / width;
            if (sx < 0 || sx >= source.width) continue;
            const std::uint32_t colour = source.At(sx, sy);
            if (colour != kColourKey) Set(left + x, top + y, colour);
        }
    }
}

// Right and bottom are exclusive: left 2 and right 5 paint columns 2, 3 and 4. Clipping the loop
// bounds first saves walking over areas off the canvas, and a reversed rectangle paints nothing.
void Canvas::Fill(int left, int top, int right, int bottom, std::uint32_t colour) {
    for (int y = std::max(top, 0); y < std::min(bottom, picture_.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, picture_.width); ++x) Set(x, y, colour);
}

// The bars lie inside the rectangle: with top 0, bottom 10 and thickness 2 they cover rows 0 to 1
// and 8 to 9. The corners are painted twice in the same colour. A thickness greater than the width
// or height would push a bar past the opposite edge.
void Canvas::Frame(int left, int top, int right, int bottom, int thickness, std::uint32_t colour) {
    Fill(left, top, right, top + thickness, colour);
    Fill(left, bottom - thickness, right, bottom, colour);
    Fill(left, top, left + thickness, bottom, colour);
    Fill(right - thickness, top, right, bottom, colour);
}

void Canvas::Gradient(int left, int top, int right, int bottom, std::uint32_t topColour, std::uint32_t bottomColour) {
    // One less than the number of rows, so the last row gets exactly bottomColour: five rows give
    // range 4, and row 2 is halfway. A single row would give 0 and divide by it, so 1 is the
    // least, and that row gets topColour.
    const int range = std::max(bottom - top - 1, 1);
    // The step is counted from the unclipped top, so a gradient partly off the canvas keeps its
    // slope.
    for (int y = top; y < bottom; ++y) Fill(left, y, right, y + 1, MixColour(topColour, bottomColour, y - top, range));
}

void Canvas::Ellipse(int cx, int cy, int rx, int ry, std::uint32_t colour) {
    if (rx <= 0 || ry <= 0) return;
    // The ellipse equation multiplied through by both squared radii, to stay in whole numbers.
    // With rx 3 and ry 2 the limit is 36: offset (2, 1) gives 16 + 9 = 25 and is painted, (3, 1)
    // gives 36 + 9 = 45 and is not. The products need 64 bits, for radii of 300 already reach
    // 8100000000. Both end points count, so the shape is 2 * rx + 1 wide.
    for (int dy = -ry; dy <= ry; ++dy)
        for (int dx = -rx; dx <= rx; ++dx)
            if (static_cast<long long>(dx) * dx * ry * ry + static_cast<long long>(dy) * dy * rx * rx <=
                static_cast<long long>(rx) * rx * ry * ry)
                Set(cx + dx, cy + dy, colour);
}

void Canvas::Panel(int left, int top, int right, int bottom, int radius, int thickness, std::uint32_t border,
                   std::uint32_t face) {
    // Tells whether a pixel lies in the rounded rectangle shrunk by inset on every side. The
    // radius shrinks along with it, so the outer and inner curves share their centres and the
    // border keeps its thickness round the corners.
    auto inside = [&](int x, int y, int inset) {
        const int l = left + inset, t = top + inset, r = right - 1 - inset, b = bottom - 1 - inset;
        const int rad = std::max(radius - inset, 0);
        // How far the pixel lies beyond the corner's centre, 0 along the straight part. With left
        // and top 0, radius 4 and inset 0, pixel (1, 1) is 3 and 3 away, 18 against 16, so
        // outside; (2, 1) gives 4 + 9 = 13 and is inside.
        const int dx = x < l + rad ? l + rad - x : x > r - rad ? x - (r - rad) : 0;
        const int dy = y < t + rad ? t + rad - y : y > b - rad ? y - (b - rad) : 0;
        return x >= l && x <= r && y >= t && y <= b && dx * dx + dy * dy <= rad * rad;
    };
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // The face is tested first, since its pixels also pass the outer test. Pixels that
            // pass neither, at the cut corners, keep what was there.
            if (inside(x, y, thickness)) Set(x, y, face);
            else if (inside(x, y, 0)) Set(x, y, border);
        }
}

// Each ink cell becomes a square of scale by scale pixels, so at scale 2 a glyph covers 10 by 14.
// Cells without ink are left alone, and the background shows through.
void Canvas::Glyph(int x, int y, char c, int scale, std::uint32_t colour) {
    const GlyphRows* g = FindGlyph(c);
    if (!g) return;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (g->rows[row][col] == '#')
                Fill(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, colour);
}

void Canvas::Text(int x, int y, const std::string& text, int scale, std::uint32_t colour, std::uint32_t outline) {
    // Five columns of glyph and one of gap.
    const int advance = 6 * scale;
    // The key colour stands for no outline. Otherwise the whole string is drawn nine times,
    // shifted by half the scale but at least one pixel, and all of it before the text itself, so
    // no letter's outline covers its neighbour's ink.
    if (outline != kColourKey) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                for (std::size_t i = 0; i < text.size(); ++i)
                    Glyph(x + static_cast<int>(i) * advance + dx * std::max(scale / 2, 1),
                          y + dy * std::max(scale / 2, 1), text[i], scale, outline);
    }
    // Every byte takes one cell, so a line break leaves a blank and does not start a new line.
    for (std::size_t i = 0; i < text.size(); ++i) Glyph(x + static_cast<int>(i) * advance, y, text[i], scale, colour);
}

void Canvas::TextCentred(int centreX, int y, const std::string& text, int scale, std::uint32_t colour,
                         std::uint32_t outline) {
    Text(centreX - TextWidth(text, scale) / 2, y, text, scale, colour, outline);
}

int Canvas::TextWidth(const std::string& text, int scale) {
    // The gap after the last letter is not counted: three letters at scale 2 are 3 * 12 - 2 = 34
    // wide, so centred on 100 they start at 83. An outline reaches beyond this width.
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

// Numbers the colours in order of first appearance, then builds the picture from those numbers.
// More than 256 different colours give an empty picture, which the caller must check for.
Picture Indexed(const Picture& picture) {
    std::map<std::uint32_t, std::uint8_t> index;
    std::vector<std::uint32_t> palette;
    for (std::uint32_t c : picture.pixels) {
        if (index.count(c)) continue;
        // Tested only for a colour not seen before, so exactly 256 still fit and the last index is
        // 255, the most a byte holds.
        if (palette.size() == 256) return {};
        index[c] = static_cast<std::uint8_t>(palette.size());
        palette.push_back(c);
    }
    return MakeIndexedPicture(picture.width, picture.height, palette,
                              [&](int x, int y) { return index[picture.At(x, y)]; });
}

}  // namespace datawriter
