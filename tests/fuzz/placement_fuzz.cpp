// Placement files come from the data folder: whatever their bytes, what is taken is exactly
// what the file holds, and every declared type id fits the stage's table of types.
#include "stage/map/MapFiles.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    std::vector<DWORD> ids;
    std::vector<ObjectPlacement> placements;
    if (ParsePlacementFile(bytes, ids, placements) != MapFileError::None) return 0;
    if (8 + 4 * ids.size() + sizeof(ObjectPlacement) * placements.size() > size) std::abort();
    for (DWORD id : ids)
        if (id >= MAP_TYPE_ID_LIMIT) std::abort();
    return 0;
}
