// Tavro's spells, Bexil's dragons with their flashes and fire, and Sorrin's blessing as their
// documentation gives them, typed in by hand: the defaults of each type and the frame at which
// a member ends (the variant).
#include "objects/magic/Magic.h"
#include "objects/magic/MagicRows.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace kztest;

constexpr TypeBase F = TypeBase::Floating;

TEST(MagicValues, TheDefaultsOfTavrosSpells) {
    // All float, set hurts on touch, the spare flags and the enabled flag, and start airborne.
    // The variant is the frame at which the member goes: the first sand storm and the huge
    // flame's first member spawn the next and go, the lightning, the ice, the third members and
    // the angel's cue at theirs.
    const Typed typed[] = {
        // id   name                    base cat ord flags              hp     att speed act life tiles var scale
        {228, "tavro_sandstorm1",       F,   7,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  100, 8,    2},
        {229, "tavro_sandstorm2",       F,   7,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  100, 8,    0},
        {230, "tavro_sandstorm3",       F,   7,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  100, 8,    2},
        {234, "tavro_lightning",        F,   7,  4,  kC | kH | kS | kN, 10000, 5,  0.0f, 5,  600, 8,    10},
        {166, "tavro_ice1",             F,   7,  4,  kC | kH | kS,      0,     3,  4.0f, 3,  100, 8,    8},
        {231, "tavro_hugeflame1",       F,   8,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  0,   8,    10},
        {232, "tavro_hugeflame2",       F,   8,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  100, 8,    0},
        {233, "tavro_hugeflame3",       F,   8,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  0,   8,    4},
        {173, "tavro_water1",           F,   7,  0,  kH | kS | kN,      10000, 1,  4.0f, 5,  100, 8,    0, 2.0f},
        {235, "tavro_water_back",       F,   8,  0,  kH | kS | kN,      0,     0,  0.0f, 5,  200, 8,    0},
        {236, "tavro_dropwater1",       F,   7,  4,  kH | kS | kN,      0,     0,  4.0f, 5,  0,   8,    0},
        {237, "tavro_dropwater2",       F,   7,  4,  kH | kS | kN,      0,     0,  4.0f, 5,  0,   8,    0},
        {238, "tavro_dropwater3",       F,   7,  4,  kH | kS | kN,      0,     0,  4.0f, 5,  0,   8,    0},
        {239, "tavro_dropwater4",       F,   7,  4,  kH | kS | kN,      0,     0,  4.0f, 5,  0,   8,    0},
        {240, "tavro_dropwater5",       F,   7,  4,  kH | kS | kN,      0,     0,  4.0f, 5,  0,   8,    0},
        {221, "tavro_angeliscomming",   F,   8,  4,  kH | kS | kN,      0,     0,  0.0f, 5,  500, 8,    7},
        {222, "tavro_angel",            F,   8,  0,  kH | kS | kN,      10000, 0,  0.0f, 5,  100, 8,    0, 2.0f},
        {220, "tavro_angel_back",       F,   8,  0,  kH | kS | kN,      0,     0,  0.0f, 5,  0,   8,    0},
        {223, "tavro_angelfeather1",    F,   8,  4,  kH | kS,           0,     0,  0.0f, 5,  0,   8,    0},
        {224, "tavro_angelfeather2",    F,   8,  4,  kH | kS,           0,     0,  0.0f, 5,  0,   8,    0},
        {225, "tavro_angelfeather3",    F,   8,  4,  kH | kS,           0,     0,  0.0f, 5,  0,   8,    0},
        {226, "tavro_angelfeather4",    F,   8,  4,  kH | kS,           0,     0,  0.0f, 5,  0,   8,    0},
        {227, "tavro_angelfeather5",    F,   8,  4,  kH | kS,           0,     0,  0.0f, 5,  0,   8,    0},
    };
    ExpectFamily(typed, kSpellRows);
}

TEST(MagicValues, TheDefaultsOfTheDragonsAndTheBlessing) {
    // The dragons start grounded (tile bits 2), their flashes, fire and the blessing airborne.
    // The variant: the frame at which a flash or a fire is removed.
    const Typed typed[] = {
        // id   name                    base cat ord flags              hp     att speed act life  tiles var
        {183, "bexil_dragon1",          F,   7,  3,  kC | kH | kS,      10000, 0,  4.0f, 3,  2000, 2,    0},
        {184, "bexil_dragon2",          F,   7,  3,  kC | kH | kS,      10000, 0,  4.0f, 3,  2000, 2,    0},
        {185, "bexil_dragon3",          F,   7,  3,  kC | kH | kS,      10000, 0,  4.0f, 3,  2000, 2,    0},
        {215, "bexil_dragon4",          F,   7,  3,  kC | kH | kS,      10000, 0,  4.0f, 3,  2000, 2,    0},
        {186, "dragon1_fire1",          F,   8,  4,  kH | kS,           100,   0,  0.0f, 3,  0,    8,    3},
        {188, "dragon2_fire1",          F,   8,  4,  kH | kS,           100,   0,  0.0f, 3,  0,    8,    3},
        {190, "dragon3_fire1",          F,   8,  4,  kH | kS,           100,   0,  0.0f, 3,  0,    8,    3},
        {216, "dragon4_fire1",          F,   8,  4,  kH | kS,           100,   0,  0.0f, 3,  0,    8,    3},
        {187, "dragon1_fire2",          F,   7,  4,  kC | kH | kS,      1,     0,  4.0f, 3,  0,    8,    6},
        {189, "dragon2_fire2",          F,   7,  4,  kC | kH | kS,      1,     1,  4.0f, 3,  0,    8,    7},
        {191, "dragon3_fire2",          F,   7,  4,  kC | kH | kS,      1,     2,  4.0f, 3,  0,    8,    13},
        {217, "dragon4_fire2",          F,   7,  4,  kC | kH | kS,      1,     5,  4.0f, 3,  0,    8,    13},
        {197, "sorrin_godblessyou",     F,   8,  4,  kH | kS | kN,      10000, 0,  0.0f, 5,  500,  8,    0},
    };
    ExpectFamily(typed, kDragonRows);
}

// What sets the four dragons apart: where they keep beside their hero and how fast they catch
// up, how they leave, the frames, sound, flash and fire of their attack.
TEST(MagicValues, ThePerDragonConstants) {
    struct Row {
        int id;
        int side;              // side offset in the middle band
        int slowX;             // slow catch-up divisor across
        int deadY, slowY;      // slow catch-up down: dead zone / divisor
        bool above;            // stays at least 100 pixels above the hero
        int leftAt;            // removed on the way out when screen y is at most this
        int fireFrom, fireTo;  // attack frames
        int sound;
        int flash, fire;
        DragonPoint flashAt, fireAt;  // facing left: x + left, y + leftDy; facing right: x + right, y + rightDy
        int fires;
    };
    const Row rows[] = {
        // id  side slowX dead slowY above gone frames  sound flash fire  flash at               fire at               fires
        {183, 100, 20,   30,  20,   false, 0,   3, 3,   1047, 186,  187, {60, -30, 30, 30},    {45, -5, 0, 0},       1},
        {184, 50,  40,   30,  40,   false, 0,   3, 3,   1050, 188,  189, {140, 10, 100, 100},  {140, 10, 100, 100},  1},
        {185, 50,  60,   200, 60,   true,  4,   6, 10,  1053, 190,  191, {145, -20, 100, 120}, {145, -20, 100, 120}, 1},
        {215, 50,  60,   220, 60,   true,  4,   6, 10,  1056, 216,  217, {145, -20, 100, 120}, {145, -20, 100, 120}, 3},
    };
    ASSERT_EQ(std::size(kDragonRules), std::size(rows));
    auto expectPoint = [](const DragonPoint& got, const DragonPoint& want, const char* what) {
        EXPECT_EQ(got.left, want.left) << what;
        EXPECT_EQ(got.right, want.right) << what;
        EXPECT_EQ(got.leftDy, want.leftDy) << what;
        EXPECT_EQ(got.rightDy, want.rightDy) << what;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const DragonRule& d = DragonRuleOf(r.id);
        EXPECT_EQ(d.side, r.side);
        EXPECT_EQ(d.slowX, r.slowX);
        EXPECT_EQ(d.deadY, r.deadY);
        EXPECT_EQ(d.slowY, r.slowY);
        EXPECT_EQ(d.above, r.above);
        EXPECT_EQ(d.leftAt, r.leftAt);
        EXPECT_EQ(d.fireFrom, r.fireFrom);
        EXPECT_EQ(d.fireTo, r.fireTo);
        EXPECT_EQ(d.sound, r.sound);
        EXPECT_EQ(d.flash, r.flash);
        EXPECT_EQ(d.fire, r.fire);
        expectPoint(d.flashAt, r.flashAt, "flash");
        expectPoint(d.fireAt, r.fireAt, "fire");
        EXPECT_EQ(d.fires, r.fires);
    }
}

// The dragons' fire: 3 pixels across and 5 down a step (plus twice its first parameter); the
// fourth's fan 3/6, 5/5 and 7/4 by its second parameter; where on the screen each may fly.
TEST(MagicValues, TheDragonsFire) {
    EXPECT_EQ(kDragonFlight.across, 3);
    EXPECT_EQ(kDragonFlight.down, 5);
    const DragonFlight fan[] = {{3, 6}, {5, 5}, {7, 4}};
    ASSERT_EQ(std::size(kDragonFan), std::size(fan));
    for (std::size_t k = 0; k < std::size(fan); ++k) {
        EXPECT_EQ(kDragonFan[k].across, fan[k].across) << k;
        EXPECT_EQ(kDragonFan[k].down, fan[k].down) << k;
    }
    struct Row {
        int id;
        bool fan;
        kit::ScreenArea area;
    };
    const Row rows[] = {
        {187, false, {50, 0, 590, 380}},  // dragon 1's: screen x 50..590, y 0..380
        {189, false, {0, 0, 640, 430}},   // dragons 2 and 3's: x 0..640, y 0..430
        {191, false, {0, 0, 640, 430}},
        {217, true, {0, 0, 640, 400}},    // dragon 4's: x 0..640, y 0..400
    };
    ASSERT_EQ(std::size(kDragonFireRules), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const DragonFireRule& f = DragonFireRuleOf(r.id);
        EXPECT_EQ(f.fan, r.fan);
        EXPECT_EQ(f.area.left, r.area.left);
        EXPECT_EQ(f.area.top, r.area.top);
        EXPECT_EQ(f.area.right, r.area.right);
        EXPECT_EQ(f.area.bottom, r.area.bottom);
    }
}

}  // namespace
