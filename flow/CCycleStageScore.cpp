/*
 * Draws the final scores out of the GameRecord in the engine's data. InitObjects loads the
 * pictures and starts the music, Update counts frames and refills the music stream, and Render
 * composes the back buffer and presents it. The count kept by Update also decides when OnMessage
 * begins to accept keys. A picture that failed to load stays null and is skipped when drawn.
 */
#include "flow/CCycleStageScore.h"

#include "engine/data/CKZData.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"

#include <string>

namespace {

constexpr POINT kMarkerAt[2] = {{74, 97}, {361, 97}};
constexpr POINT kHeroAt[2] = {{88, 137}, {375, 137}};
constexpr POINT kScoreEnd[2] = {{260, 385}, {547, 385}};
constexpr int kDigitWidth = 30, kDigitHeight = 32;
// Compared with m_dwFrame, which Update raises from 0, so key presses are dropped until the 11th
// Update.
constexpr DWORD kKeyGate = 11;

}  // namespace

CCycleStageScore::CCycleStageScore() = default;

CCycleStageScore::~CCycleStageScore() { CCycleStageScore::ReleaseObjects(); }

std::int64_t CCycleStageScore::Score(const GameRecord& r, int player) {
    // The cast on the first operand makes the whole sum 64-bit. With 10 rescued, 4 gold and 5
    // silver the result is (30 + 8 + 5) * 100 = 4300.
    const std::int64_t rescued =
        std::int64_t{r.nRescued[player][0]} + r.nRescued[player][1] + r.nRescued[player][2];
    return (rescued * 3 + std::int64_t{r.nGold[player]} * 2 + r.nSilver[player]) * 100;
}

int CCycleStageScore::InitObjects(int param) {
    if (IsInitialized()) return 1;
    // Enter must precede the loads: it sets m_pDirectDraw, without which LoadPicture returns null.
    Enter(param);
    m_pBackground = LoadPicture("SC_BG.bmp");
    m_pHeroes[0] = LoadPicture("SC_Tavro.bmp");
    m_pHeroes[1] = LoadPicture("SC_Bexil.bmp");
    m_pHeroes[2] = LoadPicture("SC_Sorrin.bmp");
    m_pMarkers[0] = LoadPicture("SC_1P.bmp");
    m_pMarkers[1] = LoadPicture("SC_2P.bmp");
    m_pDigits = LoadPicture("SC_NUMBER.bmp");
    m_pMusic = LoadMusic("SC_BGM.ogg", true);
    m_dwFrame = 0;
    return 1;
}

void CCycleStageScore::Update() {
    ++m_dwFrame;
    RefillMusic(m_pMusic.get());
}

// For 1200 at x = 260, n is 4 and the digits start at 140, 170, 200 and 230, so the last one ends
// at 260.
void CCycleStageScore::DrawNumber(int x, int y, std::int64_t value) {
    if (value < 0) return;
    const std::string digits = std::to_string(value);
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        const int d = digits[static_cast<std::size_t>(i)] - '0';
        RECT cell{d * kDigitWidth, 0, d * kDigitWidth + kDigitWidth, kDigitHeight};
        Draw(m_pDigits.get(), x - kDigitWidth * n + kDigitWidth * i, y, &cell);
    }
}

void CCycleStageScore::Render() {
    Draw(m_pBackground.get(), 0, 0);
    if (const CKZData* data = Data()) {
        const GameRecord& r = data->m_GameRecord;
        for (int p = 0; p < 2; ++p) {
            // A player with 0 lives is still shown; only a negative count hides one.
            if (r.nLives[p] < 0) continue;
            Draw(m_pMarkers[p].get(), kMarkerAt[p].x, kMarkerAt[p].y);
            if (r.nHero[p] >= 1 && r.nHero[p] <= 3) Draw(m_pHeroes[r.nHero[p] - 1].get(), kHeroAt[p].x, kHeroAt[p].y);
            DrawNumber(kScoreEnd[p].x, kScoreEnd[p].y, Score(r, p));
        }
    }
    PresentAndClear();
}

void CCycleStageScore::OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg != WM_KEYDOWN || m_dwFrame < kKeyGate) return;
    const int key = KeyCode(wParam);
    if (key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE) PostCycle(CYCLE_MAINMENU);
}

int CCycleStageScore::ReleaseObjects() {
    m_pBackground.reset();
    for (auto& p : m_pHeroes) p.reset();
    for (auto& p : m_pMarkers) p.reset();
    m_pDigits.reset();
    m_pMusic.reset();
    return CCycle::ReleaseObjects();
}
