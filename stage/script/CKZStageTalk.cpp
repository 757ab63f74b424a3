/*
 * Runs a dialogue script over a live stage: Create binds the stage, LoadFromScriptFile fills
 * m_Script and changes the frame period, then Update advances the events while Render draws the
 * one at m_nEventIndex. Create has to come first, since it supplies the services and the part
 * number the load uses. Update, Render and the key handler share m_nEventIndex, and Render also
 * moves it on for an event whose hero is out of play.
 */
#include "stage/script/CKZStageTalk.h"

#include "engine/app/KZLog.h"
#include "stage/script/ScriptPlayer.h"
#include "stage/script/ScriptStage.h"

#include <cstdio>

CKZStageTalk::CKZStageTalk() { KZLog("[CKZStageTalk] Constructor.\n"); }

CKZStageTalk::~CKZStageTalk() {
    Release();
    m_Period.Restore();
    KZLog("[CKZStageTalk] Destructor.\n");
}

int CKZStageTalk::Create(ScriptStage* stage) {
    m_pStage = stage;
    // Cleared before m_Services is replaced, because Clear unregisters the music through the old
    // services.
    m_Script.Clear();
    m_Script.m_Services = stage ? stage->ScriptServicesOfStage() : ScriptServices{};
    RewindEvents(*this);
    m_nScene = stage ? stage->ScriptPart() : 0;
    m_bPrologue = 0;
    m_pszFonts = kScriptFonts;
    m_pnSizes = kDialogueFontSizes;
    m_pColours = kScriptColours;
    m_fPeriod = SCRIPT_FRAME_PERIOD;
    m_bShow = 0;
    return 1;
}

int CKZStageTalk::LoadFromScriptFile() {
    // In force even when the load below fails; Update puts the old period back once it finds
    // m_bLoaded at 0.
    m_Period.Apply(m_fPeriod);
    // A boss that wakes again hears its dialogue again from the start.
    RewindEvents(*this);
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "Data\\stage%d\\stage%d.sce", m_nScene, m_nScene);
    if (!m_Script.Load(path, kSceneScriptRules)) return 0;
    m_bLoaded = 1;
    return 1;
}

int CKZStageTalk::Update() {
    if (!m_bLoaded) {
        m_Period.Restore();
        return 0;
    }
    switch (StepEvent(*this)) {
        case EventStep::PastTheLast:
            m_Script.StopMusic();
            m_Period.Restore();
            return 0;
        case EventStep::NotStarted:
            StartEventOverStage(*this, m_pStage);
            return 1;
        default:
            return 1;
    }
}

void CKZStageTalk::Render() {
    if (!m_bLoaded || !m_pStage) return;
    const ScriptEvent& event = m_Script.Event(m_nEventIndex);
    m_bShow = event.values.bHeroCondition == 0 || m_pStage->ScriptHeroInPlay(event.values.bHeroCondition);
    if (!m_bShow) ++m_nEventIndex;
    DrawEventPictures(event, m_pStage->ScriptTarget(), m_bShow != 0);
}

void CKZStageTalk::OnKeyDown(HWND, UINT msg, WPARAM wParam, LPARAM) {
    const WORD key = LOWORD(wParam);
    if (msg != WM_KEYDOWN || (key != VK_RETURN && key != VK_SPACE)) return;
    SkipEvent(*this, false);
}

void CKZStageTalk::Release() {
    m_Period.Restore();
    m_bLoaded = 0;
    m_Script.Clear();
}
