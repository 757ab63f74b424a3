#include "objects/bosses/BossParts.h"
#include "objects/bosses/Bosses.h"
#include "objects/kit/Battle.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kClawRest = 50;     // a claw comes to rest this far (across) from its place
constexpr int kClawStrike = 100;  // and strikes this far out, in one step
constexpr int kClawBack = 2;      // drawing back this much a step
constexpr int kRecoil = 300;
constexpr int kHeadEvery = 500;   // steps between the head's strikes
constexpr int kDeathSound = 1073;

}  // namespace

void HandStep(CKZObject* self, const HandRule& rule) {
    using namespace kit;
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (self->m_nLife < 1) {
        self->SetAction(ACTION_ATTACK);
        self->m_nLife = rule.life;
    } else {
        self->m_byCommand = 0;
    }
    const std::int64_t home = self->m_nSpawnX;
    // Both claws creep toward their place + 50, each only from its own side.
    if (!InAction(self, ACTION_DAMAGED))
        boss::Approach(self->m_nX, home + kClawRest, rule.way, 1);
    else
        self->m_nHSpeed = -rule.way * kRecoil;
    if (!InAction(self, ACTION_ATTACK))
        boss::Approach(self->m_nX, home, -rule.way, kClawBack);
    else
        boss::Approach(self->m_nX, home + rule.way * kClawStrike, rule.way, kClawStrike);
}

void CScolpiHead::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (boss::Gone(self) || !Opening(self, other, stage, flag)) return;
    ShowBossBar(stage, self->m_pCharacter->m_Default.m_nHP, self->m_nHP);
    ZeroHpToDying(self);
    if (self->m_nHP < 0 && !self->m_bDying) {
        self->SetAction(ACTION_DEATH);
        self->m_bDying = 1;
        stage->EndBossBattle();
        other->SetAction(ACTION_JOY);
        Sound(self, kDeathSound);
        boss::Burst(self);
        return;
    }
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (self->m_nLife < 1) {
        self->SetAction(ACTION_ATTACK);
        self->m_nLife = kHeadEvery;
    } else {
        self->m_byCommand = 0;
    }
    if (InAction(self, ACTION_DAMAGED)) {
        if (self->m_bState) return;
        boss::Wake(self, stage);
    }
    // It strikes forward and down from its place.
    const bool strikes = InAction(self, ACTION_ATTACK);
    self->m_nX = Shifted(self->m_nSpawnX, strikes ? 24 : 0);
    self->m_nY = Shifted(self->m_nSpawnY, strikes ? 20 : 0);
    if (!self->m_bState && IsHero(other)) boss::Wake(self, stage);
}
