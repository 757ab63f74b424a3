// The six bosses of one pattern: asleep until their hero calls, then the boss bar and the
// battle, a walk toward the hero and a strike within reach (the SP Attack answering a striking
// hero), their attack objects on fixed frames, and at their death the end of the battle, the
// hero's cheer and the stage clear. The scorpion's and the anemone's bodies do nothing.
#include "objects/bosses/Bosses.h"
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "stage/hud/CKZStageInterface.h"
#include "tests/objects/support/EnemyWorld.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

using namespace kztest;

// Each boss, the boss part whose key character it is, and its hit points (the boss bar's
// maximum).
struct Boss {
    int id, part, hp;
};
constexpr Boss kBosses[] = {{14, 2, 30}, {18, 4, 30}, {13, 8, 30}, {37, 12, 30}, {40, 14, 50}, {42, 16, 40}};
constexpr int kVictim = 73;  // a probe enemy on the ground base

class Bosses : public EnemyWorld {
protected:
    void Lengthen() {
        for (const Boss& b : kBosses) {
            Frames(b.id, ACTION_ATTACK, 14);
            Frames(b.id, ACTION_SP_ATTACK, 14);
            Frames(b.id, ACTION_JUMP, 14);
            Frames(b.id, ACTION_DEATH, 8);
        }
    }
    void LoadPart() {
        WatchHeroes();
        Probe(kVictim, TypeRow{.base = TypeBase::Ground, .category = CATEGORY_ENEMY, .hp = 500});
        Lengthen();
        PartSpec part = Ground(100, {});
        for (const Boss& b : kBosses) part.declared.insert(static_cast<std::uint32_t>(b.id));
        part.declared.insert({TYPE_SCOLPI, TYPE_ANEMON});
        Load(part);
    }
    // A sleeping boss at (500, 300) on the screen, hero 1 its target `dx` to its left and `dy`
    // above it, apart.
    CKZObject* Sleeper(int id, int dx, int dy = 0) {
        CKZObject* boss = Fresh(id);
        boss->m_byTileBits = CONTACT_GROUND;
        boss->m_nX = boss->m_nScreenX = 500;
        boss->m_nY = boss->m_nScreenY = 300;
        boss->m_bActionFinished = 0;
        CKZObject* hero = Hero();
        hero->m_nX = hero->m_nScreenX = 500 - dx;
        hero->m_nY = hero->m_nScreenY = 300 - dy;
        hero->m_nAction = ACTION_READY;
        boss->m_pTargetHero = hero;
        Lay(boss, hero, kApart);
        stage->m_bTalkMode = 0;
        return boss;
    }
    CKZObject* Awake(int id, int dx, int dy = 0) {
        CKZObject* boss = Sleeper(id, dx, dy);
        boss->m_bState = 1;
        return boss;
    }
    // CDembor leaps whenever the millisecond clock is a multiple of 5 outside its walk and
    // Attack: the clock is moved off (or onto) such a time.
    static void LeapClock(bool leap) {
        while ((timeGetTime() % 5 == 0) != leap) platform::test::AdvanceClock(1.0);
    }
    CKZStageInterface* Hud() { return stage->m_pInterface; }
};

TEST_F(Bosses, ItSleepsUntilItsHeroCallsAndShowsTheBar) {
    LoadPart();
    struct Row {
        const char* name;
        bool heroCall, stunned, damaged, noTarget;
        bool wakes, bar;
    };
    const Row rows[] = {
        {"its hero's call wakes it, and the battle begins", true, false, false, false, true, true},
        {"another hero's call: nothing", false, false, false, false, false, false},
        {"stunned: the bar, no waking", true, true, false, false, false, true},
        {"no target, another object's call: asleep", false, false, false, true, false, true},
        {"...unless hit (Damaged)", false, false, true, true, true, true},
    };
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    for (const Row& r : rows) {
        for (const Boss& b : kBosses) {
            SCOPED_TRACE(testing::Message() << r.name << ", type " << b.id);
            LeapClock(false);
            CKZObject* boss = Sleeper(b.id, 600);
            boss->m_nHP = 7;
            boss->m_nStun = r.stunned ? 5 : 0;
            if (r.damaged) boss->m_nAction = ACTION_DAMAGED;
            CKZObject* caller = r.heroCall ? Hero() : stage->m_pHero2;
            if (r.noTarget) {
                caller = Fresh(kVictim);
                boss->m_pTargetHero = nullptr;
                stage->m_pHero1 = stage->m_pHero2 = nullptr;
            }
            Lay(boss, caller, kApart);
            Hud()->m_bShowBossBar = 0;
            Hud()->m_fBossHP = 0.0f;
            Call(boss, caller);
            stage->m_pHero1 = h1;
            stage->m_pHero2 = h2;
            EXPECT_EQ(boss->m_bState, r.wakes);
            EXPECT_EQ(stage->m_bTalkMode, r.wakes);
            EXPECT_EQ(Hud()->m_bShowBossBar, r.bar);
            if (!r.bar) continue;
            EXPECT_EQ(Hud()->m_fBossMaxHP, static_cast<float>(b.hp));
            EXPECT_EQ(Hud()->m_fBossHP, 7.0f);
        }
    }
}

// The bar's maximum is the type's hit points: on normal and hard difficulty the bar starts
// above full.
TEST_F(Bosses, TheBarStartsAboveFullOnHarderDifficulties) {
    LoadPart();
    struct Row {
        int difficulty, times2;  // hit points x times2 / 2
    };
    for (const Row r : {Row{1, 2}, Row{2, 3}, Row{3, 4}}) {
        for (const Boss& b : kBosses) {
            SCOPED_TRACE(testing::Message() << "difficulty " << r.difficulty << ", type " << b.id);
            g_nDifficulty = r.difficulty;
            CKZObject* boss = Fresh(b.id);
            g_nDifficulty = 1;
            const int hp = b.hp * r.times2 / 2;
            EXPECT_EQ(boss->m_nHP, hp);
            boss->m_pTargetHero = Hero();
            Lay(boss, Hero(), kApart);
            Call(boss, Hero());
            EXPECT_EQ(Hud()->m_fBossMaxHP, static_cast<float>(b.hp));
            EXPECT_EQ(Hud()->m_fBossHP, static_cast<float>(hp));
        }
    }
}

// The scorpion's and the anemone's bodies stand there: no bar, no battle, no damage.
TEST_F(Bosses, TheTwoBodiesDoNothing) {
    LoadPart();
    for (int id : {TYPE_SCOLPI, TYPE_ANEMON}) {
        CKZObject* body = Fresh(id);
        const int x = body->m_nX, y = body->m_nY;
        Hud()->m_bShowBossBar = 0;
        Hero()->m_nAttack = 3;
        Letters(body, "BX");
        Letters(Hero(), "BA");
        Lay(body, Hero(), kHit | kBodies);
        Call(body, Hero());
        body->m_pCharacter->Move(body, stage.get());
        EXPECT_EQ(body->m_nHP, 0) << id;
        EXPECT_EQ(body->m_nInvincible, 0) << id;
        EXPECT_EQ(body->m_bState, 0) << id;
        EXPECT_EQ(Hud()->m_bShowBossBar, 0) << id;
        EXPECT_EQ(stage->m_bTalkMode, 0) << id;
        EXPECT_EQ(body->m_nX, x) << id;
        EXPECT_EQ(body->m_nY, y) << id;
    }
}

// Awake, by the hero's distance across the screen: a walk toward a hero between 180 and 600
// away, nothing beyond, and within 180 a strike once the life timer is out.
TEST_F(Bosses, ItWalksAndStrikesByTheHerosDistance) {
    LoadPart();
    struct Pattern {
        int id;
        float walk;  // its walking speed factor (0: Ra glides 3 pixels a step)
        int answer, answerLife, strikeLife;
        bool keepsCommand, creeps;
        float speed;  // its own speed factor, back after the walk
    };
    const Pattern patterns[] = {
        {18, 2.0f, ACTION_SP_ATTACK, 30, 60, true, false, 0.0f},  // CTekmor (2.0 above 20 hit points)
        {14, 6.0f, ACTION_ATTACK, 140, 140, false, false, 1.0f},  // CVantrix: a hero at its height gets the Attack
        {37, 6.0f, ACTION_SP_ATTACK, 100, 40, false, false, 1.0f},
        {13, 1.0f, ACTION_SP_ATTACK, 50, 40, false, true, 1.0f},  // CQueen creeps toward a hero over 100 away
        {42, 0.0f, ACTION_SP_ATTACK, 400, 40, false, false, 2.0f},
        {40, 4.0f, ACTION_SP_ATTACK, 50, 70, false, false, 0.0f},
    };
    struct Row {
        const char* name;
        int dx, heroAction, life;
        bool talk;
        // after
        bool walks, strikes, answers;
        int command;  // the command byte, set to 8 before (-1: the walk's)
    };
    const Row rows[] = {
        {"300 to its left: it walks left", 300, ACTION_READY, 0, false, true, false, false, -1},
        {"300 to its right: right", -300, ACTION_READY, 0, false, true, false, false, -1},
        {"600 away: still walks", 600, ACTION_READY, 0, false, true, false, false, -1},
        {"601 away: it stands", 601, ACTION_READY, 0, false, false, false, false, 0},
        {"181 away: walks", 181, ACTION_READY, 0, false, true, false, false, -1},
        {"180 away: it strikes", 180, ACTION_READY, 0, false, false, true, false, 8},
        {"the hero strikes: the answer", -100, ACTION_ATTACK, 0, false, false, true, true, 8},
        {"the life timer runs: it waits", 100, ACTION_ATTACK, 5, false, false, false, false, 0},
    };
    for (const Pattern& p : patterns) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.name << ", type " << p.id);
            LeapClock(false);
            CKZObject* boss = Awake(p.id, r.dx);
            const int way = r.dx > 0 ? -1 : 1;
            boss->m_nAction = way < 0 ? ACTION_MOVE : ACTION_MOVE + 1;  // walking on
            boss->m_nLife = r.life;
            boss->m_byCommand = 8;
            Hero()->m_nAction = r.heroAction;
            Call(boss, Hero());
            const int creep = p.creeps && std::abs(r.dx) > 100 ? way : 0;
            if (p.walk == 0.0f) {
                EXPECT_EQ(boss->m_nX, 500 + (r.walks ? 3 * way : 0));
                EXPECT_EQ(boss->m_nHSpeed, 0);
            } else {
                EXPECT_EQ(boss->m_nHSpeed, r.walks ? static_cast<int>(p.walk) * way : 0);
                EXPECT_EQ(boss->m_nX, 500 + creep);
            }
            EXPECT_EQ(boss->m_fSpeedFactor, p.speed);  // restored after the walk
            const int command = r.command >= 0 ? r.command : p.walk == 0.0f ? 8 : way < 0 ? CMD_LEFT : CMD_RIGHT;
            const bool waits = r.life > 0;
            EXPECT_EQ(boss->m_byCommand, waits && p.keepsCommand ? 8 : command);
            const int action = !r.strikes ? 0 : r.answers ? p.answer : ACTION_ATTACK;
            if (r.strikes) {
                EXPECT_TRUE(kit::InAction(boss, action));
                EXPECT_EQ(boss->m_nLife, r.answers ? p.answerLife : p.strikeLife);
            } else {
                EXPECT_FALSE(kit::InAction(boss, ACTION_ATTACK) || kit::InAction(boss, ACTION_SP_ATTACK));
                EXPECT_EQ(boss->m_nLife, waits ? r.life - 1 : 0);
            }
        }
    }
}

// What holds a boss: its stun (its life timer does not count either), and the stage dialogue
// for Ra and Dembor; without any target it does nothing within reach.
TEST_F(Bosses, WhatHoldsItBack) {
    LoadPart();
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    for (const Boss& b : kBosses) {
        SCOPED_TRACE(b.id);
        LeapClock(false);
        CKZObject* stunned = Awake(b.id, 100);
        stunned->m_nStun = 5;
        stunned->m_nLife = 3;
        Call(stunned, Hero());
        EXPECT_EQ(stunned->m_nAction, ACTION_READY);
        EXPECT_EQ(stunned->m_nLife, 3);
        EXPECT_EQ(stunned->m_nStun, 4);

        CKZObject* talking = Awake(b.id, 300);
        talking->m_nAction = ACTION_MOVE;
        stage->m_bTalkMode = 1;
        Call(talking, Hero());
        const bool holds = b.id == TYPE_RA || b.id == TYPE_DEMBOR;
        EXPECT_EQ(talking->m_nX != 500 || talking->m_nHSpeed != 0, !holds);

        CKZObject* alone = Awake(b.id, 100);
        CKZObject* caller = Fresh(kVictim);
        alone->m_pTargetHero = nullptr;
        alone->m_byCommand = 8;
        caller->m_nX = caller->m_nScreenX = 400;
        caller->m_nAction = ACTION_ATTACK;
        Lay(alone, caller, kApart);
        stage->m_pHero1 = stage->m_pHero2 = nullptr;
        Call(alone, caller);
        stage->m_pHero1 = h1;
        stage->m_pHero2 = h2;
        EXPECT_EQ(alone->m_pTargetHero, nullptr);
        EXPECT_EQ(alone->m_nAction, ACTION_READY);
        EXPECT_EQ(alone->m_byCommand, 8);
    }
}

// CVantrix answers a striking hero above it with its SP Attack or its Attack, by the parity of
// the next random number; a hero at its height or below gets the Attack.
TEST_F(Bosses, VantrixAnswersAHeroAboveItByChance) {
    LoadPart();
    std::set<int> seen;
    for (unsigned seed = 1; seed < 40; ++seed) {
        CKZObject* boss = Awake(TYPE_VANTRIX, 100, 1);
        Hero()->m_nAction = ACTION_ATTACK;
        crt::srand(seed);
        const int expected = crt::rand() % 2 == 0 ? ACTION_SP_ATTACK : ACTION_ATTACK;
        crt::srand(seed);
        Call(boss, Hero());
        EXPECT_TRUE(kit::InAction(boss, expected)) << seed;
        EXPECT_EQ(boss->m_nLife, 150);
        seen.insert(expected);
    }
    EXPECT_EQ(seen.size(), 2u);
    for (int dy : {0, -1}) {
        CKZObject* boss = Awake(TYPE_VANTRIX, 100, dy);
        Hero()->m_nAction = ACTION_ATTACK + 1;
        Call(boss, Hero());
        EXPECT_TRUE(kit::InAction(boss, ACTION_ATTACK)) << dy;
        EXPECT_EQ(boss->m_nLife, 140);
    }
}

// Tekmor walks faster as it weakens.
TEST_F(Bosses, TekmorHastensAsItWeakens) {
    LoadPart();
    struct Row {
        int hp, hspeed;
    };
    for (const Row r : {Row{30, -2}, Row{21, -2}, Row{20, -4}, Row{11, -4}, Row{10, -6}, Row{1, -6}}) {
        CKZObject* boss = Awake(TYPE_TEKMOR, 300);
        boss->m_nHP = r.hp;
        boss->m_nAction = ACTION_MOVE;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_nHSpeed, r.hspeed) << r.hp;
    }
}

// Its death: the battle ends (and with it the stage part), the hero cheers at once or from the
// second Death frame, Anubis damages everything on the screen by 100 at every step of it, and
// Ra's hero cheers all along.
TEST_F(Bosses, ItsDeath) {
    LoadPart();
    struct Row {
        int id;
        bool cheersAtOnce, freesHero, cheersAllAlong, hurtsAll;
    };
    const Row rows[] = {
        {TYPE_TEKMOR, false, false, false, false}, {TYPE_VANTRIX, false, false, false, false},
        {TYPE_QUEEN, false, false, false, false},  {TYPE_ANUBIS, true, false, true, true},
        {TYPE_RA, true, true, true, false},        {TYPE_DEMBOR, true, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        stage->m_bVictory = 0;
        stage->m_bStageClear = 0;
        LeapClock(false);
        // Ra and Dembor free their hero's action the moment they die (seen on a hero whose
        // action cannot change, already cheering).
        CKZObject* first = Awake(r.id, 700);
        first->m_nHP = 0;
        Hero()->m_nAction = ACTION_JOY;
        Hero()->m_bMayChange = 0;
        Call(first, Hero());
        EXPECT_EQ(Hero()->m_bMayChange, r.freesHero);
        stage->m_bVictory = 0;
        stage->m_bStageClear = 0;
        CKZObject* boss = Awake(r.id, 700);
        CKZObject* victim = Fresh(kVictim);
        victim->m_bInView = 1;
        boss->m_nHP = 0;
        boss->m_byAnimMode = 1;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_nHP, -1);
        EXPECT_TRUE(kit::InAction(boss, ACTION_DEATH));
        EXPECT_EQ(boss->m_bDying, 1);
        EXPECT_EQ(boss->m_byAnimMode, 0);
        EXPECT_EQ(stage->m_bVictory, 1);
        EXPECT_EQ(stage->m_bStageClear, 1);
        EXPECT_EQ(kit::InAction(Hero(), ACTION_JOY), r.cheersAtOnce);
        EXPECT_EQ(victim->m_nHP, r.hurtsAll ? 400 : 500);
        for (int frame = 1; frame <= 3; ++frame) {
            Hero()->m_nAction = ACTION_READY;
            boss->m_nFrame = frame;
            Call(boss, Hero());
            EXPECT_EQ(kit::InAction(Hero(), ACTION_JOY), r.cheersAllAlong || (frame == 1 && !r.cheersAtOnce)) << frame;
            EXPECT_EQ(victim->m_nHP, r.hurtsAll ? 400 - 100 * frame : 500) << frame;
            EXPECT_EQ(boss->m_nHP, -1);  // it dies once
        }
    }
}

// The attack objects, each once an action at its frames: what, where and how.
TEST_F(Bosses, EachFiresItsAttackObjects) {
    LoadPart();
    struct Made {
        int type, dx, dy;  // from the boss (the Pang: from the mummy)
        BYTE facing, flag1;
        int vspeed, hspeed;
    };
    constexpr BYTE L = FACING_LEFT, R = FACING_RIGHT;
    struct Row {
        const char* name;
        int id, action;
        BYTE facing;
        int frame;
        std::vector<Made> made;
        int vspeed;  // the boss's vertical speed after
    };
    const Row rows[] = {
        {"anubis's shot", 37, ACTION_ATTACK, L, 8, {{294, 0, 80, L, 1, 0, -300}}, 0},
        {"...to the right, at its last frame", 37, ACTION_ATTACK, R, 12, {{294, 100, 80, R, 1, 0, 300}}, 0},
        {"...none before", 37, ACTION_ATTACK, L, 7, {}, 0},
        {"anubis's walls and mummy", 37, ACTION_SP_ATTACK, L, 6,
         {{295, 200, 150, L, 1, 0, 0}, {295, 400, 150, R, 1, 0, 0}, {30, 100, 80, L, 1, -450, 0},
          {201, 50, 25, 0, 0, 0, 0}}, 0},
        {"...none after frame 8", 37, ACTION_SP_ATTACK, L, 9, {}, 0},
        {"the queen's bugs", 13, ACTION_SP_ATTACK, R, 0,
         {{82, 0, 50, R, 1, -150, -300}, {82, 0, 50, R, 1, -150, 300}, {82, 0, 50, R, 1, 500, 0},
          {82, 0, 50, R, 1, 100, -400}, {82, 0, 50, R, 1, 100, 400}}, 0},
        {"the queen's fires", 13, ACTION_ATTACK, L, 3,
         {{304, 0, 0, L, 0, 150, -500}, {304, 0, 0, L, 0, 150, 500}, {304, 0, 0, L, 0, 500, 0},
          {304, 0, 0, L, 0, 300, -400}, {304, 0, 0, L, 0, 300, 400}}, 0},
        {"ra leaps", 42, ACTION_SP_ATTACK, L, 1, {}, -400},
        {"ra marks its hero", 42, ACTION_SP_ATTACK, L, 7, {{286, -700, 110, L, 1, 0, 0}}, 0},
        {"ra's ball", 42, ACTION_ATTACK, L, 8, {{284, 0, 80, L, 1, 0, -300}}, 0},
        {"...to the right", 42, ACTION_ATTACK, R, 11, {{284, 100, 80, R, 1, 0, 300}}, 0},
        {"ra hit: thrown up", 42, ACTION_DAMAGED, L, 0, {}, -300},
        {"...only at the first frame", 42, ACTION_DAMAGED, L, 1, {}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* boss = Awake(r.id, r.facing == L ? 700 : -700);
        boss->m_nLife = 1000;
        boss->m_byFacing = r.facing;
        boss->m_nAction = r.facing == L ? r.action : r.action + 1;
        boss->m_nFrame = r.frame;
        const DWORD before = stage->CountList(MAP_GAME);
        Call(boss, Hero());
        Call(boss, Hero());  // once an action
        EXPECT_EQ(boss->m_nVSpeed, r.vspeed);
        ASSERT_EQ(stage->CountList(MAP_GAME) - before, r.made.size());
        for (std::size_t i = 0; i < r.made.size(); ++i) {
            const Made& m = r.made[i];
            const CKZObject* o = stage->GetListObject(MAP_GAME, before + static_cast<DWORD>(i));
            SCOPED_TRACE(i);
            EXPECT_EQ(o->m_nTypeId, m.type);
            if (m.type == TYPE_PANG) {
                const CKZObject* mummy = stage->GetListObject(MAP_GAME, before + static_cast<DWORD>(i) - 1);
                EXPECT_EQ(o->m_nSpawnX - 8, mummy->m_nX + m.dx);
                EXPECT_EQ(o->m_nSpawnY - 8, mummy->m_nY + m.dy);
                EXPECT_EQ(o->m_fScale, 4.0f);
                continue;
            }
            if (m.type == TYPE_RA_POINT) {
                EXPECT_EQ(o->m_nSpawnX - 8, Hero()->m_nX);
                EXPECT_EQ(o->m_nSpawnY - 8, Hero()->m_nSpawnY + m.dy);
                EXPECT_EQ(o->m_pOwner, Hero());
            } else {
                EXPECT_EQ(o->m_nSpawnX - 8, 500 + m.dx);  // placed, then centred
                EXPECT_EQ(o->m_nSpawnY - 8, 300 + m.dy);
            }
            EXPECT_EQ(o->m_byFacing, m.facing);
            EXPECT_EQ(o->m_byFlag1, m.flag1);
            EXPECT_EQ(o->m_nVSpeed, m.vspeed);
            EXPECT_EQ(o->m_nHSpeed, m.hspeed);
        }
    }
}

// Each fires again the next time round: outside its frames the one-shot flag clears. The
// queen's clears only outside its Attack, SP Attack, Damaged and Death.
TEST_F(Bosses, TheOneShotFlagClearsOutsideTheFiringFrames) {
    LoadPart();
    struct Row {
        int id, action, frame;
        bool cleared;
    };
    const Row rows[] = {
        {37, ACTION_ATTACK, 7, true},     {37, ACTION_SP_ATTACK, 9, true}, {42, ACTION_SP_ATTACK, 3, true},
        {42, ACTION_ATTACK, 12, true},    {13, ACTION_READY, 0, true},     {13, ACTION_DAMAGED, 0, false},
        {13, ACTION_ATTACK, 13, false},   {37, ACTION_READY, 0, false},    {42, ACTION_DAMAGED, 1, true},
    };
    for (const Row& r : rows) {
        CKZObject* boss = Awake(r.id, 700);
        boss->m_nLife = 1000;
        boss->m_nAction = r.action;
        boss->m_nFrame = r.frame;
        boss->m_bOnce = 1;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_bOnce, r.cleared ? 0 : 1) << r.id << " " << r.action << " " << r.frame;
    }
}

// The queen creeps a pixel a step toward a hero more than 100 pixels away.
TEST_F(Bosses, TheQueenCreepsTowardItsHero) {
    LoadPart();
    struct Row {
        int dx, x;
    };
    for (const Row r : {Row{101, 499}, Row{100, 500}, Row{-101, 501}, Row{-100, 500}, Row{700, 499}}) {
        CKZObject* boss = Awake(TYPE_QUEEN, r.dx);
        boss->m_nLife = 1000;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_nX, r.x) << r.dx;
    }
}

// Dembor leaps instead of walking now and then: outside its walk and Attack, at a multiple of 5
// on the millisecond clock, once its life timer is out.
TEST_F(Bosses, DemborLeapsNowAndThen) {
    LoadPart();
    struct Row {
        const char* name;
        bool leapTime;
        int action, life;
        // after
        bool jumps;
        int lifeAfter, command;
    };
    const Row rows[] = {
        {"ready, the time come: it leaps", true, ACTION_READY, 0, true, 50, 8},
        {"...its life timer running: it stands", true, ACTION_READY, 3, false, 2, 0},
        {"...another time: it walks", false, ACTION_READY, 0, false, 0, CMD_LEFT},
        {"walking: it walks on", true, ACTION_MOVE, 0, false, 0, CMD_LEFT},
        {"in its leap: nothing more", true, ACTION_JUMP, 0, true, 0, 8},
        {"in its leap at another time: nothing more", false, ACTION_JUMP, 0, true, 0, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* boss = Awake(TYPE_DEMBOR, 300);
        boss->m_nAction = r.action;
        boss->m_nLife = r.life;
        boss->m_byCommand = 8;
        boss->m_nFrame = 5;
        LeapClock(r.leapTime);
        Call(boss, Hero());
        EXPECT_EQ(kit::InAction(boss, ACTION_JUMP), r.jumps);
        EXPECT_EQ(boss->m_nLife, r.lifeAfter);
        EXPECT_EQ(boss->m_byCommand, r.command);
    }
}

// Its leap: up at frames 1 and 2, and at frame 4 it lands on one of five places 100 pixels apart
// around its first x, 200 above its first y, the place drawn once a leap.
TEST_F(Bosses, DemborLandsAroundItsFirstPlace) {
    LoadPart();
    std::set<int> places;
    for (int leap = 0; leap < 60; ++leap) {
        CKZObject* boss = Awake(TYPE_DEMBOR, 700);
        boss->m_nSpawnX = 600;
        boss->m_nSpawnY = 320;
        boss->m_nAction = ACTION_JUMP;
        for (int frame : {1, 2}) {
            boss->m_nFrame = frame;
            boss->m_bOnce = 1;
            boss->m_nVSpeed = 0;
            Call(boss, Hero());
            EXPECT_EQ(boss->m_nVSpeed, -100);
            EXPECT_EQ(boss->m_bOnce, 0);
        }
        platform::test::AdvanceClock(7.0);
        boss->m_nFrame = 4;
        Call(boss, Hero());
        const int x = boss->m_nX;
        EXPECT_EQ((x - 600) % 100, 0);
        EXPECT_LE(std::abs(x - 600), 200);
        EXPECT_EQ(boss->m_nY, 120);
        places.insert(x);
        platform::test::AdvanceClock(7.0);
        boss->m_nX = 0;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_nX, x);  // the same place while the frame lasts
        boss->m_nFrame = 13;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_bOnce, 0);
    }
    EXPECT_EQ(places.size(), 5u);
}

// The Moves: Tekmor and Vantrix fall, Anubis and Ra float (Ra kept within its band, sinking a
// pixel a step), Dembor rises no higher than 200 above its first place, the queen never falls.
TEST_F(Bosses, TheirMoves) {
    LoadPart();
    struct Row {
        const char* name;
        int id, dy, vspeed;
        int dyAfter;  // from its first place
    };
    const Row rows[] = {
        {"tekmor falls", TYPE_TEKMOR, 0, 0, 10},
        {"vantrix falls", TYPE_VANTRIX, 0, 0, 10},
        {"anubis floats", TYPE_ANUBIS, 0, 0, 0},
        {"...and rises by its speed", TYPE_ANUBIS, 0, -40, -2},
        {"ra sinks a pixel a step", TYPE_RA, 0, 0, 1},
        {"...no higher than 150 above its place", TYPE_RA, -200, 0, -149},
        {"...no lower than 100 below", TYPE_RA, 150, 0, 100},
        {"dembor no higher than 200 above", TYPE_DEMBOR, -300, 0, -200},
        {"...falling below that", TYPE_DEMBOR, -195, 0, -185},
        {"the queen stays", TYPE_QUEEN, 0, 500, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* boss = Fresh(r.id, 300, 100);
        boss->m_nY = boss->m_nSpawnY + r.dy;
        boss->m_nVSpeed = r.vspeed;
        boss->m_byTileBits = CONTACT_AIR;
        boss->m_pCharacter->Move(boss, stage.get());
        EXPECT_EQ(boss->m_nY - boss->m_nSpawnY, r.dyAfter);
        EXPECT_EQ(boss->m_byTileBits & CONTACT_GROUND, CONTACT_GROUND);
    }
}

// Each boss in its own boss part: asleep until its hero comes into view, the battle's music
// once the dialogue is over, its attacks, and its death clears the part. A case a boss.
class BossBattle : public Bosses, public ::testing::WithParamInterface<Boss> {};

TEST_P(BossBattle, TheBattleFromWakingToTheClear) {
    WatchHeroes();
    Lengthen();
    const Boss& b = GetParam();
    ExitCalls() = 0;
    CKZObject* boss = nullptr;
    int woke = 0, died = 0;
    bool cheered = false;
    std::set<int> spawned;
    std::vector<Check> checks = {
        {1, [&] { boss = First(b.id); }},
        {200,
         [&] {
             EXPECT_EQ(stage->m_pInterface->m_bShowBossBar, 1);
             EXPECT_EQ(stage->m_pInterface->m_fBossMaxHP, static_cast<float>(b.hp));
             EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[1]);  // the battle's
             EXPECT_EQ(stage->m_bStageClear, 0);
             boss->m_nHP = 0;  // the hero wins
         }},
    };
    for (int s = 1; s < 800; ++s)
        checks.push_back({s, [&, s] {
                              if (!woke && boss->m_bState) woke = s;
                              if (!died && boss->m_nHP < 0) died = s;
                              cheered = cheered || kit::InAction(Hero(), ACTION_JOY);
                              for (CKZObject* o : List())
                                  if (o->m_nTypeId != b.id && o->m_nCategory != CATEGORY_HERO &&
                                      o->m_nTypeId != TYPE_EFFECT_ATTACK)
                                      spawned.insert(o->m_nTypeId);
                          }});
    PartSpec part = Ground(200, {{static_cast<std::uint32_t>(b.id), 400, 300}}, b.part);
    part.music = {true, true, true};
    Play(part, 800, {}, checks, {.animate = true});
    EXPECT_GT(woke, 0);  // in view at once
    EXPECT_LE(woke, 2);
    EXPECT_GT(died, 200);
    EXPECT_EQ(boss->m_bActive, 0);  // gone when its Death ended
    EXPECT_EQ(stage->m_bVictory, 1);
    EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[2]);  // the victory's
    EXPECT_EQ(ExitCalls(), 1);                               // 500 frames after the clear
    EXPECT_TRUE(cheered);
    // It fought with its attack objects, those that have any (a hero that never strikes
    // sees only the plain Attack's).
    const auto& kinds = RowOf(b.id)->spawns;
    const bool fought = std::any_of(kinds.begin(), kinds.end(), [&](int t) { return spawned.count(t) > 0; });
    EXPECT_EQ(fought, !kinds.empty());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossBattle, ::testing::ValuesIn(kBosses),
                         [](const ::testing::TestParamInfo<Boss>& info) { return "type" + std::to_string(info.param.id); });

}  // namespace
