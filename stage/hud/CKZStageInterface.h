// The heads-up display of a stage part: a panel for each player still in play (portrait,
// energy hearts, magic-scroll stock, magic icon, lives), the boss energy bar while a boss or
// mid-boss fights, and the pictures of the in-game menu and its save screen. The menu's logic
// lives with the stage (CKZStage::OnMessage); this class only draws it and holds what the menu
// uses: the focus sound and the three save slots read for the save screen.
//
// Every picture is optional: a missing or unreadable file leaves its slot empty and that
// element is not drawn. Pictures draw colour-keyed at fixed places of the 640 by 480 screen.
// The counters behind the animations advance once per drawn frame.
#pragma once

#include "engine/data/GameRecord.h"
#include "platform/Win32.h"

class CKZDirectDraw;
class CKZEngine;
class CKZObject;
class CKZStage;
class CKZSurface;
class KZSound;

constexpr int HUD_HEROES = 3;           // Tavro, Bexil, Sorrin: hero type ids 1, 2, 3
constexpr int HUD_READY_FRAMES = 4;     // portrait frames of the normal state
constexpr int HUD_ENERGY_FRAMES = 4;    // animation frames of a heart
constexpr int HUD_MAGIC_ICONS = 14;
constexpr int HUD_MENU_ITEMS = 3;       // 1 exit, 2 save, 3 continue
constexpr int HUD_SAVE_SLOTS = 3;
constexpr int HUD_STAGES = 8;           // one stage picture per stage of two parts
constexpr int HUD_MAX_HEARTS = 7;       // a hero shows, and keeps, at most this many hit points
constexpr int HUD_MAGIC_SLOTS = 10;     // scrolls a panel has room for
constexpr int HUD_DIGIT_SIZE = 20;      // a digit is a 20 by 20 cell of the digit strip

class CKZStageInterface {
public:
    // Stores the device, the surface to draw into (the stage's back surface), the engine (for
    // the game record and the sound card) and the stage (for the menu state); loads nothing.
    CKZStageInterface(CKZDirectDraw* device, CKZSurface* backSurface, CKZEngine* engine, CKZStage* stage);
    virtual ~CKZStageInterface();
    CKZStageInterface(const CKZStageInterface&) = delete;
    CKZStageInterface& operator=(const CKZStageInterface&) = delete;

    // Loads every picture from "Data\UI\" and the focus sound from "Data\Media\", then picks
    // the magic icons for the stage part. 1.
    virtual int LoadResources();
    // Deletes every picture and the sound.
    virtual void Release();

    // One frame: the counters, the panels of hero 1 and hero 2 (each when present and not
    // dead), the boss bar, and the menu or its save screen while the stage's menu is open.
    void Draw(CKZObject* hero1, CKZObject* hero2);
    // The magic icon of each hero type for the stage part.
    void SelectMagicIcons();
    // The decimal digits of `value` from the digit strip, left to right or top to bottom;
    // nothing for a negative value.
    void DrawNumber(int x, int y, int value, bool topToBottom);

    // ---- pictures (owned, null when not loaded)
    CKZSurface* m_pReady[HUD_HEROES][HUD_READY_FRAMES] = {};
    CKZSurface* m_pHit[HUD_HEROES] = {};
    CKZSurface* m_pDead[HUD_HEROES] = {};
    CKZSurface* m_pEnergy[HUD_ENERGY_FRAMES] = {};
    CKZSurface* m_pX = nullptr;
    CKZSurface* m_pScroll = nullptr;
    CKZSurface* m_pNumber = nullptr;
    CKZSurface* m_pMagicIcon[HUD_MAGIC_ICONS] = {};
    CKZSurface* m_pMenuWindow = nullptr;
    CKZSurface* m_pMenuButton[HUD_MENU_ITEMS] = {};
    CKZSurface* m_pMenuHero[HUD_MENU_ITEMS] = {};
    KZSound* m_pFocusSound = nullptr;           // the menu's focus sound (owned)
    CKZSurface* m_pBossBar = nullptr;
    CKZSurface* m_pSlotFrame[HUD_SAVE_SLOTS] = {};
    CKZSurface* m_pSlotHighlight = nullptr;
    CKZSurface* m_pSlotFace[HUD_HEROES] = {};
    CKZSurface* m_pStagePicture[HUD_STAGES] = {};
    CKZSurface* m_pSelect = nullptr;

    // ---- animation counters, one step per drawn frame, each wrapping to 0 at its bound
    int m_nCounter1 = 0;  // 0..99, +1: Tavro's portrait
    int m_nCounter2 = 0;  // 0..399, +4: Bexil's portrait
    int m_nCounter3 = 0;  // 0..199, +2: Sorrin's portrait
    int m_nCounter4 = 0;  // 0..199, +1: the hearts
    int m_anMagicIcon[HUD_HEROES] = {};  // icon of each hero type, by SelectMagicIcons

    CKZDirectDraw* m_pDevice = nullptr;
    CKZSurface* m_pBackSurface = nullptr;
    CKZStage* m_pStage = nullptr;
    CKZEngine* m_pEngine = nullptr;
    int m_nMemoryMode = 1;  // 2 when the back surface is the device's own back buffer, else 1

    // ---- the save screen's slots, filled by the stage's menu when it opens the save screen
    GameRecord m_SlotRecord[HUD_SAVE_SLOTS] = {};
    int m_abSlotLoaded[HUD_SAVE_SLOTS] = {};

    // ---- the boss bar; bosses and mid-bosses write these directly
    BYTE m_bShowBossBar = 0;     // 1 while a boss fights
    float m_fBossMaxHP = 0.0f;   // the boss's hit points when it woke
    float m_fBossHP = 0.0f;      // its hit points now
    POINT m_ptBossBar{145, 433};

private:
    void DrawPanel(CKZObject* hero, int player);
    void DrawPortrait(CKZObject* hero, int x, int y);
    void DrawBossBar();
    void DrawGameMenu();
    void DrawSaveScreen();
    CKZSurface* LoadPicture(const char* name);
    GameRecord* Record() const;
};
