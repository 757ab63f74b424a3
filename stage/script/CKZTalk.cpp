/*
 * Plays a scene script as a full screen: Create takes the window, data and display from the engine
 * and loads the script at once, Update steps the events, and Render clears the back buffer, draws
 * the current event and presents it. Update and Render both work on m_nEventIndex and test an
 * event's hero through HeroInPlay. The frame period set by the load stays until Release or the
 * destructor, since Update does not put it back.
 */
#include "stage/script/CKZTalk.h"

#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "platform/Win32.h"
#include "stage/script/ScriptPlayer.h"

#include <cstdio>

namespace {

// The back buffer is cleared with this raw pixel value, whatever its format.
constexpr DWORD kBackground = 0x646464;

}  // namespace

CKZTalk::CKZTalk() { KZLog("[CKZTalk] Constructor.\n"); }

CKZTalk::~CKZTalk() {
    Release();
    m_Period.Restore();
    KZLog("[CKZTalk] Destructor.\n");
}

int CKZTalk::Create(CKZEngine* engine, int sceneNumber, BYTE prologue) {
    m_pEngine = engine;
    // Needs the old services to unregister any music, so it must run before they are reset.
    m_Script.Clear();
    m_Script.m_Services = ScriptServices{};
    if (engine) {
        m_Script.m_Services.hWnd = engine->m_hWnd;
        m_Script.m_Services.pData = engine->m_pData;
        m_Script.m_Services.pDisplay = engine->m_pDisplay ? engine->m_pDisplay->m_pDirectDraw : nullptr;
    }
    // Loading pictures and sounds takes a while: the scene's music is fed in between.
    m_Script.m_Services.bRefillWhileLoading = true;
    RewindEvents(*this);
    m_nScene = sceneNumber;
    m_bPrologue = prologue;
    m_pszFonts = kScriptFonts;
    m_pnSizes = kSceneFontSizes;
    m_pColours = kScriptColours;
    m_fPeriod = SCRIPT_FRAME_PERIOD;
    m_bShow = 0;
    LoadFromScriptFile();
    return m_bLoaded;
}

int CKZTalk::LoadFromScriptFile() {
    m_Period.Apply(m_fPeriod);
    // Nothing of an earlier load stays.
    RewindEvents(*this);
    char path[MAX_PATH];
    // Scene 3 gives scene03_P.sce with m_bPrologue set and scene03_E.sce without it.
    std::snprintf(path, sizeof path, m_bPrologue ? "Data\\Scene\\scene%02d_P.sce" : "Data\\Scene\\scene%02d_E.sce",
                  m_nScene);
    if (!m_Script.Load(path, kSceneScriptRules)) {
        KZLog("LoadFromScriptFile() %s 파일을 열수 없습니다.\n", path);
        return 0;
    }
    m_bLoaded = 1;
    return 1;
}

bool CKZTalk::HeroInPlay(BYTE hero) const {
    if (!m_pEngine || !m_pEngine->m_pData) return false;
    const GameRecord& record = m_pEngine->m_pData->m_GameRecord;
    // Either player is enough. One with 0 lives left still counts as in play; a negative number
    // rules the player out.
    for (int player = 0; player < 2; ++player)
        if (record.nHero[player] == hero && record.nLives[player] >= 0) return true;
    return false;
}

int CKZTalk::Update() {
    if (!m_bLoaded) return 0;
    switch (StepEvent(*this)) {
        case EventStep::PastTheLast:
            m_Script.StopMusic();
            return 0;
        case EventStep::NotStarted:
            // The first callback tells whether an event's hero is in play; the second does
            // nothing, as there is no stage here for the event to act on.
            StartEvent(*this, [this](BYTE hero) { return HeroInPlay(hero); }, [](const ScriptEvent&) {});
            return 1;
        default:
            return 1;
    }
}

void CKZTalk::Render() {
    if (!m_bLoaded || !m_pEngine || !m_pEngine->m_pDisplay) return;
    CKZDirectDraw* device = m_pEngine->m_pDisplay->m_pDirectDraw;
    CKZSurface* back = m_pEngine->m_pDisplay->m_pBackBuffer;
    if (!device || !back) return;
    back->Clear(kBackground);
    const ScriptEvent& event = m_Script.Event(m_nEventIndex);
    m_bShow = event.values.bHeroCondition == 0 || HeroInPlay(event.values.bHeroCondition);
    // The reference taken above still names the tested entry, so the call below draws that one and
    // not the entry the index now points to.
    if (!m_bShow) ++m_nEventIndex;
    DrawEventPictures(event, back, m_bShow != 0);
    device->Present(0, 0, g_bShowDemoInfo);
}

void CKZTalk::OnKeyDown(HWND, UINT msg, WPARAM, LPARAM) {
    // The first event cannot be skipped.
    if (msg != WM_KEYDOWN || m_nEventIndex < 1) return;
    SkipEvent(*this, true);
}

void CKZTalk::Release() {
    m_Period.Restore();
    m_bLoaded = 0;
    m_Script.Clear();
}
