// The game's type table: every type id's class, its defaults row and the type object its class
// makes, the ids without a class, and the spawn lists.
#include "engine/app/KZLog.h"
#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "objects/bases/CBossCharacter.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"
#include "objects/bases/CHeroCharacter.h"
#include "objects/bases/CPropCharacter.h"
#include "stage/object/CKZCharacter.h"
#include "stage/world/CKZStage.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

// The ids of 1..304 that name no class.
const std::set<int> kWithoutClass = {78,  79,  80,  86,  107, 125, 149, 171, 172, 207, 208, 209, 210, 214,
                                     218, 219, 241, 242, 243, 244, 245, 246, 247, 248, 249, 279, 287, 296};

// A type class is named "C" and the parts of its sprite name between underscores: a part with
// no small letters keeps its first letter capital and lowers the rest, any other part raises
// its first character.
std::string ClassNameOf(const std::string& sprite) {
    // For example "1st_tree00" splits into "1st" and "tree00", both with small letters, and gives
    // "C1stTree00", while "CLOUD00" has none and gives "CCloud00".
    std::string name = "C";
    std::size_t start = 0;
    // The last part has no underscore after it: find returns npos, the clamp turns that into the
    // length, and start then becomes length + 1, which ends the loop. A start equal to the length
    // is still valid for substr and adds an empty part.
    while (start <= sprite.size()) {
        const std::size_t end = std::min(sprite.find('_', start), sprite.size());
        std::string part = sprite.substr(start, end - start);
        const bool small = std::any_of(part.begin(), part.end(), [](char c) { return std::islower(c); });
        if (small) {
            if (!part.empty()) part[0] = static_cast<char>(std::toupper(part[0]));
        } else {
            // Digits do not use up the capital, as the flag falls at the first letter and not at
            // the first character: a part "1ST" becomes "1St".
            bool first = true;
            for (char& c : part)
                if (std::isalpha(static_cast<unsigned char>(c))) {
                    if (!first) c = static_cast<char>(std::tolower(c));
                    first = false;
                }
        }
        name += part;
        start = end + 1;
    }
    return name;
}

// The cast also succeeds for classes further down from the base, so this asks for the family and
// not for the exact class. A null type gives false for all bases.
bool DerivesFrom(const CKZCharacter* type, TypeBase base) {
    switch (base) {
        case TypeBase::Floating: return dynamic_cast<const CFloatingCharacter*>(type) != nullptr;
        case TypeBase::Ground: return dynamic_cast<const CGroundCharacter*>(type) != nullptr;
        case TypeBase::Prop: return dynamic_cast<const CPropCharacter*>(type) != nullptr;
        case TypeBase::Hero: return dynamic_cast<const CHeroCharacter*>(type) != nullptr;
        case TypeBase::Boss: return dynamic_cast<const CBossCharacter*>(type) != nullptr;
    }
    return false;
}

// Counts the families a type belongs to. Together with DerivesFrom on the row's base, a result of
// 1 proves that the type sits on that base and on no other; a class that joined two families would
// give 2.
int BasesOf(const CKZCharacter* type) {
    int n = 0;
    for (TypeBase b : {TypeBase::Floating, TypeBase::Ground, TypeBase::Prop, TypeBase::Hero, TypeBase::Boss})
        n += DerivesFrom(type, b) ? 1 : 0;
    return n;
}

TEST(TypeTable, EveryIdMakesItsOwnTypeFromItsRow) {
    std::map<TypeBase, int> perBase;
    int classes = 0;
    for (int id = 1; id <= TYPE_ID_MAX; ++id) {
        SCOPED_TRACE(id);
        // The factory hands over a new object, which the pointer deletes at the end of the round,
        // so no type object outlives its id.
        std::unique_ptr<CKZCharacter> type(CreateGameCharacter(id));
        const TypeEntry* entry = GameTypeEntry(id);
        // An id without a class must be missing from all three lookups alike: the factory, the
        // entry table and the rows. The continue keeps it out of the counts below.
        if (kWithoutClass.count(id)) {
            EXPECT_EQ(type, nullptr);
            EXPECT_EQ(entry, nullptr);
            EXPECT_EQ(RowOf(id), nullptr);
            continue;
        }
        // These are asserts because the lines below dereference all three pointers; a missing one
        // ends the whole test, not just the round of this id.
        ASSERT_NE(type, nullptr);
        ASSERT_NE(entry, nullptr);
        const TypeRow* row = RowOf(id);
        ASSERT_NE(row, nullptr);
        ++classes;
        ++perBase[row->base];
        EXPECT_EQ(row->id, id);
        EXPECT_EQ(entry->id, id);
        EXPECT_EQ(ClassNameOf(row->name), entry->className) << row->name;
        EXPECT_TRUE(DerivesFrom(type.get(), row->base));
        EXPECT_EQ(BasesOf(type.get()), 1);
        // A placeholder entry has no make function of its own, yet the factory still has to return
        // an object for it, as the assert on type above demands.
        EXPECT_EQ(entry->make == nullptr, entry->placeholder);

        // The type object carries its row, every field of the block the row does not name 0.
        const ObjectDefaults& d = type->m_Default;
        EXPECT_STREQ(type->m_szName, row->name);
        EXPECT_EQ(d.m_nTypeId, id);
        EXPECT_EQ(d.m_nCategory, row->category);
        EXPECT_EQ(d.m_nDrawOrder, row->order);
        EXPECT_EQ(d.m_bContact, row->Has(ROW_CONTACT));
        EXPECT_EQ(d.m_bHurtOnTouch, row->Has(ROW_HURT));
        // One row flag sets both spare fields, so they cannot differ in a type's defaults.
        EXPECT_EQ(d.m_bSpare1, row->Has(ROW_SPARE));
        EXPECT_EQ(d.m_bSpare2, row->Has(ROW_SPARE));
        // Enabled, the ready action and the animation speed of 1 are the same for all types; no
        // row field changes them.
        EXPECT_EQ(d.m_bEnabled, 1);
        EXPECT_EQ(d.m_nAction, ACTION_READY);
        EXPECT_EQ(d.m_nHP, row->hp);
        EXPECT_EQ(d.m_nParam1, row->param);
        EXPECT_EQ(d.m_nAttack, row->attack);
        EXPECT_EQ(d.m_fSpeedFactor, row->speed);
        EXPECT_EQ(d.m_fAnimSpeed, 1.0f);
        EXPECT_EQ(d.m_rcThird.left, row->third.left);
        EXPECT_EQ(d.m_rcThird.top, row->third.top);
        EXPECT_EQ(d.m_rcThird.right, row->third.right);
        EXPECT_EQ(d.m_rcThird.bottom, row->third.bottom);
        EXPECT_EQ(d.m_byFacing, row->Has(ROW_FACE_LEFT) ? FACING_LEFT : 0);
        EXPECT_EQ(d.m_byTileBits, row->tileBits);
        EXPECT_EQ(d.m_nDefaultAction, row->defaultAction);
        EXPECT_EQ(d.m_bOnStairs, row->Has(ROW_ON_STAIRS));
        EXPECT_EQ(d.m_bOpaque, row->Has(ROW_OPAQUE));
        EXPECT_EQ(d.m_wAirTime, row->airTime);
        EXPECT_EQ(d.m_nLife, row->life);
        EXPECT_EQ(d.m_bNoMirror, row->Has(ROW_NO_MIRROR));
        EXPECT_EQ(d.m_bChargeAttack, row->Has(ROW_CHARGE));
        EXPECT_EQ(d.m_bImmune, row->Has(ROW_IMMUNE));
        EXPECT_EQ(d.m_fScale, row->scale);
        EXPECT_EQ(d.m_nSerial, 0);
        // The OR of the seven fields is 0 just when every one of them is 0. A failure therefore
        // tells that one is set, but not which.
        EXPECT_EQ(d.m_nHSpeed | d.m_nVSpeed | d.m_nParam2 | d.m_nX | d.m_nY | d.m_nStun | d.m_nInvincible, 0);
        EXPECT_EQ(d.m_pOwner, nullptr);
        EXPECT_EQ(d.m_dwTypeField, 0u);
    }
    // 304 ids less the 28 in kWithoutClass leave 276, and the five family counts below add up to
    // the same number: 135 + 61 + 60 + 3 + 17. A type added or moved to another base changes these
    // figures too.
    EXPECT_EQ(classes, 276);
    // The documented size of each family base.
    EXPECT_EQ(perBase[TypeBase::Floating], 135);
    EXPECT_EQ(perBase[TypeBase::Ground], 61);
    EXPECT_EQ(perBase[TypeBase::Prop], 60);
    EXPECT_EQ(perBase[TypeBase::Hero], 3);
    EXPECT_EQ(perBase[TypeBase::Boss], 17);
}

// What the rows add up to, as the object model's documentation of the default block counts it.
TEST(TypeTable, RowsAddUpToTheDocumentedDefaults) {
    int contact = 0, noMirror = 0, immune = 0, airTime100 = 0, onStairs = 0, opaque = 0, charge = 0, action1 = 0;
    std::set<float> scales;
    for (const TypeEntry& e : GameTypeEntries()) {
        // The row is dereferenced unchecked: this relies on every entry having a row, which the
        // test above establishes id by id.
        const TypeRow& r = *RowOf(e.id);
        contact += r.Has(ROW_CONTACT);
        noMirror += r.Has(ROW_NO_MIRROR);
        immune += r.Has(ROW_IMMUNE);
        airTime100 += r.airTime == 100;
        onStairs += r.Has(ROW_ON_STAIRS);
        opaque += r.Has(ROW_OPAQUE);
        charge += r.Has(ROW_CHARGE);
        action1 += r.defaultAction == ACTION_ATTACK;
        scales.insert(r.scale);
        EXPECT_TRUE((r.category >= 0 && r.category <= 8) || r.category == CATEGORY_TRIGGER) << e.id;
        EXPECT_TRUE(r.order >= 0 && r.order <= 4) << e.id;
        EXPECT_TRUE(r.attack >= 0 && r.attack <= 5) << e.id;
        EXPECT_TRUE(r.speed >= 0.0f && r.speed <= 7.0f) << e.id;
        EXPECT_TRUE(r.hp >= 0 && r.hp <= HP_ENDLESS) << e.id;
        // A life is either 0 or at least 3; a row with 1 or 2 fails here.
        EXPECT_TRUE(r.life == 0 || (r.life >= 3 && r.life <= 2000)) << e.id;
        // A row names the ground bit, the air bit or neither; both together are refused.
        EXPECT_TRUE(r.tileBits == 0 || r.tileBits == CONTACT_GROUND || r.tileBits == CONTACT_AIR) << e.id;
    }
    // The totals are exact, so setting or clearing one of these flags in a single row means
    // changing its number here as well.
    EXPECT_EQ(contact, 30);
    EXPECT_EQ(noMirror, 167);
    EXPECT_EQ(immune, 5);
    EXPECT_EQ(airTime100, 7);
    EXPECT_EQ(onStairs, 2);
    EXPECT_EQ(opaque, 1);
    EXPECT_EQ(charge, 3);
    EXPECT_EQ(action1, 1);
    // The set drops repeats, so this demands that the three scales all occur and that no fourth
    // one does. Comparing floats exactly is fine here, since 0, 1 and 2 have exact values.
    EXPECT_EQ(scales, (std::set<float>{0.0f, 1.0f, 2.0f}));
}

TEST(TypeTable, EverySpawnNamesATypeWithAClass) {
    for (const TypeEntry& e : GameTypeEntries())
        for (std::uint32_t spawned : SpawnsOf(static_cast<std::uint32_t>(e.id))) {
            SCOPED_TRACE(e.id);
            EXPECT_NE(GameTypeEntry(static_cast<int>(spawned)), nullptr) << spawned;
        }
    // The enemy bases spawn their hit spark and stun marks for every type on them.
    const std::vector<std::uint32_t> monster = SpawnsOf(4), prop = SpawnsOf(44), hero = SpawnsOf(1);
    // Only membership is asked, so the list may hold further types, such as the explosion that
    // type 4 adds itself.
    for (std::uint32_t mark : {161u, 169u, 155u})
        EXPECT_NE(std::find(monster.begin(), monster.end(), mark), monster.end());
    EXPECT_TRUE(prop.empty());
    EXPECT_NE(std::find(hero.begin(), hero.end(), 180u), hero.end());  // the mark every cast shows
    // 78 is a gap inside the table, while 0 and 305 lie just outside its ends. All of them give an
    // empty list instead of an error.
    EXPECT_TRUE(SpawnsOf(78).empty());
    EXPECT_TRUE(SpawnsOf(0).empty());
    EXPECT_TRUE(SpawnsOf(305).empty());
}

class UnknownType : public kztest::Headless {};

// The statement runs in a child process, so neither the factory set there nor the exit reaches the
// other tests. The stage borrows the address of the loop's id as a list of one type. Loading must
// end the process with code 1 and the message; merely returning fails the test.
TEST_F(UnknownType, APartDeclaringAnIdWithoutAClassEndsTheGame) {
    for (DWORD id : {78u, 249u, 296u, 0u, 305u}) {
        SCOPED_TRACE(id);
        EXPECT_EXIT(
            {
                CKZStage::SetCharacterFactory(&CreateGameCharacter);
                CKZStage stage;
                stage.m_nTypeCount = 1;
                stage.m_pTypeIds = &id;
                stage.CharacterLoading();
            },
            testing::ExitedWithCode(1), "has no character class");
    }
}

}  // namespace
