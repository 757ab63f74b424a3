// Villagers: the people the heroes rescue. A villager walks to and fro near its target hero; a
// closed jail holds it; the hero that touches it rescues it: it thanks the hero, every third
// one drops a card, the player's rescue count goes up, and it runs off the screen. Each has a
// possessed twin, an enemy that walks and strikes like a small monster and, beaten, turns back
// into the villager in a puff of smoke. All act once per world step, in their target's call.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CGroundCharacter.h"

// ---- the villagers: they differ only by these constants

struct VillagerRule {
    int id;
    float walkSpeed;  // the speed factor it walks with
    int leg;          // steps of a walking leg
    float runSpeed;   // the speed factor it runs off with, once rescued
    int runSteps;     // control steps a world step while it runs off
    int kind;         // its rescue count in the game record: 0 men, 1 women, 2 aged villagers
};

inline constexpr VillagerRule kVillagers[] = {
    {10, 3.0f, 40, 5.0f, 1, 0},  // CHibriMan
    {11, 2.0f, 50, 3.0f, 2, 1},  // CHibriWomen
    {12, 1.0f, 80, 3.0f, 1, 2},  // CHibriAged
};

constexpr const VillagerRule& VillagerRuleOf(int id) {
    for (const VillagerRule& r : kVillagers)
        if (r.id == id) return r;
    throw "no villager rule for this type id";
}

// A closed jail (`other`) holds a villager it touches: lifted onto the jail's floor, stopped,
// held for 10 steps, and kept inside its walls. Any other object: nothing.
void HeldByJail(CKZObject* self, const CKZObject* jail);
// One world step of a villager, in its target's call.
void VillagerStep(CKZObject* self, CKZObject* other, CKZStage* stage, const VillagerRule& rule);

template <int Id>
class CVillager : public CGroundCharacter {
public:
    CVillager() : CGroundCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        static constexpr const VillagerRule& rule = VillagerRuleOf(Id);
        HeldByJail(self, other);
        if (Opening(self, other, stage, flag)) VillagerStep(self, other, stage, rule);
    }
};

using CHibriMan = CVillager<10>;
using CHibriWomen = CVillager<11>;
using CHibriAged = CVillager<12>;

// ---- the possessed: they differ only by these constants

struct PossessedRule {
    int id;
    int reachX;           // strikes at a hero this close across the screen (and `reachY` down)...
    int bandLeft, bandRight;  // ...or, with reachX 0, while its own screen x lies in this band
    int reachY;           // the farthest a hero may be down the screen, edges included
    float walkSpeed;      // the speed factor it walks with, far from a hero...
    int leg;              // ...in legs of this many steps
    int cooldown;         // steps between two blows
    int turnsInto;        // the villager it is, freed
    bool throwsTooth;     // a tooth thrown on its blow's fourth frame
};

inline constexpr PossessedRule kPossessed[] = {
    {7, 70, 0, 0, 64, 1.0f, 90, 100, 10, false},     // CHibriMonMan
    {8, 100, 0, 0, 64, 1.0f, 90, 100, 11, false},    // CHibriMonWomen
    {9, 0, 401, 589, 63, 1.0f, 90, 30, 12, true},    // CHibriMonAged
};

constexpr const PossessedRule& PossessedRuleOf(int id) {
    for (const PossessedRule& r : kPossessed)
        if (r.id == id) return r;
    throw "no possessed rule for this type id";
}

// One world step of a possessed villager, in its target's call.
void PossessedStep(CKZObject* self, CKZObject* other, CKZStage* stage, const PossessedRule& rule);

template <int Id>
class CPossessed : public CGroundCharacter {
public:
    CPossessed() : CGroundCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        static constexpr const PossessedRule& rule = PossessedRuleOf(Id);
        if (Opening(self, other, stage, flag)) PossessedStep(self, other, stage, rule);
    }
};

using CHibriMonMan = CPossessed<7>;
using CHibriMonWomen = CPossessed<8>;
using CHibriMonAged = CPossessed<9>;
