// The hidden triggers as their documentation gives them, typed in by hand: the defaults of
// each type and whether a kill zone leaves smoke where the hero reappears (the variant).
#include "objects/hidden/HiddenRows.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

namespace {

using namespace kztest;

TEST(HiddenValues, TheDefaultsOfEachTrigger) {
    // All: category 10, draw order 3, 10000 hit points, default action 5, tile bits 8, no
    // mirror, hurts on touch, the spare flags and the enabled flag, on the floating base.
    constexpr TypeBase F = TypeBase::Floating;
    const Typed typed[] = {
        // id   name          base cat ord flags              hp     att speed act life tiles smoke
        {204, "hidden_0B",    F,   10, 3,  kC | kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    0},
        {206, "hidden_0B2",   F,   10, 3,  kC | kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    0},
        {202, "hidden_0K",    F,   10, 3,  kH | kS | kN,      10000, 0,  0.0f, 5,  0,   8,    1},
        {205, "hidden_0K2",   F,   10, 3,  kH | kS | kN,      10000, 0,  0.0f, 5,  0,   8,    0},
        {203, "hidden_0L",    F,   10, 3,  kH | kS | kN,      10000, 0,  0.0f, 5,  0,   8,    0},
    };
    ExpectFamily(typed, kHiddenRows);
}

}  // namespace
