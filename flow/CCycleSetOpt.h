// The options screen: four rows (music level, effect level, difficulty, load game). Left and
// Right change the current row's level in steps of 16 (off, 16, 32, 48, 64) or the difficulty;
// Enter or Space on the load-game row opens the saved games; Esc returns to the main menu; Tab,
// K or numeric-pad plus start the key configuration program. The levels are the volume globals
// the game writes into its settings file at the end; the difficulty is not saved.
#pragma once

#include "flow/CScreenCycle.h"

#include <memory>

class CCycleSetOpt : public CScreenCycle {
public:
    enum Row { ROW_MUSIC = 0, ROW_EFFECTS, ROW_DIFFICULTY, ROW_LOADGAME, ROW_COUNT };

    CCycleSetOpt();
    ~CCycleSetOpt() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;
    // Enter or Space: the load-game row opens the saved games.
    void Select();

    int CurrentRow() const { return m_nRow; }
    // The level of the key sound: the effect level, or on the effect row the level a pending
    // Left or Right is about to set (above 64 is 64, below 0 is off).
    int KeySoundVolume() const;

private:
    // Pending Left or Right applied to a volume level, which then snaps to its steps.
    void ApplyToLevel(int& level);
    void ApplyToDifficulty();

    std::unique_ptr<CKZSurface> m_pBackground;
    std::unique_ptr<CKZSurface> m_pRowLabels[ROW_COUNT];
    std::unique_ptr<CKZSurface> m_pLevelBar;
    std::unique_ptr<CKZSurface> m_pDifficultyDim[3];
    std::unique_ptr<CKZSurface> m_pDifficultyLit[3];
    std::unique_ptr<KZSound> m_pKeySound;
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    int m_nRow = ROW_MUSIC;
    DWORD m_dwFrame = 0;
    int m_bIncrease = 0;
    int m_bDecrease = 0;
    int m_nAppliedMusicLevel = 0;  // the music level the playing music was last given
};
