// The kit the demo's stage parts 2 to 16 are built from. A part is written down as a plan: its
// theme (which decides the tiles, the far layers and the colours), its ground as a run of
// stretches from west to east (flat path, slopes, pits, pools, walls, ledges), what is placed
// on it, and where the heroes start. BuildPart turns a plan into the whole part as the game
// loads it (StagePart.h): the tile maps with their properties, the far layers, the water map,
// a kill zone and a respawn mark for every pit and pool, the sound list, the music and the
// sprites of every type the part can meet, and the part's declared spawn closure.
#pragma once

#include "tools/datawriter/StagePart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datawriter::partkit {

constexpr int kTile = 32;
constexpr int kRows = 15;          // 480 pixels high, as part 1
constexpr int kGroundRow = 13;     // the surface of a flat stretch: y = 416
constexpr int kGroundY = kGroundRow * kTile;

enum class Theme { Forest, Village, Desert, Sea, Castle, Cave, Snow, Temple };

// A gap (pit or pool) of more than three columns is more than a hero's jump: put a platform
// over it. Every gap gets kill zones, a respawn mark before it and turning walls on its banks.
enum class Ground {
    Run,        // flat path
    SlopeUp,    // up one step of `height` rows (kept for the rest of the part)
    SlopeDown,  // down again
    Pit,        // a gap with a kill zone in it; the heroes come back before it
    Water,      // a pool: water drawn over a pit
    Wall,       // a wall of `height` rows standing on the path (to jump or climb)
    Ledge,      // a floating ledge of `height` rows above the path (the path goes on under it);
                // keep ledges out of a boss's reach: a giant walking under one is lifted onto it
};

struct Stretch {
    Ground kind = Ground::Run;
    int columns = 8;  // how long, in tiles
    int height = 2;   // rows, for slopes, walls and ledges
};

// Where a thing stands: `y` in world pixels, or one of these. A type's frames decide where its
// feet are from its position: on the position for the standing scenery and the triggers (so
// kOnGround), 96 pixels below it for the ground enemies and villagers, the frame's height below it
// for what is drawn from its corner; those are placed at SurfaceAt(x) less that height, or dropped.
// Bosses and mid-bosses are best placed on the ground: they wake and speak as soon as a hero comes
// near, and nothing moves while they speak.
constexpr int kOnGround = -1;  // y = the surface under x
constexpr int kDrop = -2;      // high above x: it falls to whatever is under it once it is in view;
                               // in the first view, kShortDrop above the ground, a short fall
constexpr int kShortDrop = 116;  // the forest's things start this far above the path
constexpr int kScreenWidth = 640;

struct Thing {
    int type = 0;
    int x = 0;
    int y = kOnGround;
    std::uint8_t option = 0;      // 9: facing left
    std::int32_t params[4] = {};  // placement parameters, where the type reads them: the first, the
                                  // second, the third (the placement's difficulty byte); 0..255
};

struct PartPlan {
    int number = 2;  // 1..16
    Theme theme = Theme::Forest;
    std::vector<Stretch> ground;
    std::vector<Thing> things;  // the heroes (types 1, 2, 3) are added at heroX by BuildPart
    int heroX = 128;
    int tune = 0;  // which of the demo's tunes the part's music plays
};

// The surface y at world x of a plan's ground (for kOnGround and for tests).
int SurfaceAt(const PartPlan& plan, int x);
// The part's width in pixels.
int PartWidth(const PartPlan& plan);
// Whether world x is on the screen when the part begins (the view follows the heroes from heroX).
bool InFirstView(const PartPlan& plan, int x);

// The whole part from its plan; `spawns` tells what each type may spawn. False with the reason.
bool BuildPart(const PartPlan& plan, const SpawnTable& spawns, StagePart& part, std::string& error);

// The plan of demo part `number` (2..16); part 1 has its own builder (DemoStage.h).
PartPlan DemoPartPlan(int number);

}  // namespace datawriter::partkit
