// Enemy missiles and flyers: type id, sprite name, hit points, attack, speed factor, draw order,
// and what else one sets. All: on the floating base, category 3, contact flag clear, hurts on
// touch and enabled, airborne (tile bits 8), default action 3 (Move) unless said.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Missile(int id, const char* name, int hp, int attack, float speed, int order) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = CATEGORY_HAZARD, .order = order,
                   .flags = ROW_HURT, .hp = hp, .attack = attack, .speed = speed, .defaultAction = ACTION_MOVE,
                   .tileBits = CONTACT_AIR};
}

inline constexpr TypeRow kMissileRows[] = {
    //       id   sprite name         hp     att speed order  other
    Missile(147, "X_marinemanFire",   1,     0,  4.0f, 3),
    Missile(150, "arrow",             1,     0,  4.0f, 3),
    Missile(151, "stone",             1,     0,  0.0f, 1),
    Missile(160, "tooth",             1,     1,  2.0f, 3).Param(4).Life(200),
    Missile(170, "stone_roll",        1,     0,  0.0f, 3),
    Missile(174, "stone_wind",        10000, 0,  4.0f, 3),
    Missile(175, "laser_wave",        10000, 0,  4.0f, 3),
    Missile(176, "water_ball",        1,     0,  4.0f, 3),
    Missile(177, "cow_face",          10000, 0,  4.0f, 3),
    Missile(178, "tiger_face",        1,     0,  4.0f, 3),
    Missile(179, "laser_wave2",       10000, 0,  4.0f, 3),
    Missile(193, "afopis_sting",      10000, 0,  4.0f, 3),
    Missile(194, "mummy_poison",      10000, 0,  4.0f, 3),
    Missile(254, "arrowU",            1,     0,  4.0f, 3).Set(ROW_NO_MIRROR),
    Missile(255, "arrowD",            1,     0,  4.0f, 3).Set(ROW_NO_MIRROR),
    Missile(258, "firebirdfire",      1,     0,  4.0f, 3).Action(ACTION_READY),
};

inline constexpr TypeRow kFlyerRows[] = {
    //       id   sprite name         hp     att speed order  other
    Missile(19,  "airman",            1,     0,  0.0f, 1).Spawns(kIds<201>),
    Missile(68,  "falcon",            1,     0,  0.0f, 1).Spawns(kIds<201>),
    Missile(81,  "amon",              1,     0,  0.0f, 4).Spawns(kIds<201>),
    Missile(82,  "bug",               1,     0,  0.0f, 4),
    Missile(83,  "piranha",           1,     0,  0.0f, 4).Life(20),
    Missile(84,  "piranha2",          1,     0,  0.0f, 4).Life(20),
};
