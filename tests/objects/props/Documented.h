// The defaults of a type as its family's table documents them, typed in row by row, and the
// check that the family's row and the type object its class makes carry exactly those values.
// The value tables of the enemy, prop, item, trap, mechanism, platform, scenery and crusher
// families use it.
#pragma once

#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "stage/object/CKZCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <span>
#include <string>

namespace kztest {

// One documented type. Columns after `speed` default to what the tables leave unsaid.
struct Documented {
    int id;
    const char* name;
    TypeBase base;
    int category;
    int order;         // draw order
    unsigned flags;    // RowFlag: contact, hurts (with the spare flags), no mirror, immune, stairs, opaque
    int hp;
    int attack;
    float speed;       // speed factor
    int action = ACTION_READY;  // default action
    int life = 0;      // life timer
    int tiles = 0;     // tile-collision bits at the start
    int air = 0;       // air time
    int param = 0;     // first placement parameter of the block
    RECT third{};      // third-box offsets
};

inline void ExpectDocumented(const Documented& d) {
    SCOPED_TRACE(std::to_string(d.id) + " " + d.name);
    const TypeRow* row = RowOf(d.id);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->name, d.name);
    EXPECT_EQ(row->base, d.base);
    EXPECT_EQ(row->category, d.category);
    EXPECT_EQ(row->order, d.order);
    EXPECT_EQ(row->flags, d.flags);
    EXPECT_EQ(row->hp, d.hp);
    EXPECT_EQ(row->attack, d.attack);
    EXPECT_EQ(row->speed, d.speed);
    EXPECT_EQ(row->defaultAction, d.action);
    EXPECT_EQ(row->life, d.life);
    EXPECT_EQ(row->tileBits, d.tiles);
    EXPECT_EQ(row->airTime, d.air);
    EXPECT_EQ(row->param, d.param);
    EXPECT_EQ(row->scale, 0.0f);
    EXPECT_EQ(row->third.left, d.third.left);
    EXPECT_EQ(row->third.top, d.third.top);
    EXPECT_EQ(row->third.right, d.third.right);
    EXPECT_EQ(row->third.bottom, d.third.bottom);

    // The default block of the type object the class makes.
    const std::unique_ptr<CKZCharacter> type(CreateGameCharacter(d.id));
    ASSERT_NE(type, nullptr);
    const ObjectDefaults& b = type->m_Default;
    EXPECT_STREQ(type->m_szName, d.name);
    EXPECT_EQ(b.m_nTypeId, d.id);
    EXPECT_EQ(b.m_nCategory, d.category);
    EXPECT_EQ(b.m_nDrawOrder, d.order);
    EXPECT_EQ(b.m_bContact, (d.flags & ROW_CONTACT) ? 1 : 0);
    EXPECT_EQ(b.m_bHurtOnTouch, (d.flags & ROW_HURT) ? 1 : 0);
    EXPECT_EQ(b.m_bSpare1, (d.flags & ROW_SPARE) ? 1 : 0);
    EXPECT_EQ(b.m_bSpare2, (d.flags & ROW_SPARE) ? 1 : 0);
    EXPECT_EQ(b.m_bNoMirror, (d.flags & ROW_NO_MIRROR) ? 1 : 0);
    EXPECT_EQ(b.m_bImmune, (d.flags & ROW_IMMUNE) ? 1 : 0);
    EXPECT_EQ(b.m_bOnStairs, (d.flags & ROW_ON_STAIRS) ? 1 : 0);
    EXPECT_EQ(b.m_bOpaque, (d.flags & ROW_OPAQUE) ? 1 : 0);
    EXPECT_EQ(b.m_bEnabled, 1);
    EXPECT_EQ(b.m_nHP, d.hp);
    EXPECT_EQ(b.m_nAttack, d.attack);
    EXPECT_EQ(b.m_fSpeedFactor, d.speed);
    EXPECT_EQ(b.m_nDefaultAction, d.action);
    EXPECT_EQ(b.m_nLife, d.life);
    EXPECT_EQ(b.m_byTileBits, d.tiles);
    EXPECT_EQ(b.m_wAirTime, d.air);
    EXPECT_EQ(b.m_nParam1, d.param);
    EXPECT_EQ(b.m_rcThird.left, d.third.left);
    EXPECT_EQ(b.m_rcThird.top, d.third.top);
    EXPECT_EQ(b.m_rcThird.right, d.third.right);
    EXPECT_EQ(b.m_rcThird.bottom, d.third.bottom);
}

// Every documented type checked, and the family's row table holds those types and no others.
inline void ExpectFamily(std::span<const TypeRow> rows, std::span<const Documented> documented) {
    std::set<int> inRows, inDocs;
    for (const TypeRow& r : rows) inRows.insert(r.id);
    for (const Documented& d : documented) {
        inDocs.insert(d.id);
        ExpectDocumented(d);
    }
    EXPECT_EQ(rows.size(), documented.size());
    EXPECT_EQ(inRows, inDocs);
}

}  // namespace kztest
