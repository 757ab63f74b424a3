// Mid-bosses: type id, sprite name, hit points, attack, speed factor, and the missiles each
// throws. All: on the ground base, category 4, draw order 1, contact flag clear, hurts on touch
// and enabled, default action 5. Each explodes in a puff (type 201) when it dies.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow MidBoss(int id, const char* name, int hp, int attack, float speed) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Ground, .category = CATEGORY_ENEMY, .order = 1,
                   .flags = ROW_HURT, .hp = hp, .attack = attack, .speed = speed};
}

inline constexpr TypeRow kMidBossRows[] = {
    //       id  sprite name  hp  att speed   missiles thrown
    MidBoss(28, "turvi",      50, 2,  1.0f).Spawns(kIds<151, 201>),
    MidBoss(17, "dorvan",     60, 0,  1.0f).Spawns(kIds<179, 178, 201>),
    MidBoss(22, "wulfo",      80, 0,  1.0f).Spawns(kIds<175, 201>),
    MidBoss(27, "brandok",    50, 0,  1.0f).Spawns(kIds<170, 201>),
    MidBoss(31, "mordo",      50, 0,  1.0f).Spawns(kIds<176, 201>),
    MidBoss(36, "lubrecht",   80, 0,  1.0f).Spawns(kIds<177, 201>),
    MidBoss(39, "gaddoryn",   50, 0,  1.0f).Spawns(kIds<174, 201>),
    MidBoss(41, "dembor2",    30, 0,  0.0f),
};
