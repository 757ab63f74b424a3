/*
 * Creates objects and plays sounds for an acting object, telling the installed watch about each
 * request. Spawn is the common path: SpawnBeside and ThrowItem compute a place or option, call it,
 * and then fill in the new object's fields. Explode and StartMagic let the object do its own
 * creating, so they report to the watch themselves. The watch is one global pointer that is not
 * owned here, so it must outlive its installation.
 */
#include "objects/kit/Spawns.h"

#include "objects/kit/Contact.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace kit {

namespace {

Watch* g_watch = nullptr;

}  // namespace

void SetWatch(Watch* watch) { g_watch = watch; }

int BesideX(const CKZObject* by, const Beside& at) {
    const int dx = by->m_byFacing == FACING_LEFT ? at.left : by->m_byFacing == FACING_RIGHT ? at.right : at.none;
    return Shifted(by->m_nX, dx);
}

CKZObject* Spawn(CKZObject* by, int typeId, int x, int y, int option, int target) {
    if (!by || !by->m_pStage) return nullptr;
    if (g_watch) g_watch->Spawning(by, typeId);
    const ObjectPlacement placement{static_cast<std::uint32_t>(typeId), x, y, 0, 0, 0,
                                    static_cast<std::uint8_t>(option)};
    return by->m_pStage->ObjectGenerating(target, &placement, 0);
}

CKZObject* SpawnBeside(CKZObject* by, int typeId, const Beside& at, int option) {
    // Checked before Spawn does so, because computing the arguments already reads the spawner.
    if (!by) return nullptr;
    CKZObject* made = Spawn(by, typeId, BesideX(by, at), Shifted(by->m_nY, at.dy), option);
    if (made) made->m_byFacing = by->m_byFacing;
    return made;
}

CKZObject* ThrowItem(CKZObject* by, int typeId, int x, int y, int vspeed, int delay) {
    CKZObject* item = Spawn(by, typeId, x, y, 6);
    if (!item) return nullptr;
    item->m_byFacing = by->m_byFacing;
    item->m_nHSpeed = by->m_nHSpeed;
    item->m_nVSpeed = vspeed;
    item->m_nLife = delay;
    return item;
}

CKZObject* Explode(CKZObject* self, int pattern, float scale, BYTE grow) {
    // Reported before the call, since the explosion removes the object. One report covers the
    // whole pattern, and patterns outside 1 to 4 report only the sound.
    if (g_watch && pattern >= 1 && pattern <= 4) g_watch->Spawning(self, TYPE_EXPLOSION);
    if (g_watch) g_watch->Sounding(self, SOUND_EXPLOSION, 0);
    return self->Explode(pattern, scale, grow);
}

bool DeathExplosion(CKZObject* self, int sound, float scale) {
    if (self->m_nHP != 0) return false;
    // Leaving 0 makes the death happen once: a later call finds a value other than 0 and returns
    // false.
    self->m_nHP = -1;
    Sound(self, sound);
    Explode(self, 1, scale, 0);
    return true;
}

int StartMagic(CKZObject* hero) {
    const int started = hero->StartMagic();
    // Reported only after success, as a hero that could not start makes no start mark.
    if (started && g_watch) g_watch->Spawning(hero, TYPE_MAGIC_START);
    return started;
}

void Sound(CKZObject* by, int id, int pan) {
    if (g_watch) g_watch->Sounding(by, id, pan);
    by->PlaySound(id, 0, pan);
}

}  // namespace kit
