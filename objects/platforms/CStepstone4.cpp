#include "objects/kit/Standing.h"
#include "objects/platforms/Platforms.h"
#include "stage/object/CKZObject.h"

namespace {

// A pattern that travels in legs: its axis, pixels a call, whether its first leg goes back (up
// or left), and the timer (3 a call whatever the pixels) at which a leg ends.
struct StoneLeg {
    int pattern;
    bool vertical;
    int pixels;
    bool firstBack;
    int end;
};

constexpr StoneLeg kStoneLegs[] = {
    //  p  vertical px  back   end
    {0,  false,   3,  false, 201},  // 201 pixels right, then left: 67 calls a leg
    {1,  true,    3,  true,  501},  // 501 up, then down: 167 calls
    {10, true,    5,  false, 301},  // 505 down, then up: 101 calls
};
constexpr int kTimerStep = 3;
constexpr int kFollowPixels = 2;  // any other pattern: the way the rider faces

const StoneLeg* StoneLegOf(int p) {
    for (const StoneLeg& leg : kStoneLegs)
        if (leg.pattern == p) return &leg;
    return nullptr;
}

void Shift(CKZObject* o, bool vertical, bool back, int pixels) {
    if (vertical)
        back ? o->MoveUp(pixels) : o->MoveDown(pixels);
    else
        back ? o->MoveLeft(pixels) : o->MoveRight(pixels);
}

}  // namespace

// The stone moves only in its target's call; the rider moves in every call that carries it.
void CStepstone4::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    self->SelectTarget();
    if (!kit::StandsOn(other, self)) return;
    kit::Stand(self, other, 15);
    const bool stoneMoves = other == self->m_pTargetHero;
    if (const StoneLeg* leg = StoneLegOf(self->m_nParam1)) {
        const bool back = (self->m_bState != 0) != leg->firstBack;
        if (stoneMoves) Shift(self, leg->vertical, back, leg->pixels);
        Shift(other, leg->vertical, back, leg->pixels);
        self->m_nLife += kTimerStep;
        if (self->m_nLife >= leg->end) {
            self->m_nLife = 0;
            self->m_bState = self->m_bState ? 0 : 1;
        }
        return;
    }
    const bool left = other->m_byFacing & FACING_LEFT, right = other->m_byFacing & FACING_RIGHT;
    if (!left && !right) return;
    if (stoneMoves) Shift(self, false, left, kFollowPixels);
    Shift(other, false, left, kFollowPixels);
}
