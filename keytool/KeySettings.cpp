#include "keytool/KeySettings.h"

#include <climits>
#include <cmath>

namespace keytool {
namespace {

constexpr std::size_t kMaxWord = 255;
constexpr int kSkipLineLength = 254;

const char* const kLineNames[kKeysPerBlock] = {"Player_Up",     "Player_Dn",   "Player_Left",   "Player_Right",
                                               "Player_Attack", "Player_Jump", "Player_Special"};

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The reads the file is made of: lines skipped whole, and white-space separated words,
// single characters and whole numbers. Each read says whether it found anything.
class Scanner {
public:
    explicit Scanner(std::FILE* file) : file_(file) {}

    // Up to 254 characters and the line end, as a line buffer of 255 would take them; the
    // rest of a longer line is left for the next read.
    bool SkipLine() {
        int taken = 0;
        while (taken < kSkipLineLength) {
            const int c = std::fgetc(file_);
            if (c == EOF) return taken > 0;
            ++taken;
            if (c == '\n') break;
        }
        return true;
    }

    void SkipSpace() {
        int c;
        while ((c = std::fgetc(file_)) != EOF && IsSpace(c)) {
        }
        if (c != EOF) std::ungetc(c, file_);
    }

    // A word longer than 255 characters keeps its first 255; the rest is read and dropped.
    bool Word(std::string& out) {
        out.clear();
        SkipSpace();
        int c;
        while ((c = std::fgetc(file_)) != EOF && !IsSpace(c))
            if (out.size() < kMaxWord) out += static_cast<char>(c);
        if (c != EOF) std::ungetc(c, file_);
        return !out.empty();
    }

    bool Char(char& out) {
        SkipSpace();
        const int c = std::fgetc(file_);
        if (c == EOF) return false;
        out = static_cast<char>(c);
        return true;
    }

    // An optional sign and at least one digit; stops at the first other character. Values
    // beyond the range of an int stay at its ends.
    bool Int(int& out) {
        SkipSpace();
        int c = std::fgetc(file_);
        bool negative = false;
        if (c == '+' || c == '-') {
            negative = c == '-';
            c = std::fgetc(file_);
        }
        long long value = 0;
        bool any = false;
        while (c >= '0' && c <= '9') {
            any = true;
            if (value <= INT_MAX) value = value * 10 + (c - '0');
            c = std::fgetc(file_);
        }
        if (c != EOF) std::ungetc(c, file_);
        if (!any) return false;
        if (negative) value = -value;
        out = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
        return true;
    }

    // A value line: name, "=", number; then the line end.
    bool ValueLine(int& out) {
        std::string name;
        char equals = 0;
        const bool ok = Word(name) && Char(equals) && Int(out);
        SkipSpace();
        return ok;
    }

private:
    std::FILE* file_;
};

bool ReadAll(Scanner& in, KeySettings& s) {
    if (!in.SkipLine()) return false;
    for (int i = 0; i < kKeyListCount; ++i) {
        std::string name, key;
        char equals = 0;
        if (!in.Word(name) || !in.Char(equals) || !in.Word(key)) return false;
        in.SkipSpace();
        s.selection[i] = FindKeyName(key.c_str());
        if (s.selection[i] < 0) s.allNamesKnown = false;
    }
    int gamma = 0, bgm = 0, sfx = 0;
    if (!in.SkipLine() || !in.ValueLine(gamma)) return false;
    if (!in.SkipLine() || !in.ValueLine(bgm) || !in.ValueLine(sfx)) return false;
    s.gamma = static_cast<float>(gamma * 0.01);
    s.bgmVolume = bgm;
    s.effectVolume = sfx;
    return true;
}

}  // namespace

KeySettings ReadKeySettings(std::FILE* file) {
    KeySettings s;
    Scanner in(file);
    if (!ReadAll(in, s)) s.allNamesKnown = false;
    if (s.gamma < 0.0f || s.gamma > 1.0f) s.gamma = 0.5f;
    if (s.bgmVolume < 0 || s.bgmVolume > 64) s.bgmVolume = 54;
    if (s.effectVolume < 0 || s.effectVolume > 64) s.effectVolume = 54;
    return s;
}

void SetDefaultKeys(KeySettings& settings) {
    for (int i = 0; i < kKeyListCount; ++i) settings.selection[i] = FindKeyName(DefaultKeyTable[i]);
    settings.gamma = 0.0f;
    settings.bgmVolume = 54;
    settings.effectVolume = 54;
}

std::string FormatKeySettings(const KeySettings& settings) {
    std::string out = "[INPUT]\n";
    for (int i = 0; i < kKeyListCount; ++i) {
        const int entry = settings.selection[i];
        out += kLineNames[i % kKeysPerBlock];
        out += "\t= ";
        out += entry >= 0 && entry < kKeyNameCount ? KeyNameTable[entry] : "";
        out += '\n';
    }
    const long percent = std::lround(static_cast<double>(settings.gamma) * 100.0);
    out += "[DISPLAY]\n";
    out += "GAMMA = " + std::to_string(percent) + "\n";
    out += "[SOUND]\n";
    out += "BGM = " + std::to_string(settings.bgmVolume) + "\n";
    out += "SFX = " + std::to_string(settings.effectVolume) + "\n";
    return out;
}

}  // namespace keytool
