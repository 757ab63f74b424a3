#include "stage/script/CKZQuiz.h"

#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "platform/Platform.h"
#include "stage/script/ScriptPlayer.h"
#include "stage/script/ScriptStage.h"

#include <cstdio>
#include <string>

namespace {

// Where the answers and the markers beside them stand; a chosen side's marker sits lower.
constexpr POINT kO{47, 170}, kX{491, 170}, kSpace{206, 9}, kOMarker{17, 150}, kXMarker{455, 150};
constexpr int kSelectedDrop = 4;
// How far an event's first picture is drawn from its place (to the left).
constexpr int kFirstPictureShift = -10;

template <typename T>
void DeleteAndClear(T*& p) {
    delete p;
    p = nullptr;
}

}  // namespace

CKZQuiz::CKZQuiz() { KZLog("[CKZQuiz] Constructor.\n"); }

CKZQuiz::~CKZQuiz() {
    Release();
    m_Period.Restore();
    KZLog("[CKZQuiz] Destructor.\n");
}

int CKZQuiz::Create(ScriptStage* stage) {
    m_pStage = stage;
    crt::srand(timeGetTime());
    m_nQuestion = crt::rand() % QUIZ_QUESTIONS;
    m_byAnswer = m_bChosen = m_bAnswered = m_byCorrect = 0;
    m_nResultSteps = 0;
    m_nSetup[0] = m_nSetup[1] = 0;
    Release();
    m_Script.m_Services = stage ? stage->ScriptServicesOfStage() : ScriptServices{};
    RewindEvents(*this);
    m_nScene = stage ? stage->ScriptPart() : 0;
    m_bUnused[0] = m_bUnused[1] = 0;
    m_ptO = kO;
    m_ptX = kX;
    m_ptSpace = kSpace;
    m_ptOMarker = kOMarker;
    m_ptXMarker = kXMarker;
    m_pszFonts = kScriptFonts;
    m_pnSizes = kSceneFontSizes;
    m_pColours = kScriptColours;
    m_fPeriod = SCRIPT_FRAME_PERIOD;
    return 1;
}

void CKZQuiz::DeleteResources() {
    for (CKZSurface*& picture : m_pPicture) DeleteAndClear(picture);
    DeleteAndClear(m_pCorrectSound);
    DeleteAndClear(m_pIncorrectSound);
}

void CKZQuiz::LoadQuiz() {
    // The period saved when the quiz was made is the one every end of the quiz puts back.
    g_fFramePeriod = m_fPeriod;
    // Nothing of an earlier start stays but its answer, which ends a second start at once.
    DeleteResources();
    RewindEvents(*this);
    char path[MAX_PATH];
    std::snprintf(path, sizeof path, "Data\\Random\\Data%02d.qz", m_nQuestion);
    ScriptSetup setup{m_byCorrect, {m_nSetup[0], m_nSetup[1]}};
    if (!m_Script.Load(path, kQuizScriptRules, &setup)) return;
    m_byCorrect = setup.nAnswer != 0 ? 1 : 0;
    m_nSetup[0] = setup.nValue[0];
    m_nSetup[1] = setup.nValue[1];
    m_bLoaded = 1;
    for (int i = 0; i < QZ_PICTURES; ++i)
        m_pPicture[i] = m_Script.LoadPicture(std::string("Data\\UI\\") + kQuizPictureFiles[i]);
    m_pCorrectSound = m_Script.LoadSound(std::string("Data\\Media\\") + kQuizCorrectSound);
    m_pIncorrectSound = m_Script.LoadSound(std::string("Data\\Media\\") + kQuizIncorrectSound);
}

int CKZQuiz::Update() {
    // The period goes back as soon as the question is over or answered; the steps go on.
    if (!m_bLoaded) m_Period.Restore();
    switch (StepEvent(*this)) {
        case EventStep::PastTheLast:
            // The question is over; the index rests on the count and the state stays 1.
            m_Period.Restore();
            m_nEventIndex = m_Script.EventCount();
            m_bLoaded = 0;
            break;
        case EventStep::NotStarted:
            StartEventOverStage(*this, m_pStage);
            break;
        default:
            break;
    }
    if (m_bAnswered) {
        if (m_nResultSteps == 0) {
            KZSound* sound = m_byAnswer == m_byCorrect ? m_pCorrectSound : m_pIncorrectSound;
            if (sound) {
                sound->SetVolume(g_nEffectVolume);
                sound->Play(g_nEffectVolume, 0);
            }
        }
        if (++m_nResultSteps > QUIZ_RESULT_STEPS) {
            m_Period.Restore();
            // Nothing of the question sounds on once the quiz is over (a second start loads
            // it again, music and all, and ends at once).
            m_Script.StopMusic();
            m_Script.StopVoices();
            return 0;
        }
    }
    return 1;
}

void CKZQuiz::Render() {
    CKZSurface* dest = m_pStage ? m_pStage->ScriptTarget() : nullptr;
    if (!dest) return;
    const auto draw = [&](int picture, POINT at, int drop = 0) {
        if (m_pPicture[picture]) m_pPicture[picture]->BltKey(dest, at.x, at.y + drop, nullptr);
    };
    if (m_nEventIndex < m_Script.EventCount() && !m_bAnswered) draw(QZ_SPACE, m_ptSpace);
    if (!m_bChosen) {
        draw(QZ_NOT_SELECTED, m_ptXMarker);
        draw(QZ_NOT_SELECTED, m_ptOMarker);
    } else if (m_byAnswer == 1) {
        draw(QZ_NOT_SELECTED, m_ptXMarker);
        draw(QZ_SELECTED, m_ptOMarker, kSelectedDrop);
    } else {
        draw(QZ_SELECTED, m_ptXMarker, kSelectedDrop);
        draw(QZ_NOT_SELECTED, m_ptOMarker);
    }
    draw(QZ_O, m_ptO);
    draw(QZ_X, m_ptX);
    if (m_bAnswered) {
        // The correct side stays as it is; the other is turned off after a right answer and
        // shows the failure where a player chose it wrongly.
        const bool right = m_byAnswer == m_byCorrect;
        const bool correctO = m_byCorrect == 1;
        draw(correctO ? QZ_O : right ? QZ_O_OFF : QZ_O_FAIL, m_ptO);
        draw(!correctO ? QZ_X : right ? QZ_X_OFF : QZ_X_FAIL, m_ptX);
    }
    if (m_bLoaded) DrawEventPictures(m_Script.Event(m_nEventIndex), dest, true, kFirstPictureShift);
}

void CKZQuiz::OnKeyDown(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg != WM_KEYDOWN) return;
    switch (LOWORD(wParam)) {
        case VK_LEFT:
        case VK_RIGHT:
            if (m_bAnswered) return;
            m_byAnswer = LOWORD(wParam) == VK_LEFT ? 1 : 0;
            m_bChosen = 1;
            return;
        case VK_RETURN:
        case VK_SPACE:
            m_bAnswered = 1;
            m_Script.StopMusic();
            m_bLoaded = 0;
            m_Script.StopVoices();
            m_Script.StopSounds(false);
            return;
        default:
            return;
    }
}

void CKZQuiz::Release() {
    m_bLoaded = 0;
    m_Script.Clear();
    DeleteResources();
}
