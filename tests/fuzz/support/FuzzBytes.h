// A fuzz input read as a stream of small numbers: each read takes the next bytes, and an input
// that has run out reads as zeros, so every input, however short, describes something.
#pragma once

#include <cstddef>
#include <cstdint>

struct FuzzBytes {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t U8() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::uint32_t U16() {
        const std::uint32_t low = U8();
        return low | static_cast<std::uint32_t>(U8()) << 8;
    }
    std::int32_t S16() { return static_cast<std::int16_t>(U16()); }
    // A number in 0..count-1 (0 for a count of 0).
    std::uint32_t Below(std::uint32_t count) { return count ? U16() % count : 0; }
};
