// One open movie and its clock: decodes ahead of time, shows each picture when the
// performance counter reaches its time, queues the sound ahead of the picture, and says
// when the movie is over. Runs on the game thread from the message loop. Internal to the
// platform layer.
#pragma once

#include "platform/MovieDecoder.h"
#include "platform/MovieOutput.h"

#include <deque>
#include <memory>
#include <string>

namespace platform {

class MoviePlayer {
public:
    bool Open(const std::string& hostPath);
    int Width() const { return decoder_.Width(); }
    int Height() const { return decoder_.Height(); }

    // {left, top, width, height} in the window's client area; pictures are shown at that size.
    // False when the size is out of range.
    bool SetDestination(int left, int top, int width, int height);
    RECT Destination() const { return destination_; }
    void SetVideoOut(std::unique_ptr<MovieVideoOut> video) { video_ = std::move(video); }
    void SetAudioOut(std::unique_ptr<MovieAudioOut> audio) { audio_ = std::move(audio); }
    bool HasSound() const { return decoder_.HasSound(); }

    // Plays on from the current position (the start after opening).
    void Play();
    // Holds the current position. False when it was not playing.
    bool Stop();
    // Advances to the clock: decodes what is needed, shows the picture that is due. True on
    // the call in which the movie reaches its end (playing stops there).
    bool Service();

    bool Playing() const { return playing_; }
    double Position() const;      // seconds into the movie
    int PicturesShown() const { return shown_; }
    double ShownTime() const { return shownTime_; }  // time of the last picture shown, -1 for none
    long long SoundFrames() const { return soundFrames_; }  // sound handed to the output, in 44100 Hz frames

private:
    double Now() const;
    bool NeedMore(double now) const;
    void TakeSound(MovieSound& sound);

    MovieDecoder decoder_;
    std::unique_ptr<MovieVideoOut> video_;
    std::unique_ptr<MovieAudioOut> audio_;
    RECT destination_{};
    std::deque<MoviePicture> pictures_;
    MoviePicture picture_;
    MovieSound sound_;
    std::vector<std::uint16_t> pixels_;
    bool decoded_ = false;      // the decoder has given everything
    bool playing_ = false;
    double position_ = 0;       // where the current play started, or where playing stopped
    std::int64_t playCounter_ = 0;
    double endTime_ = 0;        // end of the last picture or the last sound, whichever is later
    long long soundUntil_ = 0;  // movie time reached by the queued sound, in 44100 Hz frames
    long long soundFrames_ = 0;
    int shown_ = 0;
    double shownTime_ = -1;
};

}  // namespace platform
