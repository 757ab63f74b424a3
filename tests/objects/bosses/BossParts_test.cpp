// The parts of the two bosses assembled in the map: the anemone's four arms (any one's death ends
// the battle) and the scorpion's body, elbow, claws, head (whose death ends it) and tails that
// drop on the heroes. Once the battle is won every other part explodes.
#include "objects/bosses/BossParts.h"
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/world/CKZCamera.h"
#include "tests/objects/support/EnemyWorld.h"

#include <algorithm>

namespace {

using namespace kztest;

constexpr int kArms[] = {TYPE_ANEMON_SIDE, TYPE_ANEMON_SIDE_REV, TYPE_ANEMON_UP, TYPE_ANEMON_UP_REV};
constexpr int kParts[] = {TYPE_ANEMON_SIDE, TYPE_ANEMON_SIDE_REV, TYPE_ANEMON_UP,   TYPE_ANEMON_UP_REV,
                          TYPE_SCOLPI_BODY, TYPE_SCOLPI_ELBOW,    TYPE_SCOLPI_HAND, TYPE_SCOLPI_HAND_REV,
                          TYPE_SCOLPI_HEAD, TYPE_SCOLPI_TAIL,     TYPE_SCOLPI_TAIL_REV};
constexpr int kVictim = 73;  // a probe enemy on the ground base

class BossParts : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        Probe(kVictim, TypeRow{.base = TypeBase::Ground, .category = CATEGORY_ENEMY, .hp = 500});
        PartSpec part = Ground(100, {});
        for (int id : kParts) part.declared.insert(static_cast<std::uint32_t>(id));
        Load(part);
    }
    // A part at its place (x 400, y 200; screen and world alike), hero 1 its target far to its left.
    CKZObject* Part(int id, int dx = 0, int dy = 0) {
        CKZObject* o = Fresh(id);
        o->m_nSpawnX = o->m_nScreenX = 400;
        o->m_nSpawnY = o->m_nScreenY = 200;
        o->m_nX = 400 + dx;
        o->m_nY = 200 + dy;
        o->m_bActionFinished = 0;
        o->m_pTargetHero = Hero();
        Hero()->m_nX = Hero()->m_nScreenX = 0;
        Hero()->m_nAction = ACTION_READY;
        Lay(o, Hero(), kApart);
        stage->m_bTalkMode = 0;
        stage->m_bVictory = 0;
        stage->m_bStageClear = 0;
        return o;
    }
    int Explosions(DWORD since) { return static_cast<int>(MadeSince(since, TYPE_EXPLOSION).size()); }
    CKZStageInterface* Hud() { return stage->m_pInterface; }
};

// Any arm at 0 hit points explodes and ends the battle, its hero cheering; once the battle is
// won every arm explodes on its next call. An exploded arm stays gone for the rest of the world
// step, whoever else calls it.
TEST_F(BossParts, AnArmsDeathEndsTheBattle) {
    LoadPart();
    for (int id : kArms) {
        SCOPED_TRACE(id);
        for (const bool won : {false, true}) {
            CKZObject* arm = Part(id);
            arm->m_nHP = won ? 30 : 0;
            stage->m_bVictory = won;
            const DWORD before = stage->CountList(MAP_GAME);
            ForgetSpies();
            Call(arm, Hero());
            EXPECT_EQ(arm->m_nHP, HP_EXPLODED);
            EXPECT_EQ(arm->m_bActive, 0);
            EXPECT_EQ(stage->m_bVictory, 1);
            EXPECT_EQ(stage->m_bStageClear, !won);
            EXPECT_EQ(kit::InAction(Hero(), ACTION_JOY), !won);
            const std::vector<int> sounds = SoundIds();
            EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1085), id == TYPE_ANEMON_UP_REV ? 1 : 0);
            Call(arm, stage->m_pHero2);  // the same step, another contact object
            Call(arm, Hero());
            EXPECT_EQ(Explosions(before), 1);
            EXPECT_EQ(arm->m_nHP, HP_EXPLODED);
        }
    }
}

TEST_F(BossParts, TheSideArmsStrikeRecoilAndReachOut) {
    LoadPart();
    struct Row {
        const char* name;
        int id, heroAction, life, action, param1, param2, dx, stun;
        // after
        int actionAfter, lifeAfter, command, hspeed, dxAfter;
        bool awake;
    };
    constexpr int A = ACTION_ATTACK, SP = ACTION_SP_ATTACK, D = ACTION_DAMAGED, R = ACTION_READY;
    const Row rows[] = {
        {"its time come: the Attack, reaching out", 282, R, 1, R, 0, 0, 0, 0, A, 200, 8, 0, 1, false},
        {"...the twin reaches the other way", 297, R, 1, R, 0, 0, 0, 0, A, 200, 8, 0, -1, false},
        {"the hero strikes: the SP Attack", 282, A, 1, R, 0, 0, 0, 0, SP, 150, 8, 0, 1, false},
        {"its time not come: it waits", 282, A, 5, R, 0, 0, 0, 0, R, 4, 0, 0, 1, false},
        {"in its SP Attack no Attack", 282, R, 1, SP, 0, 0, 0, 0, SP, 0, 0, 0, 1, false},
        {"reached 150 out: no further", 282, R, 5, R, 0, 0, 150, 0, R, 4, 0, 0, 150, false},
        {"...the twin", 297, R, 5, R, 0, 0, -150, 0, R, 4, 0, 0, -150, false},
        {"hit: it recoils", 282, R, 5, D, 0, 0, 20, 0, D, 4, 0, -300, 20, false},
        {"...the twin the other way", 297, R, 5, D, 0, 0, -20, 0, D, 4, 0, 300, -20, false},
        {"hit with parameter 1: it wakes the battle", 282, R, 5, D, 1, 0, 0, 0, D, 4, 0, -300, 0, true},
        {"...the twin by its second parameter", 297, R, 5, D, 0, 1, 0, 0, D, 4, 0, 300, 0, true},
        {"...not by its first while hit", 297, R, 5, D, 2, 0, 0, 0, D, 4, 0, 300, 0, false},
        {"a hero's call with parameter 1 wakes it", 297, R, 5, R, 1, 0, 0, 0, R, 4, 0, 0, -1, true},
        {"stunned: nothing", 282, R, 1, R, 1, 0, 0, 3, R, 1, 8, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* arm = Part(r.id, r.dx);
        arm->m_nLife = r.life;
        arm->m_nAction = r.action;
        arm->m_nParam1 = r.param1;
        arm->m_nParam2 = r.param2;
        arm->m_nStun = r.stun;
        arm->m_byCommand = 8;
        Hero()->m_nAction = r.heroAction;
        Call(arm, Hero());
        EXPECT_TRUE(kit::InAction(arm, r.actionAfter));
        EXPECT_EQ(arm->m_nLife, r.lifeAfter);
        EXPECT_EQ(arm->m_byCommand, r.command);
        EXPECT_EQ(arm->m_nHSpeed, r.hspeed);
        EXPECT_EQ(arm->m_nX - 400, r.dxAfter);
        EXPECT_EQ(arm->m_bState, r.awake);
        EXPECT_EQ(stage->m_bTalkMode, r.awake);
    }
}

TEST_F(BossParts, TheUpperArmsDropEggsAndSink) {
    LoadPart();
    for (int id : {TYPE_ANEMON_UP, TYPE_ANEMON_UP_REV}) {
        SCOPED_TRACE(id);
        CKZObject* arm = Part(id);
        arm->m_nLife = 1;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(arm, Hero());
        EXPECT_TRUE(kit::InAction(arm, ACTION_ATTACK));
        EXPECT_EQ(arm->m_nLife, 70);
        EXPECT_EQ(SoundIds(), std::vector<int>{1083});
        const std::vector<CKZObject*> eggs = MadeSince(before, TYPE_ANEMON_EGG);
        ASSERT_EQ(eggs.size(), 1u);
        EXPECT_EQ(eggs[0]->m_nSpawnX - 8, 400 + 160);  // placed, then centred
        EXPECT_EQ(eggs[0]->m_nSpawnY - 8, 200 + 240);
        EXPECT_EQ(eggs[0]->m_pOwner, arm);
        EXPECT_EQ(eggs[0]->m_byFacing, arm->m_byFacing);
        EXPECT_EQ(arm->m_nY, 201);  // it sinks a pixel a step
        // Its time not come: no egg, command 0.
        arm->m_byCommand = 8;
        Call(arm, Hero());
        EXPECT_EQ(arm->m_nLife, 69);
        EXPECT_EQ(arm->m_byCommand, 0);
        EXPECT_EQ(MadeSince(before, TYPE_ANEMON_EGG).size(), 1u);
        // No lower than 100 below its place; hit, it snaps back.
        arm->m_nY = 300;
        Call(arm, Hero());
        EXPECT_EQ(arm->m_nY, 300);
        arm->m_nX = 430;
        arm->m_nAction = ACTION_DAMAGED;
        Call(arm, Hero());
        EXPECT_EQ(arm->m_nX, 400);
        EXPECT_EQ(arm->m_nY, 200);
        EXPECT_EQ(arm->m_bState, 0);  // an upper arm does not wake the battle
        // Stunned: nothing.
        arm->m_nStun = 4;
        arm->m_nY = 250;
        Call(arm, Hero());
        EXPECT_EQ(arm->m_nY, 250);
        EXPECT_EQ(arm->m_nLife, 67);
    }
}

// The arms' Move: the speeds decay by a tenth across, a twentieth up and a fiftieth down, with no
// gravity and no tiles; the claws move alike.
TEST_F(BossParts, TheArmsMoveByTheirSpeedsAlone) {
    LoadPart();
    for (int id : {TYPE_ANEMON_SIDE, TYPE_ANEMON_UP_REV, TYPE_SCOLPI_HAND, TYPE_SCOLPI_HAND_REV}) {
        CKZObject* arm = Part(id);
        arm->m_nHSpeed = -300;
        arm->m_nVSpeed = 100;
        arm->m_pCharacter->Move(arm, stage.get());
        EXPECT_EQ(arm->m_nX, 370) << id;
        EXPECT_EQ(arm->m_nHSpeed, -270) << id;
        EXPECT_EQ(arm->m_nY, 202) << id;
        EXPECT_EQ(arm->m_nVSpeed, 98) << id;
        EXPECT_EQ(arm->m_byTileBits, CONTACT_GROUND) << id;
    }
}

TEST_F(BossParts, TheClawsPinchAndDrawBack) {
    LoadPart();
    struct Row {
        const char* name;
        int id, action, life, dx;
        // after
        int actionAfter, lifeAfter, hspeed, dxAfter;
    };
    constexpr int A = ACTION_ATTACK, D = ACTION_DAMAGED, R = ACTION_READY;
    const Row rows[] = {
        {"its time come: a pinch 100 out in one step", 291, R, 1, 0, A, 200, 0, 101},
        {"...no further than 100", 291, A, 5, 100, A, 4, 0, 100},
        {"waiting it creeps out and draws back 2", 291, R, 5, 10, R, 4, 0, 9},
        {"...at its place", 291, R, 5, 0, R, 4, 0, -1},
        {"hit: it recoils", 291, D, 5, 10, D, 4, -300, 8},
        {"the twin pinches the other way", 299, R, 1, 0, A, 150, 0, -100},
        {"...creeps back to 50 right of its place", 299, R, 5, 60, R, 4, 0, 59},
        {"...and draws in 2 from the left", 299, R, 5, -10, R, 4, 0, -8},
        {"...hit: it recoils", 299, D, 5, 0, D, 4, 300, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* claw = Part(r.id, r.dx);
        claw->m_nAction = r.action;
        claw->m_nLife = r.life;
        Call(claw, Hero());
        EXPECT_TRUE(kit::InAction(claw, r.actionAfter));
        EXPECT_EQ(claw->m_nLife, r.lifeAfter);
        EXPECT_EQ(claw->m_nHSpeed, r.hspeed);
        EXPECT_EQ(claw->m_nX - 400, r.dxAfter);
    }
}

// The body, the elbow, the claws and the tails do nothing but explode once the battle is won.
TEST_F(BossParts, EveryOtherPartExplodesAtTheVictory) {
    LoadPart();
    for (int id : {TYPE_SCOLPI_BODY, TYPE_SCOLPI_ELBOW, TYPE_SCOLPI_HAND, TYPE_SCOLPI_HAND_REV, TYPE_SCOLPI_TAIL,
                   TYPE_SCOLPI_TAIL_REV}) {
        SCOPED_TRACE(id);
        CKZObject* part = Part(id);
        part->m_nLife = 100;
        Call(part, Hero());
        EXPECT_EQ(part->m_bActive, 1);
        const DWORD before = stage->CountList(MAP_GAME);
        stage->m_bVictory = 1;
        Call(part, Hero());
        Call(part, stage->m_pHero2);
        EXPECT_EQ(part->m_bActive, 0);
        EXPECT_EQ(Explosions(before), 1);
        EXPECT_EQ(Hud()->m_bShowBossBar, 0);
    }
    // The body and the elbow stand where they are.
    for (int id : {TYPE_SCOLPI_BODY, TYPE_SCOLPI_ELBOW}) {
        CKZObject* part = Part(id);
        part->m_nVSpeed = 100;
        part->m_pCharacter->Move(part, stage.get());
        EXPECT_EQ(part->m_nY, 200) << id;
    }
}

TEST_F(BossParts, TheScorpionsHead) {
    LoadPart();
    CKZObject* head = Part(TYPE_SCOLPI_HEAD);
    head->m_nHP = 13;
    head->m_nLife = 1;
    Call(head, Hero());
    EXPECT_EQ(Hud()->m_bShowBossBar, 1);
    EXPECT_EQ(Hud()->m_fBossMaxHP, 20.0f);
    EXPECT_EQ(Hud()->m_fBossHP, 13.0f);
    EXPECT_TRUE(kit::InAction(head, ACTION_ATTACK));  // it strikes every 500 steps...
    EXPECT_EQ(head->m_nLife, 500);
    EXPECT_EQ(head->m_nX, 424);  // ...forward and down from its place
    EXPECT_EQ(head->m_nY, 220);
    EXPECT_EQ(head->m_bState, 1);  // the hero's call woke the battle
    EXPECT_EQ(stage->m_bTalkMode, 1);
    head->m_nAction = ACTION_READY;
    head->m_byCommand = 8;
    Call(head, Hero());
    EXPECT_EQ(head->m_nX, 400);
    EXPECT_EQ(head->m_nY, 200);
    EXPECT_EQ(head->m_byCommand, 0);
    // Hit while awake it stays where it is; asleep, a hit wakes the battle.
    head->m_nAction = ACTION_DAMAGED;
    head->m_nX = 410;
    Call(head, Hero());
    EXPECT_EQ(head->m_nX, 410);
    CKZObject* hit = Part(TYPE_SCOLPI_HEAD);
    hit->m_nAction = ACTION_DAMAGED;
    hit->m_pTargetHero = nullptr;
    CKZObject* caller = Fresh(kVictim);
    Lay(hit, caller, kApart);
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    stage->m_pHero1 = stage->m_pHero2 = nullptr;
    Call(hit, caller);
    stage->m_pHero1 = h1;
    stage->m_pHero2 = h2;
    EXPECT_EQ(hit->m_bState, 1);
    // Its death ends the battle: the hero cheers, a cry, and it explodes.
    CKZObject* dying = Part(TYPE_SCOLPI_HEAD);
    dying->m_nHP = 0;
    const DWORD before = stage->CountList(MAP_GAME);
    ForgetSpies();
    Call(dying, Hero());
    Call(dying, stage->m_pHero2);
    EXPECT_EQ(dying->m_nHP, HP_EXPLODED);
    EXPECT_EQ(dying->m_bActive, 0);
    EXPECT_EQ(stage->m_bVictory, 1);
    EXPECT_EQ(stage->m_bStageClear, 1);
    EXPECT_TRUE(kit::InAction(Hero(), ACTION_JOY));
    EXPECT_EQ(SoundIds(), (std::vector<int>{1073, SOUND_EXPLOSION}));
    EXPECT_EQ(Explosions(before), 1);
    // Its Move only sets it standing.
    CKZObject* still = Part(TYPE_SCOLPI_HEAD);
    still->m_byTileBits = CONTACT_AIR;
    still->m_nVSpeed = 100;
    still->m_pCharacter->Move(still, stage.get());
    EXPECT_EQ(still->m_nY, 200);
    EXPECT_EQ(still->m_byTileBits, CONTACT_GROUND);
}

// What lies under a falling tail's sting: a hero that can be hurt is struck by the sting's
// letter; whatever it is, it is held there.
TEST_F(BossParts, TheTailStrikesAndHoldsWhatLiesUnderIt) {
    LoadPart();
    struct Row {
        const char* name;
        const char* tailLetters;
        bool risen, victim, invincible, untouchable, dead, bodyless;
        // after
        int action, inv;
        bool hurt, held;
    };
    constexpr int R = ACTION_READY;
    const Row rows[] = {
        {"the sting 'S'", "BS", false, false, false, false, false, false, 31, 200, true, true},
        {"the sting 'U'", "BU", false, false, false, false, false, false, 27, 200, true, true},
        {"any other letter", "BA", false, false, false, false, false, false, 9, 200, true, true},
        {"an invincible hero is held", "BS", false, false, true, false, false, false, R, 5, false, true},
        {"an untouchable hero is held", "BS", false, false, false, true, false, false, R, 0, false, true},
        {"a dying hero is held", "BS", false, false, false, false, true, false, ACTION_DEATH, 0, false, true},
        {"another object is held", "BS", false, true, false, false, false, false, R, 0, false, true},
        {"nothing without a body", "BS", false, false, false, false, false, true, R, 0, false, false},
        {"rising, it strikes nothing", "BS", true, false, false, false, false, false, R, 0, false, false},
    };
    for (const int id : {TYPE_SCOLPI_TAIL, TYPE_SCOLPI_TAIL_REV}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.name << ", type " << id);
            CKZObject* tail = Part(id);
            CKZObject* under = r.victim ? Fresh(kVictim) : Hero();
            tail->m_bState = r.risen;
            under->m_nHP = 50;
            under->m_nHSpeed = 30;
            under->m_bBlocked = 0;
            under->m_nInvincible = r.invincible ? 5 : 0;
            under->m_sUntouchable = r.untouchable ? 3 : 0;
            under->m_nAction = r.dead ? ACTION_DEATH : R;
            Letters(tail, r.tailLetters);
            Letters(under, r.bodyless ? "XA" : "BX");
            Lay(tail, under, kOnAttack);
            Call(tail, under);
            EXPECT_TRUE(kit::InAction(under, r.action));
            EXPECT_EQ(under->m_nInvincible, r.inv);
            EXPECT_EQ(under->m_nHP, r.hurt ? 49 : 50);  // the sting's attack power + 1
            EXPECT_EQ(under->m_nHSpeed, r.held ? 0 : 30);
            EXPECT_EQ(under->m_bBlocked, r.held);
            EXPECT_EQ(tail->m_bContact, 1);  // a contact object of its own, step by step
            under->m_sUntouchable = 0;
        }
    }
}

// While the scorpion's head is hurt the tails are held: the first goes back to its place and
// falls afresh, its twin only waits.
TEST_F(BossParts, TheTailsAreHeldWhileTheHeadIsHurt) {
    LoadPart();
    CKZObject* head = Part(TYPE_SCOLPI_HEAD);
    head->m_bInView = 1;
    struct Row {
        int id;
        bool headHurt;
        int inv;
        bool home;
    };
    for (const Row r : {Row{TYPE_SCOLPI_TAIL, true, 4, true}, Row{TYPE_SCOLPI_TAIL_REV, true, 9, false},
                        Row{TYPE_SCOLPI_TAIL, false, 0, false}, Row{TYPE_SCOLPI_TAIL_REV, false, 0, false}}) {
        SCOPED_TRACE(testing::Message() << r.id << (r.headHurt ? " head hurt" : ""));
        head->m_nAction = r.headHurt ? ACTION_DAMAGED : ACTION_READY;
        CKZObject* tail = Part(r.id, 30, 150);
        tail->m_bState = 1;
        tail->m_nLife = 120;
        tail->m_nParam1 = 2;  // a tail that stays risen: only the hold moves it
        Call(tail, Hero());
        EXPECT_EQ(tail->m_nInvincible, r.inv);
        EXPECT_EQ(tail->m_nX - 400, r.home ? 0 : r.headHurt ? 30 : 29);  // held, or it follows the hero
        EXPECT_EQ(tail->m_nY - 200, r.home ? 0 : 150);
        EXPECT_EQ(tail->m_bState, r.home ? 0 : 1);
        EXPECT_EQ(tail->m_nLife, r.home ? 0 : 120);
    }
}

// It follows its hero across, within 50 pixels of its place (measured 3 pixels off).
TEST_F(BossParts, TheTailFollowsItsHero) {
    LoadPart();
    struct Row {
        int dx;
        bool heroLeft;
        int dxAfter;
    };
    const Row rows[] = {{0, true, -1}, {-46, true, -47}, {-47, true, -47}, {52, true, 51},
                        {0, false, 1},  {46, false, 47},  {47, false, 47},  {-60, false, -60}};
    for (const Row& r : rows) {
        CKZObject* tail = Part(TYPE_SCOLPI_TAIL, r.dx);
        tail->m_bState = 1;
        tail->m_nParam1 = 2;
        Hero()->m_nX = r.heroLeft ? tail->m_nX : tail->m_nX + 1;
        Call(tail, Hero());
        EXPECT_EQ(tail->m_nX - 400, r.dxAfter) << r.dx << (r.heroLeft ? " left" : " right");
    }
}

// Its phases, the life timer their clock: a drop faster as it goes, then a rise by chance.
TEST_F(BossParts, TheTailDropsAndRises) {
    LoadPart();
    struct Row {
        const char* name;
        int id, life, param;
        bool risen, grounded;
        // after
        int lifeAfter, dy;  // dy -1: the rise drawn
        bool risenAfter;
    };
    const Row rows[] = {
        {"it starts its drop slowly", 293, 0, 1, false, false, 2, 2, false},
        {"...2 a step up to 100", 293, 100, 1, false, false, 102, 2, false},
        {"...10 from 101", 293, 101, 1, false, false, 111, 10, false},
        {"...14 from 201", 293, 201, 1, false, false, 215, 14, false},
        {"landed: it rises", 293, 40, 1, false, true, 0, 0, true},
        {"...the twin alike", 300, 40, 1, false, true, 0, 0, true},
        {"past 350 it rises", 293, 351, 1, false, false, 0, 0, true},
        {"the twin past 300", 300, 301, 1, false, false, 0, 0, true},
        {"rising it climbs by chance", 293, 100, 1, true, false, -1, -1, true},
        {"...then counts a step at a time", 293, 251, 1, true, false, 252, 0, true},
        {"...past 350 it drops again", 293, 351, 1, true, false, 0, 0, false},
        {"the twin climbs up to 200", 300, 200, 1, true, false, -1, -1, true},
        {"...past 300 drops again", 300, 301, 1, true, false, 0, 0, false},
        {"parameter 0: up to 270", 293, 270, 0, true, false, -1, -1, true},
        {"...it drops again past 351", 293, 351, 0, true, false, 352, 0, true},
        {"another parameter: it stays up", 293, 100, 3, true, false, 100, 0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* tail = Part(r.id, 0, 100);
        tail->m_nLife = r.life;
        tail->m_nParam1 = r.param;
        tail->m_bState = r.risen;
        tail->m_byTileBits = r.grounded ? CONTACT_GROUND : CONTACT_AIR;
        tail->m_wAirTime = 100;
        crt::srand(5);
        const int drawn = crt::rand() % 10;
        crt::srand(5);
        Call(tail, Hero());
        EXPECT_EQ(tail->m_nLife, r.lifeAfter >= 0 ? r.lifeAfter : r.life + drawn);
        EXPECT_EQ(tail->m_nY - 300, r.dy >= 0 ? r.dy : -drawn);
        EXPECT_EQ(tail->m_bState, r.risenAfter);
    }
}

// A tail whose floor lies close under its place climbs back to its place and no higher; it goes
// on counting there, so it drops again instead of hanging under its place for good.
TEST_F(BossParts, ATailCloseAboveItsFloorStillDropsAgain) {
    LoadPart();
    CKZObject* tail = Part(TYPE_SCOLPI_TAIL, 0, 40);
    tail->m_bState = 1;
    tail->m_nParam1 = 1;
    tail->m_wAirTime = 100;
    int dropped = 0;
    for (int step = 1; step <= 1000 && !dropped; ++step) {
        Call(tail, Hero());
        EXPECT_GT(tail->m_nY, 200);  // never up to its place
        if (!tail->m_bState) dropped = step;
    }
    EXPECT_GT(dropped, 0);
}

// Landed (its air time under 10), once a landing: the ground shakes, a sound, and a blast runs
// out from under the sting.
TEST_F(BossParts, TheTailsLandingShakesTheGround) {
    LoadPart();
    for (int id : {TYPE_SCOLPI_TAIL, TYPE_SCOLPI_TAIL_REV}) {
        SCOPED_TRACE(id);
        CKZObject* tail = Part(id);
        tail->m_bState = 1;
        tail->m_nParam1 = 2;
        tail->m_wAirTime = 3;
        stage->m_pCamera->m_nShake = 0;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(tail, Hero());
        Call(tail, Hero());  // once a landing
        EXPECT_EQ(SoundIds(), std::vector<int>{1071});
        EXPECT_EQ(stage->m_pCamera->m_nShake, 80);
        const std::vector<CKZObject*> blasts = MadeSince(before, TYPE_SCOLPI_GROUND00);
        ASSERT_EQ(blasts.size(), 1u);
        const RECT& sting = tail->m_rcAttack;
        EXPECT_EQ(blasts[0]->m_nSpawnX - 8, (sting.left + sting.right) / 2 + 80);
        EXPECT_EQ(blasts[0]->m_nSpawnY - 8, sting.bottom + 80);
        EXPECT_EQ(blasts[0]->m_pOwner, tail);
        EXPECT_EQ(blasts[0]->m_byFacing, tail->m_byFacing);
        // In the air again, the next landing blasts again.
        tail->m_wAirTime = 10;
        Call(tail, Hero());
        EXPECT_EQ(tail->m_bOnce2, 0);
        tail->m_wAirTime = 0;
        Call(tail, Hero());
        EXPECT_EQ(MadeSince(before, TYPE_SCOLPI_GROUND00).size(), 2u);
    }
}

// Its own call (as the contact object it is) does nothing; only the twin looks at the victory
// first.
TEST_F(BossParts, ATailsOwnCall) {
    LoadPart();
    for (int id : {TYPE_SCOLPI_TAIL, TYPE_SCOLPI_TAIL_REV}) {
        CKZObject* tail = Part(id);
        tail->m_nLife = 7;
        stage->m_bVictory = 1;
        Call(tail, tail);
        EXPECT_EQ(tail->m_bActive, id == TYPE_SCOLPI_TAIL ? 1 : 0) << id;
        EXPECT_EQ(tail->m_nLife, 7) << id;
    }
}

// The anemone in its boss part: the arms that wake it, the eggs, and the death of one arm
// exploding the others in the same step, which clears the part.
TEST_F(BossParts, TheAnemonesBattle) {
    WatchHeroes();
    ExitCalls() = 0;
    std::vector<CKZObject*> arms;
    int eggs = 0;
    std::vector<Check> checks = {
        {1, [&] { for (int id : kArms) arms.push_back(First(id)); }},
        {300,
         [&] {
             EXPECT_EQ(arms[0]->m_bState, 1);  // the first side arm woke the battle
             EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[1]);
             for (CKZObject* arm : arms) EXPECT_EQ(arm->m_bActive, 1);
             arms[2]->m_nHP = 0;  // the hero beats an upper arm
         }},
        {301,
         [&] {
             for (CKZObject* arm : arms) EXPECT_EQ(arm->m_bActive, 0);
             EXPECT_EQ(stage->m_bVictory, 1);
         }},
    };
    for (int s = 1; s < 300; ++s) checks.push_back({s, [&] { eggs += static_cast<int>(OfType(TYPE_ANEMON_EGG).size()); }});
    PartSpec part = Ground(100, {{TYPE_ANEMON, 320, 100},
                                 {TYPE_ANEMON_SIDE, 200, 250, 1},
                                 {TYPE_ANEMON_SIDE_REV, 450, 250},
                                 {TYPE_ANEMON_UP, 260, 60},
                                 {TYPE_ANEMON_UP_REV, 380, 60}},
                           10);
    part.music = {true, true, true};
    Play(part, 810, {}, checks, {.animate = true});
    EXPECT_GT(eggs, 0);
    EXPECT_EQ(ExitCalls(), 1);  // 500 frames after the clear
}

// The scorpion in its boss part: a tail drops on the hero standing under it (struck, then held;
// struck again only after its invincibility), the ground shakes where it lands, and the head's death explodes every part and clears
// the part.
TEST_F(BossParts, TheScorpionsBattle) {
    WatchHeroes();
    ExitCalls() = 0;
    std::vector<int> struck;
    int held = 0, blasts = 0;
    std::vector<CKZObject*> parts;
    std::vector<Check> checks = {
        {1,
         [&] {
             for (int id : {TYPE_SCOLPI_BODY, TYPE_SCOLPI_ELBOW, TYPE_SCOLPI_HAND, TYPE_SCOLPI_HAND_REV,
                            TYPE_SCOLPI_HEAD, TYPE_SCOLPI_TAIL, TYPE_SCOLPI_TAIL_REV})
                 parts.push_back(First(id));
         }},
        {300,
         [&] {
             EXPECT_EQ(parts[4]->m_bState, 1);
             for (CKZObject* p : parts) EXPECT_EQ(p->m_bActive, 1);
             parts[4]->m_nHP = 0;  // the hero beats the head
         }},
        {301,
         [&] {
             for (CKZObject* p : parts) EXPECT_EQ(p->m_bActive, 0);
             EXPECT_EQ(stage->m_bVictory, 1);
         }},
    };
    int lastHp = 0;
    for (int s = 1; s < 300; ++s)
        checks.push_back({s, [&, s] {
                              if (s == 1) lastHp = Hero()->m_nHP;
                              if (Hero()->m_nHP < lastHp) struck.push_back(s);
                              lastHp = Hero()->m_nHP;
                              held += Hero()->m_bBlocked ? 1 : 0;
                              blasts += static_cast<int>(MadeSince(0, TYPE_SCOLPI_GROUND00).size());
                          }});
    PartSpec part = Ground(140, {{TYPE_SCOLPI_BODY, 400, 300},
                                 {TYPE_SCOLPI_ELBOW, 460, 200},
                                 {TYPE_SCOLPI_HAND, 300, 250},
                                 {TYPE_SCOLPI_HAND_REV, 520, 250},
                                 {TYPE_SCOLPI_HEAD, 420, 200},
                                 {TYPE_SCOLPI_TAIL, 120, 40, 1},
                                 {TYPE_SCOLPI_TAIL_REV, 560, 40, 1}},
                           6);
    part.music = {true, true, true};
    Play(part, 810, {}, checks, {.animate = true});
    // Struck when the tail comes down, and again only once its 200 steps of invincibility are over.
    ASSERT_FALSE(struck.empty());
    for (std::size_t i = 1; i < struck.size(); ++i) EXPECT_GE(struck[i] - struck[i - 1], 200);
    EXPECT_GT(held, 1);
    EXPECT_GT(blasts, 0);
    EXPECT_EQ(ExitCalls(), 1);
}

}  // namespace
