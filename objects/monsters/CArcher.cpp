/*
 * Fires on the attack frame already reached, then picks the next command: attack when the hero is
 * near on screen, otherwise patrol.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"

void CArcher::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    DeathExplosion(self, 1113, 1.5f);
    // This runs before the stun check, so an archer stunned on frame 4 of its attack can still
    // shoot.
    if (OnceAt(self, ACTION_ATTACK, 4)) {
        Sound(self, 1111);
        SpawnBeside(self, TYPE_ARROW, {.left = 52, .right = 72, .dy = 38});
    }
    if (self->m_nStun > 0) return;
    if (self->m_nHP < 0) {
        self->m_byCommand = 0;
        self->SetAction(ACTION_DEATH);
        return;
    }
    if (ScreenDx(other, self) < 300 && ScreenDy(other, self) < 64) {
        Drive(self, CMD_ATTACK);
    } else {
        Patrol(self, other, 40);
        Drive(self, self->m_byCommand);
    }
}
