// Tavro's spells, Bexil's dragons and their fire, Sorrin's blessing: type id, sprite name,
// category, draw order, hit points, attack, default action, life, and what else a member sets;
// the variant is the frame of its animation at which a member ends (0 where something else ends
// it). All float and set hurts on touch, the spare flags and the enabled flag; the spells start
// airborne (tile bits 8). The members that hurt everything on the screen list the hit spark
// that leaves on each enemy.
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Spell(int id, const char* name, int category, int order, int hp, int attack, int action, int life) {
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = category, .order = order,
                   .flags = ROW_HURT | ROW_SPARE, .hp = hp, .attack = attack, .defaultAction = action, .life = life,
                   .tileBits = CONTACT_AIR};
}

inline constexpr TypeRow kSpellRows[] = {
    //     id   sprite name              cat ord hp     att act life   other
    Spell(228, "tavro_sandstorm1",        7, 4, 0,     0, 5, 100).Set(ROW_NO_MIRROR).Variant(2).Spawns(kIds<229>),
    Spell(229, "tavro_sandstorm2",        7, 4, 0,     0, 5, 100).Set(ROW_NO_MIRROR).Spawns(kIds<230, 161>),
    Spell(230, "tavro_sandstorm3",        7, 4, 0,     0, 5, 100).Set(ROW_NO_MIRROR).Variant(2),
    Spell(234, "tavro_lightning",         7, 4, 10000, 5, 5, 600).Set(ROW_CONTACT | ROW_NO_MIRROR).Variant(10)
        .Spawns(kIds<234>),
    Spell(166, "tavro_ice1",              7, 4, 0,     3, 3, 100).Set(ROW_CONTACT).Speed(4.0f).Variant(8),
    Spell(231, "tavro_hugeflame1",        8, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Variant(10).Spawns(kIds<232>),
    Spell(232, "tavro_hugeflame2",        8, 4, 0,     0, 5, 100).Set(ROW_NO_MIRROR).Spawns(kIds<233, 161>),
    Spell(233, "tavro_hugeflame3",        8, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Variant(4),
    Spell(173, "tavro_water1",            7, 0, 10000, 1, 5, 100).Set(ROW_NO_MIRROR).Scale(2.0f).Speed(4.0f)
        .Spawns(kIds<240, 161>),
    Spell(235, "tavro_water_back",        8, 0, 0,     0, 5, 200).Set(ROW_NO_MIRROR),
    Spell(236, "tavro_dropwater1",        7, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Speed(4.0f),
    Spell(237, "tavro_dropwater2",        7, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Speed(4.0f),
    Spell(238, "tavro_dropwater3",        7, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Speed(4.0f),
    Spell(239, "tavro_dropwater4",        7, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Speed(4.0f),
    Spell(240, "tavro_dropwater5",        7, 4, 0,     0, 5, 0).Set(ROW_NO_MIRROR).Speed(4.0f),
    Spell(221, "tavro_angeliscomming",    8, 4, 0,     0, 5, 500).Set(ROW_NO_MIRROR).Variant(7)
        .Spawns(kIds<222, 220>),
    Spell(222, "tavro_angel",             8, 0, 10000, 0, 5, 100).Set(ROW_NO_MIRROR).Scale(2.0f)
        .Spawns(kIds<223, 224, 225, 226, 227, 161>),
    Spell(220, "tavro_angel_back",        8, 0, 0,     0, 5, 0).Set(ROW_NO_MIRROR),
    Spell(223, "tavro_angelfeather1",     8, 4, 0,     0, 5, 0),
    Spell(224, "tavro_angelfeather2",     8, 4, 0,     0, 5, 0),
    Spell(225, "tavro_angelfeather3",     8, 4, 0,     0, 5, 0),
    Spell(226, "tavro_angelfeather4",     8, 4, 0,     0, 5, 0),
    Spell(227, "tavro_angelfeather5",     8, 4, 0,     0, 5, 0),
};

// The dragons start grounded (tile bits 2), their flashes and missiles airborne.
inline constexpr TypeRow kDragonRows[] = {
    //     id   sprite name              cat ord hp     att act life   other
    Spell(183, "bexil_dragon1",           7, 3, 10000, 0, 3, 2000).Set(ROW_CONTACT).Speed(4.0f).Tiles(CONTACT_GROUND)
        .Spawns(kIds<186, 187>),
    Spell(184, "bexil_dragon2",           7, 3, 10000, 0, 3, 2000).Set(ROW_CONTACT).Speed(4.0f).Tiles(CONTACT_GROUND)
        .Spawns(kIds<188, 189>),
    Spell(185, "bexil_dragon3",           7, 3, 10000, 0, 3, 2000).Set(ROW_CONTACT).Speed(4.0f).Tiles(CONTACT_GROUND)
        .Spawns(kIds<190, 191>),
    Spell(215, "bexil_dragon4",           7, 3, 10000, 0, 3, 2000).Set(ROW_CONTACT).Speed(4.0f).Tiles(CONTACT_GROUND)
        .Spawns(kIds<216, 217>),
    Spell(186, "dragon1_fire1",           8, 4, 100,   0, 3, 0).Variant(3),
    Spell(188, "dragon2_fire1",           8, 4, 100,   0, 3, 0).Variant(3),
    Spell(190, "dragon3_fire1",           8, 4, 100,   0, 3, 0).Variant(3),
    Spell(216, "dragon4_fire1",           8, 4, 100,   0, 3, 0).Variant(3),
    Spell(187, "dragon1_fire2",           7, 4, 1,     0, 3, 0).Set(ROW_CONTACT).Speed(4.0f).Variant(6),
    Spell(189, "dragon2_fire2",           7, 4, 1,     1, 3, 0).Set(ROW_CONTACT).Speed(4.0f).Variant(7),
    Spell(191, "dragon3_fire2",           7, 4, 1,     2, 3, 0).Set(ROW_CONTACT).Speed(4.0f).Variant(13),
    Spell(217, "dragon4_fire2",           7, 4, 1,     5, 3, 0).Set(ROW_CONTACT).Speed(4.0f).Variant(13),
    Spell(197, "sorrin_godblessyou",      8, 4, 10000, 0, 5, 500).Set(ROW_NO_MIRROR),
};
