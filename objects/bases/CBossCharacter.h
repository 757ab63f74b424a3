// The base of the stage bosses and their body parts (category 2). Once per contact object and
// world step it turns a boss toward its target hero, counts its invincibility and stun and shows
// the stun, lets touching objects react, and lets the heroes' attacks damage it with a hit spark,
// a hit sound and a push (80 steps of invincibility after a hit); a boss whose frame shields
// ('S' attack letter) is pushed back by a hero's weapon that meets it. Its Move falls 10 pixels
// a step through the tile map and lets the speeds decay by a tenth (across) and a twentieth or a
// fiftieth (up, down).
#pragma once

#include "objects/TypeRows.h"
#include "objects/kit/Motion.h"
#include "stage/object/CKZCharacter.h"

class CBossCharacter : public CKZCharacter {
public:
    explicit CBossCharacter(const TypeRow& row) { TakeRow(*this, row); }

    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
    // What Move does, for the types that add to it: a boss (category 2) falls and its speeds decay.
    static void Fall(CKZObject* self);

protected:
    // The opening of the bosses and their parts: the target is chosen, the base step runs, and
    // true comes back when the rest of the type's step may run (no target, or other is it).
    bool Opening(CKZObject* self, CKZObject* other, CKZStage* stage, int flag);

private:
    // The hit of a hero or a hero attack on a boss.
    static void TakeHit(CKZObject* self, CKZObject* other);
};

// How the speeds of a boss decay in its Move: a tenth across, a twentieth up, a fiftieth down.
inline constexpr kit::SpeedRule kBossDrift{.h = 10, .up = 20, .down = 50};

// A boss type whose body only stands there (its parts fight): no step, no move.
template <int Id>
class CInertBoss : public CBossCharacter {
public:
    CInertBoss() : CBossCharacter(kRow<Id>) {}
    void Process(CKZObject*, CKZObject*, CKZStage*, int) override {}
    void Move(CKZObject*, CKZStage*) override {}
};
