// Tile-property files come from the data folder: whatever their bytes, reading fills at most
// the tile set's table (here of 4 x 2 and of 3 x 5 tiles) from its start with the file's own
// records, never reads past the file, and leaves every record the file does not hold as it was.
#include "stage/map/MapFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    constexpr std::size_t kHeader = 12, kRecord = sizeof(TileProperty);
    constexpr std::uint8_t kUnread = 0xA5;
    const std::size_t held = size < kHeader ? 0 : (size - kHeader) / kRecord;  // whole records in the file
    const DWORD count = size < 4 ? 0 : DWORD{data[0]} | DWORD{data[1]} << 8 | DWORD{data[2]} << 16 | DWORD{data[3]} << 24;
    for (auto [across, down] : {std::pair{4, 2}, std::pair{3, 5}, std::pair{0, 7}}) {
        const std::size_t tiles = static_cast<std::size_t>(across * down);
        std::vector<TileProperty> table(tiles);
        if (tiles) std::memset(static_cast<void*>(table.data()), kUnread, tiles * kRecord);
        DWORD animated = 0xFFFFFFFF;
        ParseTilePropertyFile(bytes, across, down, table, animated);
        if (table.size() != tiles || animated != count) std::abort();
        for (std::size_t t = 0; t < tiles; ++t) {
            const auto* got = reinterpret_cast<const std::uint8_t*>(&table[t]);
            const bool unread = std::all_of(got, got + kRecord, [](std::uint8_t b) { return b == kUnread; });
            if (unread) continue;
            if (t >= held || std::memcmp(got, data + kHeader + t * kRecord, kRecord) != 0) std::abort();
        }
    }
    return 0;
}
