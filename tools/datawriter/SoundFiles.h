// Sound files made by us: RIFF WAVE effects (also deliberately broken ones for tests),
// Ogg Vorbis music, and the sound lists of stage parts.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace datawriter {

struct WaveShape {
    int channels = 1;  // 1 or 2
    int bits = 16;     // 8 or 16
    int rate = 22050;
};

// Interleaved samples in -1..1 as PCM bytes of the shape's format.
std::string PcmBytes(const WaveShape& shape, const std::vector<float>& interleaved);
// The 16 bytes of a PCM "fmt " chunk (block align and byte rate from the shape).
std::string FmtChunk(const WaveShape& shape, std::uint16_t formatTag = 1);
// A RIFF file of the given form type holding these chunks in order (odd chunks padded).
// `riffSize` replaces the stated RIFF size when not negative.
struct Chunk {
    std::string id;
    std::string data;
    long long statedSize = -1;  // the size written in the header; -1: the real size
};
std::string RiffFile(const std::string& formType, const std::vector<Chunk>& chunks, long long riffSize = -1);
// A well-formed wave file.
std::string WaveFile(const WaveShape& shape, const std::vector<float>& interleaved);

enum class WaveDefect {
    WrongFormType,       // "RIFF" of form "AVI "
    NoFormatChunk,       // only "data"
    ShortFormatChunk,    // "fmt " of 14 bytes
    DataLargerThanFile,  // the data chunk states more bytes than follow
    OddChunkFirst,       // a chunk of odd size, with its pad byte, before "fmt "
    ListChunkFirst,      // a "LIST" chunk before "fmt "
    BadChannels,         // 0 channels
    BadBits,             // 12 bits
    BadBlockAlign,       // block align that does not match channels and bits
    NotPcm,              // a compressed format tag with extra bytes
};
// A wave file with one defect around a short 16-bit mono tone.
std::string MalformedWave(WaveDefect defect);

// `seconds` of a sine at `frequency` Hz, interleaved for `channels`.
std::vector<float> Tone(double frequency, double seconds, int rate, int channels, float amplitude = 0.5f);
// A short synthesized tune: a melody of plucked notes over a bass line; `variation`
// picks the melody so that each screen gets its own.
std::vector<float> Tune(double seconds, int rate, int channels, int variation);
// Encodes interleaved samples as Ogg Vorbis; false (with a reason) on failure.
bool EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, std::string& out,
                     std::string& error, float quality = 0.3f);

// The Ogg pages of a stream, each whole (header, segment table and body), in order; bytes
// after the last whole page are left out.
std::vector<std::string> OggPages(const std::string& ogg);
// A damaged copy of an Ogg stream that lost `count` pages from page `first` on: the decoder
// meets a gap there and delivers fewer frames than the positions of the pages after it tell.
std::string OggWithLostPages(const std::string& ogg, std::size_t first, std::size_t count);

// A sound list: the count, then one "id path" line per entry (CR LF line ends).
std::string SoundList(const std::vector<std::pair<int, std::string>>& entries);

// Writes bytes to a file; false on failure.
bool WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace datawriter
