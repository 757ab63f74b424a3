#include "stage/world/CKZStage.h"

#include "engine/app/CKZEngine.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/CKZSoundResource.h"
#include "engine/sound/OggStreamPlayer.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZCamera.h"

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
    // Nothing the game data keeps may outlive the stage: the sound list and the music leave
    // its registry before they are deleted.
    CKZData* data = m_pEngine ? m_pEngine->m_pData : nullptr;
    if (data && m_pSoundResource) data->UnregisterSoundResource(m_pSoundResource);
    for (OggStreamPlayer* music : m_pMusic)
        if (data && music) data->UnregisterBGM(music);
    m_pCurrentMusic = nullptr;
    delete m_pCamera;
    m_pCamera = nullptr;
    delete m_pInterface;
    m_pInterface = nullptr;
    for (CKZScrollImage*& layer : m_pExtraLayer) {
        delete layer;
        layer = nullptr;
    }
    // Type objects first, then the objects that pointed to them.
    m_Characters.clear();
    delete m_pMap;
    m_pMap = nullptr;
    delete m_pSoundResource;
    m_pSoundResource = nullptr;
    for (OggStreamPlayer*& music : m_pMusic) {
        delete music;
        music = nullptr;
    }
    for (int target : {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER}) DeleteList(target);
    delete m_pDebugSurface;
    m_pDebugSurface = nullptr;
    delete m_pTalk;
    m_pTalk = nullptr;
    delete m_pQuiz;
    m_pQuiz = nullptr;
    // Every part played normally leaves its players' commands behind.
    if (m_bInitialized && m_nRecordMode == 0) SaveRecord();
    KZLog("[CKZStage] Destructor.\n");
}
