// Splitting a row into runs of one repeated value and stretches of differing values: the
// common step of every run-length scheme of the picture formats.
#pragma once

#include <cstddef>
#include <functional>

namespace datawriter {

// Calls `repeat(start, count)` for each run of at least two equal values (at most
// `maxRun` long) and `literal(start, count)` for the stretches between them (at most
// `maxLiteral` long). `equal(i, j)` compares values i and j.
inline void SplitRuns(std::size_t n, std::size_t maxRun, std::size_t maxLiteral,
                      const std::function<bool(std::size_t, std::size_t)>& equal,
                      const std::function<void(std::size_t, std::size_t)>& repeat,
                      const std::function<void(std::size_t, std::size_t)>& literal) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && run < maxRun && equal(i, i + run)) ++run;
        if (run >= 2) {
            repeat(i, run);
            i += run;
            continue;
        }
        std::size_t j = i;
        while (j < n && j - i < maxLiteral && !(j + 1 < n && equal(j, j + 1))) ++j;
        literal(i, j - i);
        i = j;
    }
}

}  // namespace datawriter
