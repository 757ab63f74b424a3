// Which vector instructions the fast paths of the drawing device and the mixer may use.
// Every fast path is also built plain (portable C++), and each instruction set it has is
// chosen at run time from what the processor offers; tests run every level the machine has
// against the plain one.
#pragma once

#if defined(__x86_64__) && defined(__SSE2__) && (defined(__GNUC__) || defined(__clang__))
// SSE2 everywhere the compiler targets it (all of x86-64); AVX2 functions are compiled with a
// target attribute and only called when the processor has it.
#define KZ_SIMD_X86 1
#define KZ_TARGET_AVX2 __attribute__((target("avx2"), flatten))
#else
#define KZ_SIMD_X86 0
#endif

namespace platform::simd {

enum class Level {
    Plain,  // portable C++
    Sse2,   // 128-bit integer vectors
    Avx2,   // 256-bit integer vectors
};

// Whether this build and this processor can run a level.
bool Has(Level level);
// The widest level available, found once; the environment variable KZ_SIMD (plain, sse2)
// holds it lower, to measure the narrower paths.
Level Best();
const char* Name(Level level);

}  // namespace platform::simd
