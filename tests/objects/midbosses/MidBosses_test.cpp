// The mid-bosses: asleep and untouchable until every hero in play comes within 300 pixels, then
// the boss bar and the battle, a close Attack or a thrown missile by the hero's distance, and at
// their death the end of the battle, the hero's cheer, a great burst and the stage clear.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/midbosses/MidBosses.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/world/CKZCamera.h"
#include "tests/objects/support/EnemyWorld.h"

#include <cstdlib>
#include <set>

namespace {

using namespace kztest;

// Each mid-boss, the stage part whose key character it is, and its hit points (the boss bar's
// maximum).
struct Boss {
    int id, part, hp;
};
constexpr Boss kBosses[] = {{28, 1, 50},  {17, 3, 60},  {22, 5, 80},  {27, 7, 50},
                            {31, 9, 50},  {36, 11, 80}, {39, 13, 50}, {41, 15, 30}};

// The seven of the pattern as documented: the life timer after the close Attack and after the
// SP Attack, the Death frame from which each bursts, and who keeps its one-shot flag at the
// sixth frame of its Attack.
struct Pattern {
    int id, attackCooldown, throwCooldown, burstFrame;
    bool keepsOnce;
};
constexpr Pattern kPattern[] = {{28, 150, 50, 6, false},  {17, 50, 150, 6, true},   {22, 100, 100, 6, false},
                                {27, 100, 100, 5, false}, {31, 250, 200, 6, false}, {36, 150, 150, 6, false},
                                {39, 150, 100, 6, false}};

int HpOf(int id) {
    for (const Boss& b : kBosses)
        if (b.id == id) return b.hp;
    return -1;
}

class MidBosses : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        PartSpec part = Ground(100, {});
        for (const Boss& b : kBosses) part.declared.insert(static_cast<std::uint32_t>(b.id));
        Load(part);
    }
    // A sleeping mid-boss at x 500 on the screen, hero 1 `dx` to its left, apart.
    CKZObject* Sleeper(int id, int dx) {
        CKZObject* boss = Fresh(id);
        boss->m_byTileBits = CONTACT_GROUND;
        boss->m_nX = boss->m_nScreenX = 500;
        boss->m_nY = boss->m_nScreenY = 300;
        boss->m_bActionFinished = 0;
        CKZObject* hero = Hero();
        hero->m_nX = hero->m_nScreenX = 500 - dx;
        Lay(boss, hero, kApart);
        stage->m_bTalkMode = 0;
        return boss;
    }
    CKZObject* Awake(int id, int dx) {
        CKZObject* boss = Sleeper(id, dx);
        boss->m_bState = 1;
        return boss;
    }
    CKZStageInterface* Hud() { return stage->m_pInterface; }
};

// Who wakes a sleeping mid-boss: a hero's call while every hero in play stands within 300
// pixels across the screen.
TEST_F(MidBosses, TheHeroesWakeItWithin300Pixels) {
    LoadPart();
    struct Row {
        const char* name;
        int players, dx1, dx2;
        bool dead1, dead2, noHero2, callerIsHero;
        bool wakes;
    };
    const Row rows[] = {
        {"one hero 300 away", 1, 300, 0, false, true, false, true, true},
        {"...301 away", 1, 301, 0, false, true, false, true, false},
        {"...to its right", 1, -300, 0, false, true, false, true, true},
        {"two heroes near", 2, 100, 200, false, false, false, true, true},
        {"two players: one 301 away keeps it asleep, the other touching it", 2, 10, 301, false, false, false, true,
         false},
        {"...unless that one is out", 2, 10, 301, false, true, false, true, true},
        {"a call that is not a hero's", 1, 10, 0, false, true, false, false, false},
        {"no hero in play: it sleeps on", 1, 10, 10, true, true, false, true, false},
        {"a part without a second hero", 1, 10, 0, false, false, true, true, true},
    };
    CKZObject* hero2 = stage->m_pHero2;
    for (const Row& r : rows) {
        for (const Boss& b : kBosses) {
            SCOPED_TRACE(testing::Message() << r.name << ", type " << b.id);
            Record().nPlayers = r.players;
            stage->m_pHero2 = r.noHero2 ? nullptr : hero2;
            CKZObject* boss = Sleeper(b.id, r.dx1);
            Hero()->m_bDead = r.dead1;
            hero2->m_bDead = r.dead2;
            hero2->m_nScreenX = 500 - r.dx2;
            boss->m_nStun = 50;
            boss->m_pTargetHero = Hero();
            CKZObject* caller = Hero();
            if (!r.callerIsHero) {
                caller = Fresh(b.id);  // another enemy in a contact pass
                boss->m_pTargetHero = caller;
            }
            Lay(boss, caller, kApart);
            Call(boss, caller);
            EXPECT_EQ(boss->m_bState, r.wakes);
            EXPECT_EQ(stage->m_bTalkMode, r.wakes);  // the battle's dialogue begins
            EXPECT_EQ(boss->m_sUntouchable, r.wakes ? 0 : 1000);
            EXPECT_EQ(boss->m_nStun, 0);  // a sleeper shakes off any stun
        }
    }
    stage->m_pHero2 = hero2;
    Hero()->m_bDead = 0;
}

// Awake: the boss bar shows its hit points against its type's; a hero under 200 pixels away
// gets the Attack, one farther the SP Attack, each followed by its cooldown.
TEST_F(MidBosses, AwakeItStrikesOrThrowsByDistance) {
    LoadPart();
    for (const Pattern& rule : kPattern) {
        SCOPED_TRACE(rule.id);
        for (int dx : {199, 200}) {
            CKZObject* boss = Awake(rule.id, dx);
            boss->m_nHP = 7;
            Hud()->m_bShowBossBar = 0;
            Call(boss, Hero());
            EXPECT_EQ(Hud()->m_bShowBossBar, 1);
            EXPECT_EQ(Hud()->m_fBossMaxHP, static_cast<float>(HpOf(rule.id)));
            EXPECT_EQ(Hud()->m_fBossHP, 7.0f);
            const bool close = dx < 200;
            EXPECT_EQ(boss->m_nAction, close ? ACTION_ATTACK : ACTION_SP_ATTACK);
            EXPECT_EQ(boss->m_nLife, close ? rule.attackCooldown : rule.throwCooldown);
            EXPECT_EQ(boss->m_sUntouchable, 0);
            // While its cooldown runs it does nothing new.
            boss->m_nAction = ACTION_READY;
            Call(boss, Hero());
            EXPECT_EQ(boss->m_nAction, ACTION_READY);
        }
        // Stunned awake, it only shows its bar.
        CKZObject* stunned = Awake(rule.id, 100);
        stunned->m_nStun = 9;
        Call(stunned, Hero());
        EXPECT_EQ(stunned->m_nAction, ACTION_READY);
        EXPECT_EQ(stunned->m_nStun, 8);
    }
}

// The throw, once, at the sixth frame of the SP Attack: what each throws, where, and how.
TEST_F(MidBosses, EachThrowsItsMissile) {
    LoadPart();
    struct Thrown {
        int type, dx, dy;   // from the boss
        int vspeed, hspeed, param;
    };
    struct Row {
        const char* name;
        int id;
        BYTE facing;
        int hp, heroDx;
        std::vector<Thrown> thrown;
        std::vector<int> sounds;
    };
    const Row rows[] = {
        {"turvi lobs a stone at a near hero", 28, FACING_LEFT, 50, 299, {{151, 50, 50, -350, -200, 0}}, {}},
        {"...throws it far at a far one", 28, FACING_LEFT, 50, 300, {{151, 50, 50, -500, -400, 0}}, {}},
        {"...to the right", 28, FACING_RIGHT, 50, -200, {{151, 100, 50, -350, 200, 0}}, {}},
        {"dorvan: a laser wave and a tiger", 17, FACING_LEFT, 60, 250,
         {{179, 0, 150, 0, 0, 0}, {178, 120, 140, 0, 0, 0}}, {1158}},
        {"...to the right", 17, FACING_RIGHT, 60, -250, {{179, 200, 150, 0, 0, 0}, {178, 120, 140, 0, 0, 0}}, {1158}},
        {"wulfo: a laser wave", 22, FACING_LEFT, 80, 250, {{175, 50, 120, 0, 0, 0}}, {}},
        {"...to the right", 22, FACING_RIGHT, 80, -250, {{175, 200, 120, 0, 0, 0}}, {}},
        {"brandok above 40: a stone rolling 1", 27, FACING_LEFT, 41, 250, {{170, 100, 200, 0, 0, 1}}, {}},
        {"...above 30: 2", 27, FACING_LEFT, 31, 250, {{170, 100, 200, 0, 0, 2}}, {}},
        {"...from 21 to 30: 5", 27, FACING_RIGHT, 21, -250, {{170, 130, 200, 0, 0, 5}}, {}},
        {"...below 21: 8", 27, FACING_LEFT, 20, 250, {{170, 100, 200, 0, 0, 8}}, {}},
        {"mordo: a water ball", 31, FACING_LEFT, 50, 250, {{176, 50, 140, 0, 0, 0}}, {}},
        {"...to the right", 31, FACING_RIGHT, 50, -250, {{176, 190, 140, 0, 0, 0}}, {}},
        {"lubrecht: a cow face", 36, FACING_LEFT, 80, 250, {{177, 100, 180, 0, 0, -1}}, {}},
        {"gaddoryn: a stone wind", 39, FACING_LEFT, 50, 250, {{174, 100, 180, 0, 0, 0}}, {}},
        {"...to the right", 39, FACING_RIGHT, 50, -250, {{174, 160, 180, 0, 0, 0}}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* boss = Awake(r.id, r.heroDx);
        boss->m_nHP = r.hp;
        boss->m_nLife = 100;
        boss->m_nAction = r.facing == FACING_LEFT ? ACTION_SP_ATTACK : ACTION_SP_ATTACK + 1;
        boss->m_nFrame = 5;
        const BYTE counter = boss->m_byMagicLevel;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(boss, Hero());
        Call(boss, Hero());  // once per action
        ASSERT_EQ(stage->CountList(MAP_GAME) - before, r.thrown.size());
        EXPECT_EQ(SoundIds(), r.sounds);
        for (std::size_t i = 0; i < r.thrown.size(); ++i) {
            const Thrown& t = r.thrown[i];
            const CKZObject* m = stage->GetListObject(MAP_GAME, before + static_cast<DWORD>(i));
            EXPECT_EQ(m->m_nTypeId, t.type);
            EXPECT_EQ(m->m_byFacing, r.facing);
            EXPECT_EQ(m->m_nSpawnX - 8, boss->m_nX + t.dx);  // placed, then centred
            EXPECT_EQ(m->m_nSpawnY - 8, boss->m_nY + t.dy);
            EXPECT_EQ(m->m_nVSpeed, t.vspeed);
            EXPECT_EQ(m->m_nHSpeed, t.hspeed);
            EXPECT_EQ(m->m_nParam1, t.param < 0 ? counter : t.param);
        }
        // At another frame the one-shot flag is cleared: the next SP Attack throws again.
        boss->m_nFrame = 4;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_bOnce, 0);
    }
}

// Lubrecht counts its throws: each cow face gets the next count, so that successive faces fly
// on different slopes.
TEST_F(MidBosses, LubrechtsFacesFlyOnDifferentSlopes) {
    LoadPart();
    CKZObject* boss = Awake(36, 250);
    boss->m_nLife = 1000;
    boss->m_nAction = ACTION_SP_ATTACK;
    boss->m_byMagicLevel = 8;
    std::vector<int> params;
    for (int i = 0; i < 3; ++i) {
        const DWORD before = stage->CountList(MAP_GAME);
        boss->m_nFrame = 5;
        Call(boss, Hero());
        boss->m_nFrame = 0;
        Call(boss, Hero());
        ASSERT_EQ(MadeSince(before, TYPE_COW_FACE).size(), 1u);
        params.push_back(MadeSince(before, TYPE_COW_FACE)[0]->m_nParam1);
    }
    EXPECT_EQ(params, (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(boss->m_byMagicLevel, 11);
}

// Only Dorvan keeps its one-shot flag at the sixth frame of its Attack; the others clear it in
// every action but the SP Attack, Damaged and Death.
TEST_F(MidBosses, OnlyDorvanKeepsItsFlagInItsAttack) {
    LoadPart();
    for (const Pattern& rule : kPattern) {
        CKZObject* boss = Awake(rule.id, 250);
        boss->m_nLife = 100;
        boss->m_bOnce = 1;
        boss->m_nAction = ACTION_ATTACK;
        boss->m_nFrame = 5;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_bOnce, rule.keepsOnce ? 1 : 0) << rule.id;
        boss->m_bOnce = 1;
        boss->m_nAction = ACTION_DAMAGED;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_bOnce, 1) << rule.id;
    }
}

// Its death: the battle ends on the first Death frame, the hero cheers on the fifth, and from
// its burst frame a great burst (once) and immunity.
TEST_F(MidBosses, ItsDeath) {
    LoadPart();
    for (const Pattern& rule : kPattern) {
        SCOPED_TRACE(rule.id);
        stage->m_bVictory = 0;
        stage->m_bStageClear = 0;
        CKZObject* boss = Awake(rule.id, 250);
        boss->m_nHP = 0;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_nHP, -1);
        EXPECT_EQ(boss->m_nAction, ACTION_DEATH);
        EXPECT_EQ(boss->m_bDying, 1);
        EXPECT_EQ(stage->m_bVictory, 1);
        EXPECT_EQ(stage->m_bStageClear, 1);
        Hero()->m_nAction = ACTION_READY + 1;
        for (int frame = 1; frame <= 7; ++frame) {
            boss->m_nFrame = frame;
            const DWORD before = stage->CountList(MAP_GAME);
            Call(boss, Hero());
            EXPECT_EQ(Hero()->m_nAction == ACTION_JOY + 1, frame >= 4) << frame;
            const std::vector<CKZObject*> burst = MadeSince(before, TYPE_PANG);
            ASSERT_EQ(burst.size(), frame == rule.burstFrame ? 1u : 0u) << frame;
            EXPECT_EQ(boss->m_bImmune, frame >= rule.burstFrame) << frame;
            if (burst.empty()) continue;
            EXPECT_EQ(burst[0]->m_nSpawnX - 8, boss->m_nX + 50);
            EXPECT_EQ(burst[0]->m_fScale, 4.0f);
            EXPECT_EQ(burst[0]->m_byAnimMode, 4);
            EXPECT_EQ(burst[0]->m_byFlag1, 0);
        }
    }
}

// With no hero in the part at all a mid-boss has no target: it sleeps on, and awake it strikes
// without looking at a target's action (CDembor2's SP Attack answers a striking target).
TEST_F(MidBosses, NoHeroesAtAll) {
    LoadPart();
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    for (const Boss& b : kBosses) {
        SCOPED_TRACE(b.id);
        CKZObject* caller = Fresh(b.id);  // another object's call
        CKZObject* asleep = Sleeper(b.id, 100);
        stage->m_pHero1 = stage->m_pHero2 = nullptr;
        Lay(asleep, caller, kApart);
        Call(asleep, caller);
        EXPECT_EQ(asleep->m_pTargetHero, nullptr);
        EXPECT_EQ(asleep->m_bState, 0);
        stage->m_pHero1 = h1;
        stage->m_pHero2 = h2;
        CKZObject* awake = Awake(b.id, 100);
        awake->m_pTargetHero = nullptr;
        awake->m_nAction = ACTION_MOVE;
        stage->m_pHero1 = stage->m_pHero2 = nullptr;
        caller->m_nScreenX = awake->m_nScreenX - 100;
        caller->m_nAction = ACTION_ATTACK;
        Lay(awake, caller, kApart);
        Call(awake, caller);
        EXPECT_EQ(awake->m_nAction, ACTION_ATTACK);
        stage->m_pHero1 = h1;
        stage->m_pHero2 = h2;
    }
}

// A blow of the camera wakes a sleeping mid-boss (its Damaged action).
TEST_F(MidBosses, DamagedAwake) {
    LoadPart();
    for (const Boss& b : kBosses) {
        CKZObject* boss = Sleeper(b.id, 600);
        boss->m_nAction = ACTION_DAMAGED;
        Call(boss, Hero());
        EXPECT_EQ(boss->m_bState, 1) << b.id;
        EXPECT_EQ(stage->m_bTalkMode, 1) << b.id;
    }
}

// CDembor2's Move keeps it within its band: no higher than 200 above its first place, from 700
// left of it to 600 right of it.
TEST_F(MidBosses, Dembor2StaysWithinItsBand) {
    LoadPart();
    struct Row {
        int dx, dy;   // from its first place
        int x, y;     // after
    };
    // It falls its 10 first.
    const Row rows[] = {{-800, -300, -700, -200}, {700, 0, 600, 10}, {-700, -200, -700, -190}, {100, 0, 100, 10}};
    for (const Row& r : rows) {
        CKZObject* d = Fresh(TYPE_DEMBOR2, 300, 100);
        d->m_nX = d->m_nSpawnX + r.dx;
        d->m_nY = d->m_nSpawnY + r.dy;
        d->m_pCharacter->Move(d, stage.get());
        EXPECT_EQ(d->m_nX - d->m_nSpawnX, r.x) << r.dx;
        EXPECT_EQ(d->m_nY - d->m_nSpawnY, r.y) << r.dy;
    }
}

// CDembor2's leap lands at frame 6 of its Jump, on one of five places 100 pixels apart around
// its first x, 200 above its first y; the frames before and after it leave it where it is.
TEST_F(MidBosses, Dembor2LandsAtFrameSixAroundItsFirstPlace) {
    LoadPart();
    std::set<int> places;
    for (int leap = 0; leap < 60; ++leap) {
        SCOPED_TRACE(leap);
        CKZObject* d = Awake(TYPE_DEMBOR2, 700);
        d->m_nSpawnX = 600;
        d->m_nSpawnY = 320;
        d->m_nAction = ACTION_JUMP;
        d->m_bOnce = 0;
        d->m_nFrame = 5;
        d->m_nX = d->m_nY = 0;
        Call(d, Hero());
        EXPECT_EQ(d->m_nX, 0);
        EXPECT_EQ(d->m_nY, 0);
        platform::test::AdvanceClock(7.0);
        d->m_nFrame = 6;
        Call(d, Hero());
        const int x = d->m_nX;
        EXPECT_EQ((x - 600) % 100, 0);
        EXPECT_LE(std::abs(x - 600), 200);
        EXPECT_EQ(d->m_nY, 120);
        places.insert(x);
        d->m_nFrame = 7;
        d->m_nX = d->m_nY = 0;
        Call(d, Hero());
        EXPECT_EQ(d->m_nX, 0);
        EXPECT_EQ(d->m_nY, 0);
    }
    EXPECT_EQ(places.size(), 5u);
}

// CDembor2 awake: it walks at 7 toward a hero between 180 and 600 away, strikes at one nearer
// (its SP Attack when the hero strikes), and dies at once on the hero's call with the battle's end.
TEST_F(MidBosses, Dembor2WalksStrikesAndDies) {
    LoadPart();
    CKZObject* d = Awake(TYPE_DEMBOR2, 300);
    d->m_nAction = ACTION_MOVE;
    Call(d, Hero());
    EXPECT_EQ(d->m_byCommand, CMD_LEFT);
    EXPECT_EQ(d->m_nHSpeed, -7);
    EXPECT_EQ(d->m_fSpeedFactor, 0.0f);
    struct Row {
        int heroAction, action, life;
    };
    for (const Row& r : {Row{ACTION_READY, ACTION_ATTACK, 70}, Row{ACTION_ATTACK, ACTION_SP_ATTACK, 50}}) {
        CKZObject* near = Awake(TYPE_DEMBOR2, 180);
        near->m_nAction = ACTION_MOVE;  // in its walk no leap comes
        Hero()->m_nAction = r.heroAction;
        Call(near, Hero());
        EXPECT_EQ(near->m_nAction, r.action);
        EXPECT_EQ(near->m_nLife, r.life);
    }
    Hero()->m_nAction = ACTION_READY + 1;
    CKZObject* dying = Awake(TYPE_DEMBOR2, 300);
    dying->m_nHP = 0;
    stage->m_bVictory = 0;
    Call(dying, Hero());
    EXPECT_EQ(dying->m_nAction, ACTION_DEATH);
    EXPECT_EQ(dying->m_bDying, 1);
    EXPECT_EQ(stage->m_bVictory, 1);
    EXPECT_EQ(Hero()->m_nAction, ACTION_JOY + 1);
}

// Each mid-boss in its own stage part: asleep while the hero is far, awake with the bar, the
// battle music and its throw when the hero comes near, and its death clears the part.
TEST_F(MidBosses, SleepWakeBattleDeathAndTheClear) {
    WatchHeroes();
    for (const Boss& b : kBosses) {
        SCOPED_TRACE(b.id);
        Frames(b.id, ACTION_DEATH, 8);
        Frames(b.id, ACTION_JUMP, 14);
        ExitCalls() = 0;
        CKZObject* boss = nullptr;
        int woke = 0, died = 0;
        bool cheered = false;
        std::set<int> spawned;
        std::vector<int> xs, ys;
        std::vector<Check> checks = {
            {20,
             [&] {
                 boss = First(b.id);
                 EXPECT_EQ(boss->m_bState, 0);
                 EXPECT_EQ(boss->m_sUntouchable, 1000);
                 EXPECT_EQ(stage->m_pInterface->m_bShowBossBar, b.id == TYPE_DEMBOR2);  // it shows it always
                 EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[0]);  // the stage's music
                 Hero()->m_nX = boss->m_nX - 208;  // the hero comes near
             }},
            {200,
             [&] {
                 EXPECT_GT(woke, 0);
                 EXPECT_EQ(stage->m_pInterface->m_bShowBossBar, 1);
                 EXPECT_EQ(stage->m_pInterface->m_fBossMaxHP, static_cast<float>(b.hp));
                 EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[1]);  // the battle's
                 EXPECT_EQ(stage->m_bStageClear, 0);
                 boss->m_nHP = 0;  // the hero wins
             }},
        };
        for (int s = 21; s < 1000; ++s)
            checks.push_back({s, [&, s] {
                                  if (!woke && boss->m_bState) woke = s;
                                  if (!died && boss->m_nHP < 0) died = s;
                                  cheered = cheered || kit::InAction(Hero(), ACTION_JOY);
                                  xs.push_back(boss->m_nX);
                                  ys.push_back(boss->m_nY);
                                  for (CKZObject* o : List())
                                      if (o->m_pCharacter && o->m_nTypeId != b.id && o->m_nCategory == CATEGORY_HAZARD)
                                          spawned.insert(o->m_nTypeId);
                              }});
        PartSpec part = Ground(40, {{static_cast<std::uint32_t>(b.id), 400, 300}}, b.part);
        part.music = {true, true, true};
        Play(part, 1000, {}, checks, {.animate = true});
        EXPECT_GT(woke, 20);
        EXPECT_LT(woke, 25);
        EXPECT_GT(died, 200);
        EXPECT_EQ(boss->m_bActive, 0);                          // gone when its Death ended
        EXPECT_EQ(stage->m_bVictory, 1);
        EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[2]);  // the victory's
        EXPECT_EQ(ExitCalls(), 1);                               // 500 frames after the clear
        EXPECT_TRUE(cheered);
        if (b.id == TYPE_DEMBOR2) {
            // It leapt about (put 200 above its first place, then falling), within its band.
            const int top = *std::min_element(ys.begin(), ys.end());
            EXPECT_GE(top, boss->m_nSpawnY - 200);
            EXPECT_LE(top, boss->m_nSpawnY - 180);
            for (int x : xs) {
                EXPECT_GE(x, boss->m_nSpawnX - 700);
                EXPECT_LE(x, boss->m_nSpawnX + 600);
            }
        } else {
            EXPECT_FALSE(spawned.empty());  // it threw its missile
            const auto& kinds = RowOf(b.id)->spawns;  // its own missile
            for (int t : spawned) EXPECT_NE(std::find(kinds.begin(), kinds.end(), t), kinds.end()) << t;
            EXPECT_EQ(MadeSince(0, TYPE_PANG).size(), 1u);  // its great burst
        }
    }
}

}  // namespace
