/*
 * Steers a flyer in legs of 200 steps, gaining speed toward the side where the target stood when
 * the leg began. Process only changes the speed across and nudges the height; Move applies the
 * speeds. A dead one skips the steering and falls until it leaves the screen.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

void CBug::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);
    if (self->m_nHP < 0) {
        self->m_nHSpeed = 0;
        self->m_nY = Shifted(self->m_nY, 15);
        if (self->m_nScreenY >= 461) stage->RemoveObject(self);
        return;
    }
    int& leg = self->m_nWalkCounter;
    if (leg > 0) {
        self->m_byFacing = FACING_RIGHT;
        self->m_nHSpeed = Shifted(self->m_nHSpeed, 10);
        --leg;
        // Climbs a pixel until it has passed the hero, then sinks a pixel; the other leg mirrors
        // this.
        self->m_nY = Shifted(self->m_nY, self->m_nX > other->m_nX ? 1 : -1);
    } else if (leg < 0) {
        self->m_byFacing = FACING_LEFT;
        self->m_nHSpeed = Shifted(self->m_nHSpeed, -10);
        ++leg;
        self->m_nY = Shifted(self->m_nY, self->m_nX <= other->m_nX ? 1 : -1);
    } else {
        self->SelectTargetByHeight();
        leg = self->m_nX < other->m_nX ? 200 : -200;
    }
}

void CBug::Move(CKZObject* self, CKZStage*) {
    // A copy, so the thrown bug's vertical values do not reach the shared rule.
    kit::SpeedRule drift = kFlyerDrift;
    if (self->m_byFlag1 == 1) {  // thrown: it flies its vertical speed too
        drift.up = 20;
        drift.down = 50;
    }
    kit::ApplySpeeds(self, drift);
}
