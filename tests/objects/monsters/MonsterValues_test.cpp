// The monsters' documented values, typed in from their tables: the defaults of every type, the
// walkers' constants, and the death and the missile of the monsters that have them.
#include "objects/kit/Checks.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/MonsterRows.h"
#include "objects/monsters/Monsters.h"
#include "tests/objects/support/EnemyWorld.h"
#include "tests/objects/support/TypedRows.h"

#include <iterator>

namespace {

using namespace kztest;

// Category 4 on the ground base; the draw order is 1 unless said.
const Typed kMonsters[] = {
    // id  name             base     cat ord flags                                   hp  att speed act
    {4,   "spearmen",      kGround, 4,  1,  kH,                                     3,  0,  3.0f, 3},
    {5,   "swordmen",      kGround, 4,  1,  kH,                                     3,  1,  3.0f, 3},
    {6,   "archer",        kGround, 4,  1,  kH,                                     2,  0,  1.0f, 3},
    {15,  "covra",         kGround, 4,  1,  kH,                                     4,  0,  0.0f, 3},
    {16,  "hawk",          kGround, 4,  1,  kH,                                     1,  0,  0.0f, 5},
    {20,  "scorpion",      kGround, 4,  1,  kH,                                     4,  0,  0.0f, 3},
    {21,  "sandhell",      kGround, 4,  1,  kH,                                     10, 0,  0.0f, 5},
    {24,  "marineman",     kGround, 4,  2,  kH,                                     3,  0,  0.0f, 1},
    {25,  "marineman2",    kGround, 4,  1,  kH,                                     10, 0,  0.0f, 5},
    {26,  "badfish",       kGround, 4,  1,  kH,                                     1,  0,  0.0f, 5},
    {29,  "afopis",        kGround, 4,  1,  kH,                                     6,  0,  0.0f, 3},
    {30,  "mummy",         kGround, 4,  1,  kH,                                     5,  0,  0.0f, 3},
    {33,  "kranot",        kGround, 4,  1,  kH,                                     10, 0,  0.0f, 5},
    {34,  "lumba",         kGround, 4,  1,  kH,                                     7,  0,  0.0f, 3},
    {35,  "pharaohmummy",  kGround, 4,  1,  kH,                                     1,  0,  0.0f, 5},
    {38,  "saltorn",       kGround, 4,  1,  kH | ROW_IMMUNE,                        10, 0,  0.0f, 3},
    {67,  "pot",           kGround, 4,  2,  ROW_NO_MIRROR | ROW_ON_STAIRS,          5,  0,  1.0f, 5},
    {72,  "bad_mummy",     kGround, 4,  1,  kH | ROW_NO_MIRROR,                     2,  0,  1.0f, 5},
    {200, "archer2",       kGround, 4,  1,  kH | ROW_ON_STAIRS,                     2,  0,  0.0f, 3},
};

TEST(MonsterValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kMonsters, kMonsterRows); }

TEST(MonsterValues, TheWalkersConstants) {
    struct Walker {
        int id, deathSound;
        float scale;
        int rangeX, cooldown, leg;
        float slow, fast;
        int walkFrom;
        WalkerExtra extra;
    };
    const Walker walkers[] = {
        // id death  scale range cool leg slow  fast  from extra
        {4,  1107, 2.0f, 90,  0,   60, 1.0f, 2.0f, 0, WalkerExtra::None},    // spearmen: no cooldown
        {5,  1110, 1.5f, 70,  0,   90, 1.0f, 2.0f, 0, WalkerExtra::None},    // swordmen
        {15, 1119, 2.0f, 100, 50,  60, 1.0f, 2.0f, 6, WalkerExtra::None},    // covra: walks once its frame is above 5
        {34, 1137, 1.5f, 120, 100, 60, 2.0f, 5.0f, 0, WalkerExtra::None},    // lumba
        {20, 1122, 2.0f, 100, 80,  60, 1.0f, 2.0f, 0, WalkerExtra::Dodge},   // scorpion
        {30, 1141, 2.0f, 150, 100, 60, 1.0f, 2.0f, 0, WalkerExtra::Poison},  // mummy
    };
    EXPECT_EQ(std::size(kWalkers), std::size(walkers));
    for (const Walker& w : walkers) {
        SCOPED_TRACE(w.id);
        const WalkerRule& r = WalkerRuleOf(w.id);
        EXPECT_EQ(r.deathSound, w.deathSound);
        EXPECT_EQ(r.scale, w.scale);
        EXPECT_EQ(r.rangeX, w.rangeX);
        EXPECT_EQ(r.cooldown, w.cooldown);
        EXPECT_EQ(r.leg, w.leg);
        EXPECT_EQ(r.slow, w.slow);
        EXPECT_EQ(r.fast, w.fast);
        EXPECT_EQ(r.walkFrom, w.walkFrom);
        EXPECT_EQ(r.extra, w.extra);
    }
}

class MonsterDeeds : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        PartSpec part = Ground(100, {});
        part.declared = {4, 5, 6, 15, 20, 24, 29, 30, 34, 72};
        Load(part);
    }
};

// A monster killed (hit points 0) explodes at its scale with its death sound, in its own step.
TEST_F(MonsterDeeds, EachDiesWithItsSoundAndExplosion) {
    LoadPart();
    struct Row {
        int id, sound;
        float scale;
    };
    const Row rows[] = {
        {4, 1107, 2.0f},  {5, 1110, 1.5f},  {15, 1119, 2.0f}, {34, 1137, 1.5f}, {20, 1122, 2.0f},
        {30, 1141, 2.0f}, {6, 1113, 1.5f},  {29, 1131, 1.5f}, {24, 1116, 2.0f}, {72, 1143, 1.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        CKZObject* killed = Facing(r.id, 400, 0);
        killed->m_nHP = 0;
        ForgetSpies();
        const DWORD before = stage->CountList(MAP_GAME);
        Call(killed, Hero());
        EXPECT_EQ(killed->m_nHP, -77);
        EXPECT_EQ(killed->m_bActive, 0);
        EXPECT_EQ(SoundIds(), (std::vector<int>{r.sound, SOUND_EXPLOSION}));
        const std::vector<CKZObject*> bursts = MadeSince(before, TYPE_EXPLOSION);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->m_fScale, r.scale);
    }
}

// The missiles of the afopis (its sting), the marineman and the bad mummy (an insect): the
// frame of the attack they leave on, their sound, and where they start beside the monster.
TEST_F(MonsterDeeds, EachFiresItsMissileOnItsFrame) {
    LoadPart();
    struct Row {
        const char* name;
        int id, x, action, frame, sound, missile;
        BYTE facing;
        int dx, dy, hSpeed;
    };
    const Row rows[] = {
        {"the afopis' sting, left", 29, 501, 15, 4, 1129, 193, FACING_LEFT, 50, 80, -150},
        {"the afopis' sting, right", 29, 501, 15, 4, 1129, 193, FACING_RIGHT, 300, 80, 150},
        {"the marineman's fire, left", 24, 500, 1, 1, 1115, 147, FACING_LEFT, 52, 55, 0},
        {"the marineman's fire, right", 24, 500, 1, 1, 1115, 147, FACING_RIGHT, 72, 55, 0},
        {"the bad mummy's insect, left", 72, 500, 1, 4, 1142, 82, FACING_LEFT, 42, 48, 0},
        {"the bad mummy's insect, right", 72, 500, 1, 4, 1142, 82, FACING_RIGHT, 62, 48, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const int apart = r.facing == FACING_LEFT ? 100 : -100;
        CKZObject* self = Facing(r.id, apart, 0);
        self->m_nX = r.x;
        Hero()->m_nX = r.x - apart;
        Call(self, Hero());  // it starts its attack
        ASSERT_TRUE(kit::InAction(self, r.action));  // either twin: the bad mummy has no mirrored frames
        self->m_nFrame = r.frame;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(self, Hero());
        Call(self, Hero());
        const std::vector<CKZObject*> made = MadeSince(before, r.missile);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->m_byFacing, r.facing);
        EXPECT_EQ(made[0]->m_nSpawnX - 8, self->m_nX + r.dx);
        EXPECT_EQ(made[0]->m_nSpawnY - 8, self->m_nY + r.dy);
        EXPECT_EQ(made[0]->m_nHSpeed, r.hSpeed);
        EXPECT_EQ(SoundIds(), std::vector<int>{r.sound});
    }
}

}  // namespace
