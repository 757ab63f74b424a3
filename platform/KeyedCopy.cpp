/*
 * Copies 16-bit pixels around a colour key in two ways that choose their vector width alike. The
 * direct way compares row by row and hands the pixels left over by one vector width to the next
 * narrower row function. The other way records each row's runs of non-key pixels and packs those
 * pixels into one stream; a copy then looks up the row's first run, cuts runs to the rectangle and
 * passes each piece to a mover. Encode has to run before Copy, and again after the picture or key
 * changes, because Copy works from the recorded data alone.
 */
#include "platform/KeyedCopy.h"

#include <algorithm>
#include <cstring>

#if KZ_SIMD_X86
#include <immintrin.h>
#endif

namespace platform {

namespace {

// Declared without a body: only the widths specialised below exist. Each specialisation has to
// stand before the code that calls it, so the narrow ones come first.
template <int Vector>
inline void SelectRow(std::uint16_t* d, const std::uint16_t* s, int n, std::uint16_t key);

template <>
inline void SelectRow<1>(std::uint16_t* d, const std::uint16_t* s, int n, std::uint16_t key) {
    for (int i = 0; i < n; ++i)
        if (s[i] != key) d[i] = s[i];
}

#if KZ_SIMD_X86
// No branch on the mix of key and picture: with runs of a dozen pixels it would be
// mispredicted at every run's end.
inline int Select8(std::uint16_t* d, const std::uint16_t* s, int n, std::uint16_t key) {
    // The cast to short only satisfies the intrinsic's signature. The comparison is for equal
    // bits, so keys of 0x8000 and above match as well.
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    int i = 0;
#pragma GCC unroll 1
    // Whole vectors only: with n = 19 this handles 16 pixels and returns 16, leaving 3 to the
    // caller. Going on would touch pixels past the end of the row.
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i isKey = _mm_cmpeq_epi16(v, k);
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        // isKey is all ones in the lanes that hold the key, so those take the old destination
        // pixel and the others the source pixel. Key positions are therefore written too, with the
        // value just read from them.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_and_si128(isKey, old), _mm_andnot_si128(isKey, v)));
    }
    return i;
}

template <>
inline void SelectRow<8>(std::uint16_t* d, const std::uint16_t* s, int n, std::uint16_t key) {
    const int i = Select8(d, s, n, key);
    SelectRow<1>(d + i, s + i, n - i, key);
}

template <>
__attribute__((target("avx2"))) inline void SelectRow<16>(std::uint16_t* d, const std::uint16_t* s, int n,
                                                          std::uint16_t key) {
    const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
    int i = 0;
#pragma GCC unroll 1
    // A row of 29 pixels splits into 16 here, 8 in Select8 and 5 in the plain loop.
    for (; i + 16 <= n; i += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i old = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        // The blend chooses byte by byte, but the 16-bit comparison sets both bytes of a lane
        // alike, so a pixel is never split.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(v, old, _mm256_cmpeq_epi16(v, k)));
    }
    SelectRow<8>(d + i, s + i, n - i, key);
}
#endif

template <int Vector>
inline void SelectRect(std::uint8_t* dest, std::ptrdiff_t destPitch, const std::uint8_t* src, std::ptrdiff_t srcPitch,
                       int width, int height, std::uint16_t key) {
    // Pitches are signed byte counts, which is why the pointers stay byte pointers until a row is
    // handed on. A width or height of zero copies nothing.
    for (int y = 0; y < height; ++y, dest += destPitch, src += srcPitch)
        SelectRow<Vector>(reinterpret_cast<std::uint16_t*>(dest), reinterpret_cast<const std::uint16_t*>(src), width, key);
}

#if KZ_SIMD_X86
__attribute__((flatten)) void SelectRectSse2(std::uint8_t* dest, std::ptrdiff_t destPitch, const std::uint8_t* src,
                                             std::ptrdiff_t srcPitch, int width, int height, std::uint16_t key) {
    SelectRect<8>(dest, destPitch, src, srcPitch, width, height, key);
}
KZ_TARGET_AVX2 void SelectRectAvx2(std::uint8_t* dest, std::ptrdiff_t destPitch, const std::uint8_t* src,
                                   std::ptrdiff_t srcPitch, int width, int height, std::uint16_t key) {
    SelectRect<16>(dest, destPitch, src, srcPitch, width, height, key);
}
#endif

}  // namespace

void CopyKeyedRect16(std::uint8_t* dest, std::ptrdiff_t destPitch, const std::uint8_t* src, std::ptrdiff_t srcPitch,
                     int width, int height, std::uint16_t key, simd::Level level) {
#if KZ_SIMD_X86
    // An Avx2 request that simd::Has turns down falls to the next test and takes the SSE2 path, so
    // AVX2 instructions run only after that check.
    if (level == simd::Level::Avx2 && simd::Has(level))
        return SelectRectAvx2(dest, destPitch, src, srcPitch, width, height, key);
    if (level != simd::Level::Plain) return SelectRectSse2(dest, destPitch, src, srcPitch, width, height, key);
#else
    (void)level;
#endif
    SelectRect<1>(dest, destPitch, src, srcPitch, width, height, key);
}

// Rebuilds everything from scratch; clear() keeps the vectors' capacity for the next picture.
// Starts and lengths are stored in 16 bits, so the width must fit in them. With key K, the row K A
// B K C gives the runs (1,2) and (4,1) and appends A B C to the packed pixels.
void KeyRuns::Encode(const std::uint8_t* pixels, std::ptrdiff_t pitch, int width, int height, std::uint16_t key) {
    m_width = width;
    m_height = height;
    m_rowFirst.assign(static_cast<std::size_t>(height) + 1, 0);
    m_rowPixel.assign(static_cast<std::size_t>(height) + 1, 0);
    m_runs.clear();
    m_pixels.clear();
    for (int y = 0; y < height; ++y) {
        // A row made only of key pixels adds no run, so its entry equals the next row's and the
        // copy finds an empty range.
        m_rowFirst[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(m_runs.size() / 2);
        m_rowPixel[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(m_pixels.size());
        const auto* row = reinterpret_cast<const std::uint16_t*>(pixels + y * pitch);
        for (int x = 0;;) {
            while (x < width && row[x] == key) ++x;
            // Also the way out for a zero width, and for a row that ends in key pixels, before an
            // empty run could be recorded.
            if (x == width) break;
            const int start = x;
            while (x < width && row[x] != key) ++x;
            m_runs.push_back(static_cast<std::uint16_t>(start));
            m_runs.push_back(static_cast<std::uint16_t>(x - start));
            m_pixels.insert(m_pixels.end(), row + start, row + x);
        }
    }
    // The extra entry lets the last row find its end through rowFirst[y + 1] like the others.
    m_rowFirst[static_cast<std::size_t>(height)] = static_cast<std::uint32_t>(m_runs.size() / 2);
    m_rowPixel[static_cast<std::size_t>(height)] = static_cast<std::uint32_t>(m_pixels.size());
}

namespace {

// Moves `bytes` (even, at least 2) from the packed stream to the destination. The wide
// movers cover a run with moves of their width and one last move that ends where the run
// ends (overlapping the one before it), so nothing outside the run is read or written. Runs
// are a few moves long: their loops are kept unrolled-free, which costs short runs less.
template <std::size_t N>
inline void MoveBytes(std::uint8_t* d, const std::uint8_t* s) {
    // The size is a compile-time constant, so both copies can become one load and one store
    // instead of a library call.
    std::uint8_t t[N];
    std::memcpy(t, s, N);
    std::memcpy(d, t, N);
}

struct PlainMover {
    static void Run(std::uint8_t* d, const std::uint8_t* s, std::size_t bytes) { std::memcpy(d, s, bytes); }
};

// Runs shorter than 16 bytes: two overlapping moves of 8, 4 or 2 bytes.
inline void ShortRun(std::uint8_t* d, const std::uint8_t* s, std::size_t bytes) {
    // For 10 bytes the moves cover 0..7 and 2..9, for 6 bytes 0..3 and 2..5. The count is even and
    // not zero, so what reaches the last branch is exactly 2.
    if (bytes >= 8) {
        MoveBytes<8>(d, s);
        MoveBytes<8>(d + bytes - 8, s + bytes - 8);
    } else if (bytes >= 4) {
        MoveBytes<4>(d, s);
        MoveBytes<4>(d + bytes - 4, s + bytes - 4);
    } else {
        MoveBytes<2>(d, s);
    }
}

#if KZ_SIMD_X86
inline void Move16(std::uint8_t* d, const std::uint8_t* s) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
}

struct Sse2Mover {
    static void Run(std::uint8_t* d, const std::uint8_t* s, std::size_t bytes) {
        if (bytes < 16) {
            ShortRun(d, s, bytes);
            return;
        }
        // For 40 bytes last is 24: the loop moves at 0 and 16, and the final move covers 24..39.
        // For exactly 16 bytes the loop does not run.
        const std::size_t last = bytes - 16;
#pragma GCC unroll 1
        for (std::size_t o = 0; o < last; o += 16) Move16(d + o, s + o);
        Move16(d + last, s + last);
    }
};

struct Avx2Mover {
    __attribute__((target("avx2"))) static void Run(std::uint8_t* d, const std::uint8_t* s, std::size_t bytes) {
        if (bytes < 32) {
            // A run of 24 bytes goes as 0..15 and 8..23; a 32-byte move would overwrite
            // destination pixels beyond the run.
            if (bytes >= 16) {
                Move16(d, s);
                Move16(d + bytes - 16, s + bytes - 16);
            } else {
                ShortRun(d, s, bytes);
            }
            return;
        }
        const std::size_t last = bytes - 32;
#pragma GCC unroll 1
        for (std::size_t o = 0; o < last; o += 32)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + o), _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + o)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + last),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + last)));
    }
};
#endif

// Borrowed pointers into a KeyRuns' vectors, gathered anew for each Copy. They must not be kept
// across an Encode, which may reallocate the vectors.
struct Rows {
    const std::uint32_t* rowFirst;
    const std::uint32_t* rowPixel;
    const std::uint16_t* runs;
    const std::uint16_t* pixels;
    int width;
};

template <class Mover>
inline void CopyRows(const Rows& r, int left, int top, int right, int bottom, std::uint8_t* dest,
                     std::ptrdiff_t destPitch) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(r.pixels);
    for (int y = top; y < bottom; ++y, dest += destPitch) {
        // Runs are stored as pairs, hence the factor 2; widening first keeps the product from
        // wrapping in 32 bits.
        const std::uint16_t* run = r.runs + 2 * std::size_t{r.rowFirst[y]};
        const std::uint16_t* const end = r.runs + 2 * std::size_t{r.rowFirst[y + 1]};
        std::size_t p = r.rowPixel[y];  // the packed pixel where the current run starts
        // At full width no run needs cutting, so the clipping arithmetic is left out.
        if (left == 0 && right == r.width) {
            for (; run < end; run += 2) {
                Mover::Run(dest + 2 * std::size_t{run[0]}, bytes + 2 * p, 2 * std::size_t{run[1]});
                p += run[1];
            }
            continue;
        }
        // Runs that end before the rectangle are passed over; the rest are cut to it.
        for (; run < end && run[0] + run[1] <= left; run += 2) p += run[1];
        // The runs left here end after `left` and start before `right`, so each cut piece has at
        // least one pixel, as ShortRun needs. With left = 5 and right = 10, a run at 3 of length 4
        // becomes 5..6: it lands at destination column 0 and is read 2 pixels into its packed
        // data.
        for (; run < end && run[0] < right; run += 2) {
            const int a = std::max<int>(run[0], left), b = std::min<int>(run[0] + run[1], right);
            Mover::Run(dest + 2 * static_cast<std::size_t>(a - left), bytes + 2 * (p + static_cast<std::size_t>(a - run[0])),
                       2 * static_cast<std::size_t>(b - a));
            // Advances by the whole run even when only part was copied, since the stream holds all
            // of it.
            p += run[1];
        }
    }
}

void CopyPlain(const Rows& r, int left, int top, int right, int bottom, std::uint8_t* dest, std::ptrdiff_t pitch) {
    CopyRows<PlainMover>(r, left, top, right, bottom, dest, pitch);
}

#if KZ_SIMD_X86
__attribute__((flatten)) void CopySse2(const Rows& r, int left, int top, int right, int bottom, std::uint8_t* dest,
                                       std::ptrdiff_t pitch) {
    CopyRows<Sse2Mover>(r, left, top, right, bottom, dest, pitch);
}

KZ_TARGET_AVX2 void CopyAvx2(const Rows& r, int left, int top, int right, int bottom, std::uint8_t* dest,
                             std::ptrdiff_t pitch) {
    CopyRows<Avx2Mover>(r, left, top, right, bottom, dest, pitch);
}
#endif

}  // namespace

// The rectangle is not clamped here: rows index the tables directly, so it has to lie inside the
// encoded picture.
void KeyRuns::Copy(int left, int top, int right, int bottom, std::uint8_t* dest, std::ptrdiff_t destPitch,
                   simd::Level level) const {
    const Rows rows{m_rowFirst.data(), m_rowPixel.data(), m_runs.data(), m_pixels.data(), m_width};
#if KZ_SIMD_X86
    if (level == simd::Level::Avx2 && simd::Has(level)) return CopyAvx2(rows, left, top, right, bottom, dest, destPitch);
    if (level != simd::Level::Plain) return CopySse2(rows, left, top, right, bottom, dest, destPitch);
#else
    (void)level;
#endif
    CopyPlain(rows, left, top, right, bottom, dest, destPitch);
}

}  // namespace platform
