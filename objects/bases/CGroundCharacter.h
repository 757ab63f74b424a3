// The base of the types that stand on the ground: monsters, mid-bosses, villagers, some items,
// boxes and traps. Once per contact object and world step it turns an enemy toward its target
// hero, shows a stun, lets touching objects react, and lets the heroes' attacks damage an enemy
// with a hit spark, a hit sound and a push. Its Move falls 10 pixels a step through the tile
// map and applies the speeds.
#pragma once

#include "objects/kit/TypeRow.h"
#include "stage/object/CKZCharacter.h"

class CGroundCharacter : public CKZCharacter {
public:
    explicit CGroundCharacter(const TypeRow& row) { TakeRow(*this, row); }

    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;

protected:
    // The opening of most ground types: the target is chosen, the base step runs, and true comes
    // back when the rest of the type's step may run (no target, or other is the target).
    bool Opening(CKZObject* self, CKZObject* other, CKZStage* stage, int flag);

private:
    // The hit of a hero or a hero attack on an enemy.
    static void TakeHit(CKZObject* self, CKZObject* other);
};

// A ground type that keeps its place: the ground base's Process with the empty Move (switches,
// jump springs, wall turrets and the like never fall and never apply their speeds).
class CStillGround : public CGroundCharacter {
public:
    using CGroundCharacter::CGroundCharacter;
    void Move(CKZObject*, CKZStage*) override {}
};
