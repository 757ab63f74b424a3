#include "engine/app/KZLog.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/scenery/Scenery.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kStruckSound = 20000;
constexpr int kCalm = ACTION_READY;      // the default actions it shows
constexpr int kStruck = ACTION_MOVE;
constexpr int kHardened = ACTION_DEATH;
constexpr int kHardensAfter = 30;        // the timer's value past which a struck goo hardens

}  // namespace

// No base step: the goo only watches the blows that reach its body.
void CX2goo::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) {
    using namespace kit;
    if (self->m_nDefaultAction == kStruck) {  // it hardens, counting every call
        const int before = self->m_nLife;
        self->m_nLife = Shifted(self->m_nLife, 1);
        if (before > kHardensAfter) {
            self->m_bState = 1;
            self->m_nDefaultAction = kHardened;
            self->m_nDrawOrder = 0;
            self->m_bHurtOnTouch = 1;
        }
    }
    const bool struck = other->m_cAttackLetter != 'X' && RectsOverlap(&other->m_rcAttack, &self->m_rcBody);
    if (struck && IsHeroSide(other) && self->m_nDefaultAction == kCalm) {
        if (!self->m_bOnce2) {
            self->m_bOnce2 = 1;
            Sound(self, kStruckSound);
        }
        self->m_nDefaultAction = kStruck;
    }
    // Hardened, it is a hazard for the length of the striker's own step: a hero that strikes it
    // is hurt by its hurts rules where its body touches the goo's boxes.
    if (self->m_nDefaultAction == kHardened && other->m_cBodyLetter != 'X' &&
        RectsOverlap(&other->m_rcAttack, &self->m_rcBody)) {
        const int category = self->m_nCategory;
        self->m_nCategory = CATEGORY_HAZARD;
        React(self, other, stage);
        self->m_nCategory = category;
    }
}
