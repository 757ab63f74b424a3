/*
 * Edits the global volumes and difficulty in two stages. OnMessage only moves the row or marks a
 * Left or Right as pending; the next Render applies the mark to the current row's global and draws
 * the result. A changed music level reaches the playing stream in the Update after that, while
 * KeySoundVolume works out a pending effect level early so the key sound can already use it.
 */
#include "flow/CCycleSetOpt.h"

#include "engine/app/Globals.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"

#include <algorithm>

namespace {

constexpr POINT kRowLabelAt[CCycleSetOpt::ROW_COUNT] = {{60, 99}, {60, 189}, {60, 279}, {60, 369}};
constexpr POINT kBarAt[4] = {{256, 116}, {331, 116}, {406, 116}, {481, 116}};
constexpr int kEffectBarsBelow = 90;
constexpr POINT kDifficultyAt[3] = {{299, 299}, {385, 299}, {464, 299}};
constexpr int kLevelStep = 16;
constexpr int kLevelTop = 64;
// Off is stored as 1, not 0; 1 / 16 is 0, so it draws no bar.
constexpr int kLevelOff = 1;
constexpr DWORD kKeyFrameGate = 5;

}  // namespace

CCycleSetOpt::CCycleSetOpt() = default;

CCycleSetOpt::~CCycleSetOpt() { CCycleSetOpt::ReleaseObjects(); }

int CCycleSetOpt::InitObjects(int param) {
    // Row and pending marks start afresh on every entry, even when the objects are already loaded,
    // so no old key press changes a setting.
    m_nRow = ROW_MUSIC;
    m_dwFrame = 0;
    m_bIncrease = 0;
    m_bDecrease = 0;
    // Counts the current level as already applied, so Update calls SetVolume only after a change.
    m_nAppliedMusicLevel = g_nBgmVolume;
    if (IsInitialized()) return 1;
    Enter(param);
    m_pBackground = LoadPicture("OP_BG.bmp");
    m_pRowLabels[ROW_DIFFICULTY] = LoadPicture("OP_Difficulty.bmp");
    m_pRowLabels[ROW_LOADGAME] = LoadPicture("OP_LoadGame.bmp");
    m_pRowLabels[ROW_MUSIC] = LoadPicture("OP_SoundBGM.bmp");
    m_pRowLabels[ROW_EFFECTS] = LoadPicture("OP_SoundEffect.bmp");
    m_pLevelBar = LoadPicture("OP_SoundLevel.bmp");
    // Index 0 is easy, 1 normal and 2 hard, matching g_nDifficulty - 1 in Render.
    m_pDifficultyDim[0] = LoadPicture("OP_EasyD.bmp");
    m_pDifficultyLit[0] = LoadPicture("OP_EasyH.bmp");
    m_pDifficultyDim[2] = LoadPicture("OP_HardD.bmp");
    m_pDifficultyLit[2] = LoadPicture("OP_HardH.bmp");
    m_pDifficultyDim[1] = LoadPicture("OP_NormalD.bmp");
    m_pDifficultyLit[1] = LoadPicture("OP_NormalH.bmp");
    m_pKeySound = LoadEffect("OP_Selected.wav");
    m_pMusic = LoadMusic("MA_BGM.ogg", true);
    return 1;
}

void CCycleSetOpt::Update() {
    if (m_pMusic) {
        if (g_nBgmVolume != m_nAppliedMusicLevel) {
            m_nAppliedMusicLevel = g_nBgmVolume;
            m_pMusic->SetVolume(g_nBgmVolume);
        }
        m_pMusic->Update();
    }
    ++m_dwFrame;
}

// The level the key sound plays at: on the effect row a pending change is heard at once.
int CCycleSetOpt::KeySoundVolume() const {
    // Must test the marks in the same order as ApplyToLevel, but does not snap to steps: from 48
    // Right gives 64, from 64 it gives 80 and is cut to 64, and from 1 Left gives -15 and becomes
    // 1.
    int volume = g_nEffectVolume;
    if (m_nRow != ROW_EFFECTS) return volume;
    if (m_bDecrease)
        volume -= kLevelStep;
    else if (m_bIncrease)
        volume += kLevelStep;
    if (volume > kLevelTop) volume = kLevelTop;
    if (volume < 0) volume = kLevelOff;
    return volume;
}

void CCycleSetOpt::OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg != WM_KEYDOWN) return;
    switch (KeyCode(wParam)) {
        case VK_UP: m_nRow = m_nRow <= 0 ? ROW_COUNT - 1 : m_nRow - 1; break;
        case VK_DOWN: m_nRow = m_nRow >= ROW_COUNT - 1 ? 0 : m_nRow + 1; break;
        // A mark, not a count: several presses between two frames change the value by one step.
        case VK_LEFT: m_bDecrease = 1; break;
        case VK_RIGHT: m_bIncrease = 1; break;
        case VK_RETURN:
        case VK_SPACE:
            if (m_dwFrame > kKeyFrameGate) Select();
            break;
        case VK_ESCAPE: PostCycle(CYCLE_MAINMENU); break;
        case VK_TAB:
        case 'K':
        case VK_ADD: StartKeyConfigProgram(); break;
        default: break;
    }
    // Outside the switch, so any key sounds, even one with no action here. It runs before Render
    // clears the mark, which KeySoundVolume still needs.
    PlayEffect(m_pKeySound.get(), KeySoundVolume());
}

void CCycleSetOpt::Select() {
    if (m_nRow == ROW_LOADGAME) PostCycle(CYCLE_LOADGAME);
}

void CCycleSetOpt::ApplyToLevel(int& level) {
    // One mark is used per call; if both are set, Left goes first and Right waits for the next
    // frame.
    if (m_bDecrease) {
        level -= kLevelStep;
        m_bDecrease = 0;
    } else if (m_bIncrease) {
        level += kLevelStep;
        m_bIncrease = 0;
    }
    // Runs with or without a mark, so a level off the steps is corrected once its row is current:
    // 70 becomes 64, 40 becomes 32, 10 becomes 1. From 1, Right gives 17 and then 16.
    level = level >= kLevelTop ? kLevelTop : level >= kLevelStep ? level / kLevelStep * kLevelStep : kLevelOff;
}

void CCycleSetOpt::ApplyToDifficulty() {
    if (m_bDecrease) {
        // Stops at 1 and 3 instead of wrapping; the mark is cleared even when nothing changes.
        if (g_nDifficulty > 1) --g_nDifficulty;
        m_bDecrease = 0;
    } else if (m_bIncrease) {
        if (g_nDifficulty < 3) ++g_nDifficulty;
        m_bIncrease = 0;
    }
}

void CCycleSetOpt::Render() {
    Draw(m_pBackground.get(), 0, 0);
    if (m_nRow < 0 || m_nRow >= ROW_COUNT)
        m_nRow = ROW_MUSIC;
    else
        Draw(m_pRowLabels[m_nRow].get(), kRowLabelAt[m_nRow].x, kRowLabelAt[m_nRow].y);

    // Pending changes take effect here, and only on the rows they belong to: one made on the
    // load-game row waits for the next row it can change.
    if (m_nRow == ROW_MUSIC) ApplyToLevel(g_nBgmVolume);
    if (m_nRow == ROW_EFFECTS) ApplyToLevel(g_nEffectVolume);
    // The cap of 4 keeps the index inside kBarAt, since a level is snapped only on its own row.
    // Level 48 draws three bars.
    for (int i = 0; i < std::min(g_nBgmVolume / kLevelStep, 4); ++i) Draw(m_pLevelBar.get(), kBarAt[i].x, kBarAt[i].y);
    for (int i = 0; i < std::min(g_nEffectVolume / kLevelStep, 4); ++i)
        Draw(m_pLevelBar.get(), kBarAt[i].x, kBarAt[i].y + kEffectBarsBelow);

    // All three dim pictures go first; the lit one then covers the current choice, which is
    // updated in between so this frame already shows it.
    for (int i = 0; i < 3; ++i) Draw(m_pDifficultyDim[i].get(), kDifficultyAt[i].x, kDifficultyAt[i].y);
    if (m_nRow == ROW_DIFFICULTY) ApplyToDifficulty();
    // A value outside 1..3 would index past the arrays; it becomes 1 and is lit from the next
    // frame.
    if (g_nDifficulty < 1 || g_nDifficulty > 3)
        g_nDifficulty = 1;
    else
        Draw(m_pDifficultyLit[g_nDifficulty - 1].get(), kDifficultyAt[g_nDifficulty - 1].x,
             kDifficultyAt[g_nDifficulty - 1].y);
    PresentAndClear();
}

int CCycleSetOpt::ReleaseObjects() {
    m_pBackground.reset();
    for (auto& p : m_pRowLabels) p.reset();
    m_pLevelBar.reset();
    for (auto& p : m_pDifficultyDim) p.reset();
    for (auto& p : m_pDifficultyLit) p.reset();
    m_pMusic.reset();
    m_pKeySound.reset();
    return CCycle::ReleaseObjects();
}
