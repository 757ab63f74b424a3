/*
 * Removes a stun mark when its owner no longer qualifies, and otherwise counts down its life.
 */
#include "objects/effects/Effects.h"

#include "objects/kit/Contact.h"

void CEffectShock::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    const CKZObject* owner = self->m_pOwner;
    if (owner && !(owner->m_nStun > 0 && owner->m_bEnabled && owner->m_nHP >= 0)) {
        stage->RemoveObject(self);  // the stun is over or the enemy is gone
        return;
    }
    const int life = self->m_nLife;
    self->m_nLife = kit::Shifted(life, -1);
    // Tests the value from before the decrement, so a life of 0 lasts one more call.
    if (life < 0) stage->RemoveObject(self);
}
