/*
 * Gives the shared globals the values they hold until start-up or play changes them.
 */
#include "engine/app/Globals.h"

HWND g_hWnd = nullptr;
float g_fFramePeriod = 0.0133f;
BYTE g_bFlipWait = 1;
BYTE g_bDebugDraw = 0;
HHOOK g_hKeyboardHook = nullptr;
BYTE g_bShowDemoInfo = 0;

int g_nBgmVolume = 64;
int g_nEffectVolume = 64;
float g_fGamma = 1.0f;
int g_nDifficulty = 1;
