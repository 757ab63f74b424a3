/*
 * One counter is both the title's height on the screen and the clock that admits keys: Update
 * raises it, Render draws at it and OnMessage tests it.
 */
#include "flow/CCycleGameOver.h"

#include "engine/display/CKZSurface.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"

namespace {
constexpr int kTitleX = 82;
constexpr DWORD kSlideEnd = 140;
constexpr DWORD kKeyGate = 11;
}  // namespace

CCycleGameOver::CCycleGameOver() = default;

CCycleGameOver::~CCycleGameOver() { CCycleGameOver::ReleaseObjects(); }

int CCycleGameOver::InitObjects(int param) {
    // Reset ahead of the initialized test, so the title slides again on every entry.
    m_dwSlide = 0;
    if (IsInitialized()) return 1;
    Enter(param);
    m_pBackground = LoadPicture("GO_BG.bmp");
    m_pTitle = LoadPicture("GO_GAMEOVER.bmp");
    m_pMusic = LoadMusic("GO_BGM.ogg", true);
    return 1;
}

void CCycleGameOver::Update() {
    RefillMusic(m_pMusic.get());
    // Stopping at 140 leaves the title at rest there, while keys stay accepted because the counter
    // never falls back below 11.
    if (m_dwSlide < kSlideEnd) ++m_dwSlide;
}

void CCycleGameOver::Render() {
    Draw(m_pBackground.get(), 0, 0);
    Draw(m_pTitle.get(), kTitleX, static_cast<int>(m_dwSlide));
    PresentAndClear();
}

void CCycleGameOver::OnMessage(HWND, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_KEYDOWN && m_dwSlide >= kKeyGate) PostCycle(CYCLE_MAINMENU);
}

int CCycleGameOver::ReleaseObjects() {
    m_pBackground.reset();
    m_pTitle.reset();
    m_pMusic.reset();
    return CCycle::ReleaseObjects();
}
