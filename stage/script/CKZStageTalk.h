// The boss dialogue of a stage part, played over the running stage. Until its script player
// is built this holds no script: nothing loads, Update reports the dialogue over at once, and
// drawing and keys do nothing.
#pragma once

#include "platform/Win32.h"

class CKZStage;

class CKZStageTalk {
public:
    int Create(CKZStage* stage);
    // Loads the part's dialogue; the loaded flag.
    int LoadFromScriptFile();
    // 1 while the dialogue runs, 0 once it is over or when nothing is loaded.
    int Update();
    void Render();
    void OnKeyDown(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Release();

    CKZStage* m_pStage = nullptr;
    int m_bLoaded = 0;
};
