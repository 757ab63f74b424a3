#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kShotSound = 1111;
constexpr int kHeatSound = 1189;  // the first runner of a round, and the start of the cool-down
constexpr int kHeatPerRunner = 100;
constexpr int kHottest = 600;     // above it the lamp is overheated; its cool-down starts from it
constexpr int kCool = 50;         // below it the cool-down is over

}  // namespace

// The heat is the special-attack steps field; the overheated flag the first type flag.
void CSignallamp::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    if (self->m_nLife > 0) --self->m_nLife;
    int& heat = self->m_nSPSteps;
    if (!self->m_byFlag1) {
        self->m_nDefaultAction = ACTION_ATTACK;  // lit
        self->SetAction(ACTION_ATTACK);
        if (self->m_nLife > 0) return;
        Sound(self, kShotSound);
        if (CKZObject* runner = Spawn(self, TYPE_SALTORN, Shifted(self->m_nX, 52), Shifted(self->m_nY, 38))) {
            runner->m_byFacing = FACING_RIGHT;
            runner->m_nParam1 = self->m_nParam1;
        }
        self->m_nLife = TrapInterval(self->m_nParam1);
        if (heat == 0) Sound(self, kHeatSound);
        heat = Shifted(heat, kHeatPerRunner);
        if (heat > kHottest) self->m_byFlag1 = 1;
        return;
    }
    if (heat > kHottest) {
        heat = kHottest;
        Sound(self, kHeatSound);
    }
    const int before = heat;
    heat = Shifted(heat, -1);
    if (before < kCool) {
        heat = 0;
        self->m_byFlag1 = 0;
        self->m_nDefaultAction = ACTION_READY;
        self->SetAction(ACTION_READY);
    }
}
