// The base of the three playable heroes. Its Process counts a hero's invincibility and cooldown
// in the hero's own call and, in the calls with other objects, lets harmful bodies and attack
// boxes hurt it; its Move is the heroes' physics: a constant fall of 10 pixels a step through
// the tiles (a hero always counts as standing), the speeds, and the fall out of the view that
// costs a life. Each hero adds its own step (objects/heroes/).
//
// The hero fields beside the common ones: the walk counter is the damping divisor of the
// horizontal speed (0: the speed is used whole), the life timer a cooldown, the three type
// flags the charged-shot, full-charge and ready flags, the second placement parameter the guard
// of a cast's start, and the dying flag marks a Death whose end has not been decided yet.
#pragma once

#include "objects/kit/TypeRow.h"
#include "stage/object/CKZCharacter.h"

class CHeroCharacter : public CKZCharacter {
public:
    explicit CHeroCharacter(const TypeRow& row) { TakeRow(*this, row); }

    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
    // A hero cannot die without its Death action: a hero type whose sprites lack it ends the game.
    void CheckSprites() const override;
};
