// Map packages come from the data folder: whatever their bytes, a package is taken only with
// version 1001 and a whole header, and every name it hands on is a terminated string.
#include "stage/map/MapFiles.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    MapPackHeader header;
    std::memset(&header, 0x55, sizeof header);
    const MapFileError result = ParseMapPackage(bytes, header);
    if (result != MapFileError::None) return 0;
    if (size < 4 + sizeof header || data[0] + 256 * data[1] != MAPPACK_VERSION || data[2] || data[3]) std::abort();
    if (std::memchr(header.szLayerName, 0, MAPPACK_NAME_CHARS) == nullptr) std::abort();
    for (const auto& pair : header.aszFiles)
        for (const char* name : pair)
            if (std::memchr(name, 0, MAPPACK_NAME_CHARS) == nullptr) std::abort();
    return 0;
}
