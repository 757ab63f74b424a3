// The heroes' shots as their documentation gives them, typed in by hand: the defaults of each
// type, the frame that ends the muzzle blast, the birds' trail and shards, the sword's shadow
// and the start mark, and the pixels a note flies a step.
#include "objects/shots/ShotRows.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

namespace {

using namespace kztest;

TEST(ShotValues, TheDefaultsOfEachShot) {
    // All float, start airborne (tile bits 8) and set hurts on touch, the spare flags and the
    // enabled flag; the attack shots (category 7) also the contact flag and speed factor 4.0;
    // the effect-like ones (198, 199, 180) no contact flag, a fixed facing and no speed factor.
    // The variant: the frame at which it is removed, or a note's pixels a step.
    constexpr TypeBase F = TypeBase::Floating;
    const Typed typed[] = {
        // id   name                    base cat ord flags           hp     att speed act life tiles variant
        {181, "tavro_cannon1",          F,   7,  3,  kC | kH | kS,   1,     0,  4.0f, 3,  0,   8,    0},
        {182, "tavro_cannon2",          F,   7,  3,  kC | kH | kS,   10000, 0,  4.0f, 3,  0,   8,    3},
        {195, "bexil_bird1",            F,   7,  3,  kC | kH | kS,   1,     0,  4.0f, 3,  0,   8,    0},
        {196, "bexil_bird2",            F,   7,  3,  kC | kH | kS,   10000, 4,  4.0f, 3,  0,   8,    0},
        {198, "bexil_birdstorm",        F,   8,  3,  kH | kS | kN,   10000, 0,  0.0f, 3,  0,   8,    5},
        {199, "bexil_birdshard",        F,   8,  3,  kH | kS | kN,   10000, 0,  0.0f, 3,  0,   8,    5},
        {167, "sorrin_shadowofsword",   F,   7,  3,  kC | kH | kS,   10000, 3,  4.0f, 5,  0,   8,    3},
        {180, "sorrin_startmagic",      F,   8,  4,  kH | kS | kN,   10000, 0,  0.0f, 5,  0,   8,    7},
        {163, "note1",                  F,   7,  1,  kC | kH | kS,   10,    1,  4.0f, 5,  3,   8,    16},
        {164, "note2",                  F,   7,  1,  kC | kH | kS,   10,    1,  4.0f, 5,  20,  8,    14},
        {165, "note3",                  F,   7,  1,  kC | kH | kS,   10,    3,  4.0f, 5,  30,  8,    12},
    };
    ExpectFamily(typed, kShotRows);
}

}  // namespace
