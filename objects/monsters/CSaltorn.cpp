/*
 * Drives the monster one way, set by its placement parameter, except while stunned; odd serial
 * numbers run at factor 4, even ones at 5.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"

void CSaltorn::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    DriveAt(self, self->m_nParam1 == 0 ? CMD_LEFT : CMD_RIGHT, self->m_nSerial % 2 != 0 ? 4.0f : 5.0f);
}
