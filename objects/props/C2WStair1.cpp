#include "objects/kit/Contact.h"
#include "objects/props/Props.h"
#include "stage/object/CKZObject.h"

// The boxes are tested in this order and a later one overrides what an earlier one wrote; the
// touching object's category is not looked at.
void C2WStair1::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    if (BodyOverlaps(other, self->m_rcBody)) other->m_bOnStairs = 1;
    if (BodyOverlaps(other, self->m_rcAttack)) {
        other->m_bOnStairs = (other->m_byCommand & CMD_UP) ? 0 : 1;
        if (InAction(other, ACTION_JUMP)) other->m_bOnStairs = 0;
    }
    if (BodyOverlaps(other, self->m_rcThird)) other->m_bOnStairs = 0;
}
