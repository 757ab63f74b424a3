// Placeholders for parts 11 to 16: a short arena with each part's key character, until
// the plans of these parts take their place.
#include "tools/datawriter/stages/Plans.h"

namespace datawriter::partkit {

PartPlan PlanOfPart11() { return PlaceholderArena(11, Theme::Sea, 36); }

PartPlan PlanOfPart12() { return PlaceholderArena(12, Theme::Temple, 37); }

PartPlan PlanOfPart13() { return PlaceholderArena(13, Theme::Castle, 39); }

PartPlan PlanOfPart14() { return PlaceholderArena(14, Theme::Castle, 40); }

PartPlan PlanOfPart15() { return PlaceholderArena(15, Theme::Snow, 41); }

PartPlan PlanOfPart16() { return PlaceholderArena(16, Theme::Castle, 42); }

}  // namespace datawriter::partkit
