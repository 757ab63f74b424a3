// Villagers and their possessed twins: type id, sprite name, category, hit points, speed
// factor. All: on the ground base, draw order 1, default action 3, hurts on touch, the spare
// flags and the enabled flag set, contact flag clear.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Villager(int id, const char* name, int category, int hp, float speed) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Ground, .category = category, .order = 1,
                   .flags = ROW_HURT | ROW_SPARE, .hp = hp, .speed = speed, .defaultAction = ACTION_MOVE};
}

inline constexpr TypeRow kVillagerRows[] = {
    //        id  sprite name        category           hp     speed   spawns
    Villager(10, "hibri_man",        CATEGORY_VILLAGER, 1000,  3.0f).Spawns(kIds<93>),
    Villager(11, "hibri_women",      CATEGORY_VILLAGER, 10000, 3.0f).Spawns(kIds<93>),
    Villager(12, "hibri_aged",       CATEGORY_VILLAGER, 10000, 3.0f).Spawns(kIds<93>),
    Villager(7,  "hibri_mon_man",    CATEGORY_ENEMY,    2,     3.0f).Spawns(kIds<162, 10>),
    Villager(8,  "hibri_mon_women",  CATEGORY_ENEMY,    2,     3.0f).Spawns(kIds<162, 11>),
    Villager(9,  "hibri_mon_aged",   CATEGORY_ENEMY,    4,     1.0f).Spawns(kIds<160, 162, 12>),
};
