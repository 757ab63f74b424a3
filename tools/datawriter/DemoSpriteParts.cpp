/*
 * Shapes are painted straight onto a shared canvas, later ones covering earlier ones, so call
 * order decides what lies in front. The inked shapes are each two passes of a plain one, a larger
 * in ink and then the coloured one. Once the drawing is done, PaintedFrame copies the canvas into
 * a frame, turning each pixel to 16 bits and keeping the key colour as transparency.
 */
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace datawriter {

std::uint16_t Rgb565(std::uint32_t colour) {
    const std::uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    // Each channel drops its low bits: 0x6CB040 gives 13, 44 and 8, packed as 0x6D88.
    return static_cast<std::uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

SpriteFrameSpec PaintedFrame(const Canvas& canvas, const FrameLayout& l) {
    SpriteFrameSpec f;
    f.width = l.width;
    f.height = l.height;
    f.offsetX = l.offsetX;
    f.offsetY = l.offsetY;
    f.drawMode = l.drawMode;
    f.duration = l.duration;
    f.centreWidth = l.centreWidth;
    f.centreHeight = l.centreHeight;
    f.bodyLetter = l.bodyLetter;
    f.attackLetter = l.attackLetter;
    f.body = l.body;
    f.attack = l.attack;
    f.pixels.resize(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height));
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x) {
            // The layout may be larger than the canvas; pixels beyond it become clear, and the
            // bounds test must come before the read.
            const std::uint32_t c = x < canvas.Width() && y < canvas.Height() ? canvas.picture().At(x, y) : kColourKey;
            f.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width) + static_cast<std::size_t>(x)] =
                c == kColourKey ? kSpriteKey : Rgb565(c);
        }
    return f;
}

void InkedDisc(Canvas& c, int cx, int cy, int r, std::uint32_t colour) { InkedEllipse(c, cx, cy, r, r, colour); }

void InkedEllipse(Canvas& c, int cx, int cy, int rx, int ry, std::uint32_t colour) {
    c.Ellipse(cx, cy, rx + 1, ry + 1, kSpriteInk);
    c.Ellipse(cx, cy, rx, ry, colour);
}

void InkedRect(Canvas& c, int left, int top, int right, int bottom, std::uint32_t colour) {
    c.Fill(left - 1, top - 1, right + 1, bottom + 1, kSpriteInk);
    c.Fill(left, top, right, bottom, colour);
}

void Stroke(Canvas& c, int x0, int y0, int x1, int y1, int width, std::uint32_t colour) {
    // One step per pixel of the longer axis leaves no gaps; the minimum of 1 keeps a zero-length
    // stroke from dividing by zero.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    const int r = std::max(width / 2, 1);
    for (int i = 0; i <= steps; ++i) c.Disc(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, r, colour);
}

void InkedStroke(Canvas& c, int x0, int y0, int x1, int y1, int width, std::uint32_t colour) {
    // Two more in width is one more in radius: width 6 gives 3, its ink 4.
    Stroke(c, x0, y0, x1, y1, width + 2, kSpriteInk);
    Stroke(c, x0, y0, x1, y1, width, colour);
}

void Star(Canvas& c, int cx, int cy, int r, int points, int turn, std::uint32_t colour) {
    const double pi = 3.14159265358979;
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            const double dx = x - cx, dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d > r) continue;
            // The star's edge runs between the outer radius at its points and 0.45 of it between them.
            const double a = std::atan2(dy, dx) - turn * pi / 180.0;
            // Adding 1000 keeps fmod's argument positive, and the half centres each point. With
            // five points and no turn, angle 0 gives phase 0 and the full radius; 36 degrees gives
            // phase 1 and 0.45 of it.
            const double phase = std::fabs(std::fmod(a * points / (2 * pi) + 1000.5, 1.0) - 0.5) * 2;  // 0 at a point
            if (d <= r * (1.0 - 0.55 * phase)) c.Set(x, y, colour);
        }
}

void Ring(Canvas& c, int cx, int cy, int r, int w, std::uint32_t colour) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            const int d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            // Squared distances avoid a root: r 10 and w 3 keep 49 to 100. Keep w at most r, as
            // squaring loses the sign of r - w.
            if (d2 <= r * r && d2 >= (r - w) * (r - w)) c.Set(x, y, colour);
        }
}

}  // namespace datawriter
