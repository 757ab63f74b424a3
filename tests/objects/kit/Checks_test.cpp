// The small tests and endings: removal at a frame or after it, the screen area, clocks across
// their wrap, hit points that never come back up from below 0, a hero hurt by a box's letter.
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Players.h"
#include "tests/objects/kit/KitWorld.h"

namespace {

using namespace kztest;

class KitChecks : public KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        if (!HasFatalFailure()) LoadKitPart();
    }
};

TEST_F(KitChecks, RemovedAtTheFrameOrAfterIt) {
    struct Row {
        int frame;
        bool removed;
    };
    // A late drawing skips frames: an object whose frame went from 3 to 5 still ends.
    const Row rows[] = {{3, false}, {4, true}, {5, true}, {0, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.frame);
        CKZObject* o = Fresh(kFloater);
        o->m_nFrame = r.frame;
        EXPECT_EQ(kit::RemoveAtFrame(o, 4), r.removed);
        EXPECT_EQ(o->m_bActive, !r.removed);
        EXPECT_EQ(o->m_bEnabled, !r.removed);
    }
}

TEST_F(KitChecks, DyingAndLanding) {
    CKZObject* o = Fresh(kFloater);  // facing left
    o->m_nHSpeed = 30;
    o->m_nVSpeed = -40;
    o->m_nHP = 1;
    kit::Die(o);
    EXPECT_EQ(o->m_nAction, ACTION_DEATH);
    EXPECT_EQ(o->m_nHSpeed | o->m_nVSpeed, 0);
    EXPECT_EQ(o->m_nHP, 1);
    CKZObject* k = Fresh(kFloater);
    k->m_byFacing = FACING_RIGHT;
    kit::Kill(k);
    EXPECT_EQ(k->m_nAction, ACTION_DEATH + 1);
    EXPECT_EQ(k->m_nHP, -1);
    for (int hp : {0, 1, -1}) {
        k->m_nHP = hp;
        kit::ZeroHpToDying(k);
        EXPECT_EQ(k->m_nHP, hp == 0 ? -1 : hp);
    }
    for (BYTE bits : {BYTE{CONTACT_GROUND}, BYTE{CONTACT_AIR}, BYTE{CONTACT_GROUND | CONTACT_AIR}, BYTE{0}}) {
        o->m_byTileBits = bits;
        EXPECT_EQ(kit::Landed(o), bits == CONTACT_GROUND) << int(bits);
    }
}

// Down again: once per landing, and only after 10 steps in the air since the last one.
TEST_F(KitChecks, ATouchdownOncePerLanding) {
    CKZObject* o = Fresh(kFloater);
    // The air time call by call, and whether that call is a touchdown.
    const std::pair<int, bool> calls[] = {
        {100, false}, {101, false}, {0, true},  {0, false},  // placed high, falls, lands once
        {9, false},   {0, false},                            // 9 steps up is no fall
        {10, false},  {3, true},  {3, false},                // 10 is: down again below 10
    };
    o->m_bOnce2 = 1;  // whatever it was before: a long air time clears it
    for (const auto& [air, touchdown] : calls) {
        SCOPED_TRACE(air);
        o->m_wAirTime = static_cast<WORD>(air);
        EXPECT_EQ(kit::Touchdown(o), touchdown);
    }
}

TEST_F(KitChecks, OffTheScreen) {
    struct Row {
        int sx, sy;
        BYTE facing;
        bool off, offAhead;
    };
    const kit::ScreenArea area{0, 0, 640, 480};
    const Row rows[] = {
        {0, 0, FACING_LEFT, false, false},     {-1, 100, FACING_LEFT, true, true},
        {-1, 100, FACING_RIGHT, true, false},  {640, 480, FACING_RIGHT, false, true},
        {641, 100, FACING_LEFT, true, false},  {100, 481, FACING_RIGHT, true, false},
        {100, -1, FACING_RIGHT, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.sx << ", " << r.sy);
        CKZObject* o = Fresh(kFloater);
        o->m_nScreenX = r.sx;
        o->m_nScreenY = r.sy;
        o->m_byFacing = r.facing;
        EXPECT_EQ(kit::OffScreen(o, area), r.off);
        EXPECT_EQ(kit::OffScreenAhead(o, 640), r.offAhead);
    }
}

TEST(KitClocks, ComparedAcrossTheirWrap) {
    struct Row {
        DWORD now, since, ms;
        bool passed;
    };
    const Row rows[] = {
        {1030, 1000, 30, true},        {1029, 1000, 30, false},
        {10, 0xFFFFFFF0u, 30, false},  {14, 0xFFFFFFF0u, 30, true},  // 16 + 14 across the wrap
        {1000, 1000, 0, true},
    };
    for (const Row& r : rows) EXPECT_EQ(kit::ClockPassed(r.now, r.since, r.ms), r.passed) << r.now << " " << r.since;
}

TEST_F(KitChecks, HitPointsAndHurtHeroes) {
    struct Lose {
        int hp, amount, after;
    };
    for (const Lose& r : {Lose{5, 2, 3}, Lose{1, 6, 0}, Lose{0, 1, 0}, Lose{-1, 1, -1}, Lose{-77, 3, -77}}) {
        CKZObject* o = Fresh(kFloater);
        o->m_nHP = r.hp;
        kit::LoseHp(o, r.amount);
        EXPECT_EQ(o->m_nHP, r.after) << r.hp << " - " << r.amount;
    }
    struct Hurt {
        char letter;
        bool clamp;
        int hp, action, hpAfter;
    };
    const Hurt rows[] = {
        {'S', true, 7, ACTION_ST_DAMAGED_EFFECT, 5},
        {'U', true, 7, ACTION_ST_DAMAGED, 5},
        {'A', true, 1, ACTION_DAMAGED, 0},
        {'A', false, 1, ACTION_DAMAGED, -1},
    };
    for (const Hurt& r : rows) {
        SCOPED_TRACE(r.letter);
        CKZObject* hero = Fresh(1);
        hero->m_byFacing = FACING_LEFT;
        hero->m_nHP = r.hp;
        kit::HurtHero(hero, r.letter, 2, 200, r.clamp);
        EXPECT_EQ(hero->m_nAction, r.action);
        EXPECT_EQ(hero->m_nInvincible, 200);
        EXPECT_EQ(hero->m_nHP, r.hpAfter);
    }
}

TEST_F(KitChecks, ThePlayerOfAHero) {
    EXPECT_EQ(kit::PlayerOf(stage.get(), stage->m_pHero1), 1);
    EXPECT_EQ(kit::PlayerOf(stage.get(), stage->m_pHero2), 2);
    EXPECT_EQ(kit::PlayerOf(stage.get(), OfType(3)[0]), 0);  // the hero nobody plays
    EXPECT_EQ(kit::PlayerOf(stage.get(), nullptr), 0);
    EXPECT_TRUE(kit::InPlay(stage->m_pHero1));
    EXPECT_FALSE(kit::InPlay(stage->m_pHero2));  // player 2 has no lives in a one-player game
    EXPECT_FALSE(kit::InPlay(OfType(3)[0]));
    EXPECT_EQ(kit::RecordOf(stage.get()), &Record());
}

}  // namespace

namespace {

using namespace kztest;

class KitOnce : public KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        if (!HasFatalFailure()) LoadKitPart();
    }
};

// A shot fired once per action: at the frame, the first time; cleared elsewhere so that the next
// pass of the action fires again.
TEST_F(KitOnce, OnceAtAFrameOfAnAction) {
    struct Row {
        int action, frame;
        BYTE once;
        bool fires;
        BYTE onceAfter;
    };
    const Row rows[] = {
        {ACTION_ATTACK, 4, 0, true, 1},      {ACTION_ATTACK + 1, 4, 0, true, 1}, {ACTION_ATTACK, 4, 1, false, 1},
        {ACTION_ATTACK, 3, 1, false, 0},     {ACTION_MOVE, 4, 1, false, 0},      {ACTION_SP_ATTACK, 4, 0, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.action << " " << r.frame << " " << int(r.once));
        CKZObject* o = Fresh(kWalker);
        o->m_nAction = r.action;
        o->m_nFrame = r.frame;
        o->m_bOnce = r.once;
        EXPECT_EQ(kit::OnceAt(o, ACTION_ATTACK, 4), r.fires);
        EXPECT_EQ(o->m_bOnce, r.onceAfter);
    }
    CKZObject* a = Fresh(kWalker);
    CKZObject* b = Fresh(kWalker);
    a->m_nScreenX = -5;
    b->m_nScreenX = 2147483647;
    a->m_nScreenY = 10;
    b->m_nScreenY = 4;
    EXPECT_EQ(kit::ScreenDx(a, b), 2147483647);  // held at the int range
    EXPECT_EQ(kit::ScreenDy(b, a), 6);
}

}  // namespace
