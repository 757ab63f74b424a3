// A family's defaults as its documentation's tables and texts give them, typed in by hand, and
// the one check every value table of the object families uses: the family's rows
// (objects/<family>/<Family>Rows.h) say the same, column by column, and the type object each
// class makes carries the same in its default block (third box included) and its name.
//
// Every type id with a row has a class, so every family's type objects are made and checked.
// The block's action and animation speed are left to the type table's test: every object takes
// its default action when it is placed and the non-heroes animation speed 1.0, and the
// families' documents do not all say whether the constructor stores them.
#pragma once

#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "stage/object/CKZCharacter.h"

#include <gtest/gtest.h>

#include <memory>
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

// One type's defaults as documented. Fields not given are what the documentation says of every
// field it does not list: default action 5, everything else 0.
struct Typed {
    int id;
    const char* name;
    TypeBase base;
    int category;
    int order;         // draw order
    unsigned flags;    // RowFlag
    int hp;
    int attack;
    float speed;       // speed factor
    int action = ACTION_READY;  // default action
    int life = 0;      // life timer
    int tiles = 0;     // tile-collision bits at the start
    int variant = 0;   // the family's own constant (an end frame, a note's pixels, a drift)
    float scale = 0.0f;
    int air = 0;       // air time at the start
    int param = 0;     // first placement parameter
    RECT third{};      // third-box offsets
};

// Each flag of a row and the byte of the default block it sets.
struct FlagColumn {
    unsigned flag;
    const char* what;
    BYTE ObjectDefaults::*field;
};
inline constexpr FlagColumn kFlagColumns[] = {
    {ROW_CONTACT, "contact flag", &ObjectDefaults::m_bContact},
    {ROW_HURT, "hurts on touch", &ObjectDefaults::m_bHurtOnTouch},
    {ROW_SPARE, "first spare flag", &ObjectDefaults::m_bSpare1},
    {ROW_SPARE, "second spare flag", &ObjectDefaults::m_bSpare2},
    {ROW_NO_MIRROR, "no mirror", &ObjectDefaults::m_bNoMirror},
    {ROW_IMMUNE, "immune flag", &ObjectDefaults::m_bImmune},
    {ROW_ON_STAIRS, "on stairs", &ObjectDefaults::m_bOnStairs},
    {ROW_OPAQUE, "opaque draw", &ObjectDefaults::m_bOpaque},
    {ROW_CHARGE, "charge attack", &ObjectDefaults::m_bChargeAttack},
};

inline void ExpectThird(const RECT& got, const RECT& want, const char* where) {
    EXPECT_EQ(got.left, want.left) << where << " third box, left";
    EXPECT_EQ(got.top, want.top) << where << " third box, top";
    EXPECT_EQ(got.right, want.right) << where << " third box, right";
    EXPECT_EQ(got.bottom, want.bottom) << where << " third box, bottom";
}

// The row of `t.id` says what `t` says, and it belongs to `family`.
inline void ExpectRowColumns(const Typed& t, std::span<const TypeRow> family) {
    const TypeRow* row = RowOf(t.id);
    ASSERT_NE(row, nullptr) << "no row";
    bool inFamily = false;
    for (const TypeRow& r : family) inFamily = inFamily || r.id == t.id;
    EXPECT_TRUE(inFamily) << "the row is in another family";
    EXPECT_STREQ(row->name, t.name) << "row";
    EXPECT_EQ(row->base, t.base) << "row";
    EXPECT_EQ(row->category, t.category) << "row";
    EXPECT_EQ(row->order, t.order) << "row draw order";
    for (const FlagColumn& c : kFlagColumns) EXPECT_EQ(row->Has(c.flag), (t.flags & c.flag) != 0) << "row " << c.what;
    EXPECT_EQ(row->Has(ROW_FACE_LEFT), (t.flags & kL) != 0) << "row facing";
    EXPECT_EQ(row->flags, t.flags) << "row flags";
    EXPECT_EQ(row->hp, t.hp) << "row hit points";
    EXPECT_EQ(row->attack, t.attack) << "row attack";
    EXPECT_EQ(row->speed, t.speed) << "row speed factor";
    EXPECT_EQ(row->defaultAction, t.action) << "row default action";
    EXPECT_EQ(row->life, t.life) << "row life";
    EXPECT_EQ(row->tileBits, t.tiles) << "row tile-collision bits";
    EXPECT_EQ(row->variant, t.variant) << "row variant";
    EXPECT_EQ(row->scale, t.scale) << "row draw scale";
    EXPECT_EQ(row->airTime, t.air) << "row air time";
    EXPECT_EQ(row->param, t.param) << "row first placement parameter";
    ExpectThird(row->third, t.third, "row");
}

// The type object the class of `t.id` makes is named `t.name` and its default block holds `t`.
inline void ExpectTypeObject(const Typed& t) {
    const std::unique_ptr<CKZCharacter> type(CreateGameCharacter(t.id));
    ASSERT_NE(type, nullptr) << "no class";
    const ObjectDefaults& b = type->m_Default;
    EXPECT_STREQ(type->m_szName, t.name) << "type name";
    EXPECT_EQ(b.m_nTypeId, t.id) << "block type id";
    EXPECT_EQ(b.m_nCategory, t.category) << "block category";
    EXPECT_EQ(b.m_nDrawOrder, t.order) << "block draw order";
    for (const FlagColumn& c : kFlagColumns) EXPECT_EQ(b.*c.field, (t.flags & c.flag) ? 1 : 0) << "block " << c.what;
    EXPECT_EQ(b.m_byFacing, (t.flags & kL) ? FACING_LEFT : 0) << "block facing";
    EXPECT_EQ(b.m_bEnabled, 1) << "block enabled";
    EXPECT_EQ(b.m_nHP, t.hp) << "block hit points";
    EXPECT_EQ(b.m_nAttack, t.attack) << "block attack";
    EXPECT_EQ(b.m_fSpeedFactor, t.speed) << "block speed factor";
    EXPECT_EQ(b.m_nDefaultAction, t.action) << "block default action";
    EXPECT_EQ(b.m_nLife, t.life) << "block life";
    EXPECT_EQ(b.m_byTileBits, t.tiles) << "block tile-collision bits";
    EXPECT_EQ(b.m_fScale, t.scale) << "block draw scale";
    EXPECT_EQ(b.m_wAirTime, t.air) << "block air time";
    EXPECT_EQ(b.m_nParam1, t.param) << "block first placement parameter";
    ExpectThird(b.m_rcThird, t.third, "block");
}

// The row of `t.id` and the type object of its class say what `t` says, and the row belongs to
// `family`.
inline void ExpectRow(const Typed& t, std::span<const TypeRow> family) {
    SCOPED_TRACE(testing::Message() << "type " << t.id << " \"" << t.name << "\"");
    ExpectRowColumns(t, family);
    ExpectTypeObject(t);
}

// Every typed row is checked, and the family has no row besides them.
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
