// Mechanisms: what the heroes operate. A switch hit twice turns on and becomes a contact object,
// so that every door and jail in view meets it: a door then rises out of the way, a jail drops
// and opens. The quiz trigger starts the stage's quiz when both heroes are near and rewards or
// punishes its answer; the jump pad and the side springs throw a hero; the ball flies when it is
// kicked and hurts enemies while it is fast. None of them runs its base's Process.
#pragma once

#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"
#include "objects/bases/CPropCharacter.h"

// Off (default action 5), turned by the first blow of a hero or a hero attack (3), on by the
// second (13); an on switch is a contact object in every step.
class CSwitch : public CStillGround {
public:
    CSwitch() : CStillGround(kRow<257>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Blocks the way until it has met an on switch; then it rises 1 pixel a world step for 120
// steps and is open. The opened flag is the first type flag.
class CDoor : public CSettlingFloating {
public:
    CDoor() : CSettlingFloating(kRow<264>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Holds villagers while closed (a contact object, so that they see it); after it has met an on
// switch it drops 1 pixel a world step and opens when it lands, after 400 steps, or at once
// when it stands on a floor. The opened flag is the first type flag.
class CJail : public CSettlingFloating {
public:
    CJail() : CSettlingFloating(kRow<259>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Starts the quiz when both heroes are near it on the screen, and applies the answer once: a
// wrong one hurts every living hero, a right one throws each living hero a random item. It shows
// frame 1 while the quiz runs.
class CQuiz : public CPropCharacter {
public:
    CQuiz() : CPropCharacter(kRow<256>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A hero standing on the pad is thrown up: -510, or -610 - 100 x its placement parameter.
class CComJump00 : public CGroundCharacter {
public:
    CComJump00() : CGroundCharacter(kRow<94>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A side spring throws a touching hero to the left, sliding, at -310 - 100 x its placement
// parameter (both of them: the two types differ only by their sprites).
void SideSpring(CKZObject* self, CKZObject* other);

template <int Id>
class CSideSpring : public CStillGround {
public:
    CSideSpring() : CStillGround(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage*, int) override { SideSpring(self, other); }
};

using CComJumpL = CSideSpring<108>;
using CComJumpR = CSideSpring<109>;

// A ball the heroes kick: a hero's blow sends it off at 15 x the overlap of the blow, a hero
// attack at twice that attack's speed. Fast it is a hero attack (category 7) and a contact
// object, slow a box (category 5). It falls 10 pixels a step and moves a twentieth of its speed.
class CBullet : public CGroundCharacter {
public:
    CBullet() : CGroundCharacter(kRow<260>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};
