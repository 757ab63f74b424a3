// The demo tree's screen pictures under "Data/UI/": every picture the game's screens read,
// drawn with the writer's canvas (labelled buttons, digit strips, a sky that scrolls, the
// heroes' faces), in a mix of the picture formats the game reads (each named .bmp as the
// game asks for them; the loader goes by content).
#pragma once

#include "tools/datawriter/Pictures.h"

#include <string>
#include <vector>

namespace datawriter {

// One of them as drawn, before it is stored; a lossy one is stored as JPEG.
struct DemoPicture {
    std::string name;  // as the game spells it, below "Data\UI\"
    Picture picture;
    bool lossy;
};
std::vector<DemoPicture> DemoPictures(const std::string& prefix = "");

// Writes the pictures whose names (as the game spells them, "Staff\STAFF_0000.bmp") begin
// with `prefix`; all of them for an empty prefix. False with the reason on failure.
bool WriteDemoPictures(const std::string& root, std::string& error, const std::string& prefix = "");

}  // namespace datawriter
