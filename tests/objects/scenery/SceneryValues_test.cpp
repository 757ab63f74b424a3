// The animated scenery's documented values, typed in from its table: the defaults of every
// type and the way each dune pushes.
#include "objects/scenery/SceneryRows.h"
#include "tests/objects/support/TypedRows.h"

namespace {

using namespace kztest;

// Default action 5, no mirror; the floating members start airborne; the goo has attack 1,
// speed factor 7.0 and the immune flag; a dune's variant is the way it pushes, -1 left, 1 right.
const Typed kScenery[] = {
    // id  name            base       cat ord flags                              hp     att speed act life tiles var
    {69,  "flame_right",   kFloating, 3,  2,  kN,                                10000, 0,  0.0f, 5,  0,   8},
    {70,  "flame_left",    kFloating, 3,  2,  kN,                                10000, 0,  0.0f, 5,  0,   8},
    {71,  "flame_front",   kFloating, 3,  2,  kN,                                10000, 0,  0.0f, 5,  0,   8},
    {116, "X_2goo",        kGround,   5,  4,  kN | ROW_IMMUNE,                   10000, 1,  7.0f, 5,  0,   0},
    {119, "X_3duneL1",     kFloating, 3,  0,  kN | ROW_HURT | ROW_SPARE,         10000, 0,  0.0f, 5,  0,   8,    -1},
    {120, "X_3duneL2",     kFloating, 3,  0,  kN | ROW_HURT | ROW_SPARE,         10000, 0,  0.0f, 5,  0,   8,    -1},
    {121, "X_3duneR1",     kFloating, 3,  0,  kN | ROW_HURT | ROW_SPARE,         10000, 0,  0.0f, 5,  0,   8,    1},
    {122, "X_3duneR2",     kFloating, 3,  0,  kN | ROW_HURT | ROW_SPARE,         10000, 0,  0.0f, 5,  0,   8,    1},
    {124, "X_3bone",       kGround,   3,  4,  kN | ROW_HURT,                     10,    0,  0.0f, 5,  0,   0},
    {127, "X_4anitree",    kFloating, 3,  2,  kN,                                10000, 0,  0.0f, 5,  0,   8},
    {138, "X_stoneani",    kFloating, 3,  0,  kN,                                10000, 0,  0.0f, 5,  0,   8},
    {148, "X_8waves",      kFloating, 3,  2,  kN,                                10000, 0,  0.0f, 5,  0,   8},
    {267, "fireflame",     kFloating, 3,  2,  kN,                                10000, 0,  0.0f, 5,  0,   8},
};

TEST(SceneryValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kScenery, kSceneryRows); }

// The dunes push 1 pixel a call: L1 and L2 left, R1 and R2 right; nothing else pushes.
TEST(SceneryValues, TheDunesPush) {
    for (const TypeRow& r : kSceneryRows) {
        SCOPED_TRACE(r.id);
        const int way = r.id == 119 || r.id == 120 ? -1 : r.id == 121 || r.id == 122 ? 1 : 0;
        EXPECT_EQ(r.variant, way);
    }
}

}  // namespace
