// Reviewed pictures kept in the source tree: a test writes its picture into a file and expects
// it byte for byte. KZ_WRITE_GOLDEN=1 writes the reviewed picture anew instead, for review, and
// skips the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kztest {

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `golden` is a path below the source tree, such as "tests/engine/display/golden/frame.bmp".
inline std::string GoldenPath(const std::string& golden) { return std::string(KZ_SOURCE_DIR) + "/" + golden; }

inline void ExpectGolden(const std::string& written, const std::string& golden) {
    const std::string got = Slurp(written);
    const std::string path = GoldenPath(golden);
    if (const char* write = std::getenv("KZ_WRITE_GOLDEN"); write && *write == '1') {
        std::ofstream(path, std::ios::binary) << got;
        GTEST_SKIP() << "wrote " << path;
    }
    const std::string want = Slurp(path);
    ASSERT_EQ(got.size(), want.size()) << path;
    EXPECT_TRUE(got == want) << "the picture differs from " << path;
}

}  // namespace kztest
