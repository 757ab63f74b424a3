#include "objects/kit/Checks.h"
#include "objects/shots/Shots.h"
#include "stage/object/CKZObject.h"

void CSorrinShadowofsword::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    self->m_bContact = 1;
    self->m_nHP = -1;  // it hits while it lasts; the object model ends it with its animation
    kit::RemoveAtFrame(self, kRow<167>.variant);
}
