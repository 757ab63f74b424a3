// The game's icon, resource 104: a sword over a round blue shield, 32 by 32 pixels.
#pragma once

constexpr int kGameIconId = 104;

// Registers the icon picture as the program's resource 104.
void AddGameIcon();
