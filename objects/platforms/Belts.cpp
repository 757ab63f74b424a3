#include "objects/kit/Contact.h"
#include "objects/kit/Standing.h"
#include "objects/platforms/Platforms.h"
#include "stage/object/CKZObject.h"

#include <iterator>

namespace {

constexpr int kPush[] = {1, 2, 3, 4, 5, 10};  // pixels a call by the first placement parameter

}  // namespace

void BeltStep(CKZObject* self, CKZObject* other, const BeltRule& rule) {
    using namespace kit;
    self->SelectTarget();
    if (!IsHero(other)) return;
    const RECT& belt = self->m_rcBody;
    // The hero's x within the belt, unless it is past the outer edge of an end piece.
    const bool pastEnd = (rule.end == BeltEnd::Left && other->m_rcBody.right < belt.right) ||
                         (rule.end == BeltEnd::Right && other->m_rcBody.left > belt.left);
    if (!pastEnd && (other->m_nX <= belt.left || other->m_nX >= belt.right)) return;
    if (!BodyOverlaps(other, belt)) return;
    other->m_bBlocked = 1;
    if (other->m_nY >= self->m_nY) return;
    Stand(self, other, 14);
    const int p = self->m_nParam1;
    if (p < 0 || p >= static_cast<int>(std::size(kPush))) return;
    rule.pushesLeft ? other->MoveLeft(kPush[p]) : other->MoveRight(kPush[p]);
}
