// What a second of game audio costs: sixteen effect voices (8- and 16-bit sources at mixed
// rates) plus one streamed music track, mixed by the software mixer, beside the cost of
// decoding the same music with the decoder alone. Each iteration is one second of audio;
// "realtime" is how many seconds of audio one second of one core would make.
#include "engine/sound/OggStreamPlayer.h"
#include "platform/Audio.h"
#include "platform/DirectSound.h"
#include "platform/Platform.h"
#include "tools/datawriter/SoundFiles.h"

#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kFrameSamples = 588;  // one game frame of 13.3 ms at 44100 Hz
constexpr int kGameFrames = 75;     // one second

const std::string& MusicPath() {
    static const std::string path = [] {
        const std::string p = (std::filesystem::temp_directory_path() / "kz_mixer_bench.ogg").string();
        std::string ogg, error;
        datawriter::EncodeOggVorbis(datawriter::Tune(8.0, 44100, 2, 2), 2, 44100, ogg, error);
        datawriter::WriteBytes(p, ogg);
        return p;
    }();
    return path;
}

LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

HWND Window() {
    static HWND hwnd = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = &Proc;
        wc.lpszClassName = "KZBENCH";
        RegisterClassA(&wc);
        return CreateWindowExA(0, "KZBENCH", "bench", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
    }();
    return hwnd;
}

struct Effects {
    IDirectSound* ds = nullptr;
    std::vector<IDirectSoundBuffer*> voices;

    Effects() {
        DirectSoundCreate8(nullptr, &ds, nullptr);
        ds->SetCooperativeLevel(Window(), DSSCL_PRIORITY);
        const int rates[] = {11025, 22050, 32000, 44100, 48000, 16000, 22050, 8000};
        for (int i = 0; i < 16; ++i) {
            WAVEFORMATEX f{};
            f.wFormatTag = WAVE_FORMAT_PCM;
            f.nChannels = static_cast<WORD>(1 + i % 2);
            f.wBitsPerSample = static_cast<WORD>(i % 4 < 2 ? 8 : 16);
            f.nSamplesPerSec = static_cast<DWORD>(rates[i % 8]);
            f.nBlockAlign = static_cast<WORD>(f.nChannels * f.wBitsPerSample / 8);
            f.nAvgBytesPerSec = f.nBlockAlign * f.nSamplesPerSec;
            DSBUFFERDESC desc{};
            desc.dwSize = sizeof desc;
            desc.dwFlags = DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY;
            desc.dwBufferBytes = f.nBlockAlign * f.nSamplesPerSec / 2;
            desc.lpwfxFormat = &f;
            IDirectSoundBuffer* b = nullptr;
            ds->CreateSoundBuffer(&desc, &b, nullptr);
            const std::string pcm = datawriter::PcmBytes({f.nChannels, f.wBitsPerSample, static_cast<int>(f.nSamplesPerSec)},
                                                         datawriter::Tone(300.0 + 50 * i, 0.5, static_cast<int>(f.nSamplesPerSec), f.nChannels, 0.05f));
            void* p = nullptr;
            DWORD n = 0;
            b->Lock(0, desc.dwBufferBytes, &p, &n, nullptr, nullptr, 0);
            std::copy(pcm.begin(), pcm.begin() + std::min<std::size_t>(n, pcm.size()), static_cast<char*>(p));
            b->Unlock(p, n, nullptr, 0);
            b->SetVolume(-600 * (i % 4));
            b->SetPan(-2000 + 250 * i);
            b->Play(0, 0, DSBPLAY_LOOPING);
            voices.push_back(b);
        }
    }
    ~Effects() {
        for (auto* b : voices) b->Release();
        ds->Release();
    }
};

// Sixteen effects and the music, mixed and refilled frame by frame as the game runs.
void BM_MixEffectsAndMusic(benchmark::State& state) {
    Effects effects;
    OggStreamPlayer music;
    music.Open(Window(), MusicPath().c_str());
    music.SetVolume(48);
    music.Play(true);
    for (auto _ : state) {
        for (int f = 0; f < kGameFrames; ++f) {
            auto out = platform::audio::test::Pull(kFrameSamples);
            benchmark::DoNotOptimize(out.data());
            music.Update();
        }
    }
    state.counters["realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixEffectsAndMusic)->Unit(benchmark::kMillisecond);

// The mixer alone: the same voices and the music buffer playing, no decoding.
void BM_MixerOnly(benchmark::State& state) {
    Effects effects;
    OggStreamPlayer music;
    music.Open(Window(), MusicPath().c_str());
    music.Play(true);
    for (auto _ : state) {
        for (int f = 0; f < kGameFrames; ++f) {
            auto out = platform::audio::test::Pull(kFrameSamples);
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixerOnly)->Unit(benchmark::kMillisecond);

// The decoder alone: a second of the same track, read as the player reads it.
void BM_DecodeOnly(benchmark::State& state) {
    OggVorbis_File vf;
    if (ov_fopen(MusicPath().c_str(), &vf) != 0) {
        state.SkipWithError("cannot open the music");
        return;
    }
    char scratch[512];
    for (auto _ : state) {
        long bytes = 0;
        while (bytes < 44100 * 4) {
            int section = 0;
            const long n = ov_read(&vf, scratch, sizeof scratch, 0, 2, 1, &section);
            if (n == 0) ov_pcm_seek(&vf, 0);
            if (n > 0) bytes += n;
        }
        benchmark::DoNotOptimize(scratch);
    }
    ov_clear(&vf);
    state.counters["realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

// Keeps each run's time per second of audio so that the mixer can be set against the
// decoder at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::audio::test::UseNullDevice();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double mixer = reporter.times["BM_MixerOnly"], decode = reporter.times["BM_DecodeOnly"];
    if (mixer > 0 && decode > 0)
        std::printf("\nmixer / decode (a second of audio each): %.2f\n", mixer / decode);
    std::filesystem::remove(MusicPath());
    return 0;
}
