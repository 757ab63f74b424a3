// Streamed music: the ring buffer's refills, the end of a track, loops, volume and focus,
// and files the decoder cannot trust.
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "tests/engine/sound/SoundFixture.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t kChunk = 588;  // output frames per game frame of 13.3 ms

// The tests compare what the player puts out with a separate decode of the same file through
// vorbisfile, sample by sample. Frame counts are per stereo pair, so the sample index is twice the
// frame.
class Music : public kztest::SoundWorld {
protected:
    // Writes a stereo tune of that length and returns what the decoder makes of it. A damaged
    // copy has lost a page past the middle, so it gives less than its length tells.
    std::vector<std::int16_t> WriteTrack(const std::string& relative, double seconds, int variation = 0,
                                         bool damaged = false) {
        std::string ogg, error;
        EXPECT_TRUE(datawriter::EncodeOggVorbis(datawriter::Tune(seconds, 44100, 2, variation), 2, 44100, ogg, error));
        // Drops one page just past the middle. The reference is decoded from the file as written,
        // so the gap and the loss from encoding are the same on both sides of a comparison.
        if (damaged) ogg = datawriter::OggWithLostPages(ogg, datawriter::OggPages(ogg).size() / 2 + 1, 1);
        WriteFile(relative, ogg);
        return Decode(relative);
    }
    // The length in frames that the stream's page positions tell.
    static long long StatedFrames(const std::string& relative) {
        OggVorbis_File vf;
        if (ov_fopen(relative.c_str(), &vf) != 0) return -1;
        // Taken from the positions stored in the pages without decoding, so audio lost in the
        // middle is still counted.
        const long long total = ov_pcm_total(&vf, -1);
        ov_clear(&vf);
        return total;
    }
    static std::vector<std::int16_t> Decode(const std::string& relative) {
        std::vector<std::int16_t> pcm;
        OggVorbis_File vf;
        if (ov_fopen(relative.c_str(), &vf) != 0) return pcm;
        char buffer[4096];
        int section = 0;
        // Asks for signed 16-bit little-endian samples. Zero is the end of the stream.
        for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
            // A negative result reports a gap or damaged data. Reading goes on behind it, so a
            // damaged track comes out shorter instead of being cut at the damage.
            if (n < 0) continue;
            const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
            // n counts bytes, so n / 2 samples over both channels are added.
            pcm.insert(pcm.end(), s, s + n / 2);
        }
        ov_clear(&vf);
        return pcm;
    }
    // Plays `frames` output frames as the game would: a frame's worth of sound, then Update.
    static std::vector<std::int16_t> Run(OggStreamPlayer& player, std::size_t frames) {
        std::vector<std::int16_t> out;
        // Works in whole game frames and rounds up: 2000 frames asked for give four chunks, 2352
        // frames. Update has to follow each chunk, since it refills the ring and handles the end
        // of the track.
        for (std::size_t done = 0; done < frames; done += kChunk) {
            const auto part = Pull(kChunk);
            out.insert(out.end(), part.begin(), part.end());
            player.Update();
        }
        return out;
    }
    static bool Same(const std::vector<std::int16_t>& a, std::size_t aFrame, const std::vector<std::int16_t>& b,
                     std::size_t bFrame, std::size_t frames) {
        // A range that reaches past either vector counts as different and is never read.
        if ((aFrame + frames) * 2 > a.size() || (bFrame + frames) * 2 > b.size()) return false;
        return std::equal(a.begin() + static_cast<long>(aFrame * 2), a.begin() + static_cast<long>((aFrame + frames) * 2),
                          b.begin() + static_cast<long>(bFrame * 2));
    }
    // A start past the end is clamped and leaves an empty range, which counts as silent, so
    // callers must have pulled enough output.
    static bool Silent(const std::vector<std::int16_t>& a, std::size_t fromFrame) {
        return std::all_of(a.begin() + static_cast<long>(std::min(fromFrame * 2, a.size())), a.end(),
                           [](std::int16_t s) { return s == 0; });
    }
    // The game frame at which the output starts the track again.
    static std::size_t RestartFrame(const std::vector<std::int16_t>& out, const std::vector<std::int16_t>& track,
                                    std::size_t compareFrom) {
        // Steps by game frames, because the player can restart only in Update, between two pulls.
        // It stops where the chunk before no longer follows the track, or where the output matches
        // the track's beginning over 2000 frames. compareFrom skips old sound at the start, and 0
        // means that no restart was found.
        for (std::size_t k = kChunk; k * 2 < out.size(); k += kChunk)
            if (!Same(out, k - kChunk, track, k - kChunk, kChunk) || Same(out, k + compareFrom, track, compareFrom, 2000))
                return k;
        return 0;
    }
};

TEST_F(Music, OnceThroughEqualsTheDecodedTrackThenStops) {
    struct Case {
        double seconds;
        bool damaged;
    };
    // Inside the ring, refilled around it, and a damaged track that ends before its length.
    for (const Case c : {Case{1.0, false}, Case{6.0, false}, Case{6.0, true}}) {
        SCOPED_TRACE(c.seconds);
        SCOPED_TRACE(c.damaged ? "damaged" : "whole");
        const auto track = WriteTrack("Data/Media/MA_BGM.ogg", c.seconds, 0, c.damaged);
        const std::size_t total = track.size() / 2;
        OggStreamPlayer player;
        ASSERT_TRUE(player.Open(hwnd, "Data\\Media\\MA_BGM.ogg"));
        ASSERT_TRUE(player.SetVolume(64));
        ASSERT_TRUE(player.Play(false));
        // One second more than the track, so that both the stop and the silence after it lie
        // inside the output.
        const auto out = Run(player, total + 44100);
        // For the damaged track too, the total ends up as the number of frames decoded, not the
        // length that the pages state.
        EXPECT_EQ(player.m_dwTotalFrames, total);
        EXPECT_TRUE(Same(out, 0, track, 0, total));
        EXPECT_FALSE(player.IsPlaying());
        // The stop is only noticed in an Update, so silence is required from the next chunk
        // boundary on. A track of 44100 frames is exactly 75 chunks and has to be silent from
        // frame 44688.
        EXPECT_TRUE(Silent(out, (total / kChunk + 1) * kChunk));
    }
}

TEST_F(Music, LoopingRestartsWithinTheMarginOfTheEnd) {
    struct Case {
        const char* name;
        double seconds;
        bool damaged;
        std::size_t staleFrames;  // after a restart the ring still holds the old end until the next refill
    };
    const Case cases[] = {{"short track, whole in the ring", 1.0, false, 0},
                          {"long track whose end wraps past the ring's end", 4.5, false, kChunk},
                          {"damaged track, whole in the ring", 3.0, true, 0},
                          {"damaged track longer than the ring", 6.0, true, kChunk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto track = WriteTrack("loop.ogg", c.seconds, 3, c.damaged);
        const std::size_t total = track.size() / 2;  // what the decoder gives, damaged or not
        if (c.damaged) {
            // Makes sure that the damage matters: the stated length must exceed the decoded one by
            // more than 20000 frames, or a loop based on either would pass.
            ASSERT_GT(StatedFrames("loop.ogg"), static_cast<long long>(total) + 20000);
        }
        OggStreamPlayer player;
        ASSERT_TRUE(player.Open(hwnd, "loop.ogg"));
        player.SetVolume(64);
        ASSERT_TRUE(player.Play(true));
        // Long enough to hold the first pass, the restart and the 20000 frames compared after it.
        const auto out = Run(player, 2 * total + 44100);
        const std::size_t k = RestartFrame(out, track, c.staleFrames);
        // The restart may come early by at most 2205 + 588 = 2793 frames, about 63 ms, and never
        // after the end. If no restart was found, k is 0 and this check fails.
        EXPECT_GE(k + 2205 + kChunk, total);
        EXPECT_LE(k, total);
        EXPECT_TRUE(Same(out, 0, track, 0, k));
        EXPECT_TRUE(Same(out, k + c.staleFrames, track, c.staleFrames, 20000));
        EXPECT_TRUE(player.IsPlaying());
    }
}

TEST_F(Music, StopAndPlayAgain) {
    const auto track = WriteTrack("loop.ogg", 1.0);
    OggStreamPlayer player;
    ASSERT_TRUE(player.Open(hwnd, "loop.ogg"));
    player.SetVolume(64);
    ASSERT_TRUE(player.Play(true));
    Run(player, 20000);
    ASSERT_TRUE(player.Stop());
    EXPECT_FALSE(player.IsPlaying());
    // Update keeps being called while the player is stopped and must not start the music again.
    auto out = Run(player, 5000);
    EXPECT_TRUE(Silent(out, 0));
    ASSERT_TRUE(player.Play(true));
    out = Run(player, 3 * 44100);
    EXPECT_TRUE(Same(out, 0, track, 0, kChunk));  // from the start of the ring
    EXPECT_TRUE(player.IsPlaying());
    // Three seconds of a one-second track: sound in the last 4000 frames shows that the loop still
    // works after a stop.
    EXPECT_FALSE(Silent(out, out.size() / 2 - 4000));
}

TEST_F(Music, VolumeOneMutesForGood) {
    const auto track = WriteTrack("m.ogg", 2.0);
    {
        OggStreamPlayer player;
        ASSERT_TRUE(player.Open(hwnd, "m.ogg"));
        // Volume 1 before Play leaves a mark on the player that makes Play refuse.
        player.SetVolume(1);
        EXPECT_FALSE(player.Play(true));
        EXPECT_FALSE(player.IsPlaying());
    }
    OggStreamPlayer player;
    ASSERT_TRUE(player.Open(hwnd, "m.ogg"));
    player.SetVolume(64);
    ASSERT_TRUE(player.Play(true));
    Run(player, kChunk * 10);
    player.SetVolume(1);  // still playing, at -31.5 dB
    auto out = Run(player, kChunk);
    const double gain = std::pow(10.0, -3150 / 2000.0);
    // Ten chunks have been played, so the track index starts at 10 * kChunk frames, or 20 * kChunk
    // samples. The odd step visits both channels.
    for (std::size_t i = 0; i < kChunk * 2; i += 97)
        EXPECT_NEAR(out[i], track[kChunk * 20 + i] * gain, 1.0) << i;
    player.SetVolume(64);
    out = Run(player, kChunk);
    // The track has moved on to chunk 11: the low volume did not hold the music back, and raising
    // it during play works.
    EXPECT_TRUE(Same(out, 0, track, 11 * kChunk, kChunk));
    player.Stop();
    EXPECT_FALSE(player.Play(true));  // the mark stays
}

TEST_F(Music, SilentWhileTheWindowIsBehindEffectsAreNot) {
    const auto track = WriteTrack("m.ogg", 2.0);
    WriteConstantWave("fx.wav", {1, 16, 44100}, 777, 44100);
    KZSound effect("fx.wav", hwnd, 49);
    OggStreamPlayer player;
    ASSERT_TRUE(player.Open(hwnd, "m.ogg"));
    player.SetVolume(64);
    player.Play(true);
    platform::test::InjectFocus(hwnd, false);
    platform::PumpEvents();
    effect.Play(64, 0);
    auto out = Run(player, 2000);
    // Any music would add to the constant 777, so equality in every sample proves that only the
    // effect is heard.
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](std::int16_t s) { return s == 777; }));
}

TEST_F(Music, UpdateOnAStoppedOrUnopenedPlayerDoesNothing) {
    OggStreamPlayer unopened;
    unopened.Update();
    EXPECT_FALSE(unopened.Play(true));
    EXPECT_FALSE(unopened.Stop());
    EXPECT_FALSE(unopened.SetVolume(64));
    EXPECT_FALSE(unopened.Open(hwnd, "Data\\Media\\none.ogg"));
    EXPECT_FALSE(unopened.Open(nullptr, "x.ogg"));

    WriteTrack("m.ogg", 1.0);
    OggStreamPlayer player;
    ASSERT_TRUE(player.Open(hwnd, "m.ogg"));
    // Open has already decoded some of the track. Without Play, neither pulled output nor Update
    // may change this count.
    const DWORD decoded = player.m_dwDecodedFrames;
    Pull(20000);
    player.Update();
    EXPECT_EQ(player.m_dwPlayedFrames, 0u);
    EXPECT_EQ(player.m_dwDecodedFrames, decoded);
}

// Files that are no music or are damaged: refused at Open, or played to an end, never hanging.
TEST_F(Music, MalformedOggFiles) {
    std::string ogg, error;
    ASSERT_TRUE(datawriter::EncodeOggVorbis(datawriter::Tune(3.0, 44100, 2, 1), 2, 44100, ogg, error));
    std::string corrupt = ogg;
    // Every one of the 600 bytes changes, as the XOR value is not zero. The damage starts a third
    // of the way in, well after the headers.
    for (std::size_t i = ogg.size() / 3; i < ogg.size() / 3 + 600; ++i) corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5A);
    std::string wrongCapture = ogg;
    wrongCapture[0] = 'X';
    struct Case {
        const char* name;
        std::string bytes;
        bool opens;
    };
    // 58 bytes are the first page of a Vorbis stream, which holds only its identification header.
    // Cuts are judged by what Open can still find, so half the file is refused while three
    // quarters of it opens.
    const Case cases[] = {
        {"text", "this is no music at all\n", false},
        {"empty", "", false},
        {"broken capture pattern", wrongCapture, false},
        {"only the first page", ogg.substr(0, 58), false},
        {"cut before a page with a sample position", ogg.substr(0, ogg.size() / 2), false},
        {"cut at three quarters", ogg.substr(0, ogg.size() * 3 / 4), true},
        {"damaged pages in the middle", corrupt, true},
        {"a wave file", datawriter::MalformedWave(datawriter::WaveDefect::OddChunkFirst), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("bad.ogg", c.bytes);
        OggStreamPlayer player;
        const bool opened = player.Open(hwnd, "bad.ogg");
        EXPECT_EQ(opened, c.opens);
        if (!opened) {
            // After a refused Open the player must act like one that was never opened.
            EXPECT_FALSE(player.Play(false));
            player.Update();
            continue;
        }
        player.SetVolume(64);
        ASSERT_TRUE(player.Play(false));
        // Five seconds for a tune of three, so a player that has not stopped by then is hanging or
        // looping.
        Run(player, 5 * 44100);
        EXPECT_FALSE(player.IsPlaying());
    }
}

}  // namespace
