#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"

void CBadMummy::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    // Its base step runs again: its invincibility and stun count down twice a world step, and a
    // hero shot that meets it while it is invincible is spent twice.
    CGroundCharacter::Process(self, other, stage, flag);
    if (self->m_nHP == 0) {
        self->m_nHP = HP_ENDLESS;
        Sound(self, 1143);
        Explode(self, 1, 1.5f, 0);
    }
    if (self->m_nHP < 0) {
        self->m_byCommand = 0;
        self->SetAction(ACTION_DEATH);
    } else {
        if (self->m_nLife > 0) --self->m_nLife;
        if (ScreenDx(other, self) < 300 && ScreenDy(other, self) < 64 && self->m_nLife < 1) {
            self->m_nLife = 300;
            Drive(self, CMD_ATTACK);
        } else {
            self->m_byCommand = 0;
        }
    }
    if (OnceAt(self, ACTION_ATTACK, 4)) {
        Sound(self, 1142);
        if (self->m_byFacing == FACING_LEFT || self->m_byFacing == FACING_RIGHT)
            SpawnBeside(self, TYPE_BUG, {.left = 42, .right = 62, .dy = 48});
        else
            Spawn(self, TYPE_BUG, self->m_nX, self->m_nY);
    }
}
