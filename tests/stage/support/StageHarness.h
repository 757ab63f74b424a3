// The stage harness: a stage part written by the data writer from a small description (an
// ASCII game map with a tile legend, placements, declared types with their sprites, sounds,
// music, extra layers, a recording to replay, the game record), loaded by the real
// CKZStage::Initialize, and stepped one world step at a time on the virtual clock with the
// players' keys pressed through the real input device.
//
//     class MyTest : public kztest::StageHarness {};
//     TEST_F(MyTest, Walks) {
//         Register(1, "hero1", CATEGORY_HERO);           // a type the test factory makes
//         Register(70, "walker", CATEGORY_ENEMY, 0, [](ObjectDefaults& d) { d.m_nHP = 3; });
//         PartSpec part;
//         part.rows = {"........", "########"};
//         part.legend['#'] = Solid();
//         part.game = {{1, 64, 0}, {70, 160, 0}};
//         Load(part);
//         Type(70)->onMove = [](CKZObject* self, CKZStage*) { self->MoveLeft(2); };
//         Hold(1, CMD_RIGHT);                            // player 1's Right key is down
//         Step(10);                                      // ten world steps
//         EXPECT_EQ(OfType(70)[0]->m_nX, ...);
//     }
#pragma once

#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "engine/input/CKZDirectInput.h"
#include "engine/input/CKZInput.h"
#include "platform/Audio.h"
#include "stage/map/CKZMap.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/GameWindow.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/MapFiles.h"
#include "tools/datawriter/SoundFiles.h"
#include "tools/datawriter/StagePart.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kztest {

// A type the test factory can make: its sprite name, category and defaults, the frames written
// for every action of its files (or per action), and the types its objects may spawn.
struct TestTypeSpec {
    std::string name;
    int category = CATEGORY_ENEMY;
    int noMirror = 0;
    std::function<void(ObjectDefaults&)> defaults;
    datawriter::SpriteSpec sprite = Frames(3);
    std::map<int, datawriter::SpriteSpec> actions;  // replaces `sprite` for these actions; an empty spec: no file
    std::vector<std::uint32_t> spawns;
};

inline std::map<int, TestTypeSpec>& TestTypes() {
    static std::map<int, TestTypeSpec> types;
    return types;
}

// The factory the tests install: the registered types, none for any other id.
inline CKZCharacter* MakeTestType(int id) {
    const auto it = TestTypes().find(id);
    if (it == TestTypes().end()) return nullptr;
    auto* type = new StubType(it->second.name.c_str(), id, it->second.category, it->second.noMirror);
    // Every hero type of the game carries the contact flag in its defaults.
    if (it->second.category == CATEGORY_HERO) type->m_Default.m_bContact = 1;
    if (it->second.defaults) it->second.defaults(type->m_Default);
    return type;
}

// Tiles of the legend.
inline datawriter::TileProp Solid() {
    using namespace datawriter;
    return TileProp{kFaceTop | kFaceLeft | kFaceBottom | kFaceRight, 0, 0, 0, 0, 0, 0, 0, 0};
}
inline datawriter::TileProp Floor() { return datawriter::TileProp{datawriter::kFaceTop, 0, 0, 0, 0, datawriter::kLanding, 0, 0, 0}; }

struct PartSpec {
    int number = 1;      // the stage part 1..16
    int recordMode = 0;  // 0 records, 1 replays `replay`
    // The game map, one character a cell; '.' is empty, every other character a tile of the legend.
    std::vector<std::string> rows = {"....", "...."};
    std::map<char, datawriter::TileProp> legend;
    std::map<char, std::int32_t> raw;  // characters written as these cell values (animation cells, bad tiles)
    std::uint32_t tileSize = 32;
    std::vector<datawriter::Placement> game;  // placements on the game map
    // Placements on the other maps; a map is present when it has any placement or is asked for.
    std::vector<datawriter::Placement> background, back, front, water;
    std::set<int> maps;                       // more maps to make present (MAP_BACK, ...)
    std::set<std::uint32_t> declared;         // declared beside the placed types
    bool declareSpawns = true;                // declare every type the registered spawns can reach
    std::vector<std::pair<int, std::string>> sounds;          // the sound list
    std::optional<datawriter::ExtraLayers> extraLayers;       // "LAYER.add"
    std::map<std::string, datawriter::Picture> pictures;      // its pictures by path
    std::map<std::string, std::string> files;                 // any other file by path (scripts, waves)
    std::array<bool, datawriter::kMusicTracks> music = {};    // write a short track for these
    std::optional<datawriter::Recording> replay;              // record\StageN.rec
};

// What a harness step does after CKZStage::Update.
struct StepOptions {
    bool animate = false;  // the animate step of every object in view, in drawing order
    bool render = false;   // CKZStage::Render
};

class StageHarness : public GameWindow {
protected:
    static constexpr double kStepMilliseconds = 14.0;  // a little more than a world step

    void SetUp() override {
        GameWindow::SetUp();
        if (HasFatalFailure()) return;
        platform::audio::test::UseNullDevice();
        g_hWnd = hwnd;
        g_nDifficulty = 1;
        g_nBgmVolume = 64;
        g_nEffectVolume = 64;
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        target.reset(NewTestSurface(dd, 640, 480));
        ASSERT_NE(target, nullptr);
        engine.m_hWnd = hwnd;
        engine.m_pInput = new CKZInput();
        engine.m_pInput->Initialize(&engine, nullptr, hwnd);
        engine.m_pData = new CKZData();
        engine.m_pData->m_pEngine = &engine;
        GameRecord& r = engine.m_pData->m_GameRecord;
        r.nPlayers = 1;
        r.nHero[0] = 1;
        r.nHero[1] = 2;
        r.nLives[0] = 9;
        r.nLives[1] = -1;
        std::memcpy(r.KeyMap, CKZData::kDefaultKeyMap, sizeof r.KeyMap);
        TestTypes().clear();
        CKZStage::SetCharacterFactory(&MakeTestType);
        ExitCalls() = 0;
    }
    void TearDown() override {
        stage.reset();
        delete engine.m_pData;
        engine.m_pData = nullptr;
        if (engine.m_pInput) engine.m_pInput->Destroy();
        delete engine.m_pInput;
        engine.m_pInput = nullptr;
        CKZStage::SetCharacterFactory(nullptr);
        TestTypes().clear();
        g_hWnd = nullptr;
        GameWindow::TearDown();
    }

    GameRecord& Record() { return engine.m_pData->m_GameRecord; }

    void Register(int id, std::string name, int category = CATEGORY_ENEMY, int noMirror = 0,
                  std::function<void(ObjectDefaults&)> defaults = nullptr, datawriter::SpriteSpec sprite = Frames(3)) {
        TestTypes()[id] = TestTypeSpec{std::move(name), category, noMirror, std::move(defaults), std::move(sprite), {}, {}};
    }
    TestTypeSpec& Spec(int id) { return TestTypes().at(id); }

    // The three heroes at the given places, registered when they are not yet.
    std::vector<datawriter::Placement> Heroes(std::int32_t x, std::int32_t y) {
        std::vector<datawriter::Placement> placed;
        for (int id : {1, 2, 3}) {
            if (!TestTypes().count(id)) Register(id, "hero" + std::to_string(id), CATEGORY_HERO);
            placed.push_back({static_cast<std::uint32_t>(id), x + 40 * (id - 1), y});
        }
        return placed;
    }

    // An empty map of `columns` x `rows` 32-pixel cells with the three heroes placed from (x, y).
    PartSpec OpenPart(int columns = 30, int rows = 20, std::int32_t x = 60, std::int32_t y = 60) {
        PartSpec part;
        part.rows = std::vector<std::string>(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.'));
        part.game = Heroes(x, y);
        return part;
    }

    // Writes the part and loads it through CKZStage::Initialize.
    void Load(const PartSpec& part) {
        stage.reset();
        WritePart(part);
        if (HasFatalFailure()) return;
        stage = std::make_unique<CKZStage>();
        stage->m_pfnExit = &CountExit;
        stage->Initialize(hwnd, &engine, &dd, target.get(), datawriter::StagePartMapPath(part.number).c_str(),
                          datawriter::StagePartSoundListPath(part.number).c_str(), part.number, part.recordMode);
    }

    datawriter::StagePart Describe(const PartSpec& part) {
        datawriter::StagePart out;
        out.number = part.number;
        for (const auto& [id, spec] : TestTypes())
            for (int a = spec.category == CATEGORY_HERO ? 2 : 1; a <= ACTION_MAX; a += 2) {
                const auto it = spec.actions.find(a);
                const datawriter::SpriteSpec& sprite = it == spec.actions.end() ? spec.sprite : it->second;
                if (!sprite.frames.empty()) out.sprites[spec.name][a] = sprite;
            }
        std::map<char, int> number;
        std::vector<datawriter::TileProp> records{datawriter::TileProp{}};
        for (const auto& [c, prop] : part.legend) {
            number[c] = static_cast<int>(records.size());
            records.push_back(prop);
        }
        auto layer = [&](const std::vector<datawriter::Placement>& placements, bool withTypes) {
            datawriter::StageMapLayer l;
            l.tileWidth = l.tileHeight = part.tileSize;
            const int across = static_cast<int>(records.size());
            const int size = static_cast<int>(part.tileSize);
            l.sheet = datawriter::TileSheet(across, 1, size, size, [](int tile, int, int) -> std::uint32_t {
                return tile == 0 ? 0x00FF00 : 0x102030u * static_cast<std::uint32_t>(tile);
            });
            l.map.columns = static_cast<std::uint32_t>(part.rows.at(0).size());
            l.map.rows = static_cast<std::uint32_t>(part.rows.size());
            for (const std::string& row : part.rows)
                for (char c : row)
                    l.map.cells.push_back(c == '.' ? 0 : part.raw.count(c) ? part.raw.at(c) : number.at(c));
            l.properties.columns = static_cast<std::uint32_t>(across);
            l.properties.rows = 1;
            l.properties.records = records;
            std::set<std::uint32_t> ids;
            for (const auto& p : placements) ids.insert(p.type);
            if (withTypes) ids.insert(part.declared.begin(), part.declared.end());
            l.placements.typeIds.assign(ids.begin(), ids.end());
            l.placements.placements = placements;
            return l;
        };
        out.map.maps[datawriter::kMapGame] = layer(part.game, true);
        const std::pair<int, const std::vector<datawriter::Placement>*> others[] = {
            {MAP_BACKGROUND, &part.background}, {MAP_BACK, &part.back}, {MAP_FRONT, &part.front}, {MAP_WATER, &part.water}};
        for (const auto& [target, placements] : others)
            if (!placements->empty() || part.maps.count(target))
                out.map.maps[static_cast<std::size_t>((target - 1) / 2)] = layer(*placements, false);
        if (part.declareSpawns)
            datawriter::DeclareSpawnClosure(out.map, [](std::uint32_t type) {
                const auto it = TestTypes().find(static_cast<int>(type));
                return it == TestTypes().end() ? std::vector<std::uint32_t>{} : it->second.spawns;
            });
        out.sounds = part.sounds;
        out.extraLayers = part.extraLayers;
        out.pictures = part.pictures;
    out.files = part.files;
        for (int t = 0; t < datawriter::kMusicTracks; ++t)
            if (part.music[static_cast<std::size_t>(t)]) out.music[static_cast<std::size_t>(t)] = Music();
        out.replay = part.replay;
        return out;
    }

    void WritePart(const PartSpec& part) {
        std::string error;
        ASSERT_TRUE(datawriter::WriteStagePart(".", Describe(part), error)) << error;
    }

    // A short track, encoded once.
    static const std::string& Music() {
        static const std::string ogg = [] {
            std::string out, error;
            datawriter::EncodeOggVorbis(datawriter::Tone(440.0, 0.5, 22050, 1), 1, 22050, out, error);
            return out;
        }();
        return ogg;
    }

    // ---- stepping
    // `n` frames of the stage, each a world step later on the virtual clock.
    void Step(int n = 1, StepOptions options = {}) {
        for (int i = 0; i < n; ++i) Frame(kStepMilliseconds, options);
    }
    // One frame `milliseconds` after the last: Update, which steps the world when its time has come.
    void Frame(double milliseconds, StepOptions options = {}) {
        platform::test::AdvanceClock(milliseconds);
        stage->Update();
        if (options.render)
            stage->Render();
        else if (options.animate)
            AnimateStep();
    }
    // What drawing does to the objects, and their pictures alone drawn: each list from its last
    // object to its first, the game list once per draw order, every object in view animated and drawn.
    void AnimateStep() {
        CKZSurface* dest = stage->m_pBackSurface;
        for (int list : {MAP_BACKGROUND, MAP_BACK}) stage->ShowObjects(list, -1, dest);
        for (int order = 0; order < 5; ++order) stage->ShowObjects(MAP_GAME, order, dest);
        for (int list : {MAP_FRONT, MAP_WATER}) stage->ShowObjects(list, -1, dest);
    }

    // ---- the players' keys
    // Holds exactly the keys of these command bits for player 1 or 2 (0 releases them all).
    // Keys are read at each world step: a key released since the last one still counts once.
    void Hold(int player, BYTE commands) {
        static constexpr BYTE kBits[KEYMAP_KEYS] = {CMD_ATTACK, CMD_JUMP, CMD_SPECIAL, CMD_UP,
                                                    CMD_LEFT,   CMD_DOWN, CMD_RIGHT};
        BYTE& held = held_[player == 2 ? 1 : 0];
        const BYTE* keys = Record().KeyMap + (player == 2 ? KEYMAP_PLAYER2 : KEYMAP_PLAYER1) * KEYMAP_KEYS;
        for (int k = 0; k < KEYMAP_KEYS; ++k) {
            const bool want = (commands & kBits[k]) != 0, was = (held & kBits[k]) != 0;
            if (want != was) platform::test::InjectKey(Scancode(keys[k]), want);
        }
        held = commands;
    }
    // The SDL scancode of a key slot the default key map uses.
    static int Scancode(int slot) {
        if (slot >= 'a' && slot <= 'z') return SDL_SCANCODE_A + (slot - 'a');
        if (slot >= '1' && slot <= '9') return SDL_SCANCODE_1 + (slot - '1');
        switch (slot) {
            case 32: return SDL_SCANCODE_SPACE;
            case 130: return SDL_SCANCODE_LCTRL;
            case 132: return SDL_SCANCODE_LALT;
            case 134: return SDL_SCANCODE_LEFT;
            case 135: return SDL_SCANCODE_RIGHT;
            case 136: return SDL_SCANCODE_UP;
            case 137: return SDL_SCANCODE_DOWN;
            default: ADD_FAILURE() << "no scancode for key slot " << slot; return SDL_SCANCODE_UNKNOWN;
        }
    }

    // ---- queries
    std::vector<CKZObject*> List(int list = MAP_GAME) {
        std::vector<CKZObject*> v;
        for (DWORD i = 0; i < stage->CountList(list); ++i) v.push_back(stage->GetListObject(list, i));
        return v;
    }
    std::vector<CKZObject*> OfType(int typeId, int list = MAP_GAME) {
        std::vector<CKZObject*> v;
        for (CKZObject* o : List(list))
            if (o->m_nTypeId == typeId) v.push_back(o);
        return v;
    }
    // The object with this serial in any list, or null.
    CKZObject* BySerial(int serial) {
        for (int list : {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER})
            for (CKZObject* o : List(list))
                if (o->m_nSerial == serial) return o;
        return nullptr;
    }
    StubType* Type(int typeId) { return static_cast<StubType*>(stage->FindCharacter(static_cast<DWORD>(typeId))); }

    // The stage's exit callback counts its calls here.
    static int& ExitCalls() {
        static int calls = 0;
        return calls;
    }
    static void CountExit() { ++ExitCalls(); }

    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> target;
    CKZEngine engine;
    std::unique_ptr<CKZStage> stage;

private:
    BYTE held_[2] = {};
};

}  // namespace kztest
