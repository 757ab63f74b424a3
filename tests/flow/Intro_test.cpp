// The intro movie: skipped by a key from the sixth frame, by the movie's end at any time, at
// once when the movie cannot be opened; the movie file is required.
#include "engine/video/CKZVideo.h"
#include "flow/CCycleIntro.h"
#include "tests/flow/FlowWorld.h"
#include "tests/support/MovieClip.h"

namespace {

class Intro : public kztest::FlowWorld {
protected:
    Intro() { options.pictures = "-"; }
    void SetUp() override {
        FlowWorld::SetUp();
        datawriter::MovieShape shape;
        shape.seconds = 0.5;
        kztest::WriteClip("Data/Media/LOGO.mpg", shape);
    }
    UINT Device() {
        const CKZVideo* video = Screen<CCycleIntro>().Video();
        return video ? video->m_wDeviceID : 0;
    }
    bool Playing(UINT device) {
        platform::test::MovieStatus status;
        return platform::test::GetMovieStatus(device, &status) && status.playing;
    }
};

TEST_F(Intro, AKeySkipsFromTheSixthFrameOn) {
    for (int frames = 0; frames <= 8; ++frames) {
        SCOPED_TRACE(frames);
        Enter(CYCLE_INTRO);
        const UINT device = Device();
        ASSERT_NE(device, 0u);
        EXPECT_TRUE(Playing(device));
        Frames(frames);
        Key('A');
        const bool skipped = frames > 5;
        EXPECT_EQ(Posted(), skipped ? std::vector<int>{CYCLE_MAINMENU} : std::vector<int>{});
        EXPECT_EQ(Playing(device), !skipped);  // a skip stops and closes the movie
    }
}

TEST_F(Intro, TheMoviesEndSkipsAtOnce) {
    Enter(CYCLE_INTRO);
    engine->OnMessage(hwnd, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, static_cast<LPARAM>(Device()));
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
}

TEST_F(Intro, AMovieThatCannotBeOpenedLeadsToTheMenuOnTheFirstFrame) {
    WriteFile("Data/Media/LOGO.mpg", "not a movie at all");
    Enter(CYCLE_INTRO);
    EXPECT_TRUE(Posted().empty());
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
}

TEST_F(Intro, WithoutTheMovieFileTheGameEnds) {
    std::remove("Data/Media/LOGO.mpg");
    EXPECT_EXIT(Enter(CYCLE_INTRO), testing::ExitedWithCode(1), "intro movie Data.Media.LOGO.mpg is missing");
}

// The game can end while the movie plays (the window is closed): the movie stops with it.
TEST_F(Intro, LeavingOrEndingDuringTheMovieClosesIt) {
    Enter(CYCLE_INTRO);
    const UINT first = Device();
    Frames(2);
    Manager().ChangeCycle(CYCLE_EXIT);
    EXPECT_FALSE(Playing(first));
    Enter(CYCLE_INTRO);
    const UINT second = Device();
    ASSERT_TRUE(Playing(second));
    engine.reset();
    platform::test::MovieStatus status;
    EXPECT_FALSE(platform::test::GetMovieStatus(second, &status));
}

}  // namespace
