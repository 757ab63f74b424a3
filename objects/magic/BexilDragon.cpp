// Bexil's dragons, one body for the four, and their fire.
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/magic/Magic.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kLeaving = 100;      // its last steps of life are its way out
constexpr int kRise = 10;          // pixels a step on its way out
constexpr int kNearLeft = 100;     // its hero this near the screen's left edge (or past 500) has it on the inner side
constexpr int kFarRight = 500;
constexpr int kInner = 50;
constexpr int kHeadHeight = 50;    // it flies this far above its hero's position
constexpr int kNearTop = 100;      // and this far below it when the hero is this near the screen's top
constexpr int kNear = 30;          // it does not move nearer than this
constexpr int kFastDivisor = 6;    // near the screen's edges it closes a sixth of the distance a step
constexpr int kBandLeft = 10, kBandRight = 630;
constexpr int kSlowTop = 100, kSlowRight = 380;
constexpr int kAbove = 100;

std::int64_t Towards(std::int64_t from, std::int64_t to) { return to - from; }

bool Attacking(const CKZObject* o) { return kit::InAction(o, ACTION_ATTACK) || kit::InAction(o, ACTION_JUMP_ATTACK); }

// Keeps beside its hero: ahead of it in the middle of the screen, on the inner side near the
// screen's edges, at head height.
void Follow(CKZObject* self, const CKZObject* hero, const DragonRule& rule) {
    using kit::Shifted;
    int side = hero->m_byFacing == FACING_LEFT ? -rule.side : rule.side;
    if (hero->m_nScreenX < kNearLeft)
        side = kInner;
    else if (hero->m_nScreenX > kFarRight)
        side = -kInner;
    const std::int64_t dx = Towards(self->m_nX, std::int64_t{hero->m_nX} + side);
    const std::int64_t dy =
        Towards(self->m_nY, std::int64_t{hero->m_nY} + (hero->m_nScreenY < kNearTop ? kHeadHeight : -kHeadHeight));

    // The hero's attacks start its own; then it faces against its hero and steers that way.
    if (Attacking(hero)) kit::Drive(self, CMD_ATTACK);
    const BYTE turn = hero->m_byFacing == FACING_LEFT ? FACING_RIGHT : FACING_LEFT;
    self->m_byFacing = turn;
    kit::Drive(self, turn);

    const bool inBand = self->m_nScreenX >= kBandLeft && self->m_nScreenX <= kBandRight;
    if (std::abs(dx) > kNear) self->m_nX = Shifted(self->m_nX, dx / (inBand ? rule.slowX : kFastDivisor));
    if (self->m_nScreenY >= kSlowTop && self->m_nScreenX <= kSlowRight && std::abs(dy) > rule.deadY)
        self->m_nY = Shifted(self->m_nY, dy / rule.slowY);
    else if (std::abs(dy) > kNear)
        self->m_nY = Shifted(self->m_nY, dy / kFastDivisor);
    if (rule.above && std::int64_t{self->m_nY} > std::int64_t{hero->m_nY} - kAbove)
        self->m_nY = Shifted(self->m_nY, -1);
}

CKZObject* SpawnAt(CKZObject* self, int type, const DragonPoint& at) {
    const bool right = self->m_byFacing == FACING_RIGHT;
    CKZObject* made = kit::Spawn(self, type, kit::Shifted(self->m_nX, right ? at.right : at.left),
                                 kit::Shifted(self->m_nY, right ? at.rightDy : at.leftDy));
    if (made) {
        made->m_byFacing = self->m_byFacing;
        made->m_pOwner = self;
    }
    return made;
}

// In the frames of its Attack that throw, once an attack: its sound, the flash and the fire.
void Breathe(CKZObject* self, const DragonRule& rule) {
    if (!kit::InAction(self, ACTION_ATTACK)) return;
    if (self->m_nFrame < rule.fireFrom || self->m_nFrame > rule.fireTo) {
        self->m_bOnce = 0;
        return;
    }
    if (self->m_bOnce) return;
    self->m_bOnce = 1;
    kit::Sound(self, rule.sound);
    SpawnAt(self, rule.flash, rule.flashAt);
    for (int k = 0; k < rule.fires; ++k)
        if (CKZObject* fire = SpawnAt(self, rule.fire, rule.fireAt)) fire->m_nParam2 = k;
}

}  // namespace

template <int Id>
void CBexilDragon<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) {
    constexpr const DragonRule& rule = DragonRuleOf(Id);
    CKZObject* hero = self->m_pOwner;
    // A dragon without its hero has nobody to follow.
    if (!hero) {
        stage->RemoveObject(self);
        return;
    }
    self->m_bContact = 1;
    if (other != hero) return;
    if (self->m_nLife > INT32_MIN) --self->m_nLife;
    if (self->m_nLife <= kLeaving) {
        hero->m_bCasting = 0;
        self->m_nY = kit::Shifted(self->m_nY, -kRise);
        if (self->m_nScreenY <= rule.leftAt) stage->RemoveObject(self);
    } else {
        Follow(self, hero, rule);
    }
    Breathe(self, rule);
}

template class CBexilDragon<TYPE_BEXIL_DRAGON1>;
template class CBexilDragon<TYPE_BEXIL_DRAGON2>;
template class CBexilDragon<TYPE_BEXIL_DRAGON3>;
template class CBexilDragon<TYPE_BEXIL_DRAGON4>;
