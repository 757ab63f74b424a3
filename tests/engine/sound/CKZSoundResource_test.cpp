// Stage sound lists: loading, lookup by id, the volume rules, and lists that lie.
#include "engine/sound/CKZSoundResource.h"
#include "engine/sound/KZSound.h"
#include "tests/engine/sound/SoundFixture.h"

#include <cmath>

namespace {

using platform::audio::test::PlayingBuffers;

// With the levels 1000, 3000 and 5120, one output sample also tells which sounds play together,
// since the mixer adds them.
class SoundList : public kztest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        // Each sound its own level, so the output tells which one played.
        WriteConstantWave("Data/Media/a.wav", {1, 16, 44100}, 1000, 44100);
        WriteConstantWave("Data/Media/b.wav", {1, 16, 44100}, 3000, 44100);
        WriteConstantWave("Data/Media/c.wav", {1, 8, 22050}, 5120, 22050);
    }
    // Takes one output frame and returns its first sample. Every call moves the playing sounds on
    // by a frame; the waves last a second, so they do not run out within a test.
    std::int16_t Level() { return Pull(1)[0]; }
};

TEST_F(SoundList, MissingFileLeavesItsEntrySilentAndTheFirstOfTwoIdsWins) {
    WriteFile("Data/Stage1/stage1.sxd", datawriter::SoundList({{1007, "Data\\Media\\a.wav"},
                                                               {1197, "Data\\Media\\gone.wav"},
                                                               {200001, "data\\media\\B.WAV"},
                                                               {1007, "Data\\Media\\c.wav"}}));
    CKZSoundResource list;
    ASSERT_EQ(list.ReadSoundResourceFile(hwnd, "Data\\Stage1\\stage1.sxd"), 1);
    // The missing file still counts. Its null entry keeps the later sounds at their places in the
    // list.
    EXPECT_EQ(list.m_nCount, 4);
    EXPECT_EQ(list.m_apSounds[1], nullptr);
    list.MixerAddPlay(1197, 64, 0);
    EXPECT_EQ(PlayingBuffers(), 0);
    list.MixerAddPlay(1007, 64, 0);
    // 5120 would mean that the second entry with this id had been chosen.
    EXPECT_EQ(Level(), 1000);
    list.MixerAddPlay(200001, 64, 0);
    // The first sound is still playing, so 1000 + 3000. It also shows that a path written in other
    // case finds the file.
    EXPECT_EQ(Level(), 4000);
    list.MixerAddPlay(555, 64, 0);  // not listed
    EXPECT_EQ(PlayingBuffers(), 2);
}

TEST_F(SoundList, VolumeRules) {
    WriteFile("list.sxd", datawriter::SoundList({{0, "Data\\Media\\a.wav"}, {5, "Data\\Media\\b.wav"}}));
    CKZSoundResource list;
    list.ReadSoundResourceFile(hwnd, "list.sxd");
    g_nEffectVolume = 44;  // -20 dB
    // 44 * 100 - 6400 = -2000 hundredths of a decibel, a factor of 0.1, so 3000 becomes 300.
    const std::int16_t at44 = static_cast<std::int16_t>(std::lround(3000 * std::pow(10.0, -1.0)));
    struct Case {
        int id, volume;
        int expected;
    };
    // Volumes 0, 70 and -3 fall back to the effect volume, 1 is silence and 64 is full level. Id 0
    // plays nothing although the list holds it.
    const Case cases[] = {{5, 0, at44}, {5, 70, at44}, {5, -3, at44}, {5, 1, 0}, {0, 64, 0}, {5, 64, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " volume " << c.volume);
        list.MixerAddPlay(c.id, c.volume, 0);
        EXPECT_NEAR(Level(), c.expected, 1);
        // Without this the next level would include the sound of this case. Both files exist, so
        // no entry is null here.
        for (KZSound* s : list.m_apSounds) s->Stop();
    }
}

TEST_F(SoundList, SetAllVolumeReachesEverySound) {
    WriteFile("list.sxd", datawriter::SoundList({{1, "Data\\Media\\a.wav"}, {2, "Data\\Media\\b.wav"}}));
    CKZSoundResource list;
    list.ReadSoundResourceFile(hwnd, "list.sxd");
    list.SetAllVolume(24);
    for (KZSound* s : list.m_apSounds) EXPECT_EQ(s->m_lVolume, 24 * 100 - 6400);
}

TEST_F(SoundList, CountsAndPathsAreBounded) {
    struct Case {
        const char* name;
        std::string text;
        int count;
    };
    const std::string longPath = "Data\\Media\\" + std::string(260, 'x') + ".wav";
    // The count is what was really read, not what the first line claims. Reading ends at the first
    // line that does not parse, so the third row loses its last entry too.
    const Case cases[] = {
        {"count larger than the entries", "1000\r\n1 Data\\Media\\a.wav\r\n2 Data\\Media\\b.wav\r\n", 2},
        {"negative count", "-4\r\n1 Data\\Media\\a.wav\r\n", 0},
        {"fewer read than counted", "3\n1 Data\\Media\\a.wav\nnot-a-number x\n3 Data\\Media\\c.wav\n", 1},
        {"no count", "", 0},
        {"id without a path", "2\n1 Data\\Media\\a.wav\n2", 1},
        {"huge id", "1\n99999999999999999999 Data\\Media\\a.wav\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("list.sxd", c.text);
        CKZSoundResource list;
        list.ReadSoundResourceFile(hwnd, "list.sxd");
        EXPECT_EQ(list.m_nCount, c.count);
    }
    // A path longer than its buffer names no file, even when such a file exists.
    WriteFile("list.sxd", "2\n1 " + longPath + "\n2 Data\\Media\\b.wav\n");
    CKZSoundResource list;
    list.ReadSoundResourceFile(hwnd, "list.sxd");
    // The overlong path, 275 characters, still takes up an entry, and the line after it is read
    // correctly.
    ASSERT_EQ(list.m_nCount, 2);
    EXPECT_EQ(list.m_apSounds[0], nullptr);
    EXPECT_NE(list.m_apSounds[1], nullptr);
    // Text that begins with a path instead of a count gives no entries.
    const auto entries = CKZSoundResource::ParseSoundList({longPath.begin(), longPath.end()});
    EXPECT_TRUE(entries.empty());
}

TEST_F(SoundList, AMissingListEndsTheProgram) {
    CKZSoundResource list;
    EXPECT_EXIT(list.ReadSoundResourceFile(hwnd, "Data\\Stage9\\stage9.sxd"), testing::ExitedWithCode(1),
                "stage9.sxd");
}

// Unlike a missing file, which leaves a silent entry, a wave that exists but cannot be read stops
// the load for good.
TEST_F(SoundList, AnUnreadableWaveEndsTheProgram) {
    WriteFile("Data/Media/bad.wav", datawriter::MalformedWave(datawriter::WaveDefect::NoFormatChunk));
    WriteFile("list.sxd", datawriter::SoundList({{1, "Data\\Media\\bad.wav"}}));
    CKZSoundResource list;
    EXPECT_EXIT(list.ReadSoundResourceFile(hwnd, "list.sxd"), testing::ExitedWithCode(1), "bad.wav");
}

}  // namespace
