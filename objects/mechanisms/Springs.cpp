// The jump pad and the side springs: each springs (its Attack) under a hero it throws, and the
// hero's next action runs at half its frame durations.
#include "objects/kit/Contact.h"
#include "objects/mechanisms/Mechanisms.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace {

// The spring's own show, and the hero's quick next action.
void Spring(CKZObject* self, CKZObject* hero) {
    self->m_bOnce2 = 1;
    self->SetAction(ACTION_ATTACK);
    hero->m_byAnimMode = 3;
}

}  // namespace

// Only a hero standing on the pad, its x within the pad's body box, and not dying.
void CComJump00::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    const RECT& pad = self->m_rcBody;
    if (!BodyOverlaps(other, pad) || !IsHero(other) || InAction(other, ACTION_DEATH)) return;
    if (other->m_nX <= pad.left || other->m_nX >= pad.right || other->m_nY >= pad.top) return;
    Spring(self, other);
    const std::int64_t p = self->m_nParam1;
    other->m_nVSpeed = p == 0 ? -510 : Clamped(-610 - 100 * p);
}

void SideSpring(CKZObject* self, CKZObject* other) {
    using namespace kit;
    if (!BodyOverlaps(other, self->m_rcBody) || !IsHero(other)) return;
    Spring(self, other);
    other->SetAction(ACTION_SLIDING);
    other->m_nHSpeed = Clamped(-310 - 100 * std::int64_t{self->m_nParam1});
}
