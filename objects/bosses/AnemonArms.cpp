/*
 * The anemone's arms run here in two stages. ArmEnds comes first and in every contact object's
 * call, so a beaten arm bursts at once and ends the battle, while an arm that sees the victory
 * flag only bursts. The side or upper step follows in the target's call, timing attacks with
 * m_nLife and creeping away from the spawn point until a hit throws the arm back.
 */
#include "objects/bosses/BossParts.h"
#include "objects/bosses/Bosses.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kSideReach = 150;   // a side arm creeps out this far from its place
constexpr int kRecoil = 300;      // the speed of a side arm's recoil when hit
constexpr int kUpperSink = 100;   // an upper arm sinks this far below its place
constexpr int kEggEvery = 70;     // steps between an upper arm's eggs
constexpr int kEggSound = 1083;

}  // namespace

bool ArmEnds(CKZObject* self, CKZObject* other, CKZStage* stage, const ArmRule& rule) {
    const bool won = stage->m_bVictory;
    // Only exactly 0 hit points count as beaten; a negative count does not end the battle here.
    if (!won && self->m_nHP != 0) return false;
    if (rule.sound) kit::Sound(self, rule.sound);
    boss::Burst(self);
    if (!won) {
        stage->EndBossBattle();
        other->SetAction(ACTION_JOY);
    }
    return true;
}

void SideArmStep(CKZObject* self, CKZObject* other, CKZStage* stage, const ArmRule& rule) {
    using namespace kit;
    if (self->m_nStun >= 1) return;
    if (self->m_nLife > 0) --self->m_nLife;
    const CKZObject* hero = self->m_pTargetHero;
    if (hero && InAction(hero, ACTION_ATTACK)) {
        // One timer serves both attacks: after an Attack the arm waits 200 steps even if the hero
        // strikes meanwhile, after an SP Attack 150.
        if (self->m_nLife < 1) {
            self->SetAction(ACTION_SP_ATTACK);
            self->m_nLife = 150;
        } else {
            self->m_byCommand = 0;
        }
    } else if (self->m_nLife < 1 && !InAction(self, ACTION_SP_ATTACK)) {
        self->SetAction(ACTION_ATTACK);
        self->m_nLife = 200;
    } else {
        self->m_byCommand = 0;
    }
    if (InAction(self, ACTION_DAMAGED)) {
        const int param = rule.wakesBySecond ? self->m_nParam2 : self->m_nParam1;
        if (param == 1 && !self->m_bState) boss::Wake(self, stage);
        self->m_nHSpeed = -rule.way * kRecoil;
    } else {
        // From a spawn x of 1000 a left arm creeps to 1150, its twin to 850.
        boss::Approach(self->m_nX, std::int64_t{self->m_nSpawnX} + rule.way * kSideReach, rule.way, 1);
    }
    // With no target the step runs in any object's call, hence the hero test.
    if (self->m_nParam1 == 1 && !self->m_bState && IsHero(other)) boss::Wake(self, stage);
}

void UpperArmStep(CKZObject* self, CKZObject*, CKZStage*, const ArmRule&) {
    using namespace kit;
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (self->m_nLife < 1) {
        self->SetAction(ACTION_ATTACK);
        self->m_nLife = kEggEvery;
        Sound(self, kEggSound);
        if (CKZObject* egg = Spawn(self, TYPE_ANEMON_EGG, Shifted(self->m_nX, 160), Shifted(self->m_nY, 240))) {
            egg->m_pOwner = self;
            egg->m_byFacing = self->m_byFacing;
        }
    } else {
        self->m_byCommand = 0;
    }
    if (InAction(self, ACTION_DAMAGED)) {
        self->m_nX = self->m_nSpawnX;
        self->m_nY = self->m_nSpawnY;
    } else {
        // The sinking takes 100 steps from the spawn height and starts over after each hit.
        boss::Approach(self->m_nY, std::int64_t{self->m_nSpawnY} + kUpperSink, 1, 1);
    }
}
