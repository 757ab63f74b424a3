// Starting a magic: the player's stock, and the start mark beside the hero.
#include "tests/stage/support/StageHarness.h"

namespace {

using kztest::PartSpec;

class Magic : public kztest::StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        Register(1, "hero1", CATEGORY_HERO);
        Register(3, "hero3", CATEGORY_HERO);
        Register(9, "imp");
        Register(TYPE_MAGIC_START, "start", CATEGORY_NEUTRAL, 1);
        PartSpec part;
        // The order fixes the list indexes used by the cases: 0 is hero 1, 1 is hero 3 and 2 is
        // the imp.
        part.game = {{1, 100, 40}, {3, 300, 40}, {9, 400, 40}};
        // No object of this type is placed on the map, so the part has to name it separately.
        part.declared = {TYPE_MAGIC_START};
        Load(part);
        record = &engine.m_pData->m_GameRecord;
        // Ties each player to a hero type. This is how StartMagic finds the stock to charge, and
        // why the imp, type 9, has none.
        record->nHero[0] = 1;
        record->nHero[1] = 3;
    }
    GameRecord* record = nullptr;
};

TEST_F(Magic, TheStockPaysForTheMarkBesideTheHero) {
    struct Case {
        const char* name;
        int index;  // into the game list: hero 1, hero 3, the imp
        BYTE facing;
        int stock1, stock2;
        int result;
        int dx;  // of the mark from the hero, before centring; -1 none
        int after1, after2;
    };
    const Case cases[] = {
        {"facing right", 0, FACING_RIGHT, 2, 5, 1, 102, 1, 5},
        {"facing left", 0, FACING_LEFT, 1, 5, 1, 128, 0, 5},
        {"facing neither way", 0, 0, 3, 5, 1, 0, 2, 5},
        {"player 2's hero pays from player 2's stock", 1, FACING_RIGHT, 3, 1, 1, 102, 3, 0},
        {"no stock", 0, FACING_RIGHT, 0, 5, 0, -1, 0, 5},
        {"a type no player plays", 2, FACING_RIGHT, 3, 3, 0, -1, 3, 3},
    };
    // Gives cx = 28 and cy = 29, so facing right the mark stands 102 + 28 = 130 to the right of
    // the hero's x and 40 + 29 = 69 below its y.
    const int cx = 32 - 8 / 2, cy = 32 - 6 / 2;  // the mark's 8 x 6 frame centred on the cells
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKZObject* o = stage->GetListObject(MAP_GAME, static_cast<DWORD>(c.index));
        o->m_byFacing = c.facing;
        record->nMagic[0] = c.stock1;
        record->nMagic[1] = c.stock2;
        // The list is not rebuilt between cases, so it is counted afresh. A new object goes to the
        // end, which makes the old count its index.
        const DWORD before = stage->CountList(MAP_GAME);
        EXPECT_EQ(o->StartMagic(), c.result);
        EXPECT_EQ(record->nMagic[0], c.after1);
        EXPECT_EQ(record->nMagic[1], c.after2);
        EXPECT_EQ(stage->CountList(MAP_GAME), before + (c.dx >= 0 ? 1 : 0));
        if (c.dx >= 0) {
            CKZObject* mark = stage->GetListObject(MAP_GAME, before);
            EXPECT_EQ(mark->m_nTypeId, TYPE_MAGIC_START);
            EXPECT_EQ(mark->m_pOwner, o);
            EXPECT_EQ(mark->m_nX, o->m_nX + c.dx + cx);
            EXPECT_EQ(mark->m_nY, o->m_nY + 40 + cy);
        }
        // Asked after the payment, so a hero who spent the last magic gets 0. The index test comes
        // first because the imp's index 2 has no stock entry to read.
        EXPECT_EQ(o->CanStartMagic(), c.index < 2 && record->nMagic[c.index] > 0 ? 1 : 0);
    }
    CKZObject* hero = stage->GetListObject(MAP_GAME, 0);
    // With stock in hand, only the running action can be the reason for the refusal.
    record->nMagic[0] = 4;
    hero->m_nAction = 8;
    EXPECT_EQ(hero->CanStartMagic(), 0) << "not while a magic runs";
}

}  // namespace
