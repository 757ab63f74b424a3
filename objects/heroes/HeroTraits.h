// What sets the three heroes apart: one row each of constants for the one hero step they share
// (HeroStep.cpp), the strategy that fires each hero's shots (HeroShots.cpp) and the step of its
// spells in the Magic action.
#pragma once

#include "platform/Win32.h"
#include "stage/object/ObjectDefaults.h"

class CKZObject;
class CKZStage;
struct HeroTraits;

// The two actions that fire: Attack, in the hero's shot frames, and Jump Attack, in its frames 0 and 1.
enum class ShotAction { Attack, JumpAttack };
// Fires what the hero's Attack or Jump Attack fires in this call, the charged shot when the
// charged-shot flag is set; guarded by the one-shot flags, so every call may ask.
using ShotStep = void (*)(CKZObject* hero, const HeroTraits& traits, ShotAction action);
// A hero's spells, run in every call while it is in its Magic action, after the start that
// every cast shows (the guard, the magic stock and the start mark); and its watch, run in every
// call outside that action, which ends a casting state whose spell is gone.
using MagicStep = void (*)(CKZObject* hero, CKZStage* stage);

struct HeroTraits {
    int id;                     // the hero's type id
    int readyAbove, fullAbove;  // the attack hold (steps) above which the charge is ready, and full
    int readySound;
    int shotSound, chargedSound;
    int shotFrom, shotTo;       // the frames of Attack that fire
    int landWait, land;         // the frames of Jump: waiting for the ground, landed
    int landSound;
    int deathFrame;             // the frame of Death that decides revival
    bool jumpRelease;           // a charged release in mid-jump fires a Jump Attack (else it waits for the ground)
    bool jumpShots;             // Jump Attack fires in its frames 0 and 1
    bool idleClears;            // both one-shot flags are cleared in any action the step has no part for
    BYTE ObjectDefaults::*outside;  // the one-shot flag cleared in the frames of Attack that do not fire
    ShotStep fire;
    MagicStep magic;            // null: no spells
    MagicStep watch;            // null: nothing to watch
};

// The shot strategies.
void FireCannon(CKZObject* hero, const HeroTraits& traits, ShotAction action);  // Tavro
void ThrowBird(CKZObject* hero, const HeroTraits& traits, ShotAction action);   // Bexil
void SwingSword(CKZObject* hero, const HeroTraits& traits, ShotAction action);  // Sorrin

// The spells (objects/magic/HeroMagic.cpp).
void TavroMagic(CKZObject* hero, CKZStage* stage);   // six spells by the stage part
void TavroWatch(CKZObject* hero, CKZStage* stage);
void BexilMagic(CKZObject* hero, CKZStage* stage);   // a dragon by the stage part
void BexilWatch(CKZObject* hero, CKZStage* stage);
void SorrinMagic(CKZObject* hero, CKZStage* stage);  // three levels by the stage part

inline constexpr HeroTraits kHeroTraits[] = {
    //id ready full  ready  shot  charged shot  landing  land  death jump   jump   idle
    //   above above sound  sound sound   frames frames   sound frame release shots clears outside fire magic
    //   watch
    {1,  40,   180,  1012,  1010, 1011,   1, 3,  4, 5,    1015, 2,    true,  true,  true,  &ObjectDefaults::m_bOnce,
     &FireCannon, &TavroMagic, &TavroWatch},
    {2,  40,   180,  1039,  1037, 1038,   0, 1,  5, 6,    1042, 2,    true,  true,  false, &ObjectDefaults::m_bOnce,
     &ThrowBird, &BexilMagic, &BexilWatch},
    {3,  20,   80,   1027,  1025, 1026,   2, 3,  6, 7,    1030, 3,    false, false, false, &ObjectDefaults::m_bOnce2,
     &SwingSword, &SorrinMagic, nullptr},
};

constexpr const HeroTraits& HeroTraitsOf(int id) {
    if (id < 1 || id > 3 || kHeroTraits[id - 1].id != id) throw "no hero has this type id";
    return kHeroTraits[id - 1];
}

// The step every hero adds to its base's Process: death and revival, the drop from a ledge, the
// charge and its release, and what the current action fires, lands or casts.
void HeroStep(CKZObject* self, CKZStage* stage, const HeroTraits& traits);
