/*
 * Carries or crushes whichever object each call brings, while the trap's own fall or rise advances
 * only in the target's call.
 */
#include "objects/crushers/Crushers.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Standing.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

void CDowntrap::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    self->m_bContact = 1;
    self->SelectTarget();
    if (other == self || IsHeroAttack(other) || other->m_bHurtOnTouch) return;
    // Its top carries: above the middle of its body box.
    const std::int64_t middle = (std::int64_t{self->m_rcBody.top} + self->m_rcBody.bottom) / 2;
    if (BodyOverlaps(other, self->m_rcBody) && other->m_nY < middle) Stand(self, other, 14);
    if (!self->m_bState) crusher::Crush(self, other, false);
    if (!InTargetCall(self, other)) return;
    if (self->m_bState) {
        crusher::Rise(self, kDowntrapRule);
    } else if (crusher::Falling(self)) {
        // The timer gains 2 for every 4 pixels, so a fall from 0 that meets no floor takes 201
        // steps, 804 pixels, to exceed 400.
        self->MoveDown(4);
        self->m_nLife += 2;
    }
    crusher::LandingSound(self);
}
