/*
 * Shared helpers burst a boss part, recognise one that has burst, and move parts by steps or
 * speeds.
 */
#include "objects/bosses/BossParts.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace boss {

bool Gone(const CKZObject* self) { return self->m_nHP == HP_EXPLODED; }

void Burst(CKZObject* self) {
    self->m_nHP = -1;
    kit::Explode(self, 1, 4.0f, 0);
}

bool BurstAtVictory(CKZObject* self, const CKZStage* stage) {
    if (!stage->m_bVictory) return false;
    Burst(self);
    return true;
}

void Approach(int& v, std::int64_t end, int dir, int step) {
    // Multiplying by dir lets one test serve both ways; a step above 1 may overshoot: 99 plus 2
    // passes 100.
    if (dir * (end - v) > 0) v = kit::Shifted(v, std::int64_t{dir} * step);
}

}  // namespace boss

void ArmMove(CKZObject* self) {
    self->m_byTileBits = CONTACT_GROUND;
    kit::ApplySpeeds(self, kBossDrift);
}
