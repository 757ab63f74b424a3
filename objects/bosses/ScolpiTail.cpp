#include "objects/bosses/BossParts.h"
#include "engine/app/KZLog.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kStingSteps = 200;  // a struck hero's invincibility
constexpr int kFollow = 50;       // it follows its hero within this of its place (less 3)
constexpr int kBlastAir = 10;     // landed: the air time below this
constexpr int kBlastSound = 1071;
constexpr int kBlastShake = 80;   // world steps the ground shakes

// What lies under its sting is struck (a hero that can be hurt) and held where it is.
void Strike(const CKZObject* self, CKZObject* other) {
    if (other->m_cBodyLetter == 'X' || !RectsOverlap(&other->m_rcBody, &self->m_rcAttack)) return;
    if (kit::IsHero(other) && !kit::InAction(other, ACTION_DEATH) && other->m_nInvincible <= 0 &&
        other->m_sUntouchable <= 0)
        kit::HurtHero(other, self->m_cAttackLetter, kit::Shifted(self->m_nAttack, 1), kStingSteps, true);
    other->m_nHSpeed = 0;
    other->m_bBlocked = 1;
}

// While the head is hurt the tail is held (its invincibility set, the last head in view deciding).
void WatchHead(CKZObject* self, CKZStage* stage, int held) {
    for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) {
        const CKZObject* o = stage->GetListObject(MAP_GAME, i);
        if (o->m_nTypeId == TYPE_SCOLPI_HEAD && o->m_bInView)
            self->m_nInvincible = kit::InAction(o, ACTION_DAMAGED) ? held : 0;
    }
}

// |v| as the game takes it.
std::int64_t Abs(std::int64_t v) { return v >= 1 ? v : -v; }

// Across, toward its hero, within 50 pixels of its place.
void Follow(CKZObject* self, const CKZObject* hero) {
    const std::int64_t x = self->m_nX, home = self->m_nSpawnX;
    if (hero->m_nX <= self->m_nX) {
        if (Abs(x - home - 3) < kFollow) self->m_nX = kit::Shifted(self->m_nX, -1);
    } else if (Abs(home - x - 3) < kFollow) {
        self->m_nX = kit::Shifted(self->m_nX, 1);
    }
}

// Its phases, the life timer as their clock: a drop, faster as it goes, then a rise by chance.
void Phase(CKZObject* self, const TailRule& rule) {
    int& clock = self->m_nLife;
    if (!self->m_bState) {
        if (self->m_byTileBits & CONTACT_GROUND) clock = rule.landed;
        if (clock > rule.fallEnd) {
            self->m_bState = 1;
            clock = 0;
        } else {
            const int drop = clock < 101 ? 2 : clock <= 200 ? 10 : 14;
            self->MoveDown(drop);
            clock = kit::Shifted(clock, drop);
        }
        return;
    }
    const int param = self->m_nParam1;
    if (param != 0 && param != 1) return;  // risen for good
    const int end = param == 1 ? rule.end1 : rule.end0, rise = param == 1 ? rule.rise1 : rule.rise0;
    if (clock > end) {
        self->m_bState = 0;
        clock = 0;
    } else if (clock <= rise) {
        const int r = crt::rand() % 10;
        // At its place it rises no more; it counts all the same, or a tail that landed less than
        // its rise below its place would hang there for good.
        if (!rule.stopsAtHome || std::int64_t{self->m_nY} - r > self->m_nSpawnY) self->MoveUp(r);
        clock = kit::Shifted(clock, r);
    } else {
        clock = kit::Shifted(clock, 1);
    }
}

// Just landed: the ground shakes and a blast runs out from under the sting, once a landing.
void GroundBlast(CKZObject* self, CKZStage* stage) {
    if (self->m_wAirTime >= kBlastAir) {
        self->m_bOnce2 = 0;
        return;
    }
    if (self->m_bOnce2) return;
    self->m_bOnce2 = 1;
    kit::Sound(self, kBlastSound);
    if (stage->m_pCamera) stage->m_pCamera->m_nShake = kBlastShake;
    const RECT& sting = self->m_rcAttack;
    const std::int64_t x = (std::int64_t{sting.left} + sting.right) / 2 + 80;
    if (CKZObject* blast = kit::Spawn(self, TYPE_SCOLPI_GROUND00, kit::Clamped(x), kit::Shifted(sting.bottom, 80))) {
        blast->m_pOwner = self;
        blast->m_byFacing = self->m_byFacing;
    }
}

}  // namespace

void TailStep(CKZObject* self, CKZObject* other, CKZStage* stage, const TailRule& rule) {
    if (boss::Gone(self)) return;
    self->m_bContact = 1;
    self->SelectTarget();
    if (!rule.victoryFirst && other == self) return;
    if (boss::BurstAtVictory(self, stage)) return;
    if (other == self) return;
    if (!self->m_bState) Strike(self, other);
    WatchHead(self, stage, rule.held);
    if (self->m_nInvincible > 0) {
        --self->m_nInvincible;
        if (rule.heldAtHome) {
            self->m_nX = self->m_nSpawnX;
            self->m_nY = self->m_nSpawnY;
            self->m_bState = 0;
            self->m_nLife = 0;
        }
        return;
    }
    if (!kit::InTargetCall(self, other)) return;
    Follow(self, other);
    Phase(self, rule);
    GroundBlast(self, stage);
}
