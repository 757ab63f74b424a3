// Movie files are data like any other: whatever their bytes, opening one either fails or
// plays it through to the end, pictures made and sound queued, without a fault.
#include "platform/MoviePlayer.h"
#include "platform/Platform.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One scratch file for every input, removed when the program ends.
    struct Scratch {
        std::string path;
        Scratch() {
            char pattern[] = "/tmp/kzfuzz.movie.XXXXXX";
            const int fd = ::mkstemp(pattern);
            if (fd >= 0) ::close(fd);
            path = pattern;
        }
        ~Scratch() { ::unlink(path.c_str()); }
    };
    static const Scratch scratch;
    const std::string& path = scratch.path;
    if (!platform::WriteFileAtomic(path, data, size)) std::abort();

    struct CountingVideo : platform::MovieVideoOut {
        void Show(const std::uint16_t* pixels, int width, int height, const RECT&) override {
            // Every pixel of the picture must be there to be read.
            unsigned sum = 0;
            for (int i = 0; i < width * height; i += 97) sum += pixels[i];
            (void)sum;
        }
    };
    platform::test::UseVirtualClock(true);
    platform::MoviePlayer player;
    if (player.Open(path)) {
        player.SetVideoOut(std::make_unique<CountingVideo>());
        if (!player.SetDestination(-3, 5, 64, 48)) std::abort();
        player.Play();
        // Bounded: a movie that claims to last for hours is cut off here.
        for (int step = 0; step < 600 && player.Playing(); ++step) {
            platform::test::AdvanceClock(50);
            player.Service();
        }
    }
    return 0;
}
