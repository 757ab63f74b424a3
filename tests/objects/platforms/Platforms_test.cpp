// The moving platforms: the travelling stones and carpets (and the firebird, which also drops
// fire), the stepping stone that moves only while stood on, the crumbling stones and the belts.
// The standing rule itself is the kit's and is tested there; here, who each platform carries,
// how it moves, and rides in play.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/platforms/Platforms.h"
#include "tests/objects/support/MachineWorld.h"

#include <cstdlib>

namespace {

using namespace kztest;

constexpr int kStepstone = 77, kCarpet = 99, kCarpet2 = 100, kSmoke2 = 112, kStone2 = 117, kStone4 = 129;
constexpr int kFirebird = 130, kSmoke5 = 133;
constexpr int kTravellers[] = {kCarpet, kStone2, kStone4, kFirebird};
constexpr int kCrumblers[] = {kCarpet2, kSmoke2, kSmoke5};

class Platforms : public MachineWorld {
protected:
    void LoadPart() {
        std::set<std::uint32_t> ids;
        for (const TypeRow& row : kPlatformRows) ids.insert(static_cast<std::uint32_t>(row.id));
        LoadWith(ids);
    }
    // A new platform at (x, y), its body box 100 by 20 from there.
    CKZObject* At(int id, int x = 300, int y = 300) { return MachineWorld::At(id, x, y, 100, 20); }
    // `o` at x with its feet `depth` pixels into p's top: its body box 32 by 64 about x, its y 20
    // below the top of its head (so it is above p's origin while depth is below 44). Depth 0 and
    // below: far away.
    static void On(CKZObject* o, const CKZObject* p, int depth, int x) {
        const int bottom = depth > 0 ? p->m_rcBody.top + depth : 2000;
        o->m_nX = x;
        o->m_nY = bottom - 44;
        o->m_rcBody = RECT{x - 16, bottom - 64, x + 16, bottom};
        o->m_byTileBits = CONTACT_AIR;
        o->m_wAirTime = 50;
        o->m_bBlocked = 0;
    }
    static bool Landed(const CKZObject* o) { return o->m_byTileBits == CONTACT_GROUND && o->m_wAirTime == 0; }
};

// ---- travelling platforms

// Pattern p: (p / 5) mod 4 + 1 pixels a step, across below 20, down from 20, in legs of
// (p mod 5 + 1) x 100 pixels; the leg ends once the timer is past it, and a standing rider
// already goes the new way in that step. 40 and above stays.
TEST_F(Platforms, TheFortyPatterns) {
    LoadPart();
    struct Row {
        int p, timer;
        BYTE state;
        int dx, dy;  // the platform's
        int timerAfter;
        BYTE stateAfter;
        int riderDx, riderDy;  // besides its lift
    };
    const Row rows[] = {
        {0, 0, 0, 1, 0, 1, 0, 1, 0},          {0, 99, 0, 1, 0, 100, 0, 1, 0},   // 100 is not past
        {0, 100, 0, 1, 0, 0, 1, -1, 0},       {4, 7, 1, -1, 0, 8, 1, -1, 0},   // the way back
        {4, 500, 1, -1, 0, 0, 0, 1, 0},       {7, 0, 0, 2, 0, 2, 0, 2, 0},
        {12, 0, 0, 3, 0, 3, 0, 3, 0},         {19, 498, 0, 4, 0, 0, 1, -4, 0},
        {20, 0, 0, 0, 1, 1, 0, 0, 1},         {37, 296, 0, 0, 4, 300, 0, 0, 4},
        {37, 300, 0, 0, 4, 0, 1, 0, -4},      {39, 0, 1, 0, -4, 4, 1, 0, -4},
        {40, 9, 0, 0, 0, 9, 0, 0, 0},         {255, 9, 1, 0, 0, 9, 1, 0, 0},
    };
    int i = 0;
    for (const Row& r : rows) {
        const int id = kTravellers[i++ % 4];
        SCOPED_TRACE(testing::Message() << "type " << id << ", pattern " << r.p << ", timer " << r.timer);
        CKZObject* stone = At(id);
        stone->m_nParam1 = r.p;
        stone->m_nLife = r.timer;
        stone->m_bState = r.state;
        stone->m_nSPSteps = 1000;  // the firebird drops nothing here
        On(Hero(), stone, 5, 350);
        Call(stone, Hero());
        EXPECT_EQ(stone->m_nX - 300, r.dx);
        EXPECT_EQ(stone->m_nY - 300, r.dy);
        EXPECT_EQ(stone->m_nLife, r.timerAfter);
        EXPECT_EQ(stone->m_bState, r.stateAfter);
        EXPECT_EQ(Hero()->m_nX - 350, r.riderDx);
        // Lifted out of it where it has moved to, landed, then carried (down, it is in the air again).
        EXPECT_EQ(Hero()->m_nY - 261, r.riderDy - (5 - r.dy));
        EXPECT_EQ(Landed(Hero()), r.riderDy <= 0);
    }
}

// Whoever stands on it is lifted, landed and carried (only the target hero's call moves the
// platform); whoever touches it is blocked; hero attacks are ignored altogether.
TEST_F(Platforms, WhatATravellerCarries) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        int p, depth;
        int action, frame, vspeed;
        int dx;         // the platform's
        int riderDx;
        int lift;
        BYTE blocked;
        int vspeedAfter;
    };
    const Row rows[] = {
        {"still: lifted and landed", kHero, 40, 5, ACTION_READY, 0, 0, 0, 0, 5, 1, 0},
        {"30 deep: 14 a step", kHero, 40, 30, ACTION_READY, 0, 0, 0, 0, 14, 1, 0},
        {"15 deep: all of it", kHero, 40, 15, ACTION_READY, 0, 0, 0, 0, 15, 1, 0},
        {"hero 2: it stays, the rider goes", kHero2, 0, 5, ACTION_READY, 0, 0, 0, 1, 5, 1, 0},
        {"an enemy rides too", kAnEnemy, 0, 5, ACTION_READY, 0, 0, 0, 1, 5, 1, 0},
        {"a hero attack: nothing at all", kHeroShot, 0, 5, ACTION_READY, 0, 0, 0, 0, 0, 0, 0},
        {"beside it: blocked only", kHero, 40, 50, ACTION_READY, 0, 0, 0, 0, 0, 1, 0},
        {"away from it: nothing", kHero, 40, 0, ACTION_READY, 0, 0, 0, 0, 0, 0, 0},
        {"a jump in frame 0 rises twice as fast", kHero, 40, 5, ACTION_JUMP, 0, -100, 0, 0, 5, 1, -200},
        {"in frame 1 too", kHero, 40, 5, ACTION_JUMP + 1, 1, -179, 0, 0, 5, 1, -358},
        {"not from frame 2", kHero, 40, 5, ACTION_JUMP, 2, -100, 0, 0, 5, 1, -100},
        {"not at -180", kHero, 40, 5, ACTION_JUMP, 0, -180, 0, 0, 5, 1, -180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* stone = At(kStone2);
        stone->m_nParam1 = r.p;
        CKZObject* other = Meet(r.who);
        On(other, stone, r.depth, 350);
        other->m_nAction = r.action;
        other->m_nFrame = r.frame;
        other->m_nVSpeed = r.vspeed;
        const int y = other->m_nY;
        Call(stone, other);
        EXPECT_EQ(stone->m_nX - 300, r.dx);
        EXPECT_EQ(stone->m_nLife, r.dx ? 1 : 0);
        EXPECT_EQ(other->m_nX - 350, r.riderDx);
        EXPECT_EQ(y - other->m_nY, r.lift);
        EXPECT_EQ(other->m_bBlocked, r.blocked);
        EXPECT_EQ(Landed(other), r.lift > 0);
        EXPECT_EQ(other->m_nVSpeed, r.vspeedAfter);
    }
}

// The firebird drops one fire at frame 0 of its animation, 20 left of and 20 below it, then
// waits 250 of its target's calls and the next frame 0.
TEST_F(Platforms, TheFirebirdDropsOneFireAtATime) {
    LoadPart();
    CKZObject* bird = At(kFirebird, 300, 200);
    bird->m_nParam1 = 40;
    On(Hero(), bird, 0, 0);
    On(stage->m_pHero2, bird, 0, 0);
    ForgetSpies();
    const DWORD before = stage->CountList(MAP_GAME);
    for (int call = 0; call < 3; ++call) Call(bird, Hero());  // frame 0 lasts: one fire
    ASSERT_EQ(Spawned().size(), 1u);
    const std::vector<CKZObject*> fires = MadeSince(before, TYPE_FIREBIRDFIRE);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0]->m_nSpawnX - 8, 300 - 20);  // centred on its cell
    EXPECT_EQ(fires[0]->m_nSpawnY - 8, 200 + 20);
    EXPECT_EQ(bird->m_nSPSteps, 248);
    for (int call = 0; call < 10; ++call) {
        Call(bird, stage->m_pHero2);  // not its target: the wait does not run
        Call(bird, Fresh(kShot));     // a hero attack: nothing at all
    }
    EXPECT_EQ(bird->m_nSPSteps, 248);
    for (int call = 0; call < 248; ++call) Call(bird, Hero());
    EXPECT_EQ(bird->m_nSPSteps, 0);
    EXPECT_EQ(Spawned().size(), 1u);  // the same frame 0 still
    bird->m_nFrame = 1;
    Call(bird, stage->m_pHero2);
    EXPECT_EQ(Spawned().size(), 1u);
    bird->m_nFrame = 0;
    Call(bird, stage->m_pHero2);  // any call after the wait drops it
    EXPECT_EQ(Spawned().size(), 2u);
    EXPECT_EQ(bird->m_nSPSteps, 250);
}

// Two heroes on a stone going down 4 pixels a step in legs of 100: the stone moves once a step
// from the step after it comes into view (104 pixels, then back up), and both heroes ride it all
// the way.
TEST_F(Platforms, TwoHeroesRideAStone) {
    FallingHeroes();
    TwoPlayers();
    std::vector<int> stoneY;
    std::vector<Check> checks = {{1, [&] {
                                      const CKZObject* stone = First(kStone2);
                                      Board(Hero(), stone, 2);
                                      Board(stage->m_pHero2, stone, 2);
                                  }}};
    for (int s = 1; s <= 60; ++s)
        checks.push_back({s, [&, s] {
                              const CKZObject* stone = First(kStone2);
                              stoneY.push_back(stone->m_nY);
                              if (s == 1) return;
                              for (const CKZObject* hero : {Hero(), stage->m_pHero2}) {
                                  const int feet = hero->m_rcBody.bottom - stone->m_rcBody.top;
                                  EXPECT_GT(feet, 0) << s;  // on it, not left behind
                                  EXPECT_LE(feet, 10) << s;
                              }
                          }});
    Play(Ground(300, {{static_cast<std::uint32_t>(kStone2), 300, 150, 35}}), 60, {}, checks);
    ASSERT_EQ(stoneY.size(), 60u);
    for (std::size_t s = 1; s < stoneY.size(); ++s) {
        const int step = static_cast<int>(s) + 1;
        const int expected = step <= 27 ? 4 : step <= 53 ? -4 : 4;
        EXPECT_EQ(stoneY[s] - stoneY[s - 1], expected) << step;
    }
}

// ---- the stepping stone

TEST_F(Platforms, TheSteppingStoneMovesWithItsRider) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        int p;
        BYTE state;
        int timer;
        BYTE facing;
        int depth;
        int dx, dy;    // the stone's
        int rdx, rdy;  // the rider's, besides its lift
        int timerAfter;
        BYTE stateAfter;
        int lift;
    };
    const Row rows[] = {
        {"0: 3 right", kHero, 0, 0, 0, 0, 5, 3, 0, 3, 0, 3, 0, 5},
        {"0: the leg ends at 201", kHero, 0, 0, 198, 0, 5, 3, 0, 3, 0, 0, 1, 5},
        {"0: back left", kHero, 0, 1, 3, 0, 5, -3, 0, -3, 0, 6, 1, 5},
        {"1: 3 up", kHero, 1, 0, 0, 0, 5, 0, -3, 0, -3, 3, 0, 5},
        {"1: the leg ends at 501", kHero, 1, 0, 498, 0, 5, 0, -3, 0, -3, 0, 1, 5},
        {"1: back down", kHero, 1, 1, 0, 0, 5, 0, 3, 0, 3, 3, 1, 5},
        {"10: 5 down, the timer 3", kHero, 10, 0, 0, 0, 5, 0, 5, 0, 5, 3, 0, 5},
        {"10: past 301 the leg ends", kHero, 10, 0, 300, 0, 5, 0, 5, 0, 5, 0, 1, 5},
        {"10: back up", kHero, 10, 1, 0, 0, 5, 0, -5, 0, -5, 3, 1, 5},
        {"7: the rider faces left", kHero, 7, 0, 9, FACING_LEFT, 5, -2, 0, -2, 0, 9, 0, 5},
        {"7: the rider faces right", kHero, 7, 0, 9, FACING_RIGHT, 5, 2, 0, 2, 0, 9, 0, 5},
        {"7: facing neither way", kHero, 7, 0, 9, 0, 5, 0, 0, 0, 0, 9, 0, 5},
        {"hero 2 rides: the stone stays", kHero2, 0, 0, 0, 0, 5, 0, 0, 3, 0, 3, 0, 5},
        {"an enemy rides: the stone stays", kAnEnemy, 0, 0, 0, 0, 5, 0, 0, 3, 0, 3, 0, 5},
        {"30 deep: lifted 15", kHero, 7, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 15},
        {"beside it: nothing", kHero, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* stone = At(kStepstone);
        stone->m_nParam1 = r.p;
        stone->m_bState = r.state;
        stone->m_nLife = r.timer;
        CKZObject* rider = Meet(r.who);
        On(rider, stone, r.depth, 350);
        rider->m_byFacing = r.facing;
        const int y = rider->m_nY;
        Call(stone, rider);
        EXPECT_EQ(stone->m_nX - 300, r.dx);
        EXPECT_EQ(stone->m_nY - 300, r.dy);
        EXPECT_EQ(rider->m_nX - 350, r.rdx);
        EXPECT_EQ(rider->m_nY - y, r.rdy - r.lift);
        EXPECT_EQ(stone->m_nLife, r.timerAfter);
        EXPECT_EQ(stone->m_bState, r.stateAfter);
        EXPECT_EQ(rider->m_bBlocked, 0);  // it blocks nobody
    }
}

// Pattern 0 in play: 201 pixels right and 201 back while a hero stands on it; it stops where
// it is when the hero steps off.
TEST_F(Platforms, TheSteppingStoneTravelsOnlyWhileStoodOn) {
    FallingHeroes();
    int x0 = 0;
    std::vector<Check> checks = {{1, [&] {
                                      Board(Hero(), First(kStepstone), 2);
                                      x0 = First(kStepstone)->m_nX;
                                  }},
                                 {68, [&] { EXPECT_EQ(First(kStepstone)->m_nX - x0, 201); }},
                                 {135, [&] {
                                      EXPECT_EQ(First(kStepstone)->m_nX, x0);
                                      Shift(Hero(), 300, 0);  // it steps off
                                  }},
                                 {200, [&] {
                                      EXPECT_EQ(First(kStepstone)->m_nX, x0);
                                      EXPECT_EQ(Hero()->m_rcBody.bottom, kFloorTop);
                                  }}};
    Play(Ground(100, {{static_cast<std::uint32_t>(kStepstone), 200, 200, 0}}), 200, {}, checks);
}

// ---- crumbling stones

TEST_F(Platforms, ACrumblingStoneUnderAHero) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        int frame;  // the stone's: 0 has a body box, 2 none
        int depth, action, timer;
        int actionAfter, timerAfter;
        BYTE blocked;
        int lift;
    };
    const Row rows[] = {
        {"a hero steps on: it crumbles for 200", kHero, 0, 5, ACTION_READY, 0, ACTION_ATTACK, 200, 1, 5},
        {"crumbling, the time runs", kHero, 0, 5, ACTION_ATTACK, 50, ACTION_ATTACK, 49, 1, 5},
        {"its time up with the hero on it: again", kHero, 0, 5, ACTION_ATTACK, 1, ACTION_ATTACK, 200, 1, 5},
        {"beside it: blocked only", kHero, 0, 50, ACTION_READY, 0, ACTION_READY, 0, 1, 0},
        {"a frame without a body box lets it through", kHero, 2, 5, ACTION_ATTACK, 30, ACTION_ATTACK, 29, 0, 0},
        {"...and is whole when its time is up", kHero, 2, 5, ACTION_ATTACK, 1, ACTION_READY, 0, 0, 0},
        {"nobody on it: whole again", kHero, 0, 0, ACTION_ATTACK, 0, ACTION_READY, 0, 0, 0},
        {"an enemy: nothing", kAnEnemy, 0, 5, ACTION_READY, 0, ACTION_READY, 0, 0, 0},
        {"hero 2 starts it too", kHero2, 0, 5, ACTION_READY, 0, ACTION_ATTACK, 200, 1, 5},
        {"30 deep: lifted 14", kHero, 0, 30, ACTION_READY, 0, ACTION_ATTACK, 200, 1, 14},
        {"16 deep: lifted 14", kHero, 0, 16, ACTION_READY, 0, ACTION_ATTACK, 200, 1, 14},
        {"15 deep: lifted all of it", kHero, 0, 15, ACTION_READY, 0, ACTION_ATTACK, 200, 1, 15},
    };
    int i = 0;
    for (const Row& r : rows) {
        const int id = kCrumblers[i++ % 3];
        SCOPED_TRACE(testing::Message() << r.name << " (type " << id << ")");
        CKZObject* stone = At(id);
        stone->SetAction(r.action);
        stone->m_nFrame = r.frame;
        stone->m_nLife = r.timer;
        CKZObject* other = Meet(r.who);
        On(other, stone, r.depth, 350);
        const int y = other->m_nY;
        Call(stone, other);
        EXPECT_EQ(stone->m_nAction, r.actionAfter);
        EXPECT_EQ(stone->m_nLife, r.timerAfter);
        EXPECT_EQ(other->m_bBlocked, r.blocked);
        EXPECT_EQ(y - other->m_nY, r.lift);
    }
}

// In play: a hero steps onto a smoking stone, which crumbles; at the frame without a body box the
// hero falls through to the floor, and 200 steps on the stone is whole again.
TEST_F(Platforms, AHeroFallsThroughACrumblingStone) {
    FallingHeroes();
    int fellAt = 0;
    std::vector<Check> checks = {{1, [&] { Board(Hero(), First(kSmoke5), 2); }},
                                 {2, [&] { EXPECT_EQ(First(kSmoke5)->m_nAction, ACTION_ATTACK); }}};
    for (int s = 3; s <= 260; ++s)
        checks.push_back({s, [&, s] {
                              if (!fellAt && Hero()->m_rcBody.bottom == kFloorTop) fellAt = s;
                          }});
    Play(Ground(100, {{static_cast<std::uint32_t>(kSmoke5), 300, 250, 0}}), 260, {}, checks, {.animate = true});
    EXPECT_GT(fellAt, 3);
    EXPECT_LT(fellAt, 60);
    EXPECT_EQ(First(kSmoke5)->m_nAction, ACTION_READY);
}

// ---- belts

TEST_F(Platforms, TheBeltsPushAStandingHero) {
    LoadPart();
    struct Row {
        int id, p, x;  // the hero's x; the belt's body box spans 300..400
        Who who;
        int depth;
        int dx;
        BYTE blocked;
        int lift;
    };
    const Row rows[] = {
        {273, 0, 350, kHero, 5, -1, 1, 5},  {273, 5, 350, kHero, 5, -10, 1, 5},
        {274, 3, 350, kHero, 5, -4, 1, 5},  {276, 4, 350, kHero, 5, 5, 1, 5},
        {275, 1, 350, kHero2, 5, 2, 1, 5},  {276, 6, 350, kHero, 5, 0, 1, 5},   // 6: no push
        {276, 255, 350, kHero, 5, 0, 1, 5},
        {273, 0, 300, kHero, 5, 0, 0, 0},   {273, 0, 400, kHero, 5, 0, 0, 0},   // x on an edge
        {272, 0, 300, kHero, 5, -1, 1, 5},  {272, 0, 290, kHero, 5, -1, 1, 5},  // past the left end
        {274, 0, 300, kHero, 5, 0, 0, 0},   {277, 2, 400, kHero, 5, 3, 1, 5},   // past the right end
        {277, 2, 410, kHero, 5, 3, 1, 5},   {275, 0, 400, kHero, 5, 0, 0, 0},
        {273, 0, 350, kAnEnemy, 5, 0, 0, 0}, {273, 0, 350, kHero, 50, 0, 1, 0},  // beside it
        {272, 0, 350, kHero, 0, 0, 0, 0},
        {273, 0, 350, kHero, 30, -1, 1, 14}, {276, 0, 350, kHero, 16, 1, 1, 14},  // deep: 14 a call
        {274, 0, 350, kHero, 15, -1, 1, 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.id << ", parameter " << r.p << ", x " << r.x);
        CKZObject* belt = At(r.id);
        belt->m_nParam1 = r.p;
        CKZObject* other = Meet(r.who);
        On(other, belt, r.depth, r.x);
        const int y = other->m_nY;
        Call(belt, other);
        EXPECT_EQ(other->m_nX - r.x, r.dx);
        EXPECT_EQ(other->m_bBlocked, r.blocked);
        EXPECT_EQ(y - other->m_nY, r.lift);
        EXPECT_EQ(belt->m_nX, 300);
    }
}

// A hero walking right at 3 pixels a step on a long belt pushing left 10 a step is carried off
// to the left, 7 pixels a step.
TEST_F(Platforms, AHeroWalkingAgainstABeltIsCarriedOff) {
    FallingHeroes();
    Probes().at(1).onMove = [](CKZObject* self, CKZStage*) {
        self->MoveRight(3);
        self->MoveDown(6);
    };
    Use(273);
    TestTypes().at(273).sprite = LetterSheet(480, 32);
    std::vector<int> xs;
    std::vector<Check> checks = {{1, [&] {
                                      const CKZObject* belt = First(273);
                                      Board(Hero(), belt, 2);
                                      Shift(Hero(), belt->m_rcBody.right - 40 - Hero()->m_nX, 0);
                                  }}};
    for (int s = 2; s <= 20; ++s) checks.push_back({s, [&] { xs.push_back(Hero()->m_nX); }});
    Play(Ground(100, {{273, 288, 300, 5}}), 20, {}, checks);  // x 80: centred on its cell
    ASSERT_EQ(xs.size(), 19u);
    for (std::size_t s = 1; s < xs.size(); ++s) EXPECT_EQ(xs[s] - xs[s - 1], -7) << s;
}

}  // namespace
