/*
 * Takes a switch from ready through move to death, its on state, one stage for each call in which
 * a hero-side attack reaches its body.
 */
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/mechanisms/Mechanisms.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kTurnSounds[] = {104703, 104713};

}  // namespace

void CSwitch::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    if (self->m_nDefaultAction == ACTION_DEATH) self->m_bContact = 1;  // on
    if (!AttackReaches(other, self->m_rcBody) || !IsHeroSide(other)) return;
    if (self->m_nDefaultAction == ACTION_READY) {  // off: the first blow turns it
        if (!self->m_bOnce2) {
            self->m_bOnce2 = 1;
            for (int sound : kTurnSounds) Sound(self, sound);
        }
        self->m_nDefaultAction = ACTION_MOVE;
        // Without this return the same call would go on to the next test and turn the switch on at
        // once.
        return;
    }
    if (self->m_nDefaultAction == ACTION_MOVE) self->m_nDefaultAction = ACTION_DEATH;  // the second turns it on
    self->m_bState = 1;
    self->m_bContact = 1;
}
