// The title screen: a sky scrolling behind the background, the logo and one highlighted button
// of four (one player, two players, options, exit). It starts a new game, opens the options,
// ends the program or starts the key configuration program (K or numeric-pad plus). The chosen
// button and the move timer are kept from one visit to the next.
#pragma once

#include "flow/CScreenCycle.h"

#include <memory>

class CKZScrollImage;

class CCycleMainMenu : public CScreenCycle {
public:
    enum Button { SINGLE = 0, DOUBLE, OPTION, EXIT, BUTTON_COUNT };

    CCycleMainMenu();
    ~CCycleMainMenu() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;
    // Carries out the highlighted button.
    void DoMenuAction();

    int Selection() const { return m_nSelection; }

private:
    void StartGame(int players);

    std::unique_ptr<CKZSurface> m_pBackground;
    std::unique_ptr<CKZSurface> m_pLogo;
    std::unique_ptr<CKZScrollImage> m_pSky;
    std::unique_ptr<CKZSurface> m_pButtons[BUTTON_COUNT];
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    std::unique_ptr<KZSound> m_pStartSound;
    std::unique_ptr<KZSound> m_pFocusSound;
    std::unique_ptr<KZSound> m_pSelectSound;
    int m_nSelection = SINGLE;  // kept between visits
    int m_nMoveTimer = 0;       // kept between visits: Up and Down need it above 120
    DWORD m_dwLastStep = 0;     // the last 30-ms step of the sky and the move timer
    DWORD m_dwFrame = 0;        // frames since entering; Enter, Space and Esc need it above 5
};
