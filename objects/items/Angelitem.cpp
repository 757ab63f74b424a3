/*
 * Lifts a hero inside the item, with the item's life timer as the gate: Process sets it and Move
 * counts it down.
 */
#include "engine/app/KZLog.h"
#include "objects/items/Items.h"
#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kPushEvery = 5;       // world steps between two pushes
constexpr float kPush = 200.0f;     // the upward impulse of a push

}  // namespace

void CAngelitem::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    if (!kit::IsHero(other) || !RectsOverlap(&other->m_rcBody, &self->m_rcBody)) return;
    // The timer belongs to the item, so of two heroes inside, the one processed first takes the
    // push.
    if (self->m_nLife > 0) return;
    self->m_nLife = kPushEvery;
    other->m_fUpImpulse += kPush;
}

void CAngelitem::Move(CKZObject* self, CKZStage* stage) {
    CKZCharacter::Move(self, stage);
    if (self->m_nLife >= 1) --self->m_nLife;
}
