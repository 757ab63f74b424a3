// The scene after stage 2's boss. Without its script it says so in a message box and the
// game goes on with stage 3 at the next frame, where every other scene returns to the menu.
#pragma once

#include "flow/CCycleScene.h"

class CCycleStage2Epilogue : public CCycleStageEpilogueOf<2> {
protected:
    void OnScriptMissing() override;
};
