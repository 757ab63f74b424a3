/*
 * Runs one call of a stone that carries a hero and crumbles under him, with m_nLife as the
 * countdown kept between calls.
 */
#include "objects/kit/Contact.h"
#include "objects/kit/Standing.h"
#include "objects/platforms/Platforms.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kCrumbleCalls = 200;

}  // namespace

void CrumbleStep(CKZObject* self, CKZObject* other, CKZStage* stage) {
    using namespace kit;
    self->SelectTarget();
    if (!IsHero(other)) return;
    self->m_pCharacter->CKZCharacter::Process(self, other, stage, 0);  // both objects' box letters
    if (self->m_nLife > 0) --self->m_nLife;
    if (self->m_cBodyLetter != 'X' && BodyOverlaps(other, self->m_rcBody)) {
        other->m_bBlocked = 1;
        if (other->m_nY >= self->m_nY) return;
        Stand(self, other, 14);
        // Tested after the decrement, so a hero still standing when the count goes from 1 to 0
        // starts another 200 in that same call.
        if (self->m_nLife <= 0) {
            self->SetAction(ACTION_ATTACK);  // it crumbles
            self->m_nLife = kCrumbleCalls;
        }
        return;
    }
    if (self->m_nLife <= 0) self->SetAction(ACTION_READY);
}
