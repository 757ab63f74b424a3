// The extra-layer list of a stage part comes from the data folder: whatever its text, each
// picture path read is a terminated string that fits its buffer.
#include "stage/world/StageFiles.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<unsigned char> text(data, data + size);
    const ExtraLayerFile file = ParseExtraLayerFile(text);
    for (int i = 0; i < 2; ++i) {
        // The word may hold zero bytes, which end the path early; the buffer's last byte is
        // its terminator whatever the word.
        if (file.szPicture[i][EXTRA_LAYER_PATH_CHARS - 1] != '\0') std::abort();
        if (strnlen(file.szPicture[i], EXTRA_LAYER_PATH_CHARS) > size) std::abort();
    }
    return 0;
}
