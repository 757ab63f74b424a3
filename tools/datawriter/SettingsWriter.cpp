/*
 * Writes the settings file as text and the save slots as fixed 188-byte records. SettingsText and
 * SaveSlotBytes build the contents in memory from plain structs, and the two Write functions pass
 * them to WriteBytes, which creates the folders and reports failure. The demo function combines
 * them into one settings file and two slots.
 */
#include "tools/datawriter/SettingsWriter.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace datawriter {
namespace {

// Rows are the key blocks and columns the keys, in the order of SettingsFile::keys.
const char* const kLineNames[3][7] = {
    {"Player_Up", "Player_Dn", "Player_Left", "Player_Right", "Player_Attack", "Player_Jump", "Player_Special"},
    {"Player1_Up", "Player1_Dn", "Player1_Left", "Player1_Right", "Player1_Attack", "Player1_Jump",
     "Player1_Special"},
    {"Player2_Up", "Player2_Dn", "Player2_Left", "Player2_Right", "Player2_Attack", "Player2_Jump",
     "Player2_Special"},
};

bool WriteBytes(const std::string& path, const void* data, std::size_t size, std::string& error) {
    std::error_code ec;
    const std::filesystem::path p(path);
    // A failure to create the folder is not reported here; it shows up when the file cannot be
    // opened.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    // Binary mode keeps line ends as they were built; text mode on Windows would turn CR LF into
    // CR CR LF.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffered bytes, so the check below also catches a write that fails this
    // late.
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// Stores the low byte first whatever the machine's byte order: 0x12345678 becomes 78 56 34 12. The
// four bytes from `at` must already exist in `out`.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

SettingsFile DefaultSettings() {
    SettingsFile s;
    s.keys = {"UP_ARROW", "DOWN_ARROW", "LEFT_ARROW", "RIGHT_ARROW", "LEFT_CTRL", "LEFT_ALT", "SPACE",
              "UP_ARROW", "DOWN_ARROW", "LEFT_ARROW", "RIGHT_ARROW", "I",         "O",        "P",
              "W",        "S",          "A",          "D",           "1",         "2",        "3"};
    return s;
}

std::string SettingsText(const SettingsFile& s) {
    const std::string end = s.crlf ? "\r\n" : "\n";
    std::string text = "[INPUT]" + end;
    for (int i = 0; i < 21; ++i) {
        // Key 9 is row 1, column 2, "Player1_Left"; with the tool's names it takes row 0 and
        // becomes "Player_Left".
        const char* name = kLineNames[s.toolLineNames ? 0 : i / 7][i % 7];
        text += std::string(name) + "\t= " + s.keys[i] + end;
    }
    text += "[DISPLAY]" + end + "GAMMA = " + std::to_string(s.gammaPercent) + end;
    text += "[SOUND]" + end + "BGM = " + std::to_string(s.bgm) + end + "SFX = " + std::to_string(s.sfx) + end;
    return text;
}

bool WriteSettingsFile(const std::string& path, const SettingsFile& settings, std::string& error) {
    const std::string text = SettingsText(settings);
    return WriteBytes(path, text.data(), text.size(), error);
}

// These are the keys of DefaultSettings in another order: actions come first and Left precedes
// Down. The last block's W, S, A, D, 1, 2, 3 therefore becomes 1, 2, 3, w, a, s, d.
std::array<std::uint8_t, 21> DefaultKeyMap() {
    return {130, 132, 32, 136, 134, 137, 135, 'i', 'o', 'p', 136, 134, 137, 135, '1', '2', '3', 'w', 'a', 's', 'd'};
}

// Fields go to fixed offsets in a zeroed buffer, so the gaps between them stay 0. Negative values
// keep their two's complement bits: lives of -1 become four FF bytes.
std::vector<std::uint8_t> SaveSlotBytes(const SaveSlot& s) {
    std::vector<std::uint8_t> out(188, 0);
    out[0] = s.musicOn;
    out[1] = s.effectsOn;
    Put32(out, 4, static_cast<std::uint32_t>(s.bgm));
    Put32(out, 8, static_cast<std::uint32_t>(s.sfx));
    std::uint32_t gamma;
    // Copies the float's bits instead of converting its value: 1.0 is stored as 0x3F800000, where
    // a cast would store 1.
    std::memcpy(&gamma, &s.gamma, sizeof gamma);
    Put32(out, 12, gamma);
    for (int p = 0; p < 2; ++p) {
        Put32(out, 28 + 4 * p, static_cast<std::uint32_t>(s.hero[p]));
        Put32(out, 80 + 4 * p, 1);  // the two pairs nothing reads, as a new game sets them
        Put32(out, 88 + 4 * p, 7);
        Put32(out, 96 + 4 * p, static_cast<std::uint32_t>(s.lives[p]));
        Put32(out, 112 + 4 * p, static_cast<std::uint32_t>(s.gold[p]));
        Put32(out, 120 + 4 * p, static_cast<std::uint32_t>(s.silver[p]));
        Put32(out, 128 + 4 * p, static_cast<std::uint32_t>(s.magic[p]));
        // Each player has three counts in 12 bytes: player 1's last one (`p` 1, `k` 2) is at 136 +
        // 12 + 8 = 156.
        for (int k = 0; k < 3; ++k) Put32(out, 136 + 12 * p + 4 * k, static_cast<std::uint32_t>(s.rescued[p][k]));
    }
    Put32(out, 36, static_cast<std::uint32_t>(s.players));
    // The 21 key bytes fill offsets 48 to 68, short of the next field at 80.
    std::memcpy(out.data() + 48, s.keyMap.data(), s.keyMap.size());
    Put32(out, 184, static_cast<std::uint32_t>(s.stage));
    return out;
}

bool WriteSaveSlot(const std::string& path, const SaveSlot& slot, std::string& error) {
    const std::vector<std::uint8_t> bytes = SaveSlotBytes(slot);
    return WriteBytes(path, bytes.data(), bytes.size(), error);
}

// Stops at the first file that fails, with its reason in `error`; files written before it stay on
// disk.
bool WriteDemoSettingsAndSaves(const std::string& root, std::string& error) {
    if (!WriteSettingsFile(root + "/Data/init.dat", DefaultSettings(), error)) return false;
    // Both in the demo's first stage, the one its data has: a game saved in a boss part
    // resumes at that stage's game part.
    SaveSlot single;  // one player with Tavro, in stage 1's boss part
    single.hero[1] = 2;
    single.gold[0] = 120;
    single.silver[0] = 45;
    single.rescued[0][0] = 2;
    // Saved stages count parts: 1 is stage 1's game part and 2 its boss part.
    single.stage = 2;
    if (!WriteSaveSlot(root + "/save/save01.sav", single, error)) return false;
    SaveSlot pair;  // two players, Bexil and Sorrin, in stage 1's game part
    pair.players = 2;
    pair.hero[0] = 2;
    pair.hero[1] = 3;
    pair.lives[0] = 4;
    pair.lives[1] = 6;
    pair.magic[1] = 1;
    pair.stage = 1;
    return WriteSaveSlot(root + "/save/save02.sav", pair, error);
}

}  // namespace datawriter
