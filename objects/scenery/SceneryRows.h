// Animated scenery: type id, sprite name, base, category, draw order, hurts on touch, hit
// points. All: contact flag clear, enabled, default action 5, no mirror; floating members start
// airborne. The variant of a dune is the way it pushes: -1 left, 1 right.
#pragma once

#include "objects/kit/TypeRow.h"

// hurts: 0 clear; kHurts; kHurtsSpare (the spare flags too).
constexpr TypeRow Scenery(int id, const char* name, TypeBase base, int category, int order, unsigned hurts, int hp) {
    return TypeRow{.id = id, .name = name, .base = base, .category = category, .order = order,
                   .flags = ROW_NO_MIRROR | hurts, .hp = hp,
                   .tileBits = static_cast<BYTE>(base == kFloating ? CONTACT_AIR : 0)};
}

inline constexpr TypeRow kSceneryRows[] = {
    //       id   sprite name     base       cat order hurts        hp     Process
    Scenery(69,  "flame_right",   kFloating, 3,  2,    0,           10000),  // empty
    Scenery(70,  "flame_left",    kFloating, 3,  2,    0,           10000),  // empty
    Scenery(71,  "flame_front",   kFloating, 3,  2,    0,           10000),  // empty
    Scenery(116, "X_2goo",        kGround,   5,  4,    0,           10000).Attack(1).Speed(7.0f).Set(ROW_IMMUNE),  // goo
    Scenery(119, "X_3duneL1",     kFloating, 3,  0,    kHurtsSpare, 10000).Variant(-1),  // dune, left
    Scenery(120, "X_3duneL2",     kFloating, 3,  0,    kHurtsSpare, 10000).Variant(-1),  // dune, left
    Scenery(121, "X_3duneR1",     kFloating, 3,  0,    kHurtsSpare, 10000).Variant(1),  // dune, right
    Scenery(122, "X_3duneR2",     kFloating, 3,  0,    kHurtsSpare, 10000).Variant(1),  // dune, right
    Scenery(124, "X_3bone",       kGround,   3,  4,    kHurts,      10),     // ground base
    Scenery(127, "X_4anitree",    kFloating, 3,  2,    0,           10000),  // floating base
    Scenery(138, "X_stoneani",    kFloating, 3,  0,    0,           10000),  // floating base
    Scenery(148, "X_8waves",      kFloating, 3,  2,    0,           10000),  // floating base
    Scenery(267, "fireflame",     kFloating, 3,  2,    0,           10000),  // empty
};
