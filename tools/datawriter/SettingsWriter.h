// Writers for the settings file "Data\init.dat" and the save slots "save\saveNN.sav", as
// the game and the key configuration tool write them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datawriter {

// One settings file. Keys are names, as they stand in the file (so a test can write any
// word), in file order: per block Up, Dn, Left, Right, Attack, Jump, Special; blocks one
// player, two players player 1, two players player 2.
struct SettingsFile {
    std::array<std::string, 21> keys;
    int gammaPercent = 100;
    int bgm = 48;
    int sfx = 48;
    bool toolLineNames = false;  // the key tool names the lines of every block "Player_..."
    bool crlf = true;            // the game's files end lines with CR LF
};

// The game's built-in keys, gamma 100 %, volumes 48.
SettingsFile DefaultSettings();
std::string SettingsText(const SettingsFile& settings);
bool WriteSettingsFile(const std::string& path, const SettingsFile& settings, std::string& error);

// The built-in key map in key map order.
std::array<std::uint8_t, 21> DefaultKeyMap();

// One save slot: the fields a saved game carries; everything else is 0.
struct SaveSlot {
    std::uint8_t musicOn = 1, effectsOn = 1;
    std::int32_t bgm = 48, sfx = 48;
    float gamma = 1.0f;
    std::int32_t hero[2] = {1, 3};
    std::int32_t players = 1;
    std::array<std::uint8_t, 21> keyMap = DefaultKeyMap();  // key map order: Attack, Jump, Special, Up, Left, Down, Right
    std::int32_t lives[2] = {9, -1};
    std::int32_t gold[2] = {0, 0};
    std::int32_t silver[2] = {0, 0};
    std::int32_t magic[2] = {3, 3};
    std::int32_t rescued[2][3] = {};  // men, women, aged villagers per player
    std::int32_t stage = 1;
};
std::vector<std::uint8_t> SaveSlotBytes(const SaveSlot& slot);  // always 188 bytes
bool WriteSaveSlot(const std::string& path, const SaveSlot& slot, std::string& error);

// The demo tree's settings file (built-in keys) and two sample save slots; slot 3 stays empty.
bool WriteDemoSettingsAndSaves(const std::string& root, std::string& error);

}  // namespace datawriter
