// The stage's world step and its load. A world step over a part of 300, 1,000 and 5,000 game
// objects, half of them removed and the rest in view, with 2 contact objects (the heroes) and
// with 30 (28 more that renew their contact flag every step, as doors and switches do); each
// object's Process copies its box letters and its Move walks it a pixel. And the load of a
// test part through CKZStage::Initialize: its map package with four maps, sound list, ten
// types with their sprites, 300 placed objects. Time per world step / per load.
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "bench/BenchFolder.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/StagePart.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace datawriter;

constexpr int kWalker = 70;
constexpr int kDoor = 71;
constexpr int kTypes = 10;

// Walkers step one pixel a world step back and forth; doors renew their contact flag.
class BenchType : public CKZCharacter {
public:
    BenchType(int id, int category) {
        SetName(("bench" + std::to_string(id)).c_str());
        m_Default.m_nTypeId = id;
        m_Default.m_nCategory = category;
        m_Default.m_bEnabled = 1;
        m_Default.m_nHP = 10;
        m_Default.m_fSpeedFactor = 1.0f;
        m_Default.m_fAnimSpeed = 1.0f;
        m_Default.m_nDefaultAction = category == CATEGORY_HERO ? 6 : 5;
        m_Default.m_byTileBits = CONTACT_AIR;
        m_Default.m_bContact = id == kDoor;
    }
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        CKZCharacter::Process(self, other, stage, flag);
        if (self->m_nTypeId == kDoor) self->m_bContact = 1;  // renewed in every step it is in view
    }
    void Move(CKZObject* self, CKZStage*) override {
        self->m_nX += (self->m_nSerial + static_cast<int>(self->m_nLife++ / 32)) % 2 ? 1 : -1;
    }
};

CKZCharacter* MakeBenchType(int id) {
    if (id >= 1 && id <= 3) return new BenchType(id, CATEGORY_HERO);
    if (id >= kWalker && id < kWalker + kTypes) return new BenchType(id, CATEGORY_ENEMY);
    return nullptr;
}

// A part of `objects` game objects besides the heroes (every other one removed after the load,
// `doors` of the others contact objects), all within the first screen.
StagePart Part(int objects, int doors, int columns, int rows) {
    StagePart part;
    StageMapLayer game;
    game.sheet = TileSheet(4, 1, 32, 32, [](int tile, int, int) -> std::uint32_t { return tile ? 0x406080u : 0x00FF00u; });
    game.map.columns = static_cast<std::uint32_t>(columns);
    game.map.rows = static_cast<std::uint32_t>(rows);
    for (int i = 0; i < columns * rows; ++i) game.map.cells.push_back(i / columns == rows - 1 ? 1 : 0);
    game.properties.columns = 4;
    game.properties.rows = 1;
    game.properties.records.resize(4);
    game.properties.records[1].faces = kFaceTop | kFaceLeft | kFaceRight | kFaceBottom;
    for (int id : {1, 2, 3}) game.placements.placements.push_back({static_cast<std::uint32_t>(id), 100 * id, 100});
    for (int i = 0; i < objects; ++i) {
        const std::uint32_t type = static_cast<std::uint32_t>(i < 2 * doors ? kDoor : kWalker + 2 + i % (kTypes - 2));
        game.placements.placements.push_back({type, 20 + (i * 37) % 580, 20 + (i * 53) % 420});
    }
    for (const Placement& p : game.placements.placements) game.placements.typeIds.push_back(p.type);
    std::sort(game.placements.typeIds.begin(), game.placements.typeIds.end());
    game.placements.typeIds.erase(std::unique(game.placements.typeIds.begin(), game.placements.typeIds.end()),
                                  game.placements.typeIds.end());
    part.map.maps[kMapGame] = game;
    for (int l : {kMapBack, kMapFront, kMapWater}) {
        StageMapLayer other = game;
        other.placements = {};
        part.map.maps[static_cast<std::size_t>(l)] = other;
    }
    SpriteSpec sprite;
    for (int f = 0; f < 3; ++f) {
        SpriteFrameSpec frame;
        frame.width = 24;
        frame.height = 32;
        sprite.frames.push_back(frame);
    }
    for (int id = 1; id <= 3; ++id)
        for (int a = 2; a <= ACTION_MAX; a += 2) part.sprites["bench" + std::to_string(id)][a] = sprite;
    for (int id = kWalker; id < kWalker + kTypes; ++id)
        for (int a = 1; a <= ACTION_MAX; a += 2) part.sprites["bench" + std::to_string(id)][a] = sprite;
    part.sounds = {{1, "Data\\Media\\none.wav"}};
    return part;
}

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
        r.nPlayers = 2;
        r.nHero[0] = 1;
        r.nHero[1] = 2;
        r.nLives[0] = r.nLives[1] = 9;
        g_nDifficulty = 1;
        CKZStage::SetCharacterFactory(&MakeBenchType);
    }
    ~World() {
        delete engine.m_pData;  // it writes its settings file into the scratch folder
        engine.m_pData = nullptr;
    }
    std::unique_ptr<CKZStage> Load(const StagePart& part) {
        std::string error;
        if (!WriteStagePart(".", part, error)) std::abort();
        return LoadWritten(part.number);
    }
    std::unique_ptr<CKZStage> LoadWritten(int number) {
        auto stage = std::make_unique<CKZStage>();
        stage->Initialize(nullptr, &engine, &dd, target.get(), StagePartMapPath(number).c_str(),
                          StagePartSoundListPath(number).c_str(), number, 2);  // 2: neither records nor replays
        return stage;
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void WorldStep(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int contacts = static_cast<int>(state.range(1));
    World& world = TheWorld();
    std::unique_ptr<CKZStage> stage = world.Load(Part(objects, contacts - 2, 40, 20));
    // Every other object is taken out of play.
    for (DWORD i = 3; i < stage->CountList(MAP_GAME); i += 2) stage->RemoveObject(stage->GetListObject(MAP_GAME, i));
    platform::test::AdvanceClock(14);
    stage->Update();
    int inView = 0, contactObjects = 0;
    for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) {
        const CKZObject* o = stage->GetListObject(MAP_GAME, i);
        inView += o->m_bInView;
        contactObjects += o->m_nCategory == CATEGORY_HERO ? o->m_bContact : o->m_bInView && o->m_nTypeId == kDoor;
    }
    for (auto _ : state) {
        platform::test::AdvanceClock(14);
        stage->Update();
    }
    if (stage->m_nStepIndex < static_cast<DWORD>(state.iterations())) state.SkipWithError("a frame ran no world step");
    state.counters["in_view"] = inView;
    state.counters["contacts"] = contactObjects;
}
BENCHMARK(WorldStep)
    ->ArgsProduct({{300, 1000, 5000}, {2, 30}})
    ->ArgNames({"objects", "contacts"})
    ->Unit(benchmark::kMicrosecond);

void LoadPart(benchmark::State& state) {
    World& world = TheWorld();
    StagePart part = Part(300, 0, 200, 30);
    part.number = 2;
    std::string error;
    if (!WriteStagePart(".", part, error)) std::abort();
    for (auto _ : state) {
        std::unique_ptr<CKZStage> stage = world.LoadWritten(part.number);
        state.PauseTiming();
        stage.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadPart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
