// The text format of scripted scenes: scene scripts and stage dialogues (".sce") and quiz
// files (".qz"). A script loads music, voices, sounds and pictures under small ids and then
// lists events, each a block of six lines:
//
//   *LOADBGM          *LOADTALK          *LOADSND          *LOADIMG          **EVENT
//   0 Data\bgm.ogg    1 Data\v1.ogg      1 Data\s1.wav     1 Data\bg.bmp     <six lines>
//
// The reader hands the commands on one at a time, in the order of the file, so whoever plays
// the script resolves an event's ids against what is loaded at that point. It reads the text
// as CP949 unless it is UTF-8, and gives every text and path on as UTF-8.
#pragma once

#include "engine/data/TextScanner.h"
#include "platform/Win32.h"

#include <cstddef>
#include <string>
#include <string_view>

constexpr int SCRIPT_PICTURES = 8;                 // pictures an event shows
constexpr std::size_t SCRIPT_LINE_BYTES = 255;     // a line: at most 254 characters
constexpr std::size_t SCRIPT_PATH_BYTES = 260;     // a file a load command names
constexpr std::size_t SCRIPT_TEXT_BYTES = 255;     // an event's text
constexpr DWORD SCRIPT_MAX_DURATION = 10000;       // ticks of 100 ms
constexpr int SCRIPT_STYLE_COUNT = 10;             // font, size and colour indices 0..9

// What differs between the files that use the format.
struct ScriptRules {
    int nTableSize;            // load ids 1..size, event numbers 1..size, at most size events
    bool bSetup;               // "*SETUP" is a command
    std::size_t nTalkPrefix;   // how many characters of "*LOADTALK" name that command
};
inline constexpr ScriptRules kSceneScriptRules{100, false, 9};
inline constexpr ScriptRules kQuizScriptRules{10, true, 8};

// One "**EVENT" block as read; its ids are not yet resolved.
struct ScriptEventValues {
    BYTE bHeroCondition = 0;            // 0 any, else the hero type id (1..3) that must be in play
    BYTE bLine1[2] = {};                // line 1's two further numbers (not used)
    int nNumber = 0;                    // 1..table size
    DWORD dwDuration = 0;               // ticks of 100 ms
    int nVoice = 0;                     // 0 none, else a voice id
    int nSound = 0;                     // 0 none, else a sound id
    BYTE bHero1Command = 0;             // PlayerCommand bits given to hero 1 as the event starts
    BYTE bHero2Command = 0;
    int nLine3[2] = {};                 // line 3's two further numbers (not used)
    BYTE bFont = 0, bSize = 0, bColour = 0;  // indices into the style tables
    int nPicture[SCRIPT_PICTURES] = {};      // 0 none, else a picture id
    POINT ptPicture[SCRIPT_PICTURES] = {};   // where each picture is drawn
    std::string strText;                // UTF-8, without its line end
};

// The quiz's "*SETUP": the correct answer (non-zero: O, 0: X) and two numbers kept unused.
struct ScriptSetup {
    int nAnswer = 0;
    int nValue[2] = {};
};

struct ScriptCommand {
    enum Kind { LOADBGM, LOADTALK, LOADSND, LOADIMG, SETUP, EVENT };
    Kind kind = LOADBGM;
    int nId = 0;              // the load commands but "*LOADBGM": 1..table size
    std::string strPath;      // the load commands: the file, UTF-8 (empty when none was read)
    ScriptSetup setup;        // "*SETUP"
    ScriptEventValues event;  // "**EVENT"
};

class SceneScriptReader {
public:
    SceneScriptReader(std::string_view fileBytes, const ScriptRules& rules);

    // The next command; false at the end of the text, or when a bad value stopped the reading.
    bool Next(ScriptCommand& out);
    // The line that names the bad value that stopped the reading; empty when none did. The
    // game ends with it: a script with a bad value is broken game data.
    const std::string& Fault() const { return m_strFault; }
    // Events read so far.
    int EventCount() const { return m_nEvents; }

private:
    bool ReadEvent(ScriptEventValues& e);
    bool Refuse(const char* format, ...) __attribute__((format(printf, 2, 3)));

    TextScanner m_In;
    ScriptRules m_Rules;
    int m_nEvents = 0;
    std::string m_strFault;
};
