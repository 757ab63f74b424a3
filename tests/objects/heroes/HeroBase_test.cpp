// The hero base: harmful bodies and attack boxes hurt a hero (a bump, or the attacker's attack
// + 1 with the hurt its letter names), 100 steps of invincibility and a push away; a hero falls
// 10 pixels a step and always counts as standing; the speeds; the fall out of the view.
#include "tests/objects/support/TypeHarness.h"

namespace {

using namespace kztest;

constexpr int kThing = 78;  // a probe whose category, flags and boxes each row sets

// Fixture for the hero base on a small real map. ProbeHero and Probe set up the types first and
// Load then builds the part from them; the tests either call the hero against another object
// (Fresh, Letters, Lay, Call) or run Move on the stage's own heroes, which need the loaded tile
// map under them.
class HeroBase : public TypeHarness {
protected:
    void SetUp() override {
        TypeHarness::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before the rest is built on it.
        if (HasFatalFailure()) return;
        ProbeHero(1);
        ProbeHero(2);
        // The category, hurt flag and hit points given here are only starting values: the table of
        // harmful bodies writes its own onto each fresh object.
        Probe(kThing, TypeRow{.base = kFloating, .category = CATEGORY_HAZARD, .flags = ROW_HURT, .hp = 5});
        PartSpec part;
        // Fourteen empty rows and then the floor, so the floor is row 14 and its top lies at 14 *
        // 32 = 448, the number Stand counts from.
        part.rows = std::vector<std::string>(14, std::string(40, '.'));
        part.rows.push_back(std::string(40, '='));
        part.legend['='] = Floor();
        part.game = Heroes(200, 300);
        part.declared = {kThing};
        Load(part);
    }
    // Puts the hero down standing on the floor at x, still.
    void Stand(CKZObject* hero, int x) {
        hero->m_nX = x;
        hero->m_nY = 448 - 80;  // the body box's foot on the floor's top
        hero->m_nHSpeed = hero->m_nVSpeed = 0;
        // The Move tests use the same hero for row after row, so what the last row left in the
        // counters must be cleared along with the speeds.
        hero->m_nFallCounter = 0;
        hero->m_wAirTime = 0;
        // The position was written directly, so the boxes have to be brought up to it before Move
        // tests them against the floor.
        hero->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    }
};

TEST_F(HeroBase, HarmfulBodiesAndAttackBoxesHurt) {
    struct Row {
        const char* name;
        int category;
        BYTE hurts;
        const char* letters;  // the other object's body and attack letters
        // The touches are laid separately from the letters, so a row can lay the bodies together
        // while the other object has no body box (XA with kBodies) and check that no bump follows.
        unsigned touch;
        int attack, stun, otherHp, dx;  // dx: the hero's x - the other's
        int inv, untouchable, action;   // the hero's before
        // after
        int actionAfter, hp, invAfter, hspeed;
    };
    // The + 1 picks the right-facing picture of an action. The hurt keeps that facing even where
    // the push goes left, so kDamaged is expected for both signs of dx.
    constexpr int kReady = ACTION_READY + 1, kDamaged = ACTION_DAMAGED + 1;
    // A fresh hero has 7 hit points. A bump costs 1 whatever the other's attack, so attack 3 still
    // leaves 6; an attack box costs attack + 1, so attack 1 leaves 5 and attack 9 would give -3
    // but stops at 0. The push is 2 * 3.9 = 7.8, cut to 7, for a bump and 3 * 3.9 = 11.7, cut to
    // 11, for an attack box.
    const Row rows[] = {
        {"a hazard's body: a bump", CATEGORY_HAZARD, 1, "BX", kBodies, 3, 0, 5, 10, 0, 0, kReady, kDamaged, 6, 100, 7},
        {"...from the right: pushed left", CATEGORY_HAZARD, 1, "BX", kBodies, 3, 0, 5, -10, 0, 0, kReady, kDamaged, 6,
         100, -7},
        {"...at the same x: pushed right", CATEGORY_HAZARD, 1, "BX", kBodies, 3, 0, 5, 0, 0, 0, kReady, kDamaged, 6,
         100, 7},
        {"a prop that hurts on touch", CATEGORY_PROP, 1, "BX", kBodies, 0, 0, 5, 10, 0, 0, kReady, kDamaged, 6, 100, 7},
        {"an enemy's body never hurts", CATEGORY_ENEMY, 1, "BX", kBodies, 3, 0, 5, 10, 0, 0, kReady, kReady, 7, 0, 0},
        {"a boss's body neither", CATEGORY_BOSS, 1, "BX", kBodies, 3, 0, 5, 10, 0, 0, kReady, kReady, 7, 0, 0},
        {"an enemy's attack box: attack + 1", CATEGORY_ENEMY, 1, "BA", kHit, 1, 0, 5, 10, 0, 0, kReady, kDamaged, 5,
         100, 11},
        {"a boss's attack box", CATEGORY_BOSS, 1, "BA", kHit, 2, 0, 5, -10, 0, 0, kReady, kDamaged, 4, 100, -11},
        {"letter S: ST Damaged Effect", CATEGORY_ENEMY, 1, "BS", kHit, 0, 0, 5, 10, 0, 0, kReady, 32, 6, 100, 11},
        {"letter U: ST Damaged", CATEGORY_ENEMY, 1, "BU", kHit, 0, 0, 5, 10, 0, 0, kReady, 28, 6, 100, 11},
        {"body and attack box at once: only the bump", CATEGORY_HAZARD, 1, "BA", kBodies | kHit, 3, 0, 5, 10, 0, 0,
         kReady, kDamaged, 6, 100, 7},
        {"never below 0", CATEGORY_ENEMY, 1, "BA", kHit, 9, 0, 5, 10, 0, 0, kReady, kDamaged, 0, 100, 11},
        {"no body box: no bump", CATEGORY_HAZARD, 1, "XA", kBodies, 3, 0, 5, 10, 0, 0, kReady, kReady, 7, 0, 0},
        {"not hurting on touch: nothing", CATEGORY_HAZARD, 0, "BA", kBodies | kHit, 3, 0, 5, 10, 0, 0, kReady, kReady,
         7, 0, 0},
        {"stunned: nothing", CATEGORY_HAZARD, 1, "BA", kBodies | kHit, 3, 4, 5, 10, 0, 0, kReady, kReady, 7, 0, 0},
        {"spent: nothing", CATEGORY_HAZARD, 1, "BA", kBodies | kHit, 3, 0, 0, 10, 0, 0, kReady, kReady, 7, 0, 0},
        {"an invincible hero: nothing", CATEGORY_ENEMY, 1, "BA", kHit, 3, 0, 5, 10, 4, 0, kReady, kReady, 7, 4, 0},
        {"an untouchable hero: nothing", CATEGORY_ENEMY, 1, "BA", kHit, 3, 0, 5, 10, 0, 9, kReady, kReady, 7, 0, 0},
        {"a dying hero: nothing", CATEGORY_HAZARD, 1, "BA", kBodies | kHit, 3, 0, 5, 10, 0, 0, 14, 14, 7, 0, 0},
        {"a hero attack never hurts", CATEGORY_HERO_ATTACK, 1, "BA", kBodies | kHit, 3, 0, 5, 10, 0, 0, kReady, kReady,
         7, 0, 0},
        {"a neutral object neither", CATEGORY_NEUTRAL, 1, "BA", kBodies | kHit, 3, 0, 5, 10, 0, 0, kReady, kReady, 7,
         0, 0},
        {"a villager neither", CATEGORY_VILLAGER, 1, "BA", kBodies | kHit, 3, 0, 5, 10, 0, 0, kReady, kReady, 7, 0, 0},
        {"another hero's blow neither", CATEGORY_HERO, 1, "BA", kHit, 3, 0, 5, 10, 0, 0, kReady, kReady, 7, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both objects are made anew for each row, so a hurt, a push or invincibility from one row
        // cannot decide the next.
        CKZObject* hero = Fresh(1);
        CKZObject* other = Fresh(kThing);
        other->m_nCategory = r.category;
        other->m_bHurtOnTouch = r.hurts;
        other->m_nAttack = r.attack;
        other->m_nStun = r.stun;
        other->m_nHP = r.otherHp;
        hero->m_nInvincible = r.inv;
        hero->m_sUntouchable = static_cast<std::int16_t>(r.untouchable);
        hero->m_nAction = r.action;
        // The sign of this distance decides the way of the push: away from the other object, and
        // to the right when both have the same x.
        hero->m_nX = other->m_nX + r.dx;
        Letters(hero, "BX");
        Letters(other, r.letters);
        Lay(hero, other, r.touch);
        Call(hero, other);
        EXPECT_EQ(hero->m_nAction, r.actionAfter);
        EXPECT_EQ(hero->m_nHP, r.hp);
        // The row that starts with 4 must still have 4: a call against another object does not
        // count invincibility down, only the hero's own call does.
        EXPECT_EQ(hero->m_nInvincible, r.invAfter);
        EXPECT_EQ(hero->m_nHSpeed, r.hspeed);  // 2 or 3 times the speed factor 3.9, truncated
    }
}

// In its own call a hero counts its invincibility and its cooldown down, and is never hurt.
TEST_F(HeroBase, ItsOwnCallCountsItsTimers) {
    CKZObject* hero = Fresh(1);
    hero->m_nInvincible = 2;
    hero->m_nLife = 1;
    Letters(hero, "BA");
    // The hero is laid on itself with body and attack box and hurts on touch, so only its being
    // its own partner in the call is left to keep it unhurt.
    Lay(hero, hero, kBodies | kHit);
    hero->m_bHurtOnTouch = 1;
    // Three calls go one past the longer timer: invincibility runs 2, 1, 0, 0 and the cooldown 1,
    // 0, 0, 0, so both must stop at 0. In the third call invincibility has already run out and no
    // longer explains the untouched hit points.
    for (int call = 0; call < 3; ++call) Call(hero, hero);
    EXPECT_EQ(hero->m_nInvincible, 0);
    EXPECT_EQ(hero->m_nLife, 0);
    EXPECT_EQ(hero->m_nHP, 7);
}

TEST_F(HeroBase, MoveFallsTenPixelsAStepAndAppliesTheSpeeds) {
    CKZObject* hero = stage->m_pHero1;
    // In the air: 10 pixels a step, counted as standing all the same.
    hero->m_nY = 100;
    hero->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    hero->m_pCharacter->Move(hero, stage.get());
    EXPECT_EQ(hero->m_nY, 110);
    EXPECT_EQ(hero->m_byTileBits, CONTACT_GROUND);
    // The fall counter stays at 0 because the hero counts as standing; m_wAirTime is the one that
    // tells it is off the floor.
    EXPECT_EQ(hero->m_nFallCounter, 0);
    EXPECT_EQ(hero->m_wAirTime, 1);

    struct Row {
        const char* name;
        int h, v, damping;
        int dx, dy, hAfter, vAfter;
    };
    // Sideways the step is speed / (damping + 1) and is taken off the speed: 9 / 3 moves 3 and
    // leaves 6. A divisor below 1 counts as 1, so the whole speed goes at once. Upwards it is a
    // twentieth, in whole pixels: -100 moves -5 and leaves -95, while -19 gives 0 and stays.
    // Downwards the speed loses its fiftieth first: 150 - 3 = 147, and 147 / 50 moves 2.
    const Row rows[] = {
        {"standing still", 0, 0, 0, 0, 0, 0, 0},
        {"a speed to the left, whole", -7, 0, 0, -7, 0, 0, 0},
        {"to the right", 9, 0, 0, 9, 0, 0, 0},
        {"damped: a third of it", 9, 0, 2, 3, 0, 6, 0},
        {"damped to the left", -9, 0, 2, -3, 0, -6, 0},
        {"a damping of -1 never divides by 0", 5, 0, -1, 5, 0, 0, 0},
        {"nor one further below", -5, 0, -7, -5, 0, 0, 0},
        {"up by a twentieth", 0, -100, 0, 0, -5, 0, -95},
        {"too slow to rise: stays", 0, -19, 0, 0, 0, 0, -19},
        {"down by a fiftieth of the speed left", 0, 150, 0, 0, 2, 0, 147},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Stand(hero, 400);
        hero->m_nHSpeed = r.h;
        hero->m_nVSpeed = r.v;
        // Move reads the damping from m_nWalkCounter, so a value left there by something else
        // would slow the hero's push.
        hero->m_nWalkCounter = r.damping;
        hero->m_pCharacter->Move(hero, stage.get());
        EXPECT_EQ(hero->m_nX - 400, r.dx);
        // On the floor none of the 10 falling pixels are added, so this is the share of the
        // vertical speed alone.
        EXPECT_EQ(hero->m_nY - (448 - 80), r.dy);
        EXPECT_EQ(hero->m_nHSpeed, r.hAfter);
        EXPECT_EQ(hero->m_nVSpeed, r.vAfter);
        EXPECT_EQ(hero->m_byTileBits, CONTACT_GROUND);
    }
}

TEST_F(HeroBase, MoveCountsTheUntouchableAndSpecialAttackStepsDownToZero) {
    CKZObject* hero = stage->m_pHero1;
    struct Row {
        int untouchable, sp;            // before
        int untouchableAfter, spAfter;  // after one Move
    };
    // The two counters run independently, and only a value above 0 is counted: 0 stays, and so
    // does a negative one, as -2 and -3 show.
    const Row rows[] = {{3, 500, 2, 499}, {1, 1, 0, 0}, {0, 0, 0, 0}, {-2, -3, -2, -3}, {0, 7, 0, 6}, {5, 0, 4, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.untouchable << " " << r.sp);
        Stand(hero, 400);
        hero->m_sUntouchable = static_cast<std::int16_t>(r.untouchable);
        hero->m_nSPSteps = r.sp;
        hero->m_pCharacter->Move(hero, stage.get());
        EXPECT_EQ(hero->m_sUntouchable, r.untouchableAfter);
        EXPECT_EQ(hero->m_nSPSteps, r.spAfter);
    }
}

TEST_F(HeroBase, FallingOutOfTheViewCostsTheLifeAndPutsTheHeroBack) {
    // Parked is still active but marked dead and put at the corner (1, 1); Out is not active at
    // all; Dying is active at -1 hit points. Only the first two are refused as a place to return
    // to.
    enum Partner { InPlay, Parked, Out, Dying };
    struct Row {
        const char* name;
        bool heroTwo;  // the falling hero is hero 2 (else hero 1)
        int action, screenY;
        bool inAir;
        WORD counter;
        Partner partner;
        // after
        WORD counterAfter;
        int hp;
        int at;  // 0 where it fell, 1 at its partner, 2 at its start, thrown up
    };
    constexpr int kJump = ACTION_JUMP + 1, kReady = ACTION_READY + 1;
    // A jump at screen y 478 or below adds 2 in a step, 0 to 2; a count already started adds 1 in
    // the air wherever the hero is on the screen, 1 to 2. The fall is complete when the count
    // passes 20, so 19 + 2 and 20 + 1 both reach 21 and end it, and the count returns to 0.
    const Row rows[] = {
        {"a jump below the screen counts two a step", false, kJump, 478, true, 0, InPlay, 2, 7, 0},
        {"within the screen it does not start", false, kJump, 477, true, 0, InPlay, 0, 7, 0},
        {"nor outside a jump", false, kReady, 478, true, 0, InPlay, 0, 7, 0},
        {"once started (by the camera) it runs on in the air", false, kReady, 100, true, 1, InPlay, 2, 7, 0},
        {"on the ground it is over", false, kJump, 478, false, 15, InPlay, 0, 7, 0},
        {"past 20: hero 2 goes to hero 1", true, kJump, 478, true, 19, InPlay, 0, 0, 1},
        {"hero 1 to hero 2", false, kReady, 100, true, 20, InPlay, 0, 0, 1},
        {"a partner parked at the corner is passed over: back to the start", false, kReady, 100, true, 20, Parked, 0,
         0, 2},
        {"a partner out of the game too", true, kReady, 100, true, 20, Out, 0, 0, 2},
        {"a dying partner still takes the fallen hero", false, kReady, 100, true, 20, Dying, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = r.heroTwo ? stage->m_pHero2 : stage->m_pHero1;
        CKZObject* partner = r.heroTwo ? stage->m_pHero1 : stage->m_pHero2;
        partner->m_bActive = 1;
        partner->m_bDead = r.partner == Parked;
        partner->m_bActive = r.partner != Out;
        partner->m_nHP = r.partner == Dying ? -1 : 7;
        // The partner's 700, the start's 300 and the 500 where the hero falls all differ, so the x
        // alone tells which place was chosen.
        partner->m_nX = r.partner == Parked ? 1 : 700;
        partner->m_nY = r.partner == Parked ? 1 : 200;
        hero->m_nSpawnX = 300;
        hero->m_nSpawnY = 250;
        hero->m_nHP = 7;
        if (r.inAir) {
            hero->m_nX = 500;
            hero->m_nY = 100;
            hero->m_nHSpeed = hero->m_nVSpeed = 0;
            // At y 100 the body is far above the floor, so this step cannot land and clear the
            // count.
            hero->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
        } else {
            Stand(hero, 500);
        }
        hero->m_nAction = r.action;
        // The screen height is written by hand and need not agree with the map position; this lets
        // a row try 477 against 478 without moving the camera.
        hero->m_nScreenY = r.screenY;
        hero->m_wFallOut = r.counter;
        hero->m_pCharacter->Move(hero, stage.get());
        EXPECT_EQ(hero->m_wFallOut, r.counterAfter);
        // The fall takes the hit points to 0 and nothing more is checked here; the count of lives
        // is not part of this test.
        EXPECT_EQ(hero->m_nHP, r.hp);
        switch (r.at) {
            // Only x is compared, since a hero in the air has also fallen its 10 pixels in this
            // step.
            case 0: EXPECT_EQ(hero->m_nX, 500); break;
            case 1:
                EXPECT_EQ(hero->m_nX, 700);
                EXPECT_EQ(hero->m_nY, 200);
                // Beside a partner the hero arrives without the upward throw and exactly at the
                // partner's position, unlike the return to its start.
                EXPECT_EQ(hero->m_nVSpeed, 0);
                break;
            case 2:
                EXPECT_EQ(hero->m_nX, 300);
                EXPECT_EQ(hero->m_nY, 250 - 40);  // thrown up at -800: 40 pixels in the same step
                EXPECT_EQ(hero->m_nVSpeed, -760);
                // The throw already goes through the rule for rising: a twentieth of -800 is -40,
                // which moves the hero and leaves -760.
                break;
        }
    }
}

}  // namespace
