/*
 * Builds sound data in memory as byte strings: little-endian RIFF WAVE files, well formed or with
 * a chosen defect, Ogg Vorbis streams and sound lists. Samples travel as interleaved floats from
 * the two synthesizers, either through the PCM conversion into RIFF chunks or into the Vorbis
 * encoder. The defective files use the same chunk builders as the good ones, so they differ only
 * in the chosen respect. The Ogg helpers cut a finished stream at page borders, so pages can be
 * dropped while the others keep their bytes.
 */
#include "tools/datawriter/SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace datawriter {
namespace {

// Appends the low 16 bits, low byte first on every host; higher bits are dropped. 0x1234 becomes
// 34 12.
void Put16(std::string& s, std::uint32_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// Writing the low half first keeps the whole value little-endian: 0x11223344 becomes 44 33 22 11.
void Put32(std::string& s, std::uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

}  // namespace

std::string PcmBytes(const WaveShape& shape, const std::vector<float>& interleaved) {
    std::string out;
    out.reserve(interleaved.size() * static_cast<std::size_t>(shape.bits / 8));
    for (float x : interleaved) {
        // Without the clamp a sample beyond full scale would wrap in the narrowing cast: 1.1
        // scales to 36044, which would come out as -29492.
        const float c = std::clamp(x, -1.0f, 1.0f);
        // 8-bit WAVE samples are unsigned around 128, 16-bit ones signed around 0. Here -1 gives
        // 1, 0 gives 128 and 1 gives 255. Any depth other than 8 takes the 16-bit path.
        if (shape.bits == 8)
            out.push_back(static_cast<char>(static_cast<std::uint8_t>(std::lround(c * 127.0f) + 128)));
        else
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

std::string FmtChunk(const WaveShape& shape, std::uint16_t formatTag) {
    std::string s;
    // Bytes of one frame over all channels: 2 channels of 16 bits give 4, and at 22050 Hz a byte
    // rate of 88200. The division truncates, so 1 channel of 12 bits gives 1.
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(shape.channels * shape.bits / 8);
    Put16(s, formatTag);
    Put16(s, static_cast<std::uint32_t>(shape.channels));
    Put32(s, static_cast<std::uint32_t>(shape.rate));
    Put32(s, blockAlign * static_cast<std::uint32_t>(shape.rate));
    Put16(s, blockAlign);
    Put16(s, static_cast<std::uint32_t>(shape.bits));
    return s;
}

// Stated sizes change only the numbers written, not the bytes that follow them. The form type and
// the ids need at least four characters: longer ones are cut, shorter ones are not padded.
std::string RiffFile(const std::string& formType, const std::vector<Chunk>& chunks, long long riffSize) {
    std::string body = formType.substr(0, 4);
    for (const Chunk& c : chunks) {
        body += c.id.substr(0, 4);
        Put32(body, static_cast<std::uint32_t>(c.statedSize >= 0 ? c.statedSize : static_cast<long long>(c.data.size())));
        body += c.data;
        // RIFF chunks start at even offsets. The pad byte is missing from the chunk's own size but
        // counts in the RIFF size: "odd" states 3 and takes 4 bytes.
        if (c.data.size() & 1) body.push_back('\0');
    }
    std::string file = "RIFF";
    // The body already begins with the form type, so its length is the RIFF size: all that follows
    // the first eight bytes of the file.
    Put32(file, static_cast<std::uint32_t>(riffSize >= 0 ? riffSize : static_cast<long long>(body.size())));
    return file + body;
}

std::string WaveFile(const WaveShape& shape, const std::vector<float>& interleaved) {
    return RiffFile("WAVE", {{"fmt ", FmtChunk(shape)}, {"data", PcmBytes(shape, interleaved)}});
}

std::string MalformedWave(WaveDefect defect) {
    const WaveShape shape{1, 16, 22050};
    // 0.05 s at 22050 Hz is cut to 1102 frames, so the intact data is 2204 bytes.
    const std::string data = PcmBytes(shape, Tone(440.0, 0.05, shape.rate, 1));
    switch (defect) {
        case WaveDefect::WrongFormType: return RiffFile("AVI ", {{"fmt ", FmtChunk(shape)}, {"data", data}});
        case WaveDefect::NoFormatChunk: return RiffFile("WAVE", {{"data", data}});
        case WaveDefect::ShortFormatChunk:
            // 14 bytes end right after the block align, so the bits per sample are missing.
            return RiffFile("WAVE", {{"fmt ", FmtChunk(shape).substr(0, 14)}, {"data", data}});
        case WaveDefect::DataLargerThanFile:
            // The claimed size is still positive as a signed 32-bit number, and the RIFF size
            // stays the real one.
            return RiffFile("WAVE", {{"fmt ", FmtChunk(shape)}, {"data", data, 0x7FFFFF00}});
        case WaveDefect::OddChunkFirst:
            return RiffFile("WAVE", {{"junk", "odd"}, {"fmt ", FmtChunk(shape)}, {"data", data}});
        case WaveDefect::ListChunkFirst:
            // The explicit length keeps the embedded zero bytes, where a plain C string would end:
            // 4 for INFO, 8 for the ISFT header and 6 for the text with its terminator make 18.
            return RiffFile("WAVE", {{"LIST", std::string("INFOISFT\x06\0\0\0maker\0", 18)}, {"fmt ", FmtChunk(shape)}, {"data", data}});
        case WaveDefect::BadChannels: return RiffFile("WAVE", {{"fmt ", FmtChunk({0, 16, 22050})}, {"data", data}});
        case WaveDefect::BadBits: return RiffFile("WAVE", {{"fmt ", FmtChunk({1, 12, 22050})}, {"data", data}});
        case WaveDefect::BadBlockAlign: {
            std::string fmt = FmtChunk(shape);
            // Offset 12 follows the tag (2), channels (2), rate (4) and byte rate (4). The high
            // byte of the field is already 0, and the byte rate keeps its matching value.
            fmt[12] = 3;  // block align 3 for 16-bit mono
            return RiffFile("WAVE", {{"fmt ", fmt}, {"data", data}});
        }
        case WaveDefect::NotPcm: {
            std::string fmt = FmtChunk(shape, 2);
            // The chunk grows to 22 bytes: the 16 common ones, this count of extra bytes, and the
            // four extra bytes themselves.
            Put16(fmt, 4);
            fmt += "abcd";
            return RiffFile("WAVE", {{"fmt ", fmt}, {"data", data}});
        }
    }
    return {};
}

std::vector<float> Tone(double frequency, double seconds, int rate, int channels, float amplitude) {
    const std::size_t frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        // The phase comes from the frame index instead of a running sum, so rounding errors do not
        // build up over a long tone.
        const float v = amplitude * static_cast<float>(std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c) out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = v;
    }
    return out;
}

std::vector<float> Tune(double seconds, int rate, int channels, int variation) {
    // A pentatonic melody, eight notes a bar; the variation shifts and reorders it.
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // Entries are indexes into kScale, which holds semitones above the root, so they must stay
    // within 0..7.
    static const int kMelody[] = {0, 2, 4, 2, 5, 4, 2, 1, 3, 4, 6, 4, 7, 5, 3, 2};
    const std::size_t frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 0.0f);
    const double noteSeconds = 0.25;
    // The root rises by 0 to 6 semitones from 220 Hz. The variation must not be negative, since it
    // also enters the table indexes below.
    const double root = 220.0 * std::pow(2.0, (variation % 7) / 12.0);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const int note = static_cast<int>(t / noteSeconds);
        const double inNote = t - note * noteSeconds;
        // Variation 1 starts at entry 3, which is step 2 or 4 semitones; with its root one
        // semitone up, the first note is about 293.7 Hz.
        const int step = kMelody[(note + variation * 3) % 16];
        const double f = root * std::pow(2.0, kScale[step] / 12.0);
        // The bass lies an octave lower and changes every four notes, that is once a second, among
        // the first four scale steps.
        const double bass = root / 2 * std::pow(2.0, kScale[(note / 4 + variation) % 4] / 12.0);
        // The decay restarts with each note and falls from 1 to about 0.22 within its 0.25 s.
        const double pluck = std::exp(-inNote * 6.0);
        // The weights add up to 0.5, and the stereo factor is at most 1.2, so samples stay within
        // 0.6 and are not clipped later.
        const double v = 0.35 * pluck * std::sin(2 * M_PI * f * t) + 0.15 * std::sin(2 * M_PI * bass * t);
        for (int c = 0; c < channels; ++c) {
            // A little stereo movement so the two channels differ.
            const double side = channels == 2 ? (c == 0 ? 1.0 + 0.2 * pluck : 1.0 - 0.2 * pluck) : 1.0;
            out[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] = static_cast<float>(v * side);
        }
    }
    return out;
}

bool EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate, std::string& out,
                     std::string& error, float quality) {
    out.clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        error = "the encoder refuses this channel count and rate";
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4B5A);  // a fixed serial keeps the files the same from run to run

    // The page only points into the stream's own storage, so its bytes must be copied before the
    // next call on that stream.
    auto append = [&out](const ogg_page& page) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing pushes out the three header packets even if they do not fill a page, so audio
    // starts on a fresh page as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    const std::size_t kChunk = 4096;
    for (std::size_t at = 0;; at += kChunk) {
        // 10000 frames are fed as 4096, 4096 and 1808, then 0. Empty input goes straight to the
        // end mark.
        const std::size_t n = at < frames ? std::min(kChunk, frames - at) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = interleaved[(at + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        }
        vorbis_analysis_wrote(&vd, static_cast<int>(n));  // 0 marks the end of the stream
        // Each submission can release several blocks or none, so both loops drain the encoder
        // before more samples go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) append(page);
            }
        }
        // Leaving only after the drain matters, because the end mark is what releases the last
        // blocks.
        if (n == 0) break;
    }
    while (ogg_stream_flush(&os, &page) != 0) append(page);

    // The info is cleared last because the encoder state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return true;
}

std::vector<std::string> OggPages(const std::string& ogg) {
    std::vector<std::string> pages;
    constexpr std::size_t kHeader = 27;  // capture pattern to segment count
    // The walk stops at the first place without a capture pattern and does not search for a later
    // page.
    for (std::size_t at = 0; at + kHeader <= ogg.size() && ogg.compare(at, 4, "OggS") == 0;) {
        const std::size_t segments = static_cast<unsigned char>(ogg[at + 26]);
        if (at + kHeader + segments > ogg.size()) break;
        std::size_t size = kHeader + segments;
        // The body is as long as its segment lengths together: 255, 255 and 10 give a page of 27 +
        // 3 + 520 = 550 bytes. The unsigned cast keeps lengths above 127 from turning negative.
        for (std::size_t i = 0; i < segments; ++i) size += static_cast<unsigned char>(ogg[at + kHeader + i]);
        if (at + size > ogg.size()) break;
        pages.push_back(ogg.substr(at, size));
        at += size;
    }
    return pages;
}

// The remaining pages keep their sequence numbers, which is how a reader can notice the gap. First
// 2 and count 3 drop pages 2, 3 and 4; a range beyond the end drops only what exists.
std::string OggWithLostPages(const std::string& ogg, std::size_t first, std::size_t count) {
    std::string out;
    const std::vector<std::string> pages = OggPages(ogg);
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (i < first || i - first >= count) out += pages[i];
    return out;
}

std::string SoundList(const std::vector<std::pair<int, std::string>>& entries) {
    std::string s = std::to_string(entries.size()) + "\r\n";
    for (const auto& [id, path] : entries) s += std::to_string(id) + " " + path + "\r\n";
    return s;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open also fails the write, so this one test covers both. Missing
    // folders are not created.
    return static_cast<bool>(out);
}

}  // namespace datawriter
