// The parts of the two bosses that are assembled in the map: the sea anemone's four arms and the
// scorpion's body, elbow, hands, head and tails. Each part runs its own small step; one part's
// death ends the battle (any anemone arm, the scorpion's head), and then every other part
// explodes on its next call. An exploded part does nothing more, also in the rest of the world
// step in which it went (the stage still calls it until the step is over).
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CBossCharacter.h"
#include "objects/bases/CFloatingCharacter.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace boss {

// The part has exploded.
bool Gone(const CKZObject* self);
// The part explodes: hit points -1, then the explosion (pattern 1, draw scale 4.0).
void Burst(CKZObject* self);
// Once the battle is won (the stage's victory flag) the part explodes; true when it did.
bool BurstAtVictory(CKZObject* self, const CKZStage* stage);
// A coordinate moves `step` pixels the way `dir` (+1 or -1) while it is short of `end` that way.
void Approach(int& v, std::int64_t end, int dir, int step);

}  // namespace boss

// ---- the anemone's arms

// How an arm differs from its mirrored twin.
struct ArmRule {
    int id;
    int way;              // +1 an arm on the left that reaches right (x grows), -1 its twin
    int sound;            // played when it explodes (0 none)
    bool wakesBySecond;   // a side arm hit wakes the battle by its second placement parameter
};

inline constexpr ArmRule kArmRules[] = {
    {282, 1, 0, false},    // CAnemonSide
    {297, -1, 0, true},    // CAnemonSideRev
    {283, 1, 0, false},    // CAnemonUp
    {298, -1, 1085, false},  // CAnemonUpRev
};

constexpr const ArmRule& ArmRuleOf(int id) {
    for (const ArmRule& r : kArmRules)
        if (r.id == id) return r;
    throw "no arm rule for this type id";
}

// The end of an arm, before anything else it does: it explodes at the victory, and at 0 hit
// points it explodes, ends the battle and the one that beat it cheers. True when it exploded.
bool ArmEnds(CKZObject* self, CKZObject* other, CKZStage* stage, const ArmRule& rule);
// The side arms' step in their target's call: the SP Attack against a striking hero, else the
// Attack; hit, it recoils 300 and may wake the battle; else it creeps out 150 pixels.
void SideArmStep(CKZObject* self, CKZObject* other, CKZStage* stage, const ArmRule& rule);
// The upper arms' step: an egg dropped with every Attack (each 70 steps); it sinks 100 pixels,
// and snaps back to its place when hit.
void UpperArmStep(CKZObject* self, CKZObject* other, CKZStage* stage, const ArmRule& rule);
// An arm's Move: the speeds, decaying, without gravity or tiles.
void ArmMove(CKZObject* self);

template <int Id, bool Side>
class CAnemonArm : public CBossCharacter {
public:
    CAnemonArm() : CBossCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (boss::Gone(self)) return;
        const bool acts = Opening(self, other, stage, flag);
        if (ArmEnds(self, other, stage, kRule) || !acts) return;
        if (Side)
            SideArmStep(self, other, stage, kRule);
        else
            UpperArmStep(self, other, stage, kRule);
    }
    void Move(CKZObject* self, CKZStage*) override { ArmMove(self); }

private:
    static constexpr const ArmRule& kRule = ArmRuleOf(Id);
};

using CAnemonSide = CAnemonArm<282, true>;
using CAnemonSideRev = CAnemonArm<297, true>;
using CAnemonUp = CAnemonArm<283, false>;
using CAnemonUpRev = CAnemonArm<298, false>;

// ---- the scorpion

// The body and the elbow only stand there (no move) until they explode at the victory.
template <int Id>
class CScolpiStill : public CBossCharacter {
public:
    CScolpiStill() : CBossCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (boss::Gone(self)) return;
        self->SelectTarget();
        CBossCharacter::Process(self, other, stage, flag);
        boss::BurstAtVictory(self, stage);
    }
    void Move(CKZObject*, CKZStage*) override {}
};
using CScolpiBody = CScolpiStill<289>;
using CScolpiElbow = CScolpiStill<290>;

// A claw: it pinches 100 pixels out with every Attack and draws back 2 pixels a step; hit, it
// recoils 300.
struct HandRule {
    int id;
    int way;   // +1 the claw that strikes right (x grows), -1 its twin
    int life;  // steps between its Attacks
};
inline constexpr HandRule kHandRules[] = {{291, 1, 200}, {299, -1, 150}};

constexpr const HandRule& HandRuleOf(int id) {
    for (const HandRule& r : kHandRules)
        if (r.id == id) return r;
    throw "no hand rule for this type id";
}

void HandStep(CKZObject* self, const HandRule& rule);

template <int Id>
class CScolpiClaw : public CBossCharacter {
public:
    CScolpiClaw() : CBossCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (boss::Gone(self)) return;
        const bool acts = Opening(self, other, stage, flag);
        if (boss::BurstAtVictory(self, stage) || !acts) return;
        HandStep(self, HandRuleOf(Id));
    }
    void Move(CKZObject* self, CKZStage*) override { ArmMove(self); }
};
using CScolpiHand = CScolpiClaw<291>;
using CScolpiHandRev = CScolpiClaw<299>;

// The head takes the battle's damage: it shows the boss bar, strikes every 500 steps (moved 24
// across and 20 down while it does), wakes the battle, and its death ends it.
class CScolpiHead : public CBossCharacter {
public:
    CScolpiHead() : CBossCharacter(kRow<292>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage*) override { self->m_byTileBits = CONTACT_GROUND; }
};

// A tail: a contact object of its own that drops from its place, strikes what lies under its
// sting, shakes the ground where it lands and rises again; it follows its hero across within 50
// pixels of its place, and is held while the head is hurt.
struct TailRule {
    int id;
    bool victoryFirst;  // the victory is looked at before its own call is left
    int held;           // its invincibility while the head is hurt
    bool heldAtHome;    // while held it is put back at its place, falling afresh
    int landed;         // the phase clock when it lands
    int fallEnd;        // falling, past this the rising phase begins
    // Rising, by its placement parameter (1 or 0; any other keeps it risen): past `end` it
    // falls again; up to `rise` it rises by chance, counting the pixels, then a step at a time.
    int end1, rise1, end0, rise0;
    bool stopsAtHome;   // it rises no higher than its place
};
inline constexpr TailRule kTailRules[] = {
    //  id   victory held home  landed fall  end1 rise1 end0 rise0 stops
    {293, false, 5, true, 351, 350, 350, 250, 351, 270, true},    // CScolpiTail
    {300, true, 10, false, 301, 300, 300, 200, 301, 220, false},  // CScolpiTailRev
};

constexpr const TailRule& TailRuleOf(int id) {
    for (const TailRule& r : kTailRules)
        if (r.id == id) return r;
    throw "no tail rule for this type id";
}

void TailStep(CKZObject* self, CKZObject* other, CKZStage* stage, const TailRule& rule);

template <int Id>
class CScolpiSting : public CFloatingCharacter {
public:
    CScolpiSting() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) override {
        TailStep(self, other, stage, TailRuleOf(Id));
    }
    void Move(CKZObject* self, CKZStage*) override { kit::Settle(self); }
};
using CScolpiTail = CScolpiSting<293>;
using CScolpiTailRev = CScolpiSting<300>;
