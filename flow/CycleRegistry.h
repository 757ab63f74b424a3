// Makes the object of each cycle id (the engine creates all 59 at start-up, in id order).
#pragma once

#include "flow/CycleIds.h"

class CCycle;

// The cycle of `id` (0..58); null for any other id.
CCycle* CreateCycleObject(int id);
