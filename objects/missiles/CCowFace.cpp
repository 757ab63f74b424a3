#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"

namespace {

// The height a step by the last digit of the placement parameter: 0..4 sink 5..1 pixels, 5..8
// climb 1..4 (9 speeds it up instead).
constexpr int kSlope[10] = {5, 4, 3, 2, 1, -1, -2, -3, -4, 0};
constexpr int kStep = 3;
constexpr int kFast = 10;  // more pixels a step with the digit 9

}  // namespace

void CCowFace::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    const bool right = self->m_byFacing == FACING_RIGHT;
    const bool facing = right || self->m_byFacing == FACING_LEFT;
    const int digit = static_cast<int>(static_cast<unsigned>(self->m_nParam1) % 10u);
    int by = kStep + (digit == 9 ? kFast : 0);
    if (facing) {
        Drive(self, right ? CMD_RIGHT : CMD_LEFT);
        self->m_nX = Shifted(self->m_nX, right ? by : -by);
    }
    self->m_nY = Shifted(self->m_nY, kSlope[digit]);
}
