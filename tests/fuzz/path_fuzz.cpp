// Paths come out of data files (map packages, sound lists, scripts): whatever their bytes,
// resolving one only reads folders, and must never fail or grow the path.
#include "platform/Platform.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    const std::string resolved = platform::ResolvePath(path);
    if (path.find('\0') == std::string::npos) GetFileAttributesA(path.c_str());
    // Resolution only replaces separators and the case of existing names: never longer.
    if (resolved.size() > path.size() + 1) std::abort();
    return 0;
}
