// Every family's defaults rows gathered into one index by type id, at compile time: RowOf(id)
// is the row of a type id (null for an id no family lists). A type class takes its row with
// kRow<Id>, which fails to compile for an id without a row.
#pragma once

#include "objects/bosses/BossRows.h"
#include "objects/crushers/CrusherRows.h"
#include "objects/effects/EffectRows.h"
#include "objects/heroes/HeroRows.h"
#include "objects/hidden/HiddenRows.h"
#include "objects/items/ItemRows.h"
#include "objects/magic/MagicRows.h"
#include "objects/mechanisms/MechanismRows.h"
#include "objects/midbosses/MidBossRows.h"
#include "objects/missiles/MissileRows.h"
#include "objects/monsters/MonsterRows.h"
#include "objects/platforms/PlatformRows.h"
#include "objects/props/PropRows.h"
#include "objects/scenery/SceneryRows.h"
#include "objects/shots/ShotRows.h"
#include "objects/traps/TrapRows.h"
#include "objects/villagers/VillagerRows.h"

#include <array>
#include <span>

namespace typerows {

inline constexpr std::span<const TypeRow> kFamilies[] = {
    kHeroRows,     kShotRows,     kSpellRows,      kDragonRows, kEffectRows, kVillagerRows,
    kHiddenRows,   kBossRows,     kBossPartRows,   kBossAttackRows, kMidBossRows, kMonsterRows,
    kMissileRows,  kFlyerRows,    kPropRows,       kItemRows,   kTrapRows,   kMechanismRows,
    kPlatformRows, kSceneryRows,  kCrusherRows,
};

// One entry per type id 0..304; an id listed twice or outside 1..304 stops the build.
constexpr std::array<const TypeRow*, TYPE_ID_MAX + 1> BuildIndex() {
    std::array<const TypeRow*, TYPE_ID_MAX + 1> index{};
    for (std::span<const TypeRow> family : kFamilies)
        for (const TypeRow& row : family) {
            if (row.id < 1 || row.id > TYPE_ID_MAX) throw "a row's type id is outside 1..304";
            if (index[static_cast<std::size_t>(row.id)]) throw "a type id has two rows";
            index[static_cast<std::size_t>(row.id)] = &row;
        }
    return index;
}

inline constexpr std::array<const TypeRow*, TYPE_ID_MAX + 1> kIndex = BuildIndex();

}  // namespace typerows

// The row of a type id, or null.
constexpr const TypeRow* RowOf(int id) {
    return id >= 0 && id <= TYPE_ID_MAX ? typerows::kIndex[static_cast<std::size_t>(id)] : nullptr;
}

constexpr const TypeRow& RowOrStop(int id) {
    if (!RowOf(id)) throw "no family lists this type id";
    return *RowOf(id);
}

// The row of a type class, checked when the class is compiled.
template <int Id>
inline constexpr const TypeRow& kRow = RowOrStop(Id);
