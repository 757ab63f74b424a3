// Traps, one call at a time: when the fire traps burst, the turrets shoot and the lamp sends its
// runners; the snapping trap, the cactus and the worm; the boulder's and the ball's steps; what
// breaks a holy stone; and what a hero's blow does to each trap.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/traps/Traps.h"
#include "platform/Platform.h"
#include "stage/world/CKZCamera.h"
#include "tests/objects/support/EnemyWorld.h"

#include <climits>

namespace {

using namespace kztest;

constexpr int kFloorFire = 92, kFireL = 265, kFireR = 266, kLamp = 271, kSnapper = 85, kCactus = 261, kWorm = 102,
              kBoulder = 88, kBall = 101, kStone1 = 268, kStone2 = 269, kStone3 = 270;
constexpr int kShot = 78;  // a probe hero attack
constexpr int kBox = 79;   // a probe contact object that is not a hero (a switch, a door)
constexpr int kFoe = 80;   // a probe enemy

std::vector<int> TrapIds() {
    std::vector<int> ids;
    for (const TypeRow& r : kTrapRows) ids.push_back(r.id);
    return ids;
}

class Traps : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 5});
        Probe(kBox, TypeRow{.base = kFloating, .category = CATEGORY_BOX, .hp = 5});
        Probe(kFoe, TypeRow{.base = kFloating, .category = CATEGORY_ENEMY, .hp = 5});
        // The worm strikes from the air: a Jump Attack in its sprites would take the place of
        // its Attack (the demo worm has none).
        Use(kWorm);
        TestTypes().at(kWorm).actions[ACTION_JUMP_ATTACK] = datawriter::SpriteSpec{};
        PartSpec part = Ground(100, {});
        for (int id : TrapIds()) part.declared.insert(static_cast<std::uint32_t>(id));
        Load(part);
    }
    CKZObject* Bystander() { return stage->m_pHero2; }
    // The call of `other` with no hero in the part: the trap has no target.
    void CallWithoutHeroes(CKZObject* self, CKZObject* other) {
        CKZObject* h1 = stage->m_pHero1;
        CKZObject* h2 = stage->m_pHero2;
        stage->m_pHero1 = stage->m_pHero2 = nullptr;
        self->m_pTargetHero = nullptr;
        Call(self, other);
        EXPECT_EQ(self->m_pTargetHero, nullptr);
        stage->m_pHero1 = h1;
        stage->m_pHero2 = h2;
    }
    // How far a call moves `o` across.
    int Moved(CKZObject* o, CKZObject* other) {
        const int x = o->m_nX;
        Call(o, other);
        return o->m_nX - x;
    }
};

// ---- the fire traps

// Each fire trap bursts at its first call and then after the pause of its first placement
// parameter, counted in its target's calls.
TEST_F(Traps, FireTrapsBurstOnTheirInterval) {
    LoadPart();
    struct Row {
        int param, steps;
    };
    const Row rows[] = {{0, 200}, {1, 50},  {2, 100}, {3, 150}, {4, 200},  {5, 250}, {6, 300},
                        {7, 400}, {8, 500}, {9, 1000}, {10, 50}, {255, 50}, {-1, 50}, {INT_MIN, 50}};
    for (int id : {kFloorFire, kFireL, kFireR})
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << id << ", parameter " << r.param);
            CKZObject* trap = Facing(id, 300, 0);
            trap->m_nParam1 = r.param;
            std::vector<int> bursts;
            for (int call = 1; call <= 2 * r.steps + 1; ++call) {
                const int before = trap->m_nLife;
                Call(trap, Hero());
                if (trap->m_nLife > before) {
                    bursts.push_back(call);
                    EXPECT_TRUE(kit::InAction(trap, ACTION_ATTACK));
                    EXPECT_EQ(trap->m_nLife, r.steps);
                }
            }
            EXPECT_EQ(bursts, (std::vector<int>{1, 1 + r.steps, 1 + 2 * r.steps}));
        }
}

// The floor trap counts its pause in its target's call only but bursts in any call that finds it
// run out; the wall traps do nothing in another's call, and count in every call without a target.
TEST_F(Traps, FireTrapsCountInTheirTargetsCall) {
    LoadPart();
    enum Caller { Target, Other, NoHeroes };
    struct Row {
        const char* name;
        int id, life;
        Caller caller;
        int lifeAfter;
        bool bursts;
    };
    const Row rows[] = {
        {"the floor trap bursts in another's call when its pause is out", kFloorFire, 0, Other, 50, true},
        {"...but counts its pause only in its target's call", kFloorFire, 5, Other, 5, false},
        {"...there", kFloorFire, 5, Target, 4, false},
        {"...and not at all without a target", kFloorFire, 5, NoHeroes, 5, false},
        {"...where it still bursts when its pause is out", kFloorFire, 0, NoHeroes, 50, true},
        {"a wall trap does nothing in another's call", kFireL, 0, Other, 0, false},
        {"...and bursts in its target's", kFireL, 1, Target, 50, true},
        {"...without a target it counts in every call", kFireR, 1, NoHeroes, 50, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* trap = Facing(r.id, 300, 0);
        trap->m_nParam1 = 1;
        trap->m_nLife = r.life;
        Call(trap, Hero());  // chooses hero 1 as its target (the life set again below)
        trap->m_nLife = r.life;
        trap->m_nAction = ACTION_READY;
        if (r.caller == Target) Call(trap, Hero());
        if (r.caller == Other) Call(trap, Bystander());
        if (r.caller == NoHeroes) CallWithoutHeroes(trap, Fresh(kBox));
        EXPECT_EQ(trap->m_nLife, r.lifeAfter);
        EXPECT_EQ(kit::InAction(trap, ACTION_ATTACK), r.bursts);
    }
}

// ---- the wall turrets

TEST_F(Traps, TurretsShootTheirArrows) {
    LoadPart();
    struct Row {
        int id, missile, dx, dy;
        BYTE facing;
    };
    const Row rows[] = {{250, TYPE_ARROW, 52, 70, FACING_LEFT},
                        {251, TYPE_ARROW, 52, 70, FACING_RIGHT},
                        {252, TYPE_ARROWD, 22, 38, FACING_RIGHT},
                        {253, TYPE_ARROWU, 52, 38, FACING_RIGHT}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        CKZObject* turret = Facing(r.id, 300, 0);
        turret->m_nParam1 = 2;  // 100 steps
        DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(turret, Hero());
        std::vector<CKZObject*> made = MadeSince(before, r.missile);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->m_byFacing, r.facing);
        EXPECT_EQ(made[0]->m_nSpawnX - 8, turret->m_nX + r.dx);  // the missile's frame is centred
        EXPECT_EQ(made[0]->m_nSpawnY - 8, turret->m_nY + r.dy);
        EXPECT_EQ(SoundIds(), std::vector<int>{1111});
        EXPECT_EQ(turret->m_nLife, 100);
        // Its pause counts only in its target's call: not in another's, not without heroes.
        Call(turret, Bystander());
        CallWithoutHeroes(turret, Fresh(kBox));
        EXPECT_EQ(turret->m_nLife, 100);
        before = stage->CountList(MAP_GAME);
        for (int call = 1; call <= 99; ++call) Call(turret, Hero());
        EXPECT_TRUE(MadeSince(before, r.missile).empty());
        Call(turret, Hero());
        EXPECT_EQ(MadeSince(before, r.missile).size(), 1u);
    }
}

// ---- the signal lamp

// Seven runners one pause apart (the first at once), the seventh taking the heat to 700; the
// cool-down from 600 takes 552 target calls, sound 1189 marking the first runner of each round
// and the start of the cool-down; then it starts again at once.
TEST_F(Traps, TheSignalLampSendsSevenRunnersThenCools) {
    LoadPart();
    CKZObject* lamp = Facing(kLamp, 300, 0);
    lamp->m_nParam1 = 1;  // 50 steps
    std::vector<int> runners, heatSounds;
    int cooled = 0;
    for (int call = 1; call <= 1000; ++call) {
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(lamp, Hero());
        for (CKZObject* runner : MadeSince(before, TYPE_SALTORN)) {
            runners.push_back(call);
            EXPECT_EQ(runner->m_byFacing, FACING_RIGHT);
            EXPECT_EQ(runner->m_nParam1, 1);
            EXPECT_EQ(runner->m_nSpawnX - 8, lamp->m_nX + 52);
            EXPECT_EQ(runner->m_nSpawnY - 8, lamp->m_nY + 38);
        }
        for (int id : SoundIds())
            if (id == 1189) heatSounds.push_back(call);
        if (call == 301) {
            EXPECT_EQ(lamp->m_nSPSteps, 700);
            EXPECT_EQ(lamp->m_byFlag1, 1);
        }
        if (call < 853) {
            EXPECT_EQ(lamp->m_nDefaultAction, ACTION_ATTACK) << call;  // lit
        }
        if (!cooled && call > 301 && lamp->m_byFlag1 == 0) {
            cooled = call;
            EXPECT_EQ(lamp->m_nDefaultAction, ACTION_READY);
            EXPECT_TRUE(kit::InAction(lamp, ACTION_READY));
            EXPECT_EQ(lamp->m_nSPSteps, 0);
        }
        // Another hero's call changes nothing.
        const int heat = lamp->m_nSPSteps, life = lamp->m_nLife;
        Call(lamp, Bystander());
        EXPECT_EQ(lamp->m_nSPSteps, heat);
        EXPECT_EQ(lamp->m_nLife, life);
    }
    EXPECT_EQ(runners, (std::vector<int>{1, 51, 101, 151, 201, 251, 301, 854, 904, 954}));
    EXPECT_EQ(heatSounds, (std::vector<int>{1, 302, 854}));
    EXPECT_EQ(cooled - 301, 552);
}

// ---- the snapping trap

TEST_F(Traps, TheSnappingTrapSnapsByItselfOrWhenTouched) {
    LoadPart();
    enum Toucher { Hero1, Box };
    struct Row {
        const char* name;
        int param, life;
        unsigned touch;
        Toucher by;
        BYTE command;
        bool snaps;
        int lifeAfter;
    };
    const Row rows[] = {
        {"by itself: its pause out, it snaps", 0, 0, kApart, Hero1, CMD_ATTACK, true, 300},
        {"...pausing, its command is cleared", 0, 5, kApart, Hero1, 0, false, 4},
        {"...its pause counts only in its target's call", 0, 5, kApart, Box, 0, false, 5},
        {"when touched: a hero on it", 1, 5, kBodies, Hero1, CMD_ATTACK, true, 4},
        {"...any contact object on it", 1, 5, kBodies, Box, CMD_ATTACK, true, 5},
        {"...nothing on it", 1, 0, kApart, Hero1, 0, false, 0},
        {"another parameter: never, its command kept", 2, 0, kBodies, Hero1, CMD_RIGHT, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* trap = Facing(kSnapper, 300, 0);
        trap->m_nParam1 = r.param;
        trap->m_nLife = r.life;
        trap->m_byCommand = CMD_RIGHT;
        CKZObject* other = r.by == Hero1 ? Hero() : Fresh(kBox);
        trap->m_pTargetHero = Hero();
        Lay(trap, other, r.touch);
        Call(trap, other);
        EXPECT_EQ(trap->m_byCommand, r.command);
        EXPECT_EQ(kit::InAction(trap, ACTION_ATTACK), r.snaps);
        EXPECT_EQ(trap->m_nLife, r.lifeAfter);
        EXPECT_EQ(trap->m_nDrawOrder, r.snaps ? 3 : 0);  // over the heroes while it snaps
    }
    // In any other action it keeps its draw order.
    CKZObject* hurt = Facing(kSnapper, 300, 0);
    hurt->m_nParam1 = 2;
    hurt->m_nAction = ACTION_DAMAGED;
    hurt->m_nDrawOrder = 2;
    Call(hurt, Hero());
    EXPECT_EQ(hurt->m_nDrawOrder, 2);
}

// ---- the cactus

TEST_F(Traps, TheCactusPricksNowAndThenAfterItsPause) {
    LoadPart();
    // Its pause counts in every call, touched or not, and a touch while it pauses clears its
    // command.
    CKZObject* cactus = Facing(kCactus, 300, 0);
    EXPECT_EQ(cactus->m_nLife, 400);
    cactus->m_byCommand = CMD_RIGHT;
    Call(cactus, Bystander());
    EXPECT_EQ(cactus->m_nLife, 399);
    EXPECT_EQ(cactus->m_byCommand, CMD_RIGHT);
    Lay(cactus, Hero(), kBodies);
    Call(cactus, Hero());
    EXPECT_EQ(cactus->m_nLife, 398);
    EXPECT_EQ(cactus->m_byCommand, 0);
    // Touched for a long time: never within 400 calls of its last prick, about once in 80 calls
    // after that.
    crt::srand(7);
    std::vector<int> pricks;
    for (int call = 1; call <= 24000; ++call) {
        const int before = cactus->m_nLife;
        Call(cactus, Hero());
        if (cactus->m_nLife > before) {
            pricks.push_back(call);
            EXPECT_TRUE(kit::InAction(cactus, ACTION_ATTACK));
            EXPECT_EQ(cactus->m_byCommand, CMD_ATTACK);
            cactus->m_nAction = ACTION_READY;  // its prick over, as when drawn
        }
    }
    ASSERT_GE(pricks.size(), 2u);
    EXPECT_GE(pricks[0], 398);
    for (std::size_t i = 1; i < pricks.size(); ++i) EXPECT_GE(pricks[i] - pricks[i - 1], 400);
    const double mean = static_cast<double>(pricks.back() - pricks.front()) / static_cast<double>(pricks.size() - 1);
    EXPECT_GT(mean, 440.0);
    EXPECT_LT(mean, 520.0);
}

// ---- the worm

TEST_F(Traps, TheWormStrikesAtWhatTouchesIt) {
    LoadPart();
    struct Row {
        const char* name;
        unsigned touch;
        int life;
        bool strikes;
        BYTE command;
        int lifeAfter;
    };
    const Row rows[] = {
        {"touched, its pause out: it strikes", kBodies, 0, true, CMD_ATTACK, 50},
        {"touched while it pauses: nothing", kBodies, 3, false, CMD_RIGHT, 2},
        {"apart: its command is cleared", kApart, 0, false, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* worm = Facing(kWorm, 300, 0);
        worm->m_byTileBits = CONTACT_AIR;  // as it hangs in its wall
        worm->m_nLife = r.life;
        worm->m_byCommand = CMD_RIGHT;
        Hero()->m_nInvincible = 50;  // no hurt, no bite
        Lay(worm, Hero(), r.touch);
        Call(worm, Hero());
        EXPECT_EQ(kit::InAction(worm, ACTION_ATTACK), r.strikes);
        EXPECT_EQ(worm->m_byCommand, r.command);
        EXPECT_EQ(worm->m_nLife, r.lifeAfter);
        EXPECT_EQ(worm->m_bOnce2, 1);
    }
    // Another hero's call is not the worm's.
    CKZObject* worm = Facing(kWorm, 300, 0);
    Call(worm, Hero());
    worm->m_bOnce2 = 0;
    worm->m_nLife = 0;
    Lay(worm, Bystander(), kBodies);
    Call(worm, Bystander());
    EXPECT_FALSE(kit::InAction(worm, ACTION_ATTACK));
    EXPECT_EQ(worm->m_bOnce2, 0);
    Hero()->m_nInvincible = 0;
}

// Whatever its jaws meet is bitten, unless still invincible: a hero that its hurts rules spare
// (untouchable here), or an object that is no hero at all.
TEST_F(Traps, TheWormBitesWhatItsJawsMeet) {
    LoadPart();
    struct Row {
        const char* name;
        const char* jaws;  // the worm's frame letters
        bool hero;
        int invincible;
        int action;  // the action the bitten takes
        int hp;
    };
    const Row rows[] = {
        {"jaws 'S': ST Damaged Effect", "BS", true, 0, ACTION_ST_DAMAGED_EFFECT, 6},
        {"jaws 'U': ST Damaged", "BU", true, 0, ACTION_ST_DAMAGED, 6},
        {"other jaws: Damaged", "BA", true, 0, ACTION_DAMAGED, 6},
        {"still invincible: not bitten", "BA", true, 1, ACTION_READY, 7},
        {"no hero: bitten all the same", "BA", false, 0, ACTION_DAMAGED, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* worm = Facing(kWorm, 300, 0);
        worm->m_nLife = 10;
        Letters(worm, r.jaws);
        CKZObject* bitten = r.hero ? Fresh(TYPE_TAVRO) : Fresh(kBox);
        bitten->m_sUntouchable = 50;
        bitten->m_nInvincible = r.invincible;
        bitten->m_nAction = r.hero ? ACTION_READY + 1 : ACTION_READY;
        worm->m_pTargetHero = bitten;
        Lay(worm, bitten, kOnAttack);
        Call(worm, bitten);
        EXPECT_TRUE(kit::InAction(bitten, r.action)) << bitten->m_nAction;
        EXPECT_EQ(bitten->m_nHP, r.hp);
        EXPECT_EQ(bitten->m_nInvincible, r.invincible ? r.invincible : 100);
    }
}

// ---- the boulder

// It rolls its first placement parameter + 1 pixels its way in each target call, through
// everything, faster by 1 every 51 of them up to the top its second parameter sets.
TEST_F(Traps, TheBoulderRollsFasterAndFaster) {
    LoadPart();
    struct Row {
        const char* name;
        int param, param2;
        BYTE facing;
        int first, second, at52, at53, top;
    };
    const Row rows[] = {
        {"from 1 up to 21", 0, 2, FACING_LEFT, 1, 2, 2, 3, 21},
        {"from 1 up to 16", 0, 1, FACING_RIGHT, 1, 2, 2, 3, 16},
        {"placed at 14, up to 16", 14, 1, FACING_RIGHT, 15, 16, 16, 16, 16},
        {"never faster with another second parameter", 3, 0, FACING_LEFT, 4, 4, 4, 4, 4},
        {"placed above its top it keeps its speed", 25, 2, FACING_LEFT, 26, 26, 26, 26, 26},
        {"placed rolling backwards, it speeds up its way", -3, 1, FACING_RIGHT, -2, -1, -1, 0, 16},
        {"...but with another second parameter keeps its speed", -3, 0, FACING_RIGHT, -2, -2, -2, -2, -2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* boulder = Facing(kBoulder, 300, 0);
        boulder->m_nParam1 = r.param;
        boulder->m_nParam2 = r.param2;
        boulder->m_byFacing = r.facing;
        const int way = r.facing == FACING_RIGHT ? 1 : -1;
        std::vector<int> moves;
        for (int call = 1; call <= 1200; ++call) moves.push_back(way * Moved(boulder, Hero()));
        EXPECT_EQ(moves[0], r.first);
        EXPECT_EQ(moves[1], r.second);
        EXPECT_EQ(moves[51], r.at52);
        EXPECT_EQ(moves[52], r.at53);
        EXPECT_EQ(moves.back(), r.top);
        for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i] - moves[i - 1], 1) << i;
        // Not in another's call, nor without a target.
        EXPECT_EQ(Moved(boulder, Bystander()), 0);
        const int x = boulder->m_nX;
        CallWithoutHeroes(boulder, Fresh(kBox));
        EXPECT_EQ(boulder->m_nX, x);
    }
}

// A placement's speed at the top of the range rolls it as far as the range goes, no further.
TEST_F(Traps, TheBouldersSpeedStaysInRange) {
    LoadPart();
    for (BYTE facing : {FACING_RIGHT, FACING_LEFT}) {
        CKZObject* boulder = Facing(kBoulder, 300, 0);
        boulder->m_byFacing = facing;
        boulder->m_nParam1 = INT_MAX;
        boulder->m_nParam2 = 2;
        Call(boulder, Hero());
        Call(boulder, Hero());
        EXPECT_EQ(boulder->m_nX, facing == FACING_RIGHT ? INT_MAX : INT_MIN);
        EXPECT_EQ(boulder->m_nParam1, INT_MAX);
    }
}

// At 0 hit points it dies: -1, its Death, no speeds; a stun's hold does not keep it still.
TEST_F(Traps, TheBoulderDiesAtZero) {
    LoadPart();
    CKZObject* boulder = Facing(kBoulder, 300, 0);
    boulder->m_nHP = 0;
    boulder->m_nHSpeed = 30;
    boulder->m_nVSpeed = -30;
    boulder->m_byAnimMode = 1;
    Call(boulder, Bystander());
    EXPECT_EQ(boulder->m_nHP, -1);
    EXPECT_TRUE(kit::InAction(boulder, ACTION_DEATH));
    EXPECT_EQ(boulder->m_nHSpeed, 0);
    EXPECT_EQ(boulder->m_nVSpeed, 0);
    EXPECT_EQ(boulder->m_byAnimMode, 0);
}

// ---- the ball

TEST_F(Traps, TheBallRollsAndHopsWhenItLands) {
    LoadPart();
    struct Row {
        const char* name;
        BYTE facing, tiles;
        int hp;
        int hspeed, vspeed, hpAfter;
        bool dies;
    };
    const Row rows[] = {
        {"facing left in the air", FACING_LEFT, CONTACT_AIR, 1, -60, 7, 1, false},
        {"facing right", FACING_RIGHT, CONTACT_AIR, 1, 60, 7, 1, false},
        {"landed: a hop", FACING_LEFT, CONTACT_GROUND, 1, -60, -500, 1, false},
        {"landed and more: no hop", FACING_LEFT, CONTACT_GROUND | CONTACT_AIR, 1, -60, 7, 1, false},
        {"at 0 it dies, rolling on", FACING_RIGHT, CONTACT_AIR, 0, 60, 0, -1, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* ball = Facing(kBall, 300, 0);
        ball->m_byFacing = r.facing;
        ball->m_byTileBits = r.tiles;
        ball->m_nHP = r.hp;
        ball->m_nVSpeed = 7;
        Call(ball, Hero());
        EXPECT_EQ(ball->m_nHSpeed, r.hspeed);
        EXPECT_EQ(ball->m_nVSpeed, r.vspeed);
        EXPECT_EQ(ball->m_nHP, r.hpAfter);
        EXPECT_EQ(kit::InAction(ball, ACTION_DEATH), r.dies);
        // Another hero's call is not the ball's.
        ball->m_nHSpeed = 5;
        Call(ball, Bystander());
        EXPECT_EQ(ball->m_nHSpeed, 5);
    }
}

// Its Move acts every second step: the fall, growing by 1, then a twentieth of its horizontal
// speed and its vertical speed.
TEST_F(Traps, TheBallMovesEverySecondStep) {
    LoadPart();
    CKZObject* ball = Fresh(kBall, 300, 100);  // in the open air
    ball->m_nHSpeed = 60;
    ball->m_nVSpeed = -500;
    struct Expect {
        int dx, dy, h, v, fall;
    };
    const Expect steps[] = {
        {0, 0, 60, -500, 0},           // resting
        {3, 1 - 50, 57, -450, 1},      // fall 1, 60 / 20 right, 500 / 10 up
        {0, 0, 57, -450, 1},           // resting
        {2, 2 - 45, 55, -405, 2},      // fall 2, 57 / 20, 450 / 10
    };
    for (const Expect& e : steps) {
        const int x = ball->m_nX, y = ball->m_nY;
        ball->m_pCharacter->Move(ball, stage.get());
        EXPECT_EQ(ball->m_nX - x, e.dx);
        EXPECT_EQ(ball->m_nY - y, e.dy);
        EXPECT_EQ(ball->m_nHSpeed, e.h);
        EXPECT_EQ(ball->m_nVSpeed, e.v);
        EXPECT_EQ(ball->m_nFallCounter, e.fall);
        EXPECT_EQ(ball->m_byTileBits, CONTACT_AIR);
    }
}

// ---- the holy stones

// Each new blow of a hero or a hero attack costs a hit point; a blow that stays on it costs no
// more until some call's other object strikes elsewhere.
TEST_F(Traps, HolyStonesCountEachNewBlow) {
    LoadPart();
    enum By { Hero1, Shot, Foe, Unarmed };
    struct Row {
        const char* name;
        By by;
        unsigned touch;
        BYTE once2;
        int hpAfter;
        BYTE once2After;
    };
    const Row rows[] = {
        {"a hero's new blow", Hero1, kHit, 0, 1, 1},
        {"...that stays on it", Hero1, kHit, 1, 2, 1},
        {"a hero attack's new blow", Shot, kHit, 0, 1, 1},
        {"an enemy's blow", Foe, kHit, 0, 2, 0},
        {"a blow elsewhere lets the next count", Hero1, kApart, 1, 2, 0},
        {"no attack box: nothing", Unarmed, kApart, 1, 2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* stone = Fresh(kStone1);
        stone->m_bActionFinished = 0;
        CKZObject* other = r.by == Shot ? Fresh(kShot) : r.by == Foe ? Fresh(kFoe) : Hero();
        Letters(other, r.by == Unarmed ? "BX" : "BA");
        stone->m_bOnce2 = r.once2;
        Lay(stone, other, r.touch);
        Call(stone, other);
        EXPECT_EQ(stone->m_nHP, r.hpAfter);
        EXPECT_EQ(stone->m_bOnce2, r.once2After);
        EXPECT_EQ(stone->m_bActive, 1);
    }
}

// A long blow: with one hero it costs one hit point; with a second hero striking elsewhere, one
// in every step. The first stone breaks on its second hit; a broken stone plays its Death and is
// gone 50 calls later.
TEST_F(Traps, HolyStonesBreakAndGo) {
    LoadPart();
    for (bool twoHeroes : {false, true}) {
        SCOPED_TRACE(twoHeroes ? "two heroes" : "one hero");
        CKZObject* stone = Fresh(kStone1);
        stone->m_bActionFinished = 0;  // its action runs, as after its first drawing
        CKZObject* striker = Hero();
        CKZObject* partner = Bystander();
        Letters(striker, "BA");
        Letters(partner, "BA");
        int brokenAt = 0;
        for (int step = 1; step <= 60 && stone->m_bActive; ++step) {
            Lay(stone, striker, kHit);
            Call(stone, striker);
            if (twoHeroes) {
                Lay(stone, partner, kApart);
                Call(stone, partner);
            }
            if (!brokenAt && stone->m_nHP < 0) brokenAt = step;
        }
        if (!twoHeroes) {
            EXPECT_EQ(stone->m_nHP, 1);
            EXPECT_EQ(stone->m_bActive, 1);
            continue;
        }
        EXPECT_EQ(brokenAt, 2);
        EXPECT_TRUE(kit::InAction(stone, ACTION_DEATH));
        EXPECT_EQ(stone->m_bActive, 0);  // 50 calls after it broke: within the 60 steps
    }
    CKZObject* stone = Fresh(kStone2);
    stone->m_bActionFinished = 0;
    stone->m_nHP = 0;  // as the camera's hit-all leaves it
    int calls = 0;
    while (stone->m_bActive && calls < 200) {
        Call(stone, Bystander());
        ++calls;
        if (calls == 1) {
            EXPECT_EQ(stone->m_nHP, -1);
            EXPECT_TRUE(kit::InAction(stone, ACTION_DEATH));
        }
    }
    EXPECT_EQ(calls, 51);  // the call it broke in, then 50 more
}

// An unbroken stone's timer runs down in every call for as long as the part lasts: it stops at
// the bottom of its range instead of wrapping round.
TEST_F(Traps, AnUnbrokenStonesTimerStopsAtTheBottom) {
    LoadPart();
    CKZObject* stone = Fresh(kStone3);
    stone->m_nLife = INT_MIN + 1;
    Call(stone, Bystander());
    EXPECT_EQ(stone->m_nLife, INT_MIN);
    Call(stone, Bystander());
    EXPECT_EQ(stone->m_nLife, INT_MIN);
    EXPECT_EQ(stone->m_bActive, 1);
}

// ---- a hero's blow

// The enemies among the traps (the wall fire traps on the ground base, the boulder on the
// floating base) and the floating hazards flinch under a hero's blow and lose a hit point (the
// ball, with one, dies); a stone counts the blow by its own rule; the others take no blow at all
// and go on with their own step.
TEST_F(Traps, WhatAHerosBlowDoes) {
    LoadPart();
    struct Row {
        int id;
        int lost;    // hit points
        int action;  // the action it ends the call in
    };
    const Row rows[] = {
        {kFireL, 1, ACTION_DAMAGED},      {kFireR, 1, ACTION_DAMAGED},  {kBoulder, 1, ACTION_DAMAGED},
        {kWorm, 1, ACTION_DAMAGED},       {kBall, 2, ACTION_DEATH},     {kStone2, 2, ACTION_DEATH},
        {kFloorFire, 0, ACTION_ATTACK},   {kSnapper, 0, ACTION_ATTACK}, {kLamp, 0, ACTION_ATTACK},
        {kCactus, 0, ACTION_READY},       {250, 0, ACTION_READY},       {253, 0, ACTION_READY},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        CKZObject* trap = Facing(r.id, 300, 0);
        CKZObject* hero = Hero();
        hero->m_nAction = ACTION_ATTACK + 1;
        hero->m_nInvincible = 50;  // the hero is not hurt meanwhile
        Letters(hero, "BA");
        Lay(trap, hero, kHit);
        trap->m_bActionFinished = 0;  // its action runs, as after its first drawing
        const int hp = trap->m_nHP;
        Call(trap, hero);
        EXPECT_EQ(hp - trap->m_nHP, r.lost);
        EXPECT_TRUE(kit::InAction(trap, r.action)) << trap->m_nAction;
        EXPECT_EQ(trap->m_bActive, 1);
        hero->m_nAction = ACTION_READY + 1;
        hero->m_nInvincible = 0;
    }
}

// ---- in play

// One hero in play, so one contact object and one call of each trap a world step; a trap placed
// in view is stepped from the second world step on (the first step's activation brings it in).
TEST_F(Traps, InPlay) {
    struct Row {
        const char* name;
        datawriter::Placement trap;
        int steps;
        int watch;                   // the type whose new objects are counted
        std::vector<int> madeAt;     // the steps they appear in
        std::function<void(CKZObject* trap)> atStep5;  // what happens to the trap after step 5
        std::function<void(const std::vector<int>& goneAt)> end;
    };
    const Row rows[] = {
        {"a floor fire trap bursts on its interval", {kFloorFire, 400, 352, 1}, 120, 0, {}, nullptr, nullptr},
        {"a left turret shoots an arrow every 100 steps", {250, 400, 300, 2}, 250, TYPE_ARROW, {2, 102, 202}, nullptr,
         nullptr},
        {"a rising turret shoots its arrow up", {253, 400, 300, 9}, 50, TYPE_ARROWU, {2}, nullptr, nullptr},
        {"the lamp sends seven runners, then cools", {kLamp, 400, 352, 1}, 400, TYPE_SALTORN,
         {2, 52, 102, 152, 202, 252, 302}, nullptr, nullptr},
        {"a stone the camera's hit-all breaks is gone 50 steps later", {kStone2, 400, 352}, 80, 0, {},
         [this](CKZObject*) { stage->m_pCamera->DamageAllOnScreen(100); },
         [](const std::vector<int>& goneAt) { EXPECT_EQ(goneAt, std::vector<int>{6 + 50}); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        WatchHeroes();
        std::vector<int> made, bursts, goneAt;
        DWORD seen = 0;
        std::vector<Check> checks;
        for (int s = 1; s <= r.steps; ++s)
            checks.push_back({s, [&, s] {
                                  CKZObject* trap = First(static_cast<int>(r.trap.type));
                                  Hero()->m_nInvincible = 50;  // the hero's hurts aside
                                  if (r.watch) {
                                      for (std::size_t i = 0; i < MadeSince(seen, r.watch).size(); ++i)
                                          made.push_back(s);
                                      seen = stage->CountList(MAP_GAME);
                                  }
                                  if (trap->m_bActive && trap->m_nLife == 50 && kit::InAction(trap, ACTION_ATTACK) &&
                                      r.trap.type == kFloorFire) {
                                      bursts.push_back(s);
                                      trap->m_nAction = ACTION_READY;  // its burst over, as when drawn
                                  }
                                  if (!trap->m_bActive && goneAt.empty()) goneAt.push_back(s);
                                  if (s == 5 && r.atStep5) r.atStep5(trap);
                              }});
        PartSpec part = Ground(100, {r.trap});
        Record().nHero[1] = 0;
        Play(part, r.steps, {}, checks);
        EXPECT_EQ(made, r.madeAt);
        if (r.trap.type == kFloorFire) {
            EXPECT_EQ(bursts, (std::vector<int>{2, 52, 102}));
        }
        if (r.trap.type == kLamp) {
            EXPECT_EQ(First(kLamp)->m_byFlag1, 1);  // overheated, cooling
            EXPECT_EQ(First(kLamp)->m_nSPSteps, 600 - (400 - 302));
        }
        if (r.end) r.end(goneAt);
    }
}

// A boulder placed in the air falls onto the floor and rolls left, through everything, one pixel
// more every 51 steps.
TEST_F(Traps, InPlayTheBoulderFallsAndRolls) {
    WatchHeroes();
    std::vector<int> xs;
    int bottom = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 120; ++s)
        checks.push_back({s, [&] {
                              CKZObject* boulder = First(kBoulder);
                              Hero()->m_nInvincible = 50;
                              xs.push_back(boulder->m_nX);
                              bottom = boulder->m_rcBody.bottom;
                          }});
    datawriter::Placement boulder{kBoulder, 500, 200, 0, 0, 2};
    PartSpec part = Ground(100, {boulder});
    Record().nHero[1] = 0;
    Play(part, 120, {}, checks);
    EXPECT_EQ(bottom, kFloorTop);  // on the floor
    EXPECT_EQ(xs[1] - xs[0], -1);  // steps 1 and 2: the first step of its rolling
    EXPECT_EQ(xs[2] - xs[1], -2);
    EXPECT_EQ(xs[52] - xs[51], -2);
    EXPECT_EQ(xs[53] - xs[52], -3);
}

}  // namespace
