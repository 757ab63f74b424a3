// A stage part's map files: the map package (".mxp"), tile-map files with their animations,
// tile-property files (".pro"), placement files (".gps") and picture-layer files (".lxy"),
// and a whole map written together with its tile bitmaps. Every count the files state can be
// set apart from what follows it, so tests can write broken files too.
#pragma once

#include "tools/datawriter/Pictures.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace datawriter {

// The five maps, in drawing order.
enum MapLayer { kMapBackground, kMapBack, kMapGame, kMapFront, kMapWater, kMapLayers };

// ---------------------------------------------------------------- tile maps

struct TileAnimation {
    std::uint32_t ticks = 1;     // animation counter steps per frame
    std::uint32_t pause = 0;
    std::uint32_t third = 0;
    std::uint32_t pingPong = 0;
    std::vector<std::uint32_t> frames;
    std::int64_t statedFrames = -1;  // the frame count written; -1: the real one
};

struct TileMapFile {
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
    std::vector<std::int32_t> cells;       // row by row, written as they stand
    bool animationBlock = true;            // false: the file ends right after the cells
    std::vector<TileAnimation> animations;
    std::int64_t statedAnimations = -1;
};
std::vector<std::uint8_t> TileMapBytes(const TileMapFile& map);

// ---------------------------------------------------------------- tile properties

enum TilePropertyBits : std::uint8_t {
    kFaceRight = 0x01, kFaceBottom = 0x02, kFaceLeft = 0x04, kFaceTop = 0x08,
    kSlopeDown = 0x01, kNotOnStairs = 0x04, kSlopeUp = 0x08, kLanding = 0x40, kAnimated = 0x80,
};

struct TileProp {
    std::uint8_t faces = 0;
    std::uint8_t topInset = 0, leftInset = 0, bottomInset = 0, rightInset = 0;
    std::uint8_t flags = 0;
    std::uint8_t slopeRun = 0;
    std::uint8_t drawMode = 0;  // 0 opaque, 1 keyed, 2 none, 3 half, 4 half keyed
    std::uint16_t nextTile = 0;
};

struct TilePropertyFile {
    std::uint32_t animatedCells = 0;
    std::uint32_t columns = 0;   // the tile grid the records were made for
    std::uint32_t rows = 0;
    std::vector<TileProp> records;  // written as they stand
};
std::vector<std::uint8_t> TilePropertyBytes(const TilePropertyFile& file);

// ---------------------------------------------------------------- placements

struct Placement {
    std::uint32_t type = 0;
    std::int32_t x = 0, y = 0;
    std::uint8_t param = 0, difficulty = 0, param2 = 0, option = 0;
};

struct PlacementFile {
    std::vector<std::uint32_t> typeIds;
    std::vector<Placement> placements;
    std::int64_t statedTypeIds = -1;
    std::int64_t statedPlacements = -1;
};
std::vector<std::uint8_t> PlacementBytes(const PlacementFile& file);

// ---------------------------------------------------------------- picture layers

struct LayerPlacement {
    std::uint32_t picture = 1;  // numbered from 1
    std::int32_t x = 0, y = 0;
};

struct LayerList {
    std::vector<std::string> pictures;  // each in a 260-byte field; 260 characters or more fill it unterminated
    std::vector<LayerPlacement> placements;
    std::int64_t statedPictures = -1;
    std::int64_t statedPlacements = -1;
};
std::vector<std::uint8_t> LayerBytes(const LayerList& layer);

// ---------------------------------------------------------------- map packages

struct PackagedMap {
    std::uint32_t tileWidth = 0, tileHeight = 0;  // both 0 (or either): the map is absent
    std::uint32_t columns = 0, rows = 0;          // the header's size fields, which the game replaces
    std::string bitmap;                           // paths as the game opens them; 260 or more characters fill the field
    std::string map;
    std::int32_t parallaxX = 100, parallaxY = 100;  // percent; the game map has none
    std::uint32_t period = 0;                       // tile animation period in ms
};

struct MapPackage {
    std::uint32_t version = 1001;
    std::string layerName;
    std::array<PackagedMap, kMapLayers> maps;
};
std::vector<std::uint8_t> MapPackageBytes(const MapPackage& package);

// ---------------------------------------------------------------- whole maps

// A picture of `across` x `down` tiles, each `width` x `height`, coloured by colour(tile, x, y)
// with x and y inside the tile.
Picture TileSheet(int across, int down, int width, int height,
                  const std::function<std::uint32_t(int tile, int x, int y)>& colour);

// One map of a stage part with everything beside it.
struct StageMapLayer {
    std::uint32_t tileWidth = 32, tileHeight = 32;
    Picture sheet;                 // the tile bitmap, written as a 24-bit BMP
    TileMapFile map;
    TilePropertyFile properties;
    PlacementFile placements;
    std::int32_t parallaxX = 100, parallaxY = 100;
    std::uint32_t period = 0;
};

struct StageMap {
    std::string folder = "Data\\Stage1";  // as the game names it
    std::string name = "stage1";          // the package is folder\name.mxp
    std::array<std::optional<StageMapLayer>, kMapLayers> maps;  // the game map must be there
    LayerList layer;                      // written when the background map is there; its
    std::vector<Picture> layerPictures;   // pictures are named by the writer
};

// The package's path and the paths it names: folder\name_<map>.bmp, folder\name_<map>.map
// (with .gps and .pro beside it), folder\name.lay for the layer (read as name.lxy) and
// folder\name_layerN.bmp for its pictures.
std::string StageMapPackagePath(const StageMap& stage);
std::string StageMapFilePath(const StageMap& stage, MapLayer layer);
MapPackage StageMapPackage(const StageMap& stage);
// Writes every file below `root` (Windows paths made host paths); false with the reason.
bool WriteStageMap(const std::string& root, const StageMap& stage, std::string& error);

// A small map all of whose files are sound: a 20 x 15 game map of 32 x 32 tiles over a
// sheet of 4 x 2 tiles (tile 0 empty, 1 a solid block, 2 a landing floor, 3 a slope, 4 and 5
// a two-step animated tile), ground along its bottom row, one placement of type 1.
StageMap SmallStageMap();

}  // namespace datawriter
