// A small fixed generator (32-bit xorshift) for the tests that draw many random cases, so
// every run meets the same cases.
#pragma once

#include <cstdint>

namespace kztest {

struct Random {
    std::uint32_t state;
    std::uint32_t Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
};

}  // namespace kztest
