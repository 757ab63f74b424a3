// The effects as their documentation gives them, typed in by hand: the defaults of each type
// and the frame of its animation at which it is removed (the variant; 0 where its owner or its
// life ends it).
#include "objects/effects/EffectRows.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

namespace {

using namespace kztest;

TEST(EffectValues, TheDefaultsOfEachEffect) {
    // All: category 8, 10000 hit points, default action 5, hurts on touch, the spare flags and
    // the enabled flag set, contact flag clear, tile bits 8, on the floating base.
    constexpr TypeBase F = TypeBase::Floating;
    const Typed typed[] = {
        // id   name             base cat ord flags         hp     att speed act life tiles ends at frame
        {161, "Effect_ATTACK",   F,   8,  4,  kH | kS,      10000, 0,  0.0f, 5,  0,   8,    4},
        {157, "Effect_ITEM",     F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    4},
        {169, "Effect_GROUND",   F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    6},
        {192, "effect_bexil1",   F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    6},
        {168, "Effect_ICE",      F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    9},
        {201, "pang",            F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    9},
        {162, "Effect_SMOKE",    F,   8,  2,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    6},
        {155, "Effect_SHOCK",    F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  260, 8,    0},
        {212, "hy_fire",         F,   8,  4,  kH | kS,      10000, 0,  0.0f, 5,  0,   8,    3},
        {211, "hy_ready",        F,   8,  4,  kH | kS,      10000, 0,  0.0f, 5,  0,   8,    0},
        {213, "hy_steady",       F,   8,  4,  kH | kS | kN, 10000, 0,  0.0f, 5,  0,   8,    0},
    };
    ExpectFamily(typed, kEffectRows);
}

}  // namespace
