#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kHop = -500;   // the vertical speed it leaves a floor with
constexpr int kRoll = 60;    // its horizontal speed, given again every step

}  // namespace

void CComBall::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);
    if (self->m_nHP < 0) Die(self);
    if (Landed(self)) self->m_nVSpeed = kHop;
    self->m_nHSpeed = self->m_byFacing == FACING_LEFT ? -kRoll : kRoll;  // rolling on while it dies
}

// Every second step: the fall, then the speeds. The life timer tells the steps apart.
void CComBall::Move(CKZObject* self, CKZStage*) {
    if (self->m_nLife < 1) {
        ++self->m_nLife;
        return;
    }
    self->m_nLife = 0;
    kit::Fall(self, {.add = 1, .limit = 0, .bits = CONTACT_AIR});
    kit::ApplySpeeds(self, {.h = 20, .up = 10, .down = 50});
}
