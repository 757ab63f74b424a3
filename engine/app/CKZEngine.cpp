#include "engine/app/CKZEngine.h"

#include "engine/app/CCycle.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/input/CKZInput.h"
#include "engine/display/CKZSurface.h"
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"

#include <cstdio>

namespace {
CKZEngine::CycleFactory g_cycleFactory = nullptr;
}

void CKZEngine::SetCycleFactory(CycleFactory factory) { g_cycleFactory = factory; }

CKZEngine::CKZEngine() { KZLog("[CKZEngine] Constructor.\n"); }

CKZEngine::~CKZEngine() {
    Destroy();
    KZLog("[CKZEngine] Destructor.\n");
}

int CKZEngine::Init(CGame* game, HINSTANCE instance, HWND hwnd, int width, int height, int bpp, int reserved,
                    int fullScreen) {
    m_pGame = game;
    m_hInstance = instance;
    m_hWnd = hwnd;
    m_nWidth = width;
    m_nHeight = height;
    m_nBpp = bpp;
    m_nReserved = reserved;
    m_bFullScreen = fullScreen;

    // Services are created in the order display, input, data, cycle manager, and
    // initialised in the same order; each ends the process itself on a fatal failure.
    m_pDisplay = new CKZDisplay();
    m_pInput = new CKZInput();
    m_pData = new CKZData();  // probes for a sound card
    m_pCycleManager = new CCycleManager();

    m_pDisplay->Init(hwnd, width, height, bpp, reserved, fullScreen);
    m_pInput->Initialize(this, instance, hwnd);
    m_pData->Init(this);  // looks key names up through the input device, ready by now
    m_pCycleManager->Init(this, hwnd);

    return CreateCycles();
}

void CKZEngine::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_pCycleManager) m_pCycleManager->OnMessage(hwnd, msg, wParam, lParam);
    if (msg == WM_KEYDOWN && LOWORD(wParam) == VK_PAUSE) SaveScreenshot();
}

// The first free name "screenshot\SCREEN_0000.bmp" .. 9998 gets what is on the screen. The
// folder is never made: without it the save fails and the game goes on.
void CKZEngine::SaveScreenshot() {
    char path[MAX_PATH];
    bool found = false;
    for (int n = 0; n < 9999 && !found; ++n) {
        std::snprintf(path, sizeof path, "screenshot\\SCREEN_%04d.bmp", n);
        found = GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
    }
    if (found && m_pDisplay && m_pDisplay->m_pDirectDraw && m_pDisplay->m_pDirectDraw->m_pPrimary)
        m_pDisplay->m_pDirectDraw->m_pPrimary->SaveBMP(path);
}

int CKZEngine::CreateCycles() {
    // Every cycle object exists before any is registered; nothing loads until it is current.
    for (int id = 0; id < CYCLE_COUNT; ++id) m_pCycles[id] = g_cycleFactory ? g_cycleFactory(id) : new CCycle();
    for (int id = 0; id < CYCLE_COUNT; ++id) m_pCycles[id]->Register(m_pCycleManager);
    return PostMessageA(g_hWnd, WM_CHANGECYCLE, 0, 0);
}

void CKZEngine::DeleteCycles() {
    for (auto& cycle : m_pCycles) {
        delete cycle;
        cycle = nullptr;
    }
}

void CKZEngine::Destroy() {
    DeleteCycles();
    delete m_pCycleManager;
    m_pCycleManager = nullptr;
    // The game data writes the settings file with the key names of the input device,
    // so the input goes after it; the display goes last.
    delete m_pData;
    m_pData = nullptr;
    if (m_pInput) m_pInput->Destroy();
    delete m_pInput;
    m_pInput = nullptr;
    delete m_pDisplay;
    m_pDisplay = nullptr;
}
