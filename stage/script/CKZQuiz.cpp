#include "stage/script/CKZQuiz.h"

int CKZQuiz::Create(CKZStage* stage) {
    m_pStage = stage;
    return 1;
}

void CKZQuiz::LoadQuiz() { m_bLoaded = 0; }

int CKZQuiz::Update() { return m_bLoaded; }

void CKZQuiz::Render() {}

void CKZQuiz::OnKeyDown(HWND, UINT, WPARAM, LPARAM) {}

void CKZQuiz::Release() { m_bLoaded = 0; }
