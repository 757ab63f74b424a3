// The process's clocks: the performance counter, the two millisecond clocks and Sleep.
// Tests switch to a virtual clock that moves only when they advance it or the game sleeps.
#include "platform/Platform.h"
#include "platform/PlatformState.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace {

constexpr std::int64_t kCounterFrequency = 10'000'000;  // 100 ns ticks

std::int64_t RealNanoseconds() {
    using namespace std::chrono;
    static const auto start = steady_clock::now();
    return duration_cast<nanoseconds>(steady_clock::now() - start).count();
}

std::int64_t NowNanoseconds() {
    auto& s = platform::State();
    if (s.virtualClock) return s.virtualNanoseconds;
    return RealNanoseconds();
}

}  // namespace

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (!frequency) return FALSE;
    frequency->QuadPart = kCounterFrequency;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
    if (!count) return FALSE;
    count->QuadPart = NowNanoseconds() / (1'000'000'000 / kCounterFrequency);
    return TRUE;
}

// Both millisecond clocks are 32-bit and wrap after about 49.7 days, as the game expects.
DWORD timeGetTime() { return static_cast<DWORD>(static_cast<std::uint64_t>(NowNanoseconds() / 1'000'000)); }
DWORD GetTickCount() { return timeGetTime(); }

void Sleep(DWORD milliseconds) {
    auto& s = platform::State();
    if (s.virtualClock) {
        const double step = milliseconds == 0 ? s.sleepZeroMilliseconds : static_cast<double>(milliseconds);
        s.virtualNanoseconds += static_cast<std::int64_t>(std::llround(step * 1e6));
        if (s.sleepHook) s.sleepHook();
        return;
    }
    if (milliseconds == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace platform::test {

void UseVirtualClock(bool on, double sleepZeroMilliseconds) {
    auto& s = State();
    s.virtualClock = on;
    s.virtualNanoseconds = 0;
    s.sleepZeroMilliseconds = sleepZeroMilliseconds;
}

void AdvanceClock(double milliseconds) {
    State().virtualNanoseconds += static_cast<std::int64_t>(std::llround(milliseconds * 1e6));
}

double ClockMilliseconds() { return static_cast<double>(NowNanoseconds()) / 1e6; }

void SetSleepHook(std::function<void()> hook) { State().sleepHook = std::move(hook); }

}  // namespace platform::test
