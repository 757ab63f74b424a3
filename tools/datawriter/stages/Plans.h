// The plans of the demo's stage parts 2 to 16, one function per part. DemoPartPlan
// (DemoPartKit.cpp) picks one by number; each group of parts lives in its own PartsNN_MM.cpp.
#pragma once

#include "tools/datawriter/DemoPartKit.h"

namespace datawriter::partkit {

PartPlan PlanOfPart2();
PartPlan PlanOfPart3();
PartPlan PlanOfPart4();
PartPlan PlanOfPart5();
PartPlan PlanOfPart6();
PartPlan PlanOfPart7();
PartPlan PlanOfPart8();
PartPlan PlanOfPart9();
PartPlan PlanOfPart10();
PartPlan PlanOfPart11();
PartPlan PlanOfPart12();
PartPlan PlanOfPart13();
PartPlan PlanOfPart14();
PartPlan PlanOfPart15();
PartPlan PlanOfPart16();

// A short flat arena in `theme` with the part's key character `keyType` dropped near its east
// end: what a part shows until its own plan is written.
PartPlan PlaceholderArena(int number, Theme theme, int keyType);

}  // namespace datawriter::partkit
