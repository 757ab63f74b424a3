// The sound device stand-in and its mixer, heard through the null device.
#include "platform/Audio.h"
#include "platform/DirectSound.h"
#include "tests/support/Headless.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using platform::audio::test::Pull;

// Lets unique_ptr give back a COM reference with Release instead of deleting the object.
struct Release {
    template <typename T>
    void operator()(T* p) const {
        if (p) p->Release();
    }
};
using Device = std::unique_ptr<IDirectSound, Release>;
using Buffer = std::unique_ptr<IDirectSoundBuffer, Release>;

// Derives the block size and byte rate from the other values: 2 channels of 16 bits make 4 bytes a
// frame, and 176400 bytes a second at 44100. Nothing is checked here, so the refusal test can also
// build invalid formats with it.
WAVEFORMATEX Format(int channels, int bits, DWORD rate) {
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = static_cast<WORD>(channels);
    f.wBitsPerSample = static_cast<WORD>(bits);
    f.nSamplesPerSec = rate;
    f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
    f.nAvgBytesPerSec = f.nBlockAlign * rate;
    return f;
}

// Gives each test a sound device whose output is fetched by calling Pull, so play positions can be
// worked out to the frame. Buffers are locals of the test body and are therefore released before
// TearDown lets go of the device.
class Mixer : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        platform::audio::test::UseNullDevice();
        hwnd = kztest::MakeTestWindow("SOUNDTEST", "Sound", 64, 64);
        ASSERT_NE(hwnd, nullptr);
        IDirectSound* raw = nullptr;
        ASSERT_EQ(DirectSoundCreate8(nullptr, &raw, nullptr), DS_OK);
        ds.reset(raw);
        // Priority level is what lets a primary buffer take a format; the test for that lowers it
        // again.
        ASSERT_EQ(ds->SetCooperativeLevel(hwnd, DSSCL_PRIORITY), DS_OK);
    }
    void TearDown() override {
        ds.reset();
        Headless::TearDown();
    }

    Buffer Make(WAVEFORMATEX format, DWORD bytes, DWORD flags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN |
                                                                  DSBCAPS_CTRLFREQUENCY | DSBCAPS_GLOBALFOCUS) {
        DSBUFFERDESC desc{};
        desc.dwSize = sizeof desc;
        desc.dwFlags = flags;
        desc.dwBufferBytes = bytes;
        desc.lpwfxFormat = &format;
        IDirectSoundBuffer* raw = nullptr;
        EXPECT_EQ(ds->CreateSoundBuffer(&desc, &raw, nullptr), DS_OK);
        return Buffer(raw);
    }
    // Locks from offset 0 for no more than the buffer's size, so the region can't wrap and the
    // second pointer may be null.
    static void Fill(IDirectSoundBuffer* b, const std::vector<std::uint8_t>& bytes) {
        void* p = nullptr;
        DWORD n = 0;
        ASSERT_EQ(b->Lock(0, static_cast<DWORD>(bytes.size()), &p, &n, nullptr, nullptr, 0), DS_OK);
        std::memcpy(p, bytes.data(), n);
        ASSERT_EQ(b->Unlock(p, n, nullptr, 0), DS_OK);
    }
    // A 16-bit stereo buffer at the output rate whose every frame is (left, right).
    Buffer Constant(std::int16_t left, std::int16_t right, DWORD frames, DWORD flags) {
        // Four bytes a frame: a 16-bit left sample, then a 16-bit right one.
        Buffer b = Make(Format(2, 16, 44100), frames * 4, flags);
        std::vector<std::uint8_t> bytes(frames * 4);
        for (DWORD i = 0; i < frames; ++i) {
            std::memcpy(&bytes[i * 4], &left, 2);
            std::memcpy(&bytes[i * 4 + 2], &right, 2);
        }
        Fill(b.get(), bytes);
        return b;
    }

    HWND hwnd = nullptr;
    Device ds;
};

TEST_F(Mixer, VolumeAndPanFollowTheDecibelFormulas) {
    struct Case {
        LONG volume, pan;
    };
    // Both values are in hundredths of a decibel, so -600 is 6 dB down.
    const Case cases[] = {{0, 0}, {-1600, 0}, {-3150, 0}, {-600, -2000}, {-600, 1500}, {0, 998}, {-6400, 0}};
    constexpr DWORD kFrames = 4410;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        Buffer b = Constant(20000, 20000, kFrames, DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_GLOBALFOCUS);
        ASSERT_EQ(b->SetVolume(c.volume), DS_OK);
        ASSERT_EQ(b->SetPan(c.pan), DS_OK);
        ASSERT_EQ(b->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
        const std::vector<std::int16_t> out = Pull(1000);
        // For volume -600 and pan -2000 the gain is about 0.501, which gives 10024 on the left.
        // The pan takes another 20 dB off the right, leaving about 1002.
        const double gain = std::pow(10.0, c.volume / 2000.0);
        // Pan only ever lowers a side: a positive value quietens the left, a negative one the
        // right, and the other side keeps its level.
        const double left = 20000 * gain * (c.pan > 0 ? std::pow(10.0, -c.pan / 2000.0) : 1.0);
        const double right = 20000 * gain * (c.pan < 0 ? std::pow(10.0, c.pan / 2000.0) : 1.0);
        // Output is interleaved, so frame 500 has its left sample at index 1000 and its right one
        // at 1001. The tolerance of 1 allows for rounding.
        EXPECT_NEAR(out[500 * 2], left, 1.0);
        EXPECT_NEAR(out[500 * 2 + 1], right, 1.0);
    }
}

TEST_F(Mixer, VoicesAddUpAndClip) {
    Buffer a = Constant(20000, -20000, 441, DSBCAPS_GLOBALFOCUS);
    Buffer b = Constant(20000, -1000, 441, DSBCAPS_GLOBALFOCUS);
    a->Play(0, 0, DSBPLAY_LOOPING);
    b->Play(0, 0, DSBPLAY_LOOPING);
    const auto out = Pull(10);
    // The left sum of 40000 is held at the 16-bit maximum instead of wrapping to a negative value;
    // the right sum fits and passes unchanged.
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], -21000);
}

TEST_F(Mixer, EightBitMonoAtHalfRateIsWidenedAndResampled) {
    Buffer b = Make(Format(1, 8, 22050), 2205);
    // 8-bit samples are unsigned with silence at 128, so 192 means +64, and widening to 16 bits
    // multiplies that by 256.
    std::vector<std::uint8_t> bytes(2205, 192);  // +64 of 128
    Fill(b.get(), bytes);
    b->Play(0, 0, 0);
    const auto out = Pull(2000);
    // These are the left and right samples of frame 500: a mono source is heard equally on both
    // sides.
    EXPECT_EQ(out[1000], 64 * 256);
    EXPECT_EQ(out[1001], 64 * 256);
    DWORD play = 0;
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 1000u);  // half a source frame per output frame
}

TEST_F(Mixer, PlayOnceStopsAtTheEndAndRewinds) {
    Buffer b = Constant(1000, 1000, 441, DSBCAPS_GLOBALFOCUS);
    b->Play(0, 0, 0);
    // Twice the buffer's length, so frame 440 is the last one with sound and frame 441 the first
    // silent one.
    auto out = Pull(882);
    EXPECT_EQ(out[440 * 2], 1000);
    EXPECT_EQ(out[441 * 2], 0);
    // Play starts at 1 so that the 0 expected below must have been written by the call.
    DWORD status = 0, play = 1;
    b->GetStatus(&status);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(status & DSBSTATUS_PLAYING, 0u);
    EXPECT_EQ(play, 0u);
}

TEST_F(Mixer, StopKeepsThePositionAndLoopingWraps) {
    Buffer b = Constant(1000, 1000, 441, DSBCAPS_GLOBALFOCUS);
    b->Play(0, 0, DSBPLAY_LOOPING);
    Pull(1000);  // 2 laps and 118 frames
    DWORD play = 0;
    b->GetCurrentPosition(&play, nullptr);
    // 1000 - 2 * 441 leaves 118 frames, and positions are counted in bytes, 4 to a frame.
    EXPECT_EQ(play, 118u * 4);
    b->Stop();
    EXPECT_EQ(Pull(10)[0], 0);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 118u * 4);
    ASSERT_EQ(b->SetCurrentPosition(400), DS_OK);
    b->GetCurrentPosition(&play, nullptr);
    EXPECT_EQ(play, 400u);
    // 441 * 4 is the buffer's size, one past the last valid offset, and is refused rather than
    // wrapped to 0.
    EXPECT_EQ(b->SetCurrentPosition(441 * 4), DSERR_INVALIDPARAM);
}

TEST_F(Mixer, LockAcrossTheEndGivesTwoRegionsAndDuplicatesShareTheSamples) {
    Buffer b = Constant(0, 0, 100, DSBCAPS_GLOBALFOCUS);
    IDirectSoundBuffer* raw = nullptr;
    ASSERT_EQ(ds->DuplicateSoundBuffer(b.get(), &raw), DS_OK);
    Buffer copy(raw);
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    // Starts 10 frames before the end of a 100-frame buffer and asks for 20, so the other 10 come
    // from the beginning as the second region.
    ASSERT_EQ(b->Lock(90 * 4, 20 * 4, &p1, &n1, &p2, &n2, 0), DS_OK);
    EXPECT_EQ(n1, 10u * 4);
    EXPECT_EQ(n2, 10u * 4);
    ASSERT_NE(p2, nullptr);
    std::vector<std::int16_t> ramp(40);
    // Each value is used twice, for left and right, so frames rise from 100 to 2000. The second
    // region continues at sample 20, which is frame 10.
    for (int i = 0; i < 40; ++i) ramp[i] = static_cast<std::int16_t>(100 * (i / 2 + 1));
    std::memcpy(p1, ramp.data(), n1);
    std::memcpy(p2, ramp.data() + 20, n2);
    ASSERT_EQ(b->Unlock(p1, n1, p2, n2), DS_OK);
    // The copy plays what was written through the original.
    copy->SetCurrentPosition(90 * 4);
    // The duplicate has its own play position. Starting at frame 90 and looping, it crosses the
    // end and should give the ramp unbroken.
    copy->Play(0, 0, DSBPLAY_LOOPING);
    const auto out = Pull(20);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(out[i * 2], 100 * (i + 1)) << i;
    // A lock of nothing is refused.
    EXPECT_EQ(b->Lock(0, 0, &p1, &n1, &p2, &n2, 0), DSERR_INVALIDPARAM);
}

TEST_F(Mixer, BuffersWithoutGlobalFocusFallSilentWhileTheWindowIsBehind) {
    Buffer effect = Constant(1000, 1000, 441, DSBCAPS_GLOBALFOCUS);
    Buffer music = Constant(100, 100, 441, DSBCAPS_CTRLVOLUME);
    effect->Play(0, 0, DSBPLAY_LOOPING);
    music->Play(0, 0, DSBPLAY_LOOPING);
    EXPECT_EQ(Pull(4)[0], 1100);
    platform::test::InjectFocus(hwnd, false);
    // The mixer is only expected to notice the focus change once the events have been pumped.
    platform::PumpEvents();
    EXPECT_EQ(Pull(4)[0], 1000);
    DWORD before = 0, after = 0;
    music->GetCurrentPosition(&before, nullptr);
    Pull(10);
    music->GetCurrentPosition(&after, nullptr);
    // 10 frames of 4 bytes; the music has played 18 frames by now, far from the wrap at 441.
    EXPECT_EQ(after, before + 40);  // still moving while unheard
    platform::test::InjectFocus(hwnd, true);
    platform::PumpEvents();
    EXPECT_EQ(Pull(4)[0], 1100);
}

TEST_F(Mixer, RefusesFormatsItCannotPlay) {
    struct Case {
        WAVEFORMATEX format;
        DWORD bytes;
        HRESULT expected;
    };
    WAVEFORMATEX adpcm = Format(1, 16, 22050);
    adpcm.wFormatTag = 2;
    WAVEFORMATEX badAlign = Format(2, 16, 22050);
    // Two 16-bit channels need a block size of 4, so 2 contradicts the rest of the format.
    badAlign.nBlockAlign = 2;
    // The last two sizes are about the minimum length: 2 bytes hold a whole 16-bit mono frame and
    // are still refused, while 4 bytes are accepted.
    const Case cases[] = {
        {adpcm, 100, DSERR_BADFORMAT},           {Format(0, 16, 22050), 100, DSERR_BADFORMAT},
        {Format(3, 16, 22050), 96, DSERR_BADFORMAT}, {Format(1, 12, 22050), 100, DSERR_BADFORMAT},
        {Format(1, 16, 50), 100, DSERR_BADFORMAT},  {Format(1, 16, 300000), 100, DSERR_BADFORMAT},
        {badAlign, 100, DSERR_BADFORMAT},        {Format(1, 16, 22050), 2, DSERR_INVALIDPARAM},
        {Format(1, 8, 8000), 4, DS_OK},
    };
    for (const Case& c : cases) {
        DSBUFFERDESC desc{};
        desc.dwSize = sizeof desc;
        desc.dwBufferBytes = c.bytes;
        WAVEFORMATEX f = c.format;
        desc.lpwfxFormat = &f;
        IDirectSoundBuffer* raw = nullptr;
        EXPECT_EQ(ds->CreateSoundBuffer(&desc, &raw, nullptr), c.expected);
        if (raw) raw->Release();
    }
}

TEST_F(Mixer, LostBuffersRefusePlayUntilRestored) {
    Buffer b = Constant(1000, 1000, 441, DSBCAPS_GLOBALFOCUS);
    b->Play(0, 0, DSBPLAY_LOOPING);
    // The argument is how many Restore calls must fail before one succeeds, as the three calls
    // below show.
    platform::audio::test::LoseAllBuffers(2);
    DWORD status = 0;
    b->GetStatus(&status);
    // Compares the whole status, so the playing and looping flags must be gone as well.
    EXPECT_EQ(status, DSBSTATUS_BUFFERLOST);
    EXPECT_EQ(b->Play(0, 0, 0), DSERR_BUFFERLOST);
    void* p = nullptr;
    DWORD n = 0;
    EXPECT_EQ(b->Lock(0, 4, &p, &n, nullptr, nullptr, 0), DSERR_BUFFERLOST);
    EXPECT_EQ(b->Restore(), DSERR_BUFFERLOST);
    EXPECT_EQ(b->Restore(), DSERR_BUFFERLOST);
    EXPECT_EQ(b->Restore(), DS_OK);
    EXPECT_EQ(b->Play(0, 0, 0), DS_OK);
}

TEST_F(Mixer, PrimaryBufferTakesAFormatOnlyAtPriorityLevel) {
    // A primary buffer is described without size or format; the format comes later through
    // SetFormat.
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
    IDirectSoundBuffer* raw = nullptr;
    ASSERT_EQ(ds->CreateSoundBuffer(&desc, &raw, nullptr), DS_OK);
    Buffer primary(raw);
    WAVEFORMATEX f = Format(2, 16, 44100);
    EXPECT_EQ(primary->SetFormat(&f), DS_OK);
    ds->SetCooperativeLevel(hwnd, DSSCL_NORMAL);
    // The level is checked at each call, so a primary buffer made under priority loses the right
    // once the level drops.
    EXPECT_EQ(primary->SetFormat(&f), DSERR_PRIOLEVELNEEDED);
}

TEST_F(Mixer, ASourceFasterThanTheOutputNeverReadsPastItsEnd) {
    // All three rates are above 44100, so each output frame moves on by more than one source
    // frame. At 200000 the step is about 4.5 frames, which jumps over a two-frame buffer more than
    // twice, so taking off the length once would not bring the position back inside.
    for (const DWORD rate : {112674u, 200000u, 45000u}) {
        SCOPED_TRACE(rate);
        for (const DWORD frames : {2u, 3u, 101u}) {
            Buffer b = Make(Format(1, 16, rate), frames * 2);
            std::vector<std::uint8_t> bytes(frames * 2, 0x10);
            Fill(b.get(), bytes);
            b->Play(0, 0, DSBPLAY_LOOPING);
            for (int i = 0; i < 7; ++i) {
                // Small pulls make the position visible at several points of the loop, not just at
                // one.
                Pull(37);
                DWORD play = 0;
                b->GetCurrentPosition(&play, nullptr);
                EXPECT_LT(play, frames * 2);
            }
            b->Stop();
            b->SetCurrentPosition(0);
            b->Play(0, 0, 0);
            // With a step above 1, this many output frames use up the whole buffer, so a play-once
            // voice must have stopped by the end.
            Pull(frames + 50);
            DWORD status = 1;
            b->GetStatus(&status);
            EXPECT_EQ(status, 0u);
        }
    }
}

TEST_F(Mixer, PushedStreamPlaysWhatArrivesAndWaitsWhenDry) {
    platform::audio::PcmStream stream(44100, nullptr, 1000);
    ASSERT_TRUE(stream.Valid());
    std::vector<std::int16_t> frames;
    for (int i = 0; i < 300; ++i) {
        // Rising values with opposite signs reveal a lost, repeated or swapped sample at once.
        frames.push_back(static_cast<std::int16_t>(i));
        frames.push_back(static_cast<std::int16_t>(-i));
    }
    EXPECT_EQ(stream.Push(frames.data(), 300), 300u);
    EXPECT_EQ(stream.Queued(), 300u);
    const auto out = Pull(400);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(out[2 * i], i);
        ASSERT_EQ(out[2 * i + 1], -i);
    }
    // Frame 350 lies beyond the 300 queued, so a dry stream gives silence.
    EXPECT_EQ(out[2 * 350], 0);
    // The 100 silent frames are not counted as played.
    EXPECT_EQ(stream.FramesPlayed(), 300u);
    std::vector<std::int16_t> lots(2 * 2000, 5);
    // Push takes what fits and returns that count, so a caller has to offer the rest again later.
    EXPECT_EQ(stream.Push(lots.data(), 2000), 1000u);  // the queue holds 1000
}

}  // namespace
