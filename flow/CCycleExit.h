// The last screen: entering it closes the game window, which ends the program. It loads
// nothing and draws nothing, so the menu's last picture stays on the screen meanwhile.
#pragma once

#include "engine/app/CCycle.h"

class CCycleExit : public CCycle {
public:
    int InitObjects(int param) override;
    int ReleaseObjects() override;  // holds nothing: nothing to free, not even the flags
};
