// The heads-up display's construction, its pictures and sound, and the magic icons.
#include "stage/hud/CKZStageInterface.h"

#include "engine/app/CKZEngine.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "stage/world/CKZStage.h"

#include <cstdio>

namespace {

// Loads, holds and frees the heads-up display's bitmaps and focus sound, and picks each hero's
// magic icon for the stage part. The constructor only stores its pointers and settles the memory
// mode; LoadResources then fills the owned pointers through LoadPicture, which leaves null for a
// picture it can't load. Release deletes them and sets them to null, and must come before a second
// load, which would overwrite the pointers. The icon choice is a snapshot of the stage's part
// number, so SelectMagicIcons has to run again when that changes.
const char* const kUiFolder = "Data\\UI\\";
const char* const kMediaFolder = "Data\\Media\\";

const char* const kHeroNames[HUD_HEROES] = {"Tavro", "Bexil", "Sorrin"};
// The order matters: kIconsByStage stores positions in this table.
const char* const kMagicIcons[HUD_MAGIC_ICONS] = {
    "STIN_Magic_SandStorm.bmp",   "STIN_Magic_Lightning.bmp",  "STIN_Magic_HailStorm.bmp",
    "STIN_Magic_FireWall.bmp",    "STIN_Maigc_WaterSpirit.bmp", "STIN_Maigc_Angel.bmp",
    "STIN_Magic_Dragon1.bmp",     "STIN_Magic_Dragon2.bmp",    "STIN_Magic_Dragon3.bmp",
    "STIN_Magic_Dragon4.bmp",     "STIN_Magic_ShockWave.bmp",  "STIN_Magic_SwordShadow.bmp",
    "STIN_Magic_SwordSpirit.bmp", "STIN_Maigc_Dummy.bmp",
};
// Entry i belongs to menu item i + 1, so exit, save and continue keep this order here and in
// kMenuHeroes.
const char* const kMenuButtons[HUD_MENU_ITEMS] = {"STIN_GM_exitbnt.bmp", "STIN_GM_savebnt.bmp",
                                                  "STIN_GM_continuebnt.bmp"};
const char* const kMenuHeroes[HUD_MENU_ITEMS] = {"STIN_GM_exittavro.bmp", "STIN_GM_savebexil.bmp",
                                                 "STIN_GM_continuesorrin.bmp"};
const char* const kSlotFaces[HUD_HEROES] = {"SA_TavroFace.bmp", "SA_BexilFace.bmp", "SA_SorrinFace.bmp"};

// The icons of Tavro, Bexil and Sorrin for each pair of stage parts 1..16.
constexpr int kIconsByStage[8][HUD_HEROES] = {
    {0, 6, 10}, {1, 6, 10}, {2, 7, 11}, {3, 7, 11}, {4, 8, 11}, {4, 8, 12}, {5, 9, 12}, {5, 9, 12},
};

// Takes the pointer by reference so the owner's own copy becomes null. Deleting null does nothing,
// so Release may run twice or after a partial load.
template <typename T>
void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

CKZStageInterface::CKZStageInterface(CKZDirectDraw* device, CKZSurface* backSurface, CKZEngine* engine,
                                     CKZStage* stage)
    : m_pDevice(device), m_pBackSurface(backSurface), m_pStage(stage), m_pEngine(engine) {
    KZLog("[CKZStageInterface] Constructor.\n");
    // The device is tested before its back buffer is read, so a null device simply gives mode 1.
    // LoadPicture passes this mode on for every picture.
    m_nMemoryMode = device && backSurface && backSurface == device->m_pBackBuffer ? 2 : 1;
}

CKZStageInterface::~CKZStageInterface() {
    // A virtual call in a destructor stops at this class, so a derived class must free its own
    // additions itself.
    Release();
    KZLog("[CKZStageInterface] Destructor.\n");
}

GameRecord* CKZStageInterface::Record() const {
    // Points into the engine's data, so the caller must not delete it; null when the engine or its
    // data is absent.
    return m_pEngine && m_pEngine->m_pData ? &m_pEngine->m_pData->m_GameRecord : nullptr;
}

CKZSurface* CKZStageInterface::LoadPicture(const char* name) {
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%s%s", kUiFolder, name);
    // A missing file returns quietly; only one that exists but fails to load is logged.
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return nullptr;
    auto* picture = new CKZSurface();
    if (picture->LoadImage(m_pDevice, path, m_nMemoryMode) < 0) {
        KZLog("[CKZStageInterface] %s 파일을 읽을 수 없습니다.\n", path);
        delete picture;
        return nullptr;
    }
    // Pure green is the transparent colour. With a device it is first converted for this picture;
    // without one the raw value is used.
    picture->SetColorKey(m_pDevice ? m_pDevice->ConvertColor(0x00FF00, picture) : 0x00FF00);
    return picture;
}

int CKZStageInterface::LoadResources() {
    char name[64];
    for (int h = 0; h < HUD_HEROES; ++h) {
        for (int f = 0; f < HUD_READY_FRAMES; ++f) {
            // Portrait frames count from 0 with two digits: hero 0, frame 2 is
            // "STIN_Tavro_ready02.bmp".
            std::snprintf(name, sizeof name, "STIN_%s_ready%02d.bmp", kHeroNames[h], f);
            m_pReady[h][f] = LoadPicture(name);
        }
        std::snprintf(name, sizeof name, "STIN_%s_hit00.bmp", kHeroNames[h]);
        m_pHit[h] = LoadPicture(name);
        std::snprintf(name, sizeof name, "STIN_%s_dead00.bmp", kHeroNames[h]);
        m_pDead[h] = LoadPicture(name);
    }
    for (int f = 0; f < HUD_ENERGY_FRAMES; ++f) {
        std::snprintf(name, sizeof name, "STIN_energy%02d.bmp", f);
        m_pEnergy[f] = LoadPicture(name);
    }
    m_pScroll = LoadPicture("STIN_scroll.bmp");
    m_pNumber = LoadPicture("STIN_Number.bmp");
    m_pX = LoadPicture("STIN_X.bmp");
    for (int i = 0; i < HUD_MAGIC_ICONS; ++i) m_pMagicIcon[i] = LoadPicture(kMagicIcons[i]);
    m_pMenuWindow = LoadPicture("STIN_GM_window.bmp");
    for (int i = 0; i < HUD_MENU_ITEMS; ++i) {
        m_pMenuButton[i] = LoadPicture(kMenuButtons[i]);
        m_pMenuHero[i] = LoadPicture(kMenuHeroes[i]);
    }
    m_pBossBar = LoadPicture("SA_BOSSENERGYBAR.bmp");

    // An effect needs a sound device: without a sound card the menu is silent.
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "%s%s", kMediaFolder, "STIN_GM_focus.wav");
    // Each pointer is checked before the next is followed, so a missing engine or data counts as
    // no sound card.
    const bool soundCard = m_pEngine && m_pEngine->m_pData && m_pEngine->m_pData->m_bSoundCard;
    if (soundCard && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES)
        m_pFocusSound = new KZSound(path, m_pStage ? m_pStage->m_hWnd : nullptr, 49);

    for (int s = 0; s < HUD_SAVE_SLOTS; ++s) {
        // Slot files count from 1: index 0 loads "SA_Slot01.bmp". The stage pictures below also
        // start at 1 but have no leading zero, as in "SA_ST1.bmp".
        std::snprintf(name, sizeof name, "SA_Slot%02d.bmp", s + 1);
        m_pSlotFrame[s] = LoadPicture(name);
    }
    m_pSlotHighlight = LoadPicture("SA_Slothighlight.bmp");
    for (int h = 0; h < HUD_HEROES; ++h) m_pSlotFace[h] = LoadPicture(kSlotFaces[h]);
    for (int n = 0; n < HUD_STAGES; ++n) {
        std::snprintf(name, sizeof name, "SA_ST%d.bmp", n + 1);
        m_pStagePicture[n] = LoadPicture(name);
    }
    m_pSelect = LoadPicture("SA_SELECT.bmp");
    SelectMagicIcons();
    // The result is 1 even when pictures are missing, so it does not tell the caller that
    // everything loaded.
    return 1;
}

void CKZStageInterface::Release() {
    // Only owned pictures and the sound go. The device, back surface, stage and engine belong to
    // others and stay set, so LoadResources can run again afterwards.
    for (auto& frames : m_pReady)
        for (auto*& p : frames) DeleteAndClear(p);
    for (auto*& p : m_pHit) DeleteAndClear(p);
    for (auto*& p : m_pDead) DeleteAndClear(p);
    for (auto*& p : m_pEnergy) DeleteAndClear(p);
    DeleteAndClear(m_pX);
    DeleteAndClear(m_pScroll);
    DeleteAndClear(m_pNumber);
    for (auto*& p : m_pMagicIcon) DeleteAndClear(p);
    DeleteAndClear(m_pMenuWindow);
    for (auto*& p : m_pMenuButton) DeleteAndClear(p);
    for (auto*& p : m_pMenuHero) DeleteAndClear(p);
    DeleteAndClear(m_pFocusSound);
    DeleteAndClear(m_pBossBar);
    for (auto*& p : m_pSlotFrame) DeleteAndClear(p);
    DeleteAndClear(m_pSlotHighlight);
    for (auto*& p : m_pSlotFace) DeleteAndClear(p);
    for (auto*& p : m_pStagePicture) DeleteAndClear(p);
    DeleteAndClear(m_pSelect);
}

void CKZStageInterface::SelectMagicIcons() {
    const int part = m_pStage ? m_pStage->m_nStage : 0;
    // Without a stage the part is 0, and any part out of range leaves the previous icons in place.
    if (part < 1 || part > STAGE_PARTS) return;
    // Two parts share a row: parts 5 and 6 both give (part - 1) / 2 = 2, so icons 2, 7 and 11. The
    // table has eight rows, so STAGE_PARTS must not go above 16 unless rows are added.
    for (int h = 0; h < HUD_HEROES; ++h) m_anMagicIcon[h] = kIconsByStage[(part - 1) / 2][h];
}
