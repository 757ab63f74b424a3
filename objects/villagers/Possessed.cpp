#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/villagers/Villagers.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kToothFrame = 3;      // the frame of its blow on which the old one throws a tooth

bool Near(const CKZObject* self, const CKZObject* hero, const PossessedRule& rule) {
    using namespace kit;
    if (ScreenDy(hero, self) > rule.reachY) return false;
    if (rule.reachX > 0) return ScreenDx(hero, self) <= rule.reachX;
    return self->m_nScreenX >= rule.bandLeft && self->m_nScreenX <= rule.bandRight;
}

// Beaten: gone in a puff of smoke, and the villager it was is free, facing its way and running
// off the way its placement says.
void TurnBack(CKZObject* self, CKZStage* stage, const PossessedRule& rule) {
    using namespace kit;
    Sound(self, 1153);
    stage->RemoveObject(self);
    if (CKZObject* smoke = Spawn(self, TYPE_EFFECT_SMOKE, Shifted(self->m_nX, 30), Shifted(self->m_nY, 60)))
        smoke->m_pOwner = self;
    self->m_bState = 1;
    if (CKZObject* freed = Spawn(self, rule.turnsInto, Shifted(self->m_nX, 30), Shifted(self->m_nY, 30))) {
        freed->m_byFacing = self->m_byFacing;
        freed->m_nParam1 = self->m_nParam1;
    }
}

}  // namespace

void PossessedStep(CKZObject* self, CKZObject* other, CKZStage* stage, const PossessedRule& rule) {
    using namespace kit;
    ZeroHpToDying(self);
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (Near(self, other, rule)) {
        if (self->m_nLife <= 0) {
            self->m_nLife = rule.cooldown;
            Drive(self, CMD_ATTACK);
        } else {
            self->m_byCommand = 0;
        }
    } else {
        Patrol(self, other, rule.leg);
        DriveAt(self, self->m_byCommand, rule.walkSpeed);
    }
    if (rule.throwsTooth && OnceAt(self, ACTION_ATTACK, kToothFrame)) {
        Sound(self, 1216);
        SpawnBeside(self, TYPE_TOOTH, {.left = 30, .right = 85, .dy = 70});
    }
    if (self->m_nHP < 0 && !self->m_bState) TurnBack(self, stage, rule);
}
