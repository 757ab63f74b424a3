// The movie clock and its outputs, with recording outputs in place of the window and the
// audio device.
#include "platform/MoviePlayer.h"
#include "tests/support/Headless.h"
#include "tests/support/MovieClip.h"

#include <numeric>

namespace {

struct Shown {
    int width, height;
    RECT destination;
    std::vector<std::uint16_t> pixels;
};

struct RecordingVideo : platform::MovieVideoOut {
    std::vector<Shown>* shown;
    explicit RecordingVideo(std::vector<Shown>* s) : shown(s) {}
    void Show(const std::uint16_t* pixels, int width, int height, const RECT& d) override {
        shown->push_back(Shown{width, height, d,
                               std::vector<std::uint16_t>(pixels, pixels + static_cast<std::size_t>(width) * height)});
    }
};

struct AudioLog {
    long long frames = 0;
    long long energy = 0;
    int starts = 0, stops = 0;
};

struct RecordingAudio : platform::MovieAudioOut {
    AudioLog* log;
    explicit RecordingAudio(AudioLog* l) : log(l) {}
    void Queue(const std::int16_t* samples, int frames) override {
        log->frames += frames;
        for (int i = 0; i < frames * 2; ++i) log->energy += samples[i] < 0 ? -samples[i] : samples[i];
    }
    void Start() override { ++log->starts; }
    void Stop() override { ++log->stops; }
};

int Green(std::uint16_t p) { return (p >> 5) & 0x3F; }

class MoviePlayer : public kztest::Headless {
protected:
    void SetUp() override {
        kztest::Headless::SetUp();
        kztest::WriteClip("clip.mpg");
        ASSERT_TRUE(player_.Open(Folder() + "/clip.mpg"));
        player_.SetVideoOut(std::make_unique<RecordingVideo>(&shown_));
        player_.SetAudioOut(std::make_unique<RecordingAudio>(&audio_));
    }

    // Runs the player for `ms` of virtual time in 10 ms steps; how many calls said "ended".
    int Run(double ms) {
        int ended = 0;
        for (double t = 0; t < ms; t += 10) {
            platform::test::AdvanceClock(10);
            ended += player_.Service() ? 1 : 0;
        }
        return ended;
    }

    platform::MoviePlayer player_;
    std::vector<Shown> shown_;
    AudioLog audio_;
};

TEST_F(MoviePlayer, PicturesAreMadeAtTheDestinationSizeAndPlace) {
    EXPECT_EQ(player_.Width(), 320);
    EXPECT_EQ(player_.Height(), 240);
    ASSERT_TRUE(player_.SetDestination(-10, 20, 160, 120));
    player_.Play();
    Run(15);
    ASSERT_EQ(shown_.size(), 1u);
    const Shown& first = shown_[0];
    EXPECT_EQ(first.width, 160);
    EXPECT_EQ(first.height, 120);
    EXPECT_EQ(first.destination.left, -10);
    EXPECT_EQ(first.destination.top, 20);
    EXPECT_EQ(first.destination.right, 150);
    EXPECT_EQ(first.destination.bottom, 140);
    // The clip's first picture: a bright square at the left edge, halfway down, on a dark wash.
    const auto at = [&](int x, int y) { return Green(first.pixels[static_cast<std::size_t>(y) * 160 + x]); };
    EXPECT_GT(at(10, 60), 50);
    EXPECT_LT(at(100, 30), 40);
}

TEST_F(MoviePlayer, SoundIsQueuedAheadOfTheClockAndDroppedOnStop) {
    player_.Play();
    EXPECT_EQ(audio_.starts, 1);
    Run(200);
    // Ahead of the clock, but not the whole movie at once.
    EXPECT_GT(audio_.frames, 44100 * 2 / 10);
    EXPECT_LT(audio_.frames, 44100 * 2);
    EXPECT_GT(audio_.energy, 0);
    EXPECT_TRUE(player_.Stop());
    EXPECT_FALSE(player_.Stop());
    EXPECT_EQ(audio_.stops, 1);
    // Played on after a stop, the sound starts again where the picture is.
    const double at = player_.Position();
    const long long before = audio_.frames;
    player_.Play();
    EXPECT_EQ(Run(4000), 1);
    EXPECT_NEAR(static_cast<double>(audio_.frames - before) / 44100.0, 3.0 - at, 0.05);
    EXPECT_EQ(audio_.frames, player_.SoundFrames());
}

TEST_F(MoviePlayer, PlayingAtTheEndEndsAtOnce) {
    player_.Play();
    EXPECT_EQ(Run(4000), 1);
    const int pictures = player_.PicturesShown();
    player_.Play();
    EXPECT_TRUE(player_.Service());
    EXPECT_EQ(player_.PicturesShown(), pictures);
    EXPECT_FALSE(player_.Playing());
}

}  // namespace
