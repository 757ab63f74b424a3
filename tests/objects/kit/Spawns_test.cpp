// Spawning on behalf of an object: beside it by its facing, on the game list with a placement
// option, watched by the spies; exploding; a monster's death explosion.
#include "objects/kit/Spawns.h"
#include "tests/objects/kit/KitWorld.h"

#include <gtest/gtest-spi.h>

namespace {

using namespace kztest;

class KitSpawns : public KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        if (!HasFatalFailure()) LoadKitPart();
    }
};

TEST_F(KitSpawns, BesideBySpawnersFacing) {
    struct Row {
        BYTE facing;
        int option;
        int x, y, order;
    };
    const kit::Beside at{.left = 50, .right = 200, .dy = 100, .none = 7};
    const Row rows[] = {
        {FACING_LEFT, 0, 1050, 2100, 0},
        {FACING_RIGHT, 0, 1200, 2100, 0},
        {0, 0, 1007, 2100, 0},
        {FACING_RIGHT, 6, 1200, 2100, 2},  // option 6: drawn with the heroes
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.facing) << ", option " << r.option);
        CKZObject* by = Fresh(kFloater);
        by->m_nX = 1000;
        by->m_nY = 2000;
        by->m_byFacing = r.facing;
        ForgetSpies();
        CKZObject* made = kit::SpawnBeside(by, kWalker, at, r.option);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_nTypeId, kWalker);
        EXPECT_EQ(made->m_byFacing, r.facing);
        EXPECT_EQ(made->m_nDrawOrder, r.order);
        EXPECT_EQ(made->m_nSerial, static_cast<int>(stage->m_nNextSerial) - 1);
        // Placed at the point, then centred on its frame like any placed object.
        EXPECT_EQ(made->m_nX, r.x + 32 - 24);
        EXPECT_EQ(made->m_nY, r.y + 32 - 24);
        EXPECT_EQ(stage->GetListObject(MAP_GAME, stage->CountList(MAP_GAME) - 1), made);
        ASSERT_EQ(Spawned().size(), 1u);
        EXPECT_EQ(Spawned()[0].by, kFloater);
        EXPECT_EQ(Spawned()[0].type, kWalker);
    }
}

TEST_F(KitSpawns, ASpawnOutsideTheSpawnersListFailsTheTest) {
    CKZObject* by = Fresh(kWalker);  // lists only its base's spark and stun marks
    EXPECT_NONFATAL_FAILURE(kit::Spawn(by, kFloater, 0, 0), "which its spawn list does not name");
    EXPECT_NONFATAL_FAILURE(kit::Explode(by, 1, 1.0f, 0), "spawned type 201");
}

TEST_F(KitSpawns, ExplodingAndTheDeathExplosion) {
    struct Row {
        int hp;
        bool exploded;
        int hpAfter, explosions;
    };
    const Row rows[] = {{0, true, HP_EXPLODED, 1}, {1, false, 1, 0}, {-1, false, -1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.hp);
        CKZObject* self = Fresh(kMarked);
        self->m_nHP = r.hp;
        ForgetSpies();
        const DWORD before = stage->CountList(MAP_GAME);
        EXPECT_EQ(kit::DeathExplosion(self, 1107, 2.5f), r.exploded);
        EXPECT_EQ(self->m_nHP, r.hpAfter);
        EXPECT_EQ(self->m_bActive, !r.exploded);
        const std::vector<CKZObject*> puffs = MadeSince(before, 201);
        ASSERT_EQ(static_cast<int>(puffs.size()), r.explosions);
        if (r.exploded) {
            EXPECT_EQ(puffs[0]->m_fScale, 2.5f);
            EXPECT_EQ(SoundIds(), (std::vector<int>{1107, SOUND_EXPLOSION}));
        } else {
            EXPECT_TRUE(Sounds().empty());
        }
    }
}

// A hero's magic starts with one magic of its player's stock and the mark every cast shows.
TEST_F(KitSpawns, AHerosMagicStarts) {
    CKZObject* hero = stage->m_pHero1;
    struct Row {
        int stock;
        int started, stockAfter, marks;
    };
    for (const Row& r : {Row{2, 1, 1, 1}, Row{0, 0, 0, 0}}) {
        SCOPED_TRACE(r.stock);
        Record().nMagic[0] = r.stock;
        ForgetSpies();
        const DWORD before = stage->CountList(MAP_GAME);
        EXPECT_EQ(kit::StartMagic(hero), r.started);
        EXPECT_EQ(Record().nMagic[0], r.stockAfter);
        EXPECT_EQ(static_cast<int>(MadeSince(before, TYPE_MAGIC_START).size()), r.marks);
        EXPECT_EQ(static_cast<int>(Spawned().size()), r.marks);
    }
}

}  // namespace
