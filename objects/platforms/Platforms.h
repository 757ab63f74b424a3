// Moving platforms: objects the heroes stand on although they are not part of the tile map.
// Each holds whoever stands on it for the step by the standing rule (kit/Standing.h) and
// differs in what it carries and how it moves: stones and carpets that travel one of 40
// patterns and carry everything on them (the firebird also drops fire), a stepping stone that
// moves only while someone stands on it, stones that crumble under a standing hero, and belts
// that push a standing hero sideways. They move only in their Process; none runs its base's.
//
// Their state: the life timer counts the pixels of the current leg (the crumbling stones' time),
// the state flag is the direction (0 the first leg, 1 the way back), the first placement
// parameter the pattern.
#pragma once

#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"

#include <type_traits>

// ---- travelling platforms: pattern p (0..39) moves (p / 5) mod 4 + 1 pixels a step, across for
// p below 20 and down for the others, in legs of (p mod 5 + 1) x 100 pixels; 40 and above stays.

// One step of a travelling platform with `other`: it travels in its target's call and carries
// any object standing on it. False for a hero attack, which it ignores altogether.
bool TravelStep(CKZObject* self, CKZObject* other);

template <int Id>
class CTraveller : public CFloatingCharacter {
public:
    CTraveller() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage*, int) override { TravelStep(self, other); }
};

using CComMovingcarpet = CTraveller<99>;
using CX2movingstone = CTraveller<117>;
using CX4movingstone = CTraveller<129>;

// Travels like the stones and drops a fire at the start of an animation cycle, then waits at
// least 250 steps (its drop timer is the special-attack steps field).
class CFirebird : public CFloatingCharacter {
public:
    CFirebird() : CFloatingCharacter(kRow<130>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// ---- the stepping stone: it carries whoever stands on it and moves with it in its target's
// call, by its pattern: 0 across, 1 and 10 up and down in legs, any other way the rider faces.
class CStepstone4 : public CFloatingCharacter {
public:
    CStepstone4() : CFloatingCharacter(kRow<77>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// ---- crumbling stones: a hero standing on one starts its crumbling (Attack) for 200 calls;
// frames without a body box carry nobody. The ground one is a hazard (category 3) that the
// camera's blows reach.
void CrumbleStep(CKZObject* self, CKZObject* other, CKZStage* stage);

template <int Id>
using CrumblingBase = std::conditional_t<kRow<Id>.base == TypeBase::Ground, CStillGround, CFloatingCharacter>;

template <int Id>
class CCrumbling : public CrumblingBase<Id> {
public:
    CCrumbling() : CrumblingBase<Id>(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) override { CrumbleStep(self, other, stage); }
};

using CComMovingcarpet2 = CCrumbling<100>;
using CX2smokestone = CCrumbling<112>;
using CX5smokestone = CCrumbling<133>;

// ---- conveyor belts: a standing hero is pushed by 1, 2, 3, 4, 5 or 10 pixels a call (first
// placement parameter 0..5). The end pieces keep carrying a hero past their outer edge.
enum class BeltEnd : unsigned char { None, Left, Right };

struct BeltRule {
    int id;
    bool pushesLeft;
    BeltEnd end;
};

inline constexpr BeltRule kBelts[] = {
    //  id  left   end
    {272, true,  BeltEnd::Left},   // CBeltLLeft
    {273, true,  BeltEnd::None},   // CBeltLCenter
    {274, true,  BeltEnd::None},   // CBeltLRight
    {275, false, BeltEnd::None},   // CBeltRLeft
    {276, false, BeltEnd::None},   // CBeltRCenter
    {277, false, BeltEnd::Right},  // CBeltRRight
};

constexpr const BeltRule& BeltRuleOf(int id) {
    for (const BeltRule& r : kBelts)
        if (r.id == id) return r;
    throw "no belt rule for this type id";
}

void BeltStep(CKZObject* self, CKZObject* other, const BeltRule& rule);

template <int Id>
class CBelt : public CFloatingCharacter {
public:
    CBelt() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage*, int) override { BeltStep(self, other, kRule); }

private:
    static constexpr const BeltRule& kRule = BeltRuleOf(Id);
};

using CBeltLLeft = CBelt<272>;
using CBeltLCenter = CBelt<273>;
using CBeltLRight = CBelt<274>;
using CBeltRLeft = CBelt<275>;
using CBeltRCenter = CBelt<276>;
using CBeltRRight = CBelt<277>;
