// The enemy missiles' and flyers' documented values, typed in from their tables: the defaults
// of every type, and the step and the Move of each missile that differs from the others only by
// constants.
#include "objects/missiles/MissileRows.h"
#include "objects/missiles/Missiles.h"
#include "tests/objects/support/TypedRows.h"

#include <climits>
#include <iterator>

namespace {

using namespace kztest;

constexpr unsigned kHN = ROW_HURT | ROW_NO_MIRROR;

// Category 3 on the floating base, airborne (tile bits 8), default action 3 unless said.
const Typed kMissiles[] = {
    // id  name               base       cat ord flags hp     att speed act life tiles var scale air param
    {147, "X_marinemanFire", kFloating, 3,  3,  kH,   1,     0,  4.0f, 3,  0,   8},
    {150, "arrow",           kFloating, 3,  3,  kH,   1,     0,  4.0f, 3,  0,   8},
    {151, "stone",           kFloating, 3,  1,  kH,   1,     0,  0.0f, 3,  0,   8},
    {160, "tooth",           kFloating, 3,  3,  kH,   1,     1,  2.0f, 3,  200, 8,    0,  0.0f, 0,  4},
    {170, "stone_roll",      kFloating, 3,  3,  kH,   1,     0,  0.0f, 3,  0,   8},
    {174, "stone_wind",      kFloating, 3,  3,  kH,   10000, 0,  4.0f, 3,  0,   8},
    {175, "laser_wave",      kFloating, 3,  3,  kH,   10000, 0,  4.0f, 3,  0,   8},
    {176, "water_ball",      kFloating, 3,  3,  kH,   1,     0,  4.0f, 3,  0,   8},
    {177, "cow_face",        kFloating, 3,  3,  kH,   10000, 0,  4.0f, 3,  0,   8},
    {178, "tiger_face",      kFloating, 3,  3,  kH,   1,     0,  4.0f, 3,  0,   8},
    {179, "laser_wave2",     kFloating, 3,  3,  kH,   10000, 0,  4.0f, 3,  0,   8},
    {193, "afopis_sting",    kFloating, 3,  3,  kH,   10000, 0,  4.0f, 3,  0,   8},
    {194, "mummy_poison",    kFloating, 3,  3,  kH,   10000, 0,  4.0f, 3,  0,   8},
    {254, "arrowU",          kFloating, 3,  3,  kHN,  1,     0,  4.0f, 3,  0,   8},
    {255, "arrowD",          kFloating, 3,  3,  kHN,  1,     0,  4.0f, 3,  0,   8},
    {258, "firebirdfire",    kFloating, 3,  3,  kH,   1,     0,  4.0f, 5,  0,   8},
};

const Typed kFlyers[] = {
    // id  name        base       cat ord flags hp att speed act life tiles
    {19,  "airman",   kFloating, 3,  1,  kH,   1, 0,  0.0f, 3,  0,   8},
    {68,  "falcon",   kFloating, 3,  1,  kH,   1, 0,  0.0f, 3,  0,   8},
    {81,  "amon",     kFloating, 3,  4,  kH,   1, 0,  0.0f, 3,  0,   8},
    {82,  "bug",      kFloating, 3,  4,  kH,   1, 0,  0.0f, 3,  0,   8},
    {83,  "piranha",  kFloating, 3,  4,  kH,   1, 0,  0.0f, 3,  20,  8},
    {84,  "piranha2", kFloating, 3,  4,  kH,   1, 0,  0.0f, 3,  20,  8},
};

TEST(MissileValues, TheRowsAreTheDocumentedDefaults) {
    ExpectFamily(kMissiles, kMissileRows);
    ExpectFamily(kFlyers, kFlyerRows);
}

// Each missile's step and Move as its row in the family's table of moves and removals gives it.
TEST(MissileValues, TheMissilesSteps) {
    constexpr int kNone = 0;
    // A missile whose row names no area is never removed by its screen position.
    EXPECT_EQ(kAnywhere.left, INT_MIN);
    EXPECT_EQ(kAnywhere.top, INT_MIN);
    EXPECT_EQ(kAnywhere.right, INT_MAX);
    EXPECT_EQ(kAnywhere.bottom, INT_MAX);
    const MissileRule documented[] = {
        // an arrow: killed by a hero, steps by 5, drops 3 a step dead; gone past 641 ahead; a
        // floor kills it
        {.id = 150, .heroHit = true, .zeroDies = true, .diesDead = true, .glide = Glide::Steer, .step = 5,
         .deadDy = 3, .ahead = 641, .landDies = true},
        // the marineman's fire: as the arrow, and gone at once when dead
        {.id = 147, .heroHit = true, .zeroDies = true, .diesDead = true, .goneDead = true, .glide = Glide::Steer,
         .step = 5, .deadDy = 3, .ahead = 641, .landDies = true},
        // the arrow down: 5 down, 3 dead; gone below screen y 460
        {.id = 255, .heroHit = true, .zeroDies = true, .diesDead = true, .dy = 5, .deadDy = 3,
         .area = {INT_MIN, INT_MIN, INT_MAX, 460}, .ahead = 641, .landDies = true},
        // the arrow up: 5 up, 3 down dead; gone above screen y 20
        {.id = 254, .heroHit = true, .zeroDies = true, .diesDead = true, .dy = -5, .deadDy = 3,
         .area = {INT_MIN, 20, INT_MAX, INT_MAX}, .ahead = 641, .landDies = true},
        // the fire bird's fire: 5 down alive or dead, its life counts down; gone below 460
        {.id = 258, .heroHit = true, .zeroDies = true, .diesDead = true, .dy = 5, .deadDy = 5, .lifeCounts = true,
         .area = {INT_MIN, INT_MIN, INT_MAX, 460}, .landDies = true},
        // the water ball: steps by 5, also dead
        {.id = 176, .heroHit = true, .zeroDies = true, .glide = Glide::Steer, .step = 5, .glidesDead = true},
        // the tiger face: plays on, steps by 2; gone outside screen x 0..640
        {.id = 178, .zeroDies = true, .loop = true, .glide = Glide::Steer, .step = 2, .glidesDead = true,
         .area = {0, INT_MIN, 640, INT_MAX}},
        // the stone wind: plays on, steps by 10; gone past 641 ahead
        {.id = 174, .loop = true, .glide = Glide::Steer, .step = 10, .glidesDead = true, .ahead = 641},
        // the rolling stone: plays on, rolls its parameter + 1; the roll fall
        {.id = 170, .zeroDies = true, .loop = true, .diesDead = true, .glide = Glide::Roll, .glidesDead = true,
         .fall = {.add = 1, .limit = kNone, .bits = 8}, .drift = {.h = 10, .up = 20, .down = 50}},
        // the stone: gone outside screen x 5..635; a floor kills it; the stone fall
        {.id = 151, .zeroDies = true, .diesDead = true, .area = {5, INT_MIN, 635, INT_MAX}, .landDies = true,
         .fall = {.add = 1, .limit = 10, .bits = 8}, .drift = {.h = 20, .up = 20, .down = 100}},
        // the sting: plays on; gone at frame 5 or outside 0..640; a floor kills it; the sting fall
        {.id = 193, .zeroDies = true, .loop = true, .area = {0, INT_MIN, 640, INT_MAX}, .landDies = true,
         .lastFrame = 5, .fall = {.add = 2, .limit = kNone, .bits = 8}, .drift = {.h = 10, .up = 20, .down = 50}},
        // the poison: gone at frame 7 or outside 0..640
        {.id = 194, .area = {0, INT_MIN, 640, INT_MAX}, .lastFrame = 7},
    };
    EXPECT_EQ(std::size(kMissileRules), std::size(documented));
    for (const MissileRule& d : documented) {
        SCOPED_TRACE(d.id);
        const MissileRule& r = MissileRuleOf(d.id);
        EXPECT_EQ(r.heroHit, d.heroHit);
        EXPECT_EQ(r.zeroDies, d.zeroDies);
        EXPECT_EQ(r.loop, d.loop);
        EXPECT_EQ(r.diesDead, d.diesDead);
        EXPECT_EQ(r.goneDead, d.goneDead);
        EXPECT_EQ(r.glide, d.glide);
        EXPECT_EQ(r.step, d.step);
        EXPECT_EQ(r.glidesDead, d.glidesDead);
        EXPECT_EQ(r.dy, d.dy);
        EXPECT_EQ(r.deadDy, d.deadDy);
        EXPECT_EQ(r.lifeCounts, d.lifeCounts);
        EXPECT_EQ(r.area.left, d.area.left);
        EXPECT_EQ(r.area.top, d.area.top);
        EXPECT_EQ(r.area.right, d.area.right);
        EXPECT_EQ(r.area.bottom, d.area.bottom);
        EXPECT_EQ(r.ahead, d.ahead);
        EXPECT_EQ(r.landDies, d.landDies);
        EXPECT_EQ(r.lastFrame, d.lastFrame);
        EXPECT_EQ(r.fall.add, d.fall.add);
        EXPECT_EQ(r.fall.limit, d.fall.limit);
        EXPECT_EQ(r.fall.bits, d.fall.bits);
        EXPECT_EQ(r.drift.h, d.drift.h);
        EXPECT_EQ(r.drift.up, d.drift.up);
        EXPECT_EQ(r.drift.down, d.drift.down);
    }
    // The flyers drift by a tenth of their horizontal speed.
    EXPECT_EQ(kFlyerDrift.h, 10);
    EXPECT_EQ(kFlyerDrift.up, 0);
    EXPECT_EQ(kFlyerDrift.down, 0);
}

}  // namespace
