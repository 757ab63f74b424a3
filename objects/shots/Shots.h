// The heroes' shots: Tavro's cannon ball and its muzzle blast, Bexil's birds with their trail
// and shards, Sorrin's shadow of the sword, the mark every cast starts with, and the notes that
// only placement files put into a stage. The attack shots (category 7) hurt the enemies their
// boxes meet through the enemies' bases and are used up by their hits; the shots themselves
// only fly, leave trails, end on floors, walls and the screen's edges, and remove themselves.
#pragma once

#include "objects/bases/CFloatingCharacter.h"
#include "objects/effects/Effects.h"

// The cannon ball: flies its arc under its own gravity and bursts where it lands or meets a
// wall; a charged ball (the first type flag) grows to twice its size and hits harder.
class CTavroCannon1 : public CFloatingCharacter {
public:
    CTavroCannon1() : CFloatingCharacter(kRow<181>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// A bird flies straight the way its hero threw it (against its own facing), leaving a trail;
// the plain bird is spent on the first enemy it meets, the charged one leaves a shard on every
// enemy it passes and flies on.
template <int Id>
class CBexilBird : public CFloatingCharacter {
public:
    CBexilBird() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The shadow of the sword: a blow that lasts until its row's frame and ends with its animation.
class CSorrinShadowofsword : public CFloatingCharacter {
public:
    CSorrinShadowofsword() : CFloatingCharacter(kRow<167>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A note steers itself the way it faces and flies its row's variant of pixels a step more,
// until its life is over.
template <int Id>
class CNote : public CFloatingCharacter {
public:
    CNote() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

using CTavroCannon2 = CFrameEnd<182>;
using CBexilBird1 = CBexilBird<195>;
using CBexilBird2 = CBexilBird<196>;
using CBexilBirdstorm = CFrameEnd<198>;
using CBexilBirdshard = CFrameEnd<199>;
using CSorrinStartmagic = CFrameEnd<180>;
using CNote1 = CNote<163>;
using CNote2 = CNote<164>;
using CNote3 = CNote<165>;
