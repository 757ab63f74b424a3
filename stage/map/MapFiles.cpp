/*
 * Decodes map files that are already in memory, reading words in order through a ByteReader and
 * copying whole records into structs laid out like the file. The package and placement parsers
 * check each declared size against the bytes left and return a reason on failure. The
 * tile-property parser clamps instead and takes what is there.
 */
#include "stage/map/MapFiles.h"

#include "engine/image/ByteReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "map records are copied as the files store them");

MapFileError ParseMapPackage(const std::vector<unsigned char>& bytes, MapPackHeader& out) {
    ByteReader in(bytes.data(), bytes.size());
    const std::uint32_t version = in.U32LE();
    if (!in.Ok()) return MapFileError::Short;
    if (version != MAPPACK_VERSION) return MapFileError::BadVersion;
    const std::uint8_t* header = in.Take(sizeof(MapPackHeader));
    if (!header) return MapFileError::Short;
    std::memcpy(&out, header, sizeof out);
    // A name that fills its field loses its last character, which keeps later string reads inside
    // the field.
    out.szLayerName[MAPPACK_NAME_CHARS - 1] = '\0';
    for (auto& pair : out.aszFiles)
        for (char* name : pair) name[MAPPACK_NAME_CHARS - 1] = '\0';
    return MapFileError::None;
}

MapFileError ParsePlacementFile(const std::vector<unsigned char>& bytes, std::vector<DWORD>& typeIds,
                                std::vector<ObjectPlacement>& placements) {
    typeIds.clear();
    placements.clear();
    ByteReader in(bytes.data(), bytes.size());
    const std::uint32_t declared = in.U32LE();
    // Dividing the bytes left avoids the overflow that declared * 4 could have; 10 bytes left
    // admit 2 ids.
    if (!in.Ok() || declared > in.Left() / 4) return MapFileError::Short;
    typeIds.resize(declared);
    for (DWORD& id : typeIds) {
        id = in.U32LE();
        // Leaves typeIds partly filled and placements empty, so callers must go by the result and
        // not by the vectors.
        if (id >= MAP_TYPE_ID_LIMIT) return MapFileError::TypeIdTooLarge;
    }
    const std::uint32_t count = in.U32LE();
    if (!in.Ok() || count > in.Left() / sizeof(ObjectPlacement)) return MapFileError::Short;
    placements.resize(count);
    if (count) std::memcpy(placements.data(), in.Take(std::uint64_t{count} * sizeof(ObjectPlacement)),
                           count * sizeof(ObjectPlacement));
    return MapFileError::None;
}

void ParseTilePropertyFile(const std::vector<unsigned char>& bytes, int across, int down,
                           std::vector<TileProperty>& table, DWORD& animatedCells) {
    // A word the file does not hold reads as 0, and so does every word after it.
    ByteReader in(bytes.data(), bytes.size());
    animatedCells = in.U32LE();
    // A negative tile count is raised to 0 first; converted directly it would become a huge limit.
    const std::uint32_t columns = std::min<std::uint32_t>(in.U32LE(), static_cast<std::uint32_t>(std::max(across, 0)));
    const std::uint32_t rows = std::min<std::uint32_t>(in.U32LE(), static_cast<std::uint32_t>(std::max(down, 0)));
    // Records go by running number, not by row and column: a 40 x 30 file for a 32 x 20 set fills
    // 640 entries from the file's first 640 records, without skipping the 8 extra columns.
    const std::uint64_t wanted = std::min<std::uint64_t>(std::uint64_t{columns} * rows, table.size());
    // The division drops a partial record: 25 bytes left give 2.
    const std::uint64_t records = std::min<std::uint64_t>(wanted, in.Left() / sizeof(TileProperty));
    if (records)
        std::memcpy(table.data(), in.Take(records * sizeof(TileProperty)),
                    static_cast<std::size_t>(records) * sizeof(TileProperty));
}
