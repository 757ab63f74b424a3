// The data writer declares in a part every type its placed types can spawn, from the spawn
// lists of the rows and their bases, so that no spawn of the game meets an undeclared type.
#include "objects/TypeTable.h"
#include "tools/datawriter/StagePart.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SpawnClosure, APartDeclaresWhatItsTypesCanSpawn) {
    struct Row {
        const char* name;
        std::set<std::uint32_t> placed;
        std::set<std::uint32_t> declared;
    };
    const std::set<std::uint32_t> enemyMarks = {161, 169, 155};
    const Row rows[] = {
        {"a prop spawns nothing", {44}, {44}},
        {"a kill zone leaves smoke", {202}, {202, 162}},
        {"a monster explodes and shows its base's sparks and stun marks", {4}, {4, 201, 161, 169, 155}},
        {"an item box: its items, and their flash", {47},
         {47, 152, 153, 98, 97, 96, 93, 157, 161, 169, 155}},
        {"a possessed villager: the smoke, the villager it frees, that villager's card and the card's flash", {7},
         {7, 162, 10, 93, 157, 161, 169, 155}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(datawriter::SpawnClosure(r.placed, &SpawnsOf), r.declared);
        datawriter::StageMap map;
        map.maps[datawriter::kMapGame] = datawriter::StageMapLayer{};
        for (std::uint32_t id : r.placed) map.maps[datawriter::kMapGame]->placements.placements.push_back({id, 0, 0});
        datawriter::DeclareSpawnClosure(map, &SpawnsOf);
        const auto& ids = map.maps[datawriter::kMapGame]->placements.typeIds;
        EXPECT_EQ(std::set<std::uint32_t>(ids.begin(), ids.end()), r.declared);
    }
}

}  // namespace
