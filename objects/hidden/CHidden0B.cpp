/*
 * Shoves an overlapping walker clear on the side its x lies on, even while the cooldown bars the
 * turn that follows.
 */
#include "objects/hidden/Hidden.h"
#include "objects/hidden/TurningWall.h"
#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"

void CHidden0B::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    self->m_bContact = 1;
    if (!hidden::IsWalkerAt(self, other)) return;
    const bool left = other->m_nX < self->m_nX;
    // A wall from 100 to 140 and a walker's right edge at 112 give a left move of 12.
    if (left)
        other->MoveLeft(kit::Clamped(std::int64_t{other->m_rcBody.right} - self->m_rcBody.left));
    else
        other->MoveRight(kit::Clamped(std::int64_t{self->m_rcBody.right} - other->m_rcBody.left));
    hidden::Turn(other, left, 300, false);
}
