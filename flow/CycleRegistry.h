// Makes the object of each cycle id (the engine creates all 59 at start-up).
#pragma once

#include "flow/CycleIds.h"

class CCycle;

CCycle* CreateCycleObject(int id);
