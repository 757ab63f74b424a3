// Sprite files come from the data folder: whatever their bytes, reading one either refuses it
// or yields frames whose byte counts (at least their pixels) lie inside the file, whose numbers
// keep every box and offset the loader derives from them inside 32 bits, and at most 100 of them.
#include "stage/object/SpriteFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Sane(std::int64_t v) { return v > -(std::int64_t{1} << 30) && v < (std::int64_t{1} << 30); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SpriteContents sprite;
    if (ParseSpriteFile(data, size, &sprite)) {
        Check(sprite.frames.empty());
        return 0;
    }
    Check(sprite.frames.size() <= SPRITE_MAX_FRAMES);
    std::size_t next = SPRITE_HEADER_SIZE;
    for (const SpriteFrame& f : sprite.frames) {
        const FrameHeader& h = f.header;
        Check(f.headerPos == next && h.nWidth > 0 && h.nHeight > 0);
        const std::uint64_t pixelBytes = std::uint64_t(h.nWidth) * std::uint64_t(h.nHeight) * 2;
        Check(h.nSize >= 0 && static_cast<std::uint64_t>(h.nSize) >= pixelBytes);
        Check(f.pixelPos + static_cast<std::size_t>(h.nSize) <= size);
        next = f.pixelPos + static_cast<std::size_t>(h.nSize);
        const auto pixels = FramePixels(data, f, true);
        Check(pixels.size() * 2 == pixelBytes);
        for (int category : {0, 3, 4, 8}) {
            FrameHeader twin = h;
            ShiftBodyBoxForCategory(twin, category);
            MirrorFrameHeader(twin);
            for (std::int64_t v : {std::int64_t{twin.nOffsetX}, std::int64_t{twin.rcBody.left},
                                   std::int64_t{twin.rcBody.right}, std::int64_t{twin.rcAttack.left},
                                   std::int64_t{twin.rcAttack.right}})
                Check(Sane(v));
        }
    }
    return 0;
}
