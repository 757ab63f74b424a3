// Mechanisms: type id, sprite name, base, category, draw order, contact flag, hurts on touch,
// hit points, and what else one sets. All: enabled, default action 5, no mirror.
#pragma once

#include "objects/kit/TypeRow.h"

// hurts: 0 clear; kHurtsSpare (hurts on touch with the spare flags).
constexpr TypeRow Mechanism(int id, const char* name, TypeBase base, int category, int order, bool contact,
                            unsigned hurts, int hp) {
    return TypeRow{.id = id, .name = name, .base = base, .category = category, .order = order,
                   .flags = ROW_NO_MIRROR | hurts | (contact ? ROW_CONTACT : 0u), .hp = hp};
}

inline constexpr TypeRow kMechanismRows[] = {
    //         id   sprite name    base       cat order contact hurts        hp     other
    Mechanism(94,  "com_jump00",   kGround,   8,  1,    false,  0,           10000).Speed(7.0f),
    Mechanism(108, "com_jumpL",    kGround,   8,  1,    false,  0,           10000).Speed(7.0f),
    Mechanism(109, "com_jumpR",    kGround,   8,  1,    false,  0,           10000).Speed(7.0f),
    Mechanism(256, "quiz",         kProp,     0,  0,    false,  0,           0).Spawns(kIds<152, 153, 97, 96>),
    Mechanism(257, "switch",       kGround,   5,  1,    false,  0,           10000).Attack(1).Speed(7.0f),
    Mechanism(259, "jail",         kFloating, 6,  4,    true,   kHurtsSpare, 10000).Tiles(CONTACT_AIR).Air(100),
    Mechanism(260, "bullet",       kGround,   5,  1,    false,  0,           10000).Attack(5).Speed(7.0f),
    Mechanism(264, "door",         kFloating, 6,  3,    true,   kHurtsSpare, 10000).Tiles(CONTACT_AIR).Air(100),
};
