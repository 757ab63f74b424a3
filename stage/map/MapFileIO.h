// Little-endian words through a C file, and how many bytes a file still holds: the map files'
// readers check a declared size against what is there before they allocate for it.
#pragma once

#include <cstdint>
#include <cstdio>

namespace mapio {

inline bool ReadU32(std::FILE* file, std::uint32_t& out) {
    unsigned char b[4];
    if (!file || std::fread(b, 1, 4, file) != 4) return false;
    out = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
          static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return true;
}

inline bool WriteU32(std::FILE* file, std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return file && std::fwrite(b, 1, 4, file) == 4;
}

// Bytes from the current position to the end; -1 when the file cannot tell (not seekable).
inline long long BytesLeft(std::FILE* file) {
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here) return -1;
    return end - here;
}

// True when `count` records of `size` bytes can still follow.
inline bool Holds(std::FILE* file, std::uint64_t count, std::uint64_t size) {
    const long long left = BytesLeft(file);
    return left < 0 || count <= static_cast<std::uint64_t>(left) / size;
}

// The true remainder of a / b for b > 0: never negative.
inline long long Mod(long long a, long long b) {
    const long long r = a % b;
    return r < 0 ? r + b : r;
}

// Division rounding towards minus infinity, for b > 0.
inline long long FloorDiv(long long a, long long b) { return (a - Mod(a, b)) / b; }

}  // namespace mapio
