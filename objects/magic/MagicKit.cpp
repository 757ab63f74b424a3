/*
 * Shared helpers for the spells: where the view stands, random looks, anchored spawning, pacing
 * and the end of a cast. A spell's owner link ties them together, since ending a cast clears the
 * casting flag of whatever object the spell names as owner.
 */
#include "objects/magic/MagicKit.h"

#include "objects/kit/Checks.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "platform/Platform.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZTileMap.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>

namespace magic {

namespace {

constexpr DWORD kTickMs = 30;

}  // namespace

POINT GameView(const CKZStage* stage) {
    const CKZTileMap* game = stage && stage->m_pMap ? stage->m_pMap->GetTileMap(MAP_GAME) : nullptr;
    return game ? POINT{game->GetViewX(), game->GetViewY()} : POINT{0, 0};
}

void Reseed() { crt::srand(GetTickCount()); }

void RandomFacing(CKZObject* o) { o->m_byFacing = crt::rand() % 2 != 0 ? FACING_RIGHT : FACING_LEFT; }

void RandomOrder(CKZObject* o, bool facing) {
    Reseed();
    // The draw gives 1..7 and the cap turns 4..7 into 4, so 4 comes up about four times in seven.
    o->m_nDrawOrder = std::min(crt::rand() % 7 + 1, 4);
    if (facing) RandomFacing(o);
}

CKZObject* SpawnAnchored(CKZObject* by, int type, int x, int y, CKZObject* owner) {
    CKZObject* made = kit::Spawn(by, type, x, y);
    if (!made) return nullptr;
    made->m_pOwner = owner;
    kit::SetAnchor(made);
    return made;
}

bool Tick(CKZObject* o) {
    const DWORD now = timeGetTime();
    DWORD& last = o->m_dwTypeField;
    // A zero stamp means no tick yet, so the first call passes at once; a refused call leaves the
    // stamp alone.
    if (last != 0 && !kit::ClockPassed(now, last, kTickMs + 1)) return false;
    last = now;
    return true;
}

void EndCast(CKZObject* spell) {
    if (spell->m_pOwner) spell->m_pOwner->m_bCasting = 0;
}

void HideLayers(CKZStage* stage, bool hide) {
    stage->m_bHideLower = hide ? 1 : 0;
    stage->m_bHideUpper = hide ? 1 : 0;
}

void Leave(CKZObject* spell, CKZStage* stage) {
    // The owner is read from the spell, so this comes before its removal.
    EndCast(spell);
    HideLayers(stage, false);
    stage->RemoveObject(spell);
}

}  // namespace magic
