// Hidden triggers: invisible objects placed at the edges of walkways and at the bottom of pits.
// The turning walls send walking enemies and villagers back the way they came, the kill zones
// kill enemies and take a falling hero's life while putting the hero back on safe ground, and
// the respawn marker shows the kill zones where that ground is.
#pragma once

#include "objects/bases/CFloatingCharacter.h"

// Turning wall: pushes a walker out of itself by the overlap, then turns it (at most once in
// 50 of the walker's steps).
class CHidden0B : public CFloatingCharacter {
public:
    CHidden0B() : CFloatingCharacter(kRow<204>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Turning wall: turns a walker and pushes it 10 pixels away (a villager 5 more in stage parts
// 7 and 13), without pushing it out of itself.
class CHidden0B2 : public CFloatingCharacter {
public:
    CHidden0B2() : CFloatingCharacter(kRow<206>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Kill zone: an enemy in it dies; a hero in it dies and is put back on safe ground: the first
// respawn marker in view, else its partner or where it last left the ground. The row's variant
// says whether smoke shows where the hero reappears.
void KillZone(CKZObject* zone, CKZObject* other, CKZStage* stage, bool smoke);

template <int Id>
class CKillZone : public CFloatingCharacter {
public:
    CKillZone() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) override {
        KillZone(self, other, stage, kRow<Id>.variant != 0);
    }
};

using CHidden0K = CKillZone<202>;
using CHidden0K2 = CKillZone<205>;
// The respawn marker only marks a place.
using CHidden0L = CInertFloating<203>;
