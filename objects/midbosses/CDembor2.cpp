#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/midbosses/MidBosses.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float kWalkSpeed = 7.0f;
constexpr int kLeapAt = 6;          // the Jump frame at which it lands somewhere else
constexpr int kLeapEnd = 13;        // from this Jump frame it may leap again
constexpr int kLeapHeight = 200;    // it lands this far above its first place
constexpr int kBandLeft = 700;      // it stays within its first x - 700 ...
constexpr int kBandRight = 600;     // ... and + 600

bool InWalkOrAttack(const CKZObject* self) { return self->m_nAction >= ACTION_ATTACK && self->m_nAction <= 4; }

// Toward a hero between near and far; a strike at one within near, the SP Attack when the
// hero strikes; nothing while the life timer runs or beyond far.
void Range(CKZObject* self, const CKZObject* other) {
    using namespace kit;
    const bool hero = other->m_nTypeId >= 1 && other->m_nTypeId <= 3;
    const int near = hero ? 180 : 200, far = hero ? 600 : 300;
    const int d = ScreenDx(other, self);
    if (d > near && d <= far) {
        DriveAt(self, self->m_nX > other->m_nX ? CMD_LEFT : CMD_RIGHT, kWalkSpeed);
        return;
    }
    if (d > far || self->m_nLife > 0) {
        self->m_byCommand = 0;
        return;
    }
    const CKZObject* target = self->m_pTargetHero;
    if (target && InAction(target, ACTION_ATTACK)) {
        self->SetAction(ACTION_SP_ATTACK);
        self->m_nLife = 50;
    } else if (!InAction(self, ACTION_SP_ATTACK)) {
        self->SetAction(ACTION_ATTACK);
        self->m_nLife = 70;
    }
}

// The leap: up at frames 1 and 2, at frame 6 onto one of five places around its first x.
void Leap(CKZObject* self) {
    const int frame = self->m_nFrame;
    if (frame == 1 || frame == 2) {
        self->m_nVSpeed = -100;
        self->m_bOnce = 0;
    }
    if (frame == kLeapAt) {
        if (!self->m_bOnce) {
            self->m_bOnce = 1;
            crt::srand(timeGetTime());
            self->m_dwTypeField = static_cast<DWORD>(crt::rand() % 5);  // the landing place, kept for the frame
        }
        const std::int64_t place = std::int64_t{self->m_dwTypeField % 5} - 2;
        self->m_nX = kit::Shifted(self->m_nSpawnX, place * 100);
        self->m_nY = kit::Shifted(self->m_nSpawnY, -kLeapHeight);
    }
    if (frame >= kLeapEnd) self->m_bOnce = 0;
}

}  // namespace

void CDembor2::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    midboss::ShowBar(stage, kRow<41>.hp, self->m_nHP);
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
    if (self->m_bState && !stage->m_bTalkMode) {
        const bool jumping = InAction(self, ACTION_JUMP);
        if (!InWalkOrAttack(self) && (timeGetTime() & 3) == 0) {
            if (!jumping) {
                if (self->m_nLife <= 0) {
                    self->SetAction(ACTION_JUMP);
                    self->m_nLife = 50;
                } else {
                    self->m_byCommand = 0;
                }
            }
        } else if (!jumping) {
            Range(self, other);
        }
    }
    if (InAction(self, ACTION_DEATH)) {
        self->m_byAnimMode = 0;
    } else if (InAction(self, ACTION_DAMAGED)) {
        if (!self->m_bState) midboss::Wake(self, stage);
        self->m_bOnce = 0;
    } else if (InAction(self, ACTION_JUMP)) {
        Leap(self);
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
