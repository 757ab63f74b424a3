/*
 * Draws a short test movie with optional sound and encodes it with libav into an MPEG program
 * stream held in memory, which can then be written to a file. EncodeDemoMovie opens the encoders,
 * adds their streams and writes the header, then feeds generated pictures and sound blocks through
 * Encoder::Encode in time order. Both encoders are drained before the trailer is written and the
 * buffer is taken over. All libav objects hang on one Encoder, whose destructor cleans up on every
 * return path.
 */
#include "tools/datawriter/DemoMovie.h"

#include "platform/Platform.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cmath>
#include <cstdint>

namespace datawriter {

namespace {

constexpr int kSoundRate = 44100;

// Everything the encoder holds, freed in one place whatever step failed.
struct Encoder {
    // Everything starts null because the destructor may run after any step, and the libav free
    // calls accept null. The audio pointer stays null for a silent movie and serves as the test
    // for sound later on.
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    // The streams belong to the format context and go with it, so the destructor does not free
    // them itself.
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;

    ~Encoder() {
        // The memory buffer is still open here only when encoding stopped early; a finished run
        // has closed it and set pb to null. Freeing the format context would not release it.
        if (format && format->pb) {
            std::uint8_t* buffer = nullptr;
            avio_close_dyn_buf(format->pb, &buffer);
            av_free(buffer);
            format->pb = nullptr;
        }
        av_packet_free(&packet);
        av_frame_free(&picture);
        av_frame_free(&sound);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        avformat_free_context(format);
    }

    // Sends one frame (nullptr: the end) and writes every packet that comes out.
    bool Encode(AVCodecContext* c, AVStream* stream, AVFrame* frame) {
        if (avcodec_send_frame(c, frame) < 0) return false;
        for (;;) {
            const int r = avcodec_receive_packet(c, packet);
            // EAGAIN means the encoder wants more input before it gives another packet, EOF that
            // it is fully drained; both are normal ends.
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
            if (r < 0) return false;
            // The encoder counts in its own ticks, while the muxer may have chosen another unit
            // when the header was written. With a stream unit of 1/90000, picture 3 at 25 per
            // second becomes 10800.
            av_packet_rescale_ts(packet, c->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) return false;
        }
    }
};

// Call this after avcodec_open2, since opening fills in parameters that are copied here, and
// before the header is written.
AVStream* AddStream(AVFormatContext* format, AVCodecContext* c) {
    AVStream* s = avformat_new_stream(format, nullptr);
    if (!s || avcodec_parameters_from_context(s->codecpar, c) < 0) return nullptr;
    s->time_base = c->time_base;
    return s;
}

// A blue-to-red wash with a bright square crossing the screen and a bar that grows.
void DrawPicture(AVFrame* f, int index, int count) {
    const int w = f->width, h = f->height;
    const int square = h / 4;
    // The square starts at the left edge and touches the right edge in the last picture. For 320
    // by 240 and 51 pictures it is 60 wide, and picture 25 puts it at 260 * 25 / 50 = 130. The max
    // avoids dividing by zero when there is just one picture.
    const int sx = (w - square) * index / std::max(1, count - 1);
    const int sy = (h - square) / 2;
    for (int y = 0; y < h; ++y) {
        // Rows lie linesize bytes apart, which can be more than the width.
        std::uint8_t* row = f->data[0] + y * f->linesize[0];
        for (int x = 0; x < w; ++x) {
            int luma = 40 + (x + y + index * 4) % 64;
            if (x >= sx && x < sx + square && y >= sy && y < sy + square) luma = 230;
            // Using index + 1 makes the bar span the full width in the last picture. It is tested
            // last, so it wins where it meets the square.
            if (y >= h - 12 && x < w * (index + 1) / count) luma = 200;
            row[x] = static_cast<std::uint8_t>(luma);
        }
    }
    // In YUV 4:2:0 the colour planes have half the width and height, one value for each 2 by 2
    // block of pixels.
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* u = f->data[1] + y * f->linesize[1];
        std::uint8_t* v = f->data[2] + y * f->linesize[2];
        for (int x = 0; x < w / 2; ++x) {
            u[x] = static_cast<std::uint8_t>(160 - 64 * x / std::max(1, w / 2));
            v[x] = static_cast<std::uint8_t>(96 + 64 * x / std::max(1, w / 2));
        }
    }
}

// A rising two-note chord that fades out over the last half second.
void FillSound(AVFrame* f, long long first, long long total) {
    auto* out = reinterpret_cast<std::int16_t*>(f->data[0]);
    for (int i = 0; i < f->nb_samples; ++i) {
        const long long n = first + i;
        double v = 0;
        // Samples past the end stay silent, which pads the last block to full size.
        if (n < total) {
            const double t = static_cast<double>(n) / kSoundRate;
            const double left = static_cast<double>(total - n) / kSoundRate;
            // Full gain until half a second remains, then a straight fade: with 0.25 s left it is
            // 0.125.
            const double gain = 0.25 * std::min(1.0, left / 0.5);
            // The second note's phase grows with t squared, so its pitch climbs from 660 Hz by 80
            // Hz per second. Time comes from the absolute sample number, so the waves continue
            // smoothly across blocks.
            v = gain * (std::sin(2 * M_PI * 440.0 * t) + 0.5 * std::sin(2 * M_PI * (660.0 + 40.0 * t) * t));
        }
        const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0));
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
}

}  // namespace

// On failure this returns false with the reason in error and leaves out untouched.
bool EncodeDemoMovie(const MovieShape& shape, std::vector<unsigned char>& out, std::string& error) {
    auto fail = [&error](const char* what) {
        error = std::string("demo movie: ") + what;
        return false;
    };
    // Even sizes are required because the colour planes are halved in both directions.
    if (shape.width < 16 || shape.height < 16 || shape.width % 2 || shape.height % 2 || shape.framesPerSecond < 1 ||
        shape.seconds <= 0)
        return fail("bad size, rate or length");
    av_log_set_level(AV_LOG_FATAL);
    Encoder e;
    if (avformat_alloc_output_context2(&e.format, nullptr, "mpeg", nullptr) < 0 || !e.format)
        return fail("no MPEG program stream muxer");
    e.format->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* videoCodec = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
    if (!videoCodec || !(e.video = avcodec_alloc_context3(videoCodec))) return fail("no MPEG-1 video encoder");
    e.video->width = shape.width;
    e.video->height = shape.height;
    // One tick per picture, so a picture's timestamp is simply its index.
    e.video->time_base = AVRational{1, shape.framesPerSecond};
    e.video->framerate = AVRational{shape.framesPerSecond, 1};
    e.video->pix_fmt = AV_PIX_FMT_YUV420P;
    e.video->bit_rate = 1'000'000;
    e.video->gop_size = 12;
    // B-frames refer to later pictures, so the encoder holds some back and packets lag behind the
    // input.
    e.video->max_b_frames = 2;
    e.video->thread_count = 1;
    e.video->flags |= AV_CODEC_FLAG_BITEXACT;
    if (avcodec_open2(e.video, videoCodec, nullptr) < 0 || !(e.videoStream = AddStream(e.format, e.video)))
        return fail("cannot start the picture encoder");

    if (shape.sound) {
        const AVCodec* audioCodec = avcodec_find_encoder(AV_CODEC_ID_MP2);
        if (!audioCodec || !(e.audio = avcodec_alloc_context3(audioCodec))) return fail("no MPEG audio encoder");
        // Interleaved 16-bit samples, the layout FillSound writes.
        e.audio->sample_fmt = AV_SAMPLE_FMT_S16;
        e.audio->sample_rate = kSoundRate;
        const AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        if (av_channel_layout_copy(&e.audio->ch_layout, &stereo) < 0) return fail("no stereo layout");
        e.audio->bit_rate = 128'000;
        e.audio->time_base = AVRational{1, kSoundRate};
        e.audio->flags |= AV_CODEC_FLAG_BITEXACT;
        if (avcodec_open2(e.audio, audioCodec, nullptr) < 0 || !(e.audioStream = AddStream(e.format, e.audio)))
            return fail("cannot start the sound encoder");
    }

    e.packet = av_packet_alloc();
    e.picture = av_frame_alloc();
    e.sound = av_frame_alloc();
    if (!e.packet || !e.picture || !e.sound) return fail("out of memory");
    e.picture->format = AV_PIX_FMT_YUV420P;
    e.picture->width = shape.width;
    e.picture->height = shape.height;
    if (av_frame_get_buffer(e.picture, 0) < 0) return fail("out of memory");
    if (e.audio) {
        e.sound->format = AV_SAMPLE_FMT_S16;
        e.sound->sample_rate = kSoundRate;
        // The block length is known only once the encoder is open; MP2 takes 1152 samples per
        // channel.
        e.sound->nb_samples = e.audio->frame_size;
        if (av_channel_layout_copy(&e.sound->ch_layout, &e.audio->ch_layout) < 0 ||
            av_frame_get_buffer(e.sound, 0) < 0)
            return fail("out of memory");
    }

    // Output goes to a growing memory buffer, which must exist before the header is written into
    // it.
    if (avio_open_dyn_buf(&e.format->pb) < 0) return fail("out of memory");
    if (avformat_write_header(e.format, nullptr) < 0) return fail("cannot write the stream header");

    const int pictures = static_cast<int>(std::lround(shape.seconds * shape.framesPerSecond));
    const long long samples = e.audio ? std::llround(shape.seconds * kSoundRate) : 0;
    int nextPicture = 0;
    long long nextSample = 0;
    // Pictures and sound are handed over in time order, so the muxer can interleave them.
    while (nextPicture < pictures || nextSample < samples) {
        const double tp = static_cast<double>(nextPicture) / shape.framesPerSecond;
        const double ts = static_cast<double>(nextSample) / kSoundRate;
        // The earlier one goes next, and a tie goes to the picture. At 25 per second: picture 0,
        // sound blocks at 0 and 0.026 s, then picture 1 at 0.04 s. Without sound, samples is 0 and
        // the other branch is never reached.
        if (nextPicture < pictures && (nextSample >= samples || tp <= ts)) {
            // The encoder may still hold a reference to the previous picture's buffer; this gives
            // the frame its own copy in that case, so drawing does not alter a queued picture.
            if (av_frame_make_writable(e.picture) < 0) return fail("out of memory");
            DrawPicture(e.picture, nextPicture, pictures);
            e.picture->pts = nextPicture++;
            if (!e.Encode(e.video, e.videoStream, e.picture)) return fail("cannot encode a picture");
        } else {
            if (av_frame_make_writable(e.sound) < 0) return fail("out of memory");
            FillSound(e.sound, nextSample, samples);
            e.sound->pts = nextSample;
            nextSample += e.sound->nb_samples;
            if (!e.Encode(e.audio, e.audioStream, e.sound)) return fail("cannot encode the sound");
        }
    }
    // A null frame drains what the encoders still hold; skipping this would lose the last
    // pictures.
    if (!e.Encode(e.video, e.videoStream, nullptr) || (e.audio && !e.Encode(e.audio, e.audioStream, nullptr)))
        return fail("cannot finish encoding");
    if (av_write_trailer(e.format) < 0) return fail("cannot finish the stream");

    std::uint8_t* buffer = nullptr;
    const int size = avio_close_dyn_buf(e.format->pb, &buffer);
    // Closing handed the bytes to this function; clearing pb keeps the destructor from closing it
    // again.
    e.format->pb = nullptr;
    if (size > 0 && buffer) out.assign(buffer, buffer + size);
    av_free(buffer);
    if (size <= 0) return fail("nothing was written");
    return true;
}

// The movie is encoded completely before the path is touched, so a failed encode leaves any
// existing file as it was.
bool WriteDemoMovie(const std::string& path, const MovieShape& shape, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!EncodeDemoMovie(shape, bytes, error)) return false;
    if (!platform::WriteFileAtomic(path, bytes.data(), bytes.size())) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace datawriter
