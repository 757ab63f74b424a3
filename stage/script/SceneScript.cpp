/*
 * Turns the bytes of a script into commands that the caller pulls one at a time. Next passes over
 * lines until it finds a command, then scans that command's values from the same text, so the
 * position in m_In is the state everything depends on. An event block goes through ReadEvent,
 * which reads the whole block before it checks anything. A bad value goes to Refuse, and the fault
 * it stores ends the reading for good.
 */
#include "stage/script/SceneScript.h"

#include "platform/CodePage.h"

#include <cstdarg>
#include <cstdio>

namespace {

using T = TextScanner;

// A line shorter than the prefix compares unequal, so a cut-off command name does not match.
bool StartsWith(const std::string& line, std::string_view prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

// A number read with "%d" into a byte field keeps its low byte.
BYTE LowByte(int v) { return static_cast<BYTE>(static_cast<unsigned int>(v) & 0xFFu); }

}  // namespace

// The rules are copied, so the caller's object need not outlive the reader.
SceneScriptReader::SceneScriptReader(std::string_view fileBytes, const ScriptRules& rules)
    : m_In(platform::GameTextToUtf8(fileBytes)), m_Rules(rules) {}

// Gives back false so that a check can end with "return Refuse(...)" and the false passes through
// ReadEvent and Next to the caller. A message longer than 511 bytes is cut.
bool SceneScriptReader::Refuse(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    m_strFault = line;
    return false;
}

bool SceneScriptReader::Next(ScriptCommand& out) {
    // Once a fault is stored, each later call stops here, so nothing after the bad value is
    // carried out.
    if (!m_strFault.empty()) return false;
    // With a prefix of 9 the whole word is needed; with the quiz's 8, "*LOADTAL" is enough.
    const std::string_view talk = std::string_view("*LOADTALK").substr(0, m_Rules.nTalkPrefix);
    std::string line;
    while (m_In.CodePageLine(line, SCRIPT_LINE_BYTES)) {
        // Comments, blank lines, "*SCENE" headings and unknown "*" lines are passed over.
        if (line.empty() || line[0] != '*' || StartsWith(line, "*SCENE")) continue;
        // Starts from an empty command, so that values of the previous one do not show through
        // where a scan reads fewer fields.
        out = ScriptCommand{};
        if (StartsWith(line, "**EVENT")) {
            out.kind = ScriptCommand::EVENT;
            // On false, `out` holds an event that failed a check and must not be used.
            return ReadEvent(out.event);
        }
        // Without bSetup the heading falls through to the last else below, and its line of numbers
        // is then passed over because it does not begin with '*'.
        if (m_Rules.bSetup && StartsWith(line, "*SETUP")) {
            out.kind = ScriptCommand::SETUP;
            char separator = 0;
            m_In.Scan("%d %d%c%d\n",
                      {T::D(out.setup.nAnswer), T::D(out.setup.nValue[0]), T::C(separator), T::D(out.setup.nValue[1])});
            return true;
        }
        if (StartsWith(line, "*LOADBGM"))
            out.kind = ScriptCommand::LOADBGM;
        else if (StartsWith(line, talk))
            out.kind = ScriptCommand::LOADTALK;
        else if (StartsWith(line, "*LOADSND"))
            out.kind = ScriptCommand::LOADSND;
        else if (StartsWith(line, "*LOADIMG"))
            out.kind = ScriptCommand::LOADIMG;
        else
            continue;
        char path[SCRIPT_PATH_BYTES] = {};
        m_In.Scan("%d %s\n", {T::D(out.nId), T::S(path)});
        out.strPath = path;  // a zero byte inside the word ends the path there
        // The music's number is not used; an id outside the tables skips its values.
        if (out.kind == ScriptCommand::LOADBGM) {
            out.nId = 0;
            return true;
        }
        // Id 0 wraps to the largest unsigned number, so one comparison refuses zero, negative and
        // too large ids: with a table of 100, 1 and 100 pass, 0 and 101 do not. The values have
        // been read by now, so the loop goes on behind them.
        if (static_cast<unsigned int>(out.nId) - 1u < static_cast<unsigned int>(m_Rules.nTableSize)) return true;
    }
    return false;
}

// Numbers are scanned into ints first and narrowed to their byte fields once the block is read.
// All six lines are taken before the first check.
bool SceneScriptReader::ReadEvent(ScriptEventValues& e) {
    int condition = 0, line1[2] = {}, hero1 = 0, hero2 = 0, duration = 0, style[3] = {};
    char separator = 0;
    m_In.Scan("%d %d%c%d\n", {T::D(condition), T::D(line1[0]), T::C(separator), T::D(line1[1])});
    m_In.Scan("%d %d\t %d%d %d%c%d\n", {T::D(e.nNumber), T::D(duration), T::D(e.nVoice), T::D(e.nSound), T::D(hero1),
                                         T::C(separator), T::D(hero2)});
    m_In.Scan("%d %d %d\t%d%c%d\n",
              {T::D(style[0]), T::D(style[1]), T::D(style[2]), T::D(e.nLine3[0]), T::C(separator), T::D(e.nLine3[1])});
    // The eight pictures stand on two lines of four: the first pass fills entries 0 to 3, the
    // second 4 to 7.
    for (int half = 0; half < 2; ++half) {
        int* id = e.nPicture + half * 4;
        POINT* at = e.ptPicture + half * 4;
        int x[4] = {}, y[4] = {};
        char s[8] = {};
        m_In.Scan("%d%c%d%c%d\t%d%c%d%c%d\t %d%c%d%c%d\t  %d%c%d%c%d\n",
                  {T::D(id[0]), T::C(s[0]), T::D(x[0]), T::C(s[1]), T::D(y[0]),  //
                   T::D(id[1]), T::C(s[2]), T::D(x[1]), T::C(s[3]), T::D(y[1]),  //
                   T::D(id[2]), T::C(s[4]), T::D(x[2]), T::C(s[5]), T::D(y[2]),  //
                   T::D(id[3]), T::C(s[6]), T::D(x[3]), T::C(s[7]), T::D(y[3])});
        for (int k = 0; k < 4; ++k) at[k] = POINT{x[k], y[k]};
    }
    // The text is the whole next line without its line end. A last line without one is kept
    // whole, and a missing line is an empty text.
    if (m_In.CodePageLine(e.strText, SCRIPT_TEXT_BYTES) && !e.strText.empty() && e.strText.back() == '\n')
        e.strText.pop_back();

    // For example, 257 is kept as 1 and -1 as 255.
    e.bHeroCondition = LowByte(condition);
    e.bLine1[0] = LowByte(line1[0]);
    e.bLine1[1] = LowByte(line1[1]);
    // A negative duration becomes a huge DWORD and so fails the upper limit below.
    e.dwDuration = static_cast<DWORD>(duration);
    e.bHero1Command = LowByte(hero1);
    e.bHero2Command = LowByte(hero2);
    e.bFont = LowByte(style[0]);
    e.bSize = LowByte(style[1]);
    e.bColour = LowByte(style[2]);

    // Checked in this order; values are compared unsigned, so negative ones fail too.
    const auto size = static_cast<unsigned int>(m_Rules.nTableSize);
    // The number starts at 1, so 0 is refused here, while the voice, sound and picture ids below
    // may be 0 for none.
    if (static_cast<unsigned int>(e.nNumber) - 1u >= size)
        return Refuse("[CKZTalk] **EVENT %d 번호가 잘못되었습니다.", e.nNumber);
    if (e.dwDuration > SCRIPT_MAX_DURATION) return Refuse("[CKZTalk] %d 지속시간이 잘못되었습니다.", duration);
    if (static_cast<unsigned int>(e.nVoice) > size) return Refuse("[CKZTalk] %d TalkID 값이 잘못되었습니다.", e.nVoice);
    if (static_cast<unsigned int>(e.nSound) > size) return Refuse("[CKZTalk] %d 사운드ID 값이 잘못되었습니다.", e.nSound);
    for (int id : e.nPicture)
        if (static_cast<unsigned int>(id) > size)
            return Refuse("[CKZTalk] %d,%d %d %d %d %d %d %d 이미지ID 값이 잘못되었습니다.", e.nPicture[0],
                          e.nPicture[1], e.nPicture[2], e.nPicture[3], e.nPicture[4], e.nPicture[5], e.nPicture[6],
                          e.nPicture[7]);
    if (e.bFont >= SCRIPT_STYLE_COUNT || e.bSize >= SCRIPT_STYLE_COUNT || e.bColour >= SCRIPT_STYLE_COUNT)
        return Refuse("[CKZTalk] %d %d %d 폰트 설정이 잘못되었습니다.", e.bFont, e.bSize, e.bColour);
    // The event table has room for this many; more events would play past its end.
    if (m_nEvents >= m_Rules.nTableSize)
        return Refuse("[CKZTalk] **EVENT %d: more than %d events in one script", e.nNumber, m_Rules.nTableSize);
    // Counted after the last check, so a refused event is not in EventCount.
    ++m_nEvents;
    return true;
}
