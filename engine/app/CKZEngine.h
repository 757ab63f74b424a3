// The one object that owns the game's services and its 59 cycles.
#pragma once

#include "platform/Win32.h"

class CGame;
class CCycle;
class CCycleManager;
class CKZData;
class CKZDisplay;
class CKZInput;

constexpr int CYCLE_COUNT = 59;

class CKZEngine {
public:
    // Makes the object of one cycle id; the game's cycle registry by default.
    using CycleFactory = CCycle* (*)(int id);
    static void SetCycleFactory(CycleFactory factory);

    CKZEngine();
    virtual ~CKZEngine();

    int Init(CGame* game, HINSTANCE instance, HWND hwnd, int width, int height, int bpp, int reserved,
             int fullScreen);
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    int CreateCycles();
    void DeleteCycles();
    void Destroy();
    void SaveScreenshot();

    CGame* m_pGame = nullptr;
    HINSTANCE m_hInstance = nullptr;
    HWND m_hWnd = nullptr;
    CKZData* m_pData = nullptr;
    CKZDisplay* m_pDisplay = nullptr;
    CKZInput* m_pInput = nullptr;
    CCycleManager* m_pCycleManager = nullptr;
    CCycle* m_pCycles[CYCLE_COUNT] = {};
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBpp = 0;
    int m_nReserved = 0;
    int m_bFullScreen = 0;
};
