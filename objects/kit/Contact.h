// Contact between two objects: whose call acts, which boxes meet, reactions, hit points lost
// and a hero hurt.
#pragma once

#include "platform/Win32.h"

#include <cstdint>

class CKZObject;
class CKZStage;

namespace kit {

// The call of Process in which an object acts once per world step: it has no target hero, or
// `other` is its target.
bool InTargetCall(const CKZObject* self, const CKZObject* other);

bool IsHero(const CKZObject* o);        // category 1
bool IsHeroAttack(const CKZObject* o);  // category 7
bool IsHeroSide(const CKZObject* o);    // category 1 or 7: what damages enemies
// Either member of an action pair (Death: 13 or 14).
bool InAction(const CKZObject* o, int action);

// The two body boxes overlap, neither absent ('X') in the current frames.
bool BodiesMeet(const CKZObject* a, const CKZObject* b);
// `attacker`'s attack box overlaps `victim`'s body box, neither absent.
bool AttackMeetsBody(const CKZObject* attacker, const CKZObject* victim);
// `o`'s body box overlaps `p`'s body box (letters not looked at).
bool BodyOverlaps(const CKZObject* o, const RECT& box);
// `attacker`'s attack box, present in its frame (not 'X'), overlaps `box`.
bool AttackReaches(const CKZObject* attacker, const RECT& box);

// `reactor` reacts to `asker`: reactor's type runs Process(reactor, asker, stage, 0). A reaction
// never asks back the object whose reaction is running, so two objects whose bases make each
// other react cannot call each other without end.
void React(CKZObject* asker, CKZObject* reactor, CKZStage* stage);

// Hit points go down by `amount`, not below 0; hit points already at 0 or below stay as they
// are (a used-up shot at -1 is not brought back to 0).
void LoseHp(CKZObject* o, int amount);
// The hurt action an attack box's letter gives: 'S' ST Damaged Effect (31), 'U' ST Damaged (27),
// any other Damaged (9).
int LetterAction(char letter);
// A hero hurt by a box with `letter`: its hurt action, `invincibility` steps, and `damage` hit
// points off (kept at 0 or above when `clamp`).
void HurtHero(CKZObject* hero, char letter, int damage, int invincibility, bool clamp);

// A blow of a hero's own weapon: Attack or Jump Attack, either facing (1, 2, 29, 30).
bool IsBlow(const CKZObject* o);
// The hit sound of `other`'s hit on `self`, played through the hit spark: 200001 + (self's x
// mod 5) for a blow (none at a negative x); for anything else 200002 or 200005 by the parity of
// self's x when other is a hero attack with an owner, else 200002. The pan is the attacker's
// distance (a shot's owner's), counted from the far side when it stands left of self; 0 for the
// plain 200002.
void HitSound(CKZObject* spark, const CKZObject* self, const CKZObject* other);

// Integer arithmetic held at the ends of the int range.
int Shifted(int value, std::int64_t by);
int Clamped(std::int64_t value);

}  // namespace kit
