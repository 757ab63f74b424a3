// The mixer's vector forms against its plain form: many random voices (8- and 16-bit, mono
// and stereo, short and long, looping or not, at rates from far below to far above the
// output's, at the output rate with and without a fraction, at any gain and pan) mixed block
// after block into random sums; every sample of the sums and every voice's position and
// playing state must be the same.
#include "platform/AudioMixer.h"
#include "tests/support/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

using platform::simd::Level;
namespace audio = platform::audio;

using kztest::Random;

std::vector<Level> FastLevels() {
    std::vector<Level> out;
    for (Level l : {Level::Sse2, Level::Avx2})
        if (platform::simd::Has(l)) out.push_back(l);
    return out;
}

audio::Voice RandomVoice(Random& rng, int index) {
    audio::Voice v;
    v.device = std::make_shared<audio::Device>();
    auto s = std::make_shared<audio::Samples>();
    s->bits = index % 2 ? 16 : 8;
    s->channels = index / 2 % 2 ? 2 : 1;
    s->blockAlign = static_cast<DWORD>(s->bits / 8 * s->channels);
    s->frames = static_cast<DWORD>(index < 24 ? index / 4 + 1 : rng.Between(1, 3000));
    s->rate = 44100;
    s->bytes.resize(s->frames * s->blockAlign);
    // Mostly any value, now and then the extremes, which the blends must not overflow on.
    for (auto& b : s->bytes) b = static_cast<std::uint8_t>(rng.Between(0, 4) ? rng.Next() : (rng.Next() & 1 ? 0xFF : 0x00));
    if (s->bits == 16 && rng.Between(0, 3) == 0)
        for (std::size_t i = 0; i + 1 < s->bytes.size(); i += 2) s->bytes[i + 1] = rng.Next() & 1 ? 0x80 : 0x7F;
    v.samples = s;
    // The output rate (whole frames, or with a fraction), or any rate the device takes.
    const int kind = rng.Between(0, 3);
    v.frequency = kind == 0 ? 44100 : kind == 1 ? static_cast<DWORD>(rng.Between(100, 200000)) : static_cast<DWORD>(rng.Between(4000, 96000));
    const std::uint64_t whole = static_cast<std::uint64_t>(rng.Between(0, static_cast<int>(s->frames) - 1)) << 32;
    v.position = kind == 0 && rng.Between(0, 1) ? whole : whole + rng.Next();
    v.looping = rng.Between(0, 1) == 1;
    v.playing = true;
    if (rng.Between(0, 2) == 0) {
        v.gainLeft = rng.Between(0, 1) ? 32768 : 0;
        v.gainRight = rng.Between(0, 1) ? 32768 : rng.Between(0, 32768);
    } else {
        v.volume = -rng.Between(0, 10000);
        v.pan = rng.Between(-10000, 10000);
        audio::UpdateGains(v);
    }
    return v;
}

TEST(MixVoice, EveryVectorFormMixesWhatThePlainFormMixes) {
    if (FastLevels().empty()) GTEST_SKIP() << "no vector form on this machine";
    Random rng{0x243F6A88u};
    int blocks = 0, ended = 0;
    for (int index = 0; index < 400; ++index) {
        const audio::Voice start = RandomVoice(rng, index);
        for (Level level : FastLevels()) {
            audio::Voice plain = start, fast = start;
            Random sizes{rng.state};
            for (int block = 0; block < 6 && plain.playing; ++block) {
                const auto frames = static_cast<std::size_t>(sizes.Between(1, 1500));
                std::vector<std::int32_t> sum(frames * 2);
                for (auto& x : sum) x = sizes.Between(-200000, 200000);
                std::vector<std::int32_t> want = sum, got = sum;
                audio::MixVoice(plain, want.data(), frames, Level::Plain);
                audio::MixVoice(fast, got.data(), frames, level);
                ASSERT_EQ(got, want) << platform::simd::Name(level) << ", voice " << index << " (" << start.samples->bits
                                     << " bits, " << start.samples->channels << " channels, " << start.samples->frames
                                     << " frames at " << start.frequency << " Hz), block " << block;
                ASSERT_EQ(fast.position, plain.position) << "voice " << index << ", block " << block;
                ASSERT_EQ(fast.playing, plain.playing) << "voice " << index << ", block " << block;
                ++blocks;
            }
            ended += !plain.playing;
        }
        rng.Next();
    }
    EXPECT_GT(blocks, 1000);
    EXPECT_GT(ended, 50);  // voices that ran out inside a block
}

TEST(MixVoice, EveryVectorFormClampsLikeThePlainForm) {
    if (FastLevels().empty()) GTEST_SKIP() << "no vector form on this machine";
    Random rng{0x13198A2Eu};
    for (int n = 0; n < 100; ++n) {
        const auto samples = static_cast<std::size_t>(n < 20 ? n : rng.Between(0, 3000));
        std::vector<std::int32_t> sum(samples);
        for (auto& x : sum)
            x = rng.Between(0, 9) ? rng.Between(-70000, 70000)
                                  : (rng.Next() & 1 ? std::numeric_limits<std::int32_t>::max() : std::numeric_limits<std::int32_t>::min());
        std::vector<std::int16_t> want(samples), got(samples);
        audio::ClampInto(sum.data(), want.data(), samples, Level::Plain);
        for (Level level : FastLevels()) {
            std::fill(got.begin(), got.end(), std::int16_t{0x5555});
            audio::ClampInto(sum.data(), got.data(), samples, level);
            ASSERT_EQ(got, want) << platform::simd::Name(level) << ", " << samples << " samples";
        }
    }
}

}  // namespace
