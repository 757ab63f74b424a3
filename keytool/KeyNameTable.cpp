/*
 * Holds the key names and default bindings as text, and turns a name into its list index by a
 * linear search.
 */
#include "keytool/KeyNameTable.h"

#include <cstring>

namespace keytool {

// Positions serve as list entries, so UP_ARROW is entry 48. A row fewer than kKeyNameCount would
// leave a null pointer for strncmp.
const char* const KeyNameTable[kKeyNameCount] = {
    "BACKSPACE", "TAB", "ENTER", "SPACE",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "LEFT_SHIFT", "RIGHT_SHIFT", "LEFT_CTRL", "RIGHT_CTRL", "LEFT_ALT", "RIGHT_ALT",
    "LEFT_ARROW", "RIGHT_ARROW", "UP_ARROW", "DOWN_ARROW",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "INSERT", "DEL", "HOME", "END", "PAGE_UP", "PAGE_DOWN",
    "NUM_SLASH", "NUM_STAR", "NUM_MINUS", "NUM_PLUS", "NUM_ENTER", "NUM_PERIOD",
    "NUM_0", "NUM_1", "NUM_2", "NUM_3", "NUM_4", "NUM_5", "NUM_6", "NUM_7", "NUM_8", "NUM_9",
};

const char* const DefaultKeyTable[kKeyListCount] = {
    "UP_ARROW", "DOWN_ARROW", "LEFT_ARROW", "RIGHT_ARROW", "LEFT_CTRL", "LEFT_ALT", "SPACE",
    "UP_ARROW", "DOWN_ARROW", "LEFT_ARROW", "RIGHT_ARROW", "I", "O", "P",
    "W", "S", "A", "D", "1", "2", "3",
};

// The longest names have 11 characters, so comparing 12 includes the terminator and F1 does not
// match F10. Case matters.
int FindKeyName(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < kKeyNameCount; ++i)
        if (std::strncmp(name, KeyNameTable[i], kKeyNameCompareLength) == 0) return i;
    return -1;
}

}  // namespace keytool
