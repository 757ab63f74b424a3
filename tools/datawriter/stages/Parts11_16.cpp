// Stages 6 to 8 of the demo: the desert of the jackal god (parts 11 and 12), the coast and the
// demon's castle (13 and 14), the cave and the temple of the sun (15 and 16).
//
// Type ids placed here, by family (what they spawn comes with them):
//   mid-bosses and bosses: 36 lubrecht, 37 anubis, 39 gaddoryn, 40 dembor, 41 dembor2, 42 ra
//   monsters and flyers:   4, 5, 15, 16, 19, 20, 21, 24, 25, 26, 29, 30, 33, 34, 35, 38, 67, 68, 72, 81, 82, 83,
//                          84, 200
//   villagers:             7, 8, 9 (possessed), 10, 11, 12 (in jails and on the way)
//   mechanisms:            94, 108, 109 (jump pad, side springs), 256 (quiz), 257 (switch), 259 (jail),
//                          260 (kick ball), 264 (door)
//   platforms:             77, 99, 100, 112, 117, 129, 130, 133, 272, 273, 274, 275, 276, 277
//   props:                 43, 44, 45, 46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65,
//                          66, 73, 74, 75, 76, 89, 91, 103, 104, 105, 106, 110, 111, 113, 114, 115, 118, 123, 126,
//                          128, 131, 132, 134, 135, 136, 137, 139, 140, 141, 142, 143, 144, 145, 146, 278, 301,
//                          302, 303
//   items and boxes:       47, 87, 93, 95, 96, 97, 98, 152, 153, 154, 156, 158, 159
//   scenery:               69, 70, 71, 116, 119, 120, 121, 122, 124, 127, 138, 148, 267
//   traps:                 85, 92, 250, 261, 265, 268, 271
//   hidden:                205 (the deep oasis pool), 206 (the coast's turning walls)
#include "tools/datawriter/stages/Plans.h"

#include <algorithm>

namespace datawriter::partkit {
namespace {

constexpr std::uint8_t kFaceLeft = 9;

// Type ids by name, as the parts below use them.
enum : int {
    kSpearman = 4, kSwordsman = 5, kPossessedMan = 7, kPossessedWoman = 8, kPossessedAged = 9, kMan = 10,
    kWoman = 11, kAged = 12, kCovra = 15, kHawk = 16, kAirman = 19, kScorpion = 20, kSandhell = 21,
    kMarineman = 24, kMarineman2 = 25, kBadfish = 26, kAfopis = 29, kMummy = 30, kKranot = 33, kLumba = 34,
    kPharaohMummy = 35, kLubrecht = 36, kAnubis = 37, kSaltorn = 38, kGaddoryn = 39, kDembor = 40, kDembor2 = 41,
    kRa = 42, kNormalBox = 43, kPillarMini = 44, kWall02 = 45, kStatue = 46, kItemBox = 47, kWall00 = 48,
    kWall01 = 49, kCloud0 = 50, kCloud1 = 51, kCloud2 = 52, kCloud3 = 53, kCloud4 = 54, kPillarL = 55,
    kPillarR = 56, kEndDoor = 57, kEndDoor2 = 58, kStair0G = 59, kStair0F = 60, kStair0GT = 61, kStair0FT = 62,
    kStair1G = 63, kStair1F = 64, kStair1GT = 65, kStair1FT = 66, kPot = 67, kFalcon = 68, kFlameRight = 69,
    kFlameLeft = 70, kFlameFront = 71, kBadMummy = 72, kStairs1 = 73, kStairs1Top = 74, kStairs2 = 75,
    kStairs2Top = 76, kStepStone = 77, kAmon = 81, kBug = 82, kPiranha = 83, kPiranha2 = 84, kSnapTrap = 85,
    kCrate = 87, kTree = 89, kStatue0 = 91, kCard = 93, kJumpPad = 94, kExtraLife = 95, kRedPotion = 96,
    kBluePotion = 97, kPoison = 98, kCarpet = 99, kWornCarpet = 100, kStatue1 = 103, kStatue2 = 104,
    kStatue3 = 105, kPillar = 106, kSpringL = 108, kSpringR = 109, kWomanStatue = 110, kVillageStone = 111,
    kSmokeStone2 = 112, kHouse = 113, kTower = 114, kHut = 115, kGoo = 116, kMovingStone2 = 117, kCactus = 118,
    kDuneL1 = 119, kDuneL2 = 120, kDuneR1 = 121, kDuneR2 = 122, kSphinx = 123, kBone = 124, kPalm = 126,
    kStoneHead = 128, kShakingTree = 127, kStoneGlint = 138, kMovingStone4 = 129, kFirebird = 130, kMushroom = 131,
    kStalagmite = 132, kSmokeStone5 = 133, kIdol = 134, kChest = 135, kBell = 136, kCastle = 137,
    kBossStone1 = 139, kBossStone2 = 140, kBossStone3 = 141, kBossStone4 = 142, kOrangePillar = 143,
    kCoral = 144, kCoral2 = 145, kBigCoral = 146, kWaves = 148, kFireTrap = 92, kGold = 152, kSilver = 153,
    kHeart1 = 154, kHeart2 = 156, kScroll = 158, kUpdraft = 159, kArcher2 = 200, kTurnWall2 = 206,
    kWallArchL = 250, kQuiz = 256, kSwitch = 257, kJail = 259, kKickBall = 260, kBadCactus = 261, kDoor = 264,
    kFireTrapL = 265, kFireFlame = 267, kHolyStone1 = 268, kSignalLamp = 271, kBeltLLeft = 272,
    kBeltLCentre = 273, kBeltLRight = 274, kBeltRLeft = 275, kBeltRCentre = 276, kBeltRRight = 277,
    kDeepZone = 205,
    kQuizBoard = 278, kHoleL = 301, kHoleR = 302, kHoleUp = 303,
};

// Heights of the things placed by their top-left corner (their sprites are drawn from there).
constexpr int kDoorHeight = 160, kJailHeight = 112, kSwitchHeight = 48, kPadHeight = 40, kSpringHeight = 64;
constexpr int kBallHeight = 40, kFlameHeight = 64, kFrontFlameHeight = 72, kFireFlameHeight = 96;
constexpr int kQuizHeight = 80, kBeltWidth = 64, kCarpetTop = 4, kSmokeTop = 8;
// The platforms over the pits and pools ride this far above the banks: a hero stepping on them
// stays clear of the gap's kill zones, which begin at the banks' height.
constexpr int kRideStep = 16;
constexpr int kDeepWidth = 64, kDeepInset = 16, kDeepRise = 24;  // a kill zone's width; see Deep
// The heroes walk this far into a boss part before its hall: they stand on the ground before
// the boss sees them and speaks.
constexpr int kApproach = 10;
constexpr int kVillagerFeet = 96;  // a villager's feet below its position
constexpr int kWalkerFeet = 96;    // a ground enemy's (and a mid-boss's) feet below its position
// Items in a boss's hall are put just above its floor: while the boss speaks nothing falls.
constexpr int kItemLift = 40;
// A giant boss is drawn down from its position, its feet this far below it: placed with its feet
// on the ground, it stands there from the first step (and does not hang in the air while it speaks).
constexpr int kGiantFeet = 316;

// A plan written from west to east: each stretch is added where the last one ended, and things
// are placed by world x, their y taken from the ground already laid.
class Route {
public:
    Route(int number, Theme theme, int tune) {
        plan_.number = number;
        plan_.theme = theme;
        plan_.tune = tune;
    }
    // Adds a stretch; returns the world x where it begins.
    int Lay(Ground kind, int columns, int height = 2) {
        const int x = column_ * kTile;
        plan_.ground.push_back({kind, columns, height});
        column_ += columns;
        return x;
    }
    int Here() const { return column_ * kTile; }
    int Floor(int x) const { return SurfaceAt(plan_, x); }

    void Put(int type, int x, int y = kOnGround, std::uint8_t option = 0, std::int32_t param = 0) {
        Thing t;
        t.type = type;
        t.x = x;
        t.y = y;
        t.option = option;
        t.params[0] = param;
        plan_.things.push_back(t);
    }
    // A ground walker or flyer that comes at the heroes from the east.
    void Foe(int type, int x, int y = kDrop) { Put(type, x, y, kFaceLeft); }
    // A mid-boss standing on the surface under x, facing west.
    void Guard(int type, int x) { Put(type, x, Floor(x) - kWalkerFeet, kFaceLeft); }
    // A thing drawn from its top-left corner, standing on the surface under x.
    void Stand(int type, int x, int height, std::int32_t param = 0) { Put(type, x, Floor(x) - height, 0, param); }
    // Coins in a row, hanging at a hero's height above the surface (they fall onto it).
    void Coins(int x, int count) {
        for (int i = 0; i < count; ++i) Put(i % 3 == 2 ? kSilver : kGold, x + i * 32, kDrop);
    }
    // A jail on the ground with villagers inside, its switch to the west and a door to the east.
    void Rescue(int switchX, int jailX, int doorX, std::initializer_list<int> villagers) {
        Stand(kSwitch, switchX, kSwitchHeight);
        Jail(jailX, doorX, villagers);
    }
    // A block two rows high with a switch on it, where the heroes' shots from the path reach it.
    void SwitchOnBlock() {
        const int x = Lay(Ground::Wall, 2, 2);
        Stand(kSwitch, x + 12, kSwitchHeight);
    }
    // The jail with its villagers and the door, the switch elsewhere.
    void Jail(int jailX, int doorX, std::initializer_list<int> villagers) {
        Stand(kJail, jailX, kJailHeight);
        int i = 0;
        for (int villager : villagers) Put(villager, jailX + 28 + 20 * i++, Floor(jailX) - kVillagerFeet);  // inside
        Stand(kDoor, doorX, kDoorHeight);
    }
    // Kill zones without the smoke of a hero's return over the pool without platforms that
    // begins at `left`: a hero sinking in deep water comes back on the bank without a puff. They
    // stand a little above the kit's own zones of the pool, so that a falling hero meets them
    // first, and keep clear of its banks, so that a hero on the edge does not touch them.
    void Deep(int left, int columns) {
        const int right = left + columns * kTile - kDeepInset, top = Floor(left - kTile) - kDeepRise;
        for (int x = left + kDeepInset; x < right; x += kDeepWidth)
            Put(kDeepZone, std::min(x + kDeepWidth / 2, right - kDeepWidth / 2), top);
    }
    PartPlan Done(int heroX = 128) {
        plan_.heroX = heroX;
        return std::move(plan_);
    }

private:
    PartPlan plan_;
    int column_ = 0;
};

}  // namespace

// Part 11: over the dunes to the tomb of the jackal god, where the horned brute keeps watch.
PartPlan PlanOfPart11() {
    Route r(11, Theme::Desert, 11);
    // The way in: cacti, a sphinx, coins and a box to break.
    const int start = r.Lay(Ground::Run, 16);
    r.Put(kCactus, start + 320);
    r.Put(kCloud2, start + 500, 90);
    r.Put(kCloud3, start + 1400, 70);
    r.Put(kSphinx, start + 640);
    r.Coins(start + 240, 4);
    r.Put(kItemBox, start + 420, kDrop);
    r.Foe(kScorpion, start + 420 + 300);
    r.Put(kBone, start + 860, kDrop);
    // Up a dune that drifts the heroes on.
    const int dune = r.Lay(Ground::SlopeUp, 4, 1);
    r.Stand(kDuneR1, dune + 16, 48);
    const int sands = r.Lay(Ground::Run, 12);
    r.Foe(kMummy, sands + 180);
    r.Foe(kSandhell, sands + 260);
    r.Put(kCactus, sands + 330);
    // A dune that drifts the heroes back, well before the pit's edge: on the edge it would keep
    // them off the stone.
    r.Stand(kDuneL1, sands + 40, 48);
    r.Put(kSnapTrap, sands + 200, kDrop);
    r.Foe(kBug, sands + 300, r.Floor(sands) - 200);
    // A sand pit with a stone gliding across it.
    const int pit = r.Lay(Ground::Pit, 6);
    r.Put(kMovingStone2, pit - 48, r.Floor(pit - 32) - kRideStep, 0, 6);  // 2 pixels a step, legs of 200
    // The prisoners of the tomb's guards: hit the switch twice, the jail opens, the door rises.
    const int yard = r.Lay(Ground::Run, 14);
    // The switch stands well clear of the pit: the heroes turn back west of it to hit it.
    r.Rescue(yard + 140, yard + 230, yard + 400, {kMan, kWoman});
    r.Foe(kPossessedMan, yard + 350);
    const int wall = r.Lay(Ground::Wall, 2, 2);
    r.Put(kHeart1, wall + 32, r.Floor(wall) - 80);
    // Pots and the great snake among ruins.
    const int ruins = r.Lay(Ground::Run, 14);
    r.Put(kPillarMini, ruins + 60);
    r.Foe(kPot, ruins + 200);
    r.Foe(kAfopis, ruins + 300);
    r.Foe(kBadMummy, ruins + 420);
    r.Put(kBadCactus, ruins + 150, kDrop);
    r.Put(kStatue2, ruins + 380);
    r.Put(kCrate, ruins + 100, kDrop);
    // A deep oasis pool, then a high ledge reached by a jump pad.
    const int oasis = r.Lay(Ground::Water, 3);
    r.Deep(oasis, 3);
    const int foot = r.Lay(Ground::Run, 6);
    r.Stand(kJumpPad, foot + 64, kPadHeight);
    const int ledge = r.Lay(Ground::Ledge, 6, 3);
    r.Put(kExtraLife, ledge + 96, kDrop);
    r.Put(kScroll, ledge + 40, kDrop);
    r.Foe(kPharaohMummy, ledge + 160);
    const int hall = r.Lay(Ground::Run, 10);
    r.Put(kPillarMini, hall + 40);
    r.Foe(kBug, hall + 200, r.Floor(hall) - 220);
    r.Stand(kSpringR, hall + 280, kSpringHeight);
    r.Stand(kDuneR2, hall + 120, 64);
    // A wide pit crossed on crumbling stones: keep moving.
    const int gap = r.Lay(Ground::Pit, 7);
    r.Put(kSmokeStone2, gap + 8, r.Floor(gap - 32) - kRideStep - kSmokeTop);
    r.Put(kSmokeStone2, gap + 120, r.Floor(gap - 32) - kRideStep - kSmokeTop);
    const int down = r.Lay(Ground::SlopeDown, 4, 1);
    r.Stand(kDuneL2, down + 32, 64);
    // The tomb's gate and its watchman.
    const int gate = r.Lay(Ground::Run, 24);
    r.Put(kHeart2, gate + 100, r.Floor(gate) - 80);
    r.Put(kBluePotion, gate + 160, kDrop);
    r.Put(kPillarL, gate + 360);
    r.Put(kEndDoor, gate + 440);
    r.Put(kPillarR, gate + 520);
    r.Put(kSphinx, gate + 250);
    // He waits on the sand east of the gate, standing from the first: he wakes as the heroes come
    // near, and while he speaks nothing moves (dropped, he would hang in the air).
    r.Guard(kLubrecht, gate + 660);
    return r.Done();
}

// Part 12: the jackal god in the tomb's great hall.
PartPlan PlanOfPart12() {
    Route r(12, Theme::Desert, 12);
    r.Lay(Ground::Run, kApproach);
    const int hall = r.Lay(Ground::Run, 34);
    r.Put(kPillarL, hall + 96);
    r.Put(kPillarR, hall + 34 * kTile - 96);
    r.Put(kBossStone1, hall + 260);
    r.Put(kBossStone2, hall + 400);
    r.Put(kBossStone3, hall + 640);
    r.Put(kBossStone4, hall + 780);
    r.Stand(kFlameFront, hall + 200, kFrontFlameHeight);
    r.Stand(kFireFlame, hall + 900, kFireFlameHeight);
    r.Stand(kFlameRight, hall + 40, kFlameHeight + 140);
    r.Stand(kFlameLeft, hall + 34 * kTile - 100, kFlameHeight + 140);
    r.Put(kEndDoor2, hall + 34 * kTile - 220);
    r.Put(kRedPotion, hall + 300, r.Floor(hall) - kItemLift);
    r.Put(kCard, hall + 200, r.Floor(hall) - kItemLift);
    r.Put(kAnubis, hall + 620, r.Floor(hall + 620) - kGiantFeet, kFaceLeft);
    return r.Done();
}

// Part 13: the coast, its piers and conveyor jetties, and the wind sorcerer on the cliff.
PartPlan PlanOfPart13() {
    Route r(13, Theme::Sea, 13);
    const int beach = r.Lay(Ground::Run, 16);
    r.Put(kCoral, beach + 300);
    r.Put(kCoral2, beach + 420);
    r.Put(kCloud4, beach + 600, 100);
    r.Put(kCloud0, beach + 1300, 60);
    r.Stand(kKickBall, beach + 360, kBallHeight);
    r.Coins(beach + 200, 3);
    r.Foe(kMarineman, beach + 460);
    r.Put(kWornCarpet, beach + 900, r.Floor(beach) - 120);  // a worn rug on a drying line: stand and it tears
    // Two villagers walk the beach between turning walls; a possessed one comes at them.
    r.Put(kTurnWall2, beach + 40);
    r.Put(kTurnWall2, beach + 16 * kTile - 40);
    r.Put(kAged, beach + 160, kDrop);
    r.Foe(kPossessedWoman, beach + 380);
    // A bay crossed on a flying carpet.
    const int bay = r.Lay(Ground::Water, 8);
    r.Put(kWaves, bay, r.Floor(bay - 32) + 8);
    r.Put(kCarpet, bay - 64, r.Floor(bay - 32) - kRideStep - kCarpetTop, 0, 7);  // 2 pixels a step, legs of 300
    r.Foe(kPiranha, bay + 120, r.Floor(bay - 32) + 20);
    r.Foe(kBadfish, bay + 200, r.Floor(bay - 32) - 100);
    const int pier = r.Lay(Ground::Run, 12);
    r.Put(kBigCoral, pier + 100);
    r.Put(kHoleL, pier + 260);
    r.Foe(kMarineman2, pier + 300);
    r.Put(kPoison, pier + 200, kDrop);
    r.Put(kBluePotion, pier + 240, kDrop);
    // A conveyor jetty that runs the heroes east across the water.
    const int jetty = r.Lay(Ground::Water, 8);
    r.Put(kWaves, jetty, r.Floor(jetty - 32) + 8);
    const int jettyY = r.Floor(jetty - 32) - kRideStep;
    r.Put(kBeltRLeft, jetty, jettyY, 0, 1);
    r.Put(kBeltRCentre, jetty + kBeltWidth, jettyY, 0, 1);
    r.Put(kBeltRCentre, jetty + 2 * kBeltWidth, jettyY, 0, 1);
    r.Put(kBeltRRight, jetty + 3 * kBeltWidth, jettyY, 0, 1);
    r.Foe(kPiranha2, jetty + 160, jettyY + kRideStep + 20);
    // The fishing village: the switch drops the jail, the door lets the heroes on. The switch
    // stands on a block by the landing, where the heroes' shots from the path reach it (on the
    // ground it is lower than a shot flies); the hut and the stone east of it would stop them.
    r.Lay(Ground::Run, 6);
    r.SwitchOnBlock();
    const int village = r.Lay(Ground::Run, 14);
    r.Jail(village + 4, village + 184, {kWoman, kMan});
    r.Foe(kPossessedAged, village + 124);
    r.Put(kVillageStone, village + 140);
    r.Put(kHoleUp, village + 264);
    r.Put(kHut, village + 324);
    r.Stand(kSpringL, village + 14 * kTile - 64, kSpringHeight, 1);
    // A jetty running against them, then a stepping stone over the last water.
    const int back = r.Lay(Ground::Water, 8);
    const int backY = r.Floor(back - 32) - kRideStep;
    r.Put(kBeltLLeft, back, backY);
    r.Put(kBeltLCentre, back + kBeltWidth, backY);
    r.Put(kBeltLCentre, back + 2 * kBeltWidth, backY);
    r.Put(kBeltLRight, back + 3 * kBeltWidth, backY);
    r.Foe(kKranot, back + 200, backY + kRideStep + 10);
    const int rocks = r.Lay(Ground::Run, 8);
    r.Put(kCoral, rocks + 80);
    r.Put(kHoleR, rocks + 180);
    r.Put(kCard, rocks + 120, kDrop);
    const int sound = r.Lay(Ground::Water, 7);
    r.Put(kStepStone, sound - 96, r.Floor(sound - 32) - kRideStep, 0, 0);  // moves east while stood on
    r.Put(kWaves, sound, r.Floor(sound - 32) + 8);
    r.Put(kUpdraft, sound + 120, r.Floor(sound - 32) - 150);
    // Up the cliff by the stairs to the sorcerer.
    const int cliff = r.Lay(Ground::SlopeUp, 3, 2);
    r.Put(kStairs1, cliff + 48);
    const int top = r.Lay(Ground::Run, 24);
    r.Put(kStairs1Top, top + 48);
    r.Put(kMovingStone4, top + 200, r.Floor(top) - 140, 0, 26);  // rises and sinks: a lift to the coins above
    r.Coins(top + 230, 3);
    r.Put(kHeart1, top + 360, r.Floor(top) - 80);
    r.Put(kCoral2, top + 640);
    r.Guard(kGaddoryn, top + 480);
    return r.Done();
}

// Part 14: the demon's castle yard, its bell and its treasure.
PartPlan PlanOfPart14() {
    Route r(14, Theme::Castle, 14);
    r.Lay(Ground::Run, kApproach);
    const int yard = r.Lay(Ground::Run, 36);
    r.Put(kCastle, yard + 560);
    r.Put(kWall00, yard + 80);
    r.Put(kWall01, yard + 36 * kTile - 100);
    r.Put(kWall02, yard + 200);
    r.Put(kBell, yard + 340);
    r.Put(kIdol, yard + 820);
    r.Put(kChest, yard + 920);
    r.Put(kPillarMini, yard + 1020);
    r.Put(kStair0G, yard + 140);
    r.Put(kStair0F, yard + 140);
    r.Put(kStair0GT, yard + 1060);
    r.Put(kStair0FT, yard + 1060);
    r.Stand(kFlameRight, yard + 40, kFlameHeight + 120);
    r.Stand(kFlameLeft, yard + 36 * kTile - 100, kFlameHeight + 120);
    r.Put(kHeart2, yard + 260, r.Floor(yard) - 80);
    r.Put(kRedPotion, yard + 300, r.Floor(yard) - kItemLift);
    r.Put(kNormalBox, yard + 400);
    r.Put(kDembor, yard + 700, r.Floor(yard + 700) - kGiantFeet, kFaceLeft);
    return r.Done();
}

// Part 15: the last village, the caves under the mountain and the demon waiting on foot.
PartPlan PlanOfPart15() {
    Route r(15, Theme::Cave, 15);
    // The last village, in the great cavern under the mountain: its statue of the mother, its
    // houses and palms.
    const int street = r.Lay(Ground::Run, 22);
    r.Put(kHouse, street + 300);
    r.Put(kTower, street + 520);
    r.Put(kPalm, street + 210);  // clear of the quiz board at the cave's mouth
    r.Put(kWomanStatue, street + 760);
    r.Put(kStoneHead, street + 120);
    r.Put(kTree, street + 40);
    r.Put(kStatue0, street + 860);
    r.Put(kStatue1, street + 940);
    r.Stand(kShakingTree, street + 560, 128);
    r.Put(kGoo, street + 240, kDrop);
    r.Foe(kSpearman, street + 420);
    r.Foe(kFalcon, street + 500, r.Floor(street) - 260);
    r.Put(kWoman, street + 200, kDrop);
    // The quiz board at the mouth of the cave.
    const int mouth = r.Lay(Ground::Run, 10);
    r.Put(kQuizBoard, mouth - 20);
    r.Stand(kQuiz, mouth + 60, kQuizHeight);
    r.Put(kStair1G, mouth + 280);
    r.Put(kStair1F, mouth + 280);
    // Into the cave: mushrooms, stalagmites, a firebird to ride over the chasm.
    const int cave = r.Lay(Ground::Run, 12);
    r.Put(kMushroom, cave + 60);
    r.Put(kStalagmite, cave + 200);
    r.Stand(kHolyStone1, cave + 300, 96);
    r.Foe(kLumba, cave + 260);
    r.Foe(kCovra, cave + 340);
    r.Put(kFireTrap, cave + 120, kDrop);
    const int chasm = r.Lay(Ground::Pit, 8);
    // 2 pixels a step, legs of 300; its back (the part it carries on) a short hop above the bank,
    // its body clear of the bank's rock so that it can fly.
    r.Put(kFirebird, chasm - 96, r.Floor(chasm - 32) - 48, 0, 7);
    r.Foe(kAmon, chasm + 120, r.Floor(chasm - 32) - 200);
    const int hall = r.Lay(Ground::Run, 14);
    r.Stand(kWallArchL, hall + 14 * kTile - 112, 104);
    r.Foe(kHawk, hall + 240);
    r.Foe(kArcher2, hall + 320);
    r.Stand(kSignalLamp, hall + 120, 120);
    r.Put(kStoneGlint, hall + 200, r.Floor(hall) - 56);
    r.Put(kMushroom, hall + 380);
    r.Put(kItemBox, hall + 60, kDrop);
    // A worn carpet and two crumbling stones over the underground river.
    const int river = r.Lay(Ground::Water, 9);
    r.Put(kWornCarpet, river + 8, r.Floor(river - 32) - kRideStep - kCarpetTop);
    r.Put(kSmokeStone5, river + 112, r.Floor(river - 32) - kRideStep - kSmokeTop);
    r.Put(kSmokeStone5, river + 200, r.Floor(river - 32) - kRideStep - kSmokeTop);
    const int gallery = r.Lay(Ground::Run, 12);
    r.Stand(kFireTrapL, gallery + 200, 48);
    r.Foe(kSwordsman, gallery + 300);
    r.Foe(kAirman, gallery + 360, r.Floor(gallery) - 250);
    r.Put(kStairs2, gallery + 120);
    r.Put(kStairs2Top, gallery + 260);
    r.Put(kStalagmite, gallery + 30);
    r.Put(kSaltorn, gallery + 250, kDrop, kFaceLeft);
    // The demon's cavern.
    const int lair = r.Lay(Ground::Run, 30);
    r.Put(kHeart1, lair + 120, r.Floor(lair) - 80);
    r.Put(kCard, lair + 180, kDrop);
    r.Put(kStalagmite, lair + 260);  // clear of the demon: dropped onto it he would stand on its tip
    r.Put(kMushroom, lair + 880);
    r.Guard(kDembor2, lair + 600);
    return r.Done();
}

// Part 16: the sun god in his temple.
PartPlan PlanOfPart16() {
    Route r(16, Theme::Temple, 16);
    const int way = r.Lay(Ground::Run, kApproach);
    r.Put(kOrangePillar, way + 160);
    const int temple = r.Lay(Ground::Run, 36);
    r.Put(kOrangePillar, temple + 100);
    r.Put(kOrangePillar, temple + 36 * kTile - 100);
    r.Put(kPillar, temple + 300);
    r.Put(kStatue, temple + 200);
    r.Put(kStatue3, temple + 820);
    r.Put(kEndDoor2, temple + 980);
    r.Put(kStair1GT, temple + 420);
    r.Put(kStair1FT, temple + 420);
    r.Stand(kFireFlame, temple + 40, kFireFlameHeight);
    r.Stand(kFireFlame, temple + 36 * kTile - 120, kFireFlameHeight);
    r.Put(kCloud0, temple + 300, 80);
    r.Put(kCloud1, temple + 900, 50);
    r.Put(kHeart2, temple + 240, r.Floor(temple) - 80);
    r.Put(kBluePotion, temple + 180, r.Floor(temple) - kItemLift);
    r.Put(kRa, temple + 700, r.Floor(temple + 700) - kGiantFeet, kFaceLeft);
    return r.Done();
}

}  // namespace datawriter::partkit
