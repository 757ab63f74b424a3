// Reads a movie file and hands out its pictures and its sound in presentation order:
// pictures as decoded (made RGB565 at the size they are shown only when shown, since many
// are decoded ahead and some are never shown), sound as 16-bit stereo at 44100 Hz.
// Times are seconds from the start of the movie. Internal to the platform layer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVFrame;

namespace platform {

constexpr int kMovieAudioRate = 44100;
// Movies larger than this on either side, and destinations too, are refused.
constexpr int kMovieMaxSide = 4096;

struct MoviePicture {
    double time = 0;
    std::shared_ptr<AVFrame> frame;
};

struct MovieSound {
    double time = -1;                  // negative when the stream gave no time
    std::vector<std::int16_t> samples;  // interleaved left, right
};

class MovieDecoder {
public:
    MovieDecoder();
    ~MovieDecoder();
    MovieDecoder(const MovieDecoder&) = delete;
    MovieDecoder& operator=(const MovieDecoder&) = delete;

    // False when the file cannot be read or holds no picture stream we can decode.
    bool Open(const std::string& hostPath);
    int Width() const;
    int Height() const;
    bool HasSound() const;
    double FrameDuration() const;  // seconds a picture stays up
    // The picture as RGB565 at width x height (rows top to bottom). False when it cannot be made.
    bool Convert(const MoviePicture& picture, int width, int height, std::vector<std::uint16_t>& pixels);

    enum class Got { Picture, Sound, End };
    // Decodes until one picture or one piece of sound is ready, or the movie is over.
    Got Next(MoviePicture& picture, MovieSound& sound);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
