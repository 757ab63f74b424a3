// The stage's frame and its world step: the players' commands, the camera, the interactions of
// the contact objects with everything in view, which objects are in view, their behaviour, and
// the extra layers' scrolling; the held steps of the dialogue, the quiz and hero magic; game over.
#include "engine/app/CCycle.h"
#include "engine/app/Globals.h"
#include "engine/data/GameRecord.h"
#include "engine/input/CKZDirectInput.h"
#include "engine/input/CKZInput.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/KZLog.h"
#include "engine/sound/OggStreamPlayer.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>

namespace {

constexpr double kWorldStepSeconds = 0.0133;
constexpr DWORD kClearFrames = 500;      // frames from the clear to the end of the part
constexpr DWORD kAllOutFrames = 5;       // all-out frames before game over
constexpr WPARAM kGameOverCycle = 44;
constexpr int kWavesType = 148;          // in view on the background list wherever it is
constexpr int kGrownView = 100;          // shots and neutral objects stay in play this far outside the view

constexpr int kTargets[LIST_COUNT] = {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER};

// The seven keys of a key-map block, in block order, and the command bit each sets.
constexpr BYTE kKeyBits[KEYMAP_KEYS] = {CMD_ATTACK, CMD_JUMP, CMD_SPECIAL, CMD_UP, CMD_LEFT, CMD_DOWN, CMD_RIGHT};

// Joystick buttons of player 1 and the keys they press.
constexpr int kJoyAttack = KEY_SLOT_JOYSTICK + 3;
constexpr int kJoyJump = KEY_SLOT_JOYSTICK + 0;
constexpr int kJoySpecial = KEY_SLOT_JOYSTICK + 1;

bool IsMagic(int action) { return action == ACTION_MAGIC || action == ACTION_MAGIC + 1; }

RECT Grown(const RECT& view) {
    const auto grow = [](long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
    return RECT{grow(std::max(0LL, static_cast<long long>(view.left) - kGrownView)),
                grow(std::max(0LL, static_cast<long long>(view.top) - kGrownView)),
                grow(static_cast<long long>(view.right) + kGrownView),
                grow(static_cast<long long>(view.bottom) + kGrownView)};
}

}  // namespace

void CKZStage::Update() {
    if (!m_bReady) return;
    if (m_pCurrentMusic) m_pCurrentMusic->Update();
    if (m_bStageClear) {
        // The countdown runs by frames, also while the menu is open; the rest of the frame
        // that ends the part still runs.
        if (++m_nClearTicks > kClearFrames) EndStage();
    }
    if (CheckGameOver()) return;
    if (m_bMenuOpen) return;

    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    m_llNow = now.QuadPart;
    if (m_llFrequency <= 0 ||
        static_cast<double>(m_llNow - m_llLastStep) / static_cast<double>(m_llFrequency) < kWorldStepSeconds)
        return;
    QueryPerformanceCounter(&now);  // missed steps are not caught up
    m_llLastStep = now.QuadPart;

    m_pMap->GetViewRects(&m_rcView[LIST_BG], &m_rcView[LIST_BACK], &m_rcView[LIST_GAME], &m_rcView[LIST_FRONT],
                         &m_rcView[LIST_WATER]);
    if (m_bTalkMode) {
        if (!m_pTalk || !m_pTalk->Update()) EndBossTalk();
        HeroStep();
    } else if (m_bQuizMode) {
        if (!m_pQuiz || !m_pQuiz->Update()) EndQuiz();
        HeroStep();
    } else if (m_pCamera && !m_pCamera->m_bWorldRunning) {
        HeldStep();
    } else {
        FullWorldStep();
    }
}

void CKZStage::HeroStep() {
    CKZTileMap* game = m_pMap->GetTileMap(MAP_GAME);
    for (CKZObject* hero : {m_pHero1, m_pHero2}) {
        if (!hero) continue;
        hero->m_pCharacter->Process(hero, hero, this, 0);
        hero->UpdateBoxes(game);
        hero->m_pCharacter->Move(hero, this);
    }
}

void CKZStage::HeldStep() {
    for (CKZObject* hero : {m_pHero1, m_pHero2})
        if (hero) hero->m_pCharacter->Process(hero, hero, this, 0);
    // The world runs again once no living hero is casting; with every hero dead it stays held.
    bool anyAlive = false, casting = false;
    for (const CKZObject* hero : {m_pHero1, m_pHero2}) {
        if (!hero || hero->m_bDead) continue;
        anyAlive = true;
        casting |= IsMagic(hero->m_nAction);
    }
    if (anyAlive && !casting) m_pCamera->m_bWorldRunning = 1;
}

void CKZStage::FullWorldStep() {
    ProcessInput();
    if (m_pCamera) m_pCamera->Update();
    RunInteractions();
    for (int target : kTargets) ActivateList(target);
    RunBehaviours();
    ScrollExtraLayers();
}

void CKZStage::ProcessInput() {
    CKZDirectInput* input = Input();
    if (input) input->Update();
    ++m_nStepIndex;
    if (m_nRecordMode == 0 && m_nStepCount < static_cast<DWORD>(STAGE_RECORD_STEPS)) ++m_nStepCount;
    const GameRecord* record = Record();
    const bool joystick = input && input->m_bJoystickAcquired;
    for (int player = 0; player < 2; ++player) {
        CKZObject* hero = player == 0 ? m_pHero1 : m_pHero2;
        if (!hero || hero->m_bDead) continue;
        hero->m_byCommand = 0;
        // Player 1 reads the second block of the key map, player 2 the third, whatever the
        // number of players.
        const BYTE* keys = record ? record->KeyMap + (KEYMAP_PLAYER1 + player) * KEYMAP_KEYS : nullptr;
        if (player == 0 && joystick && keys && m_pKeyState) {
            // The joystick presses player 1's bound keys for this frame.
            int x = 0, y = 0;
            input->GetJoystickAxes(&x, &y);
            const auto press = [&](int key) { m_pKeyState[keys[key]] = KEY_RELEASED; };
            if (x > 0) press(KEYMAP_RIGHT);
            if (x < 0) press(KEYMAP_LEFT);
            if (y > 0) press(KEYMAP_DOWN);
            if (y < 0) press(KEYMAP_UP);
            if (input->GetKeyState(kJoyAttack)) press(KEYMAP_ATTACK);
            if (input->GetKeyState(kJoyJump)) press(KEYMAP_JUMP);
            if (input->GetKeyState(kJoySpecial)) press(KEYMAP_SPECIAL);
        }
        if (keys && m_pKeyState)
            for (int key = 0; key < KEYMAP_KEYS; ++key)
                if (m_pKeyState[keys[key]] != KEY_UP) hero->m_byCommand |= kKeyBits[key];
        std::vector<BYTE>& commands = m_abyCommands[player];
        if (m_nRecordMode == 0 && m_nStepIndex < static_cast<DWORD>(STAGE_RECORD_STEPS))
            commands[m_nStepIndex] = hero->m_byCommand;
        else if (m_nRecordMode == 1 && m_nStepIndex <= m_nStepCount &&
                 m_nStepIndex < static_cast<DWORD>(STAGE_RECORD_STEPS))
            hero->m_byCommand = commands[m_nStepIndex];  // every recorded step, the last one included
        hero->Control();
    }
}

void CKZStage::RunInteractions() {
    for (DWORD i = 0; i < CountList(MAP_GAME); ++i) {
        CKZObject* contact = GetListObject(MAP_GAME, i);
        if (!contact->m_bContact) continue;
        InteractAll(contact);
        // Heroes stay contact objects; the others only for the step their type set the flag in.
        if (contact->m_nCategory != CATEGORY_HERO) contact->m_bContact = 0;
    }
}

void CKZStage::InteractAll(CKZObject* contact) {
    for (int target : kTargets)
        for (DWORD i = 0; i < CountList(target); ++i) {
            CKZObject* o = GetListObject(target, i);
            if (o->m_bInView) o->m_pCharacter->Process(o, contact, this, 0);
        }
}

void CKZStage::ActivateList(int target) {
    const int list = ListIndex(target);
    if (list < 0) return;
    const RECT& view = m_rcView[list];
    const RECT grown = Grown(view);
    CKZTileMap* map = m_pMap->GetTileMap(target);
    for (DWORD i = 0; i < CountList(target); ++i) {
        CKZObject* o = GetListObject(target, i);
        o->m_bInView = 0;
        bool inView = false;
        if (target == MAP_GAME) {
            if (!o->m_bActive || !(o->m_bEnabled || o->m_nCategory == CATEGORY_HERO)) continue;
            switch (o->m_nCategory) {
                case CATEGORY_HERO: inView = true; break;
                // A hidden trigger is tested by its first box, which is its body box.
                case CATEGORY_TRIGGER: inView = RectsOverlap(&view, &o->m_rcBody); break;
                case CATEGORY_HERO_ATTACK:
                case CATEGORY_NEUTRAL: inView = RectsOverlap(&grown, &o->m_rcBody); break;
                default: inView = RectsOverlap(&view, &o->m_rcBody); break;
            }
        } else {
            if (!o->m_bActive || !o->m_bEnabled) continue;
            inView = (target == MAP_BACKGROUND && o->m_nTypeId == kWavesType) || RectsOverlap(&view, &o->m_rcBody);
        }
        if (!inView) continue;
        o->m_bInView = 1;
        o->UpdateBoxes(map);
    }
}

void CKZStage::RunBehaviours() {
    for (int target : kTargets) {
        const RECT& view = m_rcView[ListIndex(target)];
        for (DWORD i = 0; i < CountList(target); ++i) {
            CKZObject* o = GetListObject(target, i);
            if (o->m_bInView && RectsOverlap(&view, &o->m_rcBody)) o->m_pCharacter->Move(o, this);
        }
    }
}

void CKZStage::ScrollExtraLayers() {
    for (int i = 0; i < 2; ++i) {
        CKZScrollImage* layer = m_pExtraLayer[i];
        if (!layer) continue;
        const int step = m_nExtraStep[i];
        if (step > 0) {
            layer->ScrollBack(step);
        } else if (step == INT_MIN) {
            // The magnitude of the lowest step does not fit an int: two moves make it.
            layer->ScrollForward(INT_MAX);
            layer->ScrollForward(1);
        } else {
            layer->ScrollForward(-step);
        }
    }
}

BYTE CKZStage::CheckGameOver() {
    GameRecord* record = Record();
    int inPlay = 0;
    for (int player = 0; player < 2; ++player) {
        CKZObject* hero = player == 0 ? m_pHero1 : m_pHero2;
        if (!hero) continue;
        if (record && record->nLives[player] < 0) {
            hero->m_bDead = 1;
            hero->m_bHidden = 1;
            hero->m_nX = 1;
            hero->m_nY = 1;
            hero->m_bInView = 0;
        } else {
            ++inPlay;
        }
    }
    if (record) record->nPlayers = inPlay;
    m_bAllOut = inPlay == 0;
    if (m_bAllOut) {
        if (m_nAllOutTicks >= kAllOutFrames) GameOver();
        ++m_nAllOutTicks;
    }
    return m_bAllOut;
}

void CKZStage::GameOver() {
    if (!m_bAllOut) return;
    m_pfnExit = &CKZStage::PostGameOver;
    EndStage();
}

void CKZStage::PostGameOver() { PostMessageA(g_hWnd, WM_CHANGECYCLE, kGameOverCycle, 0); }
