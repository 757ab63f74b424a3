// The first screen: the intro movie "Data\Media\LOGO.mpg" plays in the game window until it
// ends or a key skips it (from the sixth frame on); then the main menu. Without the movie
// file the game cannot start; a movie that cannot be opened leads straight to the menu.
#pragma once

#include "engine/app/CCycle.h"

#include <memory>

class CKZVideo;

class CCycleIntro : public CCycle {
public:
    CCycleIntro();
    ~CCycleIntro() override;
    void Update() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;
    // Ends the movie and asks for the main menu.
    void Skip();

    const CKZVideo* Video() const { return m_pVideo.get(); }

private:
    std::unique_ptr<CKZVideo> m_pVideo;
    int m_nFrame = 0;
};
