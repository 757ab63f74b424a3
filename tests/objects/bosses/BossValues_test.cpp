// The bosses, their parts and their attack objects as their documentation gives them, typed in
// by hand: the defaults of each type, and the constants of each boss's pattern (walk, answer
// and plain strike with their life timers, death, move) and of each part and attack object.
#include "objects/bosses/BossAttacks.h"
#include "objects/bosses/BossParts.h"
#include "objects/bosses/BossRows.h"
#include "objects/bosses/Bosses.h"
#include "stage/object/CKZObject.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace kztest;

constexpr TypeBase B = TypeBase::Boss;
constexpr TypeBase F = TypeBase::Floating;

TEST(BossValues, TheDefaultsOfEachBoss) {
    // All: on the boss base, category 2, draw order 1, contact flag clear, hurts on touch and
    // enabled, default action 5.
    const Typed typed[] = {
        // id  name       base cat ord flags    hp  att speed act life tiles
        {14, "vantrix",   B,   2,  1,  kH,      30, 0,  1.0f, 5,  0,   0},
        {18, "tekmor",    B,   2,  1,  kH,      30, 0,  0.0f, 5,  0,   0},
        {23, "scolpi",    B,   2,  1,  kH,      0,  0,  0.0f, 5,  0,   0},
        {13, "queen",     B,   2,  1,  kH,      30, 0,  1.0f, 5,  0,   0},
        {32, "anemon",    B,   2,  1,  kH,      0,  0,  0.0f, 5,  0,   0},
        {37, "anubis",    B,   2,  1,  kH,      30, 0,  1.0f, 5,  0,   0},
        {40, "dembor",    B,   2,  1,  kH,      50, 0,  0.0f, 5,  0,   0},
        {42, "ra",        B,   2,  1,  kH | kN, 40, 0,  2.0f, 5,  0,   0},
    };
    ExpectFamily(typed, kBossRows);
}

TEST(BossValues, TheDefaultsOfEachBossPart) {
    // All: hurts on touch and enabled, default action 5, contact flag clear unless said.
    const Typed typed[] = {
        // id   name                base cat ord flags         hp     att speed act life tiles var scale air
        {282, "anemon_SIDE",        B,   2,  3,  kH | kN,      30,    0,  3.0f, 5,  200, 0,    0,  0.0f, 0},
        {297, "anemon_SIDE_REV",    B,   2,  3,  kH | kN,      30,    0,  3.0f, 5,  200, 0,    0,  0.0f, 0},
        {283, "anemon_UP",          B,   2,  3,  kH | kN,      30,    0,  3.0f, 5,  200, 0,    0,  0.0f, 0},
        {298, "anemon_UP_REV",      B,   2,  3,  kH | kN,      30,    0,  3.0f, 5,  200, 0,    0,  0.0f, 0},
        {289, "scolpi_body",        B,   2,  0,  kH,           10000, 0,  1.0f, 5,  0,   0,    0,  0.0f, 0},
        {290, "scolpi_elbow",       B,   2,  2,  kH,           10000, 0,  1.0f, 5,  0,   0,    0,  0.0f, 0},
        {291, "scolpi_hand",        B,   2,  4,  kH | kN,      10000, 0,  3.0f, 5,  200, 0,    0,  0.0f, 0},
        {299, "scolpi_hand_REV",    B,   2,  4,  kH | kN,      10000, 0,  3.0f, 5,  200, 0,    0,  0.0f, 0},
        {292, "scolpi_head",        B,   2,  1,  kH,           20,    0,  1.0f, 5,  0,   0,    0,  0.0f, 0},
        {293, "scolpi_tail",        F,   6,  3,  kC | kH | kN, 10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
        {300, "scolpi_tail_REV",    F,   6,  3,  kC | kH | kN, 10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
    };
    ExpectFamily(typed, kBossPartRows);
}

TEST(BossValues, TheDefaultsOfEachAttackObject) {
    // All: on the floating base, category 3, contact flag clear, hurts on touch and enabled,
    // tile bits 8 at the start.
    const Typed typed[] = {
        // id   name                base cat ord flags hp     att speed act life tiles var scale
        {280, "anemon_egg",         F,   3,  3,  kH,   1,     0,  4.0f, 5,  0,   8,    0,  0.0f},
        {281, "anemon_egggas",      F,   3,  3,  kH,   1,     0,  4.0f, 5,  200, 8,    0,  1.0f},
        {284, "RA_ball",            F,   3,  4,  kH,   1,     0,  0.0f, 3,  0,   8,    0,  0.0f},
        {285, "RA_lightning",       F,   3,  4,  kH,   10000, 0,  4.0f, 3,  0,   8,    0,  0.0f},
        {286, "RA_point",           F,   3,  3,  kH,   1,     0,  4.0f, 3,  400, 8,    0,  0.0f},
        {288, "scolpi_ground00",    F,   3,  3,  kH,   10000, 0,  4.0f, 5,  100, 8,    0,  0.0f},
        {294, "anubis_effect1",     F,   3,  4,  kH,   1,     0,  0.0f, 3,  0,   8,    0,  0.0f},
        {295, "anubis_effect2",     F,   3,  4,  kH,   0,     0,  0.0f, 3,  0,   8,    0,  0.0f},
        {304, "queen_fire",         F,   3,  4,  kH,   1,     0,  0.0f, 3,  0,   8,    0,  0.0f},
    };
    ExpectFamily(typed, kBossAttackRows);
}

// The six bosses of the pattern: walking factor, the answer to a striking hero and the plain
// Attack with their life timers, and how each dies and moves.
TEST(BossValues, ThePatternOfEachBoss) {
    enum Move { Fall, Float, Queen, Ra, Dembor };
    struct Row {
        int id;
        float walk;         // 0: Tekmor's by its hit points, or Ra's glide
        bool glide;         // x moves 3 pixels a step instead of a walk
        int answerLife, strikeLife;
        bool answerAbove;   // answers only a hero above it, SP Attack or Attack by rand() parity
        bool keepsCommand;  // the command byte stays while the life timer runs
        int leapEvery;      // leaps whenever the clock is a multiple of this (0 never)
        bool holdsInTalk;   // nothing within range while the stage dialogue runs
        bool damagedStays;  // awake in Damaged it returns at once
        BossEnd end;
        bool freesHero;     // the moment of death: animation hold 0, the hero may change action
        bool cheersWhileDying, hurtsAllWhileDying;
        bool acts;          // attack objects of its own
        Move move;
    };
    constexpr BossEnd Frames = BossEnd::AtFrames, Once = BossEnd::AtOnce;
    const Row rows[] = {
        // id walk  glide  answer strike above  keeps  leap talk   stays  end     frees  cheer  hurts  acts   move
        {18, 0.0f, false, 30,    60,    false, true,  0,   false, true,  Frames, false, false, false, false, Fall},    // CTekmor
        {14, 6.0f, false, 150,   140,   true,  false, 0,   false, true,  Frames, false, false, false, false, Fall},    // CVantrix
        {37, 6.0f, false, 100,   40,    false, false, 0,   false, true,  Once,   false, true,  true,  true,  Float},   // CAnubis
        {13, 1.0f, false, 50,    40,    false, false, 0,   false, false, Frames, false, false, false, true,  Queen},   // CQueen
        {42, 0.0f, true,  400,   40,    false, false, 0,   true,  false, Once,   true,  true,  false, true,  Ra},      // CRa
        {40, 4.0f, false, 50,    70,    false, false, 5,   true,  false, Once,   true,  false, false, true,  Dembor},  // CDembor
    };
    ASSERT_EQ(std::size(kBossRules), std::size(rows));
    const BossMove moves[] = {&FallMove, &FloatMove, &QueenMove, &RaMove, &DemborMove};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const BossRule& b = BossRuleOf(r.id);
        EXPECT_EQ(b.strike.walk, r.walk);
        EXPECT_EQ(b.strike.glide, r.glide);
        EXPECT_EQ(b.strike.answerLife, r.answerLife);
        EXPECT_EQ(b.strike.strikeLife, r.strikeLife);
        EXPECT_EQ(b.strike.answerAbove, r.answerAbove);
        EXPECT_EQ(b.strike.keepsCommand, r.keepsCommand);
        EXPECT_TRUE(b.strike.needsTarget);
        EXPECT_EQ(b.leapEvery, r.leapEvery);
        EXPECT_EQ(b.holdsInTalk, r.holdsInTalk);
        EXPECT_EQ(b.damagedStays, r.damagedStays);
        EXPECT_EQ(b.end, r.end);
        EXPECT_EQ(b.freesHero, r.freesHero);
        EXPECT_EQ(b.cheersWhileDying, r.cheersWhileDying);
        EXPECT_EQ(b.hurtsAllWhileDying, r.hurtsAllWhileDying);
        EXPECT_EQ(b.act != nullptr, r.acts);
        EXPECT_TRUE(b.move == moves[r.move]);
        EXPECT_EQ(b.gait != nullptr, r.id == 18);
    }
}

// Tekmor walks faster as it weakens: 2.0 above 20 hit points, 4.0 above 10, else 6.0.
TEST(BossValues, TekmorsWalkByItsHitPoints) {
    const struct {
        int hp;
        float walk;
    } rows[] = {{30, 2.0f}, {21, 2.0f}, {20, 4.0f}, {11, 4.0f}, {10, 6.0f}, {0, 6.0f}};
    CKZObject tekmor;
    for (const auto& r : rows) {
        tekmor.m_nHP = r.hp;
        EXPECT_EQ(BossRuleOf(18).gait(&tekmor), r.walk) << r.hp;
    }
}

TEST(BossValues, TheArmsHandsAndTails) {
    struct Arm {
        int id, way, sound;
        bool wakesBySecond;
    };
    const Arm arms[] = {
        {282, 1, 0, false},    // CAnemonSide: creeps right, wakes by its placement parameter
        {297, -1, 0, true},    // CAnemonSideRev: creeps left, by its second parameter
        {283, 1, 0, false},    // CAnemonUp
        {298, -1, 1085, false},  // CAnemonUpRev: sound 1085 when it explodes
    };
    ASSERT_EQ(std::size(kArmRules), std::size(arms));
    for (const Arm& a : arms) {
        SCOPED_TRACE(a.id);
        const ArmRule& r = ArmRuleOf(a.id);
        EXPECT_EQ(r.way, a.way);
        EXPECT_EQ(r.sound, a.sound);
        EXPECT_EQ(r.wakesBySecond, a.wakesBySecond);
    }

    struct Hand {
        int id, way, life;
    };
    const Hand hands[] = {{291, 1, 200}, {299, -1, 150}};  // Attack with life timer 200, the twin's 150
    ASSERT_EQ(std::size(kHandRules), std::size(hands));
    for (const Hand& h : hands) {
        SCOPED_TRACE(h.id);
        EXPECT_EQ(HandRuleOf(h.id).way, h.way);
        EXPECT_EQ(HandRuleOf(h.id).life, h.life);
    }

    struct Tail {
        int id;
        bool victoryFirst;
        int held;
        bool heldAtHome;
        int landed, fallEnd, end1, rise1, end0, rise0;
        bool stopsAtHome;
    };
    const Tail tails[] = {
        // id   victory held home  landed fall end1 rise1 end0 rise0 stops
        {293, false, 5,  true,  351, 350, 350, 250, 351, 270, true},   // CScolpiTail
        {300, true,  10, false, 301, 300, 300, 200, 301, 220, false},  // CScolpiTailRev
    };
    ASSERT_EQ(std::size(kTailRules), std::size(tails));
    for (const Tail& t : tails) {
        SCOPED_TRACE(t.id);
        const TailRule& r = TailRuleOf(t.id);
        EXPECT_EQ(r.victoryFirst, t.victoryFirst);
        EXPECT_EQ(r.held, t.held);
        EXPECT_EQ(r.heldAtHome, t.heldAtHome);
        EXPECT_EQ(r.landed, t.landed);
        EXPECT_EQ(r.fallEnd, t.fallEnd);
        EXPECT_EQ(r.end1, t.end1);
        EXPECT_EQ(r.rise1, t.rise1);
        EXPECT_EQ(r.end0, t.end0);
        EXPECT_EQ(r.rise0, t.rise0);
        EXPECT_EQ(r.stopsAtHome, t.stopsAtHome);
    }
}

TEST(BossValues, TheBossShots) {
    struct Shot {
        int id;
        ShotBounds bounds;  // world x outside 0..1024, or screen x outside 5..635
        int lastFrame;      // removed from this frame on (0 never)
        bool fireFall;      // falls a pixel a step through the tiles before it drifts
    };
    const Shot shots[] = {
        {294, ShotBounds::World, 0, false},   // CAnubisEffect1
        {284, ShotBounds::World, 0, false},   // CRaBall
        {295, ShotBounds::Screen, 9, false},  // CAnubisEffect2
        {304, ShotBounds::Screen, 0, true},   // CQueenFire
    };
    ASSERT_EQ(std::size(kBossShotRules), std::size(shots));
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.id);
        const BossShotRule& r = BossShotRuleOf(s.id);
        EXPECT_EQ(r.bounds, s.bounds);
        EXPECT_EQ(r.lastFrame, s.lastFrame);
        EXPECT_EQ(r.fireFall, s.fireFall);
    }
    // The bosses' and the arms' speeds decay by a tenth across, a twentieth up and a fiftieth
    // down; the shots drift by a twentieth across and up, a hundredth down.
    EXPECT_EQ(kBossDrift.h, 10);
    EXPECT_EQ(kBossDrift.up, 20);
    EXPECT_EQ(kBossDrift.down, 50);
    EXPECT_EQ(kShotDrift.h, 20);
    EXPECT_EQ(kShotDrift.up, 20);
    EXPECT_EQ(kShotDrift.down, 100);
}

}  // namespace
