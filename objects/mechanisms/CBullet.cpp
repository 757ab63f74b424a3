#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/mechanisms/Mechanisms.h"
#include "stage/object/CKZObject.h"

#include <cstdint>

namespace {

constexpr int kKickSound = 104703;

std::int64_t Abs(int v) { return v < 0 ? -std::int64_t{v} : v; }

}  // namespace

void CBullet::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    if (other == self) return;
    // Slow it is a box; fast a hero attack that meets every object in view (at 10 it stays as it was).
    const std::int64_t h = Abs(self->m_nHSpeed), v = Abs(self->m_nVSpeed);
    if (h < 10 && v < 10) {
        self->m_nCategory = CATEGORY_BOX;
        self->m_bContact = 0;
    } else if (h >= 11 || v >= 11) {
        self->m_nCategory = CATEGORY_HERO_ATTACK;
        self->m_bContact = 1;
    }
    if (!AttackReaches(other, self->m_rcBody)) return;
    const bool resting = self->m_nDefaultAction == ACTION_READY || self->m_nDefaultAction == ACTION_MOVE;
    if (!IsHeroSide(other) || !resting) return;
    if (!self->m_bOnce2) {
        self->m_bOnce2 = 1;
        self->SetAction(ACTION_MOVE);
        self->m_byAnimMode = 1;  // the kicked frame held
        Sound(self, kKickSound);
    }
    if (IsHero(other)) {  // away from the kicker, 15 for each pixel of the blow's overlap
        const std::int64_t overlap = other->m_nX >= self->m_nX
                                         ? std::int64_t{other->m_rcAttack.left} - self->m_rcBody.right
                                         : std::int64_t{other->m_rcAttack.right} - self->m_rcBody.left;
        self->m_nHSpeed = Clamped(overlap * 15);
    } else {
        self->m_nHSpeed = Clamped(std::int64_t{other->m_nHSpeed} * 2);
        other->m_nHSpeed = 0;
    }
}

void CBullet::Move(CKZObject* self, CKZStage*) {
    kit::Fall(self, {.add = 10, .limit = 0, .bits = CONTACT_GROUND});
    kit::ApplySpeeds(self, {.h = 20, .up = 20, .down = 50});
}
