#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"

namespace {

void Step(CKZObject* self, CKZObject* other) {
    using namespace kit;
    DeathExplosion(self, 1131, 1.5f);
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (ScreenDx(other, self) <= 180 && ScreenDy(other, self) <= 64) {
        if (self->m_nLife < 1) {
            // The world x picks the blow: even strikes close by, odd shoots the sting.
            const bool strike = self->m_nX % 2 == 0;
            self->SetAction(strike ? ACTION_ATTACK : ACTION_SP_ATTACK);
            self->m_nLife = strike ? 150 : 100;
        }
    } else if (InAction(self, ACTION_MOVE)) {
        if (self->m_nFrame >= 4) {
            Patrol(self, other, 100);
            DriveAt(self, self->m_byCommand, self->m_nSerial % 2 != 0 ? 1.0f : 2.0f);
        } else {
            self->m_byCommand = 0;
        }
    }
    if (OnceAt(self, ACTION_SP_ATTACK, 4)) {
        Sound(self, 1129);
        if (CKZObject* sting = SpawnBeside(self, TYPE_AFOPIS_STING, {.left = 50, .right = 300, .dy = 80}))
            sting->m_nHSpeed = self->m_byFacing == FACING_LEFT ? -150 : 150;
    }
}

}  // namespace

void CAfopis::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (Opening(self, other, stage, flag)) Step(self, other);
    // In every call: while its blow lands (Attack, frame 4) it counts as an attack object, which
    // the ground base does not damage; else it is an enemy again.
    const bool striking = kit::InAction(self, ACTION_ATTACK) && self->m_nFrame == 4;
    self->m_nCategory = striking ? CATEGORY_HERO_ATTACK : CATEGORY_ENEMY;
    self->m_bContact = 0;
}
