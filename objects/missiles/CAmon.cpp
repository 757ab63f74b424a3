/*
 * Flies in legs of 100 steps, choosing a target and a new leg whenever the counter is back at 0.
 * The sign of m_nWalkCounter holds the leg's direction, and its size the way left.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"

void CAmon::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (DeathExplosion(self, 1133, 1.5f)) return;
    if (!Opening(self, other, stage, flag)) return;
    int& leg = self->m_nWalkCounter;
    const bool leftOfHero = self->m_nX <= other->m_nX;
    if (leg > 0) {
        Drive(self, CMD_LEFT);
        self->m_nHSpeed = Shifted(self->m_nHSpeed, 5);
        leg -= 2;
        // It climbs 2 while still on the side of the hero where the leg began, and sinks 4 once
        // past.
        self->m_nY = Shifted(self->m_nY, leftOfHero ? -2 : 4);
    } else if (leg < 0) {
        Drive(self, CMD_RIGHT);
        self->m_nHSpeed = Shifted(self->m_nHSpeed, -5);
        leg += 2;
        self->m_nY = Shifted(self->m_nY, leftOfHero ? 4 : -2);
    } else {
        self->SelectTargetByHeight();
        leg = self->m_nX < other->m_nX ? 200 : -200;
    }
}
