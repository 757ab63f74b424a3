// A small stage part for the object-model tests: a game map drawn in ASCII with a tile legend,
// placements, declared types and their sprites, all written by the data writer and loaded by
// the real map reader, the real factory path and the real object initialisation.
#pragma once

#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "stage/map/CKZMap.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/MapFiles.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kztest {

// A type the test factory can make: its sprite name, category and defaults.
struct TestTypeSpec {
    std::string name;
    int category = CATEGORY_ENEMY;
    int noMirror = 0;
    std::function<void(ObjectDefaults&)> defaults;
    datawriter::SpriteSpec sprite = Frames(3);  // written for every action its files hold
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
    if (it->second.defaults) it->second.defaults(type->m_Default);
    return type;
}

struct PartSpec {
    // The game map, one character a cell; '.' is empty, every other character a tile of the legend.
    std::vector<std::string> rows = {"....", "...."};
    std::map<char, datawriter::TileProp> legend;
    std::map<char, std::int32_t> raw;  // characters written as these cell values (animation cells, bad tiles)
    std::uint32_t tileSize = 32;
    std::vector<datawriter::Placement> game;  // placements on the game map
    std::vector<datawriter::Placement> back;  // and on the back map (present when it has any)
    std::set<std::uint32_t> declared;         // declared beside the placed types
};

class StageWorld : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        target.reset(NewTestSurface(dd, 640, 480));
        ASSERT_NE(target, nullptr);
        engine.m_pData = new CKZData();
        GameRecord& r = engine.m_pData->m_GameRecord;
        r.nPlayers = 1;
        r.nHero[0] = 1;
        r.nHero[1] = 2;
        g_nDifficulty = 1;
        TestTypes().clear();
        CKZStage::SetCharacterFactory(&MakeTestType);
    }
    void TearDown() override {
        stage.reset();
        CKZStage::SetCharacterFactory(nullptr);
        TestTypes().clear();
        Headless::TearDown();
    }

    void Register(int id, std::string name, int category = CATEGORY_ENEMY, int noMirror = 0,
                  std::function<void(ObjectDefaults&)> defaults = nullptr,
                  datawriter::SpriteSpec sprite = Frames(3)) {
        TestTypes()[id] = TestTypeSpec{std::move(name), category, noMirror, std::move(defaults), std::move(sprite)};
    }

    // Writes the part's files and the sprites of every registered type, then loads the map
    // and builds the types, the placed objects and the heroes.
    void Load(const PartSpec& part) {
        WritePart(part);
        stage = std::make_unique<CKZStage>();
        stage->m_pEngine = &engine;
        stage->m_pDevice = &dd;
        stage->m_pBackSurface = target.get();
        stage->m_nStage = 1;
        stage->ReserveLists();
        stage->m_pMap = new CKZMap();
        stage->m_pMap->Init(stage.get(), &dd, target.get());
        stage->m_pMap->ReadMapPackageFile("Data\\Stage1\\stage1.mxp");
        stage->m_pMap->GetViewRects(&stage->m_rcView[LIST_BG], &stage->m_rcView[LIST_BACK],
                                    &stage->m_rcView[LIST_GAME], &stage->m_rcView[LIST_FRONT],
                                    &stage->m_rcView[LIST_WATER]);
        stage->SetupCharacters();
    }

    void WritePart(const PartSpec& part) {
        for (const auto& [id, spec] : TestTypes())
            for (int a = spec.category == CATEGORY_HERO ? 2 : 1; a <= ACTION_MAX; a += 2)
                WriteFile(datawriter::SpritePath(spec.name, a), datawriter::SpriteFile(spec.sprite));
        datawriter::StageMap sm;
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
        sm.maps[datawriter::kMapGame] = layer(part.game, true);
        if (!part.back.empty()) sm.maps[datawriter::kMapBack] = layer(part.back, false);
        std::string error;
        ASSERT_TRUE(datawriter::WriteStageMap(".", sm, error)) << error;
    }

    std::vector<CKZObject*> List(int target) {
        std::vector<CKZObject*> v;
        for (DWORD i = 0; i < stage->CountList(target); ++i) v.push_back(stage->GetListObject(target, i));
        return v;
    }

    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> target;
    CKZEngine engine;
    std::unique_ptr<CKZStage> stage;
};

}  // namespace kztest
