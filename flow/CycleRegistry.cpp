#include "flow/CycleRegistry.h"

#include "engine/app/CCycle.h"

// Screens are added here as they are built; an id whose screen is not built yet gets a
// cycle with the base behaviour only, which updates and draws nothing.
CCycle* CreateCycleObject(int) { return new CCycle(); }
