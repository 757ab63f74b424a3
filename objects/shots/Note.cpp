/*
 * Moves a note along its facing and counts its life down to its removal, in the calls that Opening
 * lets through.
 */
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/TypeIds.h"
#include "objects/shots/Shots.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

template <int Id>
void CNote<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    self->m_bContact = 1;
    const int step = kRow<Id>.variant;
    if (self->m_byFacing == FACING_LEFT) {
        Drive(self, CMD_LEFT);
        self->m_nX = Shifted(self->m_nX, -step);
    } else if (self->m_byFacing == FACING_RIGHT) {
        Drive(self, CMD_RIGHT);
        self->m_nX = Shifted(self->m_nX, step);
    }
    const int life = self->m_nLife;
    self->m_nLife = Shifted(life, -1);
    // The value before the decrement is tested: a life of 3 passes at 3, 2, 1 and 0 and is removed
    // at -1, on the fifth call.
    if (life < 0) stage->RemoveObject(self);
}

template class CNote<TYPE_NOTE1>;
template class CNote<TYPE_NOTE2>;
template class CNote<TYPE_NOTE3>;
