// The true-or-false quiz of a stage part. The stage makes one as the part loads, which picks
// one of 60 questions ("Data\Random\Data00.qz" .. "Data59.qz"); a quiz trigger starts it. The
// question plays as a short script of pictures, voices and sounds while the players choose O
// (Left) or X (Right) and confirm with Enter or Space; then the result shows and sounds, and 61
// world steps after the answer the quiz reports its end. The trigger reads the answer.
#pragma once

#include "stage/script/LoadedScript.h"

class ScriptStage;

constexpr int QUIZ_QUESTIONS = 60;
constexpr int QUIZ_TABLE_SIZE = kQuizScriptRules.nTableSize;
// World steps of the result before the quiz reports its end: it ends on the step after these.
constexpr int QUIZ_RESULT_STEPS = 60;

// The quiz's own pictures, "Data\UI\QZ_*.bmp".
enum QuizPicture {
    QZ_SPACE, QZ_NOT_SELECTED, QZ_SELECTED, QZ_O, QZ_X, QZ_O_OFF, QZ_X_OFF, QZ_O_FAIL, QZ_X_FAIL, QZ_PICTURES
};
inline constexpr const char* kQuizPictureFiles[QZ_PICTURES] = {
    "QZ_Space.bmp", "QZ_notselected.bmp", "QZ_selected.bmp", "QZ_O.bmp",       "QZ_X.bmp",
    "QZ_O_off.bmp", "QZ_X_off.bmp",       "QZ_O_fail.bmp",   "QZ_X_fail.bmp"};
// And its sounds, in "Data\Media\".
inline constexpr const char* kQuizCorrectSound = "QZ_correct.wav";
inline constexpr const char* kQuizIncorrectSound = "QZ_incorrect.wav";

class CKZQuiz {
public:
    CKZQuiz();  // saves the current frame period: the one put back whenever the quiz ends
    ~CKZQuiz();
    CKZQuiz(const CKZQuiz&) = delete;
    CKZQuiz& operator=(const CKZQuiz&) = delete;

    // Picks the question and clears everything. 1.
    int Create(ScriptStage* stage);
    // Loads the question's script (its music starts), then the quiz's pictures and sounds.
    // Without the question file nothing is loaded, and the quiz still waits for an answer.
    void LoadQuiz();
    // Once per world step of the quiz: 1 while it runs, 0 once it is over.
    int Update();
    // Draws the prompt, the markers, O and X with the result, and the question's pictures
    // into the stage's back surface.
    void Render();
    // Left chooses O, Right X, until the answer is given; Enter or Space gives it.
    void OnKeyDown(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Frees the music (out of the registry first), the pictures, the sounds and the tables.
    void Release();

    int m_nSetup[2] = {};                     // the two unused numbers of "*SETUP"
    ScriptStage* m_pStage = nullptr;          // the stage played over, which owns this
    LoadedScript m_Script{QUIZ_TABLE_SIZE};   // music, voice, sound and picture tables, events
    int m_nEventIndex = 0;                    // from 0
    DWORD m_dwTicks = 0;                      // ticks of the current event
    int m_nState = 0;                         // 0 the event has not started, 1 it runs
    int m_nScene = 0;                         // the stage part number
    BYTE m_bUnused[2] = {};
    const char* const* m_pszFonts = nullptr;  // the style tables an event's indices choose from
    const int* m_pnSizes = nullptr;
    const DWORD* m_pColours = nullptr;
    DWORD m_dwLastTick = 0;                   // timeGetTime of the last tick
    int m_bLoaded = 0;
    float m_fPeriod = SCRIPT_FRAME_PERIOD;    // the frame period while the question plays
    ScriptFramePeriod m_Period;               // and the one to put back
    int m_nQuestion = 0;                      // 0..59
    BYTE m_byAnswer = 0;                      // (T) 1 O, 0 X; X until a player chooses
    BYTE m_bChosen = 0;
    BYTE m_bAnswered = 0;                     // (T)
    BYTE m_byCorrect = 0;                     // (T) 1 O, 0 X
    int m_nResultSteps = 0;                   // world steps since the answer
    CKZSurface* m_pPicture[QZ_PICTURES] = {};
    POINT m_ptO{}, m_ptX{}, m_ptSpace{}, m_ptOMarker{}, m_ptXMarker{};
    KZSound* m_pCorrectSound = nullptr;
    KZSound* m_pIncorrectSound = nullptr;

private:
    void DeleteResources();
};
