// Effects: type id, sprite name, draw order, no mirror, life, and the frame that ends it (the
// variant; 0 where something else ends it). All: category 8 (neutral), 10000 hit points,
// default action 5, hurts on touch, the spare flags and the enabled flag set, contact flag
// clear, airborne (tile bits 8), on the floating base.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Effect(int id, const char* name, int order, bool noMirror, int life, int endFrame) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = CATEGORY_NEUTRAL, .order = order,
                   .flags = ROW_HURT | ROW_SPARE | (noMirror ? ROW_NO_MIRROR : 0u), .hp = HP_ENDLESS,
                   .life = life, .tileBits = CONTACT_AIR, .variant = endFrame};
}

inline constexpr TypeRow kEffectRows[] = {
    //      id   sprite name       order no-mirror life ends at frame
    Effect(161, "Effect_ATTACK",   4,    false,    0,   4),
    Effect(157, "Effect_ITEM",     4,    true,     0,   4),
    Effect(169, "Effect_GROUND",   4,    true,     0,   6),
    Effect(192, "effect_bexil1",   4,    true,     0,   6),
    Effect(168, "Effect_ICE",      4,    true,     0,   9),
    Effect(201, "pang",            4,    true,     0,   9),
    Effect(162, "Effect_SMOKE",    2,    true,     0,   6),
    Effect(155, "Effect_SHOCK",    4,    true,     260, 0),  // ends with its owner's stun or its life
    Effect(212, "hy_fire",         4,    false,    0,   3),
    Effect(211, "hy_ready",        4,    false,    0,   0),  // ends with its owner's ready flag
    Effect(213, "hy_steady",       4,    true,     0,   0),  // ends with its owner's full-charge flag
};
