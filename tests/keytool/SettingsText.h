// Settings files as the game writes them, for the key tool's tests.
#pragma once

#include <array>
#include <string>

namespace kztest {

using KeyLines = std::array<std::string, 21>;

// The game's built-in keys, in the file's line order.
inline KeyLines GameDefaultKeys() {
    return {"UP_ARROW", "DOWN_ARROW", "LEFT_ARROW", "RIGHT_ARROW", "LEFT_CTRL", "LEFT_ALT", "SPACE",
            "UP_ARROW", "DOWN_ARROW", "LEFT_ARROW", "RIGHT_ARROW", "I",         "O",        "P",
            "W",        "S",          "A",          "D",           "1",         "2",        "3"};
}

// The 27 lines the game writes; `gameNames` false gives the tool's line names instead.
inline std::string SettingsText(const KeyLines& keys, const std::string& gamma, const std::string& bgm,
                                const std::string& sfx, bool gameNames = true, const char* lineEnd = "\n") {
    static const char* const actions[7] = {"Up", "Dn", "Left", "Right", "Attack", "Jump", "Special"};
    std::string out = std::string("[INPUT]") + lineEnd;
    for (int i = 0; i < 21; ++i) {
        const int block = i / 7;
        std::string prefix = "Player";
        if (gameNames && block > 0) prefix += std::to_string(block);
        out += prefix + "_" + actions[i % 7] + "\t= " + keys[static_cast<std::size_t>(i)] + lineEnd;
    }
    out += std::string("[DISPLAY]") + lineEnd;
    out += "GAMMA = " + gamma + lineEnd;
    out += std::string("[SOUND]") + lineEnd;
    out += "BGM = " + bgm + lineEnd;
    out += "SFX = " + sfx + lineEnd;
    return out;
}

}  // namespace kztest
