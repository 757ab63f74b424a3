// The drawing device: the primary surface and the back buffer, full screen with a flip
// chain or a window with a clipper, presenting each frame, the frame rate, and colours
// turned into pixel values.
#pragma once

#include "platform/DirectDraw.h"
#include "platform/Win32.h"

class CKZSurface;

class CKZDirectDraw {
public:
    CKZDirectDraw();
    virtual ~CKZDirectDraw();

    int SetFullScreenMode(HWND hwnd, int width, int height, int bpp, int standardVga);
    int SetWindowedMode(HWND hwnd, int width, int height);
    int Present(int wait, int whole, int showInfo);
    int RestoreSurfaces();
    void WaitVBlank();
    // A colour 0x00BBGGRR as a pixel value of the surface's format (the back buffer's when none).
    DWORD ConvertColor(COLORREF colour, CKZSurface* surface = nullptr);

    IDirectDraw7* m_pDD = nullptr;
    CKZSurface* m_pPrimary = nullptr;
    CKZSurface* m_pBackBuffer = nullptr;
    IDirectDrawPalette* m_pPalette = nullptr;
    IDirectDrawClipper* m_pClipper = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBpp = 0;
    HWND m_hWnd = nullptr;
    int m_bFullScreen = 0;
    DWORD m_dwFrameCount = 0;
    DWORD m_dwElapsed = 0;
    DWORD m_dwLastTime = 0;
    int m_nFps = 0;

private:
    void DeleteSurfaces();
};
