// Items and boxes: type id, sprite name, base, category, draw order, hit points, attack, speed
// factor. All: contact flag clear, hurts on touch clear (set with the spare flags by the
// updraft item), enabled, default action 5, no mirror; floating members start airborne.
// Every item that is picked up flashes (type 157).
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Item(int id, const char* name, TypeBase base, int category, int order, int hp, int attack,
                       float speed) {
    return TypeRow{.id = id, .name = name, .base = base, .category = category, .order = order,
                   .flags = ROW_NO_MIRROR, .hp = hp, .attack = attack, .speed = speed,
                   .tileBits = static_cast<BYTE>(base == kFloating ? CONTACT_AIR : 0)};
}

inline constexpr TypeRow kItemRows[] = {
    //    id   sprite name         base       cat order hp     att speed
    Item(47,  "itembox",          kGround,   5,  1,    10000, 1,  7.0f).Spawns(kIds<152, 153, 98, 97, 96, 93>),
    Item(87,  "1st_box00",        kGround,   5,  1,    10000, 1,  7.0f).Spawns(kIds<152, 153, 98, 97, 96>),
    Item(93,  "com_card00",       kGround,   8,  1,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(95,  "com_1pplus",       kGround,   8,  0,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(96,  "com_redposion",    kGround,   8,  1,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(97,  "com_blueposion",   kGround,   8,  1,    100,   0,  7.0f).Spawns(kIds<157>),
    Item(98,  "com_blackposion",  kGround,   8,  1,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(152, "gold",             kGround,   8,  1,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(153, "silver",           kGround,   8,  1,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(154, "heart1",           kFloating, 8,  2,    1,     0,  7.0f),
    Item(156, "heart2",           kFloating, 8,  0,    1,     0,  7.0f),
    Item(158, "magicscroll",      kGround,   8,  1,    10000, 0,  7.0f).Spawns(kIds<157>),
    Item(159, "angelitem",        kFloating, 8,  1,    10000, 0,  0.0f).Set(ROW_HURT | ROW_SPARE),
};
