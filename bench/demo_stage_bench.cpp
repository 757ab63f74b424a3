// The demo's first stage part as the game plays it, with the game's own types, sprites and
// layers: a world step, and a whole frame drawn (CKZStage::DrawFrame, without the present), with
// one hero at three places of the forest: the start, the ridge with its soldiers and archer, and
// the cave before the guardian. The hero is put there and the world runs a second to settle
// (the camera follows, the enemies in view wake) before timing; nobody presses a key.
#include "bench/BenchFolder.h"
#include "engine/app/CKZEngine.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "objects/TypeTable.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/DemoStage.h"
#include "tools/datawriter/DemoTree.h"
#include "tools/datawriter/StagePart.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

namespace s1 = datawriter::stage1;

struct World {
    kzbench::BenchFolder folder;  // first made, last gone
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> target;
    CKZEngine engine;

    World() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::test::UseVirtualClock(true);
        platform::audio::test::UseNullDevice();
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        target.reset(kztest::NewTestSurface(dd, 640, 480));
        engine.m_pData = new CKZData();
        GameRecord& r = engine.m_pData->m_GameRecord;
        r.nPlayers = 1;
        r.nHero[0] = 2;
        r.nHero[1] = 1;
        r.nLives[0] = 99;  // whatever the soldiers do, the part goes on
        r.nLives[1] = -1;
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
        std::string error;
        if (!datawriter::WriteDemoTree(".", &SpawnsOf, error, {1})) std::abort();  // the forest only
    }
    ~World() {
        CKZStage::SetCharacterFactory(nullptr);
        delete engine.m_pData;  // it writes its settings file into the scratch folder
        engine.m_pData = nullptr;
    }
    // The part loaded afresh, its hero at `x` and the world run a second.
    std::unique_ptr<CKZStage> At(int x) {
        auto stage = std::make_unique<CKZStage>();
        stage->Initialize(nullptr, &engine, &dd, target.get(), datawriter::StagePartMapPath(1).c_str(),
                          datawriter::StagePartSoundListPath(1).c_str(), 1, 2);  // 2: neither records nor replays
        if (!stage->m_pHero1) std::abort();
        stage->m_pHero1->m_nX = x;
        stage->m_pHero1->m_nY = 200;
        Steps(*stage, 75);
        return stage;
    }
    static void Steps(CKZStage& stage, int n) {
        for (int i = 0; i < n; ++i) {
            platform::test::AdvanceClock(14);
            stage.Update();
        }
    }
};

World& TheWorld() {
    static World world;
    return world;
}

constexpr int kPlaces[] = {s1::kHeroStartX, 1500, s1::kCaveLeft + 100};
constexpr int kRound = 3000;  // world steps

void Place(benchmark::State& state, CKZStage& stage) {
    int inView = 0;
    for (DWORD i = 0; i < stage.CountList(MAP_GAME); ++i) inView += stage.GetListObject(MAP_GAME, i)->m_bInView;
    state.counters["objects"] = static_cast<double>(stage.CountList(MAP_GAME));
    state.counters["in_view"] = inView;
    state.counters["hero_x"] = stage.m_pHero1->m_nX;  // where it was put and settled
}

void DemoWorldStep(benchmark::State& state) {
    World& world = TheWorld();
    std::unique_ptr<CKZStage> stage = world.At(kPlaces[state.range(0)]);
    Place(state, *stage);
    DWORD first = stage->m_nStepIndex;
    int steps = 0;
    for (auto _ : state) {
        platform::test::AdvanceClock(14);
        stage->Update();
        // A part played for minutes is not what is measured: every 40 seconds of play the hero
        // is back at his place.
        if (++steps % kRound == 0) {
            state.PauseTiming();
            if (stage->m_nStepIndex - first != static_cast<DWORD>(kRound)) state.SkipWithError("a frame ran no world step");
            stage = world.At(kPlaces[state.range(0)]);
            first = stage->m_nStepIndex;
            state.ResumeTiming();
        }
    }
    if (stage->m_nStepIndex - first != static_cast<DWORD>(steps % kRound)) state.SkipWithError("a frame ran no world step");
}
BENCHMARK(DemoWorldStep)->DenseRange(0, 2)->ArgName("place")->Unit(benchmark::kMicrosecond);

void DemoStageFrame(benchmark::State& state) {
    World& world = TheWorld();
    std::unique_ptr<CKZStage> stage = world.At(kPlaces[state.range(0)]);
    for (auto _ : state) stage->DrawFrame();
    Place(state, *stage);
}
BENCHMARK(DemoStageFrame)->DenseRange(0, 2)->ArgName("place")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
