// Spawning, exploding and playing sounds on behalf of an object. Type classes spawn and play
// only through these, so that what each type spawns can be checked against the spawn list of
// its row (tests watch every call through SetWatch).
#pragma once

#include "platform/Win32.h"
#include "stage/map/MapRecords.h"

class CKZObject;

namespace kit {

// Where a spawn lands beside its spawner, by the spawner's facing: x + left when it faces left,
// x + right when it faces right, x + none when it faces neither way; y + dy.
struct Beside {
    int left = 0;
    int right = 0;
    int dy = 0;
    int none = 0;
};
int BesideX(const CKZObject* by, const Beside& at);

// Spawns a `typeId` object at (x, y) on the list `target` (the game list unless said) with
// serial 0 and the placement option `option` (6: draw order 2, the heroes' pass). The new
// object; a type the stage part did not declare ends the game.
CKZObject* Spawn(CKZObject* by, int typeId, int x, int y, int option = 0, int target = MAP_GAME);
// Spawns beside `by` and gives the new object by's facing.
CKZObject* SpawnBeside(CKZObject* by, int typeId, const Beside& at, int option = 0);

// The object explodes (removed, hit points -77, explosions of pattern 1..4); the last explosion.
CKZObject* Explode(CKZObject* self, int pattern, float scale, BYTE grow);
// The death of a monster: when the hit points are exactly 0 they become -1, `sound` plays and
// the object explodes with pattern 1 at `scale`. True when it exploded.
bool DeathExplosion(CKZObject* self, int sound, float scale);
// Throws a pick-up out of `by` (a box, a villager, the quiz): a `typeId` object at (x, y) drawn
// with the heroes (option 6), given by's facing and horizontal speed, `vspeed` and a pick-up
// delay (its life timer) of `delay` steps. The new object.
CKZObject* ThrowItem(CKZObject* by, int typeId, int x, int y, int vspeed, int delay);
// A hero's magic starts: one magic from its player's stock and the start mark. 1, or 0.
int StartMagic(CKZObject* hero);

// Plays `id` from the stage's sound list at the effect volume (volume 0) and `pan`.
void Sound(CKZObject* by, int id, int pan = 0);

// What tests watch: every spawn (before it is made) and every sound, with the object they are for.
class Watch {
public:
    virtual ~Watch() = default;
    virtual void Spawning(const CKZObject* by, int typeId) = 0;
    virtual void Sounding(const CKZObject* by, int id, int pan) = 0;
};
// Installs the watch (null: none).
void SetWatch(Watch* watch);

}  // namespace kit
