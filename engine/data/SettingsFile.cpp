#include "engine/data/SettingsFile.h"

#include "engine/data/TextScanner.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

const int kSettingsKeyOrder[KEYMAP_KEYS] = {KEYMAP_UP,     KEYMAP_DOWN, KEYMAP_LEFT,   KEYMAP_RIGHT,
                                            KEYMAP_ATTACK, KEYMAP_JUMP, KEYMAP_SPECIAL};

namespace {

constexpr std::size_t kMaxWord = 255;     // words are taken to at most 255 characters
constexpr std::size_t kMaxLineSkip = 254;  // a skipped line is at most 254 characters and its end
constexpr int kLastFileSlot = 176;         // mouse and joystick slots cannot be bound through the file
constexpr int kNameCompare = 12;

const char* const kLineNames[KEYMAP_BLOCKS][KEYMAP_KEYS] = {
    {"Player_Up", "Player_Dn", "Player_Left", "Player_Right", "Player_Attack", "Player_Jump", "Player_Special"},
    {"Player1_Up", "Player1_Dn", "Player1_Left", "Player1_Right", "Player1_Attack", "Player1_Jump",
     "Player1_Special"},
    {"Player2_Up", "Player2_Dn", "Player2_Left", "Player2_Right", "Player2_Attack", "Player2_Jump",
     "Player2_Special"},
};

// The reads the file format is made of, over the bounded text reader; each fails at the end
// of the text, so a short file is a failed read and never leaves an earlier word in place of
// a missing one.
class Cursor {
public:
    explicit Cursor(std::string_view text) : in_(text) {}

    // A line as a 255-byte line buffer takes it: at most 254 characters and its end.
    void SkipLine() {
        char line[kMaxLineSkip + 1];
        in_.Line(line);
    }

    void SkipSpace() { in_.SkipSpace(); }

    // A word of 1..255 characters into `word` (terminated); a longer one fails.
    bool Word(char (&word)[kMaxWord + 1]) { return in_.Word(word) && !in_.SkipWord(); }

    // The next character after white space.
    bool Char(char& c) {
        in_.SkipSpace();
        return in_.Char(c);
    }

    // A decimal integer; values beyond the int range stick at its ends.
    bool Int(int& value) { return in_.Int(value); }

    // "name = value" with the name and the character not looked at.
    bool ValueLine(int& value) {
        char name[kMaxWord + 1];
        char equals;
        if (!Word(name) || !Char(equals) || !Int(value)) return false;
        SkipSpace();
        return true;
    }

private:
    TextScanner in_;
};

int FindSlot(const char* word, const KeyNameSource& names) {
    for (int slot = 0; slot <= kLastFileSlot; ++slot) {
        // Slots without a name are not keys of the file; a word holding a zero byte would
        // otherwise match the first of them.
        const char* name = names(slot);
        if (name && name[0] != '\0' && std::strncmp(name, word, kNameCompare) == 0) return slot;
    }
    return -1;
}

}  // namespace

int ReadSettingsText(std::string_view text, bool keysOnly, const KeyNameSource& names, GameRecord& record,
                     bool* unknownKey) {
    if (unknownKey) *unknownKey = false;
    Cursor in(text);
    in.SkipLine();  // [INPUT]
    for (int block = 0; block < KEYMAP_BLOCKS; ++block) {
        for (int line = 0; line < KEYMAP_KEYS; ++line) {
            char name[kMaxWord + 1], key[kMaxWord + 1];
            char equals;
            if (!in.Word(name) || !in.Char(equals) || !in.Word(key)) return 0;
            in.SkipSpace();
            const int slot = FindSlot(key, names);
            if (slot < 0) {
                if (unknownKey) *unknownKey = true;
                return 0;
            }
            record.KeyMap[block * KEYMAP_KEYS + kSettingsKeyOrder[line]] = static_cast<BYTE>(slot);
        }
    }
    if (keysOnly) return 1;

    int percent = 0, bgm = 0, sfx = 0;
    in.SkipLine();  // [DISPLAY]
    if (!in.ValueLine(percent)) return 0;
    in.SkipLine();  // [SOUND]
    if (!in.ValueLine(bgm) || !in.ValueLine(sfx)) return 0;

    const float gamma = static_cast<float>(percent * 0.01);
    record.fGamma = (gamma < 0.0f || gamma > 2.0f) ? 1.0f : gamma;
    record.nBgmVolume = (bgm < 0 || bgm > 64) ? 48 : bgm;
    record.nEffectVolume = (sfx < 0 || sfx > 64) ? 48 : sfx;
    return 1;
}

std::string WriteSettingsText(const GameRecord& record, const KeyNameSource& names) {
    std::string out = "[INPUT]\r\n";
    char line[64];
    for (int block = 0; block < KEYMAP_BLOCKS; ++block) {
        for (int i = 0; i < KEYMAP_KEYS; ++i) {
            const char* key = names(record.KeyMap[block * KEYMAP_KEYS + kSettingsKeyOrder[i]]);
            std::snprintf(line, sizeof line, "%s\t%c %.12s\r\n", kLineNames[block][i], '=', key ? key : "");
            out += line;
        }
    }
    // Read back as n x 0.01, a percentage written truncated would often lose one; round it.
    const long percent = std::lround(static_cast<double>(record.fGamma) * 100.0);
    std::snprintf(line, sizeof line, "[DISPLAY]\r\n%s %c %ld\r\n[SOUND]\r\n", "GAMMA", '=', percent);
    out += line;
    std::snprintf(line, sizeof line, "%s %c %d\r\n%s %c %d\r\n", "BGM", '=', record.nBgmVolume, "SFX", '=',
                  record.nEffectVolume);
    out += line;
    return out;
}
