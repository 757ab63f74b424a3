#include "platform/Platform.h"

#include <gtest/gtest.h>

// The first outputs of the C runtime's generator are well known; the game's random
// behaviour was tuned against exactly this sequence.
TEST(CrtRand, MatchesTheClassicGeneratorFromTheDefaultSeed) {
    crt::srand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int value : expected) EXPECT_EQ(crt::rand(), value);
}

TEST(CrtRand, ReseedingRestartsTheSequenceAndValuesStayInRange) {
    crt::srand(12345);
    const int first = crt::rand();
    for (int i = 0; i < 10000; ++i) {
        const int v = crt::rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, crt::kRandMax);
    }
    crt::srand(12345);
    EXPECT_EQ(crt::rand(), first);
}
