#include "engine/app/KZLog.h"
#include "engine/data/GameRecord.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Players.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/villagers/Villagers.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kHeld = 10;        // steps a jail holds a villager it touches
constexpr int kMaxLift = 15;     // a villager sunk deeper into the jail's floor is lifted...
constexpr int kDeepLift = 14;    // ...by this much only
constexpr int kJailWall = 20;    // the width of a jail's walls

// Screen x beyond which a villager that runs off is gone.
constexpr int kGoneLeft = 5;
constexpr int kGoneRight = 635;

void Rescue(CKZObject* self, CKZObject* hero, CKZStage* stage, const VillagerRule& rule) {
    using namespace kit;
    self->m_bState = 1;
    self->m_byFacing = self->m_nX > hero->m_nX ? FACING_LEFT : FACING_RIGHT;
    if (self->m_nSerial % 3 == 0)
        ThrowItem(self, TYPE_COM_CARD00, Shifted(self->m_nX, -15), Shifted(self->m_nY, 10), -400, 20);
    GameRecord* record = RecordOf(stage);
    if (const int player = PlayerOf(stage, hero); record && player)
        CountUp(record->nRescued[player - 1][rule.kind]);
    self->SetAction(self->m_nSerial % 2 != 0 ? ACTION_HAPPY : ACTION_THANKS);
}

}  // namespace

void HeldByJail(CKZObject* self, const CKZObject* jail) {
    using namespace kit;
    if (jail->m_nTypeId != TYPE_JAIL || jail->m_byFlag1) return;  // the first type flag: opened
    const RECT& bars = jail->m_rcBody;
    if (RectsOverlap(&bars, &self->m_rcBody)) {
        std::int64_t sunk = std::int64_t{self->m_rcBody.bottom} - bars.top;
        if (sunk > kMaxLift) sunk = kDeepLift;
        self->m_nY = Shifted(self->m_nY, -sunk);
        self->m_byTileBits = CONTACT_GROUND;
        self->m_nHSpeed = 0;
        self->m_wJumpTimer = 0;
        self->m_bJumpDone = 0;
        self->m_wAirTime = 0;
        self->m_byAnimMode = 0;
        self->m_nLife = kHeld;
    }
    if (self->m_nLife != kHeld) return;
    const RECT leftWall{bars.left, bars.top, Shifted(bars.left, kJailWall), bars.bottom};
    const RECT rightWall{Shifted(bars.right, -kJailWall), bars.top, bars.right, bars.bottom};
    if (RectsOverlap(&self->m_rcBody, &leftWall)) self->MoveRight(Clamped(std::int64_t{leftWall.right} - self->m_rcBody.left));
    // The right wall sends it back a whole wall's width, however deep it is in.
    if (RectsOverlap(&self->m_rcBody, &rightWall)) self->MoveLeft(kJailWall);
}

void VillagerStep(CKZObject* self, CKZObject* other, CKZStage* stage, const VillagerRule& rule) {
    using namespace kit;
    if (self->m_nLife > 0) --self->m_nLife;
    if (InAction(self, ACTION_THANKS) || InAction(self, ACTION_JOY) || InAction(self, ACTION_HAPPY)) return;
    if (!self->m_bState) {
        Patrol(self, other, rule.leg);
        DriveAt(self, self->m_byCommand, rule.walkSpeed);
    } else {
        self->m_fSpeedFactor = rule.runSpeed;
        const BYTE away = self->m_nParam1 == 0 ? CMD_LEFT : CMD_RIGHT;
        for (int i = 0; i < rule.runSteps; ++i) Drive(self, away);
    }
    if (self->m_nLife > 0) return;  // held by a jail
    if (!self->m_bState && IsHero(other) &&
        (RectsOverlap(&other->m_rcBody, &self->m_rcBody) || RectsOverlap(&other->m_rcAttack, &self->m_rcBody)))
        Rescue(self, other, stage, rule);
    if (self->m_bState && (self->m_nScreenX > kGoneRight || self->m_nScreenX < kGoneLeft)) stage->RemoveObject(self);
}
