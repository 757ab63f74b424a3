/*
 * Runs one contact step of a floating object: the counters first, then reactions to a touching
 * hero, then the damage and knock-back of a hero's attack. Opening wraps this step and chooses the
 * target beforehand, because the invincibility counter depends on it.
 */
#include "objects/bases/CFloatingCharacter.h"

#include "engine/app/KZLog.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "stage/object/CKZObject.h"

void CFloatingCharacter::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    CKZCharacter::Process(self, other, stage, flag);
    // Process runs once per contact object, so counting only in the target's call lowers this once
    // a step, however many objects touch.
    if (self->m_pTargetHero && self->m_pTargetHero == other && self->m_nInvincible > 0) --self->m_nInvincible;
    // The stun counts in every call, not only the target's.
    if (self->m_nStun > 0) --self->m_nStun;
    if (self->m_nStun <= 0 && self->m_byAnimMode == 1) self->m_byAnimMode = 0;

    // A touching hero reacts, once for each box it touches.
    if (other->m_cBodyLetter != 'X' && IsHero(other)) {
        if (self->m_cBodyLetter != 'X' && RectsOverlap(&other->m_rcBody, &self->m_rcBody)) React(self, other, stage);
        if (self->m_cAttackLetter != 'X' && RectsOverlap(&other->m_rcBody, &self->m_rcAttack))
            React(self, other, stage);
    }

    // A hero's attack hits an enemy or a hazard.
    const bool victim = self->m_nCategory == CATEGORY_ENEMY || self->m_nCategory == CATEGORY_HAZARD;
    if (!AttackMeetsBody(other, self) || !IsHeroSide(other) || !victim || self->m_nInvincible > 0) return;
    self->SetAction(ACTION_DAMAGED);
    if (self->m_nHP != HP_EXPLODED) {
        // The + 1 makes an attack value of 0 still cost 1.
        LoseHp(self, other->m_nAttack + 1);
        self->m_nInvincible = 10;
    }
    // The attack object itself pays 1 for the hit; a hero striking directly does not.
    if (IsHeroAttack(other) && self->m_nHP != HP_EXPLODED) LoseHp(other, 1);
    if (IsHero(other))
        self->m_pTargetHero = other;
    else if (IsHero(other->m_pOwner))
        self->m_pTargetHero = other->m_pOwner;
    // Knock-back, by the attacker's action.
    const float f = self->m_fSpeedFactor;
    switch (other->m_nAction) {
        case ACTION_ATTACK:  // attacking leftwards
            self->m_nHSpeed = Shifted(self->m_nHSpeed, TruncToInt(f * -10.0f));
            self->m_byFacing = FACING_RIGHT;
            break;
        case ACTION_ATTACK + 1:
            self->m_nHSpeed = Shifted(self->m_nHSpeed, TruncToInt(f * 10.0f));
            self->m_byFacing = FACING_LEFT;
            break;
        default:
            // Pushes away from the other object: with self at 100, other at 140 and a factor of
            // 0.5, the shift is -5, to the left.
            self->m_nHSpeed = Shifted(self->m_nHSpeed, TruncToInt(f * (self->m_nX < other->m_nX ? -10.0f : 10.0f)));
            break;
    }
}

bool CFloatingCharacter::Opening(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    self->SelectTarget();
    CFloatingCharacter::Process(self, other, stage, flag);
    return kit::InTargetCall(self, other);
}

void CSettlingFloating::Move(CKZObject* self, CKZStage*) { kit::Settle(self); }
