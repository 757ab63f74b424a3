// The villagers and their possessed twins as their documentation gives them, typed in by hand:
// the defaults of each type and the per-class constants of their walk, their running off, the
// rescue counters, the possessed ones' reach, cooldown and what each turns back into.
#include "objects/villagers/VillagerRows.h"
#include "objects/villagers/Villagers.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace kztest;

TEST(VillagerValues, TheDefaultsOfEachVillager) {
    // All six: on the ground base, hurts on touch, the spare flags and the enabled flag set,
    // contact flag clear, draw order 1, default action 3.
    constexpr TypeBase G = TypeBase::Ground;
    const Typed typed[] = {
        // id  name              base cat ord flags    hp     att speed act life tiles
        {10, "hibri_man",        G,   6,  1,  kH | kS, 1000,  0,  3.0f, 3,  0,   0},
        {11, "hibri_women",      G,   6,  1,  kH | kS, 10000, 0,  3.0f, 3,  0,   0},
        {12, "hibri_aged",       G,   6,  1,  kH | kS, 10000, 0,  3.0f, 3,  0,   0},
        {7,  "hibri_mon_man",    G,   4,  1,  kH | kS, 2,     0,  3.0f, 3,  0,   0},
        {8,  "hibri_mon_women",  G,   4,  1,  kH | kS, 2,     0,  3.0f, 3,  0,   0},
        {9,  "hibri_mon_aged",   G,   4,  1,  kH | kS, 4,     0,  1.0f, 3,  0,   0},
    };
    ExpectFamily(typed, kVillagerRows);
}

TEST(VillagerValues, TheVillagersWalkRunAndCount) {
    struct Row {
        int id;
        float walkSpeed;
        int leg;
        float runSpeed;
        int runSteps;  // control steps a world step while running off
        int kind;      // rescue counter: 0 men, 1 women, 2 aged villagers
    };
    const Row rows[] = {
        // id walk  leg run   steps kind
        {10, 3.0f, 40, 5.0f, 1,    0},  // the man
        {11, 2.0f, 50, 3.0f, 2,    1},  // the woman
        {12, 1.0f, 80, 3.0f, 1,    2},  // the old person
    };
    ASSERT_EQ(std::size(kVillagers), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const VillagerRule& v = VillagerRuleOf(r.id);
        EXPECT_EQ(v.walkSpeed, r.walkSpeed);
        EXPECT_EQ(v.leg, r.leg);
        EXPECT_EQ(v.runSpeed, r.runSpeed);
        EXPECT_EQ(v.runSteps, r.runSteps);
        EXPECT_EQ(v.kind, r.kind);
    }
}

TEST(VillagerValues, ThePossessedReachStrikeAndTurnBack) {
    struct Row {
        int id;
        int reachX;               // |dx| at most this (0: a band of its own screen x instead)
        int bandLeft, bandRight;  // that band, edges included
        int reachY;               // |screen dy| at most this
        float walkSpeed;
        int leg;
        int cooldown;
        int turnsInto;
        bool throwsTooth;
    };
    const Row rows[] = {
        // id reach  band       dy  walk  leg cool into tooth
        {7,  70,    0,   0,    64, 1.0f, 90, 100, 10,  false},  // the man: |dx| <= 70, |dy| <= 64
        {8,  100,   0,   0,    64, 1.0f, 90, 100, 11,  false},  // the woman: |dx| <= 100, |dy| <= 64
        {9,  0,     401, 589,  63, 1.0f, 90, 30,  12,  true},   // the old one: x in 401..589, |dy| below 64
    };
    ASSERT_EQ(std::size(kPossessed), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const PossessedRule& p = PossessedRuleOf(r.id);
        EXPECT_EQ(p.reachX, r.reachX);
        if (r.reachX == 0) {
            EXPECT_EQ(p.bandLeft, r.bandLeft);
            EXPECT_EQ(p.bandRight, r.bandRight);
        }
        EXPECT_EQ(p.reachY, r.reachY);
        EXPECT_EQ(p.walkSpeed, r.walkSpeed);
        EXPECT_EQ(p.leg, r.leg);
        EXPECT_EQ(p.cooldown, r.cooldown);
        EXPECT_EQ(p.turnsInto, r.turnsInto);
        EXPECT_EQ(p.throwsTooth, r.throwsTooth);
    }
}

}  // namespace
