// The moving platforms' documented values, typed in from their table: the defaults of every
// type and the way each belt pushes.
#include "objects/platforms/PlatformRows.h"
#include "objects/platforms/Platforms.h"
#include "tests/objects/support/TypedRows.h"

#include <iterator>

namespace {

using namespace kztest;

constexpr unsigned kAll = ROW_NO_MIRROR | ROW_HURT | ROW_SPARE;

// 10000 hit points, default action 5, no mirror, hurts on touch with the spare flags (the
// ground smoking stone without them); the floating members start airborne.
const Typed kPlatforms[] = {
    // id  name                 base       cat ord flags                     hp     att speed act life tiles
    {77,  "stepstone4",         kFloating, 8,  3,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {99,  "com_movingcarpet",   kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {100, "com_movingcarpet2",  kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {112, "X_2smokestone",      kGround,   3,  0,  ROW_NO_MIRROR | ROW_HURT, 10000, 0,  0.0f, 5,  0,   0},
    {117, "X_2movingstone",     kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {129, "X_4movingstone",     kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {130, "firebird",           kFloating, 8,  4,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {133, "X_5smokestone",      kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {272, "beltL_left",         kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {273, "beltL_center",       kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {274, "beltL_right",        kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {275, "beltR_left",         kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {276, "beltR_center",       kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
    {277, "beltR_right",        kFloating, 8,  0,  kAll,                     10000, 0,  0.0f, 5,  0,   8},
};

TEST(PlatformValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kPlatforms, kPlatformRows); }

// The L belts push left, the R belts right; the left end of the L belts and the right end of
// the R belts keep carrying a hero past their outer edge.
TEST(PlatformValues, TheBelts) {
    const BeltRule documented[] = {
        {272, true, BeltEnd::Left},    // beltL_left
        {273, true, BeltEnd::None},    // beltL_center
        {274, true, BeltEnd::None},    // beltL_right
        {275, false, BeltEnd::None},   // beltR_left
        {276, false, BeltEnd::None},   // beltR_center
        {277, false, BeltEnd::Right},  // beltR_right
    };
    EXPECT_EQ(std::size(kBelts), std::size(documented));
    for (const BeltRule& d : documented) {
        SCOPED_TRACE(d.id);
        EXPECT_EQ(BeltRuleOf(d.id).pushesLeft, d.pushesLeft);
        EXPECT_EQ(BeltRuleOf(d.id).end, d.end);
    }
}

}  // namespace
