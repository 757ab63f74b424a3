/*
 * Answers which vector levels can run here and which one the fast paths should take. Best tries
 * the levels through Has from the widest down, then lets the environment narrow the result. The
 * AVX2 probe and the final choice sit in function statics, so a change to KZ_SIMD after the first
 * call to Best has no effect.
 */
#include "platform/Simd.h"

#include <cstdlib>
#include <cstring>

namespace platform::simd {

bool Has(Level level) {
    switch (level) {
        case Level::Plain: return true;
#if KZ_SIMD_X86
        case Level::Sse2: return true;
        case Level::Avx2: {
            static const bool avx2 = [] {
                __builtin_cpu_init();
                return __builtin_cpu_supports("avx2") != 0;
            }();
            return avx2;
        }
#else
        case Level::Sse2:
        case Level::Avx2: return false;
#endif
    }
    return false;
}

Level Best() {
    static const Level best = [] {
        Level level = Has(Level::Avx2) ? Level::Avx2 : Has(Level::Sse2) ? Level::Sse2 : Level::Plain;
        // KZ_SIMD=plain or sse2 holds the fast paths to a narrower level (to measure them).
        if (const char* cap = std::getenv("KZ_SIMD")) {
            if (std::strcmp(cap, "plain") == 0) level = Level::Plain;
            // Only Avx2 is lowered here, so asking for sse2 never raises a Plain result.
            if (std::strcmp(cap, "sse2") == 0 && level == Level::Avx2) level = Level::Sse2;
        }
        return level;
    }();
    return best;
}

const char* Name(Level level) {
    switch (level) {
        case Level::Plain: return "plain";
        case Level::Sse2: return "sse2";
        case Level::Avx2: return "avx2";
    }
    return "?";
}

}  // namespace platform::simd
