// Window messages of a stage part: keys for the dialogue and the quiz, the in-game menu (exit
// to the main menu, save into one of three slots, continue), and the restore of the types'
// pictures when a full-screen game comes back to the front.
#include "engine/app/CCycle.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/sound/KZSound.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/object/CKZCharacter.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr WPARAM kMainMenuCycle = 2;
enum MenuItem { MENU_EXIT = 1, MENU_SAVE = 2, MENU_CONTINUE = 3 };

// The one before or after among 1, 2, 3, wrapping.
int Previous(int n) { return n <= 1 ? 3 : n - 1; }
int Next(int n) { return n >= 3 ? 1 : n + 1; }

void PlayFocusSound(CKZStage& stage) {
    KZSound* sound = stage.m_pInterface ? stage.m_pInterface->m_pFocusSound : nullptr;
    if (!sound) return;
    sound->SetVolume(g_nEffectVolume);
    sound->Play(g_nEffectVolume, 0);
}

void ChooseMenuItem(CKZStage& stage) {
    switch (stage.m_nMenuItem) {
        case MENU_EXIT:
            stage.m_pfnExit = &CKZStage::PostMainMenu;
            stage.EndStage();
            return;
        case MENU_SAVE:
            if (!stage.m_bSaveMenu) {
                stage.m_bSaveMenu = 1;
                if (CKZStageInterface* hud = stage.m_pInterface) {
                    for (int s = 0; s < HUD_SAVE_SLOTS; ++s) {
                        hud->m_SlotRecord[s] = GameRecord{};
                        hud->m_abSlotLoaded[s] = CKZData::LoadSlot(s + 1, &hud->m_SlotRecord[s]);
                    }
                }
                return;
            }
            // The record names this part since it loaded. The menu then closes through the key
            // that closes it, whether the save worked or not.
            if (stage.m_pEngine && stage.m_pEngine->m_pData) stage.m_pEngine->m_pData->SaveSlot(stage.m_nSaveSlot);
            SendMessageA(stage.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
            return;
        case MENU_CONTINUE:
            stage.m_bMenuOpen = 0;
            return;
        default:
            return;
    }
}

void MenuKey(CKZStage& stage, int key) {
    switch (key) {
        case VK_ESCAPE:
            if (stage.m_bTalkMode || stage.m_bQuizMode) return;
            if (stage.m_bMenuOpen) {
                stage.m_bMenuOpen = 0;
            } else {
                stage.m_bMenuOpen = 1;
                stage.m_nMenuItem = MENU_CONTINUE;
                stage.m_nSaveSlot = 1;
            }
            stage.m_bSaveMenu = 0;
            return;
        case VK_UP:
        case VK_DOWN:
            if (!stage.m_bMenuOpen || stage.m_bSaveMenu) return;
            stage.m_nMenuItem = key == VK_UP ? Previous(stage.m_nMenuItem) : Next(stage.m_nMenuItem);
            PlayFocusSound(stage);
            return;
        case VK_LEFT:
        case VK_RIGHT:
            if (!stage.m_bSaveMenu) return;
            PlayFocusSound(stage);
            stage.m_nSaveSlot = key == VK_LEFT ? Previous(stage.m_nSaveSlot) : Next(stage.m_nSaveSlot);
            return;
        case VK_RETURN:
            if (stage.m_bMenuOpen) ChooseMenuItem(stage);
            return;
        default:
            return;
    }
}

}  // namespace

void CKZStage::PostMainMenu() { PostMessageA(g_hWnd, WM_CHANGECYCLE, kMainMenuCycle, 0); }

void CKZStage::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // A part that has ended hears nothing more: a key queued behind the one that ended it
    // would end it again, or work a menu whose stage is about to go.
    if (!m_bReady) return;
    if (msg == WM_KEYDOWN) {
        if (m_bTalkMode && m_pTalk) m_pTalk->OnKeyDown(hwnd, msg, wParam, lParam);
        if (m_bQuizMode && m_pQuiz) m_pQuiz->OnKeyDown(hwnd, msg, wParam, lParam);
        MenuKey(*this, LOWORD(wParam));
    } else if (msg == WM_ACTIVATEAPP && wParam == 1 && m_pDevice && m_pDevice->m_bFullScreen) {
        KZLog("[CKZStage] 풀모드에서 오브젝트들의 모든 서페이스를 복구합니다.\n");
        for (auto& type : m_Characters)
            if (type) type->RestoreSurfaces();
    }
}
