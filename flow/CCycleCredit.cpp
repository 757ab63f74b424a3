/*
 * Advances a tick clock in Update, derives the current page from the tick count and lets Render
 * draw that page. InitObjects rewinds clock and page on every entry but loads pictures and music
 * just when the screen is not yet initialized. The score screen is posted by the clock or by Esc.
 */
#include "flow/CCycleCredit.h"

#include "engine/display/CKZSurface.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr DWORD kTickMilliseconds = 100;
constexpr DWORD kLastTick = 350;
constexpr DWORD kEscapeGate = 6;

// The first tick of page k (2..6); page 1 shows from the start.
constexpr DWORD kPageStart[CCycleCredit::kPages + 1] = {0, 0, 51, 101, 151, 201, 251};

}  // namespace

CCycleCredit::CCycleCredit() = default;

CCycleCredit::~CCycleCredit() { CCycleCredit::ReleaseObjects(); }

int CCycleCredit::InitObjects(int param) {
    // With a zero start time the first Update normally counts a tick at once.
    m_dwTickTime = 0;
    m_dwTicks = 0;
    m_nPage = 1;
    std::memset(m_bPageStarted, 0, sizeof m_bPageStarted);
    if (IsInitialized()) return 1;
    Enter(param);
    for (int page = 0; page < kPages; ++page) {
        char name[40];
        // File numbers start at 0 and pages at 1, so page 1 shows STAFF_0000.bmp.
        std::snprintf(name, sizeof name, "Staff\\STAFF_%04d.bmp", page);
        m_pPages[page] = LoadPicture(name);
    }
    m_pMusic = LoadMusic("STAFF_BGM.ogg", false);  // once: the roll outlasts it in silence
    return 1;
}

void CCycleCredit::Update() {
    RefillMusic(m_pMusic.get());
    const DWORD now = timeGetTime();
    // One Update adds at most one tick and drops any surplus time, so slow frames lengthen the
    // roll.
    if (now - m_dwTickTime > kTickMilliseconds) {  // wraps with the clock
        m_dwTickTime = now;
        ++m_dwTicks;
    }
    if (m_dwTicks > kLastTick) {
        PostCycle(CYCLE_STAGESCORE);
        return;
    }
    // Searching from the last page down finds the latest one whose start has passed: tick 120
    // skips pages 6 to 4 and stops at page 3, which starts at 101.
    for (int page = kPages; page >= 2; --page) {
        if (m_dwTicks < kPageStart[page]) continue;
        if (!m_bPageStarted[page - 2]) {
            m_bPageStarted[page - 2] = 1;
            m_nPage = page;
        }
        break;
    }
}

void CCycleCredit::Render() {
    CKZSurface* page = m_nPage >= 1 && m_nPage <= kPages ? m_pPages[m_nPage - 1].get() : nullptr;
    if (page && m_pBackBuffer) page->Blt(m_pBackBuffer, 0, 0, nullptr);
    PresentAndClear();
}

void CCycleCredit::OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_KEYDOWN && KeyCode(wParam) == VK_ESCAPE && m_dwTicks >= kEscapeGate) PostCycle(CYCLE_STAGESCORE);
}

int CCycleCredit::ReleaseObjects() {
    for (auto& p : m_pPages) p.reset();
    m_pMusic.reset();
    return CCycle::ReleaseObjects();
}
