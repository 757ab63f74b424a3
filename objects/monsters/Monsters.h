// Monsters: the ordinary enemies of the game parts, on the ground base. Most steer like a
// player, writing a command byte each world step and running one control step: they patrol in
// legs toward their target hero, attack when it is close on the screen, fire their missile on a
// fixed frame of their attack and explode when killed. All act once per world step, in the call
// of their target hero.
#pragma once

#include "objects/bases/CGroundCharacter.h"
#include "objects/kit/Contact.h"
#include "objects/TypeRows.h"

// ---- the walkers: they differ only by these constants

// What a walker adds to the walk: nothing, a poison thrown on its attack, a dodge back from a
// hero's blow.
enum class WalkerExtra : unsigned char { None, Poison, Dodge };

struct WalkerRule {
    int id;
    int deathSound;
    float scale;       // of the explosion it dies in
    int rangeX;        // attacks a hero this close across the screen (and 64 down)
    int cooldown;      // life timer after an attack, 0 for none: it attacks on every step in range
    int leg;           // steps of a patrol leg
    float slow, fast;  // the speed factor it walks with: odd serial numbers slow, even fast
    int walkFrom;      // it walks only from this frame of its action on
    WalkerExtra extra;
};

inline constexpr WalkerRule kWalkers[] = {
    //  id  death  scale range cool leg  slow  fast  from  extra
    {4,   1107, 2.0f, 90,  0,   60, 1.0f, 2.0f, 0, WalkerExtra::None},    // CSpearmen
    {5,   1110, 1.5f, 70,  0,   90, 1.0f, 2.0f, 0, WalkerExtra::None},    // CSwordmen
    {15,  1119, 2.0f, 100, 50,  60, 1.0f, 2.0f, 6, WalkerExtra::None},    // CCovra: once its frame is above 5
    {34,  1137, 1.5f, 120, 100, 60, 2.0f, 5.0f, 0, WalkerExtra::None},    // CLumba
    {20,  1122, 2.0f, 100, 80,  60, 1.0f, 2.0f, 0, WalkerExtra::Dodge},   // CScorpion
    {30,  1141, 2.0f, 150, 100, 60, 1.0f, 2.0f, 0, WalkerExtra::Poison},  // CMummy
};

constexpr const WalkerRule& WalkerRuleOf(int id) {
    for (const WalkerRule& r : kWalkers)
        if (r.id == id) return r;
    throw "no walker rule for this type id";
}

// One world step of a walker, in its target's call.
void WalkerStep(CKZObject* self, CKZObject* other, const WalkerRule& rule);

template <int Id>
class CWalker : public CGroundCharacter {
public:
    CWalker() : CGroundCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        static constexpr const WalkerRule& rule = WalkerRuleOf(Id);
        if (Opening(self, other, stage, flag)) WalkerStep(self, other, rule);
    }
};

using CSpearmen = CWalker<4>;
using CSwordmen = CWalker<5>;
using CCovra = CWalker<15>;
using CLumba = CWalker<34>;
using CScorpion = CWalker<20>;
using CMummy = CWalker<30>;

// ---- the passive monsters: the ground base and nothing else. They turn to their target hero,
// make touching heroes react, take hits and knock-backs and fall; their hit points stop at 0
// and they never die. They choose their target first, so that the invincibility and the stun
// they are given count down.
template <int Id>
class CPassive : public CGroundCharacter {
public:
    CPassive() : CGroundCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        Opening(self, other, stage, flag);
    }
};

using CHawk = CPassive<16>;
using CSandhell = CPassive<21>;
using CMarineman2 = CPassive<25>;
using CBadfish = CPassive<26>;
using CKranot = CPassive<33>;
using CPharaohmummy = CPassive<35>;

// ---- the others, each with a behaviour of its own

// Walks toward the hero in legs of 40 and shoots an arrow from up to 299 pixels away.
class CArcher : public CGroundCharacter {
public:
    CArcher() : CGroundCharacter(kRow<6>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Strikes close by from an even world x and shoots its sting from an odd one; while its blow
// lands it counts as an attack object itself.
class CAfopis : public CGroundCharacter {
public:
    CAfopis() : CGroundCharacter(kRow<29>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Hops toward the hero and fires when it is close.
class CMarineman : public CGroundCharacter {
public:
    CMarineman() : CGroundCharacter(kRow<24>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Runs one way for ever (its placement parameter: 0 left, else right); immune to every blow.
class CSaltorn : public CGroundCharacter {
public:
    CSaltorn() : CGroundCharacter(kRow<38>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A pot with an archer in it: it lets out one archer and breaks when its hit points run out.
class CPot : public CGroundCharacter {
public:
    CPot() : CGroundCharacter(kRow<67>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The archer of a pot: it sits in its pot and shoots while the pot stands, then runs to the
// middle of the screen and shoots from there.
class CArcher2 : public CGroundCharacter {
public:
    CArcher2() : CGroundCharacter(kRow<200>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Stands still and lets out insects when a hero comes near. It runs its base step twice a
// world step.
class CBadMummy : public CGroundCharacter {
public:
    CBadMummy() : CGroundCharacter(kRow<72>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};
