#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/shots/Shots.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kChargedAttack = 5;     // a charged ball hits for 6
constexpr float kChargedScale = 2.0f;  // and grows to twice its size
constexpr float kGrowth = 0.1f;        // by this much a step
constexpr float kBurstShrink = 0.3f;   // and shrinks by this much a step while it bursts
constexpr kit::ScreenArea kScreen{0, INT32_MIN, 640, 480};

// The ball bursts: Death (once), and no more flight.
void Burst(CKZObject* self) {
    if (!kit::InAction(self, ACTION_DEATH)) self->SetAction(ACTION_DEATH);
    self->m_nHSpeed = 0;
    self->m_nVSpeed = 0;
}

}  // namespace

void CTavroCannon1::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ZeroHpToDying(self);  // spent by a hit in the last step: it bursts now
    self->m_bContact = 1;
    if (self->m_nHP > 0) self->m_nX = Shifted(self->m_nX, self->m_byFacing == FACING_RIGHT ? 1 : -1);
    if (self->m_nHP < 0) Burst(self);
    if (Landed(self)) {
        Burst(self);
        self->m_nHP = -1;
    }
    if (self->m_bBlocked == 1) {
        self->m_bBlocked = 0;
        Burst(self);
        self->m_nHP = -1;
    }
    if (self->m_byFlag1) {
        if (self->m_fScale < kChargedScale) {
            self->m_nAttack = kChargedAttack;
            self->m_fScale += kGrowth;
        }
        if (InAction(self, ACTION_DEATH)) self->m_fScale = std::max(self->m_fScale - kBurstShrink, 0.0f);
    }
    if (OffScreen(self, kScreen)) stage->RemoveObject(self);
}

void CTavroCannon1::Move(CKZObject* self, CKZStage*) {
    if (self->m_nHP < 1) return;
    kit::Fall(self, {.add = 1, .limit = 10, .bits = CONTACT_AIR});
    kit::ApplySpeeds(self, {.h = 20, .up = 20, .down = 80});
}
