// The heads-up display's frame: panels, boss bar, the in-game menu and its save screen.
#include "stage/hud/CKZStageInterface.h"

#include "engine/display/CKZSurface.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Where each element of a panel sits, for player 1 and player 2.
struct PanelLayout {
    POINT portrait;
    POINT hearts;  // the first heart; the "X" mark sits 36 left and 3 down of it
    POINT scrolls; // the first scroll of the stock
    POINT icon;
    POINT lives;
    bool livesTopToBottom;
};
constexpr PanelLayout kPanels[2] = {
    {{11, 11}, {101, 10}, {100, 38}, {64, 29}, {78, 8}, false},
    {{349, 11}, {439, 10}, {438, 38}, {402, 29}, {416, 8}, true},
};
constexpr int kHeartStep = 23;
constexpr int kScrollStep = 20;

// The in-game menu: the window, then the focused item's button and hero picture.
constexpr POINT kMenuWindow{193, 116};
constexpr POINT kMenuButtons[HUD_MENU_ITEMS] = {{300, 184}, {300, 244}, {300, 304}};
constexpr POINT kMenuHeroes[HUD_MENU_ITEMS] = {{224, 163}, {224, 209}, {226, 271}};

// The save screen, slot by slot.
struct SlotLayout {
    POINT frame;
    POINT face[2];
    POINT lives[2];
    POINT stage;
    POINT highlight;
};
constexpr SlotLayout kSlots[HUD_SAVE_SLOTS] = {
    {{64, 112}, {{76, 148}, {145, 148}}, {{96, 222}, {163, 222}}, {72, 266}, {57, 105}},
    {{248, 112}, {{260, 148}, {330, 148}}, {{280, 222}, {347, 222}}, {256, 266}, {241, 105}},
    {{432, 112}, {{444, 148}, {513, 148}}, {{464, 222}, {531, 222}}, {440, 266}, {425, 105}},
};
constexpr POINT kSelect{141, 322};

// Portrait frame of the normal state by hero (0 Tavro, 1 Bexil, 2 Sorrin) and counter value
// v: the portrait rests on frame 0 and blinks through 1, 2, 3, 2, 1 at the end of its cycle.
int ReadyFrame(int hero, int v) {
    static constexpr int kBlink[5] = {1, 2, 3, 2, 1};
    static constexpr int kBlinkStart[HUD_HEROES] = {5, 35, 15};
    const int i = v - kBlinkStart[hero];
    return i >= 0 && i < 5 ? kBlink[i] : 0;
}

int HeartFrame(int counter) {
    if (counter > 190) return 3;
    if (counter > 180) return 2;
    if (counter > 170) return 1;
    return 0;
}

void Put(CKZSurface* picture, CKZSurface* dest, int x, int y, RECT* source = nullptr) {
    if (picture && dest) picture->BltKey(dest, x, y, source);
}

// 0..2 for hero ids 1..3, -1 for any other value.
int HeroIndex(int heroId) { return heroId >= 1 && heroId <= HUD_HEROES ? heroId - 1 : -1; }

}  // namespace

void CKZStageInterface::Draw(CKZObject* hero1, CKZObject* hero2) {
    if (++m_nCounter1 >= 100) m_nCounter1 = 0;
    if ((m_nCounter2 += 4) >= 400) m_nCounter2 = 0;
    if ((m_nCounter3 += 2) >= 200) m_nCounter3 = 0;
    if (++m_nCounter4 >= 200) m_nCounter4 = 0;

    if (hero1 && !hero1->m_bDead) DrawPanel(hero1, 0);
    if (hero2 && !hero2->m_bDead) DrawPanel(hero2, 1);
    DrawBossBar();
    if (m_pStage && m_pStage->m_bMenuOpen) {
        if (m_pStage->m_bSaveMenu)
            DrawSaveScreen();
        else
            DrawGameMenu();
    }
}

void CKZStageInterface::DrawPanel(CKZObject* hero, int player) {
    const PanelLayout& at = kPanels[player];
    const GameRecord* record = Record();
    DrawPortrait(hero, at.portrait.x, at.portrait.y);

    Put(m_pX, m_pBackSurface, at.hearts.x - 36, at.hearts.y + 3);
    // The hearts hold the hero to what they can show.
    hero->m_nHP = std::clamp(hero->m_nHP, 0, HUD_MAX_HEARTS);
    CKZSurface* heart = m_pEnergy[HeartFrame(m_nCounter4)];
    for (int i = 0; i < hero->m_nHP; ++i) Put(heart, m_pBackSurface, at.hearts.x + kHeartStep * i, at.hearts.y);

    // A stock beyond the panel's room (a damaged save) draws the scrolls there is room for.
    const int stock = record ? std::min(record->nMagic[player], HUD_MAGIC_SLOTS) : 0;
    for (int i = 0; i < stock; ++i) Put(m_pScroll, m_pBackSurface, at.scrolls.x + kScrollStep * i, at.scrolls.y);

    const int h = HeroIndex(hero->m_nTypeId);
    if (h >= 0) {
        const int icon = m_anMagicIcon[h];
        if (icon >= 0 && icon < HUD_MAGIC_ICONS) Put(m_pMagicIcon[icon], m_pBackSurface, at.icon.x, at.icon.y);
    }
    if (record) DrawNumber(at.lives.x, at.lives.y, record->nLives[player], at.livesTopToBottom);
}

void CKZStageInterface::DrawPortrait(CKZObject* hero, int x, int y) {
    const int h = HeroIndex(hero->m_nTypeId);
    if (h < 0) return;
    switch (hero->m_nAction) {
        case 13: case 14:
            Put(m_pDead[h], m_pBackSurface, x, y);
            return;
        case 9: case 10: {
            int shake = 0;
            if (hero->m_nInvincible > 82) shake = hero->m_nInvincible % 2 == 0 ? 1 : -1;
            Put(m_pHit[h], m_pBackSurface, x + shake, y);
            return;
        }
        default:
            break;
    }
    const int counter[HUD_HEROES] = {m_nCounter1, m_nCounter2, m_nCounter3};
    Put(m_pReady[h][ReadyFrame(h, counter[h] / 10)], m_pBackSurface, x, y);
}

void CKZStageInterface::DrawNumber(int x, int y, int value, bool topToBottom) {
    if (value < 0 || !m_pNumber) return;
    char digits[16];
    const int n = std::snprintf(digits, sizeof digits, "%d", value);
    for (int i = 0; i < n; ++i) {
        const int d = digits[i] - '0';
        RECT cell{d * HUD_DIGIT_SIZE, 0, (d + 1) * HUD_DIGIT_SIZE, HUD_DIGIT_SIZE};
        const int step = HUD_DIGIT_SIZE * i;
        Put(m_pNumber, m_pBackSurface, topToBottom ? x : x + step, topToBottom ? y + step : y, &cell);
    }
}

void CKZStageInterface::DrawBossBar() {
    // A bar without a maximum shows nothing; one whose boss has more than its maximum (the
    // difficulty raises a boss's hit points, not the bar's maximum) shows full.
    if (m_bShowBossBar != 1 || !(m_fBossHP > 0.0f) || !(m_fBossMaxHP > 0.0f) || !m_pBossBar) return;
    const int full = m_pBossBar->m_nWidth;
    const float scaled = m_fBossHP / m_fBossMaxHP * static_cast<float>(full);
    const int width = scaled >= static_cast<float>(full) ? full : static_cast<int>(std::trunc(scaled));
    if (width <= 0) return;
    RECT part{0, 0, width, m_pBossBar->m_nHeight};
    Put(m_pBossBar, m_pBackSurface, m_ptBossBar.x, m_ptBossBar.y, &part);
}

void CKZStageInterface::DrawGameMenu() {
    Put(m_pMenuWindow, m_pBackSurface, kMenuWindow.x, kMenuWindow.y);
    const int item = m_pStage->m_nMenuItem;
    if (item < 1 || item > HUD_MENU_ITEMS) return;
    Put(m_pMenuButton[item - 1], m_pBackSurface, kMenuButtons[item - 1].x, kMenuButtons[item - 1].y);
    Put(m_pMenuHero[item - 1], m_pBackSurface, kMenuHeroes[item - 1].x, kMenuHeroes[item - 1].y);
}

void CKZStageInterface::DrawSaveScreen() {
    for (int s = 0; s < HUD_SAVE_SLOTS; ++s) {
        const SlotLayout& at = kSlots[s];
        Put(m_pSlotFrame[s], m_pBackSurface, at.frame.x, at.frame.y);
        if (!m_abSlotLoaded[s]) continue;
        const GameRecord& slot = m_SlotRecord[s];
        for (int p = 0; p < 2; ++p) {
            if (slot.nLives[p] < 0) continue;
            // A slot names its heroes by number; one that names none shows no face.
            const int h = HeroIndex(slot.nHero[p]);
            if (h >= 0) Put(m_pSlotFace[h], m_pBackSurface, at.face[p].x, at.face[p].y);
            DrawNumber(at.lives[p].x, at.lives[p].y, slot.nLives[p], false);
        }
        if (slot.nStage >= 1 && slot.nStage <= STAGE_PARTS)
            Put(m_pStagePicture[(slot.nStage + 1) / 2 - 1], m_pBackSurface, at.stage.x, at.stage.y);
    }
    int& focused = m_pStage->m_nSaveSlot;
    if (focused < 1 || focused > HUD_SAVE_SLOTS)
        focused = 1;
    else
        Put(m_pSlotHighlight, m_pBackSurface, kSlots[focused - 1].highlight.x, kSlots[focused - 1].highlight.y);
    Put(m_pSelect, m_pBackSurface, kSelect.x, kSelect.y);
}
