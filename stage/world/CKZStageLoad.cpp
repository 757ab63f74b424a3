// Loading a stage part: sounds, map, extra layers, types and objects, heroes, music, camera,
// heads-up display, dialogue and quiz, in the order the part depends on them.
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/data/GameRecord.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/input/CKZDirectInput.h"
#include "engine/input/CKZInput.h"
#include "engine/sound/CKZSoundResource.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/Platform.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/map/CKZTileMap.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"
#include "stage/world/StageFiles.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr COLORREF kColourKey = 0x00FF00;  // pure green
constexpr int kDebugWidth = 640;
constexpr int kDebugHeight = 480;

// A null path becomes an empty string, and a path longer than 259 characters is cut to fit with
// its terminator.
void CopyPath(char (&out)[260], const char* path) {
    std::snprintf(out, sizeof out, "%s", path ? path : "");
}

bool FileExists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

// Null when the engine or its input is absent; Initialize then leaves m_pKeyState null, which
// EndStage checks for.
CKZDirectInput* CKZStage::Input() const {
    return m_pEngine && m_pEngine->m_pInput ? m_pEngine->m_pInput->m_pDirectInput : nullptr;
}

int CKZStage::Initialize(HWND hwnd, CKZEngine* engine, CKZDirectDraw* device, CKZSurface* backSurface,
                         const char* mapPackPath, const char* soundListPath, int stagePart, int recordMode) {
    KZLog("[CKZStage] Initialize().\n");
    // The destructor writes the recording only when this is set and the record mode is 0, so a
    // stage that was never loaded writes nothing.
    m_bInitialized = true;
    ReserveLists();
    m_hWnd = hwnd;
    m_pEngine = engine;
    m_pDevice = device;
    m_pBackSurface = backSurface;
    m_nStage = stagePart;
    m_nRecordMode = recordMode;
    CKZDirectInput* input = Input();
    // Points at the device's own key states instead of a copy, so the stage sees changes as they
    // happen and EndStage can clear them.
    m_pKeyState = input ? input->m_KeyState : nullptr;
    CopyPath(m_szMapPath, mapPackPath);
    CopyPath(m_szSoundPath, soundListPath);

    CKZData* data = engine ? engine->m_pData : nullptr;
    if (data) data->LoadInitData(1);  // the key tool may have changed the keys
    // Saving from the menu writes this same game record, so the part number must be in it before
    // the player can save.
    if (GameRecord* record = Record()) record->nStage = stagePart;

    m_pDebugSurface = new CKZSurface();
    // A failure here is only logged and loading goes on, as this surface is just the debug
    // overlay.
    if (m_pDebugSurface->Create(device, kDebugWidth, kDebugHeight, 2) < 0)
        KZLog("[CKZStage] Initialize() 디버그 서페이스를 만들지 못했습니다.\n");
    else
        m_pDebugSurface->SetColorKey(0);

    // The order matters. The map supplies the type ids and placed objects that SetupCharacters
    // turns into types, objects and heroes, and InitStage needs both the map and the heroes to
    // place the camera. Sounds and music are registered with the game data before ApplySoundVolume
    // runs.
    LoadSoundResourceFile();
    LoadMapPackFile();
    LoadAddLayers();
    SetupCharacters();
    LoadBGM();
    if (data) data->ApplySoundVolume();
    InitStage();
    if (m_nRecordMode == 1) LoadRecord();
    DumpMapSizes();
    // Set last: until then OnMessage drops every window message, so no key can reach a dialogue,
    // quiz or menu that is only half built.
    m_bReady = 1;
    return 1;
}

void CKZStage::LoadSoundResourceFile() {
    m_pSoundResource = new CKZSoundResource();
    m_pSoundResource->ReadSoundResourceFile(m_hWnd, m_szSoundPath);
    // The game data only keeps a reference. The stage owns the list, and its destructor
    // unregisters it before deleting it.
    if (m_pEngine && m_pEngine->m_pData) m_pEngine->m_pData->RegisterSoundResource(m_pSoundResource);
}

void CKZStage::LoadMapPackFile() {
    m_pMap = new CKZMap();
    m_pMap->Init(this, m_pDevice, m_pBackSurface);
    m_pMap->ReadMapPackageFile(m_szMapPath);
}

// For part 3 the path is "Data\Stage3\LAYER.add". Without that file both layer pointers stay null
// and their y and step stay 0.
void CKZStage::LoadAddLayers() {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%s%d\\LAYER.add", "Data\\Stage", m_nStage);
    std::vector<unsigned char> text;
    if (!FileExists(path) || !platform::ReadWholeFile(path, text)) {
        KZLog("[CKZStage] LoadAddLayers() %s 파일이 없습니다.\n", path);
        return;
    }
    const ExtraLayerFile file = ParseExtraLayerFile(text);
    for (int i = 0; i < 2; ++i) {
        const char* picture = file.szPicture[i];
        auto* layer = new CKZScrollImage();
        // A layer is kept only if its name fits, is not empty, names an existing file and loads.
        // Otherwise it is deleted and its slot stays null, so code using m_pExtraLayer must check
        // for null.
        if (file.bPictureFits[i] && picture[0] && FileExists(picture) &&
            layer->Load(m_pDevice, picture, 2) >= 0) {
            // The key colour has to be converted to the pixel format of the loaded picture, so
            // this can only follow a successful load.
            layer->m_pImage->SetColorKey(m_pDevice->ConvertColor(kColourKey, layer->m_pImage));
            m_pExtraLayer[i] = layer;
        } else {
            delete layer;
        }
        // The picture keeps its own offsets at 0: the layer's world y places it when it is drawn.
        m_nExtraY[i] = file.nWorldY[i];
        // The y and step are stored even when the picture was rejected; a null layer pointer, not
        // a zero step, marks an absent layer.
        m_nExtraStep[i] = file.nStep[i];
    }
}

// Without a sound card all three tracks stay null, and PlayTrack and StopTrack then do nothing.
void CKZStage::LoadBGM() {
    CKZData* data = m_pEngine ? m_pEngine->m_pData : nullptr;
    if (!data || !data->m_bSoundCard) {
        KZLog("[CKZStage] LoadBGM() 사운드카드가 없어 배경음악을 읽지 않습니다.\n");
        return;
    }
    static const char* const kTracks[3] = {"ST%02d_PLAY.ogg", "ST%02d_BATTLE.ogg", "ST%02d_VICTORY.ogg"};
    for (int track = 0; track < 3; ++track) {
        char name[64];
        char path[MAX_PATH];
        // The part number is padded to two digits: part 3 gives ST03_PLAY.ogg, part 12 gives
        // ST12_PLAY.ogg.
        std::snprintf(name, sizeof name, kTracks[track], m_nStage);
        std::snprintf(path, sizeof path, "Data\\Media\\%s", name);
        if (!FileExists(path)) break;  // this track and the later ones stay absent
        m_pMusic[track] = new OggStreamPlayer();
        m_pMusic[track]->Open(m_hWnd, path);
        data->RegisterBGM(m_pMusic[track]);
    }
    if (OggStreamPlayer* play = m_pMusic[MUSIC_PLAY]) {
        play->SetVolume(g_nBgmVolume);
        play->Play(true);
        m_pCurrentMusic = play;
    }
}

// Needs the map loaded and the heroes chosen, because the camera jumps to the heroes and the
// rectangles below are read from the map without a null check.
void CKZStage::InitStage() {
    m_pCamera = new CKZCamera(this);
    m_pCamera->Init(this);
    m_pInterface = new CKZStageInterface(m_pDevice, m_pBackSurface, m_pEngine, this);
    m_pInterface->LoadResources();
    m_rcWorld = RECT{0, 0, m_pMap->GetPixelWidth(MAP_GAME), m_pMap->GetPixelHeight(MAP_GAME)};
    // Read after the camera's Init, so the rectangles hold the view at the heroes' start and not
    // the one the map was loaded with.
    m_pMap->GetViewRects(&m_rcView[LIST_BG], &m_rcView[LIST_BACK], &m_rcView[LIST_GAME], &m_rcView[LIST_FRONT],
                         &m_rcView[LIST_WATER]);
    if (const CKZTileMap* game = m_pMap->GetTileMap(MAP_GAME)) {
        // Copies the game layer's starting view into the map's own view position, so the two agree
        // before the first world step.
        m_pMap->m_nViewX = game->GetViewX();
        m_pMap->m_nViewY = game->GetViewY();
    }
    m_pTalk = new CKZStageTalk();
    m_pTalk->Create(this);
    m_pQuiz = new CKZQuiz();
    m_pQuiz->Create(this);
}

void CKZStage::DumpMapSizes() {
    // Names are padded to eight characters to line up the log columns, and stand in the same order
    // as kTargets.
    static const char* const kNames[LIST_COUNT] = {"BGMap   ", "BackMap ", "GameMap ", "FrontMap", "WaterMap"};
    static const int kTargets[LIST_COUNT] = {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER};
    for (int i = 0; i < LIST_COUNT; ++i)
        KZLog("%s width:%d height:%d\n", kNames[i], m_pMap->GetPixelWidth(kTargets[i]),
              m_pMap->GetPixelHeight(kTargets[i]));
}
