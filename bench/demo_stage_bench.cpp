// The demo's stage parts as the game plays them, with the game's own types, sprites and layers:
// a world step, and a whole frame drawn (CKZStage::DrawFrame, without the present). The first
// part with one hero at three places of the forest: the start, the ridge with its soldiers and
// archer, and the cave before the guardian; and the busiest part of the tree (the most objects),
// with the hero where its objects stand thickest. The hero is put there and the world runs a
// second to settle (the camera follows, the enemies in view wake) before timing; nobody presses
// a key.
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

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
        if (!datawriter::WriteDemoTree(".", &SpawnsOf, error)) std::abort();  // every part: which is busiest?
    }
    ~World() {
        CKZStage::SetCharacterFactory(nullptr);
        delete engine.m_pData;  // it writes its settings file into the scratch folder
        engine.m_pData = nullptr;
    }
    // Part `part` loaded afresh.
    std::unique_ptr<CKZStage> Load(int part) {
        auto stage = std::make_unique<CKZStage>();
        stage->Initialize(nullptr, &engine, &dd, target.get(), datawriter::StagePartMapPath(part).c_str(),
                          datawriter::StagePartSoundListPath(part).c_str(), part, 2);  // 2: neither records nor replays
        if (!stage->m_pHero1) std::abort();
        return stage;
    }
    // The part loaded afresh, its hero at `x` and the world run a second.
    std::unique_ptr<CKZStage> At(int x, int part = 1) {
        std::unique_ptr<CKZStage> stage = Load(part);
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

// The part of the tree with the most objects, and the x where a screen's width of it holds the
// most of them.
struct Busiest {
    int part = 1, x = s1::kHeroStartX;
};
const Busiest& TheBusiest() {
    static const Busiest busiest = [] {
        World& world = TheWorld();
        Busiest best;
        DWORD most = 0;
        for (int part = 1; part <= 16; ++part) {
            const std::string k = std::to_string(part);
            if (!std::filesystem::exists("Data/Stage" + k + "/stage" + k + ".mxp")) continue;
            std::unique_ptr<CKZStage> stage = world.Load(part);
            const DWORD count = stage->CountList(MAP_GAME);
            if (count <= most) continue;
            most = count;
            best.part = part;
            std::vector<int> xs;
            for (DWORD i = 0; i < count; ++i) xs.push_back(stage->GetListObject(MAP_GAME, i)->m_nX);
            std::sort(xs.begin(), xs.end());
            std::size_t thickest = 0;
            for (std::size_t i = 0, j = 0; i < xs.size(); ++i) {
                while (xs[i] - xs[j] > 640) ++j;
                if (i - j + 1 > thickest) {
                    thickest = i - j + 1;
                    best.x = std::max(xs[j] - 160, 0);  // the hero a little west of them
                }
            }
        }
        return best;
    }();
    return busiest;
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

// World steps of the part `load` gives, loaded afresh every kRound steps.
template <class Load>
void WorldSteps(benchmark::State& state, Load load) {
    std::unique_ptr<CKZStage> stage = load();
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
            stage = load();
            first = stage->m_nStepIndex;
            state.ResumeTiming();
        }
    }
    if (stage->m_nStepIndex - first != static_cast<DWORD>(steps % kRound)) state.SkipWithError("a frame ran no world step");
}

// Whole frames of the part as it stands.
void Frames(benchmark::State& state, std::unique_ptr<CKZStage> stage) {
    for (auto _ : state) stage->DrawFrame();
    Place(state, *stage);
}

void DemoWorldStep(benchmark::State& state) {
    WorldSteps(state, [&] { return TheWorld().At(kPlaces[state.range(0)]); });
}
BENCHMARK(DemoWorldStep)->DenseRange(0, 2)->ArgName("place")->Unit(benchmark::kMicrosecond);

void DemoStageFrame(benchmark::State& state) { Frames(state, TheWorld().At(kPlaces[state.range(0)])); }
BENCHMARK(DemoStageFrame)->DenseRange(0, 2)->ArgName("place")->Unit(benchmark::kMicrosecond);

void BusiestPartWorldStep(benchmark::State& state) {
    const Busiest& b = TheBusiest();
    state.counters["part"] = b.part;
    WorldSteps(state, [&] { return TheWorld().At(b.x, b.part); });
}
BENCHMARK(BusiestPartWorldStep)->Unit(benchmark::kMicrosecond);

void BusiestPartFrame(benchmark::State& state) {
    const Busiest& b = TheBusiest();
    Frames(state, TheWorld().At(b.x, b.part));
    state.counters["part"] = b.part;
}
BENCHMARK(BusiestPartFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
