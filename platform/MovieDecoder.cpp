// The movie decoder on FFmpeg: one picture stream (the best the file has) and, when the file
// has one, one sound stream. Damaged packets are skipped; a stream that fails for good ends.
#include "platform/MovieDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace platform {

namespace {

bool SideOk(int v) { return v > 0 && v <= kMovieMaxSide; }

// The caller owns the returned context; null means the codec could not be set up, with nothing
// left allocated.
AVCodecContext* OpenCodec(AVStream* stream, const AVCodec* codec) {
    AVCodecContext* c = avcodec_alloc_context3(codec);
    if (!c) return nullptr;
    if (avcodec_parameters_to_context(c, stream->codecpar) < 0 || avcodec_open2(c, codec, nullptr) < 0) {
        avcodec_free_context(&c);
        return nullptr;
    }
    return c;
}

}  // namespace

// Owns the FFmpeg objects of one movie, except the two streams, which belong to `format`. Both
// decoders deliver into the one `frame`, so its content has to be taken or released before the
// next receive.
struct MovieDecoder::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVChannelLayout resamplerLayout{};
    // With the layout and the rate, the input the resampler was built for; MakeSound compares
    // these to notice a change.
    int resamplerFormat = -1;
    int resamplerRate = 0;

    double zero = 0;  // the file's start time: every time handed out is relative to it
    double frameDuration = 1.0 / 25.0;
    // Negative until the first picture has been made.
    double lastPictureTime = -1;
    bool readEnded = false;
    bool videoEnded = false;
    // Starts as ended so that a movie without usable sound finishes with its pictures; Open clears
    // it once the audio codec is open.
    bool audioEnded = true;

    // The FFmpeg release functions accept null, so this also cleans up after an Open that failed
    // halfway.
    ~Impl() {
        sws_freeContext(scaler);
        swr_free(&resampler);
        av_channel_layout_uninit(&resamplerLayout);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_close_input(&format);
    }

    // Timestamps count in units of the stream's time base: 90000 at 1/90000 is 1 second, less the
    // file's start time.
    double Seconds(std::int64_t ts, const AVStream* stream) const {
        return static_cast<double>(ts) * av_q2d(stream->time_base) - zero;
    }

    bool MakePicture(MoviePicture& picture) {
        if (!SideOk(frame->width) || !SideOk(frame->height)) return false;
        // A picture without a timestamp follows the last one by a frame: after 0.40 at 25 pictures
        // a second it gets 0.44. The first gets 0.
        double t = frame->best_effort_timestamp != AV_NOPTS_VALUE
                       ? Seconds(frame->best_effort_timestamp, videoStream)
                       : (lastPictureTime < 0 ? 0.0 : lastPictureTime + frameDuration);
        // Pictures never go back in time, whatever the stream says.
        if (t < lastPictureTime) t = lastPictureTime;
        lastPictureTime = t;
        AVFrame* kept = av_frame_alloc();
        if (!kept) return false;
        // Hands over the buffer references without copying pixels and leaves `frame` blank for the
        // decoders. The shared pointer then keeps the picture alive while decoding goes on.
        av_frame_move_ref(kept, frame);
        picture.time = t;
        picture.frame = std::shared_ptr<AVFrame>(kept, [](AVFrame* f) { av_frame_free(&f); });
        return true;
    }

    // Converts the decoded block to interleaved 16-bit stereo at kMovieAudioRate, whatever the
    // stream's own format.
    bool MakeSound(MovieSound& sound) {
        if (frame->sample_rate <= 0 || frame->ch_layout.nb_channels <= 0 || frame->nb_samples <= 0) return false;
        AVChannelLayout in{};
        // Some streams give only a channel count; the default layout for it stands in, such as
        // stereo for 2.
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
            av_channel_layout_default(&in, frame->ch_layout.nb_channels);
        else if (av_channel_layout_copy(&in, &frame->ch_layout) < 0)
            return false;
        // Built on the first block and again when format, rate or layout changes in mid-stream.
        // After a failure the resampler is null, so the next block tries again.
        if (!resampler || resamplerFormat != frame->format || resamplerRate != frame->sample_rate ||
            av_channel_layout_compare(&in, &resamplerLayout) != 0) {
            swr_free(&resampler);
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kMovieAudioRate, &in,
                                    static_cast<AVSampleFormat>(frame->format), frame->sample_rate, 0,
                                    nullptr) < 0 ||
                swr_init(resampler) < 0) {
                swr_free(&resampler);
                av_channel_layout_uninit(&in);
                return false;
            }
            av_channel_layout_uninit(&resamplerLayout);
            // The layout's ownership moves to the member; blanking `in` afterwards keeps the
            // uninit below from releasing it.
            resamplerLayout = in;
            in = AVChannelLayout{};
            resamplerFormat = frame->format;
            resamplerRate = frame->sample_rate;
        }
        av_channel_layout_uninit(&in);
        // An upper bound that includes samples the resampler still holds. The buffer is sized for
        // it, two values per stereo frame, then cut to what was really produced.
        const int room = swr_get_out_samples(resampler, frame->nb_samples);
        if (room <= 0) return false;
        sound.samples.resize(static_cast<std::size_t>(room) * 2);
        std::uint8_t* out = reinterpret_cast<std::uint8_t*>(sound.samples.data());
        const int got = swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                                    frame->nb_samples);
        if (got <= 0) return false;
        sound.samples.resize(static_cast<std::size_t>(got) * 2);
        // -1 marks a block without a timestamp; times before the movie's start are raised to 0.
        sound.time = frame->best_effort_timestamp != AV_NOPTS_VALUE
                         ? std::max(0.0, Seconds(frame->best_effort_timestamp, audioStream))
                         : -1.0;
        return true;
    }
};

// There is an Impl from the start, so the accessors and Next need no null check for it before
// Open.
MovieDecoder::MovieDecoder() : impl_(std::make_unique<Impl>()) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
MovieDecoder::~MovieDecoder() = default;

// Replacing the Impl closes the movie opened before. Packet and frame are allocated last, so after
// an earlier failure Next finds them missing and reports the end.
bool MovieDecoder::Open(const std::string& hostPath) {
    impl_ = std::make_unique<Impl>();
    Impl& d = *impl_;
    // A damaged or foreign file is an ordinary failure here, not something to print.
    av_log_set_level(AV_LOG_FATAL);
    if (avformat_open_input(&d.format, hostPath.c_str(), nullptr, nullptr) < 0) return false;
    if (avformat_find_stream_info(d.format, nullptr) < 0) return false;

    const AVCodec* codec = nullptr;
    const int vi = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (vi < 0 || !codec) return false;
    d.videoStream = d.format->streams[vi];
    d.video = OpenCodec(d.videoStream, codec);
    if (!d.video || !SideOk(d.video->width) || !SideOk(d.video->height)) return false;
    const AVRational rate = av_guess_frame_rate(d.format, d.videoStream, nullptr);
    // 25 pictures a second gives 0.04 s. The clamp keeps odd rates usable: 1000 a second becomes
    // 1/240 s.
    if (rate.num > 0 && rate.den > 0) d.frameDuration = std::clamp(av_q2d(av_inv_q(rate)), 1.0 / 240.0, 1.0);

    // A movie whose sound cannot be decoded still plays, silently.
    const AVCodec* audioCodec = nullptr;
    // Passing the picture stream makes FFmpeg prefer sound that belongs with it.
    const int ai = av_find_best_stream(d.format, AVMEDIA_TYPE_AUDIO, -1, vi, &audioCodec, 0);
    if (ai >= 0 && audioCodec) {
        d.audioStream = d.format->streams[ai];
        d.audio = OpenCodec(d.audioStream, audioCodec);
        d.audioEnded = d.audio == nullptr;
    }
    // The container's start time is in microseconds, so 500000 becomes 0.5.
    if (d.format->start_time != AV_NOPTS_VALUE) d.zero = static_cast<double>(d.format->start_time) / AV_TIME_BASE;
    d.packet = av_packet_alloc();
    d.frame = av_frame_alloc();
    return d.packet && d.frame;
}

int MovieDecoder::Width() const { return impl_->video ? impl_->video->width : 0; }
int MovieDecoder::Height() const { return impl_->video ? impl_->video->height : 0; }
bool MovieDecoder::HasSound() const { return impl_->audio != nullptr; }
double MovieDecoder::FrameDuration() const { return impl_->frameDuration; }

bool MovieDecoder::Convert(const MoviePicture& picture, int width, int height, std::vector<std::uint16_t>& pixels) {
    const AVFrame* f = picture.frame.get();
    if (!f || !SideOk(width) || !SideOk(height)) return false;
    Impl& d = *impl_;
    // Returns the same scaler while sizes and format stay the same and builds a new one otherwise.
    d.scaler = sws_getCachedContext(d.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), width,
                                    height, AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d.scaler) return false;
    pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(pixels.data()), nullptr, nullptr, nullptr};
    // Rows are packed without padding, 2 bytes a pixel: a width of 320 gives a stride of 640.
    int strides[4] = {width * 2, 0, 0, 0};
    return sws_scale(d.scaler, f->data, f->linesize, 0, f->height, planes, strides) > 0;
}

// Fills either the picture or the sound, as the result says. Each round takes what the decoders
// have ready and reads one more packet only when both have nothing, so the decoder it goes to has
// room for it.
MovieDecoder::Got MovieDecoder::Next(MoviePicture& picture, MovieSound& sound) {
    Impl& d = *impl_;
    if (!d.video || !d.packet || !d.frame) return Got::End;
    for (;;) {
        if (!d.videoEnded) {
            const int r = avcodec_receive_frame(d.video, d.frame);
            if (r == 0) {
                const bool made = d.MakePicture(picture);
                av_frame_unref(d.frame);  // kept by the picture when it was made
                if (made) return Got::Picture;
                continue;
            }
            // EAGAIN only asks for more input. Other codes, the end after a flush among them,
            // finish this stream while the other goes on.
            if (r != AVERROR(EAGAIN)) d.videoEnded = true;
        }
        if (!d.audioEnded) {
            const int r = avcodec_receive_frame(d.audio, d.frame);
            if (r == 0) {
                const bool made = d.MakeSound(sound);
                av_frame_unref(d.frame);
                if (made) return Got::Sound;
                continue;
            }
            if (r != AVERROR(EAGAIN)) d.audioEnded = true;
        }
        // Nothing was ready. After the final flush that means every decoder is done (one that
        // is not would only ask for packets that no longer come).
        if ((d.videoEnded && d.audioEnded) || d.readEnded) {
            // Makes later calls come straight back here with End.
            d.videoEnded = d.audioEnded = true;
            return Got::End;
        }
        if (av_read_frame(d.format, d.packet) < 0) {
            // End of file (or a read error): flush both decoders, then drain them above.
            d.readEnded = true;
            // A null packet tells the decoder that no input follows, so it releases the frames it
            // was holding back.
            if (!d.videoEnded) avcodec_send_packet(d.video, nullptr);
            if (!d.audioEnded) avcodec_send_packet(d.audio, nullptr);
            continue;
        }
        if (!d.videoEnded && d.packet->stream_index == d.videoStream->index)
            avcodec_send_packet(d.video, d.packet);
        else if (!d.audioEnded && d.audioStream && d.packet->stream_index == d.audioStream->index)
            avcodec_send_packet(d.audio, d.packet);
        // Needed in each round, also for packets of streams nobody decodes, because every read
        // hands over a new reference.
        av_packet_unref(d.packet);
    }
}

}  // namespace platform
