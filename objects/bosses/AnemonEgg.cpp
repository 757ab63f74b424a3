/*
 * An egg falls until a hit, a landing or an obstacle kills it, and its death spawns one gas cloud
 * that swells, drifts and expires. The death checks come before the spawn, so a death they cause
 * can release the gas in the same call.
 */
#include "objects/bosses/BossAttacks.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <climits>

namespace {

// The screen an egg stays on: screen x 0..640, screen y below 481.
constexpr kit::ScreenArea kEggScreen{0, INT_MIN, 640, 480};
constexpr kit::SpeedRule kEggDrift{.h = 20, .up = 20, .down = 80};
// Over 200 steps this adds 1.0 to the draw scale.
constexpr float kGasSwell = 0.005f;  // the gas's draw scale grows by this a step

}  // namespace

void CAnemonEgg::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);
    if (self->m_nHP < 0) Die(self);
    if (Landed(self)) Kill(self);
    if (self->m_bBlocked) {
        self->m_bBlocked = 0;
        Kill(self);
    }
    // m_bOnce keeps a Death lasting many steps from spawning gas in each of them.
    if (InAction(self, ACTION_DEATH) && !self->m_bOnce) {
        self->m_bOnce = 1;
        if (CKZObject* gas = Spawn(self, TYPE_ANEMON_EGGGAS, Shifted(self->m_nX, 170), Shifted(self->m_nY, 170))) {
            gas->m_byFacing = self->m_byFacing;
            gas->m_pOwner = self;
            gas->m_nParam1 = crt::rand() & 1;
        }
    }
    // An egg that leaves the screen alive is removed without gas.
    if (OffScreen(self, kEggScreen)) stage->RemoveObject(self);
}

void CAnemonEgg::Move(CKZObject* self, CKZStage*) {
    // A dead egg stays where it died while its Death plays.
    if (self->m_nHP < 1) return;
    kit::Fall(self, {.add = 1, .limit = 0, .bits = CONTACT_AIR});
    kit::ApplySpeeds(self, kEggDrift);
}

void CAnemonEgggas::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    if (self->m_nLife > 0) --self->m_nLife;
    self->m_fScale += kGasSwell;
    self->m_nX = kit::Shifted(self->m_nX, self->m_nParam1 ? -1 : 1);
    if (self->m_nLife < 1 || self->m_nHP <= 0) stage->RemoveObject(self);
}
