// The base of the types without gravity: missiles, flyers, boss attacks, hero shots and
// spells, effects, items, platforms, scenery, crushers and hidden triggers. Once per contact
// object and world step it lets a touching hero react to the object, and lets a hero's attack
// damage it when it is an enemy or a hazard. Its Move does nothing: a floating type moves
// itself, mostly inside its own Process.
#pragma once

#include "objects/TypeRows.h"
#include "stage/object/CKZCharacter.h"

class CFloatingCharacter : public CKZCharacter {
public:
    explicit CFloatingCharacter(const TypeRow& row) { TakeRow(*this, row); }

    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;

protected:
    // The opening of most floating types: the target is chosen, the base step runs, and true
    // comes back when the rest of the type's step may run (no target, or other is the target),
    // so that it runs once per world step.
    bool Opening(CKZObject* self, CKZObject* other, CKZStage* stage, int flag);
};

// A floating type whose Process does nothing (no reaction, no damage).
template <int Id>
class CInertFloating : public CFloatingCharacter {
public:
    CInertFloating() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject*, CKZObject*, CKZStage*, int) override {}
};

// A floating type that settles on the floor without falling (doors, jails, gates, the falling
// trap): its Move is kit::Settle, which lands it when its body box has sunk into a floor.
class CSettlingFloating : public CFloatingCharacter {
public:
    using CFloatingCharacter::CFloatingCharacter;
    void Move(CKZObject* self, CKZStage* stage) override;
};
