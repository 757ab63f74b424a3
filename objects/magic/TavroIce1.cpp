#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/magic/Magic.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kSlide = 4;                              // pixels a step toward its facing
constexpr kit::ScreenArea kScreen{50, INT32_MIN, INT32_MAX, 430};  // where it may go on the screen

// The block shatters: Death, no more moves.
void Shatter(CKZObject* self) {
    kit::Kill(self);
}

}  // namespace

void CTavroIce1::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (other->m_nTypeId == self->m_nTypeId) return;
    if (self->m_nFrame >= kRow<166>.variant) {
        self->m_nHP = -1;
        stage->RemoveObject(self);
        return;
    }
    if (!Opening(self, other, stage, flag)) return;
    if (self->m_nLife > 0) --self->m_nLife;
    self->m_bContact = 1;
    if (self->m_nHP >= 0) {
        // It slides by itself and steers the same way, falling by its parameter.
        const int dx = self->m_byFacing == FACING_LEFT ? -kSlide : self->m_byFacing == FACING_RIGHT ? kSlide : 0;
        if (dx != 0) {
            self->m_byCommand = dx < 0 ? CMD_LEFT : CMD_RIGHT;
            self->m_nX = Shifted(self->m_nX, dx);
            self->Control();
            self->m_nY = Shifted(self->m_nY, std::int64_t{self->m_nParam1} + 1);
        }
    } else {
        Die(self);
    }
    if (Landed(self)) Shatter(self);
    if (self->m_bBlocked) {
        self->m_bBlocked = 0;
        Shatter(self);
    }
    if (OffScreen(self, kScreen)) Shatter(self);
}

void CTavroIce1::Move(CKZObject* self, CKZStage*) {
    self->m_nFallCounter = 1;
    self->MoveDown(1);
    kit::ResolveTiles(self);
}
