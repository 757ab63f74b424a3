/*
 * Makes the pictures the encoders take, by asking a callback for each pixel from the top row down,
 * and writes finished bytes to disk. Both makers store plain 24-bit colours, so an indexed picture
 * can also go to a true-colour encoder.
 */
#include "tools/datawriter/Pictures.h"

#include "platform/Platform.h"

#include <filesystem>

namespace datawriter {

Picture MakePicture(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
    Picture p;
    p.width = width;
    p.height = height;
    p.pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) p.pixels.push_back(colour(x, y) & 0xFFFFFF);
    return p;
}

Picture MakeIndexedPicture(int width, int height, std::vector<std::uint32_t> palette,
                           const std::function<std::uint8_t(int x, int y)>& index) {
    Picture p;
    p.width = width;
    p.height = height;
    p.palette = std::move(palette);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t i = index(x, y);
            p.indices.push_back(i);
            // An index past the palette's end is kept as it is, but its colour becomes black.
            p.pixels.push_back(i < p.palette.size() ? p.palette[i] & 0xFFFFFF : 0);
        }
    return p;
}

bool WriteDataFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The error code is tested because create_directories also returns false when the folder
    // already exists. A bare file name has no parent and skips that step.
    if (ec || !platform::WriteFileAtomic(path, bytes.data(), bytes.size())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace datawriter
