// The hero choice after the opening scene. Each player moves a blinking cursor over the three
// heroes with their own bound keys (polled every frame, the joystick for player 1) and confirms
// one; two players never share a hero, and in a one-player game the second hero follows the
// first. Once both are fixed the screen waits 87 frames, stores the heroes and moves on to the
// first stage. Every entry takes the key bindings from the settings file again.
#pragma once

#include "flow/CScreenCycle.h"

#include <memory>

class CCycleCharacterSelect : public CScreenCycle {
public:
    static constexpr int kHeroes = 3;  // 1 Tavro, 2 Bexil, 3 Sorrin

    CCycleCharacterSelect();
    ~CCycleCharacterSelect() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;

    struct Player {
        int cursor = 0;  // 0 none, else the hero under the cursor
        int chosen = 0;  // 0 not yet, else the confirmed hero
        int flash = 0;   // 1..4 while the screen flashes white for a confirmation
    };
    const Player& GetPlayer(int index) const { return m_player[index]; }
    DWORD BlinkPhase() const { return m_dwBlinkPhase; }

private:
    // The keys of one player this frame as command bits.
    BYTE ReadCommand(int block) const;
    void MarkJoystick() const;
    void StepPlayer(int index, BYTE command);
    // Whether an Esc that is down now counts; `down` false notes that Esc was seen up.
    bool EscapeCounts(bool down);

    std::unique_ptr<CKZSurface> m_pBackground;
    std::unique_ptr<CKZSurface> m_pHeroPictures[kHeroes];
    std::unique_ptr<CKZSurface> m_pMarkers[2];
    std::unique_ptr<CKZSurface> m_pFrame;
    std::unique_ptr<CKZSurface> m_pInfoPanel;
    std::unique_ptr<CKZSurface> m_pInfoText;
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    std::unique_ptr<KZSound> m_pMoveSound;
    std::unique_ptr<KZSound> m_pVoices[kHeroes];
    std::unique_ptr<KZSound> m_pInfoSound;
    std::unique_ptr<KZSound> m_pConfirmSound;
    Player m_player[2];
    int m_bTwoPlayers = 0;
    DWORD m_dwInfoCounter = 0;   // slides the information panel in
    DWORD m_dwBlinkPhase = 0;    // 0..7; the cursors show in phases 0..2
    int m_nInputDelay = 0;       // frames without input after a move
    int m_nConfirmFrames = 0;    // frames since both heroes were fixed
    DWORD m_dwBlinkTime = 0;     // the blink phase's last step
    int m_bEscapeSeenUp = 0;     // Esc was up at some time since the screen was entered
};
