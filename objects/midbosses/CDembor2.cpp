/*
 * Runs a boss step in a fixed order: bar, death, sleep or waking, then a leap or strike, and last
 * the upkeep of the current action. A false from Stir ends the step before any attack. Move holds
 * the boss to a band around its spawn point.
 */
#include "objects/kit/Battle.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/midbosses/MidBosses.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <cstdint>

void CDembor2::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ShowBossBar(stage, kRow<41>.hp, self->m_nHP);
    ZeroHpToDying(self);
    // m_bDying is set only when the target is a hero; with another target Death is set again in
    // the next call and the battle stays open.
    if (self->m_nHP < 0 && !self->m_bDying) {
        self->SetAction(ACTION_DEATH);
        if (IsHero(other)) {
            self->m_bDying = 1;
            stage->EndBossBattle();
            other->SetAction(ACTION_JOY);
        }
    }
    if (!midboss::Stir(self, other, stage)) return;
    if (self->m_bState && !stage->m_bTalkMode) LeapOrStrike(self, other, kDembor2.leapEvery, kDembor2.strike);
    if (InAction(self, ACTION_DEATH)) {
        self->m_byAnimMode = 0;
    } else if (InAction(self, ACTION_DAMAGED)) {
        if (!self->m_bState) midboss::Wake(self, stage);
        self->m_bOnce = 0;
    } else if (InAction(self, ACTION_JUMP)) {
        Leap(self, kDembor2.leapAt);
    } else {
        self->m_bOnce = 0;
    }
}

void CDembor2::Move(CKZObject* self, CKZStage* stage) {
    CGroundCharacter::Move(self, stage);
    // Y grows downward: with a spawn y of 500, anything above 300 is put back to 300. Nothing here
    // limits how low it goes.
    const std::int64_t top = std::int64_t{self->m_nSpawnY} - kDembor2.leapHeight;
    if (self->m_nY < top) self->m_nY = static_cast<int>(top);
    self->m_nX = static_cast<int>(std::clamp<std::int64_t>(self->m_nX, std::int64_t{self->m_nSpawnX} - kDembor2.bandLeft,
                                                           std::int64_t{self->m_nSpawnX} + kDembor2.bandRight));
}
