// Moving platforms: type id, sprite name, base, category, draw order. All: contact flag clear,
// hurts on touch with the spare flags (harmless: none of them calls a damage rule), enabled,
// 10000 hit points, default action 5, no mirror; floating members start airborne.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Platform(int id, const char* name, TypeBase base, int category, int order) {
    return TypeRow{.id = id, .name = name, .base = base, .category = category, .order = order,
                   .flags = ROW_HURT | ROW_SPARE | ROW_NO_MIRROR, .hp = HP_ENDLESS,
                   .tileBits = static_cast<BYTE>(base == kFloating ? CONTACT_AIR : 0)};
}

inline constexpr TypeRow kPlatformRows[] = {
    //        id   sprite name           base       cat order  pattern
    Platform(77,  "stepstone4",          kFloating, 8,  3),   // moves while stood on
    Platform(99,  "com_movingcarpet",    kFloating, 8,  0),   // 40 patterns
    Platform(100, "com_movingcarpet2",   kFloating, 8,  0),   // crumbling stone
    Platform(112, "X_2smokestone",       kGround,   3,  0).Clear(ROW_SPARE),  // crumbling stone
    Platform(117, "X_2movingstone",      kFloating, 8,  0),   // 40 patterns
    Platform(129, "X_4movingstone",      kFloating, 8,  0),   // 40 patterns
    Platform(130, "firebird",            kFloating, 8,  4).Spawns(kIds<258>),  // 40 patterns, drops fire
    Platform(133, "X_5smokestone",       kFloating, 8,  0),   // crumbling stone
    Platform(272, "beltL_left",          kFloating, 8,  0),   // belt, pushes left, left end
    Platform(273, "beltL_center",        kFloating, 8,  0),   // belt, pushes left
    Platform(274, "beltL_right",         kFloating, 8,  0),   // belt, pushes left
    Platform(275, "beltR_left",          kFloating, 8,  0),   // belt, pushes right
    Platform(276, "beltR_center",        kFloating, 8,  0),   // belt, pushes right
    Platform(277, "beltR_right",         kFloating, 8,  0),   // belt, pushes right, right end
};
