// The settings file "Data\init.dat" as the key tool sees it: 21 key lines it edits, and the
// gamma, music and effect values it only carries through.
#pragma once

#include "keytool/KeyNameTable.h"

#include <cstdio>
#include <string>

namespace keytool {

constexpr const char* kSettingsPath = "Data\\init.dat";

struct KeySettings {
    int selection[kKeyListCount];  // index into KeyNameTable per list, -1 for none
    bool allNamesKnown = true;      // false when a name matched none, or the file ended early
    float gamma = 0.0f;             // 0.0..1.0
    int bgmVolume = 54;             // 0..64
    int effectVolume = 54;          // 0..64

    KeySettings() {
        for (int& s : selection) s = -1;
    }
};

// Reads the file from its start. Words are taken to at most 255 characters and numbers
// saturate, so nothing in the file can overflow anything. A file that ends before its last
// value line counts as one with an unknown key name. Values out of range are replaced:
// gamma by 0.5, a volume by 54.
KeySettings ReadKeySettings(std::FILE* file);

// Sets every list to its default name, gamma to 0.0 and both volumes to 54.
void SetDefaultKeys(KeySettings& settings);

// The 27 lines the tool writes: the key lines all carry the one-player line names; gamma is
// written as the nearest whole percentage, so a value read from the file comes back unchanged.
std::string FormatKeySettings(const KeySettings& settings);

}  // namespace keytool
