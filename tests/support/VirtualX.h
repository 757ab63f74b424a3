// A virtual X server (Xvfb) for the tests that show real windows: it picks a free display
// itself, and is stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kztest {

// Whether a program of that name is on the PATH.
bool OnPath(const std::string& tool);

// A picture as 0xRRGGBB pixels: what an X server shows, or a picture file.
struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    // Black outside the picture.
    std::uint32_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[static_cast<std::size_t>(y * width + x)] : 0;
    }
};

// Whether two 0xRRGGBB colours differ in no channel by more than a 16-bit screen (5-6-5)
// rounds and widens its colours.
bool SameOnScreen(std::uint32_t a, std::uint32_t b);

// Reads a binary PPM (P6, 8 bits a channel) as ImageMagick writes it.
bool ReadPpm(const std::string& path, Shot& shot);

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
    // What the server's screen shows now (ImageMagick's import of the root window), also kept
    // in the file `ppm`; false when it cannot be taken.
    bool Capture(const std::string& ppm, Shot& shot) const;

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace kztest
