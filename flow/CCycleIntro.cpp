#include "flow/CCycleIntro.h"

#include "engine/video/CKZVideo.h"
#include "flow/CScreenCycle.h"
#include "flow/CycleIds.h"
#include "platform/Platform.h"

#include <string>

CCycleIntro::CCycleIntro() = default;

CCycleIntro::~CCycleIntro() { CCycleIntro::ReleaseObjects(); }

int CCycleIntro::InitObjects(int param) {
    m_nFrame = 0;
    if (IsInitialized()) return 1;
    CCycle::InitObjects(param);
    ShowCursor(FALSE);
    m_pVideo = std::make_unique<CKZVideo>();
    const std::string path = "Data\\Media\\LOGO.mpg";
    if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        m_pVideo.reset();
        platform::fatal("the intro movie %s is missing", path.c_str());
    }
    if (!m_pVideo->Open(m_hWnd, path.c_str(), 640, 480)) m_pVideo.reset();  // the menu follows at once
    if (m_pVideo) m_pVideo->Play();
    return 1;
}

void CCycleIntro::Update() {
    ++m_nFrame;
    Sleep(1);
    if (!m_pVideo) Skip();
}

void CCycleIntro::OnMessage(HWND, UINT msg, WPARAM, LPARAM) {
    if ((msg == WM_KEYDOWN && m_nFrame > 5) || msg == MM_MCINOTIFY) Skip();
}

void CCycleIntro::Skip() {
    if (m_pVideo) {
        m_pVideo->m_bFinished = 1;
        m_pVideo->Close();
    }
    PostCycle(CYCLE_MAINMENU);
}

int CCycleIntro::ReleaseObjects() {
    // The movie device is closed before its player goes, also when the game ends during the
    // movie, so no device plays on into a window that is going away.
    if (m_pVideo) m_pVideo->Close();
    m_pVideo.reset();
    return CCycle::ReleaseObjects();
}
