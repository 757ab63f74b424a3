#include "objects/effects/Effects.h"
#include "objects/kit/Motion.h"

namespace {

constexpr float kGlowGrowth = 0.1f;  // a glowing puff grows by this much of its size a step

}  // namespace

void CPang::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    kit::RemoveAtFrame(self, kRow<201>.variant);
    if (self->m_byFlag1) kit::Grow(self, kGlowGrowth);
}
