/*
 * Runs an Xvfb server as a child process and turns what its screen shows into pixels a test can
 * compare. Start must succeed first, as it learns the display number that Capture hands to
 * ImageMagick; Capture then reads the file that tool wrote back through the PPM reader. The object
 * owns the server process, and its destructor stops and reaps it.
 */
#include "tests/support/VirtualX.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

extern char** environ;

namespace kztest {

bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        // Without a further colon, find gives npos and the end becomes the string's size. For
        // "/usr/bin:/bin" the pieces are 0 to 8 and 9 to 13, then start is 14 and the loop ends.
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        if (::access((folders.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Channels are compared as signed ints, since an unsigned difference would wrap. 128 and 136 still
// match, 128 and 137 do not.
bool SameOnScreen(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > 8) return false;
    return true;
}

bool ReadPpm(const std::string& path, Shot& shot) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    // The size limit also keeps width * height * 3 within an int: at most 50331648. A failed read
    // may already have changed the shot's size, so callers must not use it after false.
    if (!(in >> magic >> shot.width >> shot.height >> maxValue) || magic != "P6" || maxValue != 255 ||
        shot.width <= 0 || shot.height <= 0 || shot.width > 4096 || shot.height > 4096)
        return false;
    // Exactly one whitespace byte ends the header; skipping more could swallow pixel bytes that
    // look like spaces.
    in.get();
    std::vector<unsigned char> rgb(static_cast<std::size_t>(shot.width * shot.height * 3));
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()))) return false;
    shot.pixels.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < shot.pixels.size(); ++i)
        shot.pixels[i] = static_cast<std::uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    return true;
}

bool VirtualX::Capture(const std::string& ppm, Shot& shot) const {
    if (display_.empty()) return false;
    // Depth 8 gives the maximum value 255 that ReadPpm insists on, and the "ppm:" prefix fixes the
    // format whatever the file is called.
    std::vector<std::string> args = {"import", "-display", display_, "-window", "root", "-depth", "8", "ppm:" + ppm};
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    return ReadPpm(ppm, shot);
}

bool VirtualX::Start(const std::string& screen, std::string& error) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        error = "no pipe";
        return false;
    }
    // Xvfb writes the display number it chose to the descriptor it is given, once it is ready.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], fds[1]);  // clears close-on-exec
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen,
                                     "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        // The destructor must not signal a process that was never started.
        pid_ = -1;
        error = "Xvfb cannot be started";
        return false;
    }
    std::string number;
    // Waits up to 30 seconds for each character. The parent's write end is closed by now, so a
    // server that exits early ends the loop through end of file.
    pollfd p{fds[0], POLLIN, 0};
    char c;
    while (::poll(&p, 1, 30'000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    // pid_ stays set here, so the destructor still stops the server.
    if (number.empty()) {
        error = "Xvfb did not start";
        return false;
    }
    display_ = ":" + number;
    return true;
}

// Asks politely first and allows about 10 seconds, then kills. Each way out ends in a waitpid that
// reaps the child, so no zombie is left.
VirtualX::~VirtualX() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int waited = 0; waited < 10'000; waited += 10) {
        if (::waitpid(pid_, &status, WNOHANG) == pid_) return;
        ::usleep(10'000);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
}

}  // namespace kztest
