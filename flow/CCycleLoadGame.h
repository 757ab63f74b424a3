// The load-game screen, opened from the options: the three save slots side by side, each with
// both players' faces and lives and the stage it was saved in. Left and Right pick a slot,
// Enter or Space loads it (its record replaces the game's and play goes on at the loading
// picture of the saved stage), Esc returns to the options. A slot whose file is missing, short
// or holds values no game can have is shown empty and cannot be loaded.
#pragma once

#include "engine/data/GameRecord.h"
#include "flow/CScreenCycle.h"

#include <memory>

class CCycleLoadGame : public CScreenCycle {
public:
    static constexpr int kSlots = 3;

    CCycleLoadGame();
    ~CCycleLoadGame() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;
    // Copies the selected slot into the game record and goes on at its stage.
    void LoadSelected();
    // The decimal digits of a value from (x, y) to the right, 20 pixels apart; none when negative.
    void DrawNumber(int x, int y, int value);

    // Whether a saved record can be played: a stage part 1..16, heroes 1..3, one or two
    // players, lives from -1 (no such player) up, a magic stock of 0..3, no negative money or
    // rescue counts.
    static bool IsPlayable(const GameRecord& record);

    int SelectedSlot() const { return m_nSelected; }
    bool SlotPresent(int slot) const { return m_bPresent[slot - 1] != 0; }

private:
    std::unique_ptr<CKZSurface> m_pBackground;
    std::unique_ptr<CKZSurface> m_pSlotPictures[kSlots];
    std::unique_ptr<CKZSurface> m_pHighlight;
    std::unique_ptr<CKZSurface> m_pFaces[3];
    std::unique_ptr<CKZSurface> m_pDigits;
    std::unique_ptr<CKZSurface> m_pStageNames[8];
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    std::unique_ptr<KZSound> m_pMoveSound;
    DWORD m_dwFrame = 0;
    int m_nSelected = 1;  // 1..3
    GameRecord m_Slots[kSlots] = {};
    int m_bPresent[kSlots] = {};
};
