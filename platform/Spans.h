// Row kernels shared by the device's blits and the surfaces' 50% blends. Each works on one
// row of n pixels; source and destination never overlap. At 16 bits eight pixels go
// through one 128-bit register: a colour-key compare gives a lane mask that picks source or
// destination pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::spans {

// One pixel of 1 to 4 bytes, little-endian, at any address.
template <int Bytes>
inline std::uint32_t Load(const std::uint8_t* p) {
    if constexpr (Bytes == 3) {
        return p[0] | (p[1] << 8) | (p[2] << 16);
    } else {
        std::conditional_t<Bytes == 1, std::uint8_t, std::conditional_t<Bytes == 2, std::uint16_t, std::uint32_t>> v;
        std::memcpy(&v, p, Bytes);
        return v;
    }
}

template <int Bytes>
inline void Store(std::uint8_t* p, std::uint32_t v) {
    if constexpr (Bytes == 3) {
        p[0] = static_cast<std::uint8_t>(v);
        p[1] = static_cast<std::uint8_t>(v >> 8);
        p[2] = static_cast<std::uint8_t>(v >> 16);
    } else {
        const auto w = static_cast<std::conditional_t<Bytes == 1, std::uint8_t,
                                                      std::conditional_t<Bytes == 2, std::uint16_t, std::uint32_t>>>(v);
        std::memcpy(p, &w, Bytes);
    }
}

inline std::uint32_t LoadPixel(const std::uint8_t* p, int bytes) {
    switch (bytes) {
        case 1: return Load<1>(p);
        case 2: return Load<2>(p);
        case 3: return Load<3>(p);
        default: return Load<4>(p);
    }
}

inline void StorePixel(std::uint8_t* p, int bytes, std::uint32_t v) {
    switch (bytes) {
        case 1: Store<1>(p, v); break;
        case 2: Store<2>(p, v); break;
        case 3: Store<3>(p, v); break;
        default: Store<4>(p, v); break;
    }
}

// d := ((s >> 1) & mask) + ((d >> 1) & mask): mask 0x7BEF at 5-6-5, 0x3DEF at 5-5-5, so no
// channel carries into the next. With the key, key pixels of the source leave d alone.
template <bool Keyed>
inline void Half16(std::uint16_t* d, const std::uint16_t* s, int n, std::uint16_t mask, std::uint16_t key) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i isKey = _mm_setzero_si128();
        if constexpr (Keyed) {
            isKey = _mm_cmpeq_epi16(v, k);
            if (_mm_movemask_epi8(isKey) == 0xFFFF) continue;
        }
        const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i sum = _mm_add_epi16(_mm_and_si128(_mm_srli_epi16(v, 1), m), _mm_and_si128(_mm_srli_epi16(old, 1), m));
        const __m128i out = Keyed ? _mm_or_si128(_mm_and_si128(isKey, old), _mm_andnot_si128(isKey, sum)) : sum;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i) {
        if (Keyed && s[i] == key) continue;
        d[i] = static_cast<std::uint16_t>(((s[i] >> 1) & mask) + ((d[i] >> 1) & mask));
    }
}

// 24 and 32 bits: the low three bytes blend, a 32-bit pixel's fourth byte stays as it was;
// the key compares the low three bytes.
template <bool Keyed>
inline void Half32(std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t key) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t v = s[i];
        if (Keyed && (v & 0xFFFFFF) == (key & 0xFFFFFF)) continue;
        const std::uint32_t o = d[i];
        d[i] = (o & 0xFF000000u) | (((v >> 1) & 0x7F7F7F) + ((o >> 1) & 0x7F7F7F));
    }
}

template <bool Keyed>
inline void Half24(std::uint8_t* d, const std::uint8_t* s, int n, std::uint32_t key) {
    for (int i = 0; i < n; ++i, d += 3, s += 3) {
        const std::uint32_t v = s[0] | (s[1] << 8) | (s[2] << 16);
        if (Keyed && v == (key & 0xFFFFFF)) continue;
        const std::uint32_t o = d[0] | (d[1] << 8) | (d[2] << 16);
        const std::uint32_t r = ((v >> 1) & 0x7F7F7F) + ((o >> 1) & 0x7F7F7F);
        d[0] = static_cast<std::uint8_t>(r);
        d[1] = static_cast<std::uint8_t>(r >> 8);
        d[2] = static_cast<std::uint8_t>(r >> 16);
    }
}

}  // namespace platform::spans
