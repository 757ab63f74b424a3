#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/traps/Traps.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kPause = 400;   // calls after a prick before the next may come
constexpr int kChance = 80;   // one chance in this many a call

}  // namespace

// Its pause counts in every call, whatever the other object; it pricks only what touches it.
void CBadcactus::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    Opening(self, other, stage, flag);
    if (self->m_nLife > 0) --self->m_nLife;
    if (!BodyOverlaps(other, self->m_rcBody)) return;
    if (self->m_nLife > 0) {
        self->m_byCommand = 0;
        return;
    }
    if (crt::rand() % kChance != 0) return;
    self->m_nLife = kPause;
    Drive(self, CMD_ATTACK);
    self->SetAction(ACTION_ATTACK);
}
