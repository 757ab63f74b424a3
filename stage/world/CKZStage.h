// One stage part while it is played: its map, its type objects and the five object lists,
// the heroes, and the services type classes use to change the world (spawn, remove).
// Type classes read and write the fields marked as theirs directly.
//
// The implementation is split by concern: CKZStage.cpp (construction and destruction),
// CKZStageObjects.cpp (the object lists, the factory, spawning, removal, heroes),
// CKZStageLoad.cpp (loading a part), CKZStageUpdate.cpp (the frame and the world step, player
// input, game over), CKZStageRecord.cpp (recording and replay), CKZStageEnd.cpp (the end of a
// part and the music of boss battles and the quiz),
// CKZStageRender.cpp (a frame's drawing), CKZStageMenu.cpp (window messages, the in-game menu),
// CKZStageScripts.cpp (what the stage gives the dialogue and the quiz it plays over itself).
#pragma once

#include "platform/Win32.h"
#include "stage/map/MapRecords.h"
#include "stage/script/ScriptStage.h"
#include "stage/world/StageFiles.h"

#include <cstdint>
#include <memory>
#include <vector>

class CKZCamera;
class CKZCharacter;
class CKZDirectDraw;
class CKZDirectInput;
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
constexpr std::size_t STAGE_LIST_RESERVE = 5000;
// The key character of each stage part 1..16: removing it after its last action clears the part.
extern const int StageBossTypes[STAGE_PARTS];

class CKZStage final : public ScriptStage {
public:
    // Makes the type object of a type id, or null when the id has no class. The game installs
    // its table of type classes; tests install their own small ones.
    using CharacterFactory = CKZCharacter* (*)(int typeId);
    static void SetCharacterFactory(CharacterFactory factory);

    CKZStage();
    ~CKZStage() override;
    CKZStage(const CKZStage&) = delete;
    CKZStage& operator=(const CKZStage&) = delete;

    // ---- loading
    // Loads stage part `stagePart` (1..16) from its map package and sound list: sounds, map,
    // extra layers, types and objects, heroes, music, camera, heads-up display, dialogue and
    // quiz; in record mode 1 the recording to replay. Always 1: a required file that fails
    // ends the game.
    int Initialize(HWND hwnd, CKZEngine* engine, CKZDirectDraw* device, CKZSurface* backSurface,
                   const char* mapPackPath, const char* soundListPath, int stagePart, int recordMode);
    void LoadSoundResourceFile();
    void LoadMapPackFile();
    // The optional "Data\StageN\LAYER.add": two scrolling pictures with their world y and step.
    void LoadAddLayers();
    // Stage, boss-battle and victory music "Data\Media\STnn_PLAY.ogg" and so on; the stage music plays.
    void LoadBGM();
    // Camera, heads-up display, world and view rectangles, dialogue and quiz.
    void InitStage();
    void DumpMapSizes();

    // ---- the frame and the world step
    // Once per frame: music, the clear countdown, game over, the menu pause, and at most one
    // world step per 0.0133 s of the performance counter.
    void Update();
    // The steps of a full world step, in their order.
    void ProcessInput();
    void RunInteractions();
    void InteractAll(CKZObject* contact);
    void ActivateList(int target);
    void RunBehaviours();
    void ScrollExtraLayers();
    // Parks the heroes of players without lives and counts the players in play; game over on
    // the sixth frame with none. The all-out flag.
    BYTE CheckGameOver();
    void GameOver();
    static void PostGameOver();

    // ---- recording and replay
    // Reads "record\StageN.rec" for replay; 0 (live input) when it is missing or damaged.
    int LoadRecord();
    // Writes "StageN.rec" whole or not at all; 0 when it cannot be written.
    int SaveRecord();

    // ---- the end of a part and the music of its events (services for type classes)
    void EndStage();
    void BeginBossBattle();
    void EndBossTalk();
    void StartQuiz();
    void EndQuiz();
    void EndBossBattle();

    // ---- what the dialogue and the quiz played over the stage ask of it
    ScriptServices ScriptServicesOfStage() const override;
    int ScriptPart() const override { return m_nStage; }
    CKZSurface* ScriptTarget() const override { return m_pBackSurface; }
    bool ScriptHeroInPlay(BYTE hero) const override;
    void GiveHeroCommands(const ScriptEventValues& event) override;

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
    // Appends an object to the list of `target`; false when no list holds that target: the
    // object is deleted then and must not be used.
    bool AddObject(int target, CKZObject* object);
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
    // those of `drawOrder` (-1: all). A null `dest` makes every change drawing makes (animation,
    // removals, a hero's blink) without putting a picture down.
    void ShowObjects(int target, int drawOrder, CKZSurface* dest);

    // ---- window messages and the in-game menu
    // Keys go to the dialogue or the quiz while one runs, then to the menu (Esc opens and closes
    // it, Up and Down pick exit, save or continue, Left and Right a save slot, Enter chooses);
    // a full-screen game that is active again restores its types' pictures. Nothing once the
    // part has ended.
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // The exit callback of the menu's exit item: the main menu comes next.
    static void PostMainMenu();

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

private:
    bool m_bInitialized = false;  // Initialize ran: the recording is written at the end
    enum MusicTrack { MUSIC_PLAY, MUSIC_BATTLE, MUSIC_VICTORY };
    void HeroStep();
    void HeldStep();
    void FullWorldStep();
    void PlayTrack(int track, bool loop);
    void StopTrack(int track);
    CKZDirectInput* Input() const;
};
