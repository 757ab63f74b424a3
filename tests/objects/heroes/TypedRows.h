// A family's defaults as its documentation's tables and texts give them, typed in by hand, and
// the check that the family's rows (objects/<family>/<Family>Rows.h) say the same, column by
// column. The value tables of the heroes, shots, spells, effects, villagers, hidden triggers,
// bosses and mid-bosses use it.
#pragma once

#include "objects/TypeRows.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <span>

namespace kztest {

// The flags of a typed row, one letter each.
inline constexpr unsigned kC = ROW_CONTACT;    // contact flag
inline constexpr unsigned kH = ROW_HURT;       // hurts on touch
inline constexpr unsigned kS = ROW_SPARE;      // the two spare flags
inline constexpr unsigned kN = ROW_NO_MIRROR;  // no mirrored sprites, fixed facing
inline constexpr unsigned kQ = ROW_CHARGE;     // charge attack
inline constexpr unsigned kL = ROW_FACE_LEFT;  // facing 4 in the block

// One type's defaults as documented. Fields not given are 0, as the documentation says of
// every field it does not list.
struct Typed {
    int id;
    const char* name;
    TypeBase base;
    int category;
    int order;
    unsigned flags;
    int hp;
    int attack;
    float speed;
    int action;
    int life;
    int tiles;         // tile-collision bits at the start
    int variant = 0;   // the family's own constant (an end frame, a note's pixels, the smoke)
    float scale = 0.0f;
    int air = 0;       // air time at the start
    int param = 0;     // first placement parameter
};

// The row of `t.id` says what `t` says, and it belongs to `family`.
inline void ExpectRow(const Typed& t, std::span<const TypeRow> family) {
    SCOPED_TRACE(testing::Message() << "type " << t.id << " \"" << t.name << "\"");
    const TypeRow* row = RowOf(t.id);
    ASSERT_NE(row, nullptr);
    bool inFamily = false;
    for (const TypeRow& r : family) inFamily = inFamily || r.id == t.id;
    EXPECT_TRUE(inFamily);
    EXPECT_EQ(row->id, t.id);
    EXPECT_STREQ(row->name, t.name);
    EXPECT_EQ(row->base, t.base);
    EXPECT_EQ(row->category, t.category);
    EXPECT_EQ(row->order, t.order);
    EXPECT_EQ(row->Has(ROW_CONTACT), (t.flags & kC) != 0) << "contact flag";
    EXPECT_EQ(row->Has(ROW_HURT), (t.flags & kH) != 0) << "hurts on touch";
    EXPECT_EQ(row->Has(ROW_SPARE), (t.flags & kS) != 0) << "spare flags";
    EXPECT_EQ(row->Has(ROW_NO_MIRROR), (t.flags & kN) != 0) << "no mirror";
    EXPECT_EQ(row->Has(ROW_CHARGE), (t.flags & kQ) != 0) << "charge attack";
    EXPECT_EQ(row->Has(ROW_FACE_LEFT), (t.flags & kL) != 0) << "facing";
    EXPECT_FALSE(row->Has(ROW_IMMUNE | ROW_ON_STAIRS | ROW_OPAQUE));
    EXPECT_EQ(row->hp, t.hp) << "hit points";
    EXPECT_EQ(row->attack, t.attack) << "attack";
    EXPECT_EQ(row->speed, t.speed) << "speed factor";
    EXPECT_EQ(row->defaultAction, t.action) << "default action";
    EXPECT_EQ(row->life, t.life) << "life";
    EXPECT_EQ(row->tileBits, t.tiles) << "tile-collision bits";
    EXPECT_EQ(row->variant, t.variant) << "variant";
    EXPECT_EQ(row->scale, t.scale) << "draw scale";
    EXPECT_EQ(row->airTime, t.air) << "air time";
    EXPECT_EQ(row->param, t.param) << "first placement parameter";
}

// Every typed row matches its row, and the family has no row besides them.
inline void ExpectFamily(std::span<const Typed> typed, std::span<const TypeRow> family) {
    EXPECT_EQ(family.size(), typed.size());
    std::set<int> ids;
    for (const Typed& t : typed) {
        EXPECT_TRUE(ids.insert(t.id).second) << "typed twice: " << t.id;
        ExpectRow(t, family);
    }
    for (const TypeRow& r : family) EXPECT_EQ(ids.count(r.id), 1u) << "a row nobody typed: " << r.id;
}

}  // namespace kztest
