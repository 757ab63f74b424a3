// The text of the settings file "Data\init.dat", shared with the key configuration tool:
//   [INPUT]
//   21 key lines "<name>\t= <key name>", three blocks in the order Up, Dn, Left, Right,
//   Attack, Jump, Special
//   [DISPLAY]
//   GAMMA = <whole percentage>
//   [SOUND]
//   BGM = <music volume>
//   SFX = <effect volume>
// Readers take the lines by position and ignore the names before "=".
#pragma once

#include "engine/data/GameRecord.h"

#include <functional>
#include <string>
#include <string_view>

// The name of a key slot (at most 12 characters, terminated); "" when it has none.
using KeyNameSource = std::function<const char*(int slot)>;

// The key map position of each key line within a block, in file order.
extern const int kSettingsKeyOrder[KEYMAP_KEYS];

// Reads settings text into the record. Each key name is looked up among slots 0..176
// (first equal name over 12 characters wins) and stored as soon as it is found; the
// gamma and the volumes are stored only when everything was read, out-of-range values
// replaced (gamma 1.0, volumes 48). 1 when read; 0 when a key name matches no slot or
// the text ends early or holds a word longer than 255 characters; `unknownKey` is set
// when it was a key name.
int ReadSettingsText(std::string_view text, bool keysOnly, const KeyNameSource& names, GameRecord& record,
                     bool* unknownKey = nullptr);

// The game's own settings text for the record's keys, the gamma (rounded to the nearest
// whole percentage) and the volumes, with CR LF line ends.
std::string WriteSettingsText(const GameRecord& record, const KeyNameSource& names);
