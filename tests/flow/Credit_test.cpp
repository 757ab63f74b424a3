// The staff roll: pages on a clock of 100-ms ticks, the score screen at tick 351 or at Esc
// from tick 6, and a clock that wraps while the roll runs.
#include "flow/CCycleCredit.h"
#include "tests/flow/FlowWorld.h"

namespace {

class Credit : public kztest::FlowWorld {
protected:
    Credit() { options.pictures = "Staff"; }
    CCycleCredit& Roll() { return Screen<CCycleCredit>(); }
    // Frames until the tick count reaches `ticks`.
    void RunTo(DWORD ticks) {
        for (int guard = 0; Roll().Ticks() < ticks && guard < 100000; ++guard) Frames(1);
    }
};

TEST_F(Credit, PagesFollowTheTicksAndTheScoreComesAtTick351) {
    struct Step {
        DWORD tick;
        int page;
    };
    const Step steps[] = {{1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}, {151, 4}, {201, 5}, {250, 5}, {251, 6}, {350, 6}};
    Enter(CYCLE_CREDIT);
    for (const Step& s : steps) {
        RunTo(s.tick);
        SCOPED_TRACE(s.tick);
        EXPECT_EQ(Roll().Page(), s.page);
        char name[32];
        std::snprintf(name, sizeof name, "Staff\\STAFF_%04d.bmp", s.page - 1);
        EXPECT_EQ(ScreenPixel(320, 190), PicturePixel(name, 320, 190));
    }
    EXPECT_TRUE(Posted().empty());
    RunTo(351);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGESCORE});
}

TEST_F(Credit, TicksCountRealTimeAtMostOneAFrame) {
    platform::test::AdvanceClock(1000);
    Enter(CYCLE_CREDIT);
    Frames(1);  // the roll's clock starts at 0: the first tick comes at once
    EXPECT_EQ(Roll().Ticks(), 1u);
    platform::test::AdvanceClock(1000);  // a frame late by a second
    Frames(1);
    EXPECT_EQ(Roll().Ticks(), 2u);
}

TEST_F(Credit, EscLeavesFromTheSixthTick) {
    Enter(CYCLE_CREDIT);
    RunTo(5);
    Key(VK_ESCAPE);
    EXPECT_TRUE(Posted().empty());
    RunTo(6);
    Key(VK_RETURN);
    EXPECT_TRUE(Posted().empty());
    Key(VK_ESCAPE);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGESCORE});
}

// The millisecond clock wraps after about 49.7 days: the roll keeps its pace across the wrap.
TEST_F(Credit, TheRollKeepsItsPaceWhenTheClockWraps) {
    Enter(CYCLE_CREDIT);
    Frames(1);
    // A tick 105 ms before the wrap; the frame 106.4 ms later reads a clock that has wrapped.
    platform::test::AdvanceClock(4294967296.0 - 105.0 - platform::test::ClockMilliseconds());
    Frames(1);
    const DWORD ticks = Roll().Ticks();
    Frames(17);
    EXPECT_EQ(Roll().Ticks(), ticks + 2);
}

TEST_F(Credit, AnUnreadablePageIsBlackForItsTime) {
    WriteFile("Data/UI/Staff/STAFF_0005.bmp", "BM broken");
    Enter(CYCLE_CREDIT);
    RunTo(201);
    EXPECT_EQ(ScreenPixel(320, 190), PicturePixel("Staff\\STAFF_0004.bmp", 320, 190));
    RunTo(251);
    for (int y : {10, 190, 400}) EXPECT_EQ(ScreenPixel(320, y), 0u);
    RunTo(351);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGESCORE});
}

}  // namespace
