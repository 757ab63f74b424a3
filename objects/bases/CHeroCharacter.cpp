#include "objects/bases/CHeroCharacter.h"

#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Players.h"
#include "objects/kit/TypeIds.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kInvincibleSteps = 100;  // after a hit
constexpr float kBodyPush = 2.0f;       // knock-back of a body hit and of an attack box, times the speed factor
constexpr float kAttackPush = 3.0f;
constexpr int kFall = 10;               // the constant fall of a step
constexpr int kFallOutBelow = 477;      // a jump this far down the screen starts to fall out
constexpr WORD kFallOutSteps = 20;      // and takes the life after this many more steps in the air
constexpr int kRespawnLift = -800;      // the vertical speed of a hero put back at its start
constexpr int kRiseShare = 20;          // an upward speed moves a twentieth of itself a step
constexpr int kSinkShare = 50;          // a downward one a fiftieth

// Categories whose body hurts a hero that touches it (when it hurts on touch): never a boss, an
// enemy, a villager, a hero attack, a neutral object or a trigger.
bool BodyHurts(int category) {
    switch (category) {
        case CATEGORY_BOSS: case CATEGORY_ENEMY: case CATEGORY_VILLAGER: case CATEGORY_HERO_ATTACK:
        case CATEGORY_NEUTRAL: case CATEGORY_TRIGGER: return false;
        default: return true;
    }
}

// Categories whose attack box hurts a hero.
bool AttackHurts(int category) {
    switch (category) {
        case CATEGORY_HERO: case CATEGORY_VILLAGER: case CATEGORY_HERO_ATTACK: case CATEGORY_NEUTRAL:
        case CATEGORY_TRIGGER: return false;
        default: return true;
    }
}

// What every harm needs: the other object hurts on touch, is not stunned and is alive (or may
// hurt while it dies), and the hero is neither dying nor protected.
bool CanHarm(const CKZObject* self, const CKZObject* other, bool evenDying = false) {
    return other->m_bHurtOnTouch && other->m_nStun <= 0 && (other->m_nHP > 0 || evenDying) &&
           !kit::InAction(self, ACTION_DEATH) && self->m_nInvincible <= 0 && self->m_sUntouchable <= 0;
}

// Anubis's sand wall lives at -1 hit points, playing its Death from its first step: its attack
// boxes hurt all the same.
bool AttacksWhileDying(const CKZObject* other) { return other->m_nTypeId == TYPE_ANUBIS_EFFECT2; }

// The hero is hurt: its hurt action, `damage` hit points (never below 0), 100 steps of
// invincibility, and a push away from the other object of `push` times its speed factor.
void Hurt(CKZObject* self, const CKZObject* other, char letter, int damage, float push) {
    kit::HurtHero(self, letter, damage, kInvincibleSteps, true);
    const float by = (self->m_nX >= other->m_nX ? push : -push) * self->m_fSpeedFactor;
    self->m_nHSpeed = TruncToInt(static_cast<float>(self->m_nHSpeed) + by);
}

// A partner to put a fallen hero beside: one taking part, not one parked at the map's corner or
// out of the game. A dying partner still stands where the play is, so it takes the fallen hero.
bool CanReceive(const CKZObject* partner) { return kit::InPlay(partner); }

// The fall out of the view: a jump below the bottom of the screen, or a fall out that the
// camera started, runs on while the hero is in the air and takes its life after 20 steps. The
// hero is put beside its partner, or back at its start thrown up when it has none in play.
void FallOut(CKZObject* self, CKZStage* stage) {
    WORD& counter = self->m_wFallOut;
    if (kit::InAction(self, ACTION_JUMP) && self->m_nScreenY > kFallOutBelow) ++counter;
    if (self->m_wAirTime == 0)
        counter = 0;
    else if (counter > 0)
        ++counter;
    if (counter <= kFallOutSteps) return;
    counter = 0;
    self->m_nHP = 0;
    CKZObject* h1 = stage ? stage->m_pHero1 : nullptr;
    CKZObject* h2 = stage ? stage->m_pHero2 : nullptr;
    CKZObject* partner = h1 && h1 != self ? h1 : self == h1 && h2 && h2 != self ? h2 : nullptr;
    if (partner && CanReceive(partner)) {
        self->m_nX = partner->m_nX;
        self->m_nY = partner->m_nY;
        return;
    }
    self->m_nX = self->m_nSpawnX;
    self->m_nY = self->m_nSpawnY;
    self->m_nVSpeed = kRespawnLift;
}

}  // namespace

void CHeroCharacter::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    CKZCharacter::Process(self, other, stage, flag);
    if (other == self) {
        if (self->m_nInvincible > 0) --self->m_nInvincible;
        if (self->m_nLife > 0) --self->m_nLife;
        return;
    }
    if (!other) return;
    // A harmful body: a bump of one hit point. It makes the hero invincible, so an attack box
    // touched in the same call does nothing more.
    if (BodiesMeet(other, self) && BodyHurts(other->m_nCategory) && CanHarm(self, other))
        Hurt(self, other, 'B', 1, kBodyPush);
    if (AttackMeetsBody(other, self) && AttackHurts(other->m_nCategory) &&
        CanHarm(self, other, AttacksWhileDying(other)))
        Hurt(self, other, other->m_cAttackLetter, Clamped(std::int64_t{other->m_nAttack} + 1), kAttackPush);
}

void CHeroCharacter::Move(CKZObject* self, CKZStage* stage) {
    using namespace kit;
    CKZCharacter::Move(self, stage);
    // The bits say standing before the fall and nothing clears them: a hero always counts as
    // standing, its fall counter is back to 0 after every step, and it falls 10 pixels a step.
    Fall(self, {.add = kFall, .limit = 0, .bits = CONTACT_GROUND});
    if (self->m_sUntouchable > 0) --self->m_sUntouchable;
    if (self->m_nSPSteps > 0) --self->m_nSPSteps;
    FallOut(self, stage);

    // The horizontal speed shrinks by its share over the damping divisor + 1, which is never
    // taken below 1.
    const std::int64_t divisor = std::max<std::int64_t>(std::int64_t{self->m_nWalkCounter} + 1, 1);
    const std::int64_t h = self->m_nHSpeed;
    if (h < 0) {
        const int s = Clamped(-h / divisor);
        self->MoveLeft(s);
        self->m_nHSpeed = Shifted(self->m_nHSpeed, s);
    } else if (h > 0) {
        const int s = Clamped(h / divisor);
        self->MoveRight(s);
        self->m_nHSpeed = Shifted(self->m_nHSpeed, -std::int64_t{s});
    }
    // Up by a twentieth of the speed; down by a fiftieth of what is left after the speed lost
    // its fiftieth.
    const std::int64_t v = self->m_nVSpeed;
    if (v < 0) {
        const int s = Clamped(-v / kRiseShare);
        self->MoveUp(s);
        self->m_nVSpeed = Shifted(self->m_nVSpeed, s);
    } else if (v > 0) {
        self->m_nVSpeed = Shifted(self->m_nVSpeed, -(v / kSinkShare));
        self->MoveDown(self->m_nVSpeed / kSinkShare);
    }
}

void CHeroCharacter::CheckSprites() const {
    if (HasFrames(ACTION_DEATH) && HasFrames(ACTION_DEATH + 1)) return;
    platform::fatal("hero type %d (\"%s\") has no frames for its Death action (\"Data\\Spr\\%s_A%02d.spr\")",
                    m_Default.m_nTypeId, m_szName, m_szName, ACTION_DEATH + 1);
}
