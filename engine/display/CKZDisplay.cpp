/*
 * Owns the CKZDirectDraw device and chooses its mode. Init creates the device and sets full screen
 * or a window, ending the program through platform::fatal if that is refused; Destroy, also run by
 * the destructor, takes it down.
 */
#include "engine/display/CKZDisplay.h"

#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"

CKZDisplay::CKZDisplay() { KZLog("[CKZDisplay] Constructor.\n"); }

CKZDisplay::~CKZDisplay() {
    Destroy();
    KZLog("[CKZDisplay] Destructor.\n");
}

int CKZDisplay::Init(HWND hwnd, int width, int height, int bpp, int reserved, int fullScreen) {
    m_hWnd = hwnd;
    m_nWidth = width;
    m_nHeight = height;
    m_nBpp = bpp;
    m_nReserved = reserved;
    m_bFullScreen = fullScreen;
    m_pDirectDraw = new CKZDirectDraw();
    // Only the value 1 selects full screen; any other value opens a window, where bpp is not
    // passed on.
    if (fullScreen == 1) {
        if (m_pDirectDraw->SetFullScreenMode(hwnd, width, height, bpp, 0) < 0) {
            KZMessageBox("풀비디오 모드 실패 [%d,%d,%d]\n", width, height, bpp);
            platform::fatal("the full-screen display mode %dx%dx%d was refused", width, height, bpp);
        }
    } else {
        if (m_pDirectDraw->SetWindowedMode(hwnd, width, height) < 0) {
            KZMessageBox("에디트 비디오 모드 실패 [%d,%d,%d]\n", width, height, bpp);
            platform::fatal("the window display mode %dx%dx%d was refused", width, height, bpp);
        }
        KZLog("[CKZDisplay] Gamma Control is not working with Window Mode.\n");
    }
    // A borrowed pointer: the device owns the back buffer, so Destroy clears this one without
    // deleting it.
    m_pBackBuffer = m_pDirectDraw->m_pBackBuffer;
    return 1;
}

void CKZDisplay::Destroy() {
    delete m_pDirectDraw;
    m_pDirectDraw = nullptr;
    m_pBackBuffer = nullptr;
}
