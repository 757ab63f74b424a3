// The dragons' fire: one body for the four, differing by the table below.
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/TypeIds.h"
#include "objects/magic/Magic.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

void Stop(CKZObject* self) {
    self->m_nHSpeed = 0;
    self->m_nVSpeed = 0;
}

// Death, once: the plain fire does not start its Death again while it plays.
void Burn(CKZObject* self, bool again) {
    if (again || !kit::InAction(self, ACTION_DEATH)) self->SetAction(ACTION_DEATH);
    Stop(self);
}

}  // namespace

template <int Id>
void CDragonFire<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    // An id with no row in the rule table reaches the lookup's throw, which stops this constexpr
    // line from compiling.
    constexpr const DragonFireRule& rule = DragonFireRuleOf(Id);
    if (RemoveAtFrame(self, kRow<Id>.variant)) return;
    // The three fires of a fan appear at one point, so a pairing of two of them must do nothing.
    if (other->m_nTypeId == self->m_nTypeId) return;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);  // spent by a hit
    if (rule.fan && self->m_nHP < 0) Burn(self, true);
    self->m_bContact = 1;
    if (self->m_nHP >= 0) {
        // A second parameter outside 0..2 would read past the three fan rows, so it falls back to
        // row 0.
        const int fan = self->m_nParam2 >= 0 && self->m_nParam2 < 3 ? self->m_nParam2 : 0;
        const DragonFlight flight = rule.fan ? kDragonFan[fan] : kDragonFlight;
        const bool left = self->m_byFacing == FACING_LEFT;
        self->m_byCommand = self->m_byFacing;
        self->m_nX = Shifted(self->m_nX, left ? flight.across : -flight.across);
        self->Control();
        // With a first parameter of 2 the plain fire drops 2 * 2 + 5 = 9 pixels a step; the
        // doubling is done in 64 bits so a large parameter cannot overflow it.
        self->m_nY = Shifted(self->m_nY, 2 * std::int64_t{self->m_nParam1} + flight.down);
    }
    if (!rule.fan && self->m_nHP < 0) Burn(self, false);
    // The flag is cleared so one wall starts one Death. Negative hit points then keep the plain
    // fire from flying on.
    if (self->m_bBlocked) {
        self->m_bBlocked = 0;
        Burn(self, rule.fan);
        if (!rule.fan) self->m_nHP = -1;
    }
    if (OffScreen(self, rule.area)) {
        Die(self);
        self->m_nHP = -1;
    }
}

template class CDragonFire<TYPE_DRAGON1_FIRE2>;
template class CDragonFire<TYPE_DRAGON2_FIRE2>;
template class CDragonFire<TYPE_DRAGON3_FIRE2>;
template class CDragonFire<TYPE_DRAGON4_FIRE2>;
