// The floating base: a touching hero reacts once for each box it touches; a hero's attack, or a
// hero attack, damages an enemy or a hazard and is used up by it; invincibility counts in the
// target's call, the stun in every call.
#include "tests/objects/support/TypeHarness.h"

namespace {

using namespace kztest;

constexpr int kArrow = 150;    // category 3, 1 hit point, speed factor 4.0 (its row on the plain base)
constexpr int kBoulder = 88;   // category 4, 2 hit points
constexpr int kHeart = 154;    // category 8
constexpr int kShot = 78;      // a probe hero attack

// Each test takes fresh objects from the part loaded here, lays their boxes against each other and
// makes direct Calls, so a result comes from those calls and not from a running game.
class FloatingBase : public TypeHarness {
protected:
    void SetUp() override {
        TypeHarness::SetUp();
        // A fatal failure in the parent's SetUp leaves only that function, so it has to be checked
        // here before the probes and the part are built on it.
        if (HasFatalFailure()) return;
        ProbeHero(1);
        ProbeHero(2);
        Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 1, .attack = 0});
        Probe(kArrow, kRow<kArrow>);
        PartSpec part;
        part.rows = {"........", "........"};
        part.game = Heroes(40, 0);
        // Every type the tests make besides the two heroes is in this list; a row with a new type
        // needs its id added here.
        part.declared = {kArrow, kBoulder, kHeart, kShot};
        Load(part);
    }
    // Counts the calls on type 1 alone, so a row whose other object is a shot expects 0 here.
    int Reactions() { return Probes().at(1).calls; }
};

// Hero makes the hero itself the other object; Shot puts a kShot between them, and its hits still
// count as the hero's when self picks its target.
enum Other { Hero, Shot };

TEST_F(FloatingBase, ContactAndDamage) {
    struct Row {
        const char* name;
        int self;
        const char* selfLetters;
        int selfHp, selfInv;
        Other other;
        const char* otherLetters;
        int otherAction, otherHp;
        unsigned touch;
        // Positive when the other stands to the right. With an action that is no attack the sign
        // alone decides the push: 10 gives -40 and -10 gives 40.
        int dx;  // other's x - self's x
        // after the call
        int reactions, hp, inv, action, hspeed, facing, otherHpAfter;
        bool targets;  // self's target is the hero (other or other's owner)
    };
    // The first letter stands for the body box, the second for the attack box, and X means the box
    // is absent. Facing 1 is right and 4 is left. A hit takes 1 hit point, sets 10 calls of
    // invincibility and action 9; the push of 40 is ten times the arrow's speed factor of 4.0, and
    // the boulder, having none, stays at 0.
    const Row rows[] = {
        // The hazard hurts the hero that reacts, once: the hurt makes it invincible.
        {"a hero touching the body reacts", kArrow, "BX", 1, 0, Hero, "BX", 5, 7, kBodies, 10, 1, 1, 0, 3, 0, 4, 6,
         false},
        {"touching both boxes: two reactions", kArrow, "BA", 1, 0, Hero, "BX", 5, 7, kBodies | kOnAttack, 10,
         2, 1, 0, 3, 0, 4, 6, false},
        {"the attack box alone: one", kArrow, "BA", 1, 0, Hero, "BX", 5, 7, kOnAttack, 10, 1, 1, 0, 3, 0, 4, 6, false},
        {"no body box: no reaction through it", kArrow, "XA", 1, 0, Hero, "BX", 5, 7, kBodies, 10, 0, 1, 0, 3, 0, 4, 7,
         false},
        {"the hero without a body: none", kArrow, "BA", 1, 0, Hero, "XA", 5, 7, kBodies | kOnAttack, 10, 0, 1, 0, 3, 0,
         4, 7, false},
        {"attacking leftwards: pushed left, turned right", kArrow, "BX", 2, 0, Hero, "BA", 1, 7, kHit, 10, 0, 1, 10, 9,
         -40, 1, 7, true},
        {"attacking rightwards: pushed right, turned left", kArrow, "BX", 2, 0, Hero, "BA", 2, 7, kHit, 10, 0, 1, 10,
         9, 40, 4, 7, true},
        {"another action: pushed away from the hero", kArrow, "BX", 2, 0, Hero, "BA", 29, 7, kHit, 10, 0, 1, 10, 9,
         -40, 4, 7, true},
        {"...from either side", kArrow, "BX", 2, 0, Hero, "BA", 29, 7, kHit, -10, 0, 1, 10, 9, 40, 4, 7, true},
        {"an enemy with no speed factor is not pushed", kBoulder, "BX", 2, 0, Hero, "BA", 1, 7, kHit, 10, 0, 1, 10, 9,
         0, 1, 7, true},
        {"a shot is used up by its hit", kArrow, "BX", 1, 0, Shot, "BA", 3, 1, kHit, 10, 0, 0, 10, 9, -40, 4, 0, true},
        {"hit points stop at 0", kArrow, "BX", 1, 0, Hero, "BA", 1, 7, kHit, 10, 0, 0, 10, 9, -40, 1, 7, true},
        {"an invincible object takes nothing, spends nothing", kArrow, "BX", 1, 3, Shot, "BA", 3, 1, kHit, 10, 0, 1,
         3, 3, 0, 4, 1, false},
        {"a used-up shot at -1 stays at -1", kArrow, "BX", 1, 0, Shot, "BA", 3, -1, kHit, 10, 0, 0, 10, 9, -40, 4, -1,
         true},
        {"an exploded object keeps -77 and spends no shot", kArrow, "BX", HP_EXPLODED, 0, Shot, "BA", 3, 1, kHit, 10,
         0, HP_EXPLODED, 0, 9, -40, 4, 1, true},
        {"no body box: no damage", kArrow, "XX", 1, 0, Shot, "BA", 3, 1, kHit, 10, 0, 1, 0, 3, 0, 4, 1, false},
        {"the attacker's attack box absent: none", kArrow, "BX", 1, 0, Hero, "BX", 1, 7, kHit, 10, 0, 1, 0, 3, 0, 4, 7,
         false},
        {"a neutral object is never damaged", kHeart, "BX", 1, 0, Hero, "BA", 1, 7, kHit, 10, 0, 1, 0, 5, 0, 4, 7, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(r.self);
        const auto [hero, other] = FreshAttacker(1, r.other == Shot ? kShot : 0);
        // The row's values replace those the fresh objects came with, so hit points such as -1 or
        // HP_EXPLODED can be tried without playing up to them.
        self->m_nHP = r.selfHp;
        self->m_nInvincible = r.selfInv;
        other->m_nHP = r.otherHp;
        other->m_nX = self->m_nX + r.dx;
        other->m_nAction = r.otherAction;
        Letters(self, r.selfLetters);
        Letters(other, r.otherLetters);
        Lay(self, other, r.touch);
        // Cleared after the setting up, so that only reactions from the one call below are
        // counted.
        Probes().at(1).calls = 0;
        Call(self, other);
        EXPECT_EQ(Reactions(), r.reactions);
        EXPECT_EQ(self->m_nHP, r.hp);
        EXPECT_EQ(self->m_nInvincible, r.inv);
        EXPECT_EQ(self->m_nAction, r.action);
        EXPECT_EQ(self->m_nHSpeed, r.hspeed);
        EXPECT_EQ(self->m_byFacing, r.facing);
        EXPECT_EQ(other->m_nHP, r.otherHpAfter);
        // For a shot the target must be its owner and not the shot itself. The invincible row
        // expects no target, which is also why its count stays at 3: only a target's call lowers
        // it.
        EXPECT_EQ(self->m_pTargetHero, r.targets ? hero : nullptr);
    }
}

TEST_F(FloatingBase, InvincibilityCountsInTheTargetsCallAndTheStunInEveryCall) {
    struct Row {
        const char* name;
        bool hasTarget, otherIsTarget;
        int stun, animMode;
        int inv, stunAfter, animModeAfter;
    };
    const Row rows[] = {
        {"the target's call", true, true, 5, 1, 4, 4, 1},
        {"another object's call", true, false, 5, 1, 5, 4, 1},
        {"no target: stays invincible", false, false, 0, 1, 5, 0, 0},
        {"the stun runs out: the held frame plays on", true, true, 1, 1, 4, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* self = Fresh(kArrow);
        CKZObject* hero = Fresh(1);
        CKZObject* bystander = Fresh(2);
        self->m_pTargetHero = r.hasTarget ? hero : nullptr;
        self->m_nInvincible = 5;
        self->m_nStun = r.stun;
        self->m_byAnimMode = static_cast<BYTE>(r.animMode);
        // Both heroes lie apart from self, so no contact can hurt it or give it a new target, and
        // the counters change by counting alone.
        Lay(self, hero, kApart);
        Lay(self, bystander, kApart);
        Call(self, r.otherIsTarget ? hero : bystander);
        EXPECT_EQ(self->m_nInvincible, r.inv);
        EXPECT_EQ(self->m_nStun, r.stunAfter);
        // The held frame is let go once the stun is 0: 5 goes to 4 and keeps mode 1, while 1 goes
        // to 0 and clears it. A stun already at 0 stays there and does not go negative.
        EXPECT_EQ(self->m_byAnimMode, r.animModeAfter);
    }
}

// Ten target calls after a hit a second hit lands again.
TEST_F(FloatingBase, ASecondHitLandsAfterTenTargetSteps) {
    CKZObject* self = Fresh(kBoulder);
    CKZObject* hero = Fresh(1);
    // The boulder's own 2 hit points would be used up by the second hit; 100 leave room to see
    // both.
    self->m_nHP = 100;
    ASSERT_EQ(hero->SetAction(ACTION_ATTACK), 1);
    Letters(self, "BX");
    Letters(hero, "BA");
    Lay(self, hero, kHit);
    // The first call hits and sets the invincibility to 10; the other nine each count one off,
    // which leaves 1 and a single lost hit point.
    for (int call = 1; call <= 10; ++call) Call(self, hero);
    EXPECT_EQ(self->m_nHP, 99);
    EXPECT_EQ(self->m_nInvincible, 1);
    Call(self, hero);  // counts down to 0 and is hit again
    EXPECT_EQ(self->m_nHP, 98);
    // The count has to come before the hit check within a call. Checked the other way round, the
    // eleventh call would still find 1 and the second hit would land a call later.
    EXPECT_EQ(self->m_nInvincible, 10);
}

}  // namespace
