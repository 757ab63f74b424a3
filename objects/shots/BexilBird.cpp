#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/shots/Shots.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

// How the two birds differ.
struct BirdRule {
    bool spent;            // used up by the first enemy it meets (else it flies on)
    kit::Beside shard;     // where the shard it leaves on an enemy appears
    kit::Beside trail;     // where its trail appears
    int speed;             // pixels a step, against its facing
};
constexpr BirdRule kPlainBird{true, {.left = 70, .right = 0, .dy = 35}, {.left = 0, .right = 35, .dy = 35}, 8};
constexpr BirdRule kChargedBird{false, {.left = 0, .right = 70, .dy = 35}, {.left = 0, .right = 0, .dy = 35}, 12};

template <int Id>
constexpr const BirdRule& kRule = Id == TYPE_BEXIL_BIRD1 ? kPlainBird : kChargedBird;

constexpr int kTrailEvery = 5;  // a trail when the life counter was above this
constexpr kit::ScreenArea kScreen{0, INT32_MIN, 640, 480};

bool IsFoe(int category) {
    return category == CATEGORY_ENEMY || category == CATEGORY_HAZARD || category == CATEGORY_BOSS;
}

// The bird meets an enemy that can be hurt: the plain bird with its body on the enemy's body or
// attack box, the charged one only body on body and only a foe that is not invincible.
bool MeetsFoe(const CKZObject* self, const CKZObject* other, const BirdRule& rule) {
    if (!IsFoe(other->m_nCategory) || other->m_bImmune || other->m_sUntouchable != 0 || self->m_nHP <= 0) return false;
    if (rule.spent) return kit::BodyOverlaps(self, other->m_rcBody) || kit::BodyOverlaps(self, other->m_rcAttack);
    return other->m_cBodyLetter != 'X' && kit::BodyOverlaps(self, other->m_rcBody) && other->m_nInvincible < 1;
}

void LeaveShard(CKZObject* self, const BirdRule& rule) {
    kit::Spawn(self, TYPE_BEXIL_BIRDSHARD, kit::BesideX(self, rule.shard), kit::Shifted(self->m_nY, rule.shard.dy));
}

}  // namespace

template <int Id>
void CBexilBird<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    const BirdRule& rule = kRule<Id>;
    if (other->m_nTypeId == self->m_nTypeId) return;
    if (MeetsFoe(self, other, rule)) {
        self->m_nLife = 0;
        LeaveShard(self, rule);
        if (rule.spent) {
            self->m_bOnce = 1;
            self->m_nHP = 0;
            stage->RemoveObject(self);
            return;
        }
    }
    if (!Opening(self, other, stage, flag)) return;
    if (rule.spent) ZeroHpToDying(self);
    // The trail.
    const int life = self->m_nLife;
    self->m_nLife = Shifted(life, 1);
    if (life > kTrailEvery) {
        self->m_nLife = 0;
        Spawn(self, TYPE_BEXIL_BIRDSTORM, BesideX(self, rule.trail), Shifted(self->m_nY, rule.trail.dy));
    }
    self->m_bContact = 1;
    // Thrown facing away from the hero's way: it flies against its facing.
    if (self->m_nHP > 0) self->m_nX = Shifted(self->m_nX, self->m_byFacing == FACING_LEFT ? rule.speed : -rule.speed);
    if (self->m_nHP < 0) {
        if (!rule.spent) {
            Die(self);
        } else if (!self->m_bOnce) {
            LeaveShard(self, rule);
            stage->RemoveObject(self);
        }
    }
    if (Landed(self)) Kill(self);
    if (OffScreen(self, kScreen)) stage->RemoveObject(self);
}

template class CBexilBird<TYPE_BEXIL_BIRD1>;
template class CBexilBird<TYPE_BEXIL_BIRD2>;
