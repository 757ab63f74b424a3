// The boss dialogue of a stage part ("Data\stageN\stageN.sce"), played over the running stage
// while the world holds still: each event shows its pictures over the stage, may start a
// voice and a sound, makes the heroes act once as it starts, and lasts its time in ticks of
// 100 ms or until Enter or Space moves on; an event that names a hero is shown only while
// that hero is in play. While the dialogue is loaded the main loop runs at 30 frames a second.
#pragma once

#include "stage/script/LoadedScript.h"

class ScriptStage;

class CKZStageTalk {
public:
    CKZStageTalk();  // saves the current frame period
    ~CKZStageTalk();
    CKZStageTalk(const CKZStageTalk&) = delete;
    CKZStageTalk& operator=(const CKZStageTalk&) = delete;

    // Sets up the tables for the stage's part; loads nothing yet. 1.
    int Create(ScriptStage* stage);
    // Loads the part's dialogue afresh, nothing kept from an earlier one; the loaded flag
    // (0 when the script cannot be read).
    int LoadFromScriptFile();
    // Once per world step of the dialogue: 1 while it runs, 0 once it is over or when nothing
    // is loaded (the frame period is then put back).
    int Update();
    // Draws the current event's pictures over the stage's back surface.
    void Render();
    // Enter or Space moves to the next event; past the last the dialogue ends.
    void OnKeyDown(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    // Frees everything and puts the saved frame period back.
    void Release();

    ScriptStage* m_pStage = nullptr;          // the stage played over, which owns this
    LoadedScript m_Script{kSceneScriptRules.nTableSize};  // music, voice, sound and picture tables, events
    int m_nEventIndex = 0;                    // from 0
    DWORD m_dwTicks = 0;                      // ticks of the current event
    int m_nState = 0;                         // 0 the event has not started, 1 it runs
    int m_nScene = 0;                         // the stage part number
    BYTE m_bPrologue = 0;                     // not used by the dialogue
    const char* const* m_pszFonts = nullptr;  // the style tables an event's indices choose from
    const int* m_pnSizes = nullptr;
    const DWORD* m_pColours = nullptr;
    DWORD m_dwLastTick = 0;                   // timeGetTime of the last tick
    int m_bLoaded = 0;
    float m_fPeriod = SCRIPT_FRAME_PERIOD;    // the frame period while loaded
    ScriptFramePeriod m_Period;               // and the one to put back
    BYTE m_bShow = 0;                         // the drawn event's hero is in play
};
