// The mechanisms' documented values, typed in from their table: the defaults of every type.
#include "objects/mechanisms/MechanismRows.h"
#include "tests/objects/support/TypedRows.h"

namespace {

using namespace kztest;

// Default action 5 and no mirror; the door and the jail are contact objects that hurt on touch
// (with the spare flags), start airborne and with an air time of 100.
const Typed kMechanisms[] = {
    // id  name          base       cat ord flags                                       hp     att speed act life tiles var scale air
    {94,  "com_jump00",  kGround,   8,  1,  kN,                                         10000, 0,  7.0f},
    {108, "com_jumpL",   kGround,   8,  1,  kN,                                         10000, 0,  7.0f},
    {109, "com_jumpR",   kGround,   8,  1,  kN,                                         10000, 0,  7.0f},
    {256, "quiz",        kProp,     0,  0,  kN,                                         0,     0,  0.0f},
    {257, "switch",      kGround,   5,  1,  kN,                                         10000, 1,  7.0f},
    {259, "jail",        kFloating, 6,  4,  kN | ROW_CONTACT | ROW_HURT | ROW_SPARE,    10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
    {260, "bullet",      kGround,   5,  1,  kN,                                         10000, 5,  7.0f},
    {264, "door",        kFloating, 6,  3,  kN | ROW_CONTACT | ROW_HURT | ROW_SPARE,    10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
};

TEST(MechanismValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kMechanisms, kMechanismRows); }

}  // namespace
