#include "objects/kit/Battle.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/midbosses/MidBosses.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kLeapEvery = 4;       // it leaps when the millisecond clock is a multiple of this
constexpr int kLeapAt = 6;          // the Jump frame at which it lands somewhere else
constexpr int kLeapHeight = 200;    // it lands this far above its first place
constexpr int kBandLeft = 700;      // it stays within its first x - 700 ...
constexpr int kBandRight = 600;     // ... and + 600

// It walks at 7 toward the hero; it answers a striking hero with its SP Attack.
constexpr kit::StrikeRule kStrike{.walk = 7.0f, .answerLife = 50, .strikeLife = 70};

}  // namespace

void CDembor2::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    ShowBossBar(stage, kRow<41>.hp, self->m_nHP);
    ZeroHpToDying(self);
    if (self->m_nHP < 0 && !self->m_bDying) {
        self->SetAction(ACTION_DEATH);
        if (IsHero(other)) {
            self->m_bDying = 1;
            stage->EndBossBattle();
            other->SetAction(ACTION_JOY);
        }
    }
    if (!midboss::Stir(self, other, stage)) return;
    if (self->m_bState && !stage->m_bTalkMode) LeapOrStrike(self, other, kLeapEvery, kStrike);
    if (InAction(self, ACTION_DEATH)) {
        self->m_byAnimMode = 0;
    } else if (InAction(self, ACTION_DAMAGED)) {
        if (!self->m_bState) midboss::Wake(self, stage);
        self->m_bOnce = 0;
    } else if (InAction(self, ACTION_JUMP)) {
        Leap(self, kLeapAt);
    } else {
        self->m_bOnce = 0;
    }
}

void CDembor2::Move(CKZObject* self, CKZStage* stage) {
    CGroundCharacter::Move(self, stage);
    const std::int64_t top = std::int64_t{self->m_nSpawnY} - kLeapHeight;
    if (self->m_nY < top) self->m_nY = static_cast<int>(top);
    self->m_nX = static_cast<int>(std::clamp<std::int64_t>(self->m_nX, std::int64_t{self->m_nSpawnX} - kBandLeft,
                                                           std::int64_t{self->m_nSpawnX} + kBandRight));
}
