// Picture-layer files come from the data folder: whatever their bytes, a layer is taken only
// within its limits of 100, with no unused picture, and every path a terminated string that
// fits its field.
#include "stage/map/CKZLayer.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    LayerFile layer;
    if (CKZLayer::ParseLayerFile(bytes, layer) != LayerFileError::None) return 0;
    if (layer.pictures.size() > layer.placements.size() || layer.placements.size() > LAYER_MAX_COUNT) std::abort();
    if (8 + 260 * layer.pictures.size() + 12 * layer.placements.size() > size) std::abort();
    for (const std::string& path : layer.pictures)
        if (path.size() >= LAYER_PATH_CHARS || path.find('\0') != std::string::npos) std::abort();
    return 0;
}
