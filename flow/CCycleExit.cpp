/*
 * Posts WM_CLOSE, so InitObjects returns before the window handles the message.
 */
#include "flow/CCycleExit.h"

#include "engine/app/Globals.h"

int CCycleExit::InitObjects(int param) {
    CCycle::InitObjects(param);
    PostMessageA(g_hWnd, WM_CLOSE, 0, 0);
    return 1;
}

int CCycleExit::ReleaseObjects() { return 0; }
