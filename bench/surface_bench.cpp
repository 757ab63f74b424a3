// Surface drawing speed on 640x480 5-6-5 pictures with realistic keyed content (about 40%
// key pixels in runs), side by side with SDL2's own blitter on the very same pixel memory
// (colour key with and without run-length acceleration) and with memcpy. Every case reports
// megapixels per second; a table of ratios to SDL2 follows the run.
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "engine/app/Globals.h"
#include "platform/Platform.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kW = 640, kH = 480;
// Pure green in 5-6-5: red 0, green 63, blue 0, since 63 << 5 is 0x07E0. Make never writes it as
// an ordinary colour.
constexpr DWORD kKey = 0x07E0;

std::uint32_t g_seed = 12345;
// Gives 0 to n - 1 for a positive n of at most 65536. The product wraps modulo 2^32 by design, and
// the result comes from the upper 16 bits; the first step from the seed 12345 gives 54236 there,
// so Rand(100) would return 36. The seed is shared, so adding or moving a call changes every later
// picture and position.
int Rand(int n) {
    g_seed = g_seed * 1103515245u + 12345u;
    return static_cast<int>((g_seed >> 16) % static_cast<std::uint32_t>(n));
}

struct World {
    // Declared first so that it is built before the surfaces made from it and destroyed after
    // them.
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> screen, picture, tiles, sprites, opaque;
    SDL_Surface *sdlScreen = nullptr, *sdlPicture = nullptr, *sdlPictureRle = nullptr, *sdlTiles = nullptr,
                *sdlTilesRle = nullptr, *sdlSprites = nullptr, *sdlSpritesRle = nullptr, *sdlOpaque = nullptr;

    // Fills a new surface while it is locked, then sets the key on it whether or not key pixels
    // were written. An unkeyed picture draws only run lengths from Rand, because the test of keyed
    // comes first.
    std::unique_ptr<CKZSurface> Make(int w, int h, bool keyed) {
        auto s = std::make_unique<CKZSurface>();
        s->Create(&dd, w, h, 1);
        s->Lock();
        for (int y = 0; y < h; ++y) {
            // Rows of runs, key runs making up about 40% of the pixels, as in sprites and tiles.
            int x = 0;
            while (x < w) {
                const bool key = keyed && Rand(100) < 40;
                // A run is 2 to 25 pixels long, chosen independently of its kind, so 40% of key
                // runs gives about 40% of key pixels. The last run of a row is cut at the right
                // edge.
                const int run = 2 + Rand(24);
                // The factor 0x0821 puts the same value 0 to 31 in red, green and blue. The mask
                // clears the lowest green bit, which the key has set, so no ordinary pixel can
                // equal the key. With x + y = 1 the sum is 0x0822 and the stored pixel 0x0802.
                for (int i = 0; i < run && x < w; ++i, ++x)
                    s->PutPixel(x, y, key ? kKey : static_cast<DWORD>(0x0821 * ((x + y) & 31) + 1) & 0xFFDF);
            }
        }
        s->Unlock();
        s->SetColorKey(kKey);
        return s;
    }

    // The SDL surface borrows the pixels instead of copying them, so s must outlive it and keep
    // its memory where it is. The pitch is passed along because a row may be longer than 2 * width
    // bytes.
    static SDL_Surface* Wrap(CKZSurface& s, bool keyed, bool rle) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(s.m_pSurface->Pixels(), s.m_nWidth, s.m_nHeight, 16,
                                                              s.m_pSurface->Pitch(), SDL_PIXELFORMAT_RGB565);
        if (keyed) SDL_SetColorKey(out, SDL_TRUE, kKey);
        if (rle) SDL_SetSurfaceRLE(out, 1);
        return out;
    }

    World() {
        screen = Make(kW, kH, false);
        opaque = Make(kW, kH, false);
        picture = Make(kW, kH, true);
        tiles = Make(320, 320, true);     // 100 tiles of 32x32
        sprites = Make(640, 64, true);    // 10 sprites of 64x64
        sdlScreen = Wrap(*screen, false, false);
        sdlOpaque = Wrap(*opaque, false, false);
        sdlPicture = Wrap(*picture, true, false);
        sdlTiles = Wrap(*tiles, true, false);
        sdlSprites = Wrap(*sprites, true, false);
        // The run-length copies need pictures of their own: SDL encodes them in place.
        rleOwners[0] = Make(kW, kH, true);
        rleOwners[1] = Make(320, 320, true);
        rleOwners[2] = Make(640, 64, true);
        sdlPictureRle = Wrap(*rleOwners[0], true, true);
        sdlTilesRle = Wrap(*rleOwners[1], true, true);
        sdlSpritesRle = Wrap(*rleOwners[2], true, true);
    }
    std::unique_ptr<CKZSurface> rleOwners[3];
};

// Built on the first call and kept until the program ends; all the cases draw on its one screen
// surface and only read from the others.
World& W() {
    static World world;
    return world;
}

// The benchmark library multiplies the value by the iterations and divides by the time. A full
// screen is 307200 pixels, or 0.3072 megapixels, so 1000 passes in one second report 307.2.
void Rate(benchmark::State& state, double pixelsPerIteration) {
    state.counters["MP/s"] = benchmark::Counter(pixelsPerIteration / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// ---------------------------------------------------------------- full-screen copies
void Opaque_ours(benchmark::State& state) {
    for (auto _ : state) W().opaque->Blt(W().screen.get(), 0, 0, nullptr);
    Rate(state, kW * kH);
}
void Opaque_sdl(benchmark::State& state) {
    for (auto _ : state) SDL_BlitSurface(W().sdlOpaque, nullptr, W().sdlScreen, nullptr);
    Rate(state, kW * kH);
}
void Opaque_memcpy(benchmark::State& state) {
    // Whole rows are copied, padding included, which relies on both surfaces having the same
    // pitch; they are created with the same size.
    const std::size_t bytes = static_cast<std::size_t>(W().screen->m_pSurface->Pitch()) * kH;
    for (auto _ : state) {
        std::memcpy(W().screen->m_pSurface->Pixels(), W().opaque->m_pSurface->Pixels(), bytes);
        // Makes the compiler treat the copied bytes as read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
    Rate(state, kW * kH);
}

void Keyed_ours(benchmark::State& state) {
    for (auto _ : state) W().picture->BltKey(W().screen.get(), 0, 0, nullptr);
    Rate(state, kW * kH);
}
void Keyed_sdl(benchmark::State& state) {
    for (auto _ : state) SDL_BlitSurface(W().sdlPicture, nullptr, W().sdlScreen, nullptr);
    Rate(state, kW * kH);
}
void Keyed_sdl_rle(benchmark::State& state) {
    for (auto _ : state) SDL_BlitSurface(W().sdlPictureRle, nullptr, W().sdlScreen, nullptr);
    Rate(state, kW * kH);
}

// ---------------------------------------------------------------- tiles and sprites
struct Place {
    int x, y, index;
};
// Coordinates run from -margin to the screen size + margin - 1, so some pieces are clipped and
// some fall wholly outside: with margin 16, x is -16 to 655. The braces fix the order of the three
// Rand calls. Each call moves the seed on, so cases share ranges, not positions.
std::vector<Place> Places(int count, int kinds, int margin) {
    std::vector<Place> out;
    for (int i = 0; i < count; ++i)
        out.push_back({Rand(kW + 2 * margin) - margin, Rand(kH + 2 * margin) - margin, Rand(kinds)});
    return out;
}

void Tiles_ours(benchmark::State& state) {
    const auto places = Places(1500, 100, 16);
    for (auto _ : state)
        for (const Place& p : places) {
            // The sheet has 10 tiles a row: index 37 is column 7, row 3, giving left 224, top 96,
            // right 256, bottom 128. RECT holds edges, whereas the SDL_Rect in TilesOn holds a
            // width and height.
            RECT r{(p.index % 10) * 32, (p.index / 10) * 32, (p.index % 10) * 32 + 32, (p.index / 10) * 32 + 32};
            W().tiles->BltKey(W().screen.get(), p.x, p.y, &r);
        }
    // Counts the nominal area, 1536000 pixels a pass, including key pixels and clipped parts; the
    // SDL cases count the same way.
    Rate(state, 1500.0 * 32 * 32);
}
void TilesOn(benchmark::State& state, SDL_Surface* tiles) {
    const auto places = Places(1500, 100, 16);
    for (auto _ : state)
        for (const Place& p : places) {
            SDL_Rect r{(p.index % 10) * 32, (p.index / 10) * 32, 32, 32};
            // Made anew for each blit, because SDL writes the clipped rectangle back into it.
            SDL_Rect d{p.x, p.y, 32, 32};
            SDL_BlitSurface(tiles, &r, W().sdlScreen, &d);
        }
    Rate(state, 1500.0 * 32 * 32);
}
void Tiles_sdl(benchmark::State& state) { TilesOn(state, W().sdlTiles); }
void Tiles_sdl_rle(benchmark::State& state) { TilesOn(state, W().sdlTilesRle); }

void Sprites_ours(benchmark::State& state) {
    const auto places = Places(250, 10, 32);
    for (auto _ : state)
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Place& p = places[i];
            RECT r{p.index * 64, 0, p.index * 64 + 64, 64};
            // The first 200 sprites are drawn plainly and the last 50 half transparent; SpritesOn
            // splits them at the same index.
            if (i < 200)
                W().sprites->BltKey(W().screen.get(), p.x, p.y, &r);
            else
                W().sprites->BltHalfKey(W().screen.get(), p.x, p.y, &r);
        }
    Rate(state, 250.0 * 64 * 64);
}
void SpritesOn(benchmark::State& state, SDL_Surface* sprites) {
    const auto places = Places(250, 10, 32);
    for (auto _ : state)
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Place& p = places[i];
            SDL_Rect r{p.index * 64, 0, 64, 64};
            SDL_Rect d{p.x, p.y, 64, 64};
            SDL_SetSurfaceAlphaMod(sprites, i < 200 ? 255 : 128);
            SDL_SetSurfaceBlendMode(sprites, i < 200 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(sprites, &r, W().sdlScreen, &d);
        }
    // A pass ends in the half-transparent state. Stretched_sdl uses the same sdlSprites surface
    // and would inherit it without this reset.
    SDL_SetSurfaceAlphaMod(sprites, 255);
    SDL_SetSurfaceBlendMode(sprites, SDL_BLENDMODE_NONE);
    Rate(state, 250.0 * 64 * 64);
}
void Sprites_sdl(benchmark::State& state) { SpritesOn(state, W().sdlSprites); }
void Sprites_sdl_rle(benchmark::State& state) { SpritesOn(state, W().sdlSpritesRle); }

// ---------------------------------------------------------------- stretched
void Stretched_ours(benchmark::State& state) {
    const auto places = Places(10, 10, 0);
    for (auto _ : state)
        for (const Place& p : places) {
            RECT r{p.index * 64, 0, p.index * 64 + 64, 64};
            W().sprites->BltScaled(W().screen.get(), p.x, p.y, &r, 2.0f);
        }
    Rate(state, 10.0 * 128 * 128);
}
void Stretched_sdl(benchmark::State& state) {
    const auto places = Places(10, 10, 0);
    for (auto _ : state)
        for (const Place& p : places) {
            SDL_Rect r{p.index * 64, 0, 64, 64};
            // Keeps the doubled sprite on the centre of the 64x64 one: for p.x = 100 the plain
            // sprite spans 100 to 164, this one 68 to 196, both centred on 132.
            SDL_Rect d{p.x - 32, p.y - 32, 128, 128};
            SDL_BlitScaled(W().sdlSprites, &r, W().sdlScreen, &d);
        }
    Rate(state, 10.0 * 128 * 128);
}

// ---------------------------------------------------------------- a whole stage frame
// Five tile layers (the back one opaque), 200 sprites, the heads-up display with its text,
// and the present: the flip and the upload of the frame to the screen.
void StageFrame_ours(benchmark::State& state) {
    // The library may call this function several times, so the window class, window and display
    // are made once and kept.
    static CKZDisplay* display = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); };
        wc.lpszClassName = "BENCH00";
        RegisterClassA(&wc);
        HWND hwnd = CreateWindowExA(0, "BENCH00", "BENCH", WS_POPUP, 0, 0, kW, kH, nullptr, nullptr, nullptr, nullptr);
        auto* d = new CKZDisplay();
        d->Init(hwnd, kW, kH, 16, 0, 1);
        return d;
    }();
    CKZSurface* back = display->m_pBackBuffer;
    CKZSurface hud;
    hud.Create(display->m_pDirectDraw, 640, 64, 1);
    hud.Clear(0x2104);
    hud.SetColorKey(kKey);
    hud.CreateFont("Times New Roman", 0, 14, FW_BOLD);
    const auto sprites = Places(200, 10, 32);
    for (auto _ : state) {
        for (int layer = 0; layer < 5; ++layer)
            for (int ty = 0; ty < 15; ++ty)
                for (int tx = 0; tx < 20; ++tx) {
                    // 7 and 100 share no factor, so the 20 tiles of a row all differ. For tx 3, ty
                    // 2, layer 1 the index is 28.
                    const int index = (tx * 7 + ty * 3 + layer) % 100;
                    RECT r{(index % 10) * 32, (index / 10) * 32, (index % 10) * 32 + 32, (index / 10) * 32 + 32};
                    if (layer == 0)
                        W().tiles->Blt(back, tx * 32 - 5, ty * 32 - 7, &r);
                    else
                        W().tiles->BltKey(back, tx * 32 - 5 * layer, ty * 32 - 3 * layer, &r);
                }
        for (const Place& p : sprites) {
            RECT r{p.index * 64, 0, p.index * 64 + 64, 64};
            W().sprites->BltKey(back, p.x, p.y, &r);
        }
        hud.BltKey(back, 0, 0, nullptr);
        back->GetDC();
        back->SelectFont();
        back->DrawText(10, 10, 0xFFFFFF, "1P  x 9   12340");
        back->ReleaseDC();
        display->m_pDirectDraw->Present(0, 0, 0);
    }
    // Counts the screen once, however often layers cover it, so the figure is frames per second
    // times 0.3072.
    Rate(state, kW * kH);
}

// The function names are also the lookup keys in main, which joins case and suffix; a renamed
// function shows as 0 in the table.
BENCHMARK(Opaque_ours);
BENCHMARK(Opaque_sdl);
BENCHMARK(Opaque_memcpy);
BENCHMARK(Keyed_ours);
BENCHMARK(Keyed_sdl);
BENCHMARK(Keyed_sdl_rle);
BENCHMARK(Tiles_ours);
BENCHMARK(Tiles_sdl);
BENCHMARK(Tiles_sdl_rle);
BENCHMARK(Sprites_ours);
BENCHMARK(Sprites_sdl);
BENCHMARK(Sprites_sdl_rle);
BENCHMARK(Stretched_ours);
BENCHMARK(Stretched_sdl);
BENCHMARK(StageFrame_ours)->Unit(benchmark::kMillisecond);

// Keeps every run's rate so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = r.counters.find("MP/s");
            // A repeated name overwrites the earlier rate, so the last run counts.
            if (it != r.counters.end()) rates[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
    // Without a display server SDL gets its windowless driver. The final 0 keeps a value the user
    // has already set, and this must come before SDL starts its video.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // "x SDL best": against the faster of SDL's two modes for the case (plain or run-length keyed).
    std::printf("\n%-12s %12s %12s %12s %12s %12s\n", "case", "ours MP/s", "x SDL", "x SDL RLE", "x SDL best", "x memcpy");
    for (const char* c : {"Opaque", "Keyed", "Tiles", "Sprites", "Stretched", "StageFrame"}) {
        auto get = [&](const char* who) {
            auto it = reporter.rates.find(std::string(c) + "_" + who);
            return it == reporter.rates.end() ? 0.0 : it->second;
        };
        const double ours = get("ours");
        // A missing rate is 0 and gives the ratio 0 instead of a division by zero, as in every
        // ratio of StageFrame. With ours 900, sdl 300 and sdl_rle 450 the columns read 3.00, 2.00
        // and, for the best, 2.00.
        auto ratio = [&](double other) { return other > 0 ? ours / other : 0.0; };
        std::printf("%-12s %12.1f %12.2f %12.2f %12.2f %12.2f\n", c, ours, ratio(get("sdl")), ratio(get("sdl_rle")),
                    ratio(std::max(get("sdl"), get("sdl_rle"))), ratio(get("memcpy")));
    }
    benchmark::Shutdown();
    return 0;
}
