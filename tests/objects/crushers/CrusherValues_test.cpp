// The crushers' documented values, typed in from their tables: the defaults of every type and
// the hold limits of their rising phase.
#include "objects/crushers/CrusherRows.h"
#include "objects/crushers/Crushers.h"
#include "tests/objects/support/TypedRows.h"

#include <iterator>

namespace {

using namespace kztest;

constexpr unsigned kAll = ROW_CONTACT | ROW_HURT | ROW_SPARE | ROW_NO_MIRROR;

// Category 6 on the floating base, draw order 3, the contact flag, hurts on touch with the
// spare flags, 10000 hit points, airborne, default action 5, air time 100, no mirror.
const Typed kCrushers[] = {
    // id  name        base       cat ord flags hp     att speed act life tiles var scale air
    {90,  "1st_gate",  kFloating, 6,  3,  kAll, 10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
    {262, "downtrap",  kFloating, 6,  3,  kAll, 10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
    {263, "gate2",     kFloating, 6,  3,  kAll, 10000, 0,  0.0f, 5,  0,   8,    0,  0.0f, 100},
};

TEST(CrusherValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kCrushers, kCrusherRows); }

// The rising phase ends when its timer exceeds the hold limit of the first parameter (1 / 0);
// the first gate also stops an object it pushes down below it.
TEST(CrusherValues, TheHoldLimits) {
    const CrusherRule documented[] = {
        // id  hold1 hold0 stopRise
        {263, 360, 340, false},  // gate2
        {90,  400, 400, true},   // 1st_gate
    };
    EXPECT_EQ(std::size(kGateRules), std::size(documented));
    for (const CrusherRule& d : documented) {
        SCOPED_TRACE(d.id);
        const CrusherRule& r = GateRuleOf(d.id);
        EXPECT_EQ(r.hold1, d.hold1);
        EXPECT_EQ(r.hold0, d.hold0);
        EXPECT_EQ(r.stopRise, d.stopRise);
    }
    EXPECT_EQ(kDowntrapRule.id, 262);
    EXPECT_EQ(kDowntrapRule.hold1, 400);
    EXPECT_EQ(kDowntrapRule.hold0, 400);
    EXPECT_EQ(kDowntrapRule.stopRise, false);
}

}  // namespace
