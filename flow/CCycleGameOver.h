// Game over: the title slides down over the background while the screen's music plays; any
// key once the title has moved 11 pixels returns to the main menu. There is no time-out.
#pragma once

#include "flow/CScreenCycle.h"

#include <memory>

class CCycleGameOver : public CScreenCycle {
public:
    CCycleGameOver();
    ~CCycleGameOver() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;

    DWORD TitleY() const { return m_dwSlide; }

private:
    std::unique_ptr<CKZSurface> m_pBackground;
    std::unique_ptr<CKZSurface> m_pTitle;
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    DWORD m_dwSlide = 0;  // the title's y, one pixel a frame up to 140
};
