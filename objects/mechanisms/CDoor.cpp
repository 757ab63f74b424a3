#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/Standing.h"
#include "objects/kit/TypeIds.h"
#include "objects/mechanisms/Mechanisms.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kRiseSteps = 120;
constexpr int kRiseSound = 1219;

}  // namespace

// The door is a contact object in every step, so that every object in view meets it.
void CDoor::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    self->m_bContact = 1;
    self->SelectTarget();
    if (other == self) return;
    if (other->m_nTypeId == TYPE_SWITCH) self->m_bState = 1;  // only an on switch is a contact object
    if (!self->m_byFlag1) DoorBlock(self, other, false);
    if (!InTargetCall(self, other) || !self->m_bState) return;
    if (self->m_nLife >= kRiseSteps) {
        self->m_byFlag1 = 1;  // open
        return;
    }
    self->MoveUp(1);
    ++self->m_nLife;
    if (!self->m_bOnce2) {
        self->m_bOnce2 = 1;
        Sound(self, kRiseSound);
    }
}
