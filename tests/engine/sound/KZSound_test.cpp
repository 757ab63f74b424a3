// Effect sounds: eight copies, the volume and pan scales, and wave files good and bad.
#include "engine/sound/CKZSoundBufferSet.h"
#include "engine/sound/KZSound.h"
#include "tests/engine/sound/SoundFixture.h"

#include <cmath>
#include <memory>

namespace {

using datawriter::WaveDefect;
using datawriter::WaveShape;
using platform::audio::test::PlayingBuffers;

class Effects : public kztest::SoundWorld {};

TEST_F(Effects, NinthPlayWhileEightCopiesPlayAddsNoVoice) {
    WriteConstantWave("hit.wav", {1, 16, 22050}, 1000, 22050);
    KZSound sound("hit.wav", hwnd, 49);
    // The wave lasts a second and no output is pulled in the loop, so none of the copies can end
    // and free its place.
    for (int i = 1; i <= 8; ++i) {
        sound.Play(64, 0);
        EXPECT_EQ(PlayingBuffers(), i);
    }
    sound.Play(64, 0);
    EXPECT_EQ(PlayingBuffers(), 8);
    EXPECT_EQ(Pull(10)[0], 8000);  // eight copies, no ninth
    sound.Stop();
    EXPECT_EQ(PlayingBuffers(), 0);
}

TEST_F(Effects, VolumeAndPanReachTheOutputAsDecibels) {
    struct Case {
        int volume, pan;
    };
    const Case cases[] = {{64, 0}, {48, 0}, {32, 333}, {40, 100}, {56, 600}, {64, -200}};
    WriteConstantWave("tone.wav", {2, 16, 44100}, 16000, 4410);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << " pan " << c.pan);
        // A new sound for each case, because a pan of 0 would keep the pan of the case before.
        KZSound sound("tone.wav", hwnd, 49);
        sound.Play(c.volume, c.pan);
        const auto out = Pull(100);
        // Volume counts whole decibels below 64: 48 gives -16 dB.
        const double db = (c.volume * 100 - 6400) / 100.0;
        // Pan 100 gives -7 dB and 600 gives +8 dB. Zero is an exception that means no shift, not
        // the -10 dB of the formula.
        const double pan = c.pan == 0 ? 0.0 : (3 * c.pan - 1000) / 100.0;  // decibels, right is positive
        // Pan only lowers the far side: a positive value takes from the left, a negative one from
        // the right, and the other side keeps the plain volume.
        const double left = 16000 * std::pow(10.0, (db - (pan > 0 ? pan : 0)) / 20.0);
        const double right = 16000 * std::pow(10.0, (db + (pan < 0 ? pan : 0)) / 20.0);
        // Samples alternate left and right, so these two are both sides of frame 50.
        EXPECT_NEAR(out[100], left, 1.0);
        EXPECT_NEAR(out[101], right, 1.0);
    }
}

TEST_F(Effects, VolumeOnePlaysNothingAndChangesNothing) {
    WriteConstantWave("hit.wav", {1, 8, 11025}, 8192, 11025);
    KZSound sound("hit.wav", hwnd, 49);
    sound.Play(48, 0);
    const LONG before = sound.m_lVolume;
    // Volume 1 returns before anything is set; otherwise pan 500 would have stored 3 * 500 - 1000
    // = 500.
    sound.Play(1, 500);
    EXPECT_EQ(PlayingBuffers(), 1);
    EXPECT_EQ(sound.m_lVolume, before);
    EXPECT_EQ(sound.m_lPan, 0);
}

TEST_F(Effects, PanZeroKeepsTheCopysEarlierPan) {
    WriteConstantWave("hit.wav", {1, 16, 44100}, 10000, 441);
    KZSound sound("hit.wav", hwnd, 49);
    sound.Play(64, 100);  // -700: the right side 7 dB down
    // If it were still playing, the next Play would take another copy, whose pan was never set.
    Pull(441);            // the copy plays to its end
    sound.Play(64, 0);    // the same first copy again, pan untouched
    const auto out = Pull(10);
    EXPECT_EQ(out[0], 10000);
    EXPECT_NEAR(out[1], 10000 * std::pow(10.0, -7.0 / 20.0), 1.0);
}

TEST_F(Effects, ALowerVolumeLowersEveryCopy) {
    WriteConstantWave("hit.wav", {1, 16, 44100}, 10000, 44100);
    KZSound sound("hit.wav", hwnd, 49);
    sound.Play(64, 0);
    EXPECT_EQ(Pull(1)[0], 10000);
    sound.Play(32, 0);
    // Both copies are at -32 dB now, about 502 together. Had the first kept its level, the sum
    // would be above 10000.
    EXPECT_NEAR(Pull(1)[0], 2 * 10000 * std::pow(10.0, -32.0 / 20.0), 1.0);
}

TEST_F(Effects, FormatsAreResampledToTheOutput) {
    struct Case {
        WaveShape shape;
        std::int16_t value;
    };
    // The 8-bit rows use multiples of 256, because such a sample holds only the upper byte of the
    // 16-bit output.
    const Case cases[] = {{{1, 8, 11025}, 64 * 256}, {{2, 8, 22050}, -32 * 256}, {{1, 16, 32000}, 12345},
                          {{2, 16, 48000}, -2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shape.bits << " bits " << c.shape.channels << " channels " << c.shape.rate);
        WriteConstantWave("fx.wav", c.shape, c.value, c.shape.rate / 10);
        KZSound sound("fx.wav", hwnd, 49);
        EXPECT_EQ(sound.m_dwSampleRate, static_cast<DWORD>(c.shape.rate));
        sound.Play(64, 0);
        // A tenth of a second is 4410 output frames, whatever the file's rate; 200 more show the
        // end. Indexes 2000 and 2001 are the two sides of one frame, so mono has to reach both.
        const auto out = Pull(4410 + 200);
        EXPECT_EQ(out[2000], c.value);
        EXPECT_EQ(out[2001], c.value);
        EXPECT_EQ(out[2 * (4410 + 100)], 0);  // a tenth of a second, then it stopped
        EXPECT_EQ(PlayingBuffers(), 0);
    }
}

// Broken files that still hold a playable sound load; the rest end the program.
TEST_F(Effects, MalformedWaveFiles) {
    struct Case {
        WaveDefect defect;
        bool loads;
    };
    const Case cases[] = {
        {WaveDefect::WrongFormType, false}, {WaveDefect::NoFormatChunk, false},
        {WaveDefect::ShortFormatChunk, false}, {WaveDefect::DataLargerThanFile, true},
        {WaveDefect::OddChunkFirst, true},  {WaveDefect::ListChunkFirst, true},
        {WaveDefect::BadChannels, false},   {WaveDefect::BadBits, false},
        {WaveDefect::BadBlockAlign, false}, {WaveDefect::NotPcm, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.defect));
        WriteFile("bad.wav", datawriter::MalformedWave(c.defect));
        // The three rows that load must all yield the same 2204 bytes, whatever stands before the
        // data or in its size field.
        if (c.loads) {
            KZSound sound("bad.wav", hwnd, 49);
            // The data is what the file holds: 0.05 s of 16-bit mono at 22050 Hz.
            EXPECT_EQ(sound.m_pBufferSet->m_dwSize, 1102u * 2);
            sound.Play(64, 0);
            EXPECT_EQ(PlayingBuffers(), 1);
        } else {
            // The constructor runs in a child process, so its exit does not stop the remaining
            // rows.
            EXPECT_EXIT(KZSound("bad.wav", hwnd, 49), testing::ExitedWithCode(1), "bad.wav");
        }
    }
}

// A sound built directly does not tolerate a missing file; a sound list does and leaves a null
// entry.
TEST_F(Effects, MissingFileEndsTheProgram) {
    EXPECT_EXIT(KZSound("Data\\Media\\none.wav", hwnd, 49), testing::ExitedWithCode(1), "none.wav");
}

TEST_F(Effects, RestoringALostBufferGivesUp) {
    WriteConstantWave("hit.wav", {1, 16, 22050}, 1000, 2205);
    KZSound sound("hit.wav", hwnd, 49);
    CKZSoundBufferSet& set = *sound.m_pBufferSet;
    platform::audio::test::LoseAllBuffers(-1);
    // Starts as TRUE to show that the failing call writes FALSE itself.
    BOOL restored = TRUE;
    // With -1 the buffers do not come back, so RestoreBuffer has to give up with the error instead
    // of waiting for ever. With 3, below, the same call succeeds.
    EXPECT_EQ(set.RestoreBuffer(set.GetBuffer(0), &restored), DSERR_BUFFERLOST);
    EXPECT_FALSE(restored);
    EXPECT_EQ(set.FillBuffer(set.GetBuffer(0), FALSE), DSERR_BUFFERLOST);
    platform::audio::test::LoseAllBuffers(3);
    EXPECT_EQ(set.RestoreBuffer(set.GetBuffer(0), &restored), S_OK);
    EXPECT_TRUE(restored);
    // The copies are numbered 0 to 7; an index past them gives null.
    EXPECT_EQ(set.GetBuffer(8), nullptr);
}

}  // namespace
