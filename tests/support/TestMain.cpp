// Every test runs headless: SDL's dummy video and audio drivers, whatever the shell says.
// Windows of one test process (and the programs it starts) are found only by each other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("KELMORA_WINDOW_SCOPE", ("test" + std::to_string(::getpid())).c_str(), 1);
    ::testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    return RUN_ALL_TESTS();
}
