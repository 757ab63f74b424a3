#include "tests/support/Headless.h"

using Clock = kztest::Headless;

TEST_F(Clock, VirtualClockMovesOnlyWhenAdvancedOrSlept) {
    LARGE_INTEGER f{}, a{}, b{};
    ASSERT_TRUE(QueryPerformanceFrequency(&f));
    ASSERT_GT(f.QuadPart, 0);
    QueryPerformanceCounter(&a);
    QueryPerformanceCounter(&b);
    EXPECT_EQ(a.QuadPart, b.QuadPart);

    Sleep(20);
    EXPECT_EQ(timeGetTime(), 20u);
    EXPECT_EQ(GetTickCount(), 20u);
    QueryPerformanceCounter(&b);
    // 20 ms is a fiftieth of a second.
    EXPECT_EQ(b.QuadPart - a.QuadPart, f.QuadPart / 50);

    // Sleep(0) yields the rest of a time slice: it must move time, or a busy wait never ends.
    const double before = platform::test::ClockMilliseconds();
    Sleep(0);
    EXPECT_GT(platform::test::ClockMilliseconds(), before);
}

TEST_F(Clock, MillisecondClocksWrapAt32Bits) {
    // 4294967296 is 2^32, which a 32-bit millisecond count drops, leaving 7.
    platform::test::AdvanceClock(4294967296.0 + 7.0);
    EXPECT_EQ(timeGetTime(), 7u);
    EXPECT_EQ(GetTickCount(), 7u);
}

TEST(RealClock, CounterAdvancesWithSleep) {
    platform::test::Reset();
    LARGE_INTEGER f{}, a{}, b{};
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&a);
    const DWORD t0 = timeGetTime();
    Sleep(15);
    QueryPerformanceCounter(&b);
    EXPECT_GE(static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart), 0.014);
    // Unsigned subtraction gives the right difference even if the count wraps in between.
    EXPECT_GE(timeGetTime() - t0, 14u);
}
