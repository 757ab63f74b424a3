/*
 * The step works on two levels. In the target hero's call the counters fall, an enemy turns and
 * the stun marks appear; in the calls of other contact objects too, overlapping boxes lead to
 * React or TakeHit. A hit makes the striking hero the target, which moves the counting into that
 * hero's calls. Opening chooses the target first, because Process compares it with other, which
 * must not be null.
 */
#include "objects/bases/CGroundCharacter.h"

#include "engine/app/KZLog.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

// Process counts the stun down before it looks, so a stun set to 390 is first seen as 389 and
// shows no ground mark, while one set to 391 does.
constexpr int kStunGroundAt = 390;  // the stun steps at which the stun marks appear
constexpr int kStunShockAt = 350;

}  // namespace

void CGroundCharacter::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    CKZCharacter::Process(self, other, stage, flag);
    if (self->m_pTargetHero && self->m_pTargetHero == other) {
        if (self->m_nInvincible > 0) --self->m_nInvincible;
        if (self->m_nStun > 0) --self->m_nStun;
        if (self->m_nHP > 0 && self->m_nCategory == CATEGORY_ENEMY && IsHero(other))
            self->m_byFacing = self->m_nX > other->m_nX ? FACING_LEFT : FACING_RIGHT;
        if (self->m_nStun > 0 && !self->m_bImmune) {
            CKZObject* mark = nullptr;
            if (self->m_nStun == kStunGroundAt)
                mark = Spawn(self, TYPE_EFFECT_GROUND, Shifted(self->m_nX, 180), Shifted(self->m_nY, 300));
            if (self->m_nStun == kStunShockAt)
                mark = Spawn(self, TYPE_EFFECT_SHOCK, Shifted(self->m_nX, 165), Shifted(self->m_nY, 130));
            if (mark) mark->m_pOwner = self;  // the mark follows the stunned enemy
        } else if (self->m_byAnimMode == 1) {
            self->m_byAnimMode = 0;
        }
    }

    // Touching objects of any category react, once for each box they touch.
    if (other->m_cBodyLetter != 'X') {
        if (self->m_cBodyLetter != 'X' && RectsOverlap(&other->m_rcBody, &self->m_rcBody)) React(self, other, stage);
        if (self->m_cAttackLetter != 'X' && RectsOverlap(&other->m_rcBody, &self->m_rcAttack))
            React(self, other, stage);
    }

    // Invincibility is not tested here, because TakeHit still wears down a shot that meets a
    // protected enemy.
    if (!self->m_bImmune && other->m_cAttackLetter != 'X' && RectsOverlap(&other->m_rcAttack, &self->m_rcBody) &&
        IsHeroSide(other) && self->m_sUntouchable <= 0 && self->m_nCategory == CATEGORY_ENEMY)
        TakeHit(self, other);
}

void CGroundCharacter::TakeHit(CKZObject* self, CKZObject* other) {
    using namespace kit;
    const bool exploded = self->m_nHP == HP_EXPLODED;
    if (self->m_nInvincible > 0) {
        if (IsHeroAttack(other) && !exploded) LoseHp(other, 1);
        return;
    }
    const bool body = self->m_cBodyLetter != 'X';
    if (body) {
        self->m_nStun = 0;
        self->m_nWalkCounter = 0;
        self->SetAction(ACTION_DAMAGED);
        // The added 1 makes an attack value of 0 cost one hit point, and a value of 4 cost five.
        if (!exploded) LoseHp(self, other->m_nAttack + 1);
    }
    // Without this, an attack box resting on the body would hurt the enemy again in every step.
    self->m_nInvincible = 30;
    if (IsHero(other))
        self->m_pTargetHero = other;
    else if (IsHero(other->m_pOwner))
        self->m_pTargetHero = other->m_pOwner;
    if (IsHeroAttack(other) && !exploded) LoseHp(other, 1);
    if (!body) return;

    // The spark: the hit sound is played through it.
    const int sparkX = Shifted(self->m_nX, 80 + crt::rand() % 50);
    const int sparkY = Shifted(self->m_nY, 120 + crt::rand() % 50);
    CKZObject* spark = Spawn(self, TYPE_EFFECT_ATTACK, sparkX, sparkY);
    // The damage is already done by now; without a spark only the sound, the push and the turn are
    // lost.
    if (!spark) return;
    spark->m_byFacing = self->m_byFacing;
    const float f = self->m_fSpeedFactor;
    const int action = other->m_nAction;
    HitSound(spark, self, other);
    if (IsBlow(other)) {
        if (!self->m_bState) {
            // Actions 1 and 29 push left, the other blows right: at a speed factor of 2, action 29
            // adds -20 to the speed.
            const float push = action == 1 ? -5.0f : action == 2 ? 5.0f : action == 29 ? -10.0f : 10.0f;
            self->m_nHSpeed = Shifted(self->m_nHSpeed, TruncToInt(push * f));
        }
        // The enemy is turned against the push, even when m_bState kept it from being pushed.
        self->m_byFacing = action == 1 || action == 29 ? FACING_RIGHT : FACING_LEFT;
    } else {
        if (IsHeroAttack(other) && !self->m_bState) {
            other->m_nHSpeed = 0;
            other->m_nVSpeed = 0;
        }
        if (IsHero(other) && self->m_nX < other->m_nX && !self->m_bState)
            self->m_nHSpeed = Shifted(self->m_nHSpeed, TruncToInt(-5.0f * f));
    }
    // Shots and spells sound but show no spark.
    if (IsHeroAttack(other)) spark->m_pStage->RemoveObject(spark);
}

void CGroundCharacter::Move(CKZObject* self, CKZStage*) {
    kit::Fall(self, {.add = 10, .limit = 0, .bits = CONTACT_GROUND});
    kit::ApplySpeeds(self, {.h = 1, .up = 20, .down = 50});
}

bool CGroundCharacter::Opening(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    self->SelectTarget();
    // The qualified name matters: a virtual call from a derived Process that uses Opening would
    // enter that Process again without end.
    CGroundCharacter::Process(self, other, stage, flag);
    return kit::InTargetCall(self, other);
}
