/*
 * Flies straight ahead by its facing and sinks toward a target below it. Death stops the flight
 * across and adds a fall of 15 pixels a step, but the dive at the end still applies.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

void CFalcon::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    DeathExplosion(self, 1123, 2.0f);
    if (self->m_nHP < 0) {
        self->m_nHSpeed = 0;
        self->m_nY = Shifted(self->m_nY, 15);
        if (self->m_nScreenY > 460) stage->RemoveObject(self);
    } else if (self->m_byFacing == FACING_RIGHT || self->m_byFacing == FACING_LEFT) {
        self->m_nX = Shifted(self->m_nX, self->m_byFacing == FACING_RIGHT ? 5 : -5);
    }
    // It dives at a hero below it, faster when the hero is near.
    if (self->m_nY >= other->m_nY) return;
    // With a parameter of 0 it sinks 4 pixels at 150 apart and 2 at 151; a parameter of 3 makes
    // that 7 and 5.
    const std::int64_t apart = std::int64_t{self->m_nX} - other->m_nX;
    const bool near = apart >= -150 && apart <= 150;
    self->m_nY = Shifted(self->m_nY, std::int64_t{self->m_nParam1} + (near ? 4 : 2));
}
