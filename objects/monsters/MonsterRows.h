// Monsters: type id, sprite name, hit points, attack, speed factor, default action, and what
// else one sets. All: on the ground base, category 4, draw order 1 unless said, contact flag
// clear, hurts on touch and enabled.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Monster(int id, const char* name, int hp, int attack, float speed, int action) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Ground, .category = CATEGORY_ENEMY, .order = 1,
                   .flags = ROW_HURT, .hp = hp, .attack = attack, .speed = speed, .defaultAction = action};
}

constexpr TypeRow DrawnAt(TypeRow row, int order) {
    row.order = order;
    return row;
}

inline constexpr TypeRow kMonsterRows[] = {
    //       id   sprite name     hp  att speed act   other
    Monster(4,   "spearmen",      3,  0,  3.0f, 3).Spawns(kIds<201>),
    Monster(5,   "swordmen",      3,  1,  3.0f, 3).Spawns(kIds<201>),
    Monster(6,   "archer",        2,  0,  1.0f, 3).Spawns(kIds<150, 201>),
    Monster(15,  "covra",         4,  0,  0.0f, 3).Spawns(kIds<201>),
    Monster(16,  "hawk",          1,  0,  0.0f, 5),
    Monster(20,  "scorpion",      4,  0,  0.0f, 3).Spawns(kIds<201>),
    Monster(21,  "sandhell",      10, 0,  0.0f, 5),
    DrawnAt(Monster(24, "marineman", 3, 0, 0.0f, 1), 2).Spawns(kIds<147, 201>),
    Monster(25,  "marineman2",    10, 0,  0.0f, 5),
    Monster(26,  "badfish",       1,  0,  0.0f, 5),
    Monster(29,  "afopis",        6,  0,  0.0f, 3).Spawns(kIds<193, 201>),
    Monster(30,  "mummy",         5,  0,  0.0f, 3).Spawns(kIds<194, 201>),
    Monster(33,  "kranot",        10, 0,  0.0f, 5),
    Monster(34,  "lumba",         7,  0,  0.0f, 3).Spawns(kIds<201>),
    Monster(35,  "pharaohmummy",  1,  0,  0.0f, 5),
    Monster(38,  "saltorn",       10, 0,  0.0f, 3).Set(ROW_IMMUNE),
    DrawnAt(Monster(67, "pot", 5, 0, 1.0f, 5), 2).Clear(ROW_HURT).Set(ROW_NO_MIRROR | ROW_ON_STAIRS)
        .Spawns(kIds<200>),
    Monster(72,  "bad_mummy",     2,  0,  1.0f, 5).Set(ROW_NO_MIRROR).Spawns(kIds<82, 201>),
    Monster(200, "archer2",       2,  0,  0.0f, 3).Set(ROW_ON_STAIRS).Spawns(kIds<150>),
};
