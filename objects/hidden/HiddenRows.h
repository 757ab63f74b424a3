// Hidden triggers: type id, sprite name, contact flag, and for the kill zones whether they
// leave smoke where the hero reappears (the variant). All: category 10, draw order 3, 10000 hit
// points, default action 5, airborne (tile bits 8), no mirror, hurts on touch, the spare flags
// and the enabled flag set, on the floating base.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Hidden(int id, const char* name, bool contact) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = CATEGORY_TRIGGER, .order = 3,
                   .flags = ROW_HURT | ROW_SPARE | ROW_NO_MIRROR | (contact ? ROW_CONTACT : 0u), .hp = HP_ENDLESS,
                   .tileBits = CONTACT_AIR};
}

inline constexpr TypeRow kHiddenRows[] = {
    //      id   sprite name    contact   role
    Hidden(204, "hidden_0B",    true),    // turning wall, pushes out by the overlap
    Hidden(206, "hidden_0B2",   true),    // turning wall, pushes by fixed steps
    Hidden(202, "hidden_0K",    false).Variant(1).Spawns(kIds<162>),  // kill zone with respawn smoke
    Hidden(205, "hidden_0K2",   false).Variant(0),                    // kill zone without smoke
    Hidden(203, "hidden_0L",    false),   // respawn marker
};
