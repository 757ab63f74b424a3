/*
 * Update's frame count drives both ways out: the menu is posted at 551 and again on later Updates,
 * and OnMessage ignores keys up to 500.
 */
#include "flow/CCycleAdvanced.h"

#include "flow/CycleIds.h"

namespace {
constexpr DWORD kTimeOut = 551;
constexpr DWORD kKeyGate = 500;
}  // namespace

CCycleAdvanced::CCycleAdvanced() : CCycleStageLoading("Advanced1203.bmp", CYCLE_MAINMENU) {}

void CCycleAdvanced::Update() {
    if (++m_dwFrame >= kTimeOut) PostCycle(CYCLE_MAINMENU);
}

void CCycleAdvanced::Render() { DrawPicture(); }

void CCycleAdvanced::OnMessage(HWND, UINT msg, WPARAM, LPARAM) {
    if (msg == WM_KEYDOWN && m_dwFrame > kKeyGate) PostCycle(CYCLE_MAINMENU);
}
