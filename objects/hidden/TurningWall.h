// What both turning walls do to the walker they turn.
#pragma once

class CKZObject;

namespace hidden {

// A walker touches a turning wall (the wall's step already checked that `other` is a walker
// in its body box and not invincible).
bool IsWalkerAt(const CKZObject* wall, const CKZObject* other);
// Turns a walker whose turn cooldown (its life timer) has run out, on the wall's left side
// (`left`) or right side: a villager swaps its running direction and steps 10 pixels away, an
// enemy reverses its patrol with a leg of `leg` steps (stepping 10 pixels away when `steps`);
// both wait 50 of their steps before the next turn.
void Turn(CKZObject* other, bool left, int leg, bool steps);
// 10 pixels (or `distance`) away from the wall on its side.
void StepAway(CKZObject* other, bool left, int distance);

}  // namespace hidden
