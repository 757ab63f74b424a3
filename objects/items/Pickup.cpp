#include "engine/app/KZLog.h"
#include "engine/data/GameRecord.h"
#include "objects/items/Items.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Players.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kFullHp = 7;               // a hero's hit points at full health
constexpr int kMagicStockLimit = 3;      // a card is taken only below this stock
constexpr int kPoisonInvincible = 200;   // steps of invincibility after the poison

// A count of the hero's player in the game record; null for a hero that is neither player's.
int* CountOf(CKZStage* stage, const CKZObject* hero, int (GameRecord::*field)[2]) {
    GameRecord* record = kit::RecordOf(stage);
    const int player = kit::PlayerOf(stage, hero);
    return record && player ? &(record->*field)[player - 1] : nullptr;
}

void CountUp(CKZStage* stage, const CKZObject* hero, int (GameRecord::*field)[2]) {
    if (int* count = CountOf(stage, hero, field)) kit::CountUp(*count);
}

// The item may be taken by this hero now.
bool Allowed(const PickupRule& rule, const CKZObject* self, const CKZObject* hero, CKZStage* stage) {
    switch (rule.gain) {
        case Gain::Card: {
            const int* stock = CountOf(stage, hero, &GameRecord::nMagic);
            return !stock || *stock < kMagicStockLimit;
        }
        case Gain::Life: return self->m_nHP > 0;
        case Gain::FullHp:
        case Gain::MoreHp: return hero->m_nHP != kFullHp;
        case Gain::Heart: return hero->m_nHP < kFullHp;
        default: return true;
    }
}

void Give(const PickupRule& rule, const CKZObject* self, CKZObject* hero, CKZStage* stage) {
    using namespace kit;
    switch (rule.gain) {
        case Gain::Gold:
        case Gain::Scroll: CountUp(stage, hero, &GameRecord::nGold); break;
        case Gain::Silver: CountUp(stage, hero, &GameRecord::nSilver); break;
        case Gain::Card: CountUp(stage, hero, &GameRecord::nMagic); break;
        case Gain::Life: CountUp(stage, hero, &GameRecord::nLives); break;
        case Gain::FullHp: hero->m_nHP = kFullHp; break;
        case Gain::MoreHp: hero->m_nHP = Shifted(hero->m_nHP, std::int64_t{self->m_nAttack} + 1); break;
        case Gain::Poison:
            // Invincible or not: the poison does not ask.
            HurtHero(hero, self->m_cAttackLetter, Shifted(self->m_nAttack, 1), kPoisonInvincible, false);
            break;
        case Gain::Heart: hero->m_nHP = Shifted(hero->m_nHP, rule.heal); break;
    }
}

}  // namespace

void PickUp(CKZObject* self, CKZObject* other, CKZStage* stage, const PickupRule& rule) {
    using namespace kit;
    switch (rule.delay) {
        case Delay::None: break;
        case Delay::EveryCall:
            if (self->m_nLife > 0) {
                --self->m_nLife;
                return;
            }
            break;
        case Delay::TargetCall:
            self->SelectTarget();
            if (other == self->m_pTargetHero && self->m_nLife > 0) {
                --self->m_nLife;
                return;
            }
            break;
    }
    if ((rule.spent == Spent::Negative && self->m_nHP < 0) || (rule.spent == Spent::NotPositive && self->m_nHP <= 0))
        return;
    const RECT& touch = rule.byAttackBox ? self->m_rcAttack : self->m_rcBody;
    if (!IsHero(other) || !RectsOverlap(&other->m_rcBody, &touch)) return;
    if (!Allowed(rule, self, other, stage)) return;
    Give(rule, self, other, stage);
    if (rule.flash) Spawn(self, TYPE_EFFECT_ITEM, self->m_nX, self->m_nY, 6);
    if (!self->m_bOnce2) {
        self->m_bOnce2 = 1;
        if (rule.sound) Sound(self, rule.sound);
    }
    if (rule.usedUp) self->m_nHP = -1;
    // A removed item stays in view until the next step: a second hero touching it in this step
    // still takes a coin, the scroll or a heart; the others are spent by their hit points.
    stage->RemoveObject(self);
}
