/*
 * Drives the step seven mid-bosses share, the sleep helpers and the throws their rules point to.
 * MidBossStep marks death, lets Stir run the timers and the sleep, picks a strike once m_nLife has
 * run out, and leaves the throw, cheer and burst to ByAction. m_bState means awake. Stir must come
 * before the choice of strike, because it can wake the boss in that same step.
 */
#include "objects/kit/Battle.h"
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Players.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/midbosses/MidBosses.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kWakeReach = 300;    // how near every hero in play must come across the screen
constexpr std::int16_t kAsleep = 1000;  // untouchable while asleep
constexpr int kCloseReach = 200;   // closer than this it strikes, else it throws
constexpr int kThrowFrame = 5;     // of its SP Attack
constexpr int kCheerFrame = 4;     // of its Death: the hero cheers
constexpr float kBurstScale = 4.0f;

void Burst(CKZObject* self) {
    using namespace kit;
    if (CKZObject* pang = Spawn(self, TYPE_PANG, Shifted(self->m_nX, 50), Shifted(self->m_nY, 25))) {
        pang->m_byFlag1 = 0;
        pang->m_byAnimMode = 4;
        pang->m_fScale = kBurstScale;
    }
    self->m_bImmune = 1;
}

void ByAction(CKZObject* self, CKZObject* other, CKZStage* stage, const MidBossRule& rule) {
    using namespace kit;
    const int frame = self->m_nFrame;
    if (InAction(self, ACTION_SP_ATTACK)) {
        if (OnceAt(self, ACTION_SP_ATTACK, kThrowFrame)) rule.toss(self, other);
    } else if (InAction(self, ACTION_DEATH)) {
        if (frame == 0) stage->EndBossBattle();
        if (frame == kCheerFrame && IsHero(other)) other->SetAction(ACTION_JOY);
        // A frame can last several steps, so m_bOnce2 lets only the first of them burst; the >=
        // still catches a burst frame that was passed over.
        if (frame >= rule.burstFrame && !self->m_bOnce2) {
            self->m_bOnce2 = 1;
            Burst(self);
        }
    } else if (InAction(self, ACTION_DAMAGED)) {
        if (!self->m_bState) midboss::Wake(self, stage);
    } else if (!(rule.keepsOnce && InAction(self, ACTION_ATTACK) && frame == kThrowFrame)) {
        // Clears the one-shot flag for the next throw. SP Attack, Death and Damaged leave it
        // alone, as does frame 5 of the Attack under keepsOnce.
        self->m_bOnce = 0;
    }
}

}  // namespace

namespace midboss {

bool HeroesNear(const CKZObject* self, const CKZObject* other, const CKZStage* stage) {
    if (!kit::IsHero(other)) return false;
    bool anyInPlay = false;
    // One hero in play beyond reach is enough to refuse: 300 pixels passes, 301 does not.
    for (const CKZObject* hero : {stage->m_pHero1, stage->m_pHero2}) {
        if (!kit::InPlay(hero)) continue;
        anyInPlay = true;
        if (kit::ScreenDx(hero, self) > kWakeReach) return false;
    }
    return anyInPlay;
}

void Wake(CKZObject* self, CKZStage* stage) {
    self->m_bState = 1;
    self->m_sUntouchable = 0;
    stage->BeginBossBattle();
}

bool Stir(CKZObject* self, const CKZObject* other, CKZStage* stage) {
    if (!self->m_bState)
        self->m_nStun = 0;
    else if (self->m_nStun > 0)
        return false;
    // Counts in sleep too, but not in a stunned step, which has already returned, so a stun
    // lengthens the cooldown.
    if (self->m_nLife > 0) --self->m_nLife;
    if (!self->m_bState) {
        // Set before the test because Wake puts it back to 0; in the other order a boss just woken
        // would be left untouchable.
        self->m_sUntouchable = kAsleep;
        if (HeroesNear(self, other, stage)) Wake(self, stage);
    }
    return true;
}

}  // namespace midboss

void MidBossStep(CKZObject* self, CKZObject* other, CKZStage* stage, const MidBossRule& rule, int hp) {
    using namespace kit;
    if (self->m_bState) ShowBossBar(stage, hp, self->m_nHP);
    ZeroHpToDying(self);
    if (self->m_nHP < 0 && !self->m_bDying) {
        self->SetAction(ACTION_DEATH);
        self->m_bDying = 1;
    }
    if (!midboss::Stir(self, other, stage)) return;
    if (self->m_bState) {
        self->m_sUntouchable = 0;
        // A cooldown of 50 set here is counted down by the next 50 unstunned steps, and the
        // fiftieth strikes again. At 199 pixels it attacks, at 200 it throws.
        if (self->m_nLife < 1) {
            const bool close = ScreenDx(other, self) < kCloseReach;
            self->SetAction(close ? ACTION_ATTACK : ACTION_SP_ATTACK);
            self->m_nLife = close ? rule.attackCooldown : rule.throwCooldown;
        }
    }
    ByAction(self, other, stage, rule);
}

// ---- the throws

namespace {

CKZObject* Throw(CKZObject* self, int type, kit::Beside at) { return kit::SpawnBeside(self, type, at); }

}  // namespace

void ThrowStone(CKZObject* self, const CKZObject* other) {
    CKZObject* stone = Throw(self, TYPE_STONE, {.left = 50, .right = 100, .dy = 50});
    if (!stone) return;
    const std::int64_t apart = std::int64_t{self->m_nX} - other->m_nX;
    // 299 pixels apart gives the lob, 300 the long throw. The direction comes from the facing
    // alone, not from the side the target is on.
    const bool near = apart > -300 && apart < 300;  // a lob, else a long throw
    stone->m_nVSpeed = near ? -350 : -500;
    const int h = near ? 200 : 400;
    stone->m_nHSpeed = self->m_byFacing == FACING_RIGHT ? h : -h;
}

void ThrowWaveAndTiger(CKZObject* self, const CKZObject*) {
    kit::Sound(self, 1158);
    Throw(self, TYPE_LASER_WAVE2, {.left = 0, .right = 200, .dy = 150});
    Throw(self, TYPE_TIGER_FACE, {.left = 120, .right = 120, .dy = 140, .none = 120});
}

void ThrowLaserWave(CKZObject* self, const CKZObject*) {
    Throw(self, TYPE_LASER_WAVE, {.left = 50, .right = 200, .dy = 120});
}

void ThrowRollingStone(CKZObject* self, const CKZObject*) {
    CKZObject* stone = Throw(self, TYPE_STONE_ROLL, {.left = 100, .right = 130, .dy = 200});
    if (!stone) return;
    // The weaker it gets, the faster its stones roll.
    const int hp = self->m_nHP;
    // From 50 hit points down: 50 to 41 give 1, 40 to 31 give 2, 30 to 21 give 5, and 20 or fewer
    // give 8.
    stone->m_nParam1 = hp > 40 ? 1 : hp > 30 ? 2 : hp < 21 ? 8 : 5;
}

void ThrowWaterBall(CKZObject* self, const CKZObject*) {
    Throw(self, TYPE_WATER_BALL, {.left = 50, .right = 190, .dy = 140});
}

void ThrowCowFace(CKZObject* self, const CKZObject*) {
    // The count rises only after a successful spawn, so a failed throw skips no slope. CCowFace
    // reads the last digit: 3 and 13 both sink 2 pixels a step.
    CKZObject* face = Throw(self, TYPE_COW_FACE, {.left = 100, .right = 130, .dy = 180});
    if (!face) return;
    // The count of its throws picks each face's slope.
    face->m_nParam1 = self->m_byMagicLevel++;
}

void ThrowStoneWind(CKZObject* self, const CKZObject*) {
    Throw(self, TYPE_STONE_WIND, {.left = 100, .right = 160, .dy = 180, .none = 0});
}
