// Movie devices through the media control commands, on the demo clip and a virtual clock.
#include "platform/Audio.h"
#include "tests/support/Headless.h"
#include "tests/support/MovieClip.h"

#include <cmath>

namespace {

constexpr double kClipSeconds = 3.0;
constexpr double kFrame = 1.0 / 25.0;

class Mci : public kztest::Headless {
protected:
    void SetUp() override {
        kztest::Headless::SetUp();
        kztest::WriteClip("Data/Media/LOGO.mpg");
        hwnd_ = kztest::MakeWindow(640, 480);
        ASSERT_NE(hwnd_, nullptr);
    }

    // Opens the clip into the window; the device id, 0 on failure.
    MCIDEVICEID OpenClip(const char* path = "Data\\Media\\LOGO.mpg") {
        MCI_DGV_OPEN_PARMSA open{};
        open.lpstrDeviceType = "AVIVideo";
        open.lpstrElementName = path;
        if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)) != 0)
            return 0;
        MCI_DGV_WINDOW_PARMSA window{};
        window.hWnd = hwnd_;
        EXPECT_EQ(mciSendCommandA(open.wDeviceID, MCI_WINDOW, MCI_DGV_WINDOW_HWND, reinterpret_cast<DWORD_PTR>(&window)),
                  0u);
        return open.wDeviceID;
    }

    MCIERROR PlayNotifying(MCIDEVICEID id) {
        MCI_PLAY_PARMS play{};
        play.dwCallback = reinterpret_cast<DWORD_PTR>(hwnd_);
        return mciSendCommandA(id, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&play));
    }

    platform::test::MovieStatus Status(MCIDEVICEID id) {
        platform::test::MovieStatus s;
        EXPECT_TRUE(platform::test::GetMovieStatus(id, &s));
        return s;
    }

    HWND hwnd_ = nullptr;
};

TEST_F(Mci, PlayingToTheEndPostsExactlyOneSuccessfulNotification) {
    const MCIDEVICEID id = OpenClip();
    ASSERT_NE(id, 0u);
    ASSERT_EQ(PlayNotifying(id), 0u);
    const auto during = kztest::RunClock(kClipSeconds * 1000 - 200);
    EXPECT_TRUE(during.empty());
    EXPECT_TRUE(Status(id).playing);

    const auto end = kztest::RunClock(1000);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].code, MCI_NOTIFY_SUCCESSFUL);
    EXPECT_EQ(end[0].device, static_cast<LPARAM>(id));
    const auto s = Status(id);
    EXPECT_FALSE(s.playing);
    EXPECT_NEAR(s.position, kClipSeconds, 0.1);
    // Stepped every 10 ms, every picture of the clip came up, the last one near the end.
    EXPECT_EQ(s.picturesShown, static_cast<int>(std::lround(kClipSeconds / kFrame)));
    EXPECT_NEAR(s.shownTime, kClipSeconds - kFrame, 0.05);
    // The clip's sound was decoded for its whole length.
    EXPECT_NEAR(static_cast<double>(s.soundFrames) / 44100.0, kClipSeconds, 0.1);

    EXPECT_TRUE(kztest::RunClock(2000).empty());
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), 0u);
    EXPECT_TRUE(kztest::RunClock(100).empty());
}

TEST_F(Mci, StopPostsOneAbortedNotificationAndHoldsThePosition) {
    const MCIDEVICEID id = OpenClip();
    ASSERT_NE(id, 0u);
    ASSERT_EQ(PlayNotifying(id), 0u);
    EXPECT_TRUE(kztest::RunClock(1000).empty());
    ASSERT_EQ(mciSendCommandA(id, MCI_STOP, 0, 0), 0u);
    const auto stopped = kztest::RunClock(10);
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(stopped[0].code, MCI_NOTIFY_ABORTED);
    EXPECT_EQ(stopped[0].device, static_cast<LPARAM>(id));

    const auto s = Status(id);
    EXPECT_FALSE(s.playing);
    EXPECT_NEAR(s.position, 1.0, 0.02);
    // A stopped movie stays where it is, however long the game runs on.
    EXPECT_TRUE(kztest::RunClock(5000).empty());
    EXPECT_NEAR(Status(id).position, s.position, 1e-9);
    EXPECT_EQ(Status(id).picturesShown, s.picturesShown);
    // A second stop has no play left to answer.
    EXPECT_EQ(mciSendCommandA(id, MCI_STOP, 0, 0), 0u);
    EXPECT_TRUE(kztest::RunClock(10).empty());
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), 0u);
}

TEST_F(Mci, CloseTakesBackTheAnswersStillInTheQueue) {
    // Stop then close, the way a player closes: the stop's answer never reaches the window.
    MCIDEVICEID id = OpenClip();
    ASSERT_EQ(PlayNotifying(id), 0u);
    EXPECT_TRUE(kztest::RunClock(500).empty());
    EXPECT_EQ(mciSendCommandA(id, MCI_STOP, 0, 0), 0u);
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), 0u);
    EXPECT_TRUE(kztest::RunClock(100).empty());

    // The end of the movie reached the queue but was not read yet when the owner closed.
    id = OpenClip();
    ASSERT_EQ(PlayNotifying(id), 0u);
    kztest::RunClockUnread(4000);
    MSG m{};
    ASSERT_FALSE(Status(id).playing);
    EXPECT_TRUE(PeekMessageA(&m, hwnd_, MM_MCINOTIFY, MM_MCINOTIFY, PM_NOREMOVE));
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), 0u);
    EXPECT_TRUE(kztest::RunClock(100).empty());
}

TEST_F(Mci, ClosedDevicesAreGoneAndClosingAgainIsHarmless) {
    const MCIDEVICEID id = OpenClip();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), 0u);
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommandA(id, MCI_STOP, 0, 0), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(PlayNotifying(id), MCIERR_INVALID_DEVICE_ID);
    EXPECT_EQ(mciSendCommandA(0, MCI_PLAY, 0, 0), MCIERR_INVALID_DEVICE_ID);
    platform::test::MovieStatus s;
    EXPECT_FALSE(platform::test::GetMovieStatus(id, &s));
    EXPECT_TRUE(kztest::RunClock(100).empty());
    // A new device never takes the old one's id, so late messages cannot be mistaken.
    const MCIDEVICEID next = OpenClip();
    EXPECT_NE(next, 0u);
    EXPECT_NE(next, id);
}

TEST_F(Mci, TheDuePictureFollowsTheClock) {
    const MCIDEVICEID id = OpenClip();
    ASSERT_EQ(PlayNotifying(id), 0u);
    double last = -1;
    for (int step = 0; step < 20; ++step) {
        kztest::RunClock(kFrame * 1000, kFrame * 1000);
        const auto s = Status(id);
        // The picture on show is the latest one whose time has come.
        EXPECT_GT(s.shownTime, last);
        EXPECT_LE(s.shownTime, s.position + 1e-9);
        EXPECT_LT(s.position - s.shownTime, kFrame + 1e-6);
        last = s.shownTime;
    }
    // A long stall: the pictures in between are skipped, not shown late one by one.
    const int before = Status(id).picturesShown;
    kztest::RunClock(1000, 1000);
    const auto s = Status(id);
    EXPECT_EQ(s.picturesShown, before + 1);
    EXPECT_LT(s.position - s.shownTime, kFrame + 1e-6);
}

TEST_F(Mci, PutPlacesThePictureAndRefusesSizesOutOfRange) {
    const MCIDEVICEID id = OpenClip();
    ASSERT_NE(id, 0u);
    // Opened, the movie sits in the corner at its own size.
    EXPECT_EQ(Status(id).destination.right, 320);
    EXPECT_EQ(Status(id).destination.bottom, 240);
    EXPECT_EQ(Status(id).window, hwnd_);

    struct Case {
        RECT rc;  // left, top, width, height
        MCIERROR result;
    };
    const Case cases[] = {
        {{160, 120, 320, 240}, 0},
        {{-80, -60, 800, 600}, 0},
        {{0, 0, 640, 480}, 0},
        {{0, 0, 0, 480}, MCIERR_OUTOFRANGE},
        {{0, 0, 640, -1}, MCIERR_OUTOFRANGE},
        {{0, 0, 5000, 480}, MCIERR_OUTOFRANGE},
        {{0x7FFFFFF0, 0, 640, 480}, MCIERR_OUTOFRANGE},
    };
    RECT expected{0, 0, 320, 240};
    for (const Case& c : cases) {
        MCI_DGV_RECT_PARMS put{};
        put.rc = c.rc;
        EXPECT_EQ(mciSendCommandA(id, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT,
                                  reinterpret_cast<DWORD_PTR>(&put)),
                  c.result)
            << c.rc.left << "," << c.rc.top << " " << c.rc.right << "x" << c.rc.bottom;
        if (c.result == 0) expected = RECT{c.rc.left, c.rc.top, c.rc.left + c.rc.right, c.rc.top + c.rc.bottom};
        const RECT d = Status(id).destination;
        EXPECT_EQ(d.left, expected.left);
        EXPECT_EQ(d.top, expected.top);
        EXPECT_EQ(d.right, expected.right);
        EXPECT_EQ(d.bottom, expected.bottom);
    }
    mciSendCommandA(id, MCI_CLOSE, 0, 0);
}

TEST_F(Mci, FilesThatAreNotMoviesFailToOpen) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.mpg", ""},
        {"text.mpg", "this is not a movie at all\n"},
        {"noise.mpg", std::string(4096, '\xA5')},
        {"header.mpg", std::string("\x00\x00\x01\xBA", 4) + std::string(64, '\0')},
        {"wave.mpg", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16) + std::string(32, '\x01')},
    };
    for (const Case& c : cases) {
        WriteFile(c.name, c.bytes);
        MCI_DGV_OPEN_PARMSA open{};
        open.lpstrDeviceType = "AVIVideo";
        open.lpstrElementName = c.name;
        EXPECT_NE(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)),
                  0u)
            << c.name;
        EXPECT_EQ(open.wDeviceID, 0u) << c.name;
    }
    MCI_DGV_OPEN_PARMSA open{};
    open.lpstrDeviceType = "AVIVideo";
    open.lpstrElementName = "Data\\Media\\MISSING.mpg";
    EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)),
              MCIERR_FILE_NOT_FOUND);
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = "Data\\Media\\LOGO.mpg";
    EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&open)),
              MCIERR_INVALID_DEVICE_NAME);
    EXPECT_TRUE(kztest::RunClock(100).empty());
}

TEST_F(Mci, ANewPlaySupersedesTheOneRunning) {
    const MCIDEVICEID id = OpenClip();
    ASSERT_EQ(PlayNotifying(id), 0u);
    kztest::RunClock(200);
    ASSERT_EQ(PlayNotifying(id), 0u);
    const auto seen = kztest::RunClock(kClipSeconds * 1000 + 500);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].code, MCI_NOTIFY_SUPERSEDED);
    EXPECT_EQ(seen[1].code, MCI_NOTIFY_SUCCESSFUL);
    mciSendCommandA(id, MCI_CLOSE, 0, 0);
}

// Sum of magnitudes of what the mixer puts out over the next `frames` frames.
long long MixedEnergy(std::size_t frames) {
    long long e = 0;
    for (const std::int16_t v : platform::audio::test::Pull(frames)) e += v < 0 ? -v : v;
    return e;
}

TEST_F(Mci, TheSoundIsMixedWithTheGamesWhilePlayingAndStopsWithIt) {
    platform::audio::test::UseNullDevice();  // a sound card, mixed only when the test pulls
    const MCIDEVICEID id = OpenClip();
    ASSERT_NE(id, 0u);
    EXPECT_EQ(MixedEnergy(4410), 0);  // opened, not playing
    ASSERT_EQ(PlayNotifying(id), 0u);
    kztest::RunClock(300);
    EXPECT_GT(MixedEnergy(4410), 4410 * 100);
    ASSERT_EQ(mciSendCommandA(id, MCI_STOP, 0, 0), 0u);
    kztest::RunClock(100);
    EXPECT_EQ(MixedEnergy(4410), 0);  // what was queued ahead went with the stop
    EXPECT_EQ(mciSendCommandA(id, MCI_CLOSE, 0, 0), 0u);
}

}  // namespace
