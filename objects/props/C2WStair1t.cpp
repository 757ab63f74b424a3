/*
 * Sets the on-stairs flag of whatever touches the stairs, and their draw order with it; attack,
 * body and third box are tested in turn, and the last one touched wins.
 */
#include "objects/kit/Contact.h"
#include "objects/props/Props.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kBehindHeroes = 0;
constexpr int kBeforeHeroes = 3;

// Each write of the flag also places the stairs behind or before the heroes.
void OnStairs(CKZObject* stairs, CKZObject* other, bool on) {
    other->m_bOnStairs = on ? 1 : 0;
    stairs->m_nDrawOrder = on ? kBehindHeroes : kBeforeHeroes;
}

}  // namespace

void C2WStair1t::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    if (BodyOverlaps(other, self->m_rcAttack)) {
        const BYTE upLeft = CMD_UP | CMD_LEFT;
        // Up and left must both be held to get off here; up alone keeps the object on.
        OnStairs(self, other, (other->m_byCommand & upLeft) != upLeft);
        if (InAction(other, ACTION_JUMP)) OnStairs(self, other, false);
    }
    if (BodyOverlaps(other, self->m_rcBody)) OnStairs(self, other, true);
    if (BodyOverlaps(other, self->m_rcThird)) OnStairs(self, other, false);
}
