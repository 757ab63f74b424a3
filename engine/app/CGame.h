// The application: one window, the engine, and the fixed-period main loop.
#pragma once

#include "platform/Win32.h"

#include <cstdint>

class CKZEngine;

class CGame {
public:
    CGame();
    virtual ~CGame();
    virtual int CreateWnd();
    virtual int InitEngine();
    virtual int Destroy();

    static CGame* instance();

    int Init(HINSTANCE instance, int width, int height, int bpp, int reserved, int fps, int fullScreen);
    int Run();
    virtual void Tick();  // one frame of the current cycle

    static LRESULT StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT MsgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);

    CKZEngine* GetEngine() const { return m_pEngine; }
    HWND GetWnd() const { return m_hWnd; }
    int IsActive() const { return m_bActive; }

protected:
    HINSTANCE m_hInstance = nullptr;
    HWND m_hWnd = nullptr;
    int m_bActive = 0;
    DWORD m_dwWindowStyle = 0;
    RECT m_rcWindow{};
    RECT m_rcClient{};
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBpp = 0;
    int m_nReserved = 0;
    int m_nFps = 0;
    int m_nMsPerFrame = 0;
    int m_bFullScreen = 0;
    char m_szTitle[256] = {};
    CKZEngine* m_pEngine = nullptr;
    std::int64_t m_llFrequency = 0;

private:
    static CGame* s_pInstance;
};

// The program's entry: refuses a second instance, then runs the game. Returns 0.
int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
