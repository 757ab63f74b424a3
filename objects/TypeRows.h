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
#include <cstdint>
#include <span>

namespace typerows {

inline constexpr std::span<const TypeRow> kFamilies[] = {
    kHeroRows,     kShotRows,     kSpellRows,      kDragonRows, kEffectRows, kVillagerRows,
    kHiddenRows,   kBossRows,     kBossPartRows,   kBossAttackRows, kMidBossRows, kMonsterRows,
    kMissileRows,  kFlyerRows,    kPropRows,       kItemRows,   kTrapRows,   kMechanismRows,
    kPlatformRows, kSceneryRows,  kCrusherRows,
};

constexpr std::size_t CountRows() {
    std::size_t n = 0;
    for (std::span<const TypeRow> family : kFamilies) n += family.size();
    return n;
}
inline constexpr std::size_t kRowCount = CountRows();

// Every row, family after family.
constexpr std::array<TypeRow, kRowCount> Gather() {
    std::array<TypeRow, kRowCount> all{};
    std::size_t n = 0;
    for (std::span<const TypeRow> family : kFamilies)
        for (const TypeRow& row : family) all[n++] = row;
    return all;
}
inline constexpr std::array<TypeRow, kRowCount> kAll = Gather();

// The place of each type id's row in kAll, -1 for none; an id listed twice or outside 1..304
// stops the build.
constexpr std::array<std::int16_t, TYPE_ID_MAX + 1> BuildSlots() {
    std::array<std::int16_t, TYPE_ID_MAX + 1> slots{};
    for (std::int16_t& s : slots) s = -1;
    for (std::size_t i = 0; i < kAll.size(); ++i) {
        const int id = kAll[i].id;
        if (id < 1 || id > TYPE_ID_MAX) throw "a row's type id is outside 1..304";
        if (slots[static_cast<std::size_t>(id)] >= 0) throw "a type id has two rows";
        slots[static_cast<std::size_t>(id)] = static_cast<std::int16_t>(i);
    }
    return slots;
}
inline constexpr std::array<std::int16_t, TYPE_ID_MAX + 1> kSlots = BuildSlots();

constexpr int SlotOf(int id) { return id >= 0 && id <= TYPE_ID_MAX ? kSlots[static_cast<std::size_t>(id)] : -1; }

}  // namespace typerows

// The row of a type id, or null.
constexpr const TypeRow* RowOf(int id) {
    const int slot = typerows::SlotOf(id);
    return slot < 0 ? nullptr : &typerows::kAll[static_cast<std::size_t>(slot)];
}

constexpr const TypeRow& RowOrStop(int id) {
    const int slot = typerows::SlotOf(id);
    if (slot < 0) throw "no family lists this type id";
    return typerows::kAll[static_cast<std::size_t>(slot)];
}

// The row of a type class, checked when the class is compiled.
template <int Id>
inline constexpr const TypeRow& kRow = RowOrStop(Id);
