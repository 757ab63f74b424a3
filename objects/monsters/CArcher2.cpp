/*
 * While it has an owner pot, the archer is pinned to the pot's position each step and removed once
 * the pot breaks; with no owner it runs into a screen band and shoots in bursts.
 */
#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

// The band of the screen the archer shoots from once its pot is gone.
constexpr int kBandLeft = 201;
constexpr int kBandRight = 440;

}  // namespace

void CArcher2::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    if (self->m_nHP < 0) {
        self->m_nHP = -1;
        stage->RemoveObject(self);
        return;
    }
    if (self->m_nLife > 0) --self->m_nLife;
    if (const CKZObject* pot = self->m_pOwner) {
        if (pot->m_nHP < 0) {  // broken: the archer goes with it
            stage->RemoveObject(self);
            return;
        }
        // Zero makes the timer reload to 200 below on every step, so inside the band a potted
        // archer never reaches the pause.
        self->m_nLife = 0;
        self->m_nX = pot->m_nX;
        self->m_nY = Shifted(pot->m_nY, 10);
    }
    if (self->m_bState) {
        stage->RemoveObject(self);
        return;
    }
    if (self->m_nLife < 1) self->m_nLife = 200;
    if (self->m_nScreenX >= kBandRight || self->m_nScreenX < kBandLeft) {
        Drive(self, self->m_nX <= other->m_nX ? CMD_RIGHT : CMD_LEFT);
    } else {
        // The timer also drops above, so it falls by 2 a step here: 200, 198 ... 102 attack for 50
        // steps, then 100 ... 2 pause for 50.
        const int life = self->m_nLife--;
        if (life > 100) {
            Drive(self, CMD_ATTACK);
            self->m_byCommand = 0;
        }
    }
    if (OnceAt(self, ACTION_ATTACK, 4)) SpawnBeside(self, TYPE_ARROW, {.left = 50, .right = 50, .dy = 38, .none = 50});
}
