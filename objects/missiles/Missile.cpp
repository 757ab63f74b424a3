#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/missiles/Missiles.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

// A hero that touches the missile's body, or strikes it, kills it at once.
void HeroHit(CKZObject* self, const CKZObject* other) {
    if (!kit::IsHero(other)) return;
    if (kit::AttackMeetsBody(other, self) || kit::BodiesMeet(self, other)) kit::Kill(self);
}

// Across: its own way by `by` pixels; a steering missile runs a control step first (its speed
// from the control step is never used: the Move does not apply it).
void GlideStep(CKZObject* self, const MissileRule& rule) {
    const bool right = self->m_byFacing == FACING_RIGHT;
    if (!right && self->m_byFacing != FACING_LEFT) return;
    int by = rule.step;
    if (rule.glide == Glide::Steer)
        kit::Drive(self, right ? CMD_RIGHT : CMD_LEFT);
    else
        by = kit::Shifted(self->m_nParam1, 1);
    self->m_nX = kit::Shifted(self->m_nX, right ? by : -std::int64_t{by});
}

}  // namespace

void MissileStep(CKZObject* self, CKZObject* other, CKZStage* stage, bool targetCall, const MissileRule& rule) {
    using namespace kit;
    if (rule.heroHit) HeroHit(self, other);
    if (!targetCall) return;
    if (rule.loop) self->m_byAnimMode = 0;
    if (rule.zeroDies) ZeroHpToDying(self);
    const bool dead = self->m_nHP < 0;
    if (dead && rule.diesDead) Die(self);
    if (rule.glide != Glide::None && (!dead || rule.glidesDead)) GlideStep(self, rule);
    self->m_nY = Shifted(self->m_nY, dead ? rule.deadDy : rule.dy);
    if (rule.lifeCounts && self->m_nLife > 0) --self->m_nLife;
    if ((dead && rule.goneDead) || OffScreen(self, rule.area) || (rule.ahead && OffScreenAhead(self, rule.ahead))) {
        stage->RemoveObject(self);
        return;
    }
    if (rule.landDies && Landed(self)) Kill(self);
    if (rule.lastFrame) RemoveAtFrame(self, rule.lastFrame);
}

void MissileMove(CKZObject* self, const MissileRule& rule) {
    if (rule.fall.add == 0) return;
    kit::Fall(self, rule.fall);
    kit::ApplySpeeds(self, rule.drift);
}

void LaserWaveStep(CKZObject* self) {
    self->m_byAnimMode = 0;
    kit::RemoveAtFrame(self, 4);
}
