// The stage map's two hot paths: the bound-tile query that every object makes several times
// a world step (object-sized boxes, and a box at the 100-cell cap), and drawing the five tile
// maps of a stage part over the 640 x 480 view from parallax views, with the tile modes a
// stage uses (opaque background, keyed layers, a half-blended water map). ns per call.
#include "bench/BenchFolder.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Platform.h"
#include "stage/map/CKZMap.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/MapFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace datawriter;

// A map of `columns` x `rows` tiles of 32 x 32 over a sheet of 8 x 4 tiles: tile 0 (empty)
// in about one cell of three, drawn with `mode`.
StageMapLayer Layer(int columns, int rows, std::uint8_t mode, int seed) {
    StageMapLayer m;
    m.sheet = TileSheet(8, 4, 32, 32, [](int tile, int x, int y) -> std::uint32_t {
        return ((x / 4 + y / 4) % 5 == 0) ? 0x00FF00 : static_cast<std::uint32_t>(0x081018 * (tile + 1) + x + 0x100 * y);
    });
    m.map.columns = columns;
    m.map.rows = rows;
    for (int i = 0; i < columns * rows; ++i) {
        const int v = (i * 7 + seed) % 33;
        m.map.cells.push_back(v % 3 == 0 ? 0 : v % 32);
    }
    m.properties.columns = 8;
    m.properties.rows = 4;
    m.properties.records.resize(32);
    for (int t = 0; t < 32; ++t) {
        m.properties.records[t].drawMode = mode;
        m.properties.records[t].faces = static_cast<std::uint8_t>(t & 0x0F);
    }
    return m;
}

struct World {
    kzbench::BenchFolder folder;  // first made, last gone
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> target;
    std::unique_ptr<CKZMap> map;

    World() {
        platform::test::UseVirtualClock(true);
        StageMap stage;
        stage.maps[kMapBackground] = Layer(60, 30, 0, 1);
        stage.maps[kMapBack] = Layer(120, 30, 1, 2);
        stage.maps[kMapGame] = Layer(300, 40, 1, 3);
        stage.maps[kMapFront] = Layer(400, 40, 1, 4);
        stage.maps[kMapWater] = Layer(300, 40, 4, 5);
        stage.maps[kMapBackground]->parallaxX = 25;
        stage.maps[kMapBack]->parallaxX = 50;
        stage.maps[kMapFront]->parallaxX = 130;
        stage.layer.pictures = {"Data\\Stage1\\far.bmp"};
        stage.layer.placements = {{1, 0, 0}};
        stage.layerPictures = {MakePicture(64, 64, [](int x, int y) -> std::uint32_t { return x * 0x30201 + y; })};
        std::string error;
        if (!WriteStageMap(".", stage, error)) std::abort();
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        target.reset(kztest::NewTestSurface(dd, 640, 480));
        map = std::make_unique<CKZMap>();
        map->Init(nullptr, &dd, target.get());
        map->ReadMapPackageFile(StageMapPackagePath(stage).c_str());
    }
    ~World() {
        map.reset();
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_BoundTilesObjectBox(benchmark::State& state) {
    CKZMap& map = *TheWorld().map;
    int i = 0;
    for (auto _ : state) {
        // A 48 x 80 body box walking across the map, 4 x 4 cells at most.
        const int x = (i * 37) % 9500, y = (i * 13) % 1200;
        const RECT box{x, y, x + 48, y + 80};
        benchmark::DoNotOptimize(map.GetpBoundTileList(MAP_GAME, &box));
        ++i;
    }
}
BENCHMARK(BM_BoundTilesObjectBox);

void BM_BoundTilesCapped(benchmark::State& state) {
    CKZMap& map = *TheWorld().map;
    const RECT box{100, 100, 740, 580};  // 21 x 16 cells: stops at 100
    for (auto _ : state) benchmark::DoNotOptimize(map.GetpBoundTileList(MAP_GAME, &box));
}
BENCHMARK(BM_BoundTilesCapped);

void BM_DrawFiveMaps(benchmark::State& state) {
    World& w = TheWorld();
    CKZMap& map = *w.map;
    int i = 0;
    for (auto _ : state) {
        map.SetScrollPos(static_cast<DWORD>((i * 7) % 9000), static_cast<DWORD>((i * 3) % 800));
        map.DrawBackgroundLayer();
        map.DrawBackgroundMap();
        map.DrawBackMap();
        map.DrawGameMap();
        map.DrawFrontMap();
        map.DrawWaterMap();
        ++i;
    }
}
BENCHMARK(BM_DrawFiveMaps)->Unit(benchmark::kMicrosecond);

void BM_DrawGameMap(benchmark::State& state) {
    CKZMap& map = *TheWorld().map;
    map.SetScrollPos(1000, 300);
    for (auto _ : state) map.DrawGameMap();
}
BENCHMARK(BM_DrawGameMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
