#include "objects/hidden/Hidden.h"
#include "objects/hidden/TurningWall.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

void CHidden0B2::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) {
    self->m_bContact = 1;
    if (!hidden::IsWalkerAt(self, other)) return;
    const bool left = other->m_nX < self->m_nX;
    // In the stage parts with the narrow ledges a villager is pushed a little further.
    if (other->m_nCategory == CATEGORY_VILLAGER && (stage->m_nStage == 7 || stage->m_nStage == 13))
        hidden::StepAway(other, left, 5);
    hidden::Turn(other, left, left ? 300 : 200, true);
}
