// Enemy missiles: each moves itself a fixed way a step, leaves the screen, runs out its frames
// or its life, dies when it meets a hero or lands; the falling ones fall by their own rule.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/missiles/Missiles.h"
#include "tests/objects/support/EnemyWorld.h"

namespace {

using namespace kztest;

constexpr int L = FACING_LEFT, R = FACING_RIGHT;

class Missiles : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        PartSpec part = Ground(100, {});
        for (const MissileRule& r : kMissileRules) part.declared.insert(static_cast<std::uint32_t>(r.id));
        part.declared.insert({TYPE_TOOTH, TYPE_COW_FACE, TYPE_LASER_WAVE, TYPE_LASER_WAVE2});
        Load(part);
    }
    // A missile at (500, 200), on the screen where its row puts it, apart from the hero.
    CKZObject* At(int id, BYTE facing, int screenX, int screenY) {
        CKZObject* m = Fresh(id);
        m->m_nX = 500;
        m->m_nY = 200;
        m->m_byFacing = facing;
        m->m_nScreenX = screenX;
        m->m_nScreenY = screenY;
        m->m_bActionFinished = 0;  // its action runs, as after its first drawing
        Lay(m, Hero(), kApart);
        return m;
    }
};

TEST_F(Missiles, OneStepEach) {
    LoadPart();
    enum After { Flies, Dies, Gone };
    struct Row {
        const char* name;
        int id;
        BYTE facing;
        int hp, screenX, screenY, frame;
        BYTE tiles;
        int param;
        // after
        int dx, dy;
        After after;
    };
    const Row rows[] = {
        {"an arrow flies 5 its way", 150, L, 1, 300, 200, 0, CONTACT_AIR, 0, -5, 0, Flies},
        {"...to the right", 150, R, 1, 300, 200, 0, CONTACT_AIR, 0, 5, 0, Flies},
        {"...at 0 hit points it dies and drops", 150, L, 0, 300, 200, 0, CONTACT_AIR, 0, 0, 3, Dies},
        {"...past the left edge it is gone", 150, L, 1, -1, 200, 0, CONTACT_AIR, 0, -5, 0, Gone},
        {"...at 640 facing right it stays", 150, R, 1, 640, 200, 0, CONTACT_AIR, 0, 5, 0, Flies},
        {"...at 641 it is gone", 150, R, 1, 641, 200, 0, CONTACT_AIR, 0, 5, 0, Gone},
        {"...stopped by a floor it dies", 150, L, 1, 300, 200, 0, CONTACT_GROUND, 0, -5, 0, Dies},
        {"the marineman's fire is gone at once when dead", 147, L, -1, 300, 200, 0, CONTACT_AIR, 0, 0, 3, Gone},
        {"an arrow down falls 5", 255, L, 1, 300, 200, 0, CONTACT_AIR, 0, 0, 5, Flies},
        {"...below 460 it is gone", 255, L, 1, 300, 461, 0, CONTACT_AIR, 0, 0, 5, Gone},
        {"...dead it drops 3", 255, L, -1, 300, 200, 0, CONTACT_AIR, 0, 0, 3, Dies},
        {"an arrow up rises 5", 254, L, 1, 300, 200, 0, CONTACT_AIR, 0, 0, -5, Flies},
        {"...above 20 it is gone", 254, L, 1, 300, 19, 0, CONTACT_AIR, 0, 0, -5, Gone},
        {"the fire bird's fire falls 5", 258, L, 1, 300, 460, 0, CONTACT_AIR, 0, 0, 5, Flies},
        {"...dead too", 258, L, -1, 300, 200, 0, CONTACT_AIR, 0, 0, 5, Dies},
        {"...below 460 it is gone", 258, L, 1, 300, 461, 0, CONTACT_AIR, 0, 0, 5, Gone},
        {"a water ball flies 5 even when dead, with no Death", 176, L, 0, 300, 200, 0, CONTACT_AIR, 0, -5, 0, Flies},
        {"a tiger face flies 2", 178, R, 1, 300, 200, 0, CONTACT_AIR, 0, 2, 0, Flies},
        {"...past either edge it is gone", 178, R, 1, -1, 200, 0, CONTACT_AIR, 0, 2, 0, Gone},
        {"...past 640", 178, L, 1, 641, 200, 0, CONTACT_AIR, 0, -2, 0, Gone},
        {"a stone wind flies 10", 174, L, 10000, 300, 200, 0, CONTACT_AIR, 0, -10, 0, Flies},
        {"...and leaves ahead", 174, R, 10000, 641, 200, 0, CONTACT_AIR, 0, 10, 0, Gone},
        {"a rolling stone rolls its parameter + 1", 170, L, 1, 300, 200, 0, CONTACT_AIR, 3, -4, 0, Flies},
        {"...to the right", 170, R, 1, 300, 200, 0, CONTACT_AIR, 7, 8, 0, Flies},
        {"...at 0 it dies", 170, L, 0, 300, 200, 0, CONTACT_AIR, 3, -4, 0, Dies},
        {"a stone lands and dies", 151, L, 1, 300, 200, 0, CONTACT_GROUND, 0, 0, 0, Dies},
        {"...past 635 it is gone", 151, L, 1, 636, 200, 0, CONTACT_AIR, 0, 0, 0, Gone},
        {"...below 5", 151, L, 1, 4, 200, 0, CONTACT_AIR, 0, 0, 0, Gone},
        {"...at 5 it stays", 151, L, 1, 5, 200, 0, CONTACT_AIR, 0, 0, 0, Flies},
        {"a sting is gone at its fifth frame", 193, L, 10000, 300, 200, 5, CONTACT_AIR, 0, 0, 0, Gone},
        {"...lands and dies", 193, L, 10000, 300, 200, 0, CONTACT_GROUND, 0, 0, 0, Dies},
        {"...past 640", 193, L, 10000, 641, 200, 0, CONTACT_AIR, 0, 0, 0, Gone},
        {"poison stays until its eighth frame", 194, L, 10000, 300, 200, 6, CONTACT_AIR, 0, 0, 0, Flies},
        {"...then it is gone", 194, L, 10000, 300, 200, 7, CONTACT_AIR, 0, 0, 0, Gone},
        {"...or past 640", 194, L, 10000, 641, 200, 0, CONTACT_AIR, 0, 0, 0, Gone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* m = At(r.id, r.facing, r.screenX, r.screenY);
        m->m_nHP = r.hp;
        m->m_nFrame = r.frame;
        m->m_byTileBits = r.tiles;
        m->m_nParam1 = r.param;
        m->m_nLife = 10;
        m->m_byAnimMode = 1;  // held, as by a stun: those that loop play on
        m->m_nStun = 5;
        Call(m, Hero());
        EXPECT_EQ(m->m_nX - 500, r.dx);
        EXPECT_EQ(m->m_nY - 200, r.dy);
        EXPECT_EQ(m->m_bActive, r.after != Gone);
        if (r.after == Dies) {
            EXPECT_TRUE(kit::InAction(m, ACTION_DEATH));
            EXPECT_EQ(m->m_nHP, -1);
        }
        if (r.after == Flies) {
            EXPECT_FALSE(kit::InAction(m, ACTION_DEATH));
        }
        // The tiger face, the stone wind, the rolling stone and the sting play on; only the fire
        // bird's fire counts its life down.
        const bool loops = r.id == 178 || r.id == 174 || r.id == 170 || r.id == 193;
        EXPECT_EQ(m->m_byAnimMode, loops ? 0 : 1);
        EXPECT_EQ(m->m_nLife, r.id == 258 ? 9 : 10);
    }
}

// The marineman's fire dies as an arrow does but is gone at once when dead; the afopis's sting
// is spent at 0 hit points without dying, dies where it lands, is gone at its fifth frame and
// takes no notice of a hero that touches it.
TEST_F(Missiles, TheMarinemansFireAndTheAfopissSting) {
    LoadPart();
    enum After { Flies, Dies, Gone };
    struct Row {
        const char* name;
        int id;
        BYTE facing;
        int hp, screenX, frame;
        BYTE tiles;
        bool heroTouches;
        // after
        int dx, hpAfter;
        After after;
    };
    const Row rows[] = {
        {"fire: flies 5 its way", 147, L, 1, 300, 0, CONTACT_AIR, false, -5, 1, Flies},
        {"fire: at 0 hit points gone at once", 147, L, 0, 300, 0, CONTACT_AIR, false, 0, -1, Gone},
        {"fire: landed, it dies", 147, R, 1, 300, 0, CONTACT_GROUND, false, 5, -1, Dies},
        {"fire: a touching hero kills it", 147, L, 1, 300, 0, CONTACT_AIR, true, 0, -1, Gone},
        {"fire: at 641 facing right gone", 147, R, 1, 641, 0, CONTACT_AIR, false, 5, 1, Gone},
        {"sting: at 0 hit points spent, no Death", 193, L, 0, 300, 0, CONTACT_AIR, false, 0, -1, Flies},
        {"sting: its fourth frame stays", 193, L, 10000, 300, 4, CONTACT_AIR, false, 0, 10000, Flies},
        {"sting: its fifth frame gone", 193, L, 10000, 300, 5, CONTACT_AIR, false, 0, 10000, Gone},
        {"sting: landed, it dies", 193, L, 10000, 300, 0, CONTACT_GROUND, false, 0, -1, Dies},
        {"sting: left of the screen gone", 193, L, 10000, -1, 0, CONTACT_AIR, false, 0, 10000, Gone},
        {"sting: a touching hero does nothing", 193, L, 10000, 300, 0, CONTACT_AIR, true, 0, 10000, Flies},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* m = At(r.id, r.facing, r.screenX, 200);
        m->m_nHP = r.hp;
        m->m_nFrame = r.frame;
        m->m_byTileBits = r.tiles;
        if (r.heroTouches) {
            Letters(m, "BX");
            Letters(Hero(), "BX");
            Lay(m, Hero(), kBodies);
        }
        Call(m, Hero());
        EXPECT_EQ(m->m_nX - 500, r.dx);
        EXPECT_EQ(m->m_nHP, r.hpAfter);
        EXPECT_EQ(m->m_bActive, r.after != Gone);
        if (r.after != Gone) {
            EXPECT_EQ(kit::InAction(m, ACTION_DEATH), r.after == Dies);
        }
    }
}

// The laser waves choose no target and are gone at their fifth frame.
TEST_F(Missiles, LaserWavesStandAndGo) {
    LoadPart();
    for (int id : {TYPE_LASER_WAVE, TYPE_LASER_WAVE2}) {
        for (int frame : {3, 4}) {
            CKZObject* wave = At(id, L, 300, 200);
            wave->m_nFrame = frame;
            wave->m_byAnimMode = 1;
            Call(wave, Hero());
            EXPECT_EQ(wave->m_pTargetHero, nullptr);
            EXPECT_EQ(wave->m_byAnimMode, 0);
            EXPECT_EQ(wave->m_bActive, frame < 4) << id << " " << frame;
            EXPECT_EQ(wave->m_nX, 500);
        }
    }
}

// A hero that touches an arrow's body, or strikes it, kills it in that call, whether or not it is
// the arrow's target; a tooth goes only when struck; a face is not stopped by a hero.
TEST_F(Missiles, HeroHits) {
    LoadPart();
    struct Row {
        const char* name;
        int id;
        unsigned touch;
        const char* heroLetters;
        bool target;
        // after
        int hp;
        bool death, active;
    };
    const Row rows[] = {
        {"an arrow touching the hero's body dies", 150, kBodies, "BX", true, -1, true, true},
        {"...also in another hero's call", 150, kBodies, "BX", false, -1, true, true},
        {"...not when the hero's body is absent", 150, kBodies, "XX", true, 1, false, true},
        {"...struck by the hero's attack box", 150, kHit, "XA", true, -1, true, true},
        {"...touching only its attack box: nothing", 150, kOnAttack, "BX", true, 1, false, true},
        {"a water ball dies too", 176, kBodies, "BX", true, -1, true, true},
        {"the fire bird's fire too", 258, kBodies, "BX", true, -1, true, true},
        {"a tooth touching the hero's body flies on", 160, kBodies, "BX", true, 1, false, true},
        {"...struck, it loses its hit point and is gone", 160, kHit, "XA", true, 0, false, false},
        {"a tiger face is not stopped", 178, kBodies, "BX", true, 1, false, true},
        {"a cow face neither", 177, kBodies, "BX", true, 10000, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* m = At(r.id, L, 300, 200);
        CKZObject* hero = r.target ? Hero() : stage->m_pHero2;
        hero->m_nAction = ACTION_READY;
        Letters(hero, r.heroLetters);
        Lay(m, hero, r.touch);
        m->m_nHSpeed = -30;
        Call(m, hero);
        EXPECT_EQ(m->m_nHP, r.hp);
        EXPECT_EQ(kit::InAction(m, ACTION_DEATH), r.death);
        if (r.death) {
            EXPECT_EQ(m->m_nHSpeed, 0);
        }
        EXPECT_EQ(m->m_bActive, r.active);
        Letters(hero, "BX");
    }
}

// A steering missile runs a control step every step, whose speed its Move never uses: the
// horizontal speed piles up (4 a step for a speed factor of 4).
TEST_F(Missiles, SpeedFromTheControlStepPilesUpUnused) {
    LoadPart();
    for (int id : {150, 147, 176, 178, 174}) {
        CKZObject* m = At(id, L, 300, 200);
        for (int i = 0; i < 10; ++i) Call(m, Hero());
        EXPECT_EQ(m->m_nHSpeed, -40) << id;
        EXPECT_EQ(m->m_nX, 500 - 10 * MissileRuleOf(id).step) << id;
    }
}

// A tooth fired at 4 pixels a step slows to 3 after 20 steps, 2 after 50 and 1 after 80.
TEST_F(Missiles, ToothSlows) {
    LoadPart();
    CKZObject* tooth = At(TYPE_TOOTH, L, 300, 200);
    tooth->m_nParam1 = 4;
    std::vector<int> steps;
    for (int i = 0; i < 100; ++i) {
        const int x = tooth->m_nX;
        Call(tooth, Hero());
        steps.push_back(x - tooth->m_nX);
    }
    EXPECT_EQ(tooth->m_nLife, 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(steps[static_cast<std::size_t>(i)], i < 20 ? 4 : i < 50 ? 3 : i < 80 ? 2 : 1) << i;
}

// A cow face flies 3 pixels a step and changes height by the last digit of its parameter; a 9
// flies 13 a step level.
TEST_F(Missiles, CowFaceSlopes) {
    LoadPart();
    const int dy[10] = {5, 4, 3, 2, 1, -1, -2, -3, -4, 0};
    for (int param : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 19, 255}) {
        CKZObject* face = At(TYPE_COW_FACE, R, 5000, -5000);  // far off the screen: it stays
        face->m_nParam1 = param;
        Call(face, Hero());
        EXPECT_EQ(face->m_nX - 500, param % 10 == 9 ? 13 : 3) << param;
        EXPECT_EQ(face->m_nY - 200, dy[param % 10]) << param;
        EXPECT_EQ(face->m_bActive, 1);
    }
}

// The falling missiles in a part: a stone thrown up rises 25 pixels less its first fall step
// and drifts a twentieth of its speed, then falls faster each step, lands and dies; a rolling
// stone rolls its parameter + 1 along the floor; a sting drifts and lands.
TEST_F(Missiles, FallingMissiles) {
    WatchHeroes();
    struct Seen {
        int x, y;
    };
    std::vector<Seen> stone;
    CKZObject* thrown = nullptr;
    std::vector<Check> checks;
    for (int s = 1; s <= 120; ++s)
        checks.push_back({s, [&, s] {
                              if (s == 1) {
                                  thrown = First(TYPE_STONE);
                                  thrown->m_nVSpeed = -500;
                                  thrown->m_nHSpeed = -400;
                                  First(TYPE_STONE_ROLL)->m_nParam1 = 2;
                              }
                              stone.push_back({thrown->m_nX, thrown->m_nY});
                          }});
    Play(Ground(100, {{TYPE_STONE, 500, 300}, {TYPE_STONE_ROLL, 592, 300}, {TYPE_AFOPIS_STING, 300, 250}}), 120,
         {}, checks, {.animate = true});
    // Its speeds are given after the first step, whose Move fell 1. Step 2: fall 2 down and
    // 500/20 = 25 up; 400/20 = 20 left. Step 3: fall 3, 475/20 = 23 up, 380/20 = 19 left. Step 4:
    // fall 4, 452/20 = 22 up, 361/20 = 18 left.
    const int dx[] = {-20, -19, -18}, dy[] = {-23, -20, -18};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stone[static_cast<std::size_t>(i) + 1].x - stone[static_cast<std::size_t>(i)].x, dx[i]) << i;
        EXPECT_EQ(stone[static_cast<std::size_t>(i) + 1].y - stone[static_cast<std::size_t>(i)].y, dy[i]) << i;
    }
    // It turns, falls at most 10 more a step than it rises, and lands.
    EXPECT_EQ(thrown->m_nHP, -1);
    EXPECT_EQ(thrown->m_rcBody.bottom, kFloorTop);
    const CKZObject* roll = First(TYPE_STONE_ROLL);
    EXPECT_EQ(roll->m_rcBody.bottom, kFloorTop);  // it rolls on the floor (short of the heroes) and does not die there
    EXPECT_EQ(roll->m_nHP, 1);
    EXPECT_EQ(roll->m_nSpawnX - roll->m_nX, 3 * 119);  // 3 a step from the step it got its parameter
    const CKZObject* sting = First(TYPE_AFOPIS_STING);
    EXPECT_EQ(sting->m_rcBody.bottom, kFloorTop);
    EXPECT_EQ(sting->m_nHP, -1);
}

// Every missile and flyer placed toward the hero meets it: the hero reacts to it, and those that
// die on a hero die. One case a type, each in a part of its own.
struct Meeting {
    int id;
    int x, dy;  // placed at x, dy below the y the hero stands at (it stands at x 100)
    std::uint8_t param;
    int steps;
    bool dies;
};
constexpr Meeting kMeetings[] = {
    {150, 300, 0, 0, 60, true},    {147, 300, 0, 0, 60, true},    {255, 84, -200, 0, 60, true},
    {254, 84, 20, 0, 60, true},    {258, 84, -200, 0, 60, true},  {176, 300, 0, 0, 60, true},
    {160, 300, 0, 0, 150, false},  {178, 200, 0, 0, 80, false},   {174, 400, 0, 0, 60, false},
    {177, 300, 0, 9, 60, false},   {170, 200, 0, 0, 120, false},  {151, 84, -200, 0, 60, false},
    {193, 84, -200, 0, 60, false}, {194, 84, 0, 0, 10, false},    {175, 84, 0, 0, 10, false},
    {179, 84, 0, 0, 10, false},    {19, 180, -40, 0, 120, false}, {68, 300, -60, 0, 80, false},
    {81, 300, 60, 0, 120, false},  {82, 300, 0, 0, 120, false},   {83, 120, 60, 0, 60, false},
    {84, 120, 60, 0, 60, false},
};

class MissileMeetsTheHero : public Missiles, public ::testing::WithParamInterface<Meeting> {};

TEST_P(MissileMeetsTheHero, EveryMissileAndFlyerMeetsTheHero) {
    WatchHeroes();
    for (int id : {TYPE_LASER_WAVE, TYPE_LASER_WAVE2, TYPE_MUMMY_POISON}) Frames(id, ACTION_MOVE, 9, 300);
    const Meeting& r = GetParam();
    datawriter::Placement placed{static_cast<std::uint32_t>(r.id), r.x, kHeroY + r.dy};
    placed.param = r.param;
    Play(Ground(100, {placed}), r.steps, {}, {}, {.animate = true});
    EXPECT_GT(Reactions(r.id), 0);
    if (r.dies) {
        EXPECT_EQ(First(r.id)->m_nHP, -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Missiles, MissileMeetsTheHero, ::testing::ValuesIn(kMeetings),
                         [](const ::testing::TestParamInfo<Meeting>& info) { return "type" + std::to_string(info.param.id); });

}  // namespace
