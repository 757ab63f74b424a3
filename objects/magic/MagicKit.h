// What the spells share: the screen they are placed on, the random draw order and facing of a
// spell a chain spawns, the 30-millisecond ticks of the water and the angel, the end of their
// hero's cast and the layers they hide.
#pragma once

#include "platform/Win32.h"

class CKZObject;
class CKZStage;

namespace magic {

// The game tile map's view position: where a cast places its spells.
POINT GameView(const CKZStage* stage);

// The random generator reseeded from the tick clock: spells drawn in one millisecond draw alike.
void Reseed();
// Reseeds, then gives `o` the draw order min(rand() % 7 + 1, 4) and, with `facing`, faces it
// right when the next draw is odd and left when it is even.
void RandomOrder(CKZObject* o, bool facing);
// Faces `o` right when the next draw is odd, left when it is even.
void RandomFacing(CKZObject* o);

// Spawns `type` at (x, y) owned by `owner`, keeping its place on the screen from where it
// landed (the anchor); null when nothing was made.
CKZObject* SpawnAnchored(CKZObject* by, int type, int x, int y, CKZObject* owner);

// True once every 30 milliseconds of the animation clock (more than 30 since the last tick kept
// in the type field, across the clock's wrap); the first call ticks.
bool Tick(CKZObject* o);

// The spell's hero may cast again: its owner's casting flag is cleared (a spell without an
// owner has nobody to tell).
void EndCast(CKZObject* spell);

// Hides (or shows again) the map's layers below and above the game map.
void HideLayers(CKZStage* stage, bool hide);

// The water or the angel goes: its hero may cast again and the layers it hid are shown again.
void Leave(CKZObject* spell, CKZStage* stage);

}  // namespace magic
