// The demo tree's pictures: menu pictures in every picture format the game reads (each
// named .bmp as the game asks for them; the loader goes by content).
#pragma once

#include <string>

namespace datawriter {

bool WriteDemoPictures(const std::string& root, std::string& error);

}  // namespace datawriter
