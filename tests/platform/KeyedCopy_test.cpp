// Keyed copies, by compare-and-select and by packed runs, at every vector level this machine
// has, against a per-pixel keyed copy: many random pictures (runs from one pixel to several
// wide moves long, rows of any width) copied in whole and cut to random rectangles, onto a
// destination whose pixels around the rectangle must stay as they were.
#include "platform/KeyedCopy.h"
#include "tests/support/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using platform::simd::Level;

using kztest::Random;

struct Picture {
    int width, height, pitch;  // pitch in pixels
    std::vector<std::uint16_t> px;
    std::uint16_t& At(int x, int y) { return px[static_cast<std::size_t>(y) * pitch + x]; }
};

// Rows of stretches of one colour or of the key; the longest stretches span several 32-byte
// moves, the shortest leave one-pixel runs and gaps.
Picture Paint(Random& rng, int width, int height, std::uint16_t key) {
    Picture p{width, height, width + rng.Between(0, 9), {}};
    p.px.assign(static_cast<std::size_t>(p.pitch) * height, 0);
    const int longest = rng.Between(1, 4) == 1 ? 3 : 70;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width;) {
            const int n = std::min(rng.Between(1, longest), width - x);
            const bool isKey = rng.Between(0, 2) == 0;
            for (int i = 0; i < n; ++i, ++x) {
                auto v = static_cast<std::uint16_t>(rng.Next());
                if (v == key) ++v;
                p.At(x, y) = isKey ? key : (rng.Between(0, 3) ? static_cast<std::uint16_t>(0x1000 + n) : v);
            }
        }
    return p;
}

std::vector<Level> Levels() {
    std::vector<Level> out;
    for (Level l : {Level::Plain, Level::Sse2, Level::Avx2})
        if (platform::simd::Has(l)) out.push_back(l);
    return out;
}

// The rectangle of `src` keyed onto a copy of `before` (destW wide) at (at, atY), pixel by pixel.
std::vector<std::uint16_t> Model(Picture& src, std::uint16_t key, int left, int top, int right, int bottom,
                                 const std::vector<std::uint16_t>& before, int destW, int at, int atY) {
    std::vector<std::uint16_t> want = before;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (src.At(x, y) != key) want[static_cast<std::size_t>(atY + y - top) * destW + at + x - left] = src.At(x, y);
    return want;
}

TEST(KeyedCopy, SelectedRectanglesWriteExactlyTheNonKeyPixelsAtEveryLevel) {
    Random rng{0x7F4A7C15u};
    for (int n = 0; n < 600; ++n) {
        const auto key = static_cast<std::uint16_t>(n % 2 ? 0x07E0 : rng.Next());
        const int width = n < 40 ? n + 1 : rng.Between(1, 100), height = rng.Between(1, 6);
        Picture src = Paint(rng, width, height, key);
        const int destW = width + 9, at = rng.Between(0, 9), atY = rng.Between(0, 2);
        std::vector<std::uint16_t> before(static_cast<std::size_t>(destW) * (height + 2));
        for (auto& v : before) v = static_cast<std::uint16_t>(rng.Next());
        const std::vector<std::uint16_t> want = Model(src, key, 0, 0, width, height, before, destW, at, atY);
        for (Level level : Levels()) {
            std::vector<std::uint16_t> got = before;
            platform::CopyKeyedRect16(reinterpret_cast<std::uint8_t*>(got.data() + static_cast<std::size_t>(atY) * destW + at),
                                      destW * 2, reinterpret_cast<const std::uint8_t*>(src.px.data()), src.pitch * 2, width,
                                      height, key, level);
            ASSERT_EQ(got, want) << platform::simd::Name(level) << ", " << width << "x" << height;
        }
    }
}

TEST(KeyedCopy, RunsWriteExactlyTheNonKeyPixelsOfTheRectangleAtEveryLevel) {
    Random rng{0x9E3779B9u};
    platform::KeyRuns runs;  // one object, encoded again for every picture
    int cases = 0, cut = 0;
    for (int picture = 0; picture < 150; ++picture) {
        const auto key = static_cast<std::uint16_t>(picture % 3 == 0 ? 0x07E0 : rng.Next());
        const int width = picture < 10 ? picture + 1 : rng.Between(1, 300);
        const int height = rng.Between(1, 12);
        Picture src = Paint(rng, width, height, key);
        runs.Encode(reinterpret_cast<const std::uint8_t*>(src.px.data()), src.pitch * 2, width, height, key);

        for (int copy = 0; copy < 12; ++copy) {
            int left = 0, top = 0, right = width, bottom = height;
            if (copy > 0) {
                left = rng.Between(0, width - 1);
                right = rng.Between(left + 1, width);
                top = rng.Between(0, height - 1);
                bottom = rng.Between(top + 1, height);
                cut += left > 0 || right < width;
            }
            const int destW = width + 20, destH = height + 4, at = rng.Between(0, 20), atY = rng.Between(0, 4);
            std::vector<std::uint16_t> before(static_cast<std::size_t>(destW) * destH);
            for (auto& v : before) v = static_cast<std::uint16_t>(rng.Next());
            const std::vector<std::uint16_t> want = Model(src, key, left, top, right, bottom, before, destW, at, atY);
            for (Level level : Levels()) {
                std::vector<std::uint16_t> got = before;
                runs.Copy(left, top, right, bottom,
                          reinterpret_cast<std::uint8_t*>(got.data() + static_cast<std::size_t>(atY) * destW + at),
                          destW * 2, level);
                ASSERT_EQ(got, want) << platform::simd::Name(level) << ", picture " << picture << " (" << width << "x"
                                     << height << "), rectangle " << left << "," << top << "-" << right << ","
                                     << bottom;
            }
            ++cases;
        }
    }
    EXPECT_EQ(cases, 1800);
    EXPECT_GT(cut, 1200);
}

}  // namespace
