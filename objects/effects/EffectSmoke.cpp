/*
 * Pins the smoke to its owner in every call, or leaves it in place without one, then tests its end
 * frame.
 */
#include "objects/effects/Effects.h"

#include "objects/kit/Contact.h"

namespace {

constexpr int kLeftOfOwner = 10;

}  // namespace

void CEffectSmoke::Process(CKZObject* self, CKZObject*, CKZStage*, int) {
    if (const CKZObject* owner = self->m_pOwner) {
        self->m_nX = kit::Shifted(owner->m_nX, -kLeftOfOwner);
        self->m_nY = owner->m_nY;
    }
    kit::RemoveAtFrame(self, kRow<162>.variant);
}
