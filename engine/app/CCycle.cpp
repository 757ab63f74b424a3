/*
 * Switches the game between its screens. Each cycle registers with the manager, and its place in
 * the list becomes its id. A WM_CHANGECYCLE message releases the current cycle and initialises the
 * chosen one; other messages go to the current cycle, if there is one.
 */
#include "engine/app/CCycle.h"

#include "engine/app/KZLog.h"

CCycle::CCycle() = default;
CCycle::~CCycle() = default;
void CCycle::Update() {}
void CCycle::Render() {}
void CCycle::Frame() {}
void CCycle::OnMessage(HWND, UINT, WPARAM, LPARAM) {}

int CCycle::InitObjects(int param) {
    m_bInitialized = 1;
    m_nParam = param;
    return 1;
}

int CCycle::ReleaseObjects() {
    m_nParam = 0;
    m_bInitialized = 0;
    return 0;
}

// The manager's Init has to run first, because the window handle is copied here once and not
// refreshed. The order of Register calls decides the ids.
void CCycle::Register(CCycleManager* manager) {
    m_pManager = manager;
    m_hWnd = manager->GetWnd();
    manager->Append(this);
}

CCycleManager::CCycleManager() { KZLog("[CCycleManager] Constructor.\n"); }
CCycleManager::~CCycleManager() { KZLog("[CCycleManager] Destructor.\n"); }

void CCycleManager::Init(CKZEngine* engine, HWND hwnd) {
    m_pEngine = engine;
    m_hWnd = hwnd;
    // With no current cycle, messages other than WM_CHANGECYCLE are dropped.
    m_pCurrent = nullptr;
}

void CCycleManager::Append(CCycle* cycle) { m_cycles.push_back(cycle); }

void CCycleManager::OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CHANGECYCLE) {
        KZLog("[CCycleManager] Changing cycle to %d.", static_cast<int>(wParam));
        ChangeCycle(static_cast<int>(wParam));
        return;
    }
    if (m_pCurrent) m_pCurrent->OnMessage(hwnd, msg, wParam, lParam);
}

void CCycleManager::ChangeCycle(int id) {
    if (m_cycles.empty()) return;
    // An id that names no cycle is ignored before anything is released, so the current
    // screen keeps running rather than being left half torn down.
    if (id < 0 || static_cast<std::size_t>(id) >= m_cycles.size()) {
        KZLog("[CCycleManager] No cycle %d.", id);
        return;
    }
    // The old cycle releases before the new one initialises, so the two never hold resources
    // together. Naming the current id reloads it.
    if (m_pCurrent) m_pCurrent->ReleaseObjects();
    m_pCurrent = m_cycles[static_cast<std::size_t>(id)];
    m_pCurrent->InitObjects(0);
}
