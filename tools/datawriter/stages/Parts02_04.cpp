// Stage 1's boss part and stage 2, the wind canyon.
//
// Part 2: the clearing at the heart of the misty forest where Vantrix, the knight in blue, keeps
// watch; a short walk between the trees with a heart on the way, a rise, then the clearing. Part 3: the wind canyon, a desert path of slopes, gaps and a pool, cobras,
// scorpions, sand hells and archers, cacti, a rolling stone, a stepping stone over a chasm, a
// jail with two villagers opened by a switch beside an iron door, chests and coins, and Dorvan
// guarding the canyon's end. Part 4: the canyon's floor, where the stone golem Tekmor waits
// beyond a dune.
#include "tools/datawriter/stages/Plans.h"

namespace datawriter::partkit {
namespace {

enum : int {
    kSpearman = 4, kSwordsman = 5, kArcher = 6, kCovra = 15, kHawk = 16, kDorvan = 17, kAirman = 19, kScorpion = 20,
    kSandHell = 21, kVantrix = 14, kTekmor = 18, kArcher2 = 200,
    kMan = 10, kWoman = 11, kAged = 12, kChest = 47, kCrate = 87, kGold = 152, kSilver = 153, kHeart = 154,
    kHeart2 = 156, kScroll = 158, kRedPotion = 96, kCard = 93,
    kCloud0 = 50, kCloud1 = 51, kTree = 89, kStatue = 91, kPillar = 106,
    kRollingStone = 88, kCactus = 261, kDuneL1 = 119, kDuneL2 = 120, kDuneR1 = 121, kDuneR2 = 122, kBone = 124,
    kMovingStone = 117, kSwitch = 257, kJail = 259, kDoor = 264, kTurn = 204,
};
constexpr std::uint8_t kFacingLeft = 9;
constexpr int kHeartHeight = 90;  // a heart hangs at a hero's height over the ground

Thing Put(int type, int x, int y = kDrop, std::uint8_t option = 0) { return Thing{type, x, y, option, {}}; }
Thing Param(int type, int x, int y, int param) {
    Thing t = Put(type, x, y);
    t.params[0] = param;
    return t;
}

// Columns to pixels.
constexpr int Px(int columns) { return columns * kTile; }

// A giant boss standing on the ground at x: drawn from its position down, its feet 316 pixels
// below it (its frame is 320 high), placed with its feet on the ground so that it does not hang
// in the air while it speaks.
Thing Giant(const PartPlan& plan, int type, int x) { return Put(type, x, SurfaceAt(plan, x) - 316); }

// A mid-boss standing on the ground at x, as the ground enemies are drawn: its feet 96 pixels
// below its position.
Thing Standing(const PartPlan& plan, int type, int x) { return Put(type, x, SurfaceAt(plan, x) - 96); }

// A dune: drawn from its position down and to the right, its foot on the ground.
Thing Dune(const PartPlan& plan, int type, int x) {
    const int height = type == kDuneL1 || type == kDuneR1 ? 48 : 64;
    return Put(type, x, SurfaceAt(plan, x) - height);
}

}  // namespace

PartPlan PlaceholderArena(int number, Theme theme, int keyType) {
    PartPlan plan;
    plan.number = number;
    plan.theme = theme;
    plan.ground = {{Ground::Run, 40, 2}};
    plan.things = {number % 2 ? Standing(plan, keyType, Px(30)) : Giant(plan, keyType, Px(30))};
    plan.tune = number % 8;
    return plan;
}

PartPlan PlanOfPart2() {
    PartPlan plan;
    plan.number = 2;
    plan.theme = Theme::Forest;
    // The walk in (20 columns), a step up to the clearing, the clearing (40). Nothing stands over
    // the clearing's floor: a giant walking under a ledge would be lifted onto it.
    plan.ground = {{Ground::Run, 20, 2}, {Ground::SlopeUp, 6, 1}, {Ground::Run, 40, 2}};
    const int clearing = Px(26);
    plan.things = {
        Put(kTree, 260, kOnGround), Put(kCloud0, 500, 60), Put(kTree, 420, kOnGround), Put(kStatue, 640, kOnGround),
        Put(kGold, 300), Put(kSilver, 332), Put(kHeart, 560, kGroundY - 90), Put(kChest, 760),
        Put(kPillar, clearing - 40, kOnGround), Put(kCloud1, clearing + 500, 40),
        Put(kPillar, clearing + Px(30), kOnGround),
    };
    // Vantrix waits at the clearing's east side, facing the heroes.
    plan.things.push_back(Giant(plan, kVantrix, clearing + Px(20)));
    plan.heroX = 128;
    plan.tune = 7;
    return plan;
}

PartPlan PlanOfPart3() {
    PartPlan plan;
    plan.number = 3;
    plan.theme = Theme::Desert;
    plan.ground = {
        {Ground::Run, 18, 2},                         // 0: the canyon's mouth
        {Ground::SlopeUp, 6, 2}, {Ground::Run, 12, 2},  // 18: up to a shelf
        {Ground::Pit, 3, 2},                          // 36: a crack in the shelf
        {Ground::Run, 14, 2},                         // 39
        {Ground::SlopeDown, 6, 2}, {Ground::Run, 10, 2},  // 53: down to the floor
        {Ground::Water, 3, 2},                        // 69: a spring's pool
        {Ground::Run, 15, 2},                         // 72
        {Ground::Wall, 2, 2},                         // 87: a fallen block
        {Ground::Run, 16, 2},                         // 89: the jail and the door
        {Ground::Pit, 9, 2},                          // 105: the chasm, a stone travelling over it
        {Ground::Run, 8, 2},                          // 114
        {Ground::Ledge, 6, 4}, {Ground::Run, 10, 2},   // 122: a ledge over the path
        {Ground::Run, 30, 2},                         // 138: Dorvan's ground
    };
    const int shelf = kGroundY - 2 * kTile;
    plan.things = {
        // The canyon's mouth: a cactus, coins, a cobra between two turning walls, a dune whose sand
        // pushes whoever crosses it on.
        Put(kCloud0, 600, 50), Put(kGold, 260), Put(kSilver, 292), Put(kCrate, 380),
        Put(kTurn, 420, kOnGround), Put(kCovra, 480), Put(kCactus, 520), Put(kTurn, 560, kOnGround),
        Put(kMan, 300), Put(kScorpion, 620), Dune(plan, kDuneR1, 660),
        // The shelf: an archer, a hawk overhead, a scroll.
        Put(kTurn, Px(24), shelf), Put(kArcher, Px(30)), Put(kScroll, Px(28), 200),
        Put(kHawk, Px(33), 120, kFacingLeft), Put(kBone, Px(26)),
        // Beyond the crack: a sand hell in the sand, a rolling stone down the slope.
        Put(kSandHell, Px(44)), Put(kGold, Px(46)), Put(kSilver, Px(47)), Put(kRollingStone, Px(51), 200),
        Put(kChest, Px(49)),
        // The floor: a scorpion before the pool, coins over it, a woman by the spring.
        Put(kTurn, Px(60), kOnGround), Put(kScorpion, Px(64)),
        Put(kGold, Px(70), 300), Put(kGold, Px(72), 300), Put(kWoman, Px(76)), Put(kCactus, Px(80)),
        Put(kAirman, Px(82), 60, kFacingLeft), Dune(plan, kDuneL1, Px(80)),
        // The switch on the fallen block, where a shot from the path reaches it; past the block the
        // jail with two villagers, and an iron door on the way.
        Put(kSwitch, Px(87) + 12, kGroundY - 2 * kTile - 48), Put(kHeart, Px(90), kGroundY - 90),
        Put(kJail, Px(92), kGroundY - 112), Put(kAged, Px(93) + 16), Put(kMan, Px(94)),
        Put(kCovra, Px(97)), Put(kDoor, Px(100), kGroundY - 160),
        // The chasm: a stone travels across and back (two pixels a step, 200 each way), from the
        // near bank's edge to the far bank's.
        Param(kMovingStone, Px(104) + 24, kGroundY - 24, 6), Put(kHawk, Px(110), 100, kFacingLeft),
        // The last stretch: archers on the ledge and under it, a sand hell, a potion.
        Put(kArcher2, Px(124)), Put(kTurn, Px(118), kOnGround), Put(kSwordsman, Px(128)), Put(kTurn, Px(136), kOnGround),
        Put(kSandHell, Px(134)), Put(kRedPotion, Px(125), kGroundY - 4 * kTile - 40), Dune(plan, kDuneR2, Px(140)),
        Put(kCard, Px(142)), Put(kBone, Px(146)),
    };
    // Dorvan, the tiger of the canyon.
    plan.things.push_back(Standing(plan, kDorvan, Px(160)));
    plan.heroX = 128;
    plan.tune = 1;
    return plan;
}

PartPlan PlanOfPart4() {
    PartPlan plan;
    plan.number = 4;
    plan.theme = Theme::Desert;
    plan.ground = {
        {Ground::Run, 14, 2}, {Ground::SlopeUp, 4, 1}, {Ground::Run, 10, 2}, {Ground::SlopeDown, 4, 1},
        {Ground::Run, 34, 2},
    };
    const int floor = Px(32);
    plan.things = {
        Put(kCactus, 340), Put(kGold, 420), Put(kSilver, 452), Dune(plan, kDuneR2, 520),
        Put(kHeart2, 640, SurfaceAt(plan, 640) - kHeartHeight), Put(kBone, floor - 80),
        Put(kCloud0, floor + 200, 40),
    };
    // Tekmor, the stone golem, at the floor's east side.
    plan.things.push_back(Giant(plan, kTekmor, Px(56)));
    plan.heroX = 128;
    plan.tune = 2;
    return plan;
}

}  // namespace datawriter::partkit
