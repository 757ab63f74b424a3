#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace {

constexpr int kSpeedUpEvery = 50;  // the timer between two speed-ups

// The second placement parameter lets the first (the speed, less 1) grow while it is below 15
// (1) or 20 (2); any other value keeps the speed it was placed with.
bool SpeedsUp(int param1, int param2) { return (param2 == 1 && param1 < 15) || (param2 == 2 && param1 < 20); }

// Its way by its speed, through walls and all; then the timer, and a speed-up when it runs out.
void Roll(CKZObject* self) {
    using namespace kit;
    const int by = Shifted(self->m_nParam1, 1);
    if (self->m_byFacing == FACING_RIGHT)
        self->m_nX = Shifted(self->m_nX, by);
    else if (self->m_byFacing == FACING_LEFT)
        self->m_nX = Shifted(self->m_nX, -std::int64_t{by});
    if (self->m_nLife < 1) {
        self->m_nLife = kSpeedUpEvery;
        if (SpeedsUp(self->m_nParam1, self->m_nParam2)) ++self->m_nParam1;
    } else {
        --self->m_nLife;
    }
}

}  // namespace

void C1stRollingstone::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    Opening(self, other, stage, flag);
    if (self->m_pTargetHero && self->m_pTargetHero == other) Roll(self);
    ZeroHpToDying(self);
    self->m_byAnimMode = 0;
    if (self->m_nHP < 0) Die(self);
}

// It falls ever faster until a floor stops it; its vertical speed moves it too, its horizontal
// speed (the knock-back of a blow) does not.
void C1stRollingstone::Move(CKZObject* self, CKZStage*) {
    kit::Fall(self, {.add = 1, .limit = 0, .bits = CONTACT_AIR});
    kit::ApplySpeeds(self, {.h = 0, .up = 20, .down = 50});
}
