// The pieces every demo stage part is made of, part 1 and the parts built from plans alike: the
// fixed grain that textures tiles and pictures, a grid of map cells, far pictures shown as
// repeating maps, the water map over pools, still sprites and invisible triggers, the sound list
// with its voiced sounds, the three music tracks, and the sprites every part carries.
#pragma once

#include "tools/datawriter/DemoSprites.h"
#include "tools/datawriter/DemoSpriteParts.h"
#include "tools/datawriter/StagePart.h"

#include <cstdint>
#include <string>
#include <vector>

namespace datawriter::pieces {

constexpr int kTile = 32;
constexpr int kPanoramaWidth = 1024;  // the far pictures repeat every 1024 pixels

// A fixed pseudo-random value 0..255 for a point: texture without a random generator.
int Grain(int x, int y, int seed = 0);

// Cells of a map, row by row.
struct Cells {
    int columns, rows;
    std::vector<std::int32_t> cells;
    Cells(int c, int r) : columns(c), rows(r), cells(static_cast<std::size_t>(c * r), 0) {}
    void Set(int column, int row, std::int32_t tile) {
        if (column >= 0 && column < columns && row >= 0 && row < rows)
            cells[static_cast<std::size_t>(row * columns + column)] = tile;
    }
    std::int32_t At(int column, int row) const {
        if (column < 0 || column >= columns || row < 0 || row >= rows) return 0;
        return cells[static_cast<std::size_t>(row * columns + column)];
    }
    // A surface tile at `surfaceRow` of `column` and `fill` under it.
    void Ground(int column, int surfaceRow, std::int32_t top, std::int32_t fill) {
        Set(column, surfaceRow, top);
        for (int r = surfaceRow + 1; r < rows; ++r) Set(column, r, fill);
    }
};

// A map that shows a panorama picture as its tile set, repeated along its width.
StageMapLayer PanoramaMap(const Picture& panorama, int columns, int parallax);

// The water seen through over pools: each pool's columns [first, last) from its surface row down,
// its surface and its depth half blended over what is behind.
struct Pool {
    int first, last, surfaceRow;
};
StageMapLayer WaterMap(int columns, int rows, const std::vector<Pool>& pools);

// Still sprites: one frame of a painted canvas.
SpriteSpec Still(const Canvas& canvas, FrameLayout layout);
// Standing on the ground: the frame's bottom middle is the object's position.
FrameLayout Standing(int width, int height);
// A trigger: an invisible frame whose body box is the whole frame.
SpriteSpec Trigger(int width, int height, int offsetY);
// The kill zone's and the respawn mark's frames as every part has them.
constexpr int kKillZoneWidth = 64, kKillZoneHeight = 64;
void AddTriggerSprites(SpriteSet& sprites);

// The forest's far pictures: the sky with its mountains (a layer picture), the distant pines
// (the background map's panorama) and the nearer trees (the back map's).
Picture ForestSky();
Picture ForestFar();
Picture ForestNear();
// The forest's trees, statues, pillars and clouds.
void AddForestScenery(SpriteSet& sprites);

// The sound list every part has and its waves (made once, in the first stage's folder).
void AddStageSounds(StagePart& part);
// The sprites of the heroes, their shots, effects and magic, the enemies, the items and the
// villagers, with the sounds their actions start.
void AddStageSprites(SpriteSet& sprites);
// The three tracks: `tune` while the part is played, the battle and the fanfare. False when a
// track cannot be made.
bool AddStageMusic(StagePart& part, int tune, std::string& error);

}  // namespace datawriter::pieces
