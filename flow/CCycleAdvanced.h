// A still picture that returns to the main menu after 551 frames, or at a key from its 501st
// frame. It is built like the loading pictures; nothing in the game asks for it.
#pragma once

#include "flow/CCycleStageLoading.h"

class CCycleAdvanced : public CCycleStageLoading {
public:
    CCycleAdvanced();
    void Update() override;
    void Render() override;
    void OnMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
};
