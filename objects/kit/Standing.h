// What solid objects do to the objects that meet them: the standing rule of platforms (and the
// falling trap), the block of doors and gates, and their push out to the side.
#pragma once

class CKZObject;

namespace kit {

// `o` stands on `platform`: their body boxes overlap and o's world y is above the platform's.
bool StandsOn(const CKZObject* o, const CKZObject* platform);
// The standing rule, for one step: o is lifted by the depth of its feet in the platform's body
// box (by `deepLift` when deeper than 15), a jump started on the platform rises faster (its
// upward speed doubles in Jump frames 0 and 1 while above -180), and o lands.
void Stand(const CKZObject* platform, CKZObject* o, int deepLift);

// The block of a door or gate against an object whose body box meets its own: an object below
// it jumping into it, with its x strictly within the door's body box, is pushed down below it
// (its vertical speed stopped too when `stopRise`); any other is pushed out sideways by a
// twentieth of the overlap and 1 pixel, its horizontal speed stopped and its blocked flag set.
void DoorBlock(const CKZObject* door, CKZObject* o, bool stopRise);
// The push out sideways by a twentieth of the body boxes' overlap, and `extra` pixels more.
void PushAside(const CKZObject* wall, CKZObject* o, int extra);

}  // namespace kit
