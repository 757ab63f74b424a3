/*
 * Creates the window and the engine, then runs the main loop until WM_QUIT. The loop takes one
 * message at a time and runs a frame only when the queue is empty and the window is active. Window
 * messages enter through a static procedure, which finds the object through the single instance
 * pointer and passes most of them on to the engine. Init must come before Run, and the destructor
 * tears everything down.
 */
#include "engine/app/CGame.h"

#include "engine/app/CCycle.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/GameIcon.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"

#include <cstring>

CGame* CGame::s_pInstance = nullptr;

namespace {
constexpr const char* kClassName = "TAVRO00";
}

CGame::CGame() {
    m_hWnd = nullptr;
    m_pEngine = nullptr;
    m_bActive = 0;
    m_bFullScreen = 0;
    std::strcpy(m_szTitle, "TAVRO");
    // Set before any window exists, so StaticWndProc can route even the messages sent while
    // CreateWindowExA is still running.
    s_pInstance = this;
    CoInitialize(nullptr);
}

CGame::~CGame() {
    Destroy();
    CoUninitialize();
    s_pInstance = nullptr;
}

CGame* CGame::instance() {
    if (!s_pInstance) KZLog("[CGame] instance() 해당 인스턴스가 초기화 되기 전에 요청했습니다.");
    return s_pInstance;
}

int CGame::Init(HINSTANCE instance, int width, int height, int bpp, int reserved, int fps, int fullScreen) {
    m_hInstance = instance;
    m_nWidth = width;
    m_nHeight = height;
    m_nBpp = bpp;
    m_nReserved = reserved;
    m_nFps = fps;
    // Whole milliseconds: 100 frames per second gives 10, and 0 gives 0 instead of a division by
    // zero. Run does not use this value; it paces by g_fFramePeriod.
    m_nMsPerFrame = fps ? 1000 / fps : 0;
    m_bFullScreen = fullScreen;
    // The window comes first: the engine is given its handle and posts the first cycle change to
    // g_hWnd, which CreateWnd sets.
    CreateWnd();
    InitEngine();
    LARGE_INTEGER frequency{};
    const BOOL ok = QueryPerformanceFrequency(&frequency);
    if (!ok) KZLog("QueryPerformanceFrequency 지원하지 않음");
    // Zero makes Run time its frames with timeGetTime instead.
    m_llFrequency = ok ? frequency.QuadPart : 0;
    return ok;
}

int CGame::CreateWnd() {
    ResetLogFile();

    WNDCLASSA wc{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &CGame::StaticWndProc;
    wc.hInstance = m_hInstance;
    wc.hIcon = LoadIconA(m_hInstance, MAKEINTRESOURCEA(kGameIconId));
    wc.lpszClassName = kClassName;
    RegisterClassA(&wc);

    DWORD style = WS_POPUP;
    int x = 0, y = 0;
    if (!m_bFullScreen) {
        style = WS_OVERLAPPEDWINDOW;
        // Centres the window: on a screen 1920 wide, x is (1920 - 640) / 2 = 640.
        x = (GetSystemMetrics(SM_CXSCREEN) - 640) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - 480) / 2;
    }
    m_hWnd = CreateWindowExA(WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE, kClassName, m_szTitle, style, x, y, 640, 480,
                             nullptr, nullptr, m_hInstance, nullptr);
    if (!m_hWnd) {
        KZLog("초기 원도우 생성 실패");
        platform::fatal("the game window could not be created");
    }
    ShowWindow(m_hWnd, SW_SHOW);  // its WM_SIZE makes the game active
    UpdateWindow(m_hWnd);
    g_hWnd = m_hWnd;
    m_dwWindowStyle = static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE));
    GetWindowRect(m_hWnd, &m_rcWindow);
    GetClientRect(m_hWnd, &m_rcClient);
    return 1;
}

int CGame::InitEngine() {
    g_hKeyboardHook = SetWindowsHookExA(WH_KEYBOARD, &CGame::KeyboardHookProc, m_hInstance, GetCurrentThreadId());
    m_pEngine = new CKZEngine();
    m_pEngine->Init(this, m_hInstance, m_hWnd, m_nWidth, m_nHeight, m_nBpp, m_nReserved, m_bFullScreen);
    return 0;
}

int CGame::Run() {
    MSG msg{};
    // PM_NOREMOVE leaves the message queued for the loop; only a WM_QUIT already waiting at the
    // front ends the run here.
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message == WM_QUIT) return 0;
    do {
        // An active game polls, so an empty queue leaves time for a frame. An inactive one blocks
        // in GetMessageA and uses no processor time until a message arrives.
        const BOOL got =
            m_bActive == 1 ? PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) : GetMessageA(&msg, nullptr, 0, 0);
        if (got) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (m_bActive == 1) {
            if (m_llFrequency > 0) {
                LARGE_INTEGER t0{}, t{};
                QueryPerformanceCounter(&t0);
                Tick();
                // The period counts from before Tick, so the frame's own work is included: at
                // 0.0133 s, a frame that took 5 ms waits about 8.3 ms more.
                do {
                    Sleep(0);
                    QueryPerformanceCounter(&t);
                } while (static_cast<double>(t.QuadPart - t0.QuadPart) / static_cast<double>(m_llFrequency) <=
                         static_cast<double>(g_fFramePeriod));
            } else {
                // Without a performance counter the millisecond clock times the frame.
                const DWORD t0 = timeGetTime();
                Tick();
                // Elapsed time is in whole milliseconds, so at 0.0133 s the wait goes on at 13 and
                // ends at 14.
                do {
                    Sleep(0);
                } while (static_cast<double>(timeGetTime() - t0) / 1000.0 <= static_cast<double>(g_fFramePeriod));
            }
        }
    } while (msg.message != WM_QUIT);
    return 0;
}

void CGame::Tick() {
    // No frame is drawn until the first WM_CHANGECYCLE has been handled and a cycle is current.
    if (!m_pEngine || !m_pEngine->m_pCycleManager) return;
    CCycle* cycle = m_pEngine->m_pCycleManager->GetCurrentCycle();
    if (!cycle) return;
    cycle->Update();
    cycle->Render();
}

LRESULT CGame::StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!s_pInstance) return DefWindowProcA(hwnd, msg, wParam, lParam);
    return s_pInstance->MsgProc(hwnd, msg, wParam, lParam);
}

LRESULT CGame::MsgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_SIZE:
            // Minimising stops the frames, as Run then blocks for messages; restoring sends
            // another WM_SIZE and starts them again.
            m_bActive = (wParam == SIZE_MINIMIZED || wParam == SIZE_MAXHIDE) ? 0 : 1;
            break;
        case WM_KEYDOWN:
            if (LOWORD(wParam) == VK_F1) {
                g_bDebugDraw = 0;
                return 0;
            }
            if (LOWORD(wParam) == VK_F8) {
                g_bFlipWait = g_bFlipWait ? 0 : 1;
                return 0;
            }
            break;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
        case WM_MOUSEMOVE:
            // Swallowed here, so cycles never see them and the default handling of Alt and F10
            // does not open the window menu.
            return 0;
        case WM_DESTROY:
            // Queues the WM_QUIT that ends Run.
            PostQuitMessage(0);
            break;
        default:
            break;
    }
    // The engine is still null while the window is being created, and null again when Destroy
    // destroys the window.
    if (m_pEngine) m_pEngine->OnMessage(hwnd, msg, wParam, lParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT CGame::KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    return CallNextHookEx(g_hKeyboardHook, code, wParam, lParam);
}

int CGame::Destroy() {
    // The engine goes while the window still exists, and the pointer is cleared before
    // DestroyWindow sends its messages through MsgProc.
    delete m_pEngine;
    m_pEngine = nullptr;
    UnregisterClassA(kClassName, m_hInstance);
    UnhookWindowsHookEx(g_hKeyboardHook);
    g_hKeyboardHook = nullptr;
    DestroyWindow(m_hWnd);
    return 1;
}

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // Matches window class and title together, so this text must stay equal to the title set in
    // the constructor.
    if (FindWindowA(kClassName, "TAVRO")) {
        MessageBoxA(nullptr, "\"Kelmora Tavro\"가 이미 실행되고 있습니다.", "[알림]", MB_OK);
        return 0;
    }
    CGame* game = new CGame();
    game->Init(instance, 640, 480, 16, 0, 100, 1);
    game->Run();
    delete game;
    return 0;
}
