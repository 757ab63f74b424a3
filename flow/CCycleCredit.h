// The staff roll after the ending: six pages on a clock of 100-ms ticks while its music plays
// once; the score screen follows after 350 ticks, or at Esc from the sixth tick on.
#pragma once

#include "flow/CScreenCycle.h"

#include <memory>

class CCycleCredit : public CScreenCycle {
public:
    static constexpr int kPages = 6;

    CCycleCredit();
    ~CCycleCredit() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;

    DWORD Ticks() const { return m_dwTicks; }
    int Page() const { return m_nPage; }

private:
    std::unique_ptr<CKZSurface> m_pPages[kPages];
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    DWORD m_dwTickTime = 0;
    DWORD m_dwTicks = 0;
    int m_nPage = 1;                     // 1..6
    BYTE m_bPageStarted[kPages - 1] = {};  // pages 2..6
};
