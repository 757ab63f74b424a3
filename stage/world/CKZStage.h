// One stage part while it is played: its map, its type objects and the five object lists,
// the heroes, and the services type classes use to change the world (spawn, remove).
// Type classes read and write the fields marked as theirs directly.
//
// The implementation is split by concern: CKZStage.cpp (construction and destruction),
// CKZStageObjects.cpp (the object lists, the factory, spawning, removal, heroes),
// CKZStageRender.cpp (a frame's drawing), CKZStageMenu.cpp (window messages, the in-game menu).
#pragma once

#include "platform/Win32.h"
#include "stage/map/MapRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

class CKZCamera;
class CKZCharacter;
class CKZDirectDraw;
class CKZEngine;
class CKZMap;
class CKZObject;
class CKZQuiz;
class CKZScrollImage;
class CKZSoundResource;
class CKZStageInterface;
class CKZStageTalk;
class CKZSurface;
class OggStreamPlayer;
struct GameRecord;

// The five lists (and view rectangles) by index; a MapTarget 1, 3, 5, 7, 9 is index (target - 1) / 2.
enum StageList : int { LIST_BG = 0, LIST_BACK, LIST_GAME, LIST_FRONT, LIST_WATER, LIST_COUNT };

constexpr int STAGE_PARTS = 16;
constexpr int STAGE_RECORD_STEPS = 48000;
constexpr std::size_t STAGE_LIST_RESERVE = 5000;
// The key character of each stage part 1..16: removing it after its last action clears the part.
extern const int StageBossTypes[STAGE_PARTS];

class CKZStage {
public:
    // Makes the type object of a type id, or null when the id has no class. The game installs
    // its table of type classes; tests install their own small ones.
    using CharacterFactory = CKZCharacter* (*)(int typeId);
    static void SetCharacterFactory(CharacterFactory factory);

    CKZStage();
    ~CKZStage();
    CKZStage(const CKZStage&) = delete;
    CKZStage& operator=(const CKZStage&) = delete;

    // ---- objects (services for type classes)
    // Creates, initialises and appends one object to the list of `target`; a serial of 0 takes
    // the next one. A type the part never declared ends the game.
    CKZObject* ObjectGenerating(int target, const ObjectPlacement* placement, DWORD serial);
    // Takes an object out of play; it stays in its list until the part ends.
    void RemoveObject(CKZObject* object);
    // The stored count of a list (0 for a target that is not 1, 3, 5, 7 or 9); loops read it
    // again on every turn, so objects appended during a pass are visited by it.
    DWORD CountList(int target);
    // The object at `index` of a list, or null past its end.
    CKZObject* GetListObject(int target, DWORD index) const;
    void AddObject(int target, CKZObject* object);
    void DeleteList(int target);
    void ReserveLists();
    // 0..4 for the targets 1, 3, 5, 7, 9; -1 for any other value.
    static int ListIndex(int target);

    // ---- loading of the objects
    // Types from the map's type-id list, then the placed objects, then the heroes.
    void SetupCharacters();
    void CharacterLoading();
    void BuildObjects();
    void HeroSelecting();
    // The type object of a declared type id, or null.
    CKZCharacter* FindCharacter(DWORD typeId) const;
    GameRecord* Record() const;

    // ---- drawing
    // One frame: the layers and lists back to front, the heads-up display and the dialogue,
    // then the present. Nothing while the part is not ready.
    void Render();
    // The drawing of Render into the back surface, without the copy to the device and the present.
    void DrawFrame();
    // Animates and draws the in-view objects of one list from its last index down to 0, only
    // those of `drawOrder` (-1: all). A null `dest` animates without drawing.
    void ShowObjects(int target, int drawOrder, CKZSurface* dest);

    // ---- fields, in order; type classes use those marked (T)
    RECT m_rcWorld{};                           // 0, 0, game map width, height
    RECT m_rcView[LIST_COUNT]{};                // (T) each layer's view, refreshed every world step
    CKZObject* m_pHero1 = nullptr;              // (T) the hero player 1 controls; null when absent
    CKZObject* m_pHero2 = nullptr;              // (T) the hero player 2 controls; null when absent
    CKZObject* m_pHeroType[3] = {};             // the first game-list object of hero type 1, 2, 3
    POINT m_ptHeroStart[3] = {};                // and their start positions
    void (*m_pfnExit)() = nullptr;              // exit callback
    CKZSurface* m_pDebugSurface = nullptr;      // debug overlay (owned)
    BYTE* m_pKeyState = nullptr;                // the input device's key states
    std::vector<BYTE> m_abyCommands[2];         // per player, the command of each world step
    DWORD m_nStepIndex = 0;
    DWORD m_nStepCount = 0;
    int m_nRecordMode = 0;                      // 0 records, 1 replays
    OggStreamPlayer* m_pMusic[3] = {};          // stage, boss-battle and victory music (owned)
    OggStreamPlayer* m_pCurrentMusic = nullptr;
    int m_bVictory = 0;                         // (T) set once by the end of the boss battle
    int m_bReady = 0;
    HWND m_hWnd = nullptr;
    CKZEngine* m_pEngine = nullptr;             // (T) for the game record
    CKZDirectDraw* m_pDevice = nullptr;
    CKZSurface* m_pBackSurface = nullptr;       // where all stage drawing goes
    CKZCamera* m_pCamera = nullptr;             // (T) owned
    CKZSoundResource* m_pSoundResource = nullptr;  // the sound list (owned)
    CKZMap* m_pMap = nullptr;                   // (T) owned
    std::vector<std::unique_ptr<CKZCharacter>> m_Characters;  // one type object per declared type id
    CKZStageInterface* m_pInterface = nullptr;  // (T) heads-up display (owned)
    CKZStageTalk* m_pTalk = nullptr;            // stage dialogue (owned)
    CKZQuiz* m_pQuiz = nullptr;                 // (T) owned
    int m_bTalkMode = 0;
    int m_bQuizMode = 0;
    DWORD m_nTypeCount = 0;                     // declared type ids, ascending (the map owns them)
    const DWORD* m_pTypeIds = nullptr;
    CKZScrollImage* m_pExtraLayer[2] = {};      // owned, may be null
    int m_nExtraStep[2] = {};                   // scroll step per world step
    int m_nExtraY[2] = {};                      // world y
    std::vector<std::unique_ptr<CKZObject>> m_Lists[LIST_COUNT];  // (T) through CountList and GetListObject
    DWORD m_anListCount[LIST_COUNT] = {};       // (T)
    char m_szMapPath[260] = {};
    char m_szSoundPath[260] = {};
    int m_nStage = 0;                           // (T) stage part number 1..16
    DWORD m_nNextSerial = 1;
    std::int64_t m_llFrequency = 0;
    std::int64_t m_llNow = 0;
    std::int64_t m_llLastStep = 0;
    BYTE m_bHideLower = 0;                      // (T) hide the layers below the game map
    BYTE m_bHideUpper = 0;                      // (T) hide the layers above it
    BYTE m_bAllOut = 0;
    DWORD m_nAllOutTicks = 0;
    BYTE m_bStageClear = 0;
    DWORD m_nClearTicks = 0;
    BYTE m_bMenuOpen = 0;
    BYTE m_bSaveMenu = 0;
    int m_nMenuItem = 3;
    int m_nSaveSlot = 1;
};
