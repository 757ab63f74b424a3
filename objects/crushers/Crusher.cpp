// The crushers' shared steps and the two gates.
#include "objects/crushers/Crushers.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/Standing.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace {

constexpr int kFallEnd = 400;   // a fall ends when its timer exceeds this (or on the floor)
constexpr int kHurtSteps = 200;  // the crushed hero's invincibility
constexpr int kLandingSound = 1183;

}  // namespace

namespace crusher {

bool Crush(const CKZObject* self, CKZObject* other, bool pushAside) {
    using namespace kit;
    if (other->m_cBodyLetter == 'X' || !BodyOverlaps(other, self->m_rcAttack)) return false;
    if (pushAside) PushAside(self, other, 0);
    if (IsHero(other) && !InAction(other, ACTION_DEATH) && other->m_nInvincible <= 0 && other->m_sUntouchable == 0)
        HurtHero(other, self->m_cAttackLetter, Clamped(std::int64_t{self->m_nAttack} + 1), kHurtSteps, false);
    // Reached by whatever the attack box overlaps, even a hero too invincible to be hurt.
    other->m_nHSpeed = 0;
    other->m_bBlocked = 1;
    return true;
}

bool Falling(CKZObject* self) {
    // The ground puts the timer at 401, so floor and timeout share the exit below; that step moves
    // nothing, and rising starts in the next target call.
    if (self->m_byTileBits & CONTACT_GROUND) self->m_nLife = kFallEnd + 1;
    if (self->m_nLife > kFallEnd) {
        self->m_bState = 1;
        self->m_nLife = 0;
        return false;
    }
    return true;
}

void Rise(CKZObject* self, const CrusherRule& rule) {
    const int p = self->m_nParam1;
    // Returning before the timer test keeps the state at 1, so no new fall starts.
    if (p != 0 && p != 1) return;  // it stays down
    if (self->m_nLife > (p == 1 ? rule.hold1 : rule.hold0)) {
        self->m_bState = 0;
        self->m_nLife = 0;
        return;
    }
    // With p at 0 it moves while the timer runs from 0 to 320, then only counts until the hold
    // limit is passed.
    if (self->m_nLife <= (p == 1 ? 300 : 320)) self->MoveUp(1);
    ++self->m_nLife;
}

void LandingSound(CKZObject* self) {
    if (kit::Touchdown(self)) kit::Sound(self, kLandingSound);
}

}  // namespace crusher

void GateStep(CKZObject* self, CKZObject* other, const CrusherRule& rule) {
    using namespace kit;
    self->m_bContact = 1;
    self->SelectTarget();
    if (other == self) return;
    DoorBlock(self, other, rule.stopRise);
    if (!self->m_bState) crusher::Crush(self, other, true);
    // Blocking and crushing are done per object; the phase must advance once a step, or its timer
    // would run faster with more objects around.
    if (!InTargetCall(self, other)) return;
    if (self->m_bState) {
        crusher::Rise(self, rule);
    } else if (crusher::Falling(self)) {
        // Faster as it goes: 2 pixels a step for its first 100, then 10, then 14.
        const int by = self->m_nLife <= 100 ? 2 : self->m_nLife <= 200 ? 10 : 14;
        self->MoveDown(by);
        // The timer adds up pixels: 51 steps of 2, 10 of 10 and 15 of 14 bring it to 412, which
        // ends the fall.
        self->m_nLife += by;
    }
    crusher::LandingSound(self);
}
