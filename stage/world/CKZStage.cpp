#include "stage/world/CKZStage.h"

#include "engine/app/KZLog.h"
#include "engine/display/CKZSurface.h"
#include "stage/map/CKZMap.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"

CKZStage::CKZStage() {
    KZLog("[CKZStage] Constructor.\n");
    for (auto& commands : m_abyCommands) commands.assign(STAGE_RECORD_STEPS, 0);
    LARGE_INTEGER li{};
    if (!QueryPerformanceFrequency(&li)) KZLog("QueryPerformanceFrequency 지원하지 않음\n");
    m_llFrequency = li.QuadPart;
    QueryPerformanceCounter(&li);
    m_llLastStep = li.QuadPart;  // the first frame after loading runs a world step at once
}

CKZStage::~CKZStage() {
    // Type objects first, then the objects that pointed to them.
    m_Characters.clear();
    delete m_pMap;
    m_pMap = nullptr;
    for (int target : {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER}) DeleteList(target);
    delete m_pDebugSurface;
    KZLog("[CKZStage] Destructor.\n");
}
