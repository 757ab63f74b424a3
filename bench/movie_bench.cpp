// What playing the intro movie costs the game thread: decoding the demo clip (and making
// its pictures at the 640 x 480 they are shown at) against the clip's own length.
// "x_realtime" is how many seconds of movie one second of work gets through.
#include "platform/MovieDecoder.h"
#include "tools/datawriter/DemoMovie.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr double kClipSeconds = 3.0;

// The clip, in a temporary folder that goes when the program ends.
struct Clip {
    std::string folder;
    std::string path;
    ~Clip() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

const std::string& ClipPath() {
    static Clip clip;
    if (clip.path.empty()) {
        char pattern[] = "/tmp/kzbench.XXXXXX";
        if (::mkdtemp(pattern)) clip.folder = pattern;
        clip.path = (clip.folder.empty() ? std::string("/tmp") : clip.folder) + "/LOGO.mpg";
        datawriter::MovieShape shape;
        shape.seconds = kClipSeconds;
        std::string error;
        if (!datawriter::WriteDemoMovie(clip.path, shape, error)) std::fprintf(stderr, "%s\n", error.c_str());
    }
    return clip.path;
}

void DecodeClip(benchmark::State& state, bool show) {
    const std::string& path = ClipPath();
    std::vector<std::uint16_t> pixels;
    long long pictures = 0;
    for (auto _ : state) {
        platform::MovieDecoder decoder;
        if (!decoder.Open(path)) {
            state.SkipWithError("the clip does not open");
            return;
        }
        platform::MoviePicture picture;
        platform::MovieSound sound;
        for (;;) {
            const auto got = decoder.Next(picture, sound);
            if (got == platform::MovieDecoder::Got::End) break;
            if (got == platform::MovieDecoder::Got::Picture) {
                ++pictures;
                if (show) decoder.Convert(picture, 640, 480, pixels);
            }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["x_realtime"] = benchmark::Counter(kClipSeconds, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pictures"] = benchmark::Counter(static_cast<double>(pictures), benchmark::Counter::kAvgIterations);
}

void BM_MovieDecode(benchmark::State& state) { DecodeClip(state, false); }
void BM_MovieDecodeAndScaleTo640x480(benchmark::State& state) { DecodeClip(state, true); }

BENCHMARK(BM_MovieDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovieDecodeAndScaleTo640x480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
