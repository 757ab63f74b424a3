/*
 * Reads the three save slots once on loading, keeps the playable ones in memory and lets the
 * player copy one into the game record. IsPlayable is the gate: its result goes into m_bPresent,
 * which both Render and LoadSelected consult before they use a slot. OnMessage moves the selection
 * and starts the load or the return, while Update just feeds the music and counts the frames that
 * hold back early keys.
 */
#include "flow/CCycleLoadGame.h"

#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr POINT kSlotAt[3] = {{64, 112}, {248, 112}, {432, 112}};
// The highlight lies 7 pixels left of and above its slot, and neighbouring slots are 184 pixels
// apart.
constexpr POINT kHighlightAt[3] = {{57, 105}, {241, 105}, {425, 105}};
constexpr POINT kFaceAt[3][2] = {{{76, 148}, {145, 148}}, {{260, 148}, {330, 148}}, {{444, 148}, {513, 148}}};
constexpr POINT kLivesAt[3][2] = {{{96, 222}, {163, 222}}, {{280, 222}, {347, 222}}, {{464, 222}, {531, 222}}};
constexpr POINT kStageAt[3] = {{72, 266}, {256, 266}, {440, 266}};
constexpr int kDigitSize = 20;
constexpr int kStageParts = 16;
constexpr int kMagicStockTop = 3;
constexpr DWORD kKeyFrameGate = 5;

// The stage N of a stage part: parts 2N - 1 and 2N.
int StageOfPart(int part) { return (part + 1) / 2; }

}  // namespace

CCycleLoadGame::CCycleLoadGame() = default;

CCycleLoadGame::~CCycleLoadGame() { CCycleLoadGame::ReleaseObjects(); }

// The ranges protect later uses of the record: the hero picks a face picture and the stage part
// picks the next screen. Both heroes are checked even for one player, because the hero choice
// fills in the second one too.
bool CCycleLoadGame::IsPlayable(const GameRecord& r) {
    if (r.nStage < 1 || r.nStage > kStageParts) return false;
    if (r.nPlayers < 1 || r.nPlayers > 2) return false;
    for (int p = 0; p < 2; ++p) {
        if (r.nHero[p] < 1 || r.nHero[p] > 3) return false;
        if (r.nLives[p] < -1) return false;
        if (r.nMagic[p] < 0 || r.nMagic[p] > kMagicStockTop) return false;
        if (r.nGold[p] < 0 || r.nSilver[p] < 0) return false;
        for (int count : r.nRescued[p])
            if (count < 0) return false;
    }
    return true;
}

int CCycleLoadGame::InitObjects(int param) {
    m_dwFrame = 0;
    m_nSelected = 1;
    if (IsInitialized()) return 1;
    Enter(param);
    m_pBackground = LoadPicture("LD_BG.bmp");
    m_pSlotPictures[0] = LoadPicture("LD_Slot01.bmp");
    m_pSlotPictures[1] = LoadPicture("LD_Slot02.bmp");
    m_pSlotPictures[2] = LoadPicture("LD_Slot03.bmp");
    m_pHighlight = LoadPicture("LD_Slothighlight.bmp");
    m_pFaces[0] = LoadPicture("LD_TavroFace.bmp");
    m_pFaces[1] = LoadPicture("LD_BexilFace.bmp");
    m_pFaces[2] = LoadPicture("LD_SorrinFace.bmp");
    m_pDigits = LoadPicture("LD_NUMBER.bmp");
    // Sixteen stage parts share eight name pictures, two parts to a stage.
    for (int stage = 1; stage <= 8; ++stage) {
        char name[32];
        std::snprintf(name, sizeof name, "LD_ST%d.bmp", stage);
        m_pStageNames[stage - 1] = LoadPicture(name);
    }
    m_pMoveSound = LoadEffect("MA_Focus.wav");
    m_pMusic = LoadMusic("LD_BGM.ogg", true);

    // A slot that cannot be played is shown as empty and never copied into the game.
    for (int slot = 0; slot < kSlots; ++slot) {
        std::memset(&m_Slots[slot], 0, sizeof m_Slots[slot]);
        // Slot files are numbered from 1 and the arrays from 0. IsPlayable looks at the record
        // just when LoadSlot has returned 1.
        m_bPresent[slot] = CKZData::LoadSlot(slot + 1, &m_Slots[slot]) == 1 && IsPlayable(m_Slots[slot]) ? 1 : 0;
    }
    return 1;
}

void CCycleLoadGame::Update() {
    RefillMusic(m_pMusic.get());
    ++m_dwFrame;
}

void CCycleLoadGame::OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_KEYDOWN) {
        switch (KeyCode(wParam)) {
            case VK_LEFT:
                // The arrows work from the first frame, while Enter, Space and Esc wait for the
                // sixth.
                PlayEffect(m_pMoveSound.get(), g_nEffectVolume);
                --m_nSelected;
                break;
            case VK_RIGHT:
                PlayEffect(m_pMoveSound.get(), g_nEffectVolume);
                ++m_nSelected;
                break;
            case VK_RETURN:
            case VK_SPACE:
                if (m_dwFrame > kKeyFrameGate) LoadSelected();
                break;
            case VK_ESCAPE:
                if (m_dwFrame > kKeyFrameGate) PostCycle(CYCLE_SETOPT);
                break;
            default: break;
        }
    }
    // A message moves the selection by one step at most, so one correction is enough: 0 becomes 3
    // and 4 becomes 1.
    if (m_nSelected < 1) m_nSelected = kSlots;
    if (m_nSelected > kSlots) m_nSelected = 1;
}

void CCycleLoadGame::LoadSelected() {
    const int slot = m_nSelected - 1;
    CKZData* data = Data();
    // Choosing an empty slot does nothing and the screen stays open.
    if (slot < 0 || slot >= kSlots || !m_bPresent[slot] || !data) return;
    data->m_GameRecord = m_Slots[slot];  // the key map is taken from the settings file when the stage starts
    // Parts 1 and 2 give offset 0, part 5 gives 2 and part 16 gives 7. This needs the loading
    // screens' ids to follow one another in stage order.
    PostCycle(CYCLE_STAGE1_LOADING + (m_Slots[slot].nStage - 1) / 2);
}

void CCycleLoadGame::DrawNumber(int x, int y, int value) {
    // Without this test the minus sign of a negative value would be taken for a digit and give a
    // cell outside the strip.
    if (value < 0) return;
    const std::string digits = std::to_string(value);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        // The digits stand side by side in one picture. For 47, the 4 comes from x 80 to 100 and
        // is drawn at x, and the 7 comes from 140 to 160 and is drawn at x + 20.
        RECT cell{d * kDigitSize, 0, d * kDigitSize + kDigitSize, kDigitSize};
        Draw(m_pDigits.get(), x + kDigitSize * static_cast<int>(i), y, &cell);
    }
}

void CCycleLoadGame::Render() {
    Draw(m_pBackground.get(), 0, 0);
    for (int slot = 0; slot < kSlots; ++slot) Draw(m_pSlotPictures[slot].get(), kSlotAt[slot].x, kSlotAt[slot].y);
    if (m_nSelected >= 1 && m_nSelected <= kSlots)
        Draw(m_pHighlight.get(), kHighlightAt[m_nSelected - 1].x, kHighlightAt[m_nSelected - 1].y);
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_bPresent[slot]) continue;
        const GameRecord& r = m_Slots[slot];
        for (int p = 0; p < 2; ++p) {
            // A player with -1 lives does not take part and gets neither face nor number; 0 lives
            // are still shown.
            if (r.nLives[p] < 0) continue;
            if (r.nHero[p] >= 1 && r.nHero[p] <= 3)
                Draw(m_pFaces[r.nHero[p] - 1].get(), kFaceAt[slot][p].x, kFaceAt[slot][p].y);
            DrawNumber(kLivesAt[slot][p].x, kLivesAt[slot][p].y, r.nLives[p]);
        }
        // Part 6 belongs to stage 3 and so uses the picture at index 2.
        if (r.nStage >= 1 && r.nStage <= kStageParts)
            Draw(m_pStageNames[StageOfPart(r.nStage) - 1].get(), kStageAt[slot].x, kStageAt[slot].y);
    }
    PresentAndClear();
}

int CCycleLoadGame::ReleaseObjects() {
    // The slot records are left alone; the next full InitObjects clears and reads them again.
    m_pBackground.reset();
    for (auto& p : m_pSlotPictures) p.reset();
    m_pHighlight.reset();
    for (auto& p : m_pFaces) p.reset();
    m_pDigits.reset();
    for (auto& p : m_pStageNames) p.reset();
    m_pMusic.reset();
    m_pMoveSound.reset();
    return CCycle::ReleaseObjects();
}
