// A stand-in for the key configuration program in the current (test) folder: a script named
// like it that notes each start in "started.txt".
#pragma once

#include "engine/app/ProgramStart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace kztest {

class KeyToolStandIn {
public:
    KeyToolStandIn() {
        std::ofstream(kKeyConfigProgram) << "#!/bin/sh\necho started >> started.txt\n";
        ::chmod(kKeyConfigProgram, 0755);
    }
    // Waits (up to ten seconds of real time) until `wanted` starts are noted; how many there are.
    int WaitForStarts(int wanted) {
        for (int i = 0; i < 1000 && Starts() < wanted; ++i) ::usleep(10'000);
        ::usleep(50'000);  // one start too many would show by now
        return Starts();
    }

private:
    static int Starts() {
        std::ifstream in("started.txt");
        const std::string noted((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return static_cast<int>(std::count(noted.begin(), noted.end(), '\n'));
    }
};

}  // namespace kztest
