/*
 * Glides a missile that slows as its life runs down, until a hero's blow or the screen edge
 * removes it.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

void CTooth::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    // The result is kept rather than acted on, so that a blow counts even in a call that Opening
    // turns away.
    const bool targetCall = Opening(self, other, stage, flag);
    if (IsHero(other) && AttackMeetsBody(other, self)) {  // knocked away by a blow
        stage->RemoveObject(self);
        return;
    }
    if (!targetCall) return;
    ZeroHpToDying(self);
    const int step = self->m_nParam1;
    const bool right = self->m_byFacing == FACING_RIGHT;
    if (right || self->m_byFacing == FACING_LEFT) {
        Drive(self, right ? CMD_RIGHT : CMD_LEFT);
        self->m_nX = Shifted(self->m_nX, right ? step : -std::int64_t{step});
    }
    if (self->m_nLife > 0) --self->m_nLife;
    const int life = self->m_nLife;
    // Takes effect in the next step. From life 200 and parameter 4 it makes 20 steps of 4, 30 of
    // 3, 30 of 2, then steps of 1.
    self->m_nParam1 = life > 180 ? 4 : life > 150 ? 3 : life > 120 ? 2 : 1;
    if (OffScreenAhead(self, 641)) stage->RemoveObject(self);
}
