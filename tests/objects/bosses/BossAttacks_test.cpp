// The bosses' attack objects: Anubis's shot and sand walls, Ra's ball, mark and lightning, the
// queen's fire, the anemone's eggs and their gas, the scorpion's ground blast.
#include "objects/bosses/BossAttacks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "tests/objects/support/EnemyWorld.h"

namespace {

using namespace kztest;

constexpr int kAttacks[] = {TYPE_ANEMON_EGG, TYPE_ANEMON_EGGGAS,  TYPE_RA_BALL,        TYPE_RA_LIGHTNING, TYPE_RA_POINT,
                            TYPE_SCOLPI_GROUND00, TYPE_ANUBIS_EFFECT1, TYPE_ANUBIS_EFFECT2, TYPE_QUEEN_FIRE};

class BossAttacks : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        for (int id : kAttacks) Frames(id, ACTION_DEATH, 12);
        Frames(TYPE_RA_LIGHTNING, ACTION_MOVE, 12);
        Frames(TYPE_ANUBIS_EFFECT2, ACTION_DEATH, 12);
        PartSpec part = Ground(100, {});
        for (int id : kAttacks) part.declared.insert(static_cast<std::uint32_t>(id));
        Load(part);
    }
    // An attack object at (x, y) on the screen and in the world, hero 1 its target far away.
    CKZObject* Made(int id, int x = 300, int y = 200) {
        CKZObject* o = Fresh(id);
        o->m_nX = o->m_nScreenX = o->m_nSpawnX = x;
        o->m_nY = o->m_nScreenY = o->m_nSpawnY = y;
        o->m_bActionFinished = 0;
        o->m_pTargetHero = Hero();
        Hero()->m_nX = Hero()->m_nScreenX = 0;
        Lay(o, Hero(), kApart);
        return o;
    }
};

// Anubis's shot, Ra's ball, Anubis's sand wall and the queen's fire: gone out of their bounds,
// their Death when dead, killed when they land; the wall is gone from its ninth frame.
TEST_F(BossAttacks, TheShotsLeaveDieAndLand) {
    LoadPart();
    struct Row {
        const char* name;
        int id, hp, x, frame;
        bool landed;
        // after
        bool gone, dies;
        int hp2;
    };
    const int W = TYPE_ANUBIS_EFFECT2;
    const Row rows[] = {
        {"flying", TYPE_ANUBIS_EFFECT1, 1, 300, 0, false, false, false, 1},
        {"0 hit points: its Death", TYPE_ANUBIS_EFFECT1, 0, 300, 0, false, false, true, -1},
        {"past world x 1024: gone", TYPE_ANUBIS_EFFECT1, 1, 1025, 0, false, true, false, 1},
        {"at 1024 still there", TYPE_RA_BALL, 1, 1024, 0, false, false, false, 1},
        {"left of world x 0: gone", TYPE_RA_BALL, 1, -1, 0, false, true, false, 1},
        {"landed: killed", TYPE_RA_BALL, 5, 300, 0, true, false, true, -1},
        {"the wall from its first step dies", W, 0, 300, 0, false, false, true, -1},
        {"...past screen x 635 gone", W, 0, 636, 0, false, true, false, -1},
        {"...at 635 still there", W, 0, 635, 0, false, false, true, -1},
        {"...below screen x 5 gone", W, 0, 4, 0, false, true, false, -1},
        {"...gone from its ninth frame", W, 0, 300, 9, false, true, true, -1},
        {"the fire flying", TYPE_QUEEN_FIRE, 1, 300, 0, false, false, false, 1},
        {"...landed", TYPE_QUEEN_FIRE, 1, 300, 0, true, false, true, -1},
        {"...at 5 still there", TYPE_QUEEN_FIRE, 1, 5, 0, false, false, false, 1},
        {"...past 635 gone", TYPE_QUEEN_FIRE, 1, 636, 0, false, true, false, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* o = Made(r.id, r.x);
        o->m_nHP = r.hp;
        if (r.frame) o->m_nAction = ACTION_DEATH;  // the wall plays its Death from the start
        o->m_nFrame = r.frame;
        o->m_nHSpeed = 40;
        o->m_byTileBits = r.landed ? CONTACT_GROUND : CONTACT_AIR;
        Call(o, Hero());
        EXPECT_EQ(o->m_bActive, !r.gone);
        EXPECT_EQ(kit::InAction(o, ACTION_DEATH), r.dies);
        EXPECT_EQ(o->m_nHSpeed, r.dies ? 0 : 40);
        EXPECT_EQ(o->m_nHP, r.hp2);
    }
}

// Anubis's sand wall plays its Death from its first step, at -1 hit points, and its attack
// boxes hurt a hero all the same: its attack (0) + 1, 100 steps of invincibility. Its body does
// not hurt, and no other spent shot does.
TEST_F(BossAttacks, TheSandWallHurtsWhileItDies) {
    LoadPart();
    struct Row {
        const char* name;
        int id, hp;
        const char* letters;  // the wall's body and attack letters
        unsigned touch;       // the hero's body on the wall's boxes
        // the hero after
        int hp2, invincible;
        int action;
    };
    const int W = TYPE_ANUBIS_EFFECT2, kReady = ACTION_READY + 1, kDamaged = ACTION_DAMAGED + 1;
    const Row rows[] = {
        {"its attack box on the hero", W, -1, "BA", kOnAttack, 6, 100, kDamaged},
        {"...in its very first step, at 0 hit points", W, 0, "BA", kOnAttack, 6, 100, kDamaged},
        {"...with the letter U: ST Damaged", W, -1, "BU", kOnAttack, 6, 100, ACTION_ST_DAMAGED + 1},
        {"its body alone does not hurt", W, -1, "BA", kBodies, 7, 0, kReady},
        {"a frame without an attack box", W, -1, "BX", kBodies | kOnAttack, 7, 0, kReady},
        {"a spent shot of Anubis's does not hurt", TYPE_ANUBIS_EFFECT1, -1, "BA", kOnAttack, 7, 0, kReady},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = Hero();
        hero->m_nHP = 7;
        hero->m_nInvincible = 0;
        hero->m_nAction = kReady;
        hero->m_bMayChange = 1;
        CKZObject* wall = Made(r.id);
        wall->m_nHP = r.hp;
        Letters(hero, "BX");
        Letters(wall, r.letters);
        Lay(wall, hero, r.touch);
        Call(wall, hero);
        EXPECT_EQ(hero->m_nHP, r.hp2);
        EXPECT_EQ(hero->m_nInvincible, r.invincible);
        EXPECT_EQ(hero->m_nAction, r.action);
    }
}

// Their Moves, by twentieths across and up and hundredths down, through no tiles; the fire falls
// a pixel a step through the tiles first; an egg falls faster and faster while it lives.
TEST_F(BossAttacks, TheirMoves) {
    LoadPart();
    struct Row {
        const char* name;
        int id, hp, h, v, fall;
        // after
        int dx, dy, hAfter, vAfter, fallAfter;
    };
    const Row rows[] = {
        {"a shot drifts", TYPE_ANUBIS_EFFECT1, 1, -300, 0, 0, -15, 0, -285, 0, 0},
        {"...up by a twentieth", TYPE_RA_BALL, 1, 0, -100, 0, 0, -5, 0, -95, 0},
        {"...down by a hundredth", TYPE_ANUBIS_EFFECT2, 0, 0, 250, 0, 0, 2, 0, 248, 0},
        {"the fire falls a pixel first", TYPE_QUEEN_FIRE, 1, 60, 0, 9, 3, 1, 57, 0, 1},
        {"the egg falls by its count", TYPE_ANEMON_EGG, 1, 40, 160, 4, 2, 7, 38, 158, 5},
        {"...not while dead", TYPE_ANEMON_EGG, 0, 40, 160, 4, 0, 0, 40, 160, 4},
        {"the gas, the mark, the lightning and the blast do not move", TYPE_ANEMON_EGGGAS, 1, 40, 160, 0, 0, 0, 40,
         160, 0},
        {"...", TYPE_RA_POINT, 1, 40, 160, 0, 0, 0, 40, 160, 0},
        {"...", TYPE_RA_LIGHTNING, 1, 40, 160, 0, 0, 0, 40, 160, 0},
        {"...", TYPE_SCOLPI_GROUND00, 1, 40, 160, 0, 0, 0, 40, 160, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* o = Made(r.id);
        o->m_nHP = r.hp;
        o->m_nHSpeed = r.h;
        o->m_nVSpeed = r.v;
        o->m_nFallCounter = r.fall;
        o->m_pCharacter->Move(o, stage.get());
        EXPECT_EQ(o->m_nX - 300, r.dx);
        EXPECT_EQ(o->m_nY - 200, r.dy);
        EXPECT_EQ(o->m_nHSpeed, r.hAfter);
        EXPECT_EQ(o->m_nVSpeed, r.vAfter);
        EXPECT_EQ(o->m_nFallCounter, r.fallAfter);
    }
}

// An egg dies when it lands, is struck down or runs into something solid; in its Death it lets
// out its gas once; off the screen it is gone.
TEST_F(BossAttacks, TheEgg) {
    LoadPart();
    struct Row {
        const char* name;
        int hp, x, y;
        bool landed, blocked;
        // after
        bool dies, gone;
    };
    const Row rows[] = {
        {"falling", 1, 300, 200, false, false, false, false},
        {"landed", 1, 300, 200, true, false, true, false},
        {"struck down", 0, 300, 200, false, false, true, false},
        {"run into a gate", 1, 300, 200, false, true, true, false},
        {"left of the screen", 1, -1, 200, false, false, false, true},
        {"at its right edge", 1, 640, 200, false, false, false, false},
        {"past it", 1, 641, 200, false, false, false, true},
        {"at its bottom", 1, 300, 480, false, false, false, false},
        {"below it", 1, 300, 481, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* egg = Made(TYPE_ANEMON_EGG, r.x, r.y);
        egg->m_nHP = r.hp;
        egg->m_byTileBits = r.landed ? CONTACT_GROUND : CONTACT_AIR;
        egg->m_bBlocked = r.blocked;
        egg->m_byFacing = FACING_RIGHT;
        const DWORD before = stage->CountList(MAP_GAME);
        crt::srand(11);
        const int side = crt::rand() & 1;
        crt::srand(11);
        Call(egg, Hero());
        Call(egg, Hero());  // its gas once
        EXPECT_EQ(kit::InAction(egg, ACTION_DEATH), r.dies);
        EXPECT_EQ(egg->m_bActive, !r.gone);
        EXPECT_EQ(egg->m_bBlocked, 0);
        if (r.dies) {
            EXPECT_EQ(egg->m_nHP, -1);
        }
        const std::vector<CKZObject*> gas = MadeSince(before, TYPE_ANEMON_EGGGAS);
        ASSERT_EQ(gas.size(), r.dies ? 1u : 0u);
        if (gas.empty()) continue;
        EXPECT_EQ(gas[0]->m_nSpawnX - 8, r.x + 170);  // placed, then centred
        EXPECT_EQ(gas[0]->m_nSpawnY - 8, r.y + 170);
        EXPECT_EQ(gas[0]->m_byFacing, FACING_RIGHT);
        EXPECT_EQ(gas[0]->m_pOwner, egg);
        EXPECT_EQ(gas[0]->m_nParam1, side);
    }
}

// The gas drifts a pixel a step (left with its parameter set) and swells for its 200 steps;
// one hit takes it away.
TEST_F(BossAttacks, TheGasDriftsAndSwells) {
    LoadPart();
    for (const int param : {0, 1}) {
        CKZObject* gas = Made(TYPE_ANEMON_EGGGAS);
        gas->m_nParam1 = param;
        EXPECT_EQ(gas->m_nLife, 200);
        EXPECT_EQ(gas->m_fScale, 1.0f);
        int steps = 0;
        while (gas->m_bActive && steps < 300) {
            Call(gas, Hero());
            ++steps;
        }
        EXPECT_EQ(steps, 200) << param;
        EXPECT_EQ(gas->m_nX, param ? 100 : 500);
        EXPECT_NEAR(gas->m_fScale, 2.0f, 0.01f);
        CKZObject* hit = Made(TYPE_ANEMON_EGGGAS);
        hit->m_nHP = 0;
        Call(hit, Hero());
        EXPECT_EQ(hit->m_bActive, 0);
    }
}

// Ra's mark follows the hero it marks along its first height, hides at 120 and at 100 calls down
// the lightning 100 pixels to its right, 440 below the top of the game view, and is gone.
TEST_F(BossAttacks, RasMarkCallsDownTheLightning) {
    LoadPart();
    CKZObject* mark = Made(TYPE_RA_POINT, 300, 250);
    EXPECT_EQ(mark->m_nLife, 400);
    mark->m_pOwner = Hero();
    struct Row {
        int heroX, x;
    };
    for (const Row r : {Row{400, 303}, Row{310, 304}, Row{304, 304}, Row{100, 299}}) {
        Hero()->m_nX = r.heroX;
        mark->m_nY = 100;
        Call(mark, Hero());
        EXPECT_EQ(mark->m_nX, r.x) << r.heroX;
        EXPECT_EQ(mark->m_nY, 250);
    }
    mark->m_nLife = 121;
    Call(mark, Hero());
    EXPECT_EQ(mark->m_bHidden, 1);
    mark->m_nLife = 101;
    const DWORD before = stage->CountList(MAP_GAME);
    ForgetSpies();
    Call(mark, Hero());
    Call(mark, stage->m_pHero2);
    EXPECT_EQ(mark->m_bActive, 0);
    EXPECT_EQ(SoundIds(), std::vector<int>{1020});
    const std::vector<CKZObject*> bolts = MadeSince(before, TYPE_RA_LIGHTNING);
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->m_nSpawnX - 8, mark->m_nX + 100);
    EXPECT_EQ(bolts[0]->m_nSpawnY - 8, stage->m_rcView[LIST_GAME].top + 440);
    EXPECT_EQ(bolts[0]->m_pOwner, mark);
    // Without a hero to mark it stays; its time out, it is gone without a lightning.
    CKZObject* lone = Made(TYPE_RA_POINT, 300, 250);
    lone->m_nLife = 1;
    Call(lone, Hero());
    EXPECT_EQ(lone->m_nX, 300);
    EXPECT_EQ(lone->m_bActive, 0);
    EXPECT_EQ(MadeSince(before, TYPE_RA_LIGHTNING).size(), 1u);
}

// The lightning is gone at its tenth frame; the ground blast when its life timer runs out.
TEST_F(BossAttacks, TheLightningAndTheBlastEnd) {
    LoadPart();
    CKZObject* bolt = Made(TYPE_RA_LIGHTNING);
    bolt->m_nFrame = 9;
    Call(bolt, Hero());
    EXPECT_EQ(bolt->m_bActive, 1);
    bolt->m_nFrame = 10;
    Call(bolt, Hero());
    EXPECT_EQ(bolt->m_bActive, 0);
    CKZObject* blast = Made(TYPE_SCOLPI_GROUND00);
    EXPECT_EQ(blast->m_nLife, 100);
    int steps = 0;
    while (blast->m_bActive && steps < 200) {
        Call(blast, Hero());
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    CKZObject* spent = Made(TYPE_SCOLPI_GROUND00);
    spent->m_nLife = 0;
    Call(spent, Hero());
    EXPECT_EQ(spent->m_bActive, 0);  // a blast with no time left does not stay for good
}

// In play: an egg dropped in the air falls to the floor, dies there and lets out its gas, which
// drifts along the floor for 200 steps; Anubis's sand wall shows only its Death and is gone.
TEST_F(BossAttacks, InPlay) {
    WatchHeroes();
    Frames(TYPE_ANUBIS_EFFECT2, ACTION_DEATH, 12, 50);
    // An egg as large as the game's, so that its gas comes out where it can be seen.
    Use(TYPE_ANEMON_EGG);
    TestTypes().at(TYPE_ANEMON_EGG).sprite = LetterSheet(340, 340);
    TestTypes().at(TYPE_ANEMON_EGG).actions[ACTION_DEATH] = LetterSheet(340, 340, 100, 8);
    CKZObject* egg = nullptr;
    CKZObject* wall = nullptr;
    int gasSteps = 0, wallDeath = 0;
    std::vector<Check> checks = {{1, [&] {
                                      egg = First(TYPE_ANEMON_EGG);
                                      wall = First(TYPE_ANUBIS_EFFECT2);
                                  }}};
    for (int s = 1; s < 400; ++s)
        checks.push_back({s, [&] {
                              gasSteps += Live(TYPE_ANEMON_EGGGAS).empty() ? 0 : 1;
                              if (wall->m_bActive && kit::InAction(wall, ACTION_DEATH)) ++wallDeath;
                          }});
    Play(Ground(40, {{TYPE_ANEMON_EGG, 300, 100}, {TYPE_ANUBIS_EFFECT2, 400, 200}}), 400, {}, checks,
         {.animate = true});
    EXPECT_EQ(egg->m_bActive, 0);
    EXPECT_GE(gasSteps, 199);
    EXPECT_LE(gasSteps, 201);
    EXPECT_GT(wallDeath, 0);
    EXPECT_EQ(wall->m_bActive, 0);
}

}  // namespace
