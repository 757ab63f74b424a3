#include "objects/kit/Checks.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/mechanisms/Mechanisms.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kDropSteps = 400;       // it opens after dropping this long
constexpr int kOpenSounds[] = {1187, 1188};

}  // namespace

void CJail::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    self->SelectTarget();
    if (other == self) return;
    self->m_bContact = self->m_byFlag1 ? 0 : 1;  // closed, the villagers in view see it
    if (other->m_nTypeId == TYPE_SWITCH) self->m_bState = 1;  // only an on switch is a contact object
    if (other == self->m_pTargetHero && self->m_bState) {
        if (self->m_byTileBits & CONTACT_GROUND) self->m_nLife = kDropSteps + 1;
        if (self->m_nLife > kDropSteps) {
            self->m_byFlag1 = 1;
        } else {
            self->MoveDown(1);
            ++self->m_nLife;
        }
    }
    // Landing (its air time, counted by MoveDown, back below 10) opens it with its sounds.
    if (kit::Touchdown(self)) {
        self->m_byFlag1 = 1;
        for (int sound : kOpenSounds) kit::Sound(self, sound);
    }
}
