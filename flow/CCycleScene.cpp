#include "flow/CCycleScene.h"

#include "flow/CScreenCycle.h"
#include "stage/script/CKZTalk.h"

CCycleScene::CCycleScene(int scene, bool prologue, int next) : m_nScene(scene), m_bPrologue(prologue), m_nNext(next) {}

CCycleScene::~CCycleScene() { CCycleScene::ReleaseObjects(); }

int CCycleScene::InitObjects(int param) {
    if (IsInitialized()) return 1;
    CCycle::InitObjects(param);
    ShowCursor(FALSE);
    m_pTalk = std::make_unique<CKZTalk>();
    CKZEngine* engine = m_pManager ? m_pManager->GetEngine() : nullptr;
    if (!m_pTalk->Create(engine, m_nScene, m_bPrologue ? 1 : 0)) OnScriptMissing();
    return 1;
}

void CCycleScene::OnScriptMissing() { PostCycle(CYCLE_MAINMENU); }

void CCycleScene::Update() {
    if (m_pTalk && m_pTalk->Update() != 1) Next();
}

void CCycleScene::Render() {
    if (m_pTalk) m_pTalk->Render();
}

// Esc skips the scene; every message also reaches the scene player, which moves on at a key.
void CCycleScene::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_KEYDOWN && KeyCode(wParam) == VK_ESCAPE) Next();
    if (m_pTalk) m_pTalk->OnKeyDown(hwnd, msg, wParam, lParam);
}

void CCycleScene::Next() { PostCycle(m_nNext); }

int CCycleScene::ReleaseObjects() {
    m_pTalk.reset();  // stops its music and sounds and puts the frame period back
    return CCycle::ReleaseObjects();
}
