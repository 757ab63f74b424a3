#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace {

// The hop toward a hero at the same height, by the world distance to it in hundreds of pixels.
int HopSpeed(const CKZObject* self, const CKZObject* hero) {
    const std::int64_t apart = std::int64_t{self->m_nX} - hero->m_nX;
    switch ((apart < 0 ? -apart : apart) / 100) {
        case 1: return -400;
        case 2: return -500;
        case 3:
        case 4: return -600;
        default: return -300;
    }
}

// While it rises in a hop it drifts 3 pixels a step toward the hero, in legs of 60 steps.
void Drift(CKZObject* self, CKZObject* other) {
    int& leg = self->m_nWalkCounter;
    self->m_byCommand = CMD_ATTACK;
    if (leg == 0) {
        self->SelectTargetByHeight();
        const bool right = self->m_nX <= other->m_nX;
        right ? self->MoveRight(3) : self->MoveLeft(3);
        leg = right ? 60 : -60;
    } else if (leg < 0) {
        self->MoveLeft(3);
        ++leg;
    } else {
        self->MoveRight(3);
        --leg;
    }
}

}  // namespace

void CMarineman::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    DeathExplosion(self, 1116, 2.0f);
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (ScreenDx(other, self) <= 150 && ScreenDy(other, self) <= 64) {
        Drive(self, CMD_ATTACK);
    } else {
        const float speed = self->m_nSerial % 2 != 0 ? 1.0f : 2.0f;
        if (self->m_nVSpeed < -50) Drift(self, other);
        DriveAt(self, self->m_byCommand, speed);
        if (self->m_nLife < 1) {
            self->m_nLife = 50;
            if (self->m_wAirTime == 0) {
                const std::int64_t below = std::int64_t{self->m_nScreenY} - other->m_nScreenY;
                if (below < 65)
                    self->m_nVSpeed = HopSpeed(self, other);
                else
                    self->m_nVSpeed = -700;  // the hero is more than 64 pixels higher
            }
        }
    }
    if (OnceAt(self, ACTION_ATTACK, 1)) {
        Sound(self, 1115);
        SpawnBeside(self, TYPE_X_MARINEMANFIRE, {.left = 52, .right = 72, .dy = 55});
    }
}
