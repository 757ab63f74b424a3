#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"

namespace {

constexpr int kReachY = 64;  // how far down the screen a walker reaches with its attack

// The mummy throws its poison on the second frame of its attack.
void ThrowPoison(CKZObject* self) {
    if (!kit::OnceAt(self, ACTION_ATTACK, 1)) return;
    kit::Sound(self, 115003);
    kit::SpawnBeside(self, TYPE_MUMMY_POISON, {.left = 50, .right = 200, .dy = 100});
}

// The scorpion backs off from a hero striking at it close by, a few steps of 4 pixels.
void Dodge(CKZObject* self, const CKZObject* hero) {
    int& dodge = self->m_nSPSteps;
    const int apart = kit::Clamped(std::int64_t{hero->m_nX} - self->m_nX);
    if (kit::InAction(hero, ACTION_ATTACK) && apart > -150 && apart < 150) dodge = crt::rand() % 4 + 1;
    if (dodge < 1) return;
    self->m_nHSpeed = kit::Shifted(self->m_nHSpeed, self->m_byFacing == FACING_LEFT ? 4 : -4);
    --dodge;
}

}  // namespace

void WalkerStep(CKZObject* self, CKZObject* other, const WalkerRule& rule) {
    using namespace kit;
    DeathExplosion(self, rule.deathSound, rule.scale);
    if (self->m_nStun > 0) return;
    if (self->m_nLife > 0) --self->m_nLife;
    if (ScreenDx(other, self) <= rule.rangeX && ScreenDy(other, self) <= kReachY) {
        if (rule.cooldown > 0 && self->m_nLife > 0) {
            self->m_byCommand = 0;
        } else {
            if (rule.cooldown > 0) self->m_nLife = rule.cooldown;
            Drive(self, CMD_ATTACK);
        }
    } else if (self->m_nFrame < rule.walkFrom) {
        self->m_byCommand = 0;
    } else {
        Patrol(self, other, rule.leg);
        DriveAt(self, self->m_byCommand, self->m_nSerial % 2 != 0 ? rule.slow : rule.fast);
    }
    if (rule.extra == WalkerExtra::Poison) ThrowPoison(self);
    if (rule.extra == WalkerExtra::Dodge) Dodge(self, other);
}
