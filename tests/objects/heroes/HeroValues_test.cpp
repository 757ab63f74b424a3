// The three heroes' values as their documentation gives them, typed in by hand: the defaults
// each hero's constructor stores, and the per-hero constants of the hero step (charge
// thresholds, sounds, the frames that fire, land and decide a revival).
#include "objects/heroes/HeroRows.h"
#include "objects/heroes/HeroTraits.h"
#include "tests/objects/support/TypedRows.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace kztest;

TEST(HeroValues, TheDefaultsOfEachHero) {
    // All: category 1, draw order 2, contact, spare and enabled flags set, hurts on touch clear,
    // 7 hit points, first placement parameter 1, speed factor 3.9, facing left, default action 6,
    // the charge-attack flag.
    const Typed typed[] = {
        // id name      base            cat ord flags              hp att speed act life tiles var scale air param
        {1, "tavro",  TypeBase::Hero, 1,  2,  kC | kS | kQ | kL, 7, 0,  3.9f, 6,  0,   0,    0,  0.0f, 0,  1},
        {2, "bexil",  TypeBase::Hero, 1,  2,  kC | kS | kQ | kL, 7, 0,  3.9f, 6,  0,   0,    0,  0.0f, 0,  1},
        {3, "sorrin", TypeBase::Hero, 1,  2,  kC | kS | kQ | kL, 7, 1,  3.9f, 6,  0,   0,    0,  0.0f, 0,  1},
    };
    ExpectFamily(typed, kHeroRows);
}

TEST(HeroValues, ThePerHeroConstantsOfTheHeroStep) {
    struct Row {
        int id;
        int readyAbove, fullAbove;
        int readySound, shotSound, chargedSound;
        int shotFrom, shotTo;
        int landWait, land, landSound;
        int deathFrame;
        bool jumpRelease;  // a charged release in mid-jump fires a Jump Attack
        bool jumpShots;    // Jump Attack fires in its frames 0 and 1
        bool idleClears;   // both one-shot flags cleared in any other action
        bool clearsSecond; // outside the shot frames the second one-shot flag is cleared (else the first)
    };
    const Row rows[] = {
        // id ready full  ready  shot  charged frames  wait land sound death release shots  idle   second
        {1,  40,   180,  1012,  1010, 1011,   1, 3,   4,   5,   1015,  2,    true,   true,  true,  false},  // Tavro
        {2,  40,   180,  1039,  1037, 1038,   0, 1,   5,   6,   1042,  2,    true,   true,  false, false},  // Bexil
        {3,  20,   80,   1027,  1025, 1026,   2, 3,   6,   7,   1030,  3,    false,  false, false, true},   // Sorrin
    };
    ASSERT_EQ(std::size(kHeroTraits), std::size(rows));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        const HeroTraits& t = HeroTraitsOf(r.id);
        EXPECT_EQ(t.id, r.id);
        EXPECT_EQ(t.readyAbove, r.readyAbove);
        EXPECT_EQ(t.fullAbove, r.fullAbove);
        EXPECT_EQ(t.readySound, r.readySound);
        EXPECT_EQ(t.shotSound, r.shotSound);
        EXPECT_EQ(t.chargedSound, r.chargedSound);
        EXPECT_EQ(t.shotFrom, r.shotFrom);
        EXPECT_EQ(t.shotTo, r.shotTo);
        EXPECT_EQ(t.landWait, r.landWait);
        EXPECT_EQ(t.land, r.land);
        EXPECT_EQ(t.landSound, r.landSound);
        EXPECT_EQ(t.deathFrame, r.deathFrame);
        EXPECT_EQ(t.jumpRelease, r.jumpRelease);
        EXPECT_EQ(t.jumpShots, r.jumpShots);
        EXPECT_EQ(t.idleClears, r.idleClears);
        EXPECT_TRUE(t.outside == (r.clearsSecond ? &ObjectDefaults::m_bOnce2 : &ObjectDefaults::m_bOnce));
        EXPECT_NE(t.fire, nullptr);
        EXPECT_NE(t.magic, nullptr);
    }
}

}  // namespace
