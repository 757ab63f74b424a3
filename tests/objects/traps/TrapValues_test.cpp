// The traps' documented values, typed in from their tables: the defaults of every type, the
// trap interval and the wall turrets' missiles.
#include "objects/traps/TrapRows.h"
#include "objects/traps/Traps.h"
#include "tests/objects/support/TypedRows.h"

#include <iterator>

namespace {

using namespace kztest;

constexpr unsigned kHS = ROW_HURT | ROW_SPARE;

// Default action 5 and no mirror unless said.
const Typed kTraps[] = {
    // id  name                base       cat ord flags                 hp     att speed act life tiles
    {85,  "1st_trap00",        kGround,   3,  0,  kN | kH | ROW_IMMUNE,  10000, 0,  0.0f},
    {88,  "1st_rollingstone",  kFloating, 4,  3,  kHS,                   2,     0,  0.0f, 3,  0,   8},
    {92,  "com_firetrap",      kGround,   3,  0,  kN | kHS | ROW_IMMUNE, 10000, 0,  4.0f, 5,  0,   2},
    {101, "com_ball",          kFloating, 3,  1,  kHS,                   1,     0,  0.0f, 3,  0,   8},
    {102, "com_wormside",      kFloating, 3,  4,  kN | kHS,              10000, 0,  0.0f, 5,  0,   8},
    {250, "wallarchL",         kGround,   8,  1,  kN,                    10000, 0,  7.0f},
    {251, "wallarchR",         kGround,   8,  1,  kN,                    10000, 0,  7.0f},
    {252, "wallarchU",         kGround,   8,  1,  kN,                    10000, 0,  7.0f},
    {253, "wallarchD",         kGround,   8,  1,  kN,                    10000, 0,  7.0f},
    {261, "badcactus",         kGround,   3,  4,  kN | kH | ROW_IMMUNE,  10,    0,  0.0f, 5,  400},
    {265, "firetrapL",         kGround,   4,  0,  kN | kHS,              10000, 0,  4.0f, 5,  0,   2},
    {266, "firetrapR",         kGround,   4,  0,  kN | kHS,              10000, 0,  4.0f, 5,  0,   2},
    {268, "holystone1",        kFloating, 5,  0,  kHS,                   2,     0,  0.0f, 5,  0,   8},
    {269, "holystone2",        kFloating, 3,  0,  kHS,                   1,     0,  0.0f, 5,  0,   8},
    {270, "holystone3",        kFloating, 3,  0,  kHS,                   1,     0,  0.0f, 5,  0,   8},
    {271, "signallamp",        kGround,   8,  0,  kN,                    10000, 0,  7.0f},
};

TEST(TrapValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kTraps, kTrapRows); }

// The pause a first placement parameter picks: 0..9 by the table, 10 and above 50 steps.
TEST(TrapValues, TheTrapInterval) {
    const int steps[] = {200, 50, 100, 150, 200, 250, 300, 400, 500, 1000, 50, 50};
    for (int param = 0; param < static_cast<int>(std::size(steps)); ++param)
        EXPECT_EQ(TrapInterval(param), steps[param]) << param;
    EXPECT_EQ(TrapInterval(100), 50);
}

TEST(TrapValues, TheWallTurretsMissiles) {
    const TurretRule documented[] = {
        // id  missile dx  dy  facing
        {250, 150, 52, 70, 4},  // wallarchL: an arrow, to the left
        {251, 150, 52, 70, 1},  // wallarchR: an arrow, to the right
        {252, 255, 22, 38, 1},  // wallarchU: the arrow down
        {253, 254, 52, 38, 1},  // wallarchD: the arrow up
    };
    EXPECT_EQ(std::size(kTurrets), std::size(documented));
    for (const TurretRule& d : documented) {
        SCOPED_TRACE(d.id);
        const TurretRule& r = TurretRuleOf(d.id);
        EXPECT_EQ(r.missile, d.missile);
        EXPECT_EQ(r.dx, d.dx);
        EXPECT_EQ(r.dy, d.dy);
        EXPECT_EQ(r.facing, d.facing);
    }
}

}  // namespace
