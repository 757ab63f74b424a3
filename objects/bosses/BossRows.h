// The stage bosses, their parts and the objects they attack with.
#pragma once

#include "objects/kit/TypeRow.h"

// Bosses: type id, sprite name, hit points, speed factor. All: on the boss base, category 2,
// draw order 1, contact flag clear, hurts on touch and enabled, default action 5.
constexpr TypeRow Boss(int id, const char* name, int hp, float speed) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Boss, .category = CATEGORY_BOSS, .order = 1,
                   .flags = ROW_HURT, .hp = hp, .speed = speed};
}

inline constexpr TypeRow kBossRows[] = {
    //    id  sprite name  hp  speed   other
    Boss(14, "vantrix",    30, 1.0f),
    Boss(18, "tekmor",     30, 0.0f),
    Boss(23, "scolpi",     0,  0.0f),
    Boss(13, "queen",      30, 1.0f).Spawns(kIds<82, 304>),
    Boss(32, "anemon",     0,  0.0f),
    Boss(37, "anubis",     30, 1.0f).Spawns(kIds<294, 295, 30, 201>),
    Boss(40, "dembor",     50, 0.0f),
    Boss(42, "ra",         40, 2.0f).Set(ROW_NO_MIRROR).Spawns(kIds<286, 284>),
};

// Boss parts: type id, sprite name, base, category, hit points, speed factor, draw order, and
// what else a part sets. All: hurts on touch and enabled, default action 5, contact flag clear
// unless said. Every part explodes when its battle is won.
constexpr TypeRow BossPart(int id, const char* name, TypeBase base, int category, int hp, float speed, int order) {
    return TypeRow{.id = id, .name = name, .base = base, .category = category, .order = order, .flags = ROW_HURT,
                   .hp = hp, .speed = speed, .spawns = kIds<201>};
}

inline constexpr TypeRow kBossPartRows[] = {
    //        id   sprite name        base               cat hp     speed order  other
    BossPart(282, "anemon_SIDE",      TypeBase::Boss,     2, 30,    3.0f, 3).Life(200).Set(ROW_NO_MIRROR),
    BossPart(297, "anemon_SIDE_REV",  TypeBase::Boss,     2, 30,    3.0f, 3).Life(200).Set(ROW_NO_MIRROR),
    BossPart(283, "anemon_UP",        TypeBase::Boss,     2, 30,    3.0f, 3).Life(200).Set(ROW_NO_MIRROR)
        .Spawns(kIds<280, 201>),
    BossPart(298, "anemon_UP_REV",    TypeBase::Boss,     2, 30,    3.0f, 3).Life(200).Set(ROW_NO_MIRROR)
        .Spawns(kIds<280, 201>),
    BossPart(289, "scolpi_body",      TypeBase::Boss,     2, 10000, 1.0f, 0),
    BossPart(290, "scolpi_elbow",     TypeBase::Boss,     2, 10000, 1.0f, 2),
    BossPart(291, "scolpi_hand",      TypeBase::Boss,     2, 10000, 3.0f, 4).Life(200).Set(ROW_NO_MIRROR),
    BossPart(299, "scolpi_hand_REV",  TypeBase::Boss,     2, 10000, 3.0f, 4).Life(200).Set(ROW_NO_MIRROR),
    BossPart(292, "scolpi_head",      TypeBase::Boss,     2, 20,    1.0f, 1),
    BossPart(293, "scolpi_tail",      TypeBase::Floating, 6, 10000, 0.0f, 3).Set(ROW_CONTACT | ROW_NO_MIRROR)
        .Tiles(CONTACT_AIR).Air(100).Spawns(kIds<288, 201>),
    BossPart(300, "scolpi_tail_REV",  TypeBase::Floating, 6, 10000, 0.0f, 3).Set(ROW_CONTACT | ROW_NO_MIRROR)
        .Tiles(CONTACT_AIR).Air(100).Spawns(kIds<288, 201>),
};

// Boss attack objects: type id, sprite name, hit points, speed factor, draw order, default
// action, and what else one sets. All: on the floating base, category 3, contact flag clear,
// hurts on touch and enabled, airborne (tile bits 8).
constexpr TypeRow BossAttack(int id, const char* name, int hp, float speed, int order, int action) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = CATEGORY_HAZARD, .order = order,
                   .flags = ROW_HURT, .hp = hp, .speed = speed, .defaultAction = action, .tileBits = CONTACT_AIR};
}

inline constexpr TypeRow kBossAttackRows[] = {
    //          id   sprite name        hp     speed order action  other
    BossAttack(280, "anemon_egg",       1,     4.0f, 3,    5).Spawns(kIds<281>),
    BossAttack(281, "anemon_egggas",    1,     4.0f, 3,    5).Life(200).Scale(1.0f),
    BossAttack(284, "RA_ball",          1,     0.0f, 4,    3),
    BossAttack(285, "RA_lightning",     10000, 4.0f, 4,    3),
    BossAttack(286, "RA_point",         1,     4.0f, 3,    3).Life(400).Spawns(kIds<285>),
    BossAttack(288, "scolpi_ground00",  10000, 4.0f, 3,    5).Life(100),
    BossAttack(294, "anubis_effect1",   1,     0.0f, 4,    3),
    BossAttack(295, "anubis_effect2",   0,     0.0f, 4,    3),
    BossAttack(304, "queen_fire",       1,     0.0f, 4,    3),
};
