// The game's type table: for each type id the class that makes its type object, and the
// factory the stage makes type objects with. 276 ids have a class; the other 28 of 1..304 have
// none, and a stage part that declares one of them ends the game.
//
// An entry marked as a placeholder has its row (objects/<family>/<Family>Rows.h) but not yet
// its class: its type object is the plain base of its family built from the row, so every
// part loads and the row can be checked, while the type's own behaviour is still missing.
#pragma once

#include "objects/kit/TypeRow.h"

#include <cstdint>
#include <span>
#include <vector>

class CKZCharacter;

struct TypeEntry {
    int id = 0;
    const char* className = nullptr;       // the class the game names this type by
    CKZCharacter* (*make)() = nullptr;     // null for a placeholder
    bool placeholder = false;
};

// The registration list: one entry per type id that has a class.
std::span<const TypeEntry> GameTypeEntries();
// The entry of a type id, or null for an id without a class.
const TypeEntry* GameTypeEntry(int typeId);

// The stage's factory: a new type object of the id's class (the plain base of its family for a
// placeholder), or null for an id without a class.
CKZCharacter* CreateGameCharacter(int typeId);

// What a family base may spawn for any object of its types (hit sparks, stun marks).
std::span<const std::uint16_t> BaseSpawns(TypeBase base);
// Every type an object of `typeId` may spawn: its row's list and its base's.
std::vector<std::uint32_t> SpawnsOf(std::uint32_t typeId);
