#include "objects/bosses/Bosses.h"
#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace {

constexpr int kLandFrame = 4;     // the Jump frame at which it lands somewhere else
constexpr int kLeapHeight = 200;  // it lands this far above its first place

}  // namespace

// It has no attack objects: it leaps about (kit::Leap) and strikes with its own frames.
void DemborAct(CKZObject* self, CKZObject*, CKZStage*) {
    if (kit::InAction(self, ACTION_JUMP)) kit::Leap(self, kLandFrame);
}

void DemborMove(CKZObject* self, CKZStage*) {
    CBossCharacter::Fall(self);
    const std::int64_t top = std::int64_t{self->m_nSpawnY} - kLeapHeight;
    if (self->m_nY < top) self->m_nY = static_cast<int>(top);
}
