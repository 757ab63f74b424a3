/*
 * Draws a hero's head, and a bust around it, from ellipses and filled rows scaled to the size
 * asked for. Name and colours come from one table, looked up by hero number. The portrait works
 * out a radius and centre, paints shoulders and neck, then calls the face drawing, whose chin
 * covers the top of the neck. Both paint back to front, so the order of the calls decides what
 * stays visible.
 */
#include "tools/datawriter/DemoHeroes.h"

#include <algorithm>

namespace datawriter {
namespace {

struct HeroLook {
    const char* name;
    std::uint32_t clothes;
    std::uint32_t hair;
};

constexpr HeroLook kLooks[kHeroCount] = {
    {"TAVRO", 0x2850B8, 0x704018},
    {"BEXIL", 0x208048, 0xC83818},
    {"SORRIN", 0x6830A0, 0xE8E8F0},
};
constexpr std::uint32_t kSkin = 0xF0C090;
constexpr std::uint32_t kInk = 0x202020;

// Numbers outside 1 to 3 are pulled to the nearest hero, so 0 gives the first row and 9 the third;
// the index stays inside the table.
const HeroLook& Look(int hero) { return kLooks[std::clamp(hero, 1, kHeroCount) - 1]; }

}  // namespace

const char* HeroName(int hero) { return Look(hero).name; }
std::uint32_t HeroColour(int hero) { return Look(hero).clothes; }

void DrawHeroFace(Canvas& c, int cx, int cy, int r, int hero) {
    const HeroLook& look = Look(hero);
    // Sizes multiply before they divide because the arithmetic is in whole pixels: with r = 5, r *
    // 11 / 10 is 5, while r / 10 * 11 would be 0.
    c.Ellipse(cx, cy - r / 6, r * 11 / 10, r, look.hair);             // hair behind the head
    if (hero == 2)                                                     // Bexil's spiky hair
        for (int i = -2; i <= 2; ++i) c.Ellipse(cx + i * r / 3, cy - r, r / 6, r / 3, look.hair);
    c.Ellipse(cx, cy + r / 10, r * 85 / 100, r * 9 / 10, kSkin);       // face
    c.Ellipse(cx, cy - r * 6 / 10, r * 9 / 10, r * 4 / 10, look.hair);  // fringe
    if (hero == 1) c.Fill(cx - r * 85 / 100, cy - r * 45 / 100, cx + r * 85 / 100, cy - r * 30 / 100, 0xC02020);
    for (int side : {-1, 1}) {
        c.Ellipse(cx + side * r * 35 / 100, cy + r / 20, r / 6, r / 8, 0xFFFFFF);
        c.Disc(cx + side * r * 35 / 100, cy + r / 20, std::max(r / 10, 1), kInk);
    }
    if (hero == 3) c.Ellipse(cx, cy + r * 7 / 10, r * 6 / 10, r * 45 / 100, look.hair);  // Sorrin's beard
    c.Fill(cx - r / 4, cy + r / 2, cx + r / 4, cy + r / 2 + std::max(r / 12, 1) + 1, 0x903030);
}

void DrawHeroPortrait(Canvas& c, int left, int top, int width, int height, int hero, bool named) {
    const HeroLook& look = Look(hero);
    const int nameHeight = named ? Canvas::TextHeight(3) + 12 : 0;
    // The tighter side sets the head's size: an unnamed 100 x 200 portrait gets r = min(28, 56) =
    // 28, centred 76 pixels below its top.
    const int r = std::min(width * 28 / 100, (height - nameHeight) * 28 / 100);
    const int cx = left + width / 2, cy = top + (height - nameHeight) * 38 / 100;
    // Shoulders: a trapezoid widening from the neck down to the bottom of the picture.
    const int bodyTop = cy + r * 9 / 10, bodyBottom = top + height - nameHeight;
    for (int y = bodyTop; y < bodyBottom; ++y) {
        // The half width grows from r / 2 at the neck towards width / 2 - 6 at the bottom: from 14
        // to nearly 44 for a width of 100 and r = 28.
        const int half = r / 2 + (y - bodyTop) * (width / 2 - 6 - r / 2) / std::max(bodyBottom - bodyTop, 1);
        c.Fill(cx - half, y, cx + half, y + 1, look.clothes);
    }
    c.Fill(cx - r / 5, bodyTop, cx + r / 5, bodyTop + r / 3, kSkin);  // neck
    DrawHeroFace(c, cx, cy, r, hero);
    if (named) c.TextCentred(cx, top + height - nameHeight + 6, look.name, 3, 0xFFFFFF, kInk);
}

}  // namespace datawriter
