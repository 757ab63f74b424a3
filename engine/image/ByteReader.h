// Bounded reading of a file held in memory. A read past the end yields 0 and marks the
// reader failed, so a decoder can read a whole header and test once.
#pragma once

#include <cstddef>
#include <cstdint>

class ByteReader {
public:
    ByteReader(const std::uint8_t* bytes, std::size_t size) : m_pBytes(bytes), m_nSize(bytes ? size : 0) {}

    bool Ok() const { return m_bOk; }
    std::size_t Pos() const { return m_nPos; }
    std::size_t Size() const { return m_nSize; }
    std::size_t Left() const { return m_nSize - m_nPos; }

    // Moves to an absolute position; a position past the end fails.
    bool Seek(std::uint64_t pos) {
        if (pos > m_nSize) return Fail();
        m_nPos = static_cast<std::size_t>(pos);
        return true;
    }
    bool Skip(std::uint64_t count) {
        if (count > Left()) return Fail();
        m_nPos += static_cast<std::size_t>(count);
        return true;
    }
    // The next `count` bytes, or null (and failed) when fewer are left.
    const std::uint8_t* Take(std::uint64_t count) {
        if (count > Left()) {
            Fail();
            return nullptr;
        }
        const std::uint8_t* p = m_pBytes + m_nPos;
        m_nPos += static_cast<std::size_t>(count);
        return p;
    }

    std::uint8_t U8() {
        const std::uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }
    std::uint16_t U16LE() {
        const std::uint8_t* p = Take(2);
        return p ? static_cast<std::uint16_t>(p[0] | p[1] << 8) : 0;
    }
    std::uint32_t U32LE() {
        const std::uint8_t* p = Take(4);
        return p ? static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                       static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24
                 : 0;
    }
    std::int16_t S16LE() { return static_cast<std::int16_t>(U16LE()); }
    std::int32_t S32LE() { return static_cast<std::int32_t>(U32LE()); }
    std::uint16_t U16BE() {
        const std::uint8_t* p = Take(2);
        return p ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : 0;
    }
    std::uint32_t U32BE() {
        const std::uint8_t* p = Take(4);
        return p ? static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                       static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3])
                 : 0;
    }

private:
    bool Fail() {
        m_bOk = false;
        m_nPos = m_nSize;
        return false;
    }

    const std::uint8_t* m_pBytes;
    std::size_t m_nSize;
    std::size_t m_nPos = 0;
    bool m_bOk = true;
};
