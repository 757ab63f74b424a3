// A benchmark's scratch folder: made fresh under /tmp, the current folder while it lives (the
// game reads and writes relative to it), then removed with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace kzbench {

class BenchFolder {
public:
    BenchFolder() {
        char pattern[] = "/tmp/kzbench.XXXXXX";
        char cwd[4096];
        if (!::mkdtemp(pattern) || !::getcwd(cwd, sizeof cwd)) std::abort();
        folder_ = pattern;
        previous_ = cwd;
        if (::chdir(folder_.c_str()) != 0) std::abort();
    }
    ~BenchFolder() {
        if (::chdir(previous_.c_str()) != 0) std::abort();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::string folder_, previous_;
};

}  // namespace kzbench
