// BMP picture files as they come: whatever their bytes, decoding stays inside the file and
// the picture's buffers, and a picture that comes out has sane bounds and draws.
#include "tests/fuzz/support/PictureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return FuzzPicture(data, size, KZIMAGE_BMP);
}
