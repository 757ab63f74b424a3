// The key names the tool offers and the default bindings. The names are the game's own names
// of its keyboard key slots, so every name the tool writes reads back in the game.
#pragma once

namespace keytool {

constexpr int kKeyNameCount = 84;
constexpr int kKeyListCount = 21;      // three blocks of seven lists
constexpr int kKeysPerBlock = 7;       // Up, Down, Left, Right, Attack, Jump, Special
constexpr int kKeyNameCompareLength = 12;

// The 84 names in the order the lists show them.
extern const char* const KeyNameTable[kKeyNameCount];
// One name per list: one player, then player 1 and player 2 of a two-player game.
extern const char* const DefaultKeyTable[kKeyListCount];

// The index in KeyNameTable of the first name equal to `name` over at most 12 characters,
// or -1 when there is none.
int FindKeyName(const char* name);

}  // namespace keytool
