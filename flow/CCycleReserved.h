// Three cycles that keep their places in the id sequence and are never entered: each has only
// the base behaviour (it would show the last picture and react to nothing).
#pragma once

#include "engine/app/CCycle.h"

class CCycleReserved3 : public CCycle {};
class CCycleReserved8 : public CCycle {};
class CCycleReserved9 : public CCycle {};
