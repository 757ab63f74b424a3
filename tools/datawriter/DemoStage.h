// The demo's stage parts as the game plays them. Part 1, the misty forest: a sky and distant
// mountains behind two rows of trees that scroll at their own depths, mist and clouds drifting,
// a path over grass and earth with a slope up to a ridge and down again, a pool to jump, a
// ruined stone wall to climb, a cave whose roof stops a jump, walking soldiers kept to their
// beats by hidden turning walls, an archer, a falcon and a flying man, trees, statues and
// pillars, coins, a crate and a chest to break open, a scroll and a heart, three villagers to
// rescue, and at the end the forest's guardian, whose death clears the part. Its sound list,
// music and the guardian's dialogue come with it; the scene that follows is the stage's
// prologue scene (DemoScenes.h).
#pragma once

#include "tools/datawriter/StagePart.h"

#include <set>
#include <string>

namespace datawriter {

// Where things are in part 1, in world pixels.
namespace stage1 {
constexpr int kTile = 32;
constexpr int kColumns = 160, kRows = 15;  // 5120 x 480
constexpr int kGround = 416;               // the surface of the path
constexpr int kRidge = 352;                // the surface of the ridge
constexpr int kRidgeLeft = 1024, kRidgeRight = 2048;  // its slopes' outer feet
constexpr int kPoolLeft = 2432, kPoolRight = 2496;    // the pool: a kill zone, a respawn mark before it
constexpr int kRespawnX = 2304;
constexpr int kWallLeft = 2816, kWallRight = 2880, kWallTop = 352;  // the stone wall on the path
constexpr int kCaveLeft = 3200, kCaveRight = 3584, kCaveRoof = 192;  // the roof's underside
constexpr int kHeroStartX = 128;
constexpr int kGuardianX = 4544;  // where the mid-boss is placed
constexpr int kEastWall = 5056;   // nothing passes this
}  // namespace stage1

// The whole of part 1; `spawns` tells what each type may spawn, so that the part declares it.
// False, with the reason, when its music cannot be made.
bool DemoStagePart1(const SpawnTable& spawns, StagePart& part, std::string& error);

// The numbers of the demo's stage parts: 1 to 16.
std::set<int> DemoPartNumbers();

// Writes the demo stage parts `parts` (all of them unless told) below `root`, each with the
// dialogue its key character speaks as it wakes. The parts share the sprite folder and the sound
// files: what one part wrote, the next does not write again.
bool WriteDemoStages(const std::string& root, const SpawnTable& spawns, std::string& error,
                     const std::set<int>& parts = DemoPartNumbers());

}  // namespace datawriter
