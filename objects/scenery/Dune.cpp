#include "objects/kit/Contact.h"
#include "objects/scenery/Scenery.h"
#include "stage/object/CKZObject.h"

// Any contact object in the dune is pushed, hero or not.
void DuneStep(CKZObject* self, CKZObject* other, int way) {
    if (!kit::BodyOverlaps(other, self->m_rcBody)) return;
    if (other->m_wAirTime != 0 && other->m_bJumpDone) return;  // in the air, its jump spent
    if (way < 0)
        other->MoveLeft(1);
    else
        other->MoveRight(1);
}
