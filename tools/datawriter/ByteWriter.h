// Building a data file in memory, little- or big-endian as the format wants.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace datawriter {

class ByteWriter {
public:
    void U8(unsigned v) { m_Bytes.push_back(static_cast<std::uint8_t>(v)); }
    void U16LE(unsigned v) {
        U8(v & 0xFF);
        U8((v >> 8) & 0xFF);
    }
    void U32LE(std::uint32_t v) {
        U16LE(v & 0xFFFF);
        U16LE(v >> 16);
    }
    void U16BE(unsigned v) {
        U8((v >> 8) & 0xFF);
        U8(v & 0xFF);
    }
    void U32BE(std::uint32_t v) {
        U16BE(v >> 16);
        U16BE(v & 0xFFFF);
    }
    void Text(std::string_view s) { m_Bytes.insert(m_Bytes.end(), s.begin(), s.end()); }
    void Bytes(const std::vector<std::uint8_t>& b) { m_Bytes.insert(m_Bytes.end(), b.begin(), b.end()); }
    void Zeros(std::size_t n) { m_Bytes.insert(m_Bytes.end(), n, 0); }
    // Overwrites 4 bytes written earlier (a size known only at the end).
    void PatchU32LE(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) m_Bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::size_t Size() const { return m_Bytes.size(); }
    std::vector<std::uint8_t>& Data() { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace datawriter
