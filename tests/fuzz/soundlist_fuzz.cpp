// Sound lists come from the data folder: whatever their bytes, reading one never runs past
// the text, and every path it hands on is a C string that fits its buffer or is marked as not fitting.
#include "engine/sound/CKZSoundResource.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> text(data, data + size);
    const auto entries = CKZSoundResource::ParseSoundList(text);
    // Every entry takes at least an id digit, a space and a path character.
    if (entries.size() > size / 3 + 1) std::abort();
    for (const auto& e : entries) {
        if (e.path.find('\0') != std::string::npos) std::abort();
        if (e.pathFits != (e.path.size() <= CKZSoundResource::kPathChars)) std::abort();
    }
    return 0;
}
