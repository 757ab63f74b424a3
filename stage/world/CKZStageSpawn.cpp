// Placing the stage's objects: spawning one, and building the types and objects the map declares.
#include "engine/app/KZLog.h"
#include "platform/Platform.h"
#include "stage/map/CKZMap.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kTargets[LIST_COUNT] = {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER};

}  // namespace

CKZObject* CKZStage::ObjectGenerating(int target, const ObjectPlacement* placement, DWORD serial) {
    if (serial == 0) serial = m_nNextSerial++;
    const DWORD typeId = placement ? placement->nTypeId : 0;
    CKZCharacter* type = placement ? FindCharacter(typeId) : nullptr;
    if (!type) {
        // Every type a part spawns must be declared in one of its placement files.
        KZLog("[CKZStage] ObjectGenerating() %d 오브젝트 생성실패 !!!\n", static_cast<int>(typeId));
        platform::fatal("object type %u is not declared in this stage part's placement files", typeId);
    }
    auto* object = new CKZObject();
    // A target that is none of the lists has no tile properties: Initialize ends the game. Should
    // an object ever get past it, no list would hold it, and it is never handed back.
    object->Initialize(this, type, placement, target, serial);
    return AddObject(target, object) ? object : nullptr;
}


void CKZStage::SetupCharacters() {
    m_nTypeCount = m_pMap ? m_pMap->GetTypeCount() : 0;
    m_pTypeIds = m_pMap ? m_pMap->GetTypeIdList() : nullptr;
    CharacterLoading();
    BuildObjects();
    HeroSelecting();
}

void CKZStage::BuildObjects() {
    // Placed objects are numbered 1, 2, 3, ... background first, in file order.
    for (int target : kTargets) {
        const DWORD count = m_pMap ? m_pMap->GetObjGpsNum(target) : 0;
        const ObjectPlacement* placements = m_pMap ? m_pMap->GetpObjGps(target) : nullptr;
        for (DWORD i = 0; i < count && placements; ++i) ObjectGenerating(target, &placements[i], m_nNextSerial++);
    }
    for (int target : kTargets) CountList(target);
}
