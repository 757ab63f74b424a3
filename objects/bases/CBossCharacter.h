// The base of the stage bosses and their body parts. Their damage rules, stun marks, weapon
// clash and physics belong here and are not written yet: for now a boss type only keeps its
// frame letters (the object model's Process) and does not move by itself.
#pragma once

#include "objects/kit/TypeRow.h"
#include "stage/object/CKZCharacter.h"

class CBossCharacter : public CKZCharacter {
public:
    explicit CBossCharacter(const TypeRow& row) { TakeRow(*this, row); }
};
