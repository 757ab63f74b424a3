/*
 * Converts a GameRecord to and from the bytes of a save slot. Both public functions hand
 * ForEachField a small visitor, Writer or Reader, which holds the byte pointer; the walk calls it
 * with each field and its offset, and overload resolution picks the code for the field's type.
 * Ints and floats pass through a 32-bit unsigned value that is split into bytes, low end first, by
 * shifting.
 */
#include "engine/data/GameRecord.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

// One walk over every field at its offset serves both directions, so reading and writing
// can never disagree about the layout.
template <class Record, class Visit>
void ForEachField(Record& r, Visit&& visit) {
    // With the reserved fields, the walk covers bytes 0 to 187 without a gap, so a write leaves no
    // byte of the caller's array unset.
    visit(0, r.bMusicOn);
    visit(1, r.bEffectOn);
    visit(2, r.reserved2);
    visit(4, r.nBgmVolume);
    visit(8, r.nEffectVolume);
    visit(12, r.fGamma);
    visit(16, r.reserved16);
    visit(28, r.nHero);
    visit(36, r.nPlayers);
    visit(40, r.reserved40);
    visit(48, r.KeyMap);
    visit(69, r.reserved69);
    visit(80, r.nReserved80);
    visit(88, r.nReserved88);
    visit(96, r.nLives);
    visit(104, r.reserved104);
    visit(112, r.nGold);
    visit(120, r.nSilver);
    visit(128, r.nMagic);
    visit(136, r.nRescued);
    visit(160, r.reserved160);
    visit(184, r.nStage);
}

std::uint32_t Bits(int v) { return static_cast<std::uint32_t>(v); }
std::uint32_t Bits(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return u;
}
void FromBits(std::uint32_t u, int& v) { v = static_cast<int>(u); }
void FromBits(std::uint32_t u, float& v) { std::memcpy(&v, &u, sizeof v); }

struct Writer {
    BYTE* out;
    void operator()(std::size_t at, BYTE v) const { out[at] = v; }
    template <std::size_t N>
    void operator()(std::size_t at, const BYTE (&v)[N]) const { std::memcpy(out + at, v, N); }
    // Limited to exactly int and float, so that T cannot also be deduced as an array type and
    // compete with the array overloads.
    template <class T, std::enable_if_t<std::is_same_v<T, int> || std::is_same_v<T, float>, int> = 0>
    void operator()(std::size_t at, const T& v) const {
        const std::uint32_t u = Bits(v);
        // An int of 300 (0x12C) is stored as 2C 01 00 00.
        for (int i = 0; i < 4; ++i) out[at + i] = static_cast<BYTE>(u >> (8 * i));
    }
    template <std::size_t N>
    void operator()(std::size_t at, const int (&v)[N]) const {
        for (std::size_t i = 0; i < N; ++i) (*this)(at + 4 * i, v[i]);
    }
    template <std::size_t N, std::size_t M>
    void operator()(std::size_t at, const int (&v)[N][M]) const {
        // Rows lie one after another: for nRescued at 136 with M = 3, the second player's row
        // starts at 136 + 12 = 148.
        for (std::size_t i = 0; i < N; ++i) (*this)(at + 4 * M * i, v[i]);
    }
};

struct Reader {
    const BYTE* in;
    void operator()(std::size_t at, BYTE& v) const { v = in[at]; }
    template <std::size_t N>
    void operator()(std::size_t at, BYTE (&v)[N]) const { std::memcpy(v, in + at, N); }
    template <class T, std::enable_if_t<std::is_same_v<T, int> || std::is_same_v<T, float>, int> = 0>
    void operator()(std::size_t at, T& v) const {
        std::uint32_t u = 0;
        // Widened to unsigned before the shift, since a BYTE would promote to int and a shift by
        // 24 could reach the sign bit.
        for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
        FromBits(u, v);
    }
    template <std::size_t N>
    void operator()(std::size_t at, int (&v)[N]) const {
        for (std::size_t i = 0; i < N; ++i) (*this)(at + 4 * i, v[i]);
    }
    template <std::size_t N, std::size_t M>
    void operator()(std::size_t at, int (&v)[N][M]) const {
        for (std::size_t i = 0; i < N; ++i) (*this)(at + 4 * M * i, v[i]);
    }
};

}  // namespace

void GameRecordToBytes(const GameRecord& record, BYTE (&bytes)[GAME_RECORD_SIZE]) {
    ForEachField(record, Writer{bytes});
}

void GameRecordFromBytes(const BYTE (&bytes)[GAME_RECORD_SIZE], GameRecord& record) {
    ForEachField(record, Reader{bytes});
}
