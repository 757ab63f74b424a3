// The mid-bosses as their documentation gives them, typed in by hand: the defaults of each type
// and, for the seven of the pattern, the life timer after the close Attack and after the SP
// Attack, the Death frame from which each bursts, and who keeps its flag in its Attack.
#include "objects/midbosses/MidBossRows.h"
#include "objects/midbosses/MidBosses.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace kztest;

TEST(MidBossValues, TheDefaultsOfEachMidBoss) {
    // All: on the ground base, category 4, draw order 1, contact flag clear, hurts on touch and
    // enabled, default action 5.
    constexpr TypeBase G = TypeBase::Ground;
    const Typed typed[] = {
        // id  name        base cat ord flags hp  att speed act life tiles
        {28, "turvi",      G,   4,  1,  kH,   50, 2,  1.0f, 5,  0,   0},
        {17, "dorvan",     G,   4,  1,  kH,   60, 0,  1.0f, 5,  0,   0},
        {22, "wulfo",      G,   4,  1,  kH,   80, 0,  1.0f, 5,  0,   0},
        {27, "brandok",    G,   4,  1,  kH,   50, 0,  1.0f, 5,  0,   0},
        {31, "mordo",      G,   4,  1,  kH,   50, 0,  1.0f, 5,  0,   0},
        {36, "lubrecht",   G,   4,  1,  kH,   80, 0,  1.0f, 5,  0,   0},
        {39, "gaddoryn",   G,   4,  1,  kH,   50, 0,  1.0f, 5,  0,   0},
        {41, "dembor2",    G,   4,  1,  kH,   30, 0,  0.0f, 5,  0,   0},
    };
    ExpectFamily(typed, kMidBossRows);
}

TEST(MidBossValues, TheCooldownsAndTheBurstOfEachMidBoss) {
    struct Row {
        int id;
        int attackCooldown;  // after the close Attack (a hero under 200 pixels away)
        int throwCooldown;   // after the SP Attack
        int burstFrame;
        bool keepsOnce;      // the one-shot flag stays at frame 5 of its Attack
    };
    const Row rows[] = {
        // id attack throw burst keeps
        {28, 150,   50,   6,    false},  // CTurvi
        {17, 50,    150,  6,    true},   // CDorvan
        {22, 100,   100,  6,    false},  // CWulfo
        {27, 100,   100,  5,    false},  // CBrandok
        {31, 250,   200,  6,    false},  // CMordo
        {36, 150,   150,  6,    false},  // CLubrecht
        {39, 150,   100,  6,    false},  // CGaddoryn
    };
    ASSERT_EQ(std::size(kMidBossRules), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const MidBossRule& m = MidBossRuleOf(r.id);
        EXPECT_EQ(m.attackCooldown, r.attackCooldown);
        EXPECT_EQ(m.throwCooldown, r.throwCooldown);
        EXPECT_EQ(m.burstFrame, r.burstFrame);
        EXPECT_EQ(m.keepsOnce, r.keepsOnce);
        EXPECT_NE(m.toss, nullptr);
    }
}

// CDembor2 walks at 7.0; within reach it answers a striking hero with its SP Attack (life timer
// 50), else its Attack (70); it leaps when the clock's two low bits are 0, lands at its Jump's
// frame 6, 200 above its first place, and keeps within 700 left and 600 right of it.
TEST(MidBossValues, Dembor2sWalkStrikeAndLeap) {
    EXPECT_EQ(kDembor2.strike.walk, 7.0f);
    EXPECT_FALSE(kDembor2.strike.glide);
    EXPECT_EQ(kDembor2.strike.answerLife, 50);
    EXPECT_EQ(kDembor2.strike.strikeLife, 70);
    EXPECT_FALSE(kDembor2.strike.answerAbove);
    EXPECT_FALSE(kDembor2.strike.keepsCommand);
    EXPECT_EQ(kDembor2.leapEvery, 4);
    EXPECT_EQ(kDembor2.leapAt, 6);
    EXPECT_EQ(kDembor2.leapHeight, 200);
    EXPECT_EQ(kDembor2.bandLeft, 700);
    EXPECT_EQ(kDembor2.bandRight, 600);
}

}  // namespace
