/*
 * Steps and moves the objects bosses attack with. BossShotStep drops a shot that has left its
 * bounds, then ends the others by hit points, landing or a last frame, while BossShotMove applies
 * their speeds. The lightning and the ground blast have steps of their own, ended by a frame and
 * by the life timer.
 */
#include "objects/bosses/BossAttacks.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kWorldRight = 1024;  // a shot past this world x (or left of 0) is gone
constexpr int kScreenLeft = 5;     // a shot outside these screen x is gone
constexpr int kScreenRight = 635;

bool OutOfBounds(const CKZObject* self, ShotBounds bounds) {
    // The edges themselves still count as inside: a shot at x 0 or 1024 stays, one at -1 or 1025
    // goes.
    if (bounds == ShotBounds::World) return self->m_nX < 0 || self->m_nX > kWorldRight;
    return self->m_nScreenX > kScreenRight || self->m_nScreenX < kScreenLeft;
}

}  // namespace

void BossShotStep(CKZObject* self, CKZStage* stage, const BossShotRule& rule) {
    using namespace kit;
    ZeroHpToDying(self);
    if (OutOfBounds(self, rule.bounds)) {
        stage->RemoveObject(self);
        return;
    }
    if (self->m_nHP < 0) Die(self);
    if (Landed(self)) Kill(self);
    // A lastFrame of 0 means no frame ends the shot.
    if (rule.lastFrame) RemoveAtFrame(self, rule.lastFrame);
}

void BossShotMove(CKZObject* self, const BossShotRule& rule) {
    if (rule.fireFall) {
        self->m_nFallCounter = 0;
        kit::Fall(self, {.add = 1, .limit = 0, .bits = CONTACT_AIR});
    }
    kit::ApplySpeeds(self, kShotDrift);
}

void CRaLightning::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (Opening(self, other, stage, flag)) kit::RemoveAtFrame(self, 10);
}

void CScolpiGround00::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    // Counts only steps that pass Opening: a life of 100 reaches 0 on the hundredth.
    self->m_nLife = kit::Shifted(self->m_nLife, -1);
    if (self->m_nLife <= 0) stage->RemoveObject(self);
}
