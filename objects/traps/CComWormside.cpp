#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kPause = 50;         // steps between two strikes
constexpr int kBittenSteps = 100;  // the invincibility a bite leaves

}  // namespace

void CComWormside::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (BodyOverlaps(other, self->m_rcBody)) {
        if (self->m_nLife <= 0) {
            self->m_nLife = kPause;
            Drive(self, CMD_ATTACK);
            self->SetAction(ACTION_ATTACK);
        }
    } else {
        self->m_byCommand = 0;
    }
    // The bite: whatever the jaws meet, unless it is still invincible; no other rule of the
    // heroes' hurts holds it back.
    if (BodyOverlaps(other, self->m_rcAttack) && other->m_nInvincible <= 0)
        HurtHero(other, self->m_cAttackLetter, Shifted(self->m_nAttack, 1), kBittenSteps, false);
    self->m_bOnce2 = 1;
}
