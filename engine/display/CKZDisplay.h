// The display holder the engine owns: makes the device, sets the mode once at start-up (or
// ends the process), and hands the back buffer to everybody who draws.
#pragma once

#include "platform/Win32.h"

class CKZDirectDraw;
class CKZSurface;

class CKZDisplay {
public:
    CKZDisplay();
    virtual ~CKZDisplay();

    int Init(HWND hwnd, int width, int height, int bpp, int reserved, int fullScreen);
    void Destroy();

    HWND m_hWnd = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBpp = 0;
    int m_nReserved = 0;
    int m_bFullScreen = 0;
    CKZDirectDraw* m_pDirectDraw = nullptr;
    CKZSurface* m_pBackBuffer = nullptr;
    // Two optional effects nothing in the game creates: the screen is never faded and the
    // gamma of the settings file is never applied. Code that would fade tests the slot first.
    void* m_pGammaControl = nullptr;
    void* m_pScreenFade = nullptr;
};
