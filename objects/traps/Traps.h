// Traps: the placed hazards that are not monsters. Fire traps burst into flame, wall turrets shoot
// arrows and a signal lamp sends out runners, each after a pause its first placement parameter
// picks; traps snap at a touching hero, a boulder rolls, a ball bounces, a worm bites from its
// wall, and holy stones break under the heroes' blows. Most hurt a hero only by the hero's own
// rules, through the attack boxes of their frames; what a trap adds is when it attacks, shoots
// or moves.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"

// The pause, in steps, that a first placement parameter picks for the traps that repeat.
int TrapInterval(int param);
// A pause that counts in the call of the target hero only: it stands still while there is none.
void CountInTargetCall(CKZObject* self, const CKZObject* other);

// A ground-based trap that hangs where it is placed: its Move is the empty one.
class CHangingTrap : public CGroundCharacter {
public:
    using CGroundCharacter::CGroundCharacter;
    void Move(CKZObject*, CKZStage*) override {}
};

// A trap that stands where it is placed without falling: its Move only marks it as on the ground.
void MarkGrounded(CKZObject* self);

template <class Base>
class CStandingTrap : public Base {
public:
    using Base::Base;
    void Move(CKZObject* self, CKZStage*) override { MarkGrounded(self); }
};

// ---- the fire traps: a burst (Attack) each time their pause has run out; the flame hurts by its
// attack boxes

// The floor trap counts its pause in its target's call and bursts in whichever call finds it run
// out (its first call, the first time); it falls to the floor.
class CComFiretrap : public CGroundCharacter {
public:
    CComFiretrap() : CGroundCharacter(kRow<92>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The wall traps act only in their target's call (in every call while they have none). They are
// enemies on the ground base: they turn toward their target and flinch under the heroes' blows.
void WallFireStep(CKZObject* self);

template <int Id>
class CWallFiretrap : public CHangingTrap {
public:
    CWallFiretrap() : CHangingTrap(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        if (Opening(self, other, stage, flag)) WallFireStep(self);
    }
};

using CFiretrapL = CWallFiretrap<265>;
using CFiretrapR = CWallFiretrap<266>;

// ---- the wall turrets: an arrow each time their pause has run out, counted in their target's
// call only (a turret without a target stays silent once it has shot)

struct TurretRule {
    int id;
    int missile;  // the type it shoots
    int dx, dy;   // where, from the turret's position
    BYTE facing;  // the way the missile is sent
};

inline constexpr TurretRule kTurrets[] = {
    // id  missile         dx  dy  facing
    {250, 150, 52, 70, FACING_LEFT},   // CWallarchL: an arrow to the left
    {251, 150, 52, 70, FACING_RIGHT},  // CWallarchR: an arrow to the right
    {252, 255, 22, 38, FACING_RIGHT},  // CWallarchU: an arrow falling down
    {253, 254, 52, 38, FACING_RIGHT},  // CWallarchD: an arrow rising up
};

constexpr const TurretRule& TurretRuleOf(int id) {
    for (const TurretRule& r : kTurrets)
        if (r.id == id) return r;
    throw "no turret rule for this type id";
}

void TurretStep(CKZObject* self, const CKZObject* other, const TurretRule& rule);

template <int Id>
class CWallarch : public CHangingTrap {
public:
    CWallarch() : CHangingTrap(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        static constexpr const TurretRule& rule = TurretRuleOf(Id);
        Opening(self, other, stage, flag);
        TurretStep(self, other, rule);
    }
};

using CWallarchL = CWallarch<250>;
using CWallarchR = CWallarch<251>;
using CWallarchU = CWallarch<252>;
using CWallarchD = CWallarch<253>;

// ---- the others, each with a behaviour of its own

// Sends out a runner each time its pause has run out, getting hotter with each; seven runners
// overheat it, and it cools down before it starts again. Its heat is the special-attack steps
// field, its overheated flag the first type flag.
class CSignallamp : public CStandingTrap<CGroundCharacter> {
public:
    CSignallamp() : CStandingTrap(kRow<271>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Snaps shut: every 300 steps (first placement parameter 0) or whenever something touches it (1).
// It is drawn over the heroes while it snaps.
class C1stTrap00 : public CGroundCharacter {
public:
    C1stTrap00() : CGroundCharacter(kRow<85>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Pricks a hero that touches it, now and then (one chance in 80 a call), at most once in 400
// calls.
class CBadcactus : public CGroundCharacter {
public:
    CBadcactus() : CGroundCharacter(kRow<261>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A worm in a wall: it strikes at what touches it and bites whatever its jaws meet.
class CComWormside : public CFloatingCharacter {
public:
    CComWormside() : CFloatingCharacter(kRow<102>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A boulder rolling its way through everything, faster and faster; it falls onto the floor.
class C1stRollingstone : public CFloatingCharacter {
public:
    C1stRollingstone() : CFloatingCharacter(kRow<88>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// A ball rolling its way and hopping each time it lands; its Move acts every second step.
class CComBall : public CFloatingCharacter {
public:
    CComBall() : CFloatingCharacter(kRow<101>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
    void Move(CKZObject* self, CKZStage* stage) override;
};

// Holy stones: each new blow of a hero or a hero attack costs one hit point; a broken stone plays
// its Death and is gone 50 calls later.
void HolystoneStep(CKZObject* self, CKZObject* other, CKZStage* stage);

template <int Id>
class CHolystone : public CStandingTrap<CFloatingCharacter> {
public:
    CHolystone() : CStandingTrap<CFloatingCharacter>(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) override {
        HolystoneStep(self, other, stage);
    }
};

using CHolystone1 = CHolystone<268>;
using CHolystone2 = CHolystone<269>;
using CHolystone3 = CHolystone<270>;
