// Stages 3, 4 and 5 of the demo: the desert (parts 5 and 6: the dunes with the wolf warrior at
// their end, then the scorpion's pit), the caves (parts 7 and 8: the rock giant's tunnels, then
// the insect queen's hall) and the sea shore (parts 9 and 10: the reef with the sea lord, then
// the anemone's lagoon).
//
// Types these parts place (the kit adds the heroes, the kill zones and the respawn marks; what
// they spawn comes with them: arrows, laser waves, rolling stones, water balls, runners, bugs,
// the queen's fire, eggs and their gas, the scorpion's ground blast, coins and potions...):
//   part 5:  10 11 15 16 19 20 21 22 47 68 87 92 94 99 119 120 121 122 124 152 153 154 158 204 250
//            251 257 259 261 262 264 268 269 270
//   part 6:  23 124 154 156 289 290 291 292 293 299 300
//   part 7:  6 12 27 29 33 34 47 67 77 81 85 87 88 90 95 101 102 109 127 129 138 152 153 156 168
//            200 204 252 253 257 259 263 265 266 271
//   part 8:  13 69 70 71 154
//   part 9:  4 5 10 11 24 25 26 30 31 47 72 83 84 97 108 117 133 148 152 153 154 159 163 164 165
//            204 257 259 264
//   part 10: 32 148 154 282 283 297 298
#include "tools/datawriter/stages/Plans.h"

namespace datawriter::partkit {
namespace {

constexpr std::uint8_t kLeft = 9;  // the option that makes a placed thing face left

// Type ids by name, as these parts use them.
enum : int {
    // villagers and hidden marks
    kMan = 10, kWoman = 11, kAged = 12, kTurn = 204,
    // monsters
    kSpearman = 4, kSwordsman = 5, kArcher = 6, kCobra = 15, kHawk = 16, kScorpion = 20, kSandhell = 21,
    kMarineman = 24, kMarineman2 = 25, kBadfish = 26, kAfopis = 29, kMummy = 30, kKranot = 33, kLumba = 34,
    kSaltorn = 38, kPot = 67, kBadMummy = 72, kPotArcher = 200,
    // flyers
    kAirman = 19, kFalcon = 68, kAmon = 81, kPiranha = 83, kPiranha2 = 84,
    // traps
    kSnapTrap = 85, kBoulder = 88, kFloorFire = 92, kBall = 101, kWorm = 102, kTurretL = 250, kTurretR = 251,
    kTurretUp = 252, kTurretDown = 253, kCactus = 261, kWallFireL = 265, kWallFireR = 266, kHolyStone1 = 268,
    kHolyStone2 = 269, kHolyStone3 = 270, kSignalLamp = 271,
    // crushers
    kGate = 90, kDownTrap = 262, kGate2 = 263,
    // platforms
    kSteppingStone = 77, kCarpet = 99, kSeaStone = 117, kCaveStone = 129, kSmokeStone = 133,
    // mechanisms
    kJumpPad = 94, kSpringR = 109, kSpringL = 108, kSwitch = 257, kJail = 259, kDoor = 264,
    // items
    kChest = 47, kCrate = 87, kCard = 93, kOneUp = 95, kBluePotion = 97, kGold = 152, kSilver = 153,
    kHeart = 154, kBigHeart = 156, kScroll = 158, kAngel = 159,
    // the wreck's notes and a glint of frost
    kNote1 = 163, kNote2 = 164, kNote3 = 165, kFrost = 168,
    // scenery
    kFlameRight = 69, kFlameLeft = 70, kFlameFront = 71, kDuneL1 = 119, kDuneL2 = 120, kDuneR1 = 121,
    kDuneR2 = 122, kBone = 124, kAniTree = 127, kGlowStone = 138, kWaves = 148,
    // the key characters and their parts
    kWulfo = 22, kBrandok = 27, kMordo = 31, kQueen = 13, kScolpi = 23, kAnemon = 32,
    kAnemonSide = 282, kAnemonUp = 283, kAnemonSideRev = 297, kAnemonUpRev = 298, kScolpiBody = 289,
    kScolpiElbow = 290, kScolpiHand = 291, kScolpiHead = 292, kScolpiTail = 293, kScolpiHandRev = 299,
    kScolpiTailRev = 300,
};

// Heights of the things that stand where they are placed, drawn from their position down.
constexpr int kTurretHeight = 104, kLampHeight = 120, kHolyStoneHeight = 96, kWallFireHeight = 48;
constexpr int kDuneHeight1 = 48, kDuneHeight2 = 64, kGateHeight = 192, kGate2Height = 160, kDownTrapHeight = 96;
constexpr int kDoorHeight = 160, kJailHeight = 112, kTreeHeight = 128, kGlowStoneHeight = 56;
constexpr int kFlameHeight = 64, kFrontFlameHeight = 72, kCarpetTop = 4, kSwitchHeight = 48;
// The platforms that cross the gaps ride this far above the banks: a hero steps up onto them and
// never dips below the water's surface.
constexpr int kRideStep = 16;
// A slab of the cave's roof, this many rows over the path, its underside this far below its top.
constexpr int kRoofRows = 8, kSlabDepth = 14;
// A worm in a rock's face: placed this far west of the face and this far below the rock's top.
constexpr int kWormReach = 40, kWormDepth = 8;

// A plan written from west to east: each stretch returns where it starts, so that what stands on
// it is placed from there; the builder keeps the height of the path as slopes change it.
class Layout {
public:
    Layout(int number, Theme theme, int tune) {
        plan_.number = number;
        plan_.theme = theme;
        plan_.tune = tune;
    }

    // A stretch of `columns` tiles; returns its west end in pixels.
    int Add(Ground kind, int columns, int height = 2) {
        const int start = x_;
        plan_.ground.push_back({kind, columns, height});
        x_ += columns * kTile;
        if (kind == Ground::SlopeUp) level_ += height;
        if (kind == Ground::SlopeDown) level_ -= height;
        return start;
    }

    // The surface of the path here (the path's level at the end of the stretches so far).
    int Surface() const { return kGroundY - level_ * kTile; }

    void Put(int type, int x, int y = kOnGround, std::uint8_t option = 0, std::int32_t first = 0,
             std::int32_t second = 0) {
        Thing thing;
        thing.type = type;
        thing.x = x;
        thing.y = y;
        thing.option = option;
        thing.params[0] = first;
        thing.params[1] = second;
        plan_.things.push_back(thing);
    }
    // A walker kept between two turning walls.
    void Patrol(int type, int x, int from, int to, std::uint8_t option = 0) {
        Put(kTurn, from);
        Put(type, x, kDrop, option);
        Put(kTurn, to);
    }
    // A row of coins.
    void Coins(int x, int y, int count) {
        for (int i = 0; i < count; ++i) Put(i % 3 == 2 ? kSilver : kGold, x + i * 32, y);
    }
    // A villager held by a jail that hangs over the path, and the switch that drops it.
    void Jail(int x, int villager, int switchX) {
        HangingJail(x, villager);
        Switch(switchX);
    }
    void HangingJail(int x, int villager) {
        const int top = Surface() - kJailHeight - 64;
        Put(kJail, x, top);
        Put(villager, x + 24, top - 100);
    }
    // A block two rows high with a switch on it, where the heroes' shots from the path reach it.
    void SwitchOnBlock() {
        const int x = Add(Ground::Wall, 2, 2);
        Put(kSwitch, x + 12, Surface() - 2 * kTile - kSwitchHeight);
    }
    void BarredDoor(int x) { Put(kDoor, x, Surface() - kDoorHeight); }
    // A switch standing on the path: two blows turn it on, and it opens the doors and jails in view.
    void Switch(int x) { Put(kSwitch, x, Surface() - kSwitchHeight); }
    // A door that bars the path, with its switch just before it.
    void Door(int x) {
        Switch(x - 80);
        Put(kDoor, x, Surface() - kDoorHeight);
    }

    PartPlan Done() { return std::move(plan_); }

private:
    PartPlan plan_;
    int x_ = 0;
    int level_ = 0;
};

}  // namespace

// Stage 3, the desert: dunes that push, cacti that bite, scorpions and cobras in the sand,
// arrow slits in a ruined wall, a flying carpet over a chasm, and at the end the wolf warrior.
PartPlan PlanOfPart5() {
    Layout l(5, Theme::Desert, 1);
    // The way in: sand, coins, a crate and a cactus by the path.
    int x = l.Add(Ground::Run, 20);
    l.Coins(x + 260, kGroundY - 80, 4);
    l.Put(kCrate, x + 480, kDrop);
    l.Put(kBone, x + 560, kDrop);
    l.Patrol(kScorpion, x + 520, x + 420, x + 620);
    // A left-pushing dune on a long stretch with a cobra and a hawk on a rock.
    x = l.Add(Ground::Run, 16);
    l.Put(kDuneL1, x + 40, l.Surface() - kDuneHeight1);
    l.Patrol(kCobra, x + 380, x + 260, x + 480);
    l.Put(kCactus, x + 220, kDrop);
    l.Put(kHawk, x + 460, kDrop, kLeft);
    // Up onto a rise; a falcon dives from the sky.
    x = l.Add(Ground::SlopeUp, 4, 1);
    l.Put(kFalcon, x + 200, 90, kLeft, 1);
    x = l.Add(Ground::Run, 14);
    l.Put(kChest, x + 80, kDrop);
    l.Put(kSandhell, x + 250, kDrop);
    l.Put(kFloorFire, x + 360, kDrop, 0, 3);
    // A narrow crack to jump.
    x = l.Add(Ground::Pit, 3);
    x = l.Add(Ground::Run, 12);
    l.Patrol(kScorpion, x + 220, x + 100, x + 340, kLeft);
    l.Put(kHeart, x + 300, l.Surface() - 90);
    // The ruined wall: a turret in its face, another that shoots back the other way once passed.
    x = l.Add(Ground::Run, 6);
    l.Put(kTurretL, x + 96, l.Surface() - kTurretHeight, 0, 3);
    x = l.Add(Ground::Wall, 2, 2);
    x = l.Add(Ground::Run, 14);
    l.Put(kTurretR, x + 8, l.Surface() - kTurretHeight, 0, 4);
    l.Put(kAirman, x + 300, 60, kLeft);
    l.Coins(x + 200, l.Surface() - 120, 3);
    l.Put(kDuneR2, x + 200, l.Surface() - kDuneHeight2);
    // The blessed stones bar the way: strike them down.
    l.Put(kHolyStone1, x + 360, l.Surface() - kHolyStoneHeight);
    l.Put(kHolyStone2, x + 400, l.Surface() - kHolyStoneHeight);
    // Down again to a villager held in a cage, and a door that the same switch opens.
    x = l.Add(Ground::SlopeDown, 4, 1);
    // One switch, on a fallen block the heroes meet first, drops the cage and raises the door.
    x = l.Add(Ground::Run, 8);
    l.HangingJail(x + 60, kWoman);
    l.SwitchOnBlock();
    x = l.Add(Ground::Run, 10);
    l.Put(kCactus, x + 120, kDrop);
    l.BarredDoor(x + 224);
    l.Put(kScroll, x + 284, l.Surface() - 60);
    // The chasm, crossed on a flying carpet.
    x = l.Add(Ground::Run, 2);
    l.Put(kCarpet, x, l.Surface() - kRideStep - kCarpetTop, 0, 6);
    x = l.Add(Ground::Pit, 7);
    x = l.Add(Ground::Run, 16);
    l.Put(kDuneL2, x + 96, l.Surface() - kDuneHeight2);
    l.Patrol(kCobra, x + 300, x + 180, x + 460, kLeft);
    l.Put(kHolyStone3, x + 470, l.Surface() - kHolyStoneHeight);
    // A falling block over the path; a jump pad before it throws the heroes up to a ledge of
    // treasures.
    x = l.Add(Ground::Run, 8);
    l.Put(kDownTrap, x + 80, l.Surface() - kDownTrapHeight - 240, 0, 0);
    l.Put(kJumpPad, x + 8, kDrop);
    x = l.Add(Ground::Ledge, 8, 2);
    l.Coins(x + 40, l.Surface() - 2 * kTile - 80, 5);
    x = l.Add(Ground::Run, 12);
    l.Jail(x + 60, kMan, x + 240);
    l.Patrol(kScorpion, x + 300, x + 160, x + 380);
    l.Put(kDuneR1, x + 200, l.Surface() - kDuneHeight1);
    // The wolf warrior's ground: open sand, bones and a last heart before him.
    x = l.Add(Ground::Run, 30);
    l.Put(kBone, x + 120, kDrop);
    l.Put(kHeart, x + 200, l.Surface() - 90);
    l.Put(kWulfo, x + 620, kDrop);
    l.Put(kBone, x + 860, kDrop);
    return l.Done();
}

// Stage 3's boss: the giant scorpion in its pit, built from its parts. The heroes come from the
// west; the head, the part that takes the blows, is at the front, under the left claw and the
// second tail; the body, the elbow, the right claw and the first tail lie behind it.
PartPlan PlanOfPart6() {
    Layout l(6, Theme::Desert, 2);
    int x = l.Add(Ground::Run, 14);
    l.Put(kHeart, x + 300, l.Surface() - 90);
    l.Put(kBone, x + 380, kDrop);
    x = l.Add(Ground::Run, 46);
    const int ground = l.Surface();
    const int body = x + 540;
    l.Put(kScolpiBody, body, ground - 140);
    l.Put(kScolpi, body + 60, ground - 100);
    l.Put(kScolpiElbow, body - 60, ground - 240);
    l.Put(kScolpiHead, body - 170, ground - 140);
    l.Put(kScolpiHandRev, body - 300, ground - 250);
    l.Put(kScolpiHand, body + 300, ground - 250);
    l.Put(kScolpiTailRev, body - 240, 0);
    l.Put(kScolpiTail, body + 200, 0);
    l.Put(kBigHeart, x + 120, l.Surface() - 90);
    l.Put(kBone, body + 520, kDrop);
    return l.Done();
}

// Stage 4, the caves: crocodiles and clubmen, spirits in the dark, a signal lamp that sends out
// charging beasts, boulders and balls, gates that slam down, turrets in the roof and the floor,
// a stone that rides a shaft, and at the end the rock giant.
PartPlan PlanOfPart7() {
    Layout l(7, Theme::Cave, 3);
    int x = l.Add(Ground::Run, 18);
    l.Put(kGlowStone, x + 300, l.Surface() - kGlowStoneHeight);
    l.Put(kFrost, x + 340, l.Surface() - kGlowStoneHeight);  // a glint of frost on it
    l.Put(kCrate, x + 420, kDrop);
    l.Patrol(kLumba, x + 500, x + 380, x + 560);
    // A snapping trap in the floor, and a worm that sticks out of the face of a rock.
    x = l.Add(Ground::Run, 12);
    l.Put(kSnapTrap, x + 120, kDrop, 0, 0);
    l.Put(kAmon, x + 300, 120);
    l.Coins(x + 180, l.Surface() - 100, 3);
    x = l.Add(Ground::Wall, 2, 2);
    l.Put(kWorm, x - kWormReach, l.Surface() - 2 * kTile + kWormDepth, kLeft);
    x = l.Add(Ground::Run, 2);
    // The lamp: its runners charge along the tunnel; a pit to jump before it.
    x = l.Add(Ground::Run, 8);
    l.Put(kSignalLamp, x + 200, l.Surface() - kLampHeight, 0, 0);
    x = l.Add(Ground::Pit, 3);
    x = l.Add(Ground::Run, 7);
    l.Patrol(kKranot, x + 200, x + 80, x + 320);
    l.Put(kChest, x + 360, kDrop);
    // A turret hung under a slab of the roof, one in the floor.
    const int roof = l.Add(Ground::Ledge, 4, kRoofRows);
    l.Put(kTurretUp, roof + 32, l.Surface() - kRoofRows * kTile + kSlabDepth, 0, 2);
    l.Add(Ground::Run, 3);
    x = l.Add(Ground::Run, 10);
    l.Put(kTurretDown, x + 120, l.Surface() - 72, 0, 3);
    l.Put(kBall, x + 260, kDrop, kLeft);
    // The gate, then a jail with an old villager behind it.
    x = l.Add(Ground::Run, 16);
    l.Put(kGate, x + 80, l.Surface() - kGateHeight, 0, 0);
    l.Jail(x + 260, kAged, x + 420);
    l.Put(kAniTree, x + 440, l.Surface() - kTreeHeight);
    // A chasm crossed on a travelling stone.
    x = l.Add(Ground::Run, 2);
    l.Put(kCaveStone, x, l.Surface() - kRideStep, 0, 7);
    x = l.Add(Ground::Pit, 9);
    x = l.Add(Ground::Run, 8);
    l.Put(kAmon, x + 200, 140);
    // A crack with a stepping stone on its bank that carries whoever stands on it over it.
    l.Put(kSteppingStone, x + 8 * kTile - 32, l.Surface() - kRideStep, 0, 0);
    x = l.Add(Ground::Pit, 3);
    x = l.Add(Ground::Run, 14);
    l.Patrol(kAfopis, x + 300, x + 140, x + 440);
    l.Put(kBigHeart, x + 60, l.Surface() - 90);
    // Fire vents in the floor of a narrow pass, to be jumped; the pot with an archer in it.
    x = l.Add(Ground::Run, 12);
    l.Put(kWallFireR, x, l.Surface() - kWallFireHeight, 0, 2);
    l.Put(kPot, x + 260, kDrop);
    l.Put(kPotArcher, x + 260, kDrop, kLeft);
    l.Put(kWallFireL, x + 330, l.Surface() - kWallFireHeight, 0, 3);
    // A boulder rolls down a slope toward the heroes.
    x = l.Add(Ground::SlopeUp, 5, 2);
    x = l.Add(Ground::Run, 16);
    l.Put(kBoulder, x + 460, kDrop, kLeft, 0, 1);
    l.Put(kArcher, x + 300, kDrop, kLeft);
    l.Put(kOneUp, x + 120, l.Surface() - 90);
    l.Put(kAmon, x + 200, 100);
    x = l.Add(Ground::SlopeDown, 5, 2);
    // The last gate, a spring to throw back the careless, and the giant's hall.
    x = l.Add(Ground::Run, 10);
    l.Put(kGate2, x + 160, l.Surface() - kGate2Height, 0, 1);
    l.Put(kSpringR, x + 40, kDrop);
    l.Coins(x + 240, l.Surface() - 90, 3);
    x = l.Add(Ground::Run, 30);
    l.Put(kGlowStone, x + 100, l.Surface() - kGlowStoneHeight);
    l.Put(kBrandok, x + 640, kDrop);
    l.Put(kGlowStone, x + 900, l.Surface() - kGlowStoneHeight);
    return l.Done();
}

// Stage 4's boss: the insect queen in her torch-lit hall.
PartPlan PlanOfPart8() {
    Layout l(8, Theme::Cave, 4);
    int x = l.Add(Ground::Run, 12);
    // The hall's fires burn on its floor.
    l.Put(kFlameFront, x + 200, l.Surface() - kFrontFlameHeight);
    l.Put(kHeart, x + 320, l.Surface() - 90);
    x = l.Add(Ground::Run, 44);
    l.Put(kFlameRight, x + 40, l.Surface() - kFlameHeight);
    l.Put(kFlameLeft, x + 1300, l.Surface() - kFlameHeight);
    l.Put(kQueen, x + 760, l.Surface() - 300);
    return l.Done();
}

// Stage 5, the sea shore: sea soldiers and fish men hopping from the surf, piranhas leaping from
// the pools, stones that carry the heroes over the water, mummies washed up from a wreck, and at
// the end the sea lord.
PartPlan PlanOfPart9() {
    Layout l(9, Theme::Sea, 5);
    int x = l.Add(Ground::Run, 18);
    l.Coins(x + 240, l.Surface() - 80, 4);
    l.Patrol(kMarineman, x + 480, x + 360, x + 560, kLeft);
    // The first pool, with a piranha in it.
    x = l.Add(Ground::Water, 3);
    l.Put(kPiranha, x + 48, l.Surface() + 40, kLeft);
    x = l.Add(Ground::Run, 14);
    l.Put(kBadfish, x + 200, kDrop);
    l.Put(kChest, x + 300, kDrop);
    l.Patrol(kSpearman, x + 380, x + 260, x + 430);
    // A wide lagoon: a stone carries the heroes; a piranha leaps at them.
    x = l.Add(Ground::Run, 2);
    l.Put(kSeaStone, x, l.Surface() - kRideStep, 0, 7);
    x = l.Add(Ground::Water, 8);
    l.Put(kWaves, x, l.Surface() + 8);  // the swell on the lagoon, not in the sky
    l.Put(kPiranha2, x + 128, l.Surface() + 40);
    x = l.Add(Ground::Run, 14);
    l.Patrol(kMarineman2, x + 240, x + 120, x + 360);
    l.Put(kHeart, x + 80, l.Surface() - 90);
    l.Jail(x + 360, kMan, x + 200);
    // The wreck: mummies from its hold, a sailor's swordsman, a bad mummy and its flies.
    x = l.Add(Ground::SlopeUp, 4, 1);
    x = l.Add(Ground::Run, 16);
    l.Patrol(kMummy, x + 200, x + 80, x + 320, kLeft);
    l.Put(kBadMummy, x + 420, kDrop, kLeft);
    l.Put(kBluePotion, x + 120, l.Surface() - 60);
    // The wreck's music box still plays: its notes fly east at the mummies.
    l.Put(kNote1, x + 20, l.Surface() - 100);
    l.Put(kNote2, x + 40, l.Surface() - 70);
    l.Put(kNote3, x + 60, l.Surface() - 40);
    x = l.Add(Ground::SlopeDown, 4, 1);
    x = l.Add(Ground::Run, 12);
    l.Patrol(kSwordsman, x + 200, x + 60, x + 340);
    l.Door(x + 340);
    // Stones that smoke and sink under a standing hero over the second lagoon.
    x = l.Add(Ground::Water, 3);
    l.Put(kSmokeStone, x, l.Surface() - kRideStep - 8);
    x = l.Add(Ground::Run, 3);
    l.Put(kSpringL, x + 40, kDrop);
    x = l.Add(Ground::Water, 3);
    l.Put(kPiranha, x + 48, l.Surface() + 40, kLeft);
    x = l.Add(Ground::Run, 14);
    l.Patrol(kMarineman, x + 300, x + 180, x + 420, kLeft);
    l.Put(kAngel, x + 120, l.Surface() - 90);
    l.Jail(x + 440, kWoman, x + 200);
    // The sea lord on his beach.
    x = l.Add(Ground::Run, 30);
    l.Coins(x + 100, l.Surface() - 80, 3);
    l.Put(kMordo, x + 640, kDrop);
    return l.Done();
}

// Stage 5's boss: the giant anemone in its lagoon; its four arms fight, the first arm killed
// ends the battle.
PartPlan PlanOfPart10() {
    Layout l(10, Theme::Sea, 6);
    int x = l.Add(Ground::Run, 14);
    l.Put(kHeart, x + 300, l.Surface() - 90);
    x = l.Add(Ground::Run, 46);
    const int ground = l.Surface();
    const int body = x + 560;
    l.Put(kAnemon, body, ground - 200);
    l.Put(kAnemonSide, body - 300, ground - 130, 0, 1, 0);
    l.Put(kAnemonSideRev, body + 300, ground - 130, 0, 0, 1);
    l.Put(kAnemonUp, body - 80, 0);
    l.Put(kAnemonUpRev, body + 260, 0);
    return l.Done();
}

}  // namespace datawriter::partkit
