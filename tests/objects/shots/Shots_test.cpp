// The heroes' shots: the cannon ball's flight, growth and burst; the birds' meetings, trail and
// flight; the notes; the sword's shadow; a spent shot still hitting in its last step.
#include "objects/kit/Contact.h"
#include "tests/objects/support/TypeHarness.h"

namespace {

using namespace kztest;

// Types 198 and 199 are never placed by a test; the birds' table looks for them among the objects
// a bird leaves behind.
constexpr int kBall = 181, kBird = 195, kBird2 = 196, kShadow = 167, kStorm = 198, kShard = 199;
constexpr int kFoe = 78;  // a probe on the ground base; each row gives it its category

// Loads one part with a floor, where a test places a shot by hand and then either makes a single
// call of it against another object or runs its Move directly. Keeping the two apart lets each
// table check one source of movement: the fixed pixels of a call, or the flight that comes from
// the speeds.
class Shots : public TypeHarness {
protected:
    void SetUp() override {
        TypeHarness::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // probes and the part would be set up on a half-built world.
        if (HasFatalFailure()) return;
        ProbeHero(1);
        ProbeHero(2);
        Probe(kFoe, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 9});
        PartSpec part;
        // Fourteen empty rows above one row of floor; at 32 pixels a row the floor's top is at y
        // 448, the number the landing check starts from.
        part.rows = std::vector<std::string>(14, std::string(40, '.'));
        part.rows.push_back(std::string(40, '='));
        part.legend['='] = Floor();
        part.game = Heroes(40, 200);
        part.declared = {kBall, kBird, kBird2, kShadow, 163, 164, 165, kFoe};
        Load(part);
    }
    // A shot at (x, 100) in the middle of the screen, in its target hero's call from now on,
    // its animation running.
    CKZObject* Shot(int type, int x = 300) {
        CKZObject* o = Fresh(type, x, 100);
        o->m_bActionFinished = 0;
        // The position is written again after Fresh so that it is exactly (x, 100), the point from
        // which the tables measure their dx and dy.
        o->m_nX = x;
        o->m_nY = 100;
        // The screen position does not follow x. It keeps the shot well inside the picture, so a
        // shot goes off screen only where a row overrides these two values.
        o->m_nScreenX = 300;
        o->m_nScreenY = 100;
        o->m_pTargetHero = stage->m_pHero1;
        return o;
    }
    // The other object is the shot's target hero, which makes this the shot's own step. A call
    // with another object is only a meeting: in the birds' table it leaves dx at 0.
    void Step(CKZObject* o) { Call(o, stage->m_pHero1); }
};

// One call of a ball, without Move: the horizontal speed of 200 would give 10 pixels there, but
// here dx is only 1. A ball at 0 hit points bursts before it moves (dx 0), while one on a floor or
// against a wall still moves its pixel and bursts in the same step.
TEST_F(Shots, TheCannonBall) {
    struct Row {
        const char* name;
        int hp;
        BYTE facing, bits, blocked, charged;
        float scale;
        bool bursting;
        int screenX, screenY;
        // after
        int dx, hp2;
        bool bursts;
        float scaleAfter;
        int attack;
        bool removed;
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT, air = CONTACT_AIR;
    // A charged ball grows by 0.1 a step and shrinks by 0.2 while bursting, stopping at 0: 1.0
    // becomes 0.8, and 0.1 becomes 0.0. The attack of 5 comes with a change of size, so the ball
    // placed at its full 2.0 keeps the attack of 0 it was made with.
    const Row rows[] = {
        {"flying right: a pixel more that way", 1, R, air, 0, 0, 0.0f, false, 300, 100, 1, 1, false, 0.0f, 0, false},
        {"flying left", 1, L, air, 0, 0, 0.0f, false, 300, 100, -1, 1, false, 0.0f, 0, false},
        {"spent by a hit: it bursts", 0, L, air, 0, 0, 0.0f, false, 300, 100, 0, -1, true, 0.0f, 0, false},
        {"on a floor: it bursts", 1, L, CONTACT_GROUND, 0, 0, 0.0f, false, 300, 100, -1, -1, true, 0.0f, 0, false},
        {"against a wall: it bursts", 1, L, air, 1, 0, 0.0f, false, 300, 100, -1, -1, true, 0.0f, 0, false},
        {"charged: grows and hits for 6", 1, L, air, 0, 1, 0.0f, false, 300, 100, -1, 1, false, 0.1f, 5, false},
        {"charged, full grown", 1, L, air, 0, 1, 2.0f, false, 300, 100, -1, 1, false, 2.0f, 0, false},
        {"charged, bursting: shrinks", -1, L, air, 0, 1, 1.0f, true, 300, 100, 0, -1, true, 0.8f, 5, false},
        {"...not below nothing", -1, L, air, 0, 1, 0.1f, true, 300, 100, 0, -1, true, 0.0f, 5, false},
        {"off the left of the screen: gone", 1, L, air, 0, 0, 0.0f, false, -1, 100, -1, 1, false, 0.0f, 0, true},
        {"off the right", 1, L, air, 0, 0, 0.0f, false, 641, 100, -1, 1, false, 0.0f, 0, true},
        {"below", 1, L, air, 0, 0, 0.0f, false, 300, 481, -1, 1, false, 0.0f, 0, true},
        {"above is not off", 1, L, air, 0, 0, 0.0f, false, 300, -500, -1, 1, false, 0.0f, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* ball = Shot(kBall);
        ball->m_nHP = r.hp;
        ball->m_byFacing = r.facing;
        ball->m_byTileBits = r.bits;
        ball->m_bBlocked = r.blocked;
        ball->m_byFlag1 = r.charged;
        ball->m_fScale = r.scale;
        // Set to something other than 0 so that a burst shows: the horizontal speed must be 0
        // after it and still 200 otherwise.
        ball->m_nHSpeed = 200;
        ball->m_nVSpeed = -200;
        if (r.bursting) ball->SetAction(ACTION_DEATH);
        ball->m_nScreenX = r.screenX;
        ball->m_nScreenY = r.screenY;
        Step(ball);
        EXPECT_EQ(ball->m_nX - 300, r.dx);
        EXPECT_EQ(ball->m_nHP, r.hp2);
        EXPECT_EQ(kit::InAction(ball, ACTION_DEATH), r.bursts);
        EXPECT_EQ(ball->m_nHSpeed, r.bursts ? 0 : 200);
        // The step uses up the blocked flag: the wall row sets it to 1 and finds it cleared
        // afterwards.
        EXPECT_EQ(ball->m_bBlocked, 0);
        EXPECT_EQ(ball->m_bContact, 1);
        // Steps of 0.1 and 0.2 are not exact in a float, so the scale is compared with a
        // tolerance.
        EXPECT_NEAR(ball->m_fScale, r.scaleAfter, 1e-6);
        EXPECT_EQ(ball->m_nAttack, r.attack);
        EXPECT_EQ(ball->m_bActive, r.removed ? 0 : 1);
    }
}

TEST_F(Shots, TheCannonBallsFlight) {
    struct Row {
        const char* name;
        int hp, h, v, fall;
        // after
        int dx, dy, hAfter, vAfter, fallAfter;
    };
    // The divisions drop the fraction: -205 / 20 is -10, and the speed loses that same 10, giving
    // -195. The fall counter is raised before it is used, so 4 becomes 5 and the ball drops 5. In
    // the falling row 160 / 80 is 2, plus 1 of fall makes 3, and the speed goes to 158.
    const Row rows[] = {
        {"thrown up and on: a twentieth of each speed, and a pixel of fall", 1, 200, -205, 0, 10, -10 + 1, 190, -195,
         1},
        {"the fall grows a pixel a step", 1, 0, 0, 4, 0, 5, 0, 0, 5},
        {"up to 10", 1, 0, 0, 10, 0, 10, 0, 0, 10},
        {"falling speed: an eightieth", 1, -100, 160, 0, -5, 1 + 2, -95, 158, 1},
        {"spent: no more flight", 0, 200, -205, 0, 0, 0, 200, -205, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* ball = Shot(kBall);
        // The ball was put in place by hand, so its boxes and tile contact are brought up to date
        // before Move relies on them.
        ball->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
        ball->m_nHP = r.hp;
        ball->m_nHSpeed = r.h;
        ball->m_nVSpeed = r.v;
        ball->m_nFallCounter = r.fall;
        ball->m_pCharacter->Move(ball, stage.get());
        EXPECT_EQ(ball->m_nX - 300, r.dx);
        EXPECT_EQ(ball->m_nY - 100, r.dy);
        EXPECT_EQ(ball->m_nHSpeed, r.hAfter);
        EXPECT_EQ(ball->m_nVSpeed, r.vAfter);
        EXPECT_EQ(ball->m_nFallCounter, r.fallAfter);
    }
    // Down on the floor it stands: its next step bursts it.
    CKZObject* ball = Shot(kBall);
    // Starts a little above the floor. Without speed the ball falls 1, 2, 3 and so on up to 10
    // pixels a move, so ten moves cover at most 55; the limit also ends the loop if it never
    // lands.
    ball->m_nY = 448 - 60;
    ball->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    for (int i = 0; i < 10 && ball->m_byTileBits != CONTACT_GROUND; ++i) ball->m_pCharacter->Move(ball, stage.get());
    EXPECT_EQ(ball->m_byTileBits, CONTACT_GROUND);
    EXPECT_EQ(ball->m_nFallCounter, 0);
    Step(ball);
    EXPECT_TRUE(kit::InAction(ball, ACTION_DEATH));
}

// Each row makes one call. With the target hero the bird takes its own step: it flies, counts its
// life up and leaves a trail when the count was 6, starting again from 0. With another object it
// only tests for a meeting, and a meeting that makes a shard also sets the count to 0, as from 3
// in the rows.
TEST_F(Shots, TheBirds) {
    enum Other { Target, Foe, Same };
    struct Row {
        const char* name;
        int bird;
        Other other;
        int category;
        BYTE immune, foeBody;  // foeBody: 0 the foe's body has no box this frame
        int foeInv;
        unsigned touch;  // the bird's body on: kBodies the foe's body, kOnAttack its attack box
        int hp, life;
        BYTE facing, bits;
        // after
        int dx, hpAfter, lifeAfter;
        bool removed, dying;
        std::vector<std::pair<int, int>> made;  // type, x from the bird's before centring
    };
    const BYTE L = FACING_LEFT, R = FACING_RIGHT, air = CONTACT_AIR;
    const int enemy = CATEGORY_ENEMY;
    // The plain bird is removed by a meeting and the charged one keeps its 10000 hit points. Their
    // shards lie on opposite sides: facing left, the plain bird's is at 70 and the charged bird's
    // at 0; facing right, the other way round.
    const Row rows[] = {
        {"flies against its facing", kBird, Target, 0, 0, 1, 0, 0, 1, 0, L, air, 8, 1, 1, false, false, {}},
        {"...either way", kBird, Target, 0, 0, 1, 0, 0, 1, 0, R, air, -8, 1, 1, false, false, {}},
        {"the charged one faster", kBird2, Target, 0, 0, 1, 0, 0, 10000, 0, L, air, 12, 10000, 1, false, false, {}},
        {"a trail after six steps", kBird, Target, 0, 0, 1, 0, 0, 1, 6, L, air, 8, 1, 0, false, false, {{kStorm, 0}}},
        {"...behind it flying left", kBird, Target, 0, 0, 1, 0, 0, 1, 6, R, air, -8, 1, 0, false, false,
         {{kStorm, 35}}},
        {"the charged one's trail", kBird2, Target, 0, 0, 1, 0, 0, 10000, 6, R, air, -12, 10000, 0, false, false,
         {{kStorm, 0}}},
        {"meeting an enemy: spent, a shard", kBird, Foe, enemy, 0, 1, 0, kBodies, 1, 3, L, air, 0, 0, 0, true, false,
         {{kShard, 70}}},
        {"...its attack box too", kBird, Foe, enemy, 0, 1, 0, kOnAttack, 1, 3, R, air, 0, 0, 0, true, false,
         {{kShard, 0}}},
        {"...a boss", kBird, Foe, CATEGORY_BOSS, 0, 1, 0, kBodies, 1, 3, L, air, 0, 0, 0, true, false, {{kShard, 70}}},
        {"...but not an immune one", kBird, Foe, enemy, 1, 1, 0, kBodies, 1, 3, L, air, 0, 1, 3, false, false, {}},
        {"...nor a villager", kBird, Foe, CATEGORY_VILLAGER, 0, 1, 0, kBodies, 1, 3, L, air, 0, 1, 3, false, false, {}},
        {"the charged bird: a shard, on it flies", kBird2, Foe, enemy, 0, 1, 0, kBodies, 10000, 3, L, air, 0, 10000,
         0, false, false, {{kShard, 0}}},
        {"...the shard ahead flying left", kBird2, Foe, enemy, 0, 1, 0, kBodies, 10000, 3, R, air, 0, 10000, 0, false,
         false, {{kShard, 70}}},
        {"...not on an invincible one", kBird2, Foe, enemy, 0, 1, 5, kBodies, 10000, 3, L, air, 0, 10000, 3, false,
         false, {}},
        {"...nor through its attack box", kBird2, Foe, enemy, 0, 1, 0, kOnAttack, 10000, 3, L, air, 0, 10000, 3,
         false, false, {}},
        {"...nor when its body has no box", kBird2, Foe, enemy, 0, 0, 0, kBodies, 10000, 3, L, air, 0, 10000, 3,
         false, false, {}},
        {"its own kind: nothing at all", kBird, Same, 0, 0, 1, 0, kBodies, 1, 3, L, air, 0, 1, 3, false, false, {}},
        {"spent by a hit: a shard and gone", kBird, Target, 0, 0, 1, 0, 0, 0, 0, L, air, 0, -1, 1, true, false,
         {{kShard, 70}}},
        {"the charged one at -1 dies", kBird2, Target, 0, 0, 1, 0, 0, -1, 0, L, air, 0, -1, 1, false, true, {}},
        {"on a floor", kBird, Target, 0, 0, 1, 0, 0, 1, 0, L, CONTACT_GROUND, 8, -1, 1, false, true, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* bird = Shot(r.bird);
        bird->m_nHP = r.hp;
        bird->m_nLife = r.life;
        bird->m_byFacing = r.facing;
        bird->m_byTileBits = r.bits;
        CKZObject* other = stage->m_pHero1;
        if (r.other != Target) {
            other = Fresh(r.other == Foe ? kFoe : r.bird);
            other->m_nCategory = r.category;
            other->m_bImmune = r.immune;
            other->m_nInvincible = r.foeInv;
            // The first letter gives the body box and the second the attack box, so XA leaves a
            // foe that can be touched only through its attack box.
            Letters(other, r.foeBody ? "BA" : "XA");
            Lay(other, bird, r.touch);
        }
        // Counted after the foe is in the list, so that only what the call itself adds is taken as
        // made.
        const DWORD since = stage->CountList(MAP_GAME);
        Call(bird, other);
        EXPECT_EQ(bird->m_nX - 300, r.dx);
        EXPECT_EQ(bird->m_nHP, r.hpAfter);
        EXPECT_EQ(bird->m_nLife, r.lifeAfter);
        EXPECT_EQ(bird->m_bActive, r.removed ? 0 : 1);
        EXPECT_EQ(kit::InAction(bird, ACTION_DEATH), r.dying);
        const std::vector<CKZObject*> made = MadeSince(since, r.made.empty() ? 0 : r.made[0].first);
        // Fatal, because the checks below read the first entry of both lists.
        ASSERT_EQ(made.size(), r.made.size());
        if (!made.empty()) {
            // For example, the trail of a bird facing right is listed at 35 and found at 300 + 35
            // + 8 = 343. The offset is from where the bird stood before the call, not from where
            // it flew to.
            EXPECT_EQ(made[0]->m_nX - 300, r.made[0].second + 8);  // spawned, then centred
            EXPECT_EQ(made[0]->m_nY - 100, 35 + 8);
        }
    }
}

TEST_F(Shots, NotesSteerTheirWayUntilTheirLifeIsOver) {
    for (const auto& [type, step, life] : {std::tuple{163, 16, 3}, std::tuple{164, 14, 20}, std::tuple{165, 12, 30}}) {
        for (BYTE facing : {FACING_LEFT, FACING_RIGHT}) {
            SCOPED_TRACE(testing::Message() << type << " facing " << int(facing));
            CKZObject* note = Shot(type);
            note->m_byFacing = facing;
            EXPECT_EQ(note->m_nLife, life);
            int steps = 0;
            // The longest life, 30, ends after 32 steps; the limit of 100 only stops a note that
            // is never removed.
            while (note->m_bActive && steps < 100) {
                const int x = note->m_nX;
                Step(note);
                ++steps;
                EXPECT_EQ(note->m_nX - x, facing == FACING_LEFT ? -step : step);
                EXPECT_EQ(note->m_byFacing, facing);
                EXPECT_EQ(note->m_bContact, 1);
            }
            // A life of 3 is counted down to 2, 1, 0 and -1 in four steps, and the fifth finds it
            // below 0. The note still flies its pixels in that last step, as the checks in the
            // loop require.
            EXPECT_EQ(steps, life + 2);  // removed in the step its life is found below 0
        }
    }
}

TEST_F(Shots, TheSwordsShadowLastsItsAnimation) {
    CKZObject* shadow = Shot(kShadow);
    // Cleared by hand so that the check below shows the step itself turning contact on.
    shadow->m_bContact = 0;
    shadow->m_nHP = 10000;
    Step(shadow);
    EXPECT_EQ(shadow->m_bContact, 1);
    EXPECT_EQ(shadow->m_nHP, -1);  // ended with its animation by the object model
    EXPECT_EQ(shadow->m_bActive, 1);
    // Hit points of -1 did not remove the shadow in the step before; reaching this frame, the
    // variant in its row, does.
    Letters(shadow, "XX");  // frame 3
    Step(shadow);
    EXPECT_EQ(shadow->m_bActive, 0);
}

// A ball spent by its first hit still hits in the same step: two enemies it overlaps are both hurt.
TEST_F(Shots, ASpentShotStillHitsInItsStep) {
    // At 0 hit points a ball is spent but still strikes; only its own step takes it to -1 and into
    // the burst. That makes the result independent of which enemy is called first.
    CKZObject* ball = Shot(kBall);
    ball->m_nHP = 1;
    Letters(ball, "BA");
    for (int i = 0; i < 2; ++i) {
        CKZObject* foe = Fresh(kFoe);
        // A body without an attack box: the foe can be struck but has nothing to strike back with.
        Letters(foe, "BX");
        Lay(foe, ball, kHit);
        // The foe is the one being called, so it takes the blow in its own call and the ball does
        // not get a step between the two foes.
        Call(foe, ball);
        EXPECT_EQ(foe->m_nHP, 9 + 0 - 1);  // attack 0 + 1; easy difficulty
        EXPECT_EQ(ball->m_nHP, 0);
    }
    Step(ball);  // its own step: now it bursts
    EXPECT_EQ(ball->m_nHP, -1);
    EXPECT_TRUE(kit::InAction(ball, ACTION_DEATH));
}

}  // namespace
