/*
 * Checks how settings text becomes a KeySettings and how that becomes text again. Read passes a
 * string through a temporary file to ReadKeySettings, and FormatKeySettings gives the text to
 * compare with what SettingsText builds. Key names turn into indexes in KeyNameTable and gamma
 * turns from a percentage into a fraction, so a round trip tests both directions at once. Numbers
 * out of range are replaced one by one, while unknown names and incomplete files clear
 * allNamesKnown.
 */
#include "keytool/KeySettings.h"
#include "tests/keytool/SettingsText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

using namespace keytool;
using kztest::GameDefaultKeys;
using kztest::KeyLines;
using kztest::SettingsText;

namespace {

KeySettings Read(const std::string& text) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    // Writes by length, not up to a zero byte, so that text with a zero byte inside arrives whole.
    // The rewind then lets the reader start at the top.
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    KeySettings s = ReadKeySettings(f);
    std::fclose(f);
    return s;
}

// All 21 names are different, so two lines read or written in the wrong order would show.
KeyLines SomeKeys() {
    return {"W",      "S",        "A",         "D",     "J",         "K",        "L",
            "NUM_8",  "NUM_5",    "NUM_4",     "NUM_6", "NUM_ENTER", "NUM_PLUS", "NUM_PERIOD",
            "F12",    "PAGE_DOWN", "BACKSPACE", "TAB",   "RIGHT_ALT", "9",        "Z"};
}

TEST(KeyNameTable, HoldsTheGamesNamesInOrderAndFindsTheFirst) {
    EXPECT_STREQ(KeyNameTable[0], "BACKSPACE");
    EXPECT_STREQ(KeyNameTable[4], "0");
    EXPECT_STREQ(KeyNameTable[14], "A");
    EXPECT_STREQ(KeyNameTable[40], "LEFT_SHIFT");
    EXPECT_STREQ(KeyNameTable[83], "NUM_9");
    for (int i = 0; i < kKeyNameCount; ++i) {
        EXPECT_LE(std::strlen(KeyNameTable[i]), 12u);
        // Each name must lead back to its own index; a name that stood twice in the table would
        // return the earlier index and fail.
        EXPECT_EQ(FindKeyName(KeyNameTable[i]), i) << KeyNameTable[i];
    }
    // The defaults are names, not indexes, so each must exist in the table to be selectable.
    for (const char* name : DefaultKeyTable) EXPECT_GE(FindKeyName(name), 0) << name;
    EXPECT_EQ(FindKeyName("MOUSE_LEFT"), -1);
    EXPECT_EQ(FindKeyName("up_arrow"), -1);
    EXPECT_EQ(FindKeyName(""), -1);
}

TEST(KeySettings, TheGamesFileComesBackUnchangedButForTheLineNames) {
    const KeyLines keys = SomeKeys();
    const KeySettings s = Read(SettingsText(keys, "37", "40", "64"));
    EXPECT_TRUE(s.allNamesKnown);
    for (int i = 0; i < kKeyListCount; ++i) EXPECT_STREQ(KeyNameTable[s.selection[i]], keys[i].c_str());
    EXPECT_EQ(FormatKeySettings(s), SettingsText(keys, "37", "40", "64", false));
}

TEST(KeySettings, EveryGammaPercentageAndVolumeInRangeSurvivesTheRoundTrip) {
    // Gamma is kept as a fraction, and most percentages have no exact binary form. For 29, cutting
    // off 0.29 times 100 can give 28, so each percentage is tried.
    for (int percent = 0; percent <= 100; ++percent) {
        const std::string text = SettingsText(GameDefaultKeys(), std::to_string(percent), "0", "64", false);
        EXPECT_EQ(FormatKeySettings(Read(text)), text) << percent;
    }
    for (int volume = 0; volume <= 64; ++volume) {
        const std::string v = std::to_string(volume);
        const std::string text = SettingsText(GameDefaultKeys(), "100", v, v, false);
        EXPECT_EQ(FormatKeySettings(Read(text)), text) << volume;
    }
}

struct ValueCase {
    const char* gamma;
    const char* bgm;
    const char* sfx;
    float wantGamma;
    int wantBgm;
    int wantSfx;
    int wantPercent;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << "GAMMA " << c.gamma << ", BGM " << c.bgm << ", SFX " << c.sfx;
}

class KeySettingsValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(KeySettingsValues, OutOfRangeValuesAreReplaced) {
    const ValueCase& c = GetParam();
    const KeySettings s = Read(SettingsText(GameDefaultKeys(), c.gamma, c.bgm, c.sfx));
    EXPECT_TRUE(s.allNamesKnown);
    EXPECT_FLOAT_EQ(s.gamma, c.wantGamma);
    EXPECT_EQ(s.bgmVolume, c.wantBgm);
    EXPECT_EQ(s.effectVolume, c.wantSfx);
    const std::string written = FormatKeySettings(s);
    // The newline makes the whole number match; without it a wanted 12 would also be found in 120.
    EXPECT_NE(written.find("GAMMA = " + std::to_string(c.wantPercent) + "\n"), std::string::npos) << written;
}

// The rows show that a bad value does not spoil its neighbours: with 29, 65 and -1 the gamma stays
// 0.29 and only the volumes become 54. Numbers too large for an int count as out of range, and a
// leading plus sign is accepted, so +12 gives 0.12.
INSTANTIATE_TEST_SUITE_P(
    Table, KeySettingsValues,
    ::testing::Values(ValueCase{"100", "64", "0", 1.0f, 64, 0, 100},         // the ends of the ranges
                      ValueCase{"101", "32", "32", 0.5f, 32, 32, 50},        // gamma above 100 becomes 50
                      ValueCase{"250", "32", "32", 0.5f, 32, 32, 50},
                      ValueCase{"-5", "32", "32", 0.5f, 32, 32, 50},
                      ValueCase{"29", "65", "-1", 0.29f, 54, 54, 29},        // volumes out of range become 54
                      ValueCase{"0", "99999999999999", "-99999999999", 0.0f, 54, 54, 0},
                      ValueCase{"99999999999999", "7", "8", 0.5f, 7, 8, 50},
                      ValueCase{"+12", "+1", "1", 0.12f, 1, 1, 12}));

struct BrokenCase {
    const char* name;
    // A std::string rather than a char pointer, because one case holds a zero byte and needs its
    // full length of 8.
    std::string text;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class KeySettingsBroken : public ::testing::TestWithParam<BrokenCase> {};

// Each of these must read without harm and count as a file with an unknown key name.
TEST_P(KeySettingsBroken, CountsAsAnUnknownName) {
    const KeySettings s = Read(GetParam().text);
    EXPECT_FALSE(s.allNamesKnown);
    // Even after a broken file the numbers must lie within their ranges, so no field may be left
    // unset.
    EXPECT_GE(s.gamma, 0.0f);
    EXPECT_LE(s.gamma, 1.0f);
    EXPECT_GE(s.bgmVolume, 0);
    EXPECT_LE(s.bgmVolume, 64);
    // An entry of -1 stands for no known key, so it must not be used as an index into
    // KeyNameTable.
    for (int entry : s.selection) EXPECT_TRUE(entry >= -1 && entry < kKeyNameCount);
}

// If a marker passed to find were missing, npos would keep the whole text. That file would read as
// complete and the case would fail, not pass by accident.
std::string Truncated(std::size_t keep) { return SettingsText(GameDefaultKeys(), "50", "40", "40").substr(0, keep); }

// The line counts from 0 over the key lines only, without the section header.
KeyLines WithKey(int line, const std::string& name) {
    KeyLines keys = GameDefaultKeys();
    keys[static_cast<std::size_t>(line)] = name;
    return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeySettingsBroken,
    ::testing::Values(BrokenCase{"MouseButton", SettingsText(WithKey(9, "MOUSE_LEFT"), "50", "40", "40")},
                      BrokenCase{"JoystickButton", SettingsText(WithKey(20, "JOY_BUTN_0"), "50", "40", "40")},
                      BrokenCase{"LowerCase", SettingsText(WithKey(0, "up_arrow"), "50", "40", "40")},
                      BrokenCase{"LongWord", SettingsText(WithKey(3, std::string(300, 'X')), "50", "40", "40")},
                      BrokenCase{"Empty", ""},
                      BrokenCase{"HeaderOnly", "[INPUT]\n"},
                      BrokenCase{"HalfTheKeys", Truncated(200)},
                      BrokenCase{"NoDisplayLines", Truncated(SettingsText(GameDefaultKeys(), "50", "40", "40").find("[DISPLAY]"))},
                      BrokenCase{"NoSoundLines", Truncated(SettingsText(GameDefaultKeys(), "50", "40", "40").find("[SOUND]"))},
                      BrokenCase{"NoEffectLine", Truncated(SettingsText(GameDefaultKeys(), "50", "40", "40").find("SFX"))},
                      BrokenCase{"NoNumber", SettingsText(GameDefaultKeys(), "x", "40", "40")},
                      BrokenCase{"BinaryNoise", std::string("\x01\xff\x00\x7f=\n=\t", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeySettings, TakesCarriageReturnsAndAnyLineNames) {
    const KeyLines keys = SomeKeys();
    const KeySettings s = Read(SettingsText(keys, "61", "12", "13", true, "\r\n"));
    EXPECT_TRUE(s.allNamesKnown);
    EXPECT_EQ(FormatKeySettings(s), SettingsText(keys, "61", "12", "13", false));

    // Readers go by position: every line may carry any name.
    std::string renamed = SettingsText(keys, "61", "12", "13");
    // The loop ends because the replacement does not contain the text searched for. It renames one
    // player's lines, and the result must still be the same settings.
    for (std::size_t at; (at = renamed.find("Player2_")) != std::string::npos;) renamed.replace(at, 8, "Whatever");
    EXPECT_EQ(FormatKeySettings(Read(renamed)), SettingsText(keys, "61", "12", "13", false));
}

TEST(KeySettings, DefaultsAreTheTableWithGammaZeroAndVolumes54) {
    // Nothing is read into this object first, so SetDefaultKeys itself has to set the keys, the
    // gamma and both volumes.
    KeySettings s;
    SetDefaultKeys(s);
    EXPECT_EQ(FormatKeySettings(s), SettingsText(GameDefaultKeys(), "0", "54", "54", false));
}

}  // namespace
