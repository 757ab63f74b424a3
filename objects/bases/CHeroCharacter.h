// The base of the three playable heroes. Their damage rules, physics and fall-out belong
// here and are not written yet: for now a hero type only keeps its frame letters (the object
// model's Process) and does not move by itself.
#pragma once

#include "objects/kit/TypeRow.h"
#include "stage/object/CKZCharacter.h"

class CHeroCharacter : public CKZCharacter {
public:
    explicit CHeroCharacter(const TypeRow& row) { TakeRow(*this, row); }
};
