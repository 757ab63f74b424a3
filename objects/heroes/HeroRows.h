// The three heroes' defaults: type id, sprite name, attack (the columns where they differ).
// All: category 1 (hero), draw order 2, the contact flag, the spare flags and the enabled flag
// set, hurts on touch clear, 7 hit points, first placement parameter 1, speed factor 3.9,
// facing 4, default action 6 (Ready, facing right), the charge-attack flag.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Hero(int id, const char* name, int attack) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Hero, .category = CATEGORY_HERO, .order = 2,
                   .flags = ROW_CONTACT | ROW_SPARE | ROW_CHARGE | ROW_FACE_LEFT, .hp = 7, .attack = attack,
                   .speed = 3.9f, .defaultAction = 6, .param = 1};
}

inline constexpr TypeRow kHeroRows[] = {
    // id  sprite name  attack    spawns: shots, charge marks, spells, the magic start mark
    Hero(1, "tavro", 0).Spawns(kIds<181, 182, 211, 212, 213, 228, 234, 166, 231, 173, 235, 221, 180>),
    Hero(2, "bexil", 0).Spawns(kIds<195, 196, 211, 212, 213, 183, 184, 185, 215, 180>),
    Hero(3, "sorrin", 1).Spawns(kIds<167, 211, 212, 213, 197, 180>),
};
