// The score screen after the staff roll: for each player still in the game its marker, its
// hero and its final score; Enter, Esc or Space return to the main menu from the 11th frame.
#pragma once

#include "engine/data/GameRecord.h"
#include "flow/CScreenCycle.h"

#include <cstdint>
#include <memory>

class CCycleStageScore : public CScreenCycle {
public:
    CCycleStageScore();
    ~CCycleStageScore() override;
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    int InitObjects(int param) override;
    int ReleaseObjects() override;
    // The digits of a value right-aligned so that the last one ends at x; none when negative.
    void DrawNumber(int x, int y, std::int64_t value);

    // (rescued villagers x 3 + gold x 2 + silver) x 100, wide enough that no record overflows it.
    static std::int64_t Score(const GameRecord& record, int player);

private:
    std::unique_ptr<CKZSurface> m_pBackground;
    std::unique_ptr<OggStreamPlayer> m_pMusic;
    std::unique_ptr<CKZSurface> m_pHeroes[3];
    std::unique_ptr<CKZSurface> m_pMarkers[2];
    std::unique_ptr<CKZSurface> m_pDigits;
    DWORD m_dwFrame = 0;
};
