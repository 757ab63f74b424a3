// The heroes' shots: type id, sprite name, category, draw order, hit points, attack, default
// action, life, and the variant: the frame that ends the animation (the muzzle blast, the
// birds' trail and shards, the sword's shadow, the mark of a cast's start) or the pixels a
// note flies a step. All float (no gravity from their base), start airborne (tile bits 8) and
// set hurts on touch, the spare flags and the enabled flag; the attack shots (category 7) also
// the contact flag and a speed factor of 4.0. The effect-like shots (category 8) have neither
// and a fixed facing (no mirrored sprites).
#pragma once

#include "objects/kit/TypeRow.h"

constexpr TypeRow Shot(int id, const char* name, int category, int order, int hp, int attack, int action, int life) {
    const bool hits = category == CATEGORY_HERO_ATTACK;
    return TypeRow{.id = id, .name = name, .base = TypeBase::Floating, .category = category, .order = order,
                   .flags = ROW_HURT | ROW_SPARE | (hits ? ROW_CONTACT : ROW_NO_MIRROR), .hp = hp, .attack = attack,
                   .speed = hits ? 4.0f : 0.0f, .defaultAction = action, .life = life, .tileBits = CONTACT_AIR};
}

inline constexpr TypeRow kShotRows[] = {
    //    id   sprite name             cat order hp    att act life   variant
    Shot(181, "tavro_cannon1",          7, 3, 1,     0, 3, 0),
    Shot(182, "tavro_cannon2",          7, 3, 10000, 0, 3, 0).Variant(3),
    Shot(195, "bexil_bird1",            7, 3, 1,     0, 3, 0).Spawns(kIds<199, 198>),
    Shot(196, "bexil_bird2",            7, 3, 10000, 4, 3, 0).Spawns(kIds<199, 198>),
    Shot(198, "bexil_birdstorm",        8, 3, 10000, 0, 3, 0).Variant(5),
    Shot(199, "bexil_birdshard",        8, 3, 10000, 0, 3, 0).Variant(5),
    Shot(167, "sorrin_shadowofsword",   7, 3, 10000, 3, 5, 0).Variant(3),
    Shot(180, "sorrin_startmagic",      8, 4, 10000, 0, 5, 0).Variant(7),
    Shot(163, "note1",                  7, 1, 10,    1, 5, 3).Variant(16),
    Shot(164, "note2",                  7, 1, 10,    1, 5, 20).Variant(14),
    Shot(165, "note3",                  7, 1, 10,    3, 5, 30).Variant(12),
};
