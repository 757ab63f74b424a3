/*
 * Moves a flyer by its animation frame, down and forward in frame 0, up and more slowly forward in
 * frame 1. Once its hit points are gone it only falls, with m_nLife counting the steps of the
 * fall.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

void CAirman::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);
    if (self->m_nHP <= 0) {  // shot: it drops, and bursts a few steps later
        self->m_nHSpeed = 0;
        self->m_nY = Shifted(self->m_nY, 10);
        self->m_nLife = Shifted(self->m_nLife, 1);
        // Leaving the screen comes first, so it goes without a puff there. Otherwise a life that
        // began at 0 explodes on the 11th step, 110 pixels lower.
        if (self->m_nScreenY > 460) {
            stage->RemoveObject(self);
        } else if (self->m_nLife > 10) {
            self->m_nHP = -1;
            Explode(self, 1, 1.5f, 0);
        }
        return;
    }
    const int way = self->m_byFacing == FACING_RIGHT ? 1 : self->m_byFacing == FACING_LEFT ? -1 : 0;
    if (way == 0) return;
    if (self->m_nFrame == 0) {  // swoops down...
        self->m_nX = Shifted(self->m_nX, 4 * way);
        self->m_nY = Shifted(self->m_nY, 4);
    } else if (self->m_nFrame == 1) {  // ...and up
        self->m_nX = Shifted(self->m_nX, 2 * way);
        self->m_nY = Shifted(self->m_nY, -2);
    }
}
