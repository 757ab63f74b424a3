// The software mixer behind the sound device stand-in and the one SDL audio output.
#include "platform/AudioMixer.h"
#include "platform/Platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if KZ_SIMD_X86
#include <emmintrin.h>
#endif

namespace platform::audio {

Mixer& TheMixer() {
    static Mixer mixer;
    return mixer;
}

double GainOf(LONG hundredthsOfDb) {
    if (hundredthsOfDb <= DSBVOLUME_MIN) return 0.0;
    if (hundredthsOfDb >= 0) return 1.0;
    return std::pow(10.0, static_cast<double>(hundredthsOfDb) / 2000.0);
}

int GainQ15(double gain) { return static_cast<int>(std::lround(gain * 32768.0)); }

void UpdateGains(Voice& v) {
    const double gain = GainOf(v.volume);
    // A pan attenuates the far side only: left of centre turns the right channel down.
    v.gainLeft = GainQ15(gain * (v.pan > 0 ? GainOf(-v.pan) : 1.0));
    v.gainRight = GainQ15(gain * (v.pan < 0 ? GainOf(v.pan) : 1.0));
}

namespace {

void Callback(void*, Uint8* stream, int length) {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    m.Mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

void CloseOutput() {
    Mixer& m = TheMixer();
    // Not under the lock: closing waits for the callback, which takes it.
    if (m.sdlDevice) SDL_CloseAudioDevice(m.sdlDevice);
    m.sdlDevice = 0;
}

template <int Bits, int Channels>
inline void ReadFrame(const std::uint8_t* p, int& left, int& right) {
    if constexpr (Bits == 8) {
        left = (static_cast<int>(p[0]) - 128) * 256;
        right = Channels == 2 ? (static_cast<int>(p[1]) - 128) * 256 : left;
    } else {
        std::int16_t a;
        std::memcpy(&a, p, 2);
        left = a;
        if constexpr (Channels == 2) {
            std::int16_t b;
            std::memcpy(&b, p + 2, 2);
            right = b;
        } else {
            right = left;
        }
    }
}

// Linear interpolation with a 15-bit fraction, then a Q15 gain, rounded.
inline int Blend(int a, int b, int fraction15) { return a + (((b - a) * fraction15) >> 15); }
inline int Scale(int sample, int gainQ15) { return (sample * gainQ15 + 16384) >> 15; }

std::uint64_t StepOf(DWORD rate) { return (static_cast<std::uint64_t>(rate) << 32) / kOutputRate; }

DWORD RateOf(const Voice& v) { return v.frequency ? v.frequency : v.samples->rate; }

// Moves the position as if `n` output frames had played, without a sound.
void Advance(Voice& v, std::size_t n) {
    const std::uint64_t end = static_cast<std::uint64_t>(v.samples->frames) << 32;
    const std::uint64_t total = v.position + StepOf(RateOf(v)) * n;
    if (total < end) {
        v.position = total;
    } else if (v.looping) {
        v.position = total % end;
    } else {
        v.playing = false;
        v.position = 0;
    }
}

// Mixes `n` output frames of a stretch in which every source position and the frame after it
// lie inside the samples (no end or wrap tests); returns the position after them. This is
// the model that the vector forms below must match sample for sample.
template <int Bits, int Channels>
inline std::uint64_t MixRunPlain(const std::uint8_t* base, std::uint64_t pos, std::uint64_t step, int gl, int gr,
                                 std::int32_t* a, std::size_t n) {
    constexpr std::size_t kBlock = static_cast<std::size_t>(Bits / 8 * Channels);
    for (std::size_t j = 0; j < n; ++j) {
        const std::uint8_t* p = base + (pos >> 32) * kBlock;
        int l0, r0, l1, r1;
        ReadFrame<Bits, Channels>(p, l0, r0);
        ReadFrame<Bits, Channels>(p + kBlock, l1, r1);
        const int f = static_cast<int>(static_cast<std::uint32_t>(pos) >> 17);
        a[2 * j] += Scale(Blend(l0, l1, f), gl);
        a[2 * j + 1] += Scale(Blend(r0, r1, f), gr);
        pos += step;
    }
    return pos;
}

#if KZ_SIMD_X86
// Four output frames at a time in 128-bit integer vectors, with the same integer steps as
// the plain form: Blend's (b - a) * f is one 16-bit multiply-add of (b, a) by (f, -f), and
// Scale's s * g (g up to 32768, one more than a 16-bit value holds) one of (s, s) by
// (g - 16384, 16384).
inline std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline std::uint16_t Load16(const std::uint8_t* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// 8-bit unsigned samples (the low 8 bytes of x) as 16-bit signed ones: (u - 128) * 256.
inline __m128i Widen8(__m128i x) {
    return _mm_xor_si128(_mm_unpacklo_epi8(_mm_setzero_si128(), x), _mm_set1_epi16(static_cast<short>(0x8000)));
}

// The two source frames under each of two output frames (p0 and p1 point at the first of
// each pair), as 16-bit samples l1 l0 r1 r0 | l1' l0' r1' r0' (mono: the one channel twice).
template <int Bits, int Channels>
inline __m128i PairsOfTwo(const std::uint8_t* p0, const std::uint8_t* p1) {
    __m128i x;  // l0 r0 l1 r1 | l0' r0' l1' r1'  or, mono, m0 m1 m0' m1' in the low half
    if constexpr (Bits == 16 && Channels == 2) {
        x = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p0)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p1)));
    } else if constexpr (Bits == 16 || Channels == 2) {
        x = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(Load32(p0))),
                               _mm_cvtsi32_si128(static_cast<int>(Load32(p1))));
        if constexpr (Bits == 8) x = Widen8(x);
    } else {
        x = Widen8(_mm_cvtsi32_si128(static_cast<int>(Load16(p0) | (std::uint32_t{Load16(p1)} << 16))));
    }
    if constexpr (Channels == 2) {
        x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(1, 3, 0, 2));
        return _mm_shufflehi_epi16(x, _MM_SHUFFLE(1, 3, 0, 2));
    } else {
        x = _mm_unpacklo_epi32(x, x);
        x = _mm_shufflelo_epi16(x, _MM_SHUFFLE(0, 1, 0, 1));
        return _mm_shufflehi_epi16(x, _MM_SHUFFLE(0, 1, 0, 1));
    }
}

// Four source frames in a row as 16-bit samples L0 R0 L1 R1 L2 R2 L3 R3 (mono: each twice).
template <int Bits, int Channels>
inline __m128i FourFrames(const std::uint8_t* p) {
    __m128i x;
    if constexpr (Bits == 16 && Channels == 2) {
        x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    } else if constexpr (Bits == 16 || Channels == 2) {
        x = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        if constexpr (Bits == 8) x = Widen8(x);
    } else {
        x = Widen8(_mm_cvtsi32_si128(static_cast<int>(Load32(p))));
    }
    if constexpr (Channels == 1) x = _mm_unpacklo_epi16(x, x);
    return x;
}

// a[0..7] += Scale of the eight samples, left ones by gl and right ones by gr.
inline void ScaleInto(std::int32_t* a, __m128i samples, __m128i gains) {
    const __m128i round = _mm_set1_epi32(16384);
    const __m128i lo = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpacklo_epi16(samples, samples), gains), round), 15);
    const __m128i hi = _mm_srai_epi32(_mm_add_epi32(_mm_madd_epi16(_mm_unpackhi_epi16(samples, samples), gains), round), 15);
    auto* at = reinterpret_cast<__m128i*>(a);
    _mm_storeu_si128(at, _mm_add_epi32(_mm_loadu_si128(at), lo));
    _mm_storeu_si128(at + 1, _mm_add_epi32(_mm_loadu_si128(at + 1), hi));
}

template <int Bits, int Channels>
inline std::uint64_t MixRunSse2(const std::uint8_t* base, std::uint64_t pos, std::uint64_t step, int gl, int gr,
                                std::int32_t* a, std::size_t n) {
    constexpr std::size_t kBlock = static_cast<std::size_t>(Bits / 8 * Channels);
    const auto gl16 = static_cast<short>(gl - 16384), gr16 = static_cast<short>(gr - 16384);
    const __m128i gains = _mm_setr_epi16(gl16, 16384, gr16, 16384, gl16, 16384, gr16, 16384);
    std::size_t j = 0;
    if (step == std::uint64_t{1} << 32 && (static_cast<std::uint32_t>(pos) >> 17) == 0) {
        // Source frames at the output rate with no fraction to blend: each output frame is its
        // source frame scaled.
        const std::uint8_t* p = base + (pos >> 32) * kBlock;
        for (; j + 4 <= n; j += 4, p += 4 * kBlock) ScaleInto(a + 2 * j, FourFrames<Bits, Channels>(p), gains);
        pos += static_cast<std::uint64_t>(j) << 32;
    } else {
        const auto fraction = static_cast<std::uint32_t>(pos), fstep = static_cast<std::uint32_t>(step);
        // The 32-bit fractions of four positions in a row: adding wraps as the positions' low halves do.
        __m128i fr = _mm_setr_epi32(static_cast<int>(fraction), static_cast<int>(fraction + fstep),
                                    static_cast<int>(fraction + 2 * fstep), static_cast<int>(fraction + 3 * fstep));
        const __m128i frStep = _mm_set1_epi32(static_cast<int>(4 * fstep));
        for (; j + 4 <= n; j += 4) {
            const std::uint8_t* p0 = base + (pos >> 32) * kBlock;
            const std::uint8_t* p1 = base + ((pos + step) >> 32) * kBlock;
            const std::uint8_t* p2 = base + ((pos + 2 * step) >> 32) * kBlock;
            const std::uint8_t* p3 = base + ((pos + 3 * step) >> 32) * kBlock;
            pos += 4 * step;
            const __m128i x01 = PairsOfTwo<Bits, Channels>(p0, p1);
            const __m128i x23 = PairsOfTwo<Bits, Channels>(p2, p3);
            const __m128i f = _mm_srli_epi32(fr, 17);
            const __m128i w = _mm_sub_epi32(f, _mm_slli_epi32(f, 16));  // f, -f as 16-bit pairs
            fr = _mm_add_epi32(fr, frStep);
            const __m128i b01 = _mm_add_epi32(_mm_srai_epi32(_mm_madd_epi16(x01, _mm_unpacklo_epi32(w, w)), 15),
                                              _mm_srai_epi32(x01, 16));
            const __m128i b23 = _mm_add_epi32(_mm_srai_epi32(_mm_madd_epi16(x23, _mm_unpackhi_epi32(w, w)), 15),
                                              _mm_srai_epi32(x23, 16));
            ScaleInto(a + 2 * j, _mm_packs_epi32(b01, b23), gains);
        }
    }
    return MixRunPlain<Bits, Channels>(base, pos, step, gl, gr, a + 2 * j, n - j);
}
#endif

template <int Bits, int Channels>
struct PlainRuns {
    static std::uint64_t Mix(const std::uint8_t* base, std::uint64_t pos, std::uint64_t step, int gl, int gr,
                             std::int32_t* a, std::size_t n) {
        return MixRunPlain<Bits, Channels>(base, pos, step, gl, gr, a, n);
    }
};

#if KZ_SIMD_X86
template <int Bits, int Channels>
struct Sse2Runs {
    static std::uint64_t Mix(const std::uint8_t* base, std::uint64_t pos, std::uint64_t step, int gl, int gr,
                             std::int32_t* a, std::size_t n) {
        return MixRunSse2<Bits, Channels>(base, pos, step, gl, gr, a, n);
    }
};
#endif

template <int Bits, int Channels, template <int, int> class Runs>
void MixVoiceWith(Voice& v, std::int32_t* acc, std::size_t n) {
    const Samples& s = *v.samples;
    const std::uint8_t* base = s.bytes.data();
    const std::uint64_t frames = s.frames;
    const std::uint64_t end = frames << 32;
    const std::uint64_t lastPair = (frames - 1) << 32;  // below this, frame index + 1 is still inside
    const std::uint64_t step = StepOf(RateOf(v));
    constexpr std::size_t kBlock = static_cast<std::size_t>(Bits / 8 * Channels);
    const int gl = v.gainLeft;
    const int gr = v.gainRight;
    std::uint64_t pos = v.position;
    std::size_t i = 0;
    // A step of more than a frame can carry the position past the end in one go.
    auto atEnd = [&]() {
        if (pos < end) return false;
        if (v.looping) {
            pos %= end;
            return false;
        }
        v.playing = false;
        v.position = 0;
        return true;
    };
    while (i < n) {
        if (atEnd()) return;
        if (pos < lastPair && step > 0) {
            // A run that never reaches the last frame: no end or wrap tests inside.
            std::size_t run = static_cast<std::size_t>((lastPair - pos - 1) / step + 1);
            run = std::min(run, n - i);
            pos = Runs<Bits, Channels>::Mix(base, pos, step, gl, gr, acc + 2 * i, run);
            i += run;
            continue;
        }
        // The last source frame: its neighbour is the first one (looping) or itself.
        const std::uint64_t index = pos >> 32;
        int l0, r0, l1, r1;
        ReadFrame<Bits, Channels>(base + index * kBlock, l0, r0);
        const std::uint64_t next = index + 1 < frames ? index + 1 : (v.looping ? 0 : index);
        ReadFrame<Bits, Channels>(base + next * kBlock, l1, r1);
        const int f = static_cast<int>(static_cast<std::uint32_t>(pos) >> 17);
        acc[2 * i] += Scale(Blend(l0, l1, f), gl);
        acc[2 * i + 1] += Scale(Blend(r0, r1, f), gr);
        ++i;
        pos += step;
    }
    if (atEnd()) return;
    v.position = pos;
}

template <template <int, int> class Runs>
void MixVoiceAs(Voice& v, std::int32_t* acc, std::size_t n) {
    switch (v.samples->bits * 10 + v.samples->channels) {
        case 81: MixVoiceWith<8, 1, Runs>(v, acc, n); break;
        case 82: MixVoiceWith<8, 2, Runs>(v, acc, n); break;
        case 161: MixVoiceWith<16, 1, Runs>(v, acc, n); break;
        default: MixVoiceWith<16, 2, Runs>(v, acc, n); break;
    }
}

void MixStream(PcmStream::State& s, std::int32_t* acc, std::size_t n) {
    for (std::size_t i = 0; i < n && s.count > 0; ++i) {
        const std::int16_t* a = &s.ring[2 * s.head];
        const std::int16_t* b = s.count > 1 ? &s.ring[2 * ((s.head + 1) % s.capacity)] : a;
        const int f = static_cast<int>(s.fraction >> 17);
        if (s.foreground) {
            acc[2 * i] += Scale(Blend(a[0], b[0], f), s.gain);
            acc[2 * i + 1] += Scale(Blend(a[1], b[1], f), s.gain);
        }
        const std::uint64_t moved = static_cast<std::uint64_t>(s.fraction) + s.step;
        const std::size_t whole = std::min<std::size_t>(static_cast<std::size_t>(moved >> 32), s.count);
        s.fraction = static_cast<std::uint32_t>(moved);
        s.head = (s.head + whole) % s.capacity;
        s.count -= whole;
        s.played += whole;
    }
}

}  // namespace

void MixVoice(Voice& v, std::int32_t* acc, std::size_t frames, simd::Level level) {
#if KZ_SIMD_X86
    if (level != simd::Level::Plain) return MixVoiceAs<Sse2Runs>(v, acc, frames);
#else
    (void)level;
#endif
    MixVoiceAs<PlainRuns>(v, acc, frames);
}

void ClampInto(const std::int32_t* acc, std::int16_t* out, std::size_t samples, simd::Level level) {
    std::size_t i = 0;
#if KZ_SIMD_X86
    if (level != simd::Level::Plain)
        for (; i + 8 <= samples; i += 8) {
            // Packing with signed saturation is the clamp to -32768..32767.
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + i));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(acc + i + 4));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(lo, hi));
        }
#else
    (void)level;
#endif
    for (; i < samples; ++i) out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(acc[i], -32768, 32767));
}

void Mixer::Mix(std::int16_t* out, std::size_t frames) {
    const simd::Level level = simd::Best();
    accumulator.assign(frames * 2, 0);
    std::int32_t* acc = accumulator.data();
    for (Voice* v : voices) {
        if (!v->playing || v->primary || v->lost || !v->samples || v->samples->frames == 0) continue;
        const bool heard = (v->caps & DSBCAPS_GLOBALFOCUS) || v->device->foreground;
        if (!heard) {
            Advance(*v, frames);
            continue;
        }
        MixVoice(*v, acc, frames, level);
    }
    for (PcmStream::State* s : streams)
        if (!s->paused) MixStream(*s, acc, frames);
    ClampInto(acc, out, frames * 2, level);
}

bool OpenOutput(Mixer& m) {
    if (m.forcedDevice == 0) return false;
    if (m.forceNull) {
        m.nullDevice = true;
        m.opened = true;
        return true;
    }
    // Headless runs have no sound card unless a test says there is one; it is then the
    // null device.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const bool headless = platform::IsHeadless() || (driver && std::strcmp(driver, "dummy") == 0);
    if (headless && m.forcedDevice != 1) return false;
    if (m.opened) return true;
    if (m.failed) return false;
    if (headless) {
        m.nullDevice = true;
        m.opened = true;
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "game: no audio output: %s\n", SDL_GetError());
        m.failed = true;
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Callback;
    SDL_AudioSpec have{};
    m.sdlDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m.sdlDevice == 0) {
        std::fprintf(stderr, "game: no audio output: %s\n", SDL_GetError());
        m.failed = true;
        return false;
    }
    std::atexit(&CloseOutput);
    SDL_PauseAudioDevice(m.sdlDevice, 0);
    m.opened = true;
    return true;
}

void OnFocusChanged(HWND hwnd, bool foreground) {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    for (Voice* v : m.voices)
        if (v->device->window == hwnd) v->device->foreground = foreground;
    for (PcmStream::State* s : m.streams)
        if (s->window == hwnd) s->foreground = foreground;
}

// ---------------------------------------------------------------- pushed PCM

PcmStream::PcmStream(int sampleRate, HWND focusWindow, std::size_t capacityFrames) {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    if (!OpenOutput(m) || sampleRate < static_cast<int>(DSBFREQUENCY_MIN) ||
        sampleRate > static_cast<int>(DSBFREQUENCY_MAX) || capacityFrames == 0)
        return;
    state_ = std::make_shared<State>();
    state_->capacity = capacityFrames;
    state_->ring.assign(capacityFrames * 2, 0);
    state_->step = StepOf(static_cast<DWORD>(sampleRate));
    state_->window = focusWindow;
    state_->foreground = focusWindow == nullptr || platform::IsForeground(focusWindow);
    m.streams.push_back(state_.get());
}

PcmStream::~PcmStream() {
    if (!state_) return;
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    std::erase(m.streams, state_.get());
}

bool PcmStream::Valid() const { return state_ != nullptr; }

std::size_t PcmStream::Push(const std::int16_t* interleaved, std::size_t frames) {
    if (!state_ || !interleaved) return 0;
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    State& s = *state_;
    const std::size_t taken = std::min(frames, s.capacity - s.count);
    for (std::size_t i = 0; i < taken; ++i) {
        const std::size_t at = (s.head + s.count + i) % s.capacity;
        s.ring[2 * at] = interleaved[2 * i];
        s.ring[2 * at + 1] = interleaved[2 * i + 1];
    }
    s.count += taken;
    return taken;
}

std::size_t PcmStream::Queued() const {
    if (!state_) return 0;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    return state_->count;
}

std::uint64_t PcmStream::FramesPlayed() const {
    if (!state_) return 0;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    return state_->played;
}

void PcmStream::SetVolume(LONG hundredthsOfDb) {
    if (!state_) return;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    state_->gain = GainQ15(GainOf(hundredthsOfDb));
}

void PcmStream::SetPaused(bool paused) {
    if (!state_) return;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    state_->paused = paused;
}

void PcmStream::Clear() {
    if (!state_) return;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    state_->count = 0;
    state_->fraction = 0;
}

// ---------------------------------------------------------------- headless controls

namespace test {

void UseNullDevice() {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    m.forceNull = true;
}

bool IsNullDevice() {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    return m.opened && m.nullDevice;
}

std::vector<std::int16_t> Pull(std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2);
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    m.Mix(out.data(), frames);
    return out;
}

int PlayingBuffers() {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    int n = 0;
    for (const Voice* v : m.voices) n += v->playing && !v->primary ? 1 : 0;
    return n;
}

void LoseAllBuffers(int failedRestores) {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    for (Voice* v : m.voices) {
        v->lost = true;
        v->playing = false;
    }
    m.failedRestores = failedRestores;
}

}  // namespace test
}  // namespace platform::audio
