// Keyed copies of 16-bit pictures: every pixel that differs from the colour key is copied,
// every key pixel leaves the destination as it was. Two ways, each at every vector level:
// compare-and-select over the rectangle (any width), and a picture's runs of non-key pixels
// (for wide copies of a picture that does not change between them). Both write exactly what
// the plain per-pixel copy writes.
#pragma once

#include "platform/Simd.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Copies the width x height pixels at `src` that differ from `key` to `dest`, comparing and
// selecting a vector of pixels at a time.
void CopyKeyedRect16(std::uint8_t* dest, std::ptrdiff_t destPitch, const std::uint8_t* src, std::ptrdiff_t srcPitch,
                     int width, int height, std::uint16_t key, simd::Level level = simd::Best());

// A picture's runs of pixels that differ from its key, found once per change of the picture
// or its key. Each run's pixels are packed after the previous run's, so a copy reads one
// sequential stream and writes whole runs with wide moves, never looking at a key pixel.
class KeyRuns {
public:
    // Finds the runs of a width x height picture whose rows are `pitch` bytes apart.
    void Encode(const std::uint8_t* pixels, std::ptrdiff_t pitch, int width, int height, std::uint16_t key);

    // Copies the non-key pixels of the columns left..right-1 and rows top..bottom-1 (inside
    // the picture) to `dest`, which is where the pixel (left, top) lands; dest rows are
    // `destPitch` bytes apart. `level` says how runs are moved (tests try every one).
    void Copy(int left, int top, int right, int bottom, std::uint8_t* dest, std::ptrdiff_t destPitch,
              simd::Level level = simd::Best()) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::size_t RunCount() const { return m_runs.size() / 2; }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_rowFirst;  // index of each row's first run; one extra at the end
    std::vector<std::uint32_t> m_rowPixel;  // index of each row's first packed pixel
    std::vector<std::uint16_t> m_runs;      // start and length, pairs
    std::vector<std::uint16_t> m_pixels;    // every run's pixels, run after run, row after row
};

}  // namespace platform
