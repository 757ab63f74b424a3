// Writes the demo data tree the game is played on: every file the game reads, made by us.
#pragma once

#include <string>

namespace datawriter {

// Writes the whole demo tree below `root` (the folder the game runs in). False on failure,
// with the reason in `error`.
bool WriteDemoTree(const std::string& root, std::string& error);

}  // namespace datawriter
