// Traps: type id, sprite name, base, category, draw order, hurts on touch, hit points, and what
// else one sets. All: contact flag clear, enabled, default action 5 and no mirror unless said.
#pragma once

#include "objects/kit/TypeRow.h"

// hurts: 0 clear; kHurts; kHurtsSpare (the spare flags too).
constexpr TypeRow Trap(int id, const char* name, TypeBase base, int category, int order, unsigned hurts, int hp) {
    return TypeRow{.id = id, .name = name, .base = base, .category = category, .order = order,
                   .flags = ROW_NO_MIRROR | hurts, .hp = hp};
}

inline constexpr TypeRow kTrapRows[] = {
    //    id   sprite name          base       cat order hurts        hp     other
    Trap(85,  "1st_trap00",        kGround,   3,  0,    kHurts,      10000).Set(ROW_IMMUNE),
    Trap(88,  "1st_rollingstone",  kFloating, 4,  3,    kHurtsSpare, 2).Action(ACTION_MOVE).Clear(ROW_NO_MIRROR)
        .Tiles(CONTACT_AIR),
    Trap(92,  "com_firetrap",      kGround,   3,  0,    kHurtsSpare, 10000).Speed(4.0f).Tiles(CONTACT_GROUND)
        .Set(ROW_IMMUNE),
    Trap(101, "com_ball",          kFloating, 3,  1,    kHurtsSpare, 1).Action(ACTION_MOVE).Clear(ROW_NO_MIRROR)
        .Tiles(CONTACT_AIR),
    Trap(102, "com_wormside",      kFloating, 3,  4,    kHurtsSpare, 10000).Tiles(CONTACT_AIR),
    Trap(250, "wallarchL",         kGround,   8,  1,    0,           10000).Speed(7.0f).Spawns(kIds<150>),
    Trap(251, "wallarchR",         kGround,   8,  1,    0,           10000).Speed(7.0f).Spawns(kIds<150>),
    Trap(252, "wallarchU",         kGround,   8,  1,    0,           10000).Speed(7.0f).Spawns(kIds<255>),
    Trap(253, "wallarchD",         kGround,   8,  1,    0,           10000).Speed(7.0f).Spawns(kIds<254>),
    Trap(261, "badcactus",         kGround,   3,  4,    kHurts,      10).Life(400).Set(ROW_IMMUNE),
    Trap(265, "firetrapL",         kGround,   4,  0,    kHurtsSpare, 10000).Speed(4.0f).Tiles(CONTACT_GROUND),
    Trap(266, "firetrapR",         kGround,   4,  0,    kHurtsSpare, 10000).Speed(4.0f).Tiles(CONTACT_GROUND),
    Trap(268, "holystone1",        kFloating, 5,  0,    kHurtsSpare, 2).Clear(ROW_NO_MIRROR).Tiles(CONTACT_AIR),
    Trap(269, "holystone2",        kFloating, 3,  0,    kHurtsSpare, 1).Clear(ROW_NO_MIRROR).Tiles(CONTACT_AIR),
    Trap(270, "holystone3",        kFloating, 3,  0,    kHurtsSpare, 1).Clear(ROW_NO_MIRROR).Tiles(CONTACT_AIR),
    Trap(271, "signallamp",        kGround,   8,  0,    0,           10000).Speed(7.0f).Spawns(kIds<38>),
};
