// Crushers: type id, sprite name. All: on the floating base (whose Process they never call),
// category 6, draw order 3, the contact flag, hurts on touch with the spare flags, enabled,
// 10000 hit points, airborne (tile bits 8), default action 5, air time 100, no mirror.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Crusher(int id, const char* name) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = CATEGORY_VILLAGER, .order = 3,
                   .flags = ROW_CONTACT | ROW_HURT | ROW_SPARE | ROW_NO_MIRROR, .hp = HP_ENDLESS,
                   .tileBits = CONTACT_AIR, .airTime = 100};
}

inline constexpr TypeRow kCrusherRows[] = {
    //       id   sprite name
    Crusher(90,  "1st_gate"),
    Crusher(262, "downtrap"),
    Crusher(263, "gate2"),
};
