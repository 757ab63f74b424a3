// The records a stage part's map files hold and that the object model shares with the map:
// placements, tile properties, the bound-tile list, and the five map targets. Every record
// read from a file sits here with its size and offsets checked.
#pragma once

#include "platform/Win32.h"

#include <cstddef>
#include <cstdint>

// The layer and object-list selector. Heroes and almost all actors live in the game list.
enum MapTarget : int {
    MAP_BACKGROUND = 1,
    MAP_BACK = 3,
    MAP_GAME = 5,
    MAP_FRONT = 7,
    MAP_WATER = 9,
};

// One placed object in a ".gps" file; type classes fill one to spawn an object.
struct ObjectPlacement {
    std::uint32_t nTypeId;       // 0  the object's type
    std::int32_t nX;             // 4  world pixels
    std::int32_t nY;             // 8
    std::uint8_t byParam;        // 12 copied into the object's first placement parameter
    std::uint8_t byDifficulty;   // 13 lowest difficulty: 0 every, 1 normal and hard, 2 hard only
    std::uint8_t byParam2;       // 14 copied into the object's second placement parameter
    std::uint8_t byOption;       // 15 placement option 0..15
};
static_assert(sizeof(ObjectPlacement) == 16, "placement records are 16 bytes in the files");
static_assert(offsetof(ObjectPlacement, byParam) == 12 && offsetof(ObjectPlacement, byOption) == 15,
              "placement fields sit where the files have them");

// Solid faces of a tile.
enum TileFace : std::uint8_t {
    TILE_FACE_RIGHT = 0x01,
    TILE_FACE_BOTTOM = 0x02,
    TILE_FACE_LEFT = 0x04,
    TILE_FACE_TOP = 0x08,
};

// Tile flags.
enum TileFlag : std::uint8_t {
    TILE_SLOPE_DOWN = 0x01,       // slope falling to the right
    TILE_NOT_ON_STAIRS = 0x04,    // a landing floor that does not hold an object on stairs
    TILE_SLOPE_UP = 0x08,         // slope rising to the right
    TILE_LANDING = 0x40,          // a floor handled by the landing and slope rule
    TILE_ANIMATED = 0x80,         // an animated cell
};

// One record per tile number of a map's tile set, from its ".pro" file.
struct TileProperty {
    std::uint8_t byFaces;         // 0 solid faces (TileFace)
    std::uint8_t byTopInset;      // 1 floor lies this far below the cell top (also a slope's base height)
    std::uint8_t byLeftInset;     // 2
    std::uint8_t byBottomInset;   // 3
    std::uint8_t byRightInset;    // 4
    std::uint8_t byFlags;         // 5 TileFlag
    std::uint8_t bySlopeRun;      // 6 horizontal pixels per pixel of height on a slope
    std::uint8_t byDrawMode;      // 7 copied into the tile set
    std::uint16_t wNextTile;      // 8 what an animated cell holding this tile becomes next
};
static_assert(sizeof(TileProperty) == 10, "tile property records are 10 bytes in the files");
static_assert(offsetof(TileProperty, wNextTile) == 8, "the next tile sits at byte 8");

// How far below its cell's top edge the surface of a landing floor lies, dx pixels right of
// the cell's left edge: 0 for a flat floor; for a slope its top inset, less (rising to the
// right) or more (falling to the right) one pixel every slope-run pixels. A slope whose run
// is 0 lies flat at its top inset.
inline int LandingSurfaceDepth(const TileProperty& p, int dx) {
    const bool up = (p.byFlags & TILE_SLOPE_UP) != 0, down = (p.byFlags & TILE_SLOPE_DOWN) != 0;
    if (!up && !down) return 0;
    if (p.bySlopeRun == 0) return p.byTopInset;
    const int rise = dx / p.bySlopeRun;
    return up ? p.byTopInset - rise : p.byTopInset + rise;
}

// The cells under a rectangle: at most 100, row by row. One per map, overwritten by every query.
constexpr int BOUND_TILE_MAX = 100;
struct BoundTileList {
    RECT rcCell[BOUND_TILE_MAX];          // world pixels
    std::uint32_t nTile[BOUND_TILE_MAX];  // the cell's tile value
    std::uint32_t nCount;
    std::uint32_t nTarget;                // the MapTarget asked for
};
