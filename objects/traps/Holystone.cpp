#include "objects/kit/Checks.h"
#include "engine/app/KZLog.h"
#include "objects/kit/Contact.h"
#include "objects/traps/Traps.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kBrokenCalls = 100;  // the timer a broken stone starts...
constexpr int kGoneAt = 50;        // ...and its value at which the stone is gone

}  // namespace

// A stone has no base step: it only counts the blows that reach its body. The second one-shot
// flag holds while a blow stays on it, so a long blow costs one hit point; any call whose other
// object's attack does not reach it lets the next blow count again.
void HolystoneStep(CKZObject* self, CKZObject* other, CKZStage* stage) {
    using namespace kit;
    self->SelectTarget();
    if (other->m_cAttackLetter != 'X') {
        if (RectsOverlap(&other->m_rcAttack, &self->m_rcBody)) {
            if (IsHeroSide(other) && !self->m_bOnce2) {
                self->m_bOnce2 = 1;
                self->m_nHP = Shifted(self->m_nHP, -1);
            }
        } else {
            self->m_bOnce2 = 0;
        }
    }
    ZeroHpToDying(self);
    if (self->m_nHP < 0) {
        Die(self);
        if (!self->m_bOnce) {
            self->m_bOnce = 1;
            self->m_nLife = kBrokenCalls;
        }
    }
    // The timer runs in every call; an unbroken stone's runs below 0 and is held at the bottom
    // of its range there.
    const int before = self->m_nLife;
    self->m_nLife = Shifted(self->m_nLife, -1);
    if (before == kGoneAt) stage->RemoveObject(self);
}
