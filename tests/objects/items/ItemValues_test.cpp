// The items' and boxes' documented values, typed in from their tables: the defaults of every
// type, and what each pick-up asks and gives.
#include "objects/items/ItemRows.h"
#include "objects/items/Items.h"
#include "tests/objects/support/TypedRows.h"

#include <iterator>

namespace {

using namespace kztest;

// Default action 5, no mirror; the floating members start airborne (tile bits 8).
const Typed kItems[] = {
    // id  name               base       cat ord flags                          hp     att speed act life tiles
    {47,  "itembox",          kGround,   5,  1,  kN,                            10000, 1,  7.0f},
    {87,  "1st_box00",        kGround,   5,  1,  kN,                            10000, 1,  7.0f},
    {93,  "com_card00",       kGround,   8,  1,  kN,                            10000, 0,  7.0f},
    {95,  "com_1pplus",       kGround,   8,  0,  kN,                            10000, 0,  7.0f},
    {96,  "com_redposion",    kGround,   8,  1,  kN,                            10000, 0,  7.0f},
    {97,  "com_blueposion",   kGround,   8,  1,  kN,                            100,   0,  7.0f},
    {98,  "com_blackposion",  kGround,   8,  1,  kN,                            10000, 0,  7.0f},
    {152, "gold",             kGround,   8,  1,  kN,                            10000, 0,  7.0f},
    {153, "silver",           kGround,   8,  1,  kN,                            10000, 0,  7.0f},
    {154, "heart1",           kFloating, 8,  2,  kN,                            1,     0,  7.0f, 5,  0,   8},
    {156, "heart2",           kFloating, 8,  0,  kN,                            1,     0,  7.0f, 5,  0,   8},
    {158, "magicscroll",      kGround,   8,  1,  kN,                            10000, 0,  7.0f},
    {159, "angelitem",        kFloating, 8,  1,  kN | ROW_HURT | ROW_SPARE,     10000, 0,  0.0f, 5,  0,   8},
};

TEST(ItemValues, TheRowsAreTheDocumentedDefaults) { ExpectFamily(kItems, kItemRows); }

// The pick-up table: the delay that holds an item back, when it is used up, the box a hero
// touches it with, the condition and the change, the flash, the sound, hit points -1, and
// whether it falls (the ground base's Move) or stays (none).
TEST(ItemValues, ThePickups) {
    const PickupRule documented[] = {
        {.id = 152, .delay = Delay::EveryCall, .spent = Spent::Never, .byAttackBox = false, .gain = Gain::Gold,
         .heal = 0, .flash = true, .sound = 1007, .usedUp = false, .falls = true},  // gold
        {.id = 153, .delay = Delay::EveryCall, .spent = Spent::Never, .byAttackBox = false, .gain = Gain::Silver,
         .heal = 0, .flash = true, .sound = 1007, .usedUp = false, .falls = true},  // silver
        {.id = 158, .delay = Delay::None, .spent = Spent::Never, .byAttackBox = false, .gain = Gain::Scroll,
         .heal = 0, .flash = true, .sound = 0, .usedUp = false, .falls = true},  // the scroll: no sound
        {.id = 93, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = false, .gain = Gain::Card,
         .heal = 0, .flash = true, .sound = 1005, .usedUp = true, .falls = true},  // the card
        {.id = 95, .delay = Delay::None, .spent = Spent::NotPositive, .byAttackBox = false, .gain = Gain::Life,
         .heal = 0, .flash = true, .sound = 1008, .usedUp = true, .falls = false},  // the extra life
        {.id = 96, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = true, .gain = Gain::FullHp,
         .heal = 0, .flash = true, .sound = 1006, .usedUp = true, .falls = true},  // the red potion
        {.id = 97, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = true, .gain = Gain::MoreHp,
         .heal = 0, .flash = true, .sound = 1006, .usedUp = true, .falls = true},  // the blue potion
        {.id = 98, .delay = Delay::TargetCall, .spent = Spent::Negative, .byAttackBox = true, .gain = Gain::Poison,
         .heal = 0, .flash = true, .sound = 1009, .usedUp = true, .falls = true},  // the poison
        {.id = 154, .delay = Delay::None, .spent = Spent::Never, .byAttackBox = false, .gain = Gain::Heart,
         .heal = 1, .flash = false, .sound = 0, .usedUp = false, .falls = false},  // heart1
        {.id = 156, .delay = Delay::None, .spent = Spent::Never, .byAttackBox = false, .gain = Gain::Heart,
         .heal = 3, .flash = false, .sound = 0, .usedUp = false, .falls = false},  // heart2
    };
    EXPECT_EQ(std::size(kPickups), std::size(documented));
    for (const PickupRule& d : documented) {
        SCOPED_TRACE(d.id);
        const PickupRule& r = PickupRuleOf(d.id);
        EXPECT_EQ(r.delay, d.delay);
        EXPECT_EQ(r.spent, d.spent);
        EXPECT_EQ(r.byAttackBox, d.byAttackBox);
        EXPECT_EQ(r.gain, d.gain);
        EXPECT_EQ(r.heal, d.heal);
        EXPECT_EQ(r.flash, d.flash);
        EXPECT_EQ(r.sound, d.sound);
        EXPECT_EQ(r.usedUp, d.usedUp);
        EXPECT_EQ(r.falls, d.falls);
    }
}

}  // namespace
