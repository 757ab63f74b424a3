// Scene scripts and quiz files come from the data folder: whatever their bytes, reading one
// never runs past the text or a buffer, stops at the first bad value, and hands on only
// commands whose ids, numbers, paths and texts the players can use as they stand.
#include "platform/CodePage.h"
#include "stage/script/SceneScript.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void Read(std::string_view bytes, const ScriptRules& rules) {
    SceneScriptReader reader(bytes, rules);
    const auto size = static_cast<unsigned int>(rules.nTableSize);
    // Every command takes at least a line of its own.
    const auto lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    std::size_t commands = 0;
    ScriptCommand c;
    while (reader.Next(c)) {
        Check(++commands <= lines);
        Check(c.kind != ScriptCommand::SETUP || rules.bSetup);
        Check(c.strPath.size() < SCRIPT_PATH_BYTES && c.strPath.find('\0') == std::string::npos);
        if (c.kind == ScriptCommand::LOADTALK || c.kind == ScriptCommand::LOADSND || c.kind == ScriptCommand::LOADIMG)
            Check(static_cast<unsigned int>(c.nId) - 1u < size);
        if (c.kind != ScriptCommand::EVENT) continue;
        const ScriptEventValues& e = c.event;
        Check(static_cast<unsigned int>(e.nNumber) - 1u < size);
        Check(e.dwDuration <= SCRIPT_MAX_DURATION);
        Check(static_cast<unsigned int>(e.nVoice) <= size && static_cast<unsigned int>(e.nSound) <= size);
        for (int id : e.nPicture) Check(static_cast<unsigned int>(id) <= size);
        Check(e.bFont < SCRIPT_STYLE_COUNT && e.bSize < SCRIPT_STYLE_COUNT && e.bColour < SCRIPT_STYLE_COUNT);
        // At most 254 code-page bytes, each character beyond ASCII two of them and at most
        // four bytes of UTF-8.
        Check(e.strText.size() <= 2 * (SCRIPT_TEXT_BYTES - 1));
        Check(e.strText.empty() || e.strText.back() != '\n');
        Check(reader.EventCount() <= rules.nTableSize);
    }
    Check(reader.Fault().empty() || reader.Fault().rfind("[CKZTalk] ", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(platform::IsUtf8(platform::GameTextToUtf8(bytes)));
    Read(bytes, kSceneScriptRules);
    Read(bytes, kQuizScriptRules);
    return 0;
}
