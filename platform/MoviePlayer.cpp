#include "platform/MoviePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

constexpr double kSoundLead = 0.5;      // seconds of sound kept queued ahead of the clock
// Pictures decoded ahead, at most. Program streams carry the picture well ahead of its sound
// (half a second and more), and the sound must still be found in time.
constexpr std::size_t kMaxPictures = 64;
constexpr long long kSoundSlack = kMovieAudioRate / 50;  // 20 ms: closer than this counts as on time
constexpr long long kMaxSilence = 2LL * kMovieAudioRate;  // a longer hole in the sound is skipped, not filled
constexpr LONG kMaxOffset = 1 << 20;

}  // namespace

bool MoviePlayer::Open(const std::string& hostPath) {
    if (!decoder_.Open(hostPath)) return false;
    destination_ = RECT{0, 0, decoder_.Width(), decoder_.Height()};
    return true;
}

bool MoviePlayer::SetDestination(int left, int top, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMovieMaxSide || height > kMovieMaxSide) return false;
    if (std::abs(left) > kMaxOffset || std::abs(top) > kMaxOffset) return false;
    destination_ = RECT{left, top, left + width, top + height};
    return true;
}

double MoviePlayer::Now() const {
    if (!playing_) return position_;
    LARGE_INTEGER count{}, frequency{};
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return position_ + static_cast<double>(count.QuadPart - playCounter_) / static_cast<double>(frequency.QuadPart);
}

double MoviePlayer::Position() const { return Now(); }

void MoviePlayer::Play() {
    if (playing_) return;
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    playCounter_ = count.QuadPart;
    playing_ = true;
    // Whatever sound was queued before a stop is gone: the sound starts again here.
    soundUntil_ = std::llround(position_ * kMovieAudioRate);
    if (audio_) audio_->Start();
}

bool MoviePlayer::Stop() {
    if (!playing_) return false;
    position_ = Now();
    playing_ = false;
    if (audio_) audio_->Stop();
    return true;
}

bool MoviePlayer::NeedMore(double now) const {
    // The next picture must be known to tell which one is due.
    if (pictures_.empty() || pictures_.back().time <= now) return true;
    if (pictures_.size() >= kMaxPictures) return false;
    return decoder_.HasSound() && static_cast<double>(soundUntil_) < (now + kSoundLead) * kMovieAudioRate;
}

void MoviePlayer::TakeSound(MovieSound& sound) {
    const std::int16_t* samples = sound.samples.data();
    long long frames = static_cast<long long>(sound.samples.size() / 2);
    // Sound that fell behind the clock (the output ran dry, or the game thread was busy) is
    // dropped, so that the picture and the sound stay together.
    soundUntil_ = std::max(soundUntil_, std::llround(Now() * kMovieAudioRate));
    if (sound.time >= 0) {
        const long long at = std::llround(sound.time * kMovieAudioRate);
        const long long drift = at - soundUntil_;
        if (drift > kSoundSlack) {
            const long long gap = std::min(drift, kMaxSilence);
            if (audio_) {
                const std::vector<std::int16_t> silence(static_cast<std::size_t>(gap) * 2, 0);
                audio_->Queue(silence.data(), static_cast<int>(gap));
            }
            soundFrames_ += gap;
            soundUntil_ = at;
        } else if (drift < -kSoundSlack) {
            const long long drop = std::min(frames, -drift);
            samples += drop * 2;
            frames -= drop;
        }
    }
    if (frames > 0) {
        if (audio_) audio_->Queue(samples, static_cast<int>(frames));
        soundFrames_ += frames;
        soundUntil_ += frames;
    }
    endTime_ = std::max(endTime_, static_cast<double>(soundUntil_) / kMovieAudioRate);
}

bool MoviePlayer::Service() {
    if (!playing_) return false;
    const double now = Now();
    while (!decoded_ && NeedMore(now)) {
        switch (decoder_.Next(picture_, sound_)) {
            case MovieDecoder::Got::Picture:
                endTime_ = std::max(endTime_, picture_.time + decoder_.FrameDuration());
                // A picture already due makes every earlier one late: keep only the newest.
                if (picture_.time <= now) pictures_.clear();
                pictures_.push_back(std::move(picture_));
                picture_ = MoviePicture{};
                break;
            case MovieDecoder::Got::Sound: TakeSound(sound_); break;
            case MovieDecoder::Got::End: decoded_ = true; break;
        }
    }
    // Show the latest picture that is due; earlier ones were too late to be seen.
    while (!pictures_.empty() && pictures_.front().time <= now) {
        if (pictures_.size() > 1 && pictures_[1].time <= now) {
            pictures_.pop_front();
            continue;
        }
        const int w = destination_.right - destination_.left;
        const int h = destination_.bottom - destination_.top;
        if (video_ && decoder_.Convert(pictures_.front(), w, h, pixels_))
            video_->Show(pixels_.data(), w, h, destination_);
        ++shown_;
        shownTime_ = pictures_.front().time;
        pictures_.pop_front();
        break;
    }
    if (decoded_ && pictures_.empty() && now >= endTime_) {
        playing_ = false;
        position_ = endTime_;
        return true;
    }
    return false;
}

}  // namespace platform
