// Placeholders for parts 5 to 10: a short arena with each part's key character, until
// the plans of these parts take their place.
#include "tools/datawriter/stages/Plans.h"

namespace datawriter::partkit {

PartPlan PlanOfPart5() { return PlaceholderArena(5, Theme::Cave, 22); }

PartPlan PlanOfPart6() { return PlaceholderArena(6, Theme::Cave, 23); }

PartPlan PlanOfPart7() { return PlaceholderArena(7, Theme::Castle, 27); }

PartPlan PlanOfPart8() { return PlaceholderArena(8, Theme::Castle, 13); }

PartPlan PlanOfPart9() { return PlaceholderArena(9, Theme::Temple, 31); }

PartPlan PlanOfPart10() { return PlaceholderArena(10, Theme::Sea, 32); }

}  // namespace datawriter::partkit
