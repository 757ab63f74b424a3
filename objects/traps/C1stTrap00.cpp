#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kPause = 300;      // steps between two snaps of the trap that snaps by itself
constexpr int kBehind = 0;       // draw orders: behind the heroes while it waits,
constexpr int kOverHeroes = 3;   // over them while it snaps

}  // namespace

// First placement parameter 0: it snaps by itself every 300 steps; 1: whenever a contact object
// touches it (a hero, or any other); other values: never.
void C1stTrap00::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    Opening(self, other, stage, flag);
    CountInTargetCall(self, other);
    if (self->m_nParam1 == 0) {
        if (self->m_nLife <= 0) {
            self->m_nLife = kPause;
            Drive(self, CMD_ATTACK);
        } else {
            self->m_byCommand = 0;
        }
    } else if (self->m_nParam1 == 1) {
        if (BodyOverlaps(other, self->m_rcBody))
            Drive(self, CMD_ATTACK);
        else
            self->m_byCommand = 0;
    }
    if (InAction(self, ACTION_READY))
        self->m_nDrawOrder = kBehind;
    else if (InAction(self, ACTION_ATTACK))
        self->m_nDrawOrder = kOverHeroes;
}
