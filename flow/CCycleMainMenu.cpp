/*
 * Turns keys into moves of one highlighted button or into a request for the next cycle.
 * InitObjects loads the pictures and sounds, Update counts frames and 30-ms steps, and OnMessage
 * reads both counters to decide whether a key counts yet. Since they grow only in Update, no gate
 * opens while it is not being called. DoMenuAction maps the selection to PostCycle, going through
 * StartGame when the game record must be set up first.
 */
#include "flow/CCycleMainMenu.h"

#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"
#include "stage/map/CKZScrollImage.h"

namespace {

constexpr POINT kBackgroundAt{0, 0};
constexpr POINT kLogoAt{162, 23};
constexpr POINT kButtonAt[CCycleMainMenu::BUTTON_COUNT] = {{69, 210}, {69, 251}, {69, 291}, {69, 331}};
constexpr const char* kButtonFiles[CCycleMainMenu::BUTTON_COUNT] = {"MA_Single.bmp", "MA_Double.bmp",
                                                                      "MA_Option.bmp", "MA_Exit.bmp"};
constexpr DWORD kStepMilliseconds = 30;
// After a move the timer runs 30, 60, 90, 120, 150, so the fifth step is the first to let Up or
// Down through again.
constexpr int kMoveTimerGate = 120;
constexpr DWORD kKeyFrameGate = 5;
constexpr int kNewGameLives = 9;

}  // namespace

CCycleMainMenu::CCycleMainMenu() = default;

CCycleMainMenu::~CCycleMainMenu() { CCycleMainMenu::ReleaseObjects(); }

int CCycleMainMenu::InitObjects(int param) {
    // Restarted before the early return, so the key gate also applies when the objects already
    // exist.
    m_dwFrame = 0;
    if (IsInitialized()) return 1;
    Enter(param);
    m_pBackground = LoadPicture("MA_BG.bmp");
    m_pLogo = LoadPicture("MA_Logo.bmp");
    // The sky is optional: without the file, or when Load returns a negative value, m_pSky stays
    // null and Update and Render skip it.
    if (m_pDirectDraw && GetFileAttributesA("Data\\UI\\MA_Sky.bmp") != INVALID_FILE_ATTRIBUTES) {
        m_pSky = std::make_unique<CKZScrollImage>();
        if (m_pSky->Load(m_pDirectDraw, "Data\\UI\\MA_Sky.bmp", 1) < 0)
            m_pSky.reset();
        else
            m_pSky->m_pImage->SetColorKey(m_pDirectDraw->ConvertColor(0x00FF00));
    }
    for (int i = 0; i < BUTTON_COUNT; ++i) m_pButtons[i] = LoadPicture(kButtonFiles[i]);
    m_pFocusSound = LoadEffect("MA_Focus.wav");
    m_pStartSound = LoadEffect("MA_Start.wav");
    m_pSelectSound = LoadEffect("MA_SelectButton.wav");
    m_pMusic = LoadMusic("MA_BGM.ogg", true);
    return 1;
}

void CCycleMainMenu::Update() {
    RefillMusic(m_pMusic.get());
    ++m_dwFrame;
    const DWORD now = timeGetTime();
    // At most one step per call: after a 100-ms gap the sky and the timer advance once, not three
    // times.
    if (now - m_dwLastStep >= kStepMilliseconds) {  // wraps with the clock
        m_dwLastStep = now;
        // Only "above 120" matters, so the timer stops growing there rather than overflow
        // on a menu left open for weeks.
        if (m_nMoveTimer <= kMoveTimerGate) m_nMoveTimer += static_cast<int>(kStepMilliseconds);
        if (m_pSky) m_pSky->ScrollForward(1);
    }
}

void CCycleMainMenu::Render() {
    // Drawn from back to front; the sky has to come first or it would cover the rest.
    if (m_pSky && m_pBackBuffer) m_pSky->DrawKey(m_pSky->m_nOffsetX, m_pSky->m_nOffsetY, m_pBackBuffer);
    Draw(m_pBackground.get(), kBackgroundAt.x, kBackgroundAt.y);
    if (m_nSelection >= 0 && m_nSelection < BUTTON_COUNT)
        Draw(m_pButtons[m_nSelection].get(), kButtonAt[m_nSelection].x, kButtonAt[m_nSelection].y);
    Draw(m_pLogo.get(), kLogoAt.x, kLogoAt.y);
    PresentAndClear();
}

void CCycleMainMenu::OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM) {
    if (msg != WM_KEYDOWN) return;
    const int key = KeyCode(wParam);
    int move = 0;
    switch (key) {
        case VK_RETURN:
        case VK_SPACE:
            // Windows repeats WM_KEYDOWN while a key is held, so a key still down from the
            // previous screen must not choose a button at once.
            if (m_dwFrame > kKeyFrameGate) DoMenuAction();
            return;
        case VK_ESCAPE:
            if (m_dwFrame > kKeyFrameGate) PostCycle(CYCLE_EXIT);
            return;
        case 'K':
        case VK_ADD:
            StartKeyConfigProgram();
            return;
        case VK_UP: move = -1; break;
        case VK_DOWN: move = 1; break;
        default: return;
    }
    // A key that comes too early is dropped, not queued.
    if (m_nMoveTimer <= kMoveTimerGate) return;
    m_nMoveTimer = 0;
    PlayEffect(m_pFocusSound.get(), g_nEffectVolume);
    m_nSelection += move;
    // Wraps at both ends: Up from 0 gives 3, Down from 3 gives 0.
    if (m_nSelection < 0) m_nSelection = BUTTON_COUNT - 1;
    if (m_nSelection >= BUTTON_COUNT) m_nSelection = 0;
}

void CCycleMainMenu::StartGame(int players) {
    if (m_pSelectSound) {
        PlayEffect(m_pSelectSound.get(), g_nEffectVolume);
        // Blocks the calling thread for half a second so the sound is heard before the reset;
        // without the sound there is no wait.
        Sleep(500);
    }
    if (CKZData* data = Data()) {
        // The reset comes first so that it cannot undo the values set below. One player gives
        // lives 9 and -1, two players 9 and 9.
        data->ResetGameData();
        data->m_GameRecord.nPlayers = players;
        data->m_GameRecord.nLives[0] = kNewGameLives;
        data->m_GameRecord.nLives[1] = players == 2 ? kNewGameLives : -1;
    }
    PlayEffect(m_pStartSound.get(), g_nEffectVolume);
    PostCycle(CYCLE_OPENING);
}

void CCycleMainMenu::DoMenuAction() {
    switch (m_nSelection) {
        case SINGLE: StartGame(1); break;
        case DOUBLE: StartGame(2); break;
        case OPTION: PostCycle(CYCLE_SETOPT); break;
        case EXIT:
            PlayEffect(m_pSelectSound.get(), g_nEffectVolume);
            PostCycle(CYCLE_EXIT);
            break;
        default: break;
    }
}

int CCycleMainMenu::ReleaseObjects() {
    m_pBackground.reset();
    m_pLogo.reset();
    m_pSky.reset();
    for (auto& button : m_pButtons) button.reset();
    m_pMusic.reset();
    m_pFocusSound.reset();
    m_pStartSound.reset();
    m_pSelectSound.reset();
    return CCycle::ReleaseObjects();
}
