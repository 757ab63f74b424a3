// The map files' binary layouts read from memory: the map package header, the placement
// files (".gps") and the tile-property files (".pro"). Each check says why a file is refused;
// the map turns a refusal into the end of the program. A tile-property file is never refused.
#pragma once

#include "stage/map/CKZMap.h"
#include "stage/map/MapRecords.h"

#include <vector>

// Type ids of placement files are flagged in a table of this many entries (ids 0..9998).
constexpr DWORD MAP_TYPE_ID_LIMIT = 9999;

enum class MapFileError {
    None,
    Short,           // the file ends before what it declares
    BadVersion,      // a map package that is not version 1001
    TypeIdTooLarge,  // a placement file declaring a type id of 9999 or more
};

// Version and header; every name is cut to a terminated string of its 260-byte field.
MapFileError ParseMapPackage(const std::vector<unsigned char>& bytes, MapPackHeader& out);

// The declared type ids and the placements.
MapFileError ParsePlacementFile(const std::vector<unsigned char>& bytes, std::vector<DWORD>& typeIds,
                                std::vector<ObjectPlacement>& placements);

// The animated-cell count, and the records into the start of `table`, which holds one
// record per tile of a tile set of `across` x `down` tiles: the file's grid is clamped to
// that one and that many records are read in one run. Records beyond them are left as they are.
// Nothing is refused: a file that ends early gives what it holds, a header word it lacks
// reads as 0, and the records it does not hold (a part of one included) are not read.
void ParseTilePropertyFile(const std::vector<unsigned char>& bytes, int across, int down,
                           std::vector<TileProperty>& table, DWORD& animatedCells);
