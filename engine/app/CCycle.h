// A cycle is one screen or state of the game. All cycles live for the whole run; only
// the current one holds its resources. The manager switches on WM_CHANGECYCLE.
#pragma once

#include "platform/Win32.h"

#include <vector>

// Requests a cycle change: first parameter the next cycle id, second 0. Always posted.
constexpr UINT WM_CHANGECYCLE = WM_USER + 1;

class CCycleManager;
class CKZEngine;

class CCycle {
public:
    CCycle();
    virtual ~CCycle();
    virtual void Update();
    virtual void Render();
    virtual void Frame();  // Update then Render in derived cycles; the main loop never calls it
    virtual void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    virtual int InitObjects(int param);
    virtual int ReleaseObjects();
    void Register(CCycleManager* manager);  // never overridden

    CCycleManager* GetManager() const { return m_pManager; }
    bool IsInitialized() const { return m_bInitialized != 0; }

protected:
    HWND m_hWnd = nullptr;
    CCycleManager* m_pManager = nullptr;
    int m_nParam = 0;
    int m_bInitialized = 0;
};

class CCycleManager {
public:
    CCycleManager();
    ~CCycleManager();

    void Init(CKZEngine* engine, HWND hwnd);
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void ChangeCycle(int id);
    void Append(CCycle* cycle);

    HWND GetWnd() const { return m_hWnd; }
    CKZEngine* GetEngine() const { return m_pEngine; }
    CCycle* GetCurrentCycle() const { return m_pCurrent; }
    const std::vector<CCycle*>& GetCycles() const { return m_cycles; }

private:
    std::vector<CCycle*> m_cycles;  // not owned; index is the cycle id
    HWND m_hWnd = nullptr;
    CKZEngine* m_pEngine = nullptr;
    CCycle* m_pCurrent = nullptr;
};
