// Tile-property files come from the data folder: whatever their bytes, reading fills at most
// the tile set's table (here of 4 x 2 and of 3 x 5 tiles) and never reads past the file.
#include "stage/map/MapFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    for (auto [across, down] : {std::pair{4, 2}, std::pair{3, 5}, std::pair{0, 7}}) {
        std::vector<TileProperty> table(static_cast<std::size_t>(across * down));
        DWORD animated = 0;
        if (ParseTilePropertyFile(bytes, across, down, table, animated) != MapFileError::None) continue;
        if (table.size() != static_cast<std::size_t>(across * down)) std::abort();
        if (size < 12) std::abort();
    }
    return 0;
}
