// The scene player: plays a scene script ("Data\Scene\scene%02d_P.sce" or "_E.sce") as a
// screen of its own, event by event. Each event shows up to eight pictures, may start a voice
// and a sound, and lasts its time in ticks of 100 ms or until a key moves on; an event that
// names a hero is shown only while a player has that hero. While a script is loaded the main
// loop runs at 30 frames a second.
#pragma once

#include "stage/script/LoadedScript.h"

class CKZEngine;

constexpr int SCENE_TABLE_SIZE = kSceneScriptRules.nTableSize;

class CKZTalk {
public:
    CKZTalk();  // saves the current frame period
    ~CKZTalk();
    CKZTalk(const CKZTalk&) = delete;
    CKZTalk& operator=(const CKZTalk&) = delete;

    // Sets up the tables and loads the scene's script; the loaded flag (1, or 0 when the
    // script cannot be read).
    int Create(CKZEngine* engine, int sceneNumber, BYTE prologue);
    int LoadFromScriptFile();
    // Once per frame: 1 while the script runs, 0 once it is over or when nothing is loaded.
    int Update();
    // Draws the whole screen and presents it; nothing while no script is loaded.
    void Render();
    // Any key-down after the first event moves to the next event.
    void OnKeyDown(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Frees everything and puts the saved frame period back.
    void Release();

    // Whether a player in the game record has hero `hero` (a type id 1..3) and is alive.
    bool HeroInPlay(BYTE hero) const;

    CKZEngine* m_pEngine = nullptr;
    LoadedScript m_Script{SCENE_TABLE_SIZE};  // music, voice, sound and picture tables, events
    int m_nEventIndex = 0;                    // from 0
    DWORD m_dwTicks = 0;                      // ticks of the current event
    int m_nState = 0;                         // 0 the event has not started, 1 it runs
    int m_nScene = 0;
    BYTE m_bPrologue = 0;
    const char* const* m_pszFonts = nullptr;  // the style tables an event's indices choose from
    const int* m_pnSizes = nullptr;
    const DWORD* m_pColours = nullptr;
    DWORD m_dwLastTick = 0;                   // timeGetTime of the last tick
    int m_bLoaded = 0;
    float m_fPeriod = SCRIPT_FRAME_PERIOD;    // the frame period while loaded
    ScriptFramePeriod m_Period;               // and the one to put back
    BYTE m_bShow = 0;                         // the drawn event's hero is in play
};
