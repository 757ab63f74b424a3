// The objects the bosses and their parts attack with, on the floating base (category 3): the
// anemone's eggs and their gas, Ra's ball, target point and lightning, the scorpion's ground
// blast, the queen's fire and Anubis's shot and sand wall. Each runs its step in its target's
// call (the floating base's opening); a touching hero takes its damage by its own rules.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/kit/Motion.h"

// ---- the shots that differ only by these constants

// How a shot leaves: world x outside 0..1024, or screen x outside 5..635.
enum class ShotBounds : unsigned char { World, Screen };

struct BossShotRule {
    int id;
    ShotBounds bounds;
    int lastFrame;  // removed at this frame of its action or later (0 never)
    bool fireFall;  // its Move falls a pixel a step through the tiles before it drifts
};

inline constexpr BossShotRule kBossShotRules[] = {
    {294, ShotBounds::World, 0, false},   // CAnubisEffect1
    {284, ShotBounds::World, 0, false},   // CRaBall
    {295, ShotBounds::Screen, 9, false},  // CAnubisEffect2 (0 hit points: only its Death plays)
    {304, ShotBounds::Screen, 0, true},   // CQueenFire
};

constexpr const BossShotRule& BossShotRuleOf(int id) {
    for (const BossShotRule& r : kBossShotRules)
        if (r.id == id) return r;
    throw "no boss shot rule for this type id";
}

// Its speeds drift by a twentieth across and up and a hundredth down, through no tiles.
inline constexpr kit::SpeedRule kShotDrift{.h = 20, .up = 20, .down = 100};

// A shot's step: hit points of 0 become -1, out of bounds it is removed, dead it plays its Death,
// landed it dies, and past its last frame it is removed.
void BossShotStep(CKZObject* self, CKZStage* stage, const BossShotRule& rule);
void BossShotMove(CKZObject* self, const BossShotRule& rule);

template <int Id>
class CBossShot : public CFloatingCharacter {
public:
    CBossShot() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (Opening(self, other, stage, flag)) BossShotStep(self, stage, kRule);
    }
    void Move(CKZObject* self, CKZStage*) override { BossShotMove(self, kRule); }

private:
    static constexpr const BossShotRule& kRule = BossShotRuleOf(Id);
};

using CAnubisEffect1 = CBossShot<294>;
using CRaBall = CBossShot<284>;
using CAnubisEffect2 = CBossShot<295>;
using CQueenFire = CBossShot<304>;

// ---- the others

// An egg falls from an anemone's arm, faster as it goes; it dies when it lands, is struck down
// or runs into something solid, and its death lets out a cloud of gas.
class CAnemonEgg : public CFloatingCharacter {
public:
    CAnemonEgg() : CFloatingCharacter(kRow<280>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// The gas swells and drifts a pixel a step (left when its placement parameter is set) for its
// 200 steps; one hit blows it away.
class CAnemonEgggas : public CFloatingCharacter {
public:
    CAnemonEgggas() : CFloatingCharacter(kRow<281>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Ra's mark follows the hero it marks along its first height; shortly before its time is up it
// hides and calls down a lightning 100 pixels to its right.
class CRaPoint : public CFloatingCharacter {
public:
    CRaPoint() : CFloatingCharacter(kRow<286>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The lightning strikes and is gone at its tenth frame.
class CRaLightning : public CFloatingCharacter {
public:
    CRaLightning() : CFloatingCharacter(kRow<285>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The blast where a scorpion's tail lands, gone when its life timer runs out.
class CScolpiGround00 : public CFloatingCharacter {
public:
    CScolpiGround00() : CFloatingCharacter(kRow<288>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};
