// Bexil's dragons call by call: where a dragon keeps beside its hero and how fast it catches
// up, that it faces against its hero, its breath in its attack frames, its way out; their fire's
// flight and ends; Sorrin's blessing above its hero.
#include "objects/kit/Contact.h"
#include "tests/objects/magic/MagicWorld.h"

namespace {

using namespace kztest;

class Dragons : public MagicWorld {
protected:
    void SetUp() override {
        MagicWorld::SetUp();
        if (HasFatalFailure()) return;
        Load(CastPart(1, kBexil));
    }
    // The hero at (x, y), which is also its place on the screen (the view at 0, 0).
    CKZObject* HeroAt(int x, int y, BYTE facing, int action = ACTION_READY) {
        CKZObject* hero = Hero1();
        hero->m_nX = hero->m_nScreenX = x;
        hero->m_nY = hero->m_nScreenY = y;
        hero->m_byFacing = facing;
        hero->m_nAction = facing == FACING_LEFT ? action : action + 1;
        return hero;
    }
    CKZObject* At(int type, int x, int y, BYTE facing = FACING_LEFT) {
        CKZObject* o = Fresh(type, x, y);
        o->m_nX = o->m_nScreenX = x;
        o->m_nY = o->m_nScreenY = y;
        o->m_byFacing = facing;
        o->m_bActionFinished = 0;
        o->m_pOwner = Hero1();
        o->m_pTargetHero = Hero1();
        return o;
    }
};

TEST_F(Dragons, ADragonKeepsBesideItsHero) {
    struct Row {
        const char* name;
        int type;
        int heroX, heroY;
        BYTE heroFacing;
        int x, y;  // the dragon, on the screen as in the world
        // after
        int dx, dy;
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT;
    const Row rows[] = {
        {"ahead of a hero facing right: a twentieth of the way a step", 183, 300, 300, R, 300, 250, 5, 0},
        {"ahead of a hero facing left", 183, 300, 300, L, 300, 250, -5, 0},
        {"the second dragon keeps 50 ahead, a fortieth a step", 184, 300, 300, R, 270, 250, 2, 0},
        {"a hero near the left edge has it 50 on its right whatever its facing", 183, 50, 300, L, 50, 250, 2, 0},
        {"a hero near the right edge has it 50 on its left", 183, 550, 300, R, 550, 250, -2, 0},
        {"near the screen's edge it closes a sixth of the way", 183, 300, 300, R, 5, 250, 65, 0},
        {"within 30 across it stays", 183, 300, 300, R, 390, 250, 0, 0},
        {"below 100 and left of 380: a twentieth of the way down", 183, 300, 300, R, 300, 200, 5, 2},
        {"right of 380: a sixth of the way down", 183, 500, 300, R, 400, 200, 10, 8},
        {"within its dead zone down it stays", 183, 300, 300, R, 300, 225, 5, 0},
        {"a hero near the top has it 50 below its position", 183, 300, 50, R, 300, 200, 5, -5},
        {"the third dragon: past its dead zone of 200 a sixtieth", 185, 300, 400, R, 300, 130, 0, 3},
        {"within it a sixth", 185, 300, 400, R, 300, 200, 0, 25},
        {"and never less than 100 above its hero", 185, 300, 300, R, 300, 240, 0, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroAt(r.heroX, r.heroY, r.heroFacing);
        CKZObject* dragon = At(r.type, r.x, r.y);
        Call(dragon, hero);
        EXPECT_EQ(dragon->m_nX - r.x, r.dx);
        EXPECT_EQ(dragon->m_nY - r.y, r.dy);
        EXPECT_EQ(dragon->m_nLife, 1999);
        EXPECT_EQ(dragon->m_bContact, 1);
        // It faces against its hero and steers that way.
        const BYTE against = r.heroFacing == L ? R : L;
        EXPECT_EQ(dragon->m_byFacing, against);
        EXPECT_EQ(dragon->m_byCommand, against);
        dragon->m_bActive = 0;
    }
}

TEST_F(Dragons, ADragonActsInItsHerosCallOnly) {
    CKZObject* dragon = At(TYPE_BEXIL_DRAGON1, 300, 250);
    Call(dragon, Hero2());
    EXPECT_EQ(dragon->m_nLife, 2000);
    EXPECT_EQ(dragon->m_bContact, 1);
}

// Its hero's attack starts its own; in its attack frames, once an attack, its sound, the flash
// and the fire beside its mouth, with its facing and itself as owner.
TEST_F(Dragons, ADragonBreathesFire) {
    struct Row {
        const char* name;
        int type;
        BYTE heroFacing;  // the dragon faces the other way
        int frame;
        BYTE once;
        // after
        int sound;        // 0: nothing thrown
        int flashDx, flashDy, fireDx, fireDy, fires;
        BYTE onceAfter;
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT;
    const Row rows[] = {
        {"the first dragon, frame 3, facing left", 183, R, 3, 0, 1047, 60, 30, 45, 0, 1, 1},
        {"facing right", 183, L, 3, 0, 1047, -30, 30, -5, 0, 1, 1},
        {"once an attack", 183, R, 3, 1, 0, 0, 0, 0, 0, 0, 1},
        {"other frames clear the flag", 183, R, 2, 1, 0, 0, 0, 0, 0, 0, 0},
        {"the second dragon", 184, R, 3, 0, 1050, 140, 100, 140, 100, 1, 1},
        {"the third, frames 6 to 10, facing right", 185, L, 10, 0, 1053, -20, 120, -20, 120, 1, 1},
        {"the third, frame 5: not yet", 185, R, 5, 0, 0, 0, 0, 0, 0, 0, 0},
        {"the fourth: a fan of three", 215, R, 6, 0, 1056, 145, 100, 145, 100, 3, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroAt(300, 300, r.heroFacing, ACTION_ATTACK);
        CKZObject* dragon = At(r.type, 300 + (r.heroFacing == R ? 100 : -100), 250);
        dragon->m_byFacing = r.heroFacing == R ? L : R;
        dragon->m_nAction = dragon->m_byFacing == L ? ACTION_ATTACK : ACTION_ATTACK + 1;
        dragon->m_nFrame = r.frame;
        dragon->m_bMayChange = 0;  // its attack runs
        dragon->m_bOnce = r.once;
        ForgetSpies();
        const DWORD since = stage->CountList(MAP_GAME);
        Call(dragon, hero);
        EXPECT_TRUE(kit::InAction(dragon, ACTION_ATTACK));
        EXPECT_EQ(dragon->m_bOnce, r.onceAfter);
        // Each dragon's flash and fire: 186 and 187, 188 and 189, 190 and 191, 216 and 217.
        const int flashType = r.type == 183 ? 186 : r.type == 184 ? 188 : r.type == 185 ? 190 : 216;
        const int fireType = flashType + 1;
        const std::vector<CKZObject*> flash = MadeSince(since, flashType), fire = MadeSince(since, fireType);
        ASSERT_EQ(flash.size(), r.sound ? 1u : 0u);
        ASSERT_EQ(static_cast<int>(fire.size()), r.fires);
        EXPECT_EQ(SoundIds(), r.sound ? std::vector<int>{r.sound} : std::vector<int>{});
        if (!r.sound) continue;
        EXPECT_EQ(flash[0]->m_nX, dragon->m_nX + r.flashDx + CentringX(flashType));
        EXPECT_EQ(flash[0]->m_nY, dragon->m_nY + r.flashDy + CentringY(flashType));
        for (int k = 0; k < r.fires; ++k) {
            const CKZObject* f = fire[static_cast<std::size_t>(k)];
            EXPECT_EQ(f->m_nX, dragon->m_nX + r.fireDx + CentringX(fireType));
            EXPECT_EQ(f->m_nY, dragon->m_nY + r.fireDy + CentringY(fireType));
            EXPECT_EQ(f->m_byFacing, dragon->m_byFacing);
            EXPECT_EQ(f->m_pOwner, dragon);
            EXPECT_EQ(f->m_nParam2, k);
        }
        EXPECT_EQ(flash[0]->m_pOwner, dragon);
        dragon->m_bActive = 0;
    }
}

// Its last 100 steps of life are its way out: its hero may cast again, and it rises 10 a step
// until its screen y reaches its limit (0 for the first two, below 5 for the others).
TEST_F(Dragons, ADragonLeavesUpwards) {
    struct Row {
        const char* name;
        int type, life, screenY;
        // after
        bool leaving, gone;
    };
    const Row rows[] = {
        {"with 102 life it still follows", 183, 102, 250, false, false},
        {"at 100 it leaves", 183, 101, 250, true, false},
        {"the first gone at 0", 183, 50, 10, true, true},
        {"still there at 1", 183, 50, 11, true, false},
        {"the third gone below 5", 185, 50, 14, true, true},
        {"still there at 5", 185, 50, 15, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroAt(300, 300, FACING_RIGHT);
        hero->m_bCasting = 1;
        CKZObject* dragon = At(r.type, 400, r.screenY);
        dragon->m_nLife = r.life;
        // Its screen place is the one the last step's boxes gave; its rise is this step's.
        Call(dragon, hero);
        EXPECT_EQ(hero->m_bCasting, r.leaving ? 0 : 1);
        if (r.leaving) {
            EXPECT_EQ(dragon->m_nY, r.screenY - 10);
            dragon->m_nScreenY = dragon->m_nY;
            EXPECT_EQ(dragon->m_bActive, 1);
            Call(dragon, hero);
        }
        EXPECT_EQ(dragon->m_bActive, r.gone ? 0 : 1);
        dragon->m_bActive = 0;
    }
}

// The fire falls ahead of its dragon (against its own facing), 3 across and 5 down a step, the
// fourth dragon's three in a fan; it ends at its frame, on a wall, off its part of the screen or
// spent by its hit.
TEST_F(Dragons, TheFireFallsAhead) {
    struct Row {
        const char* name;
        int type;
        BYTE facing;
        int fall, fan, hp, frame;
        BYTE blocked;
        int screenX, screenY;
        // after
        int dx, dy, hpAfter;
        bool burns, removed;
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT;
    const Row rows[] = {
        {"facing left it flies right", 187, L, 0, 0, 1, 0, 0, 300, 200, 3, 5, 1, false, false},
        {"facing right it flies left, its fall term doubled", 187, R, 2, 0, 1, 0, 0, 300, 200, -3, 9, 1, false, false},
        {"the fan's first", 217, L, 0, 0, 1, 0, 0, 300, 200, 3, 6, 1, false, false},
        {"the fan's second", 217, L, 0, 1, 1, 0, 0, 300, 200, 5, 5, 1, false, false},
        {"the fan's third", 217, L, 0, 2, 1, 0, 0, 300, 200, 7, 4, 1, false, false},
        {"spent by a hit", 189, L, 0, 0, 0, 0, 0, 300, 200, 0, 0, -1, true, false},
        {"the fan's spent", 217, L, 0, 0, 0, 0, 0, 300, 200, 0, 0, -1, true, false},
        {"on a wall", 191, L, 0, 0, 1, 0, 1, 300, 200, 3, 5, -1, true, false},
        {"the fan's on a wall keeps its hit point", 217, L, 0, 0, 1, 0, 1, 300, 200, 3, 6, 1, true, false},
        {"the first's beyond 590", 187, L, 0, 0, 1, 0, 0, 591, 200, 3, 5, -1, true, false},
        {"the second's still in at 600", 189, L, 0, 0, 1, 0, 0, 600, 200, 3, 5, 1, false, false},
        {"the first's below 380", 187, L, 0, 0, 1, 0, 0, 300, 381, 3, 5, -1, true, false},
        {"the fan's below 400", 217, L, 0, 0, 1, 0, 0, 300, 401, 3, 6, -1, true, false},
        {"the first's frame 6", 187, L, 0, 0, 1, 6, 0, 300, 200, 0, 0, 1, false, true},
        {"the second's frame 7", 189, L, 0, 0, 1, 7, 0, 300, 200, 0, 0, 1, false, true},
        {"the third's frame 12 not yet", 191, L, 0, 0, 1, 12, 0, 300, 200, 3, 5, 1, false, false},
        {"the third's frame 13", 191, L, 0, 0, 1, 13, 0, 300, 200, 0, 0, 1, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* fire = At(r.type, 300, 200, r.facing);
        fire->m_nScreenX = r.screenX;
        fire->m_nScreenY = r.screenY;
        fire->m_nParam1 = r.fall;
        fire->m_nParam2 = r.fan;
        fire->m_nHP = r.hp;
        fire->m_nFrame = r.frame;
        fire->m_bBlocked = r.blocked;
        Call(fire, Hero1());
        EXPECT_EQ(fire->m_nX - 300, r.dx);
        EXPECT_EQ(fire->m_nY - 200, r.dy);
        EXPECT_EQ(fire->m_bActive, r.removed ? 0 : 1);
        if (r.removed) continue;
        EXPECT_EQ(fire->m_nHP, r.hpAfter);
        EXPECT_EQ(kit::InAction(fire, ACTION_DEATH), r.burns);
        EXPECT_EQ(fire->m_bBlocked, 0);
        EXPECT_EQ(fire->m_bContact, 1);
    }
}

// The blessing stays 120 above its hero while the hero cannot be touched, in its hero's call.
TEST_F(Dragons, TheBlessingFollowsItsHero) {
    struct Row {
        const char* name;
        bool heroesCall;
        int untouchable, action;
        bool gone, moves;
    };
    const Row rows[] = {
        {"untouchable", true, 5, ACTION_READY, false, true},
        {"touchable again", true, 0, ACTION_READY, true, true},
        {"dying", true, 5, ACTION_DEATH, true, true},
        {"another object's call", false, 0, ACTION_READY, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroAt(300, 300, FACING_RIGHT, r.action);
        hero->m_sUntouchable = static_cast<std::int16_t>(r.untouchable);
        CKZObject* blessing = At(TYPE_SORRIN_GODBLESSYOU, 0, 0);
        Call(blessing, r.heroesCall ? hero : Hero2());
        EXPECT_EQ(blessing->m_bActive, r.gone ? 0 : 1);
        EXPECT_EQ(blessing->m_nX, r.moves ? 300 : 0);
        EXPECT_EQ(blessing->m_nY, r.moves ? 180 : 0);
        blessing->m_bActive = 0;
    }
}

}  // namespace
