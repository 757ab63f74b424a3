// Writes the demo data tree the game is played on: every file the game reads, made by us.
#pragma once

#include "tools/datawriter/DemoStage.h"
#include "tools/datawriter/StagePart.h"

#include <string>

namespace datawriter {

// Writes the whole demo tree below `root` (the folder the game runs in); `spawns` tells what each
// object type may spawn, so that its stage parts declare every type they can meet (the game's
// own table: SpawnsOf in objects/TypeTable.h); of the stage parts only `parts` (tests that play
// only some). False on failure, with the reason in `error`.
bool WriteDemoTree(const std::string& root, const SpawnTable& spawns, std::string& error,
                   const std::set<int>& parts = DemoPartNumbers());

// Parts of it, for tests that need only these: the screens' music, a tune of `seconds` per
// screen, and their effects, short blips in a mix of wave formats (8- and 16-bit, mono and
// stereo, several rates), into the folder given (the tree's "Data/Media").
bool WriteDemoMusic(const std::string& mediaFolder, std::string& error, double seconds = 8.0);
bool WriteDemoEffects(const std::string& mediaFolder, std::string& error);

}  // namespace datawriter
