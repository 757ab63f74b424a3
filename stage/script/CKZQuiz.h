// The true-or-false quiz of a stage part. Until its script player is built this holds no
// question: nothing loads, Update reports the quiz over at once with no answer given, and
// drawing and keys do nothing.
#pragma once

#include "platform/Win32.h"

class CKZStage;

class CKZQuiz {
public:
    int Create(CKZStage* stage);
    void LoadQuiz();
    // 1 while the quiz runs, 0 when it is over.
    int Update();
    void Render();
    void OnKeyDown(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Release();

    CKZStage* m_pStage = nullptr;
    int m_bLoaded = 0;
    BYTE m_byAnswer = 0;    // 1 O, 0 X
    BYTE m_bAnswered = 0;
    BYTE m_byCorrect = 0;   // 1 O, 0 X
};
