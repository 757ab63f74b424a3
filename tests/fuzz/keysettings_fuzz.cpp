// The key tool reads a settings file the game or a user wrote: whatever its bytes, reading
// ends with every list on a known name or none, values in range, and the file it would write
// reads back to the same values.
#include "keytool/KeySettings.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
keytool::KeySettings ReadBytes(const void* data, std::size_t size) {
    std::FILE* f = std::tmpfile();
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::rewind(f);
    keytool::KeySettings s = keytool::ReadKeySettings(f);
    std::fclose(f);
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    keytool::KeySettings s = ReadBytes(data, size);
    for (int entry : s.selection)
        if (entry < -1 || entry >= keytool::kKeyNameCount) std::abort();
    if (!(s.gamma >= 0.0f && s.gamma <= 1.0f) || s.bgmVolume < 0 || s.bgmVolume > 64 || s.effectVolume < 0 ||
        s.effectVolume > 64)
        std::abort();
    // The tool replaces everything when a name is unknown; what it then writes must read back.
    if (!s.allNamesKnown) keytool::SetDefaultKeys(s);
    const std::string written = keytool::FormatKeySettings(s);
    if (keytool::FormatKeySettings(ReadBytes(written.data(), written.size())) != written) std::abort();
    return 0;
}
