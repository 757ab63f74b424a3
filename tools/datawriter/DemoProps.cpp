/*
 * Paints the demo's still props in code and returns them as a set keyed by sprite name, with one
 * frame each under action 5. Props pairs a name with a frame size and a small paint function;
 * Standing makes a canvas of that size, runs the function on it at once and wraps the result as a
 * frame anchored at the middle of its bottom edge. The painters lean on shared helpers for bricks,
 * columns, figures, stairs and the like, which work in canvas coordinates with y growing
 * downwards. What is painted later covers what came before, so the order of the calls inside a
 * painter matters. No state is kept between calls, and each request for the set paints it all
 * again.
 */
#include "tools/datawriter/DemoProps.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoPartPieces.h"
#include "tools/datawriter/DemoSpriteParts.h"

#include <algorithm>
#include <functional>
#include <string>

namespace datawriter {
namespace {

using Colour = std::uint32_t;
// A canvas starts out in this colour and whatever is left in it is transparent, so no painter may
// use it for something that should be seen.
constexpr Colour kKey = kColourKey;
constexpr Colour kStone = 0xA09E92, kDarkStone = 0x6E6C64, kSandstone = 0xD8B878, kDarkSand = 0xA88850;
constexpr Colour kWood = 0x8A5A2A, kDarkWood = 0x5A3A1A, kGold = 0xE8C030, kDarkGold = 0xA88418;
constexpr Colour kBrick = 0x9A5A40, kMortar = 0x6A4A3A, kRoof = 0xA83828, kWhite = 0xF0F4F4, kInk = kSpriteInk;

using Paint = std::function<void(Canvas&, int w, int h)>;

// One still frame standing on the object's position.
SpriteSpec Standing(int w, int h, const Paint& paint, bool opaque = false) {
    // An opaque prop starts from stone instead of the key, so a spot its painter misses shows as
    // stone and not as a hole.
    Canvas c(w, h, opaque ? kDarkStone : kKey);
    paint(c, w, h);
    FrameLayout l;
    l.width = w;
    l.height = h;
    // The offsets run from the object's position to the frame's top left corner. A 64 x 64 crate
    // gets -32 and -64: it reaches 32 pixels to either side and its last row ends at the object's
    // y.
    l.offsetX = -w / 2;
    l.offsetY = -h;
    // The body is the whole frame, its transparent margins included, so a larger canvas also means
    // a larger body.
    l.body = SpriteBox{0, 0, w, h};
    l.duration = 1000;
    return pieces::Still(c, l);
}

// Rows of bricks over a rectangle.
void Bricks(Canvas& c, int left, int top, int right, int bottom, Colour brick, Colour mortar) {
    // Mortar first over the whole area; the bricks then leave it showing between them. Each brick
    // is 30 x 14 in a cell of 32 x 16, which makes joints two pixels wide.
    c.Fill(left, top, right, bottom, mortar);
    // Odd rows start half a brick further left, and max and min cut the bricks off at the
    // rectangle's edges. With left = 0, row 1 starts at x = -16: its first brick is cut to 0..15
    // and the next runs from 17 to 47. The area therefore need not be a multiple of the brick's
    // size.
    for (int y = top, row = 0; y < bottom; y += 16, ++row)
        for (int x = left - (row % 2) * 16; x < right; x += 32)
            c.Fill(std::max(x + 1, left), y + 1, std::min(x + 31, right), std::min(y + 15, bottom), brick);
}

// A column: base, fluted shaft, capital.
void Column(Canvas& c, int left, int right, int top, int bottom, Colour face) {
    // Base and capital have fixed heights, 18 and 16 pixels, and only the shaft between them
    // stretches. A column must be clearly taller than those 34 pixels together.
    const Colour shade = MixColour(face, 0x000000, 1, 4);
    InkedRect(c, left, bottom - 18, right, bottom, shade);
    InkedRect(c, left + 8, top + 16, right - 8, bottom - 18, face);
    // Grooves two pixels wide, one in every eight, kept clear of the shaft's outline. The small
    // pillar, from 2 to 46, gets them at 16, 24 and 32.
    for (int x = left + 14; x < right - 10; x += 8) c.Fill(x, top + 20, x + 2, bottom - 20, shade);
    // The capital's lower slab comes first, so that the narrower one above overlaps its upper
    // edge.
    InkedRect(c, left, top + 4, right, top + 16, shade);
    InkedRect(c, left + 4, top, right - 4, top + 6, face);
}

// A robed figure on a plinth; `pose` 0 arms down, 1 an arm raised, 2 kneeling with a bowl.
void Figure(Canvas& c, int w, int h, Colour face, int pose) {
    const Colour shade = MixColour(face, 0x000000, 1, 4);
    const int cx = w / 2, plinth = h - 28;
    InkedRect(c, 6, plinth, w - 6, h, shade);
    c.Fill(14, plinth + 10, w - 14, plinth + 14, MixColour(shade, 0x000000, 1, 3));
    // Standing figures begin at a quarter of the height, while a kneeling one is measured up from
    // the plinth and so has a body 50 pixels tall at any frame height. In 80 x 160 the plinth is
    // at 132: standing, the body runs from 60 to 132; kneeling, from 82 to 132.
    const int top = pose == 2 ? plinth - 70 : h / 4;
    InkedRect(c, cx - w / 6, top + 20, cx + w / 6, plinth, face);  // body
    InkedDisc(c, cx, top + 8, w / 7, face);                        // head
    if (pose == 1) InkedStroke(c, cx - w / 6, top + 30, cx - w / 3, top - 4, 6, face);
    // After the body, so that the bowl is held in front of it.
    if (pose == 2) InkedEllipse(c, cx, top + 44, w / 4, 8, kGold);
    if (pose == 0) {
        InkedStroke(c, cx - w / 6, top + 28, cx - w / 5, top + 70, 5, face);
        InkedStroke(c, cx + w / 6, top + 28, cx + w / 5, top + 70, 5, face);
    }
}

// A cloud of `puffs` puffs.
void Cloud(Canvas& c, int w, int h, int puffs) {
    // The puffs overlap by half: four of them across 180 pixels have their centres at 36, 72, 108
    // and 144 and reach 36 to each side. Even ones sit four pixels above the middle and odd ones
    // four below, which breaks up the outline.
    for (int k = 0; k < puffs; ++k)
        InkedEllipse(c, w * (k + 1) / (puffs + 1), h / 2 + (k % 2 ? 4 : -4), w / (puffs + 1), h / 3, kWhite);
    // A loop of its own, because the grey undersides must lie over all the white puffs; in the
    // first loop each new puff would cover part of its neighbour's shade.
    for (int k = 0; k < puffs; ++k) c.Ellipse(w * (k + 1) / (puffs + 1), h / 2 + 10, w / (puffs + 2), h / 6, 0xD8E0E8);
}

// An arched doorway in a stone frame; `leaves` 2 draws a closed double door.
void Doorway(Canvas& c, int w, int h, Colour frame, int leaves) {
    InkedRect(c, 0, 24, w, h, frame);
    InkedEllipse(c, w / 2, 28, w / 2 - 2, 24, frame);
    // The opening leaves a frame of 20 pixels on either side. `top` is where its straight sides
    // begin; the dark ellipse around that row rounds off the head above it, up to row 26.
    const int l = 20, r = w - 20, top = 48;
    c.Ellipse(w / 2, top, (r - l) / 2, 22, 0x201810);
    c.Fill(l, top, r, h, 0x201810);
    if (leaves == 2) {
        // The leaves stop one pixel short of the middle on each side, so a dark slit two pixels
        // wide parts them. They start at `top`, which leaves the arch above them dark.
        InkedRect(c, l + 2, top, w / 2 - 1, h, kWood);
        InkedRect(c, w / 2 + 1, top, r - 2, h, kWood);
        // Painted over both leaves, since it sits across the slit.
        InkedDisc(c, w / 2, top + 10, 14, kGold);  // the sun over the door
        c.Disc(w / 2 - 8, top + 80, 3, kGold);
        c.Disc(w / 2 + 8, top + 80, 3, kGold);
    }
    for (int y = 40; y < h; y += 24) c.Fill(2, y, 18, y + 2, MixColour(frame, 0, 1, 3));
}

// A flight of `steps` steps rising to the right (mirrored rising to the left); `rail` adds a
// railing, `top` draws the landing at the top of the flight.
void Steps(Canvas& c, int w, int h, int steps, bool leftward, bool rail, bool top, Colour face) {
    // Whole pixels only: if `steps` does not divide the width and the height, a strip stays bare
    // at the high end and at the top. The sizes in the table of Props all divide evenly.
    const int sw = w / steps, sh = h / steps;
    for (int i = 0; i < steps; ++i) {
        // Step 0 is the lowest. It stands at the left, or at the right when the flight rises
        // leftward. Each step is a block from its tread down to the ground, so no gap can open
        // below it. With 128 x 96 and four steps the blocks start at x = 0, 32, 64 and 96, with
        // their tops at 72, 48, 24 and 0.
        const int x = leftward ? w - (i + 1) * sw : i * sw;
        InkedRect(c, x, h - (i + 1) * sh, x + sw, h, face);
        c.Fill(x, h - (i + 1) * sh, x + sw, h - (i + 1) * sh + 3, MixColour(face, 0xFFFFFF, 1, 3));
    }
    if (top) {  // the landing over the last step, on a post
        // The landing takes the half of the frame where the flight is highest, so it changes sides
        // with `leftward`.
        const int left = leftward ? 1 : w / 2, right = leftward ? w / 2 : w - 1;
        InkedRect(c, left, 1, right, sh / 2, face);
        InkedRect(c, (left + right) / 2 - 4, sh / 2, (left + right) / 2 + 4, h - sh, MixColour(face, 0, 1, 3));
    }
    if (rail) {
        // The rail is drawn over steps already painted, so a flight with `rail` holds both. It
        // starts 30 pixels above the first tread, the same height as the posts.
        InkedStroke(c, leftward ? w - 4 : 4, h - sh - 30, leftward ? 4 : w - 4, 4, 3, kDarkWood);
        for (int i = 0; i < steps; i += 2) {
            // The middle of the step, counted from the low end. Every second step carries a post:
            // in the 128 x 96 flight the first stands at x = 16, from row 72 up to 42.
            const int x = leftward ? w - i * sw - sw / 2 : i * sw + sw / 2;
            Stroke(c, x, h - (i + 1) * sh, x, h - (i + 1) * sh - 30, 2, kDarkWood);
        }
    }
}

// A house: walls, a roof, a door and windows.
void House(Canvas& c, int w, int h, Colour wall, Colour roof, int floors) {
    const int eaves = h / 3;
    InkedRect(c, 8, eaves, w - 8, h, wall);
    // The roof's slopes, in ink: as x moves inwards the row climbs from the eaves to 0 and the
    // span shrinks from both ends. For a house of 192 x 176 the eaves are at 58; x = 48 gives row
    // 29 and a span from 48 to 144.
    for (int x = 0; x <= w / 2; ++x) c.Fill(x, eaves - x * eaves / (w / 2), w - x, eaves - x * eaves / (w / 2) + 3, kInk);
    // The second pass starts three rows lower and fills down to the eaves. It covers the ink lines
    // inside the roof and leaves only those along the slopes.
    for (int x = 2; x <= w / 2; ++x) c.Fill(x, eaves - x * eaves / (w / 2) + 3, w - x, eaves, roof);
    InkedRect(c, w / 2 - 14, h - 48, w / 2 + 14, h, kDarkWood);
    for (int f = 0; f < floors; ++f) {
        const int y = eaves + 14 + f * 44;
        // `floors` is an upper limit: a row of windows that would end below h - 52, close to the
        // top of the door, stops the loop. At 192 x 176 the first row ends at 96, within the limit
        // of 124; a second would end at 140 and is left out.
        if (y + 24 > h - 52) break;
        InkedRect(c, 20, y, 44, y + 24, 0x304860);
        InkedRect(c, w - 44, y, w - 20, y + 24, 0x304860);
    }
}

// A rock of layered blobs.
void Rock(Canvas& c, int w, int h, Colour face) {
    // The centre lies a third of the height above the bottom and the ellipse reaches down by the
    // same third, so the rock rests on the frame's last rows. The second blob sits higher and to
    // the left to break the symmetry.
    InkedEllipse(c, w / 2, h - h / 3, w / 2 - 2, h / 3, face);
    InkedEllipse(c, w / 2 - w / 8, h / 2, w / 3, h / 3, face);
    c.Ellipse(w / 2 - w / 5, h / 2 - h / 8, w / 8, h / 10, MixColour(face, 0xFFFFFF, 1, 3));
}

// Branching coral.
void Coral(Canvas& c, int w, int h, Colour face, int branches) {
    const int cx = w / 2;
    for (int i = 0; i < branches; ++i) {
        // Tips are spread evenly from 8 to w - 8 and alternate between two heights. Four branches
        // across 80 pixels end at 8, 29, 50 and 72. The max keeps a single branch from dividing by
        // zero.
        const int tipX = 8 + i * (w - 16) / std::max(branches - 1, 1), tipY = 10 + (i % 2) * h / 5;
        // Each branch bends at half height, halfway between the root and its tip. Both strokes use
        // that same point, so they join, the upper one thinner.
        InkedStroke(c, cx, h - 4, (cx + tipX) / 2, h / 2, 7, face);
        InkedStroke(c, (cx + tipX) / 2, h / 2, tipX, tipY, 5, face);
        c.Disc(tipX, tipY, 4, MixColour(face, 0xFFFFFF, 1, 2));
    }
    // Last, to cover the place where all the branches start.
    InkedEllipse(c, cx, h - 6, w / 5, 6, MixColour(face, 0x000000, 1, 3));
}

// A stone slab carved with a sign: the four boss stones and the quiz board.
void Tablet(Canvas& c, int w, int h, Colour face, Colour mark, int sign) {
    InkedRect(c, 4, 10, w - 4, h, face);
    InkedEllipse(c, w / 2, 12, w / 2 - 4, 10, face);
    const int cx = w / 2, cy = h / 2;
    // Any sign outside 0..3 leaves the slab blank.
    switch (sign) {
        case 0: InkedDisc(c, cx, cy, w / 5, mark); break;                                // sun
        case 1: InkedEllipse(c, cx, cy, w / 4, w / 8, mark); c.Disc(cx, cy, w / 12, kInk); break;  // eye
        case 2: Star(c, cx, cy, w / 4, 5, 0, mark); break;                               // star
        case 3: InkedStroke(c, cx - w / 5, cy + w / 5, cx + w / 5, cy - w / 5, 5, mark);  // a crossed mark
                InkedStroke(c, cx - w / 5, cy - w / 5, cx + w / 5, cy + w / 5, 5, mark); break;
        default: break;
    }
}

// A hole in a rock; `side` -1 opens to the left, 1 to the right, 0 upward.
void Hole(Canvas& c, int w, int h, int side) {
    Rock(c, w, h, 0x6A5A50);
    // Only the opening moves with `side`; the rock keeps its shape. In a frame of 112 the shift is
    // 18 either way, which puts the centre at 38 or 74, since the division rounds toward zero for
    // both signs.
    const int cx = w / 2 + side * w / 6, cy = side == 0 ? h / 3 : h / 2;
    c.Ellipse(cx, cy, side == 0 ? w / 3 : w / 6, side == 0 ? h / 6 : h / 4, kInk);
    // Slightly smaller than the ink below it, which remains as a dark rim.
    c.Ellipse(cx, cy, side == 0 ? w / 3 - 4 : w / 6 - 4, side == 0 ? h / 6 - 3 : h / 4 - 4, 0x200C18);
    for (int i = 0; i < 3; ++i) c.Disc(cx - w / 10 + i * w / 10, cy + (side == 0 ? 0 : h / 8), 3, 0xB04070);  // tentacle tips
}

SpriteSet Props() {
    SpriteSet set;
    // Files the sprite under action 5. A name used a second time would replace the earlier prop
    // without a word, so names must stay unique.
    const auto put = [&set](const char* name, SpriteSpec sprite) { set[name][5] = std::move(sprite); };

    // Crates, walls and pillars.
    put("normalbox", Standing(64, 64, [](Canvas& c, int w, int h) {
        InkedRect(c, 2, 2, w - 2, h - 1, kWood);
        c.Frame(6, 6, w - 6, h - 5, 3, kDarkWood);
        InkedStroke(c, 8, 8, w - 8, h - 8, 3, kDarkWood);
    }));
    put("PILLAR_MINI", Standing(48, 112, [](Canvas& c, int w, int h) { Column(c, 2, w - 2, 0, h, kStone); }));
    put("WALL00", Standing(128, 128, [](Canvas& c, int w, int h) { Bricks(c, 0, 0, w, h, kBrick, kMortar); }, true));
    put("WALL01", Standing(128, 96, [](Canvas& c, int w, int h) {
        Bricks(c, 0, 24, w, h, kDarkStone, 0x4A4844);
        // Stubs on the wall's upper edge at row 24. Even ones start at 16 and are eight pixels
        // tall; for odd ones the start is 24 as well and nothing is drawn. At 128 wide that leaves
        // stubs at 0 and 64.
        for (int x = 0; x < w; x += 32) c.Fill(x, 16 + (x / 32 % 2) * 8, x + 20, 24, kDarkStone);  // a broken top
    }));
    put("WALL02", Standing(96, 160, [](Canvas& c, int w, int h) {
        Bricks(c, 0, 16, w, h, kStone, kDarkStone);
        // Each block ends at row 16, exactly where the bricks begin.
        for (int x = 0; x < w; x += 32) InkedRect(c, x + 1, 1, x + 19, 16, kStone);  // battlements
        InkedRect(c, w / 2 - 14, 30, w / 2 + 14, 80, 0x202838);  // a window slit
        c.Ellipse(w / 2, 30, 14, 10, 0x202838);
    }));
    put("PILLAR_L", Standing(96, 256, [](Canvas& c, int w, int h) {
        // Half of a gateway: the column fills the outer 64 pixels and the lintel runs on to the
        // frame's edge. PILLAR_R mirrors it, so with their positions 96 pixels apart the two
        // lintels meet.
        Column(c, 0, 64, 16, h, kSandstone);
        InkedRect(c, 30, 0, w, 20, kDarkSand);  // the lintel reaching right
    }));
    put("PILLAR_R", Standing(96, 256, [](Canvas& c, int w, int h) {
        Column(c, 32, w, 16, h, kSandstone);
        InkedRect(c, 0, 0, w - 30, 20, kDarkSand);  // the lintel reaching left
    }));
    put("ST_orangepillar", Standing(64, 288, [](Canvas& c, int w, int h) {
        Column(c, 0, w, 0, h, 0xE08830);
        for (int y = 40; y < h - 30; y += 48) c.Fill(10, y, w - 10, y + 4, 0xA85818);
    }));

    // Statues.
    put("STATUE", Standing(88, 176, [](Canvas& c, int w, int h) { Figure(c, w, h, 0x8C9A90, 0); }));
    put("1st_statue02", Standing(80, 160, [](Canvas& c, int w, int h) { Figure(c, w, h, 0x9C9A90, 2); }));
    put("1st_statue03", Standing(80, 160, [](Canvas& c, int w, int h) {
        Figure(c, w, h, 0x7C8A98, 1);
        // Placed by hand for this size: at 80 x 160 the raised arm ends at 14, 36, just below the
        // bird. Another frame size moves the arm, and the bird must then be moved too.
        InkedEllipse(c, w / 2 - 20, 22, 10, 6, 0x7C8A98);  // a bird on the raised hand
    }));
    put("ST_2woman", Standing(72, 160, [](Canvas& c, int w, int h) {
        Figure(c, w, h, 0xD8D0C0, 0);
        InkedEllipse(c, w / 2, h - 60, w / 4, 34, 0xD8D0C0);  // a long dress
        // The hair covers the head that Figure drew, so the face is painted once more on top of
        // it.
        InkedEllipse(c, w / 2, 40, w / 6, 22, 0xB8A888);      // hair
        InkedDisc(c, w / 2, 40, w / 8, 0xD8D0C0);
    }));
    put("ST_3statue", Standing(160, 112, [](Canvas& c, int w, int h) {  // a lion with a man's head
        InkedRect(c, 4, h - 20, w - 4, h, kDarkSand);
        InkedEllipse(c, w / 2 + 16, h - 44, w / 3, 26, kSandstone);  // the body lying down
        InkedRect(c, 14, h - 40, 60, h - 22, kSandstone);           // fore paws
        InkedRect(c, 20, 14, 64, 66, 0x3060A0);                     // a striped head cloth
        // The stripes cross the whole cloth; the face painted next hides their middle and leaves
        // them at its sides.
        for (int y = 20; y < 66; y += 8) c.Fill(20, y, 64, y + 3, kGold);
        InkedDisc(c, 42, 36, 16, kSandstone);
        c.Fill(34, 32, 38, 35, kInk);
    }));
    put("ST_4statue", Standing(96, 128, [](Canvas& c, int w, int h) {  // a great stone head
        InkedRect(c, 8, h - 16, w - 8, h, kDarkStone);
        InkedRect(c, 16, 10, w - 16, h - 16, 0x888478);
        InkedRect(c, 24, 40, 40, 48, kInk);
        InkedRect(c, w - 40, 40, w - 24, 48, kInk);
        InkedRect(c, w / 2 - 6, 48, w / 2 + 6, 78, 0x6C685E);  // the nose
        InkedRect(c, 30, 90, w - 30, 96, 0x4C4840);
    }));

    // Clouds.
    put("CLOUD02", Standing(180, 80, [](Canvas& c, int w, int h) { Cloud(c, w, h, 4); }));
    put("CLOUD03", Standing(120, 60, [](Canvas& c, int w, int h) { Cloud(c, w, h, 3); }));
    put("CLOUD04", Standing(220, 90, [](Canvas& c, int w, int h) { Cloud(c, w, h, 5); }));

    // Gateways.
    put("ENDDOOR", Standing(128, 192, [](Canvas& c, int w, int h) { Doorway(c, w, h, kStone, 0); }));
    put("ENDDOOR2", Standing(160, 208, [](Canvas& c, int w, int h) { Doorway(c, w, h, kSandstone, 2); }));

    // Stairs: the ground flights (G), their front railings (F) and the tops (T); the two-way stairs.
    const struct {
        const char* name;
        int w, h, steps;
        bool leftward, rail, top;
        Colour face;
    } stairs[] = {
        {"STAIR00_G", 128, 96, 4, false, false, false, kStone},  {"STAIR00_F", 128, 96, 4, false, true, false, kStone},
        {"STAIR00_GT", 128, 64, 2, false, false, true, kStone},  {"STAIR00_FT", 128, 64, 2, false, true, true, kStone},
        {"STAIR01_G", 128, 96, 4, true, false, false, kSandstone}, {"STAIR01_F", 128, 96, 4, true, true, false, kSandstone},
        {"STAIR01_GT", 128, 64, 2, true, false, true, kSandstone}, {"STAIR01_FT", 128, 64, 2, true, true, true, kSandstone},
        {"2W_STAIR1", 256, 256, 8, false, true, false, 0x9A8A78},   {"2W_STAIR1T", 192, 96, 3, false, true, true, 0x9A8A78},
        {"2W_STAIR2", 256, 256, 8, true, true, false, 0x9A8A78},    {"2W_STAIR2T", 192, 96, 3, true, true, true, 0x9A8A78},
    };
    // Each painter takes a copy of its row. The table's sizes go to Standing, which hands them
    // back as w and h, so Steps and the frame cannot disagree.
    for (const auto& s : stairs)
        put(s.name, Standing(s.w, s.h, [s](Canvas& c, int w, int h) { Steps(c, w, h, s.steps, s.leftward, s.rail, s.top, s.face); }));

    // The village.
    put("ST_2stone", Standing(96, 64, [](Canvas& c, int w, int h) { Rock(c, w, h, 0x8A8478); }));
    put("ST_2building", Standing(192, 176, [](Canvas& c, int w, int h) { House(c, w, h, 0xE0D0B0, kRoof, 2); }));
    put("ST_2building2", Standing(128, 240, [](Canvas& c, int w, int h) { House(c, w, h, 0xC8B898, 0x385878, 3); }));
    put("ST_2building3", Standing(160, 128, [](Canvas& c, int w, int h) { House(c, w, h, 0xB89868, 0x6A4A28, 1); }));

    // Desert, forest and cave.
    put("ST_3cactus", Standing(72, 128, [](Canvas& c, int w, int h) {
        InkedRect(c, w / 2 - 10, 8, w / 2 + 10, h, 0x3A8A3A);
        InkedEllipse(c, w / 2, 10, 10, 8, 0x3A8A3A);
        InkedStroke(c, w / 2 - 10, 70, 10, 64, 8, 0x3A8A3A);
        // The arm turns upwards from the very point where the stroke before it ended; move one and
        // the other must follow.
        InkedStroke(c, 10, 64, 10, 36, 8, 0x3A8A3A);
        InkedStroke(c, w / 2 + 10, 54, w - 10, 50, 8, 0x3A8A3A);
        InkedStroke(c, w - 10, 50, w - 10, 26, 8, 0x3A8A3A);
        for (int y = 16; y < h - 4; y += 12) c.Fill(w / 2 - 2, y, w / 2 + 2, y + 2, 0xF0E8B0);  // spines
    }));
    put("ST_4tree", Standing(160, 240, [](Canvas& c, int w, int h) {  // a palm
        // The square makes the trunk lean more the higher it gets: the offset is 0 for the lowest
        // three pieces, 4 for the seventh and 15 for the last. That one lies at 95, 43, next to
        // the crown's centre at 96, 44, from which the leaves start.
        for (int i = 0; i < 12; ++i) InkedEllipse(c, w / 2 + (i * i) / 8, h - 10 - i * 17, 11, 10, 0x8A6A3A);
        const int tx = w / 2 + 16, ty = 44;
        const int leaves[][2] = {{-70, 10}, {-50, 40}, {70, 14}, {50, 44}, {0, -30}, {-30, -20}, {34, -22}};
        for (const auto& l : leaves) InkedStroke(c, tx, ty, tx + l[0], ty + l[1], 9, 0x3A8A3A);
        InkedDisc(c, tx - 6, ty + 8, 7, 0x6A4A28);
        InkedDisc(c, tx + 6, ty + 10, 7, 0x6A4A28);
    }));
    put("ST_5mushroom", Standing(96, 104, [](Canvas& c, int w, int h) {
        InkedRect(c, w / 2 - 10, h / 2, w / 2 + 10, h, 0xE8E0C8);
        InkedEllipse(c, w / 2, h / 2, w / 2 - 2, h / 3, 0x7048C0);
        for (int i = 0; i < 4; ++i) c.Disc(w / 4 + i * w / 6, h / 2 - 10 + (i % 2) * 8, 5, 0xC0F0FF);  // glowing spots
    }));
    put("ST_5stone", Standing(64, 136, [](Canvas& c, int w, int h) {  // a stalagmite
        for (int y = 0; y < h; ++y) {
            // Widens evenly from the tip downwards: 4 at row 0, 18 at row 68 and 31 at the last
            // row. With the ink one pixel further out that makes 32, half the frame, so the foot
            // just fills it.
            const int half = 4 + (w / 2 - 4) * y / h;
            c.Fill(w / 2 - half - 1, y, w / 2 + half + 1, y + 1, kInk);
            c.Fill(w / 2 - half, y, w / 2 + half, y + 1, MixColour(0x8A7A68, 0x5A4A3A, y, h));
        }
        for (int y = 20; y < h; y += 22) c.Fill(w / 2 - 4, y, w / 2 + 8, y + 3, 0x6A5A48);
    }));

    // The castle.
    put("ST_Cgolden", Standing(80, 104, [](Canvas& c, int w, int h) {  // a golden idol on a stand
        InkedRect(c, 8, h - 20, w - 8, h, 0x6A3A28);
        InkedRect(c, w / 2 - 16, 40, w / 2 + 16, h - 20, kGold);
        InkedDisc(c, w / 2, 28, 18, kGold);
        c.Fill(w / 2 - 8, 24, w / 2 - 4, 28, kDarkGold);
        c.Fill(w / 2 + 4, 24, w / 2 + 8, 28, kDarkGold);
        c.Disc(w / 2 - 10, 20, 3, 0xFFFFFF);
    }));
    put("ST_Cbox", Standing(88, 72, [](Canvas& c, int w, int h) {  // a treasure chest
        InkedRect(c, 4, 24, w - 4, h - 1, 0x7A3A1A);
        // A whole ellipse, whose lower half overlaps the front of the chest. The band and the lock
        // painted after it mark where the lid closes.
        InkedEllipse(c, w / 2, 26, w / 2 - 4, 18, 0x8A4A22);
        c.Fill(4, 24, w - 4, 30, kDarkGold);
        InkedRect(c, w / 2 - 8, 30, w / 2 + 8, 46, kGold);
        for (int i = 0; i < 4; ++i) c.Disc(16 + i * 18, 14, 5, kGold);  // coins spilling over
    }));
    put("ST_Cjong", Standing(112, 176, [](Canvas& c, int w, int h) {  // a bell in its frame
        InkedRect(c, 6, 14, 16, h, kDarkWood);
        InkedRect(c, w - 16, 14, w - 6, h, kDarkWood);
        InkedRect(c, 0, 4, w, 18, kWood);
        Stroke(c, w / 2, 18, w / 2, 36, 3, kInk);
        InkedEllipse(c, w / 2, 60, 30, 26, 0x4A7A6A);
        // Covers the lower half of the ellipse, so only its upper half remains, as the bell's
        // dome.
        InkedRect(c, w / 2 - 34, 60, w / 2 + 34, 120, 0x4A7A6A);
        c.Fill(w / 2 - 30, 100, w / 2 + 30, 106, 0x6A9A8A);
        InkedDisc(c, w / 2, 124, 6, 0x3A5A4A);
    }));
    put("ST_Ccas", Standing(320, 256, [](Canvas& c, int w, int h) {  // a castle keep with two towers
        Bricks(c, 60, 90, w - 60, h, 0x7A7884, 0x5A5864);
        // The towers come after the keep and overlap it by 20 pixels on each side, which makes
        // them stand in front.
        Bricks(c, 0, 40, 80, h, 0x6A6874, 0x4A4854);
        Bricks(c, w - 80, 40, w, h, 0x6A6874, 0x4A4854);
        for (int x = 0; x < w; x += 20) {
            // The battlements stand on whatever is below them: row 24 over the towers, whose
            // bricks start at 40, and row 74 over the keep, whose bricks start at 90. Each is 16
            // tall and so reaches exactly down to the wall.
            const int top = x < 80 || x >= w - 80 ? 24 : 74;
            c.Fill(x, top, x + 12, top + 16, 0x6A6874);
        }
        InkedRect(c, w / 2 - 30, h - 90, w / 2 + 30, h, 0x281810);
        c.Ellipse(w / 2, h - 90, 30, 24, 0x281810);
        for (int x : {30, w - 50}) InkedRect(c, x, 80, x + 20, 110, 0xF0C040);  // lit windows
        InkedStroke(c, 40, 24, 40, 0, 2, kInk);
        c.Fill(40, 0, 62, 10, 0xC02020);  // a flag
    }));
    const Colour bossStone[] = {0xC04030, 0x3070C0, 0x40A050, 0xD0A030};
    const char* bossStoneName[] = {"ST_Cbossstone1", "ST_Cbossstone2", "ST_Cbossstone3", "ST_Cbossstone4"};
    // One index picks the name, the colour and the carved sign, so the order of both arrays must
    // follow the cases in Tablet: stone 1 carries sign 0, the sun, and stone 4 the crossed mark.
    for (int i = 0; i < 4; ++i)
        put(bossStoneName[i], Standing(72, 120, [i, mark = bossStone[i]](Canvas& c, int w, int h) { Tablet(c, w, h, 0x5A5860, mark, i); }));

    // The sea.
    put("ST_coral", Standing(80, 104, [](Canvas& c, int w, int h) { Coral(c, w, h, 0xE05050, 4); }));
    put("ST_coral2", Standing(104, 80, [](Canvas& c, int w, int h) { Coral(c, w, h, 0xB060D0, 5); }));
    put("ST_bigcoral", Standing(176, 200, [](Canvas& c, int w, int h) { Coral(c, w, h, 0xF08040, 7); }));
    put("ST_Canemonhole1L", Standing(112, 96, [](Canvas& c, int w, int h) { Hole(c, w, h, -1); }));
    put("ST_Canemonhole1R", Standing(112, 96, [](Canvas& c, int w, int h) { Hole(c, w, h, 1); }));
    put("ST_Canemonhole2", Standing(144, 72, [](Canvas& c, int w, int h) { Hole(c, w, h, 0); }));

    // The quiz board: a question mark over the two answers.
    put("3st_problem", Standing(112, 144, [](Canvas& c, int w, int h) {
        // The post goes first and the board covers its upper end.
        InkedRect(c, w / 2 - 5, 90, w / 2 + 5, h, kDarkWood);
        InkedRect(c, 4, 4, w - 4, 96, kWood);
        c.Fill(10, 10, w - 10, 90, 0xF0E0B0);
        c.TextCentred(w / 2, 16, "?", 5, 0xC02020, kInk);
        // O and X stand 24 pixels to either side of the middle, at 32 and 80 in a board 112 wide.
        c.TextCentred(w / 4 + 4, 62, "O", 3, 0x2060C0);
        c.TextCentred(w * 3 / 4 - 4, 62, "X", 3, 0xC02020);
    }));
    return set;
}

}  // namespace

SpriteSet DemoPropSprites() { return Props(); }

}  // namespace datawriter
