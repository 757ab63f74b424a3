/*
 * Turns held keys into two hero choices and, once both are fixed, into a filled game record and a
 * change of screen. An Update outside the delay after a move polls the key table, folds the
 * joystick into it, reduces it to one command byte per player and hands these to StepPlayer.
 * Render draws from the two Player entries and the counters, and it also advances the white flash.
 * Esc arrives both by polling and by message, and the two paths share one flag. InitObjects has to
 * run first, since it sets the cursors and resets that flag.
 */
#include "flow/CCycleCharacterSelect.h"

#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/input/CKZDirectInput.h"
#include "engine/input/CKZInput.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "flow/CycleIds.h"

#include <cstring>

namespace {

// Command bits of a player's keys.
constexpr BYTE kAttack = 0x40, kJump = 0x20, kSpecial = 0x10, kUp = 8, kLeft = 4, kDown = 2, kRight = 1;
constexpr BYTE kConfirmKeys = kAttack | kJump | kSpecial;

// Positions by hero 1..3 (index 0 unused).
constexpr POINT kHeroAt[4] = {{0, 0}, {220, 0}, {420, 0}, {20, 0}};
constexpr POINT kMarkerAt[4] = {{0, 0}, {239, 44}, {438, 44}, {41, 44}};
constexpr POINT kInfoTextAt{30, 0};

// The poll reports a held key in every frame, so this delay sets the repeat rate: after a move ten
// Updates skip the input, and a held arrow steps again on the eleventh.
constexpr int kMoveDelay = 10;
constexpr int kConfirmWait = 86;  // frames after both choices before the change
constexpr int kLives = 9;
constexpr int kEscapeSlot = 27;
// These codes lie above 255, so a byte of the key map cannot name them and no key binding collides
// with them.
constexpr int kJoystickAttack = 263, kJoystickJump = 260, kJoystickSpecial = 261;
constexpr LPARAM kWasDown = LPARAM{1} << 30;  // a key-down's flag: the key was down before it

// The heroes stand on the screen in the order 3, 1, 2 (x 20, 220, 420), so left of 1 is 3, and
// left of 3 wraps round to 2 at the far right.
int LeftOf(int hero) { return hero == 1 ? 3 : hero - 1; }
int RightOf(int hero) { return hero == 3 ? 1 : hero + 1; }

}  // namespace

CCycleCharacterSelect::CCycleCharacterSelect() = default;

CCycleCharacterSelect::~CCycleCharacterSelect() { CCycleCharacterSelect::ReleaseObjects(); }

int CCycleCharacterSelect::InitObjects(int param) {
    if (CKZData* data = Data()) data->LoadInitData(1);  // keys changed in the key tool take effect here
    m_dwInfoCounter = 0;
    m_dwBlinkPhase = 0;
    m_dwBlinkTime = 0;
    m_nConfirmFrames = 0;
    m_bEscapeSeenUp = 0;
    // Entering again without a release restarts just the counters above; pictures, cursors and
    // choices stay as they were.
    if (IsInitialized()) return 1;
    Enter(param);
    m_pBackground = LoadPicture("CS_BG.bmp");
    m_pHeroPictures[0] = LoadPicture("CS_Tavro.bmp");
    m_pHeroPictures[1] = LoadPicture("CS_Bexil.bmp");
    m_pHeroPictures[2] = LoadPicture("CS_Sorrin.bmp");
    m_pInfoPanel = LoadPicture("CS_Info.bmp");
    m_pMarkers[0] = LoadPicture("CS_1P.bmp");
    m_pMarkers[1] = LoadPicture("CS_2P.bmp");
    m_pFrame = LoadPicture("CS_Select.bmp");
    m_pInfoText = LoadPicture("CS_InfoData.bmp");
    m_pMoveSound = LoadEffect("CS_Selected.wav");
    m_pVoices[0] = LoadEffect("CS_Tavro.wav");
    m_pVoices[1] = LoadEffect("CS_Bexil.wav");
    m_pVoices[2] = LoadEffect("CS_Sorrin.wav");
    m_pInfoSound = LoadEffect("CS_Info.wav");
    m_pConfirmSound = LoadEffect("CS_Focus.wav");
    m_pMusic = LoadMusic("CS_BGM.ogg", true);

    // The cursors start on different heroes, and StepPlayer keeps them apart from then on.
    m_player[0] = Player{1, 0, 0};
    m_player[1] = Player{2, 0, 0};
    m_nInputDelay = 0;
    const CKZData* data = Data();
    m_bTwoPlayers = data && data->m_GameRecord.nPlayers != 1 ? 1 : 0;
    // Cursor 0 takes player 2 out of the screen: StepPlayer returns at once, Render draws no
    // marker, and the value never equals a hero player 1 moves to.
    if (!m_bTwoPlayers) m_player[1].cursor = 0;
    return 1;
}

// The key map holds one block of KEYMAP_KEYS bytes per player, each byte an index into the key
// table. Nothing is checked for null here, so callers must have tested engine, data and input, as
// Update does.
BYTE CCycleCharacterSelect::ReadCommand(int block) const {
    const CKZEngine* engine = Engine();
    const CKZDirectInput* input = engine->m_pInput->m_pDirectInput;
    const BYTE* keys = Data()->m_GameRecord.KeyMap + block * KEYMAP_KEYS;
    const struct {
        int key;
        BYTE bit;
    } bits[] = {{KEYMAP_ATTACK, kAttack}, {KEYMAP_JUMP, kJump}, {KEYMAP_SPECIAL, kSpecial}, {KEYMAP_UP, kUp},
                {KEYMAP_DOWN, kDown},     {KEYMAP_LEFT, kLeft}, {KEYMAP_RIGHT, kRight}};
    BYTE command = 0;
    for (const auto& b : bits)
        if (input->m_KeyState[keys[b.key]] != KEY_UP) command |= b.bit;
    return command;
}

// The joystick plays for player 1: its axes and three buttons set the states of player 1's keys.
void CCycleCharacterSelect::MarkJoystick() const {
    // Writing into the key table lets ReadCommand treat both devices alike. It must therefore run
    // after the poll, which clears the table, and before player 1's command is read.
    CKZEngine* engine = Engine();
    CKZDirectInput* input = engine->m_pInput->m_pDirectInput;
    const BYTE* keys = Data()->m_GameRecord.KeyMap + KEYMAP_PLAYER1 * KEYMAP_KEYS;
    int x = 0, y = 0;
    input->GetJoystickAxes(&x, &y);
    // Just the sign of an axis counts. A centred stick changes nothing, so keys pressed on the
    // keyboard stay pressed.
    if (x > 0) input->m_KeyState[keys[KEYMAP_RIGHT]] = KEY_PRESSED;
    if (x < 0) input->m_KeyState[keys[KEYMAP_LEFT]] = KEY_PRESSED;
    if (y > 0) input->m_KeyState[keys[KEYMAP_DOWN]] = KEY_PRESSED;
    if (y < 0) input->m_KeyState[keys[KEYMAP_UP]] = KEY_PRESSED;
    if (input->GetKeyState(kJoystickAttack)) input->m_KeyState[keys[KEYMAP_ATTACK]] = KEY_PRESSED;
    if (input->GetKeyState(kJoystickJump)) input->m_KeyState[keys[KEYMAP_JUMP]] = KEY_PRESSED;
    if (input->GetKeyState(kJoystickSpecial)) input->m_KeyState[keys[KEYMAP_SPECIAL]] = KEY_PRESSED;
}

void CCycleCharacterSelect::StepPlayer(int index, BYTE command) {
    Player& self = m_player[index];
    const Player& other = m_player[1 - index];
    // A player who is absent or has already confirmed takes no more commands; a confirmed choice
    // cannot be undone on this screen.
    if (self.cursor == 0 || self.chosen != 0) return;
    // One call carries out one action: left wins over right, and both win over a confirmation.
    if (command & kLeft) {
        m_dwBlinkPhase = 0;
        m_nInputDelay = kMoveDelay;
        self.cursor = LeftOf(self.cursor);
        // One extra step is enough with three heroes and two cursors: from 2 with the other player
        // on 1, left gives 1, which is taken, and then 3. A confirmed player's cursor stays in
        // place and so still blocks its hero.
        if (self.cursor == other.cursor) self.cursor = LeftOf(self.cursor);
        PlayEffect(m_pMoveSound.get(), g_nEffectVolume);
    } else if (command & kRight) {
        // The delay is shared: a move by one player holds back the input of both.
        m_nInputDelay = kMoveDelay;
        self.cursor = RightOf(self.cursor);
        if (self.cursor == other.cursor) self.cursor = RightOf(self.cursor);
        PlayEffect(m_pMoveSound.get(), g_nEffectVolume);
    } else if (command & kConfirmKeys) {
        GameRecord& record = Data()->m_GameRecord;
        self.chosen = self.cursor;
        // Starts the flash that Render counts from 1 to 4, one white picture per call, and leaves
        // at 5.
        self.flash = 1;
        record.nLives[index] = kLives;
        PlayEffect(m_pVoices[self.chosen - 1].get(), g_nEffectVolume);
        PlayEffect(m_pConfirmSound.get(), g_nEffectVolume);
        if (index == 0 && !m_bTwoPlayers) {  // the second hero follows the first
            // Hero 3 is followed by 1. Setting the choice directly, without a cursor, lets the
            // countdown in Update begin in this same frame.
            m_player[1].chosen = RightOf(self.chosen);
            // Lives of -1 mark a player who does not take part.
            record.nLives[1] = -1;
        }
    }
}

void CCycleCharacterSelect::Update() {
    CKZEngine* engine = Engine();
    CKZData* data = Data();
    if (!engine || !data || !engine->m_pInput || !engine->m_pInput->m_pDirectInput) {
        PostCycle(CYCLE_MAINMENU);
        return;
    }
    RefillMusic(m_pMusic.get());
    if (m_dwInfoCounter < 50) {
        // The counter waits through 50 frames, then runs from 50 to 300 in 25 steps of 10. The
        // sound plays once, on the step that reaches 300.
        ++m_dwInfoCounter;
    } else if (m_dwInfoCounter < 300) {
        m_dwInfoCounter += 10;
        if (m_dwInfoCounter >= 300) PlayEffect(m_pInfoSound.get(), g_nEffectVolume);
    }
    const DWORD now = timeGetTime();
    if (now - m_dwBlinkTime > 50) {  // wraps with the clock
        m_dwBlinkPhase = (m_dwBlinkPhase + 1) & 7;
        m_dwBlinkTime = now;
    }
    if (m_nInputDelay > 0) {
        --m_nInputDelay;
        // This also skips the Esc poll; an Esc pressed during the delay still arrives through
        // OnMessage.
        return;
    }

    // A fresh poll: every key that is down now reads non-zero, a held key in every frame.
    CKZDirectInput* input = engine->m_pInput->m_pDirectInput;
    std::memset(input->m_KeyState, KEY_UP, sizeof input->m_KeyState);
    input->Update();
    if (engine->m_pInput->m_bJoystick) MarkJoystick();
    const BYTE commands[2] = {ReadCommand(KEYMAP_PLAYER1), ReadCommand(KEYMAP_PLAYER2)};
    // Called with the key up as well as down, since seeing it up is what makes a later press
    // count.
    if (EscapeCounts(input->m_KeyState[kEscapeSlot] != KEY_UP)) PostCycle(CYCLE_MAINMENU);
    StepPlayer(0, commands[0]);
    StepPlayer(1, commands[1]);

    if (m_player[0].chosen && m_player[1].chosen) {
        // The counter is 0 in the first frame with both choices, so 86 is reached in the 87th. It
        // then moves past 86, and the equality holds for one frame.
        if (m_nConfirmFrames == kConfirmWait) {
            // The heroes reach the record here and not at the confirmation, so leaving with Esc
            // keeps the old ones, although the lives have already been written.
            data->m_GameRecord.nHero[0] = m_player[0].chosen;
            data->m_GameRecord.nHero[1] = m_player[1].chosen;
            std::memset(input->m_KeyState, KEY_UP, sizeof input->m_KeyState);
            PostCycle(CYCLE_STAGE1_LOADING);
        }
        ++m_nConfirmFrames;
    }
}

void CCycleCharacterSelect::Render() {
    Draw(m_pBackground.get(), 0, 0);
    for (int p = 0; p < 2; ++p) {
        const int hero = m_player[p].chosen;
        // In a one-player game the second hero is chosen but its picture is not shown.
        if (hero < 1 || hero > kHeroes || (p == 1 && !m_bTwoPlayers)) continue;
        Draw(m_pHeroPictures[hero - 1].get(), kHeroAt[hero].x, kHeroAt[hero].y);
    }
    for (int p = 0; p < 2; ++p) {
        const Player& player = m_player[p];
        if (player.cursor < 1 || player.cursor > kHeroes) continue;
        // A confirmed cursor stops blinking and stays visible.
        if (m_dwBlinkPhase >= 3 && !player.chosen) continue;
        Draw(m_pFrame.get(), kHeroAt[player.cursor].x, kHeroAt[player.cursor].y);
        Draw(m_pMarkers[p].get(), kMarkerAt[player.cursor].x, kMarkerAt[player.cursor].y);
    }
    if (m_dwInfoCounter > 50) {
        // The panel slides from y 10 to 240 and comes to rest at 250, where it is drawn through
        // BltHalf instead of Draw.
        const int y = static_cast<int>(m_dwInfoCounter) - 50;
        if (m_dwInfoCounter < 300)
            Draw(m_pInfoPanel.get(), 0, y);
        else if (m_pInfoPanel && m_pBackBuffer)
            m_pInfoPanel->BltHalf(m_pBackBuffer, 0, 250, nullptr);
        Draw(m_pInfoText.get(), kInfoTextAt.x, y);
    }
    for (Player& player : m_player) {
        if (player.flash < 1 || player.flash > 4) continue;
        // Render counts the flash, so its length is four drawn pictures. The clear comes last and
        // covers everything drawn before it.
        ++player.flash;
        if (m_pBackBuffer && m_pDirectDraw) m_pBackBuffer->Clear(m_pDirectDraw->ConvertColor(0xFFFFFF));
    }
    PresentAndClear();
}

// The opening is skipped with Esc, and the press that skipped it may still be down when this
// screen polls the keys, or send the keyboard's repeats here: Esc leads back to the menu only
// once it has been up since the screen was entered.
bool CCycleCharacterSelect::EscapeCounts(bool down) {
    // Once set, the flag holds until the next InitObjects.
    if (!down) m_bEscapeSeenUp = 1;
    return down && m_bEscapeSeenUp;
}

void CCycleCharacterSelect::OnMessage(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_KEYDOWN || KeyCode(wParam) != VK_ESCAPE) return;
    if (!(lParam & kWasDown)) EscapeCounts(false);  // a new press: the key was up before it
    // The message path also waits until the eleventh Update has raised the counter above 10.
    if (EscapeCounts(true) && m_dwInfoCounter > 10) PostCycle(CYCLE_MAINMENU);
}

int CCycleCharacterSelect::ReleaseObjects() {
    // Resetting an empty pointer does nothing, so the destructor can run this after an earlier
    // release.
    m_pBackground.reset();
    for (auto& p : m_pHeroPictures) p.reset();
    for (auto& p : m_pMarkers) p.reset();
    m_pFrame.reset();
    m_pInfoPanel.reset();
    m_pInfoText.reset();
    m_pMusic.reset();
    m_pMoveSound.reset();
    for (auto& v : m_pVoices) v.reset();
    m_pInfoSound.reset();
    m_pConfirmSound.reset();
    return CCycle::ReleaseObjects();
}
