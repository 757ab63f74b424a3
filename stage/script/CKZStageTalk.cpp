#include "stage/script/CKZStageTalk.h"

int CKZStageTalk::Create(CKZStage* stage) {
    m_pStage = stage;
    return 1;
}

int CKZStageTalk::LoadFromScriptFile() { return m_bLoaded = 0; }

int CKZStageTalk::Update() { return m_bLoaded; }

void CKZStageTalk::Render() {}

void CKZStageTalk::OnKeyDown(HWND, UINT, WPARAM, LPARAM) {}

void CKZStageTalk::Release() { m_bLoaded = 0; }
