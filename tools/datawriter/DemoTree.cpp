#include "tools/datawriter/DemoTree.h"

#include "tools/datawriter/DemoPictures.h"
#include "tools/datawriter/SettingsWriter.h"

#include <filesystem>

namespace datawriter {

bool WriteDemoTree(const std::string& root, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The game creates none of these folders itself: saves and screenshots need them.
    for (const char* folder : {"Data", "save", "screenshot"}) {
        fs::create_directories(fs::path(root) / folder, ec);
        if (ec) {
            error = std::string("cannot create ") + folder + ": " + ec.message();
            return false;
        }
    }
    if (!WriteDemoSettingsAndSaves(root, error)) return false;
    if (!WriteDemoPictures(root, error)) return false;
    return true;
}

}  // namespace datawriter
