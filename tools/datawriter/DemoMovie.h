// The demo intro movie: MPEG-1 pictures and MPEG audio layer II sound in an MPEG program
// stream, made up from simple moving shapes and a tone.
#pragma once

#include <string>
#include <vector>

namespace datawriter {

struct MovieShape {
    int width = 320;
    int height = 240;
    int framesPerSecond = 25;
    double seconds = 3.0;
    bool sound = true;
};

// Encodes the clip into `out`. False on failure, with the reason in `error`.
bool EncodeDemoMovie(const MovieShape& shape, std::vector<unsigned char>& out, std::string& error);
// Encodes the clip and writes it to a file (host path).
bool WriteDemoMovie(const std::string& path, const MovieShape& shape, std::string& error);

}  // namespace datawriter
