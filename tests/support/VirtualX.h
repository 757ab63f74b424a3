// A virtual X server (Xvfb) for the tests that show real windows: it picks a free display
// itself, and is stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

namespace kztest {

class VirtualX {
public:
    VirtualX() = default;
    ~VirtualX();
    VirtualX(const VirtualX&) = delete;
    VirtualX& operator=(const VirtualX&) = delete;

    // Starts a server with one screen of the given size ("1024x768x24"); false with the reason
    // when it cannot be started or does not take connections within half a minute.
    bool Start(const std::string& screen, std::string& error);
    // ":N", once started.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace kztest
