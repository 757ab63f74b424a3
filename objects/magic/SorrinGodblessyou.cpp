/*
 * Keeps a blessing 120 pixels above its owner until the owner's m_sUntouchable drops below 1 or it
 * is in its death action.
 */
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/magic/Magic.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kAbove = 120;  // pixels above its hero

}  // namespace

void CSorrinGodblessyou::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) {
    const CKZObject* hero = self->m_pOwner;
    // A blessing without its hero blesses nobody.
    if (!hero) {
        stage->RemoveObject(self);
        return;
    }
    // Calls for other objects stop here, so the position follows the hero only in its own call.
    if (other != hero) return;
    if (hero->m_sUntouchable < 1 || kit::InAction(hero, ACTION_DEATH)) stage->RemoveObject(self);
    self->m_nX = hero->m_nX;
    self->m_nY = kit::Shifted(hero->m_nY, -kAbove);
}
