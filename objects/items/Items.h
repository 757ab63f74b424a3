// Items and boxes. Items are picked up by a hero touching them: coins and the scroll count into
// the player's record, the card adds to the magic stock, the extra life to the lives, potions
// and hearts change the hero's hit points, the poison hurts; the updraft item lifts a hero in
// it. Boxes release one random item when a hero's blow or a hero attack hits them. No item or
// box runs its base's step: none takes damage, and none makes a touching hero react.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"

#include <type_traits>

// ---- the pick-ups: they differ only by these constants

// When a pick-up's delay (its life timer, set by whatever threw it) holds it back: never; in
// every call, whatever the other object; or in the call of its target hero only, a hero that
// is not its target not being held back at all.
enum class Delay : unsigned char { None, EveryCall, TargetCall };
// When a pick-up is already used up and ignores every call: never, at negative hit points, at
// hit points of 0 or below.
enum class Spent : unsigned char { Never, Negative, NotPositive };
// What taking it does, and whether it may be taken.
enum class Gain : unsigned char {
    Gold,        // the player's gold + 1
    Silver,      // the player's silver + 1
    Scroll,      // the player's gold + 1, without a sound
    Card,        // the player's magic stock + 1, while it is below 3
    Life,        // the player's lives + 1
    FullHp,      // the hero's hit points to 7, unless they are 7
    MoreHp,      // the hero's hit points + the item's attack + 1, unless they are 7
    Poison,      // the hero hurt by the item's attack + 1 (invincible or not), 200 steps invincible
    Heart,       // the hero's hit points + the item's heal, while they are below 7
};

struct PickupRule {
    int id;
    Delay delay = Delay::None;
    Spent spent = Spent::Never;
    bool byAttackBox = false;  // touched with its attack box (the potions), else its body box
    Gain gain = Gain::Gold;
    int heal = 0;              // hit points a heart gives
    bool flash = false;        // a sparkle where it was taken
    int sound = 0;             // played once, 0 none
    bool usedUp = false;       // hit points -1 when taken
    bool falls = false;        // its Move: the ground base's fall; else none
};

inline constexpr PickupRule kPickups[] = {
    {.id = 152, .delay = Delay::EveryCall, .gain = Gain::Gold, .flash = true, .sound = 1007, .falls = true},  // CGold
    {.id = 153, .delay = Delay::EveryCall, .gain = Gain::Silver, .flash = true, .sound = 1007,
     .falls = true},  // CSilver
    {.id = 158, .gain = Gain::Scroll, .flash = true, .falls = true},  // CMagicscroll
    {.id = 93, .delay = Delay::TargetCall, .spent = Spent::Negative, .gain = Gain::Card, .flash = true,
     .sound = 1005, .usedUp = true, .falls = true},  // CComCard00
    {.id = 95, .spent = Spent::NotPositive, .gain = Gain::Life, .flash = true, .sound = 1008,
     .usedUp = true},  // CCom1pplus: it stays where it is put
    {.id = 96, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = true, .gain = Gain::FullHp,
     .flash = true, .sound = 1006, .usedUp = true, .falls = true},  // CComRedposion
    {.id = 97, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = true, .gain = Gain::MoreHp,
     .flash = true, .sound = 1006, .usedUp = true, .falls = true},  // CComBlueposion
    {.id = 98, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = true, .gain = Gain::Poison,
     .flash = true, .sound = 1009, .usedUp = true, .falls = true},  // CComBlackposion
    {.id = 154, .gain = Gain::Heart, .heal = 1},  // CHeart1: floats
    {.id = 156, .gain = Gain::Heart, .heal = 3},  // CHeart2
};

constexpr const PickupRule& PickupRuleOf(int id) {
    for (const PickupRule& r : kPickups)
        if (r.id == id) return r;
    throw "no pick-up rule for this type id";
}

// A pick-up's Process: the delay, the touch of a hero, the condition, the gain, the flash and
// the sound, and the item gone.
void PickUp(CKZObject* self, CKZObject* other, CKZStage* stage, const PickupRule& rule);

template <int Id>
using PickupBase = std::conditional_t<kRow<Id>.base == TypeBase::Floating, CFloatingCharacter, CGroundCharacter>;

template <int Id>
class CPickup : public PickupBase<Id> {
public:
    CPickup() : PickupBase<Id>(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) override { PickUp(self, other, stage, kRule); }
    void Move(CKZObject* self, CKZStage* stage) override {
        if constexpr (kRule.falls) PickupBase<Id>::Move(self, stage);
    }

private:
    static constexpr const PickupRule& kRule = PickupRuleOf(Id);
};

using CGold = CPickup<152>;
using CSilver = CPickup<153>;
using CMagicscroll = CPickup<158>;
using CComCard00 = CPickup<93>;
using CCom1pplus = CPickup<95>;
using CComRedposion = CPickup<96>;
using CComBlueposion = CPickup<97>;
using CComBlackposion = CPickup<98>;
using CHeart1 = CPickup<154>;
using CHeart2 = CPickup<156>;

// ---- the others

// The updraft: a hero in it gets an upward push of 200 at most once in 5 world steps (its
// timer counts down in its Move); it is never used up.
class CAngelitem : public CFloatingCharacter {
public:
    CAngelitem() : CFloatingCharacter(kRow<159>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// The item box: the first blow opens it and throws out one of six items, the second breaks
// it; it stays, showing its state.
class CItembox : public CGroundCharacter {
public:
    CItembox() : CGroundCharacter(kRow<47>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The crate: one blow breaks it; it lets out one of five items and is gone when its Death ends.
class C1stBox00 : public CGroundCharacter {
public:
    C1stBox00() : CGroundCharacter(kRow<87>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};
