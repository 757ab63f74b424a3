// The game's process-wide globals. One thread uses them; nothing is locked.
#pragma once

#include "platform/Win32.h"

extern HWND g_hWnd;              // the game window; target of every WM_CHANGECYCLE
extern float g_fFramePeriod;     // seconds per main-loop frame (0.0133; scripts use 0.0333)
extern BYTE g_bFlipWait;         // vertical-blank wait of the stage's present; F8 toggles it
extern BYTE g_bDebugDraw;        // debug overlay of the stage drawing; F1 clears it
extern HHOOK g_hKeyboardHook;    // the thread keyboard hook
extern BYTE g_bShowDemoInfo;     // show-info flag every caller passes to Present

extern int g_nBgmVolume;         // music volume 0..64 in use; 1 means off
extern int g_nEffectVolume;      // effect volume 0..64 in use; 1 means off
extern float g_fGamma;           // gamma from the settings file; nothing applies it
extern int g_nDifficulty;        // 1 easy, 2 normal, 3 hard; not saved
