// What the traps share, and the traps that repeat after a pause: the fire traps and the wall
// turrets.
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"

#include <iterator>

namespace {

constexpr int kShotSound = 1111;

// The flame: Attack, and the pause starts again.
void Burst(CKZObject* self) {
    self->SetAction(ACTION_ATTACK);
    self->m_nLife = TrapInterval(self->m_nParam1);
}

}  // namespace

void CountInTargetCall(CKZObject* self, const CKZObject* other) {
    // Stops at 0 and never goes below, so callers find the pause run out in the same call that
    // takes the last step off it.
    if (self->m_pTargetHero && self->m_pTargetHero == other && self->m_nLife > 0) --self->m_nLife;
}

void MarkGrounded(CKZObject* self) { self->m_byTileBits = CONTACT_GROUND; }

int TrapInterval(int param) {
    static constexpr int kSteps[] = {200, 50, 100, 150, 200, 250, 300, 400, 500, 1000};
    // Parameter 0 gives 200 steps, 1 gives 50 and 9 gives 1000; a negative one or 10 and above
    // falls back to 50 instead of reading past the table.
    return param >= 0 && param < static_cast<int>(std::size(kSteps)) ? kSteps[param] : 50;
}

void CComFiretrap::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    Opening(self, other, stage, flag);
    CountInTargetCall(self, other);
    if (self->m_nLife <= 0) Burst(self);
}

void WallFireStep(CKZObject* self) {
    if (self->m_nLife > 0) --self->m_nLife;
    // Tested after the countdown, not as its else: a pause of 50 bursts again in the 50th call
    // after the last burst.
    if (self->m_nLife <= 0) Burst(self);
}

void TurretStep(CKZObject* self, const CKZObject* other, const TurretRule& rule) {
    using namespace kit;
    CountInTargetCall(self, other);
    if (self->m_nLife > 0) return;
    Sound(self, kShotSound);
    if (CKZObject* missile = Spawn(self, rule.missile, Shifted(self->m_nX, rule.dx), Shifted(self->m_nY, rule.dy)))
        missile->m_byFacing = rule.facing;
    // Restarted even when no missile was spawned, so a failed shot waits out a full pause instead
    // of sounding again in the next call.
    self->m_nLife = TrapInterval(self->m_nParam1);
}
