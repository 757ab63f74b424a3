// The sound device stand-in: devices and buffers over the software mixer.
#include "platform/AudioMixer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>
#include <new>

using platform::audio::Mixer;
using platform::audio::TheMixer;
using platform::audio::Voice;

namespace {

// 8-bit PCM is unsigned, so silence is its midpoint 0x80; 16-bit PCM is signed, so silence is zero
// bytes.
std::uint8_t SilenceOf(int bits) { return bits == 8 ? 0x80 : 0x00; }

// Only plain PCM that the mixer can play: 8 or 16 bits, mono or stereo, a rate the
// frequency control accepts, and a block that matches the channels and bits.
bool PlayableFormat(const WAVEFORMATEX& f) {
    if (f.wFormatTag != WAVE_FORMAT_PCM) return false;
    if (f.nChannels != 1 && f.nChannels != 2) return false;
    if (f.wBitsPerSample != 8 && f.wBitsPerSample != 16) return false;
    if (f.nSamplesPerSec < DSBFREQUENCY_MIN || f.nSamplesPerSec > DSBFREQUENCY_MAX) return false;
    // For example, 16-bit stereo needs 2 * 16 / 8 = 4 bytes a block. Every accepted format
    // therefore has a block of 1, 2 or 4 bytes, which the later divisions by blockAlign depend on.
    return f.nBlockAlign == f.nChannels * f.wBitsPerSample / 8;
}

}  // namespace

// ---------------------------------------------------------------- device

IDirectSound::IDirectSound() : device_(std::make_shared<platform::audio::Device>()) {}
IDirectSound::~IDirectSound() = default;

// The device GUID is ignored, since there is one output shared through the mixer. The caller's
// pointer is cleared before the output is opened, so it stays null when this fails with
// DSERR_NODRIVER. An outer object is refused.
HRESULT DirectSoundCreate8(const GUID*, IDirectSound8** ds, void* outer) {
    if (!ds || outer) return DSERR_INVALIDPARAM;
    *ds = nullptr;
    Mixer& m = TheMixer();
    {
        std::lock_guard<std::mutex> hold(m.lock);
        if (!platform::audio::OpenOutput(m)) return DSERR_NODRIVER;
    }
    *ds = new IDirectSound();
    return DS_OK;
}

HRESULT DirectSoundCreate(const GUID* device, IDirectSound** ds, void* outer) {
    return DirectSoundCreate8(device, ds, outer);
}

// There is no reference count: the first Release destroys the object. Each voice holds its own
// share of the device state, so buffers created here keep their device after this object is gone.
ULONG IDirectSound::Release() {
    delete this;
    return 0;
}

HRESULT IDirectSound::SetCooperativeLevel(HWND hwnd, DWORD level) {
    if (level != DSSCL_NORMAL && level != DSSCL_PRIORITY) return DSERR_INVALIDPARAM;
    // The focus is asked for before the mixer lock is taken, so the audio thread does not wait on
    // the window query. Window, level and focus then change together under the lock.
    const bool foreground = platform::IsForeground(hwnd);
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    device_->window = hwnd;
    device_->level = level;
    device_->foreground = foreground;
    return DS_OK;
}

// Builds the voice completely before taking the lock and adding it to the mixer, so the audio
// thread cannot meet a half-made one. On failure the caller's pointer stays null once the first
// argument check has passed.
HRESULT IDirectSound::CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, void* outer) {
    if (!desc || !buffer || outer || desc->dwSize != sizeof(DSBUFFERDESC)) return DSERR_INVALIDPARAM;
    *buffer = nullptr;
    // SetCooperativeLevel must have succeeded first; it never accepts 0, so a level of 0 means
    // none has been set.
    if (device_->level == 0) return DSERR_UNINITIALIZED;
    auto voice = std::make_shared<Voice>();
    voice->device = device_;
    voice->caps = desc->dwFlags;
    if (desc->dwFlags & DSBCAPS_PRIMARYBUFFER) {
        // A primary buffer is created without size or format; its format comes later through
        // SetFormat. It gets no samples, which is why the other methods test for primary before
        // they touch them.
        if (desc->dwBufferBytes != 0 || desc->lpwfxFormat) return DSERR_INVALIDPARAM;
        voice->primary = true;
    } else {
        if (!desc->lpwfxFormat) return DSERR_INVALIDPARAM;
        const WAVEFORMATEX& f = *desc->lpwfxFormat;
        if (!PlayableFormat(f)) return DSERR_BADFORMAT;
        if (desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX) return DSERR_INVALIDPARAM;
        auto samples = std::make_shared<platform::audio::Samples>();
        // The size may be as large as DSBSIZE_MAX, about 256 MB, so a failed allocation is turned
        // into a result code instead of an exception reaching the game.
        try {
            samples->bytes.assign(desc->dwBufferBytes, SilenceOf(f.wBitsPerSample));
        } catch (const std::bad_alloc&) {
            return DSERR_OUTOFMEMORY;
        }
        samples->channels = f.nChannels;
        samples->bits = f.wBitsPerSample;
        samples->rate = f.nSamplesPerSec;
        samples->blockAlign = f.nBlockAlign;
        // Only whole frames count: 10 bytes of 4-byte blocks give 2 frames. With at least 4 bytes
        // and blocks of at most 4, there is always at least one frame, so taking a cursor modulo
        // frames cannot divide by zero.
        samples->frames = desc->dwBufferBytes / f.nBlockAlign;
        voice->samples = std::move(samples);
    }
    // The window may have come to the front or gone since the level was set.
    const bool foreground = platform::IsForeground(device_->window);
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    device_->foreground = foreground;
    // The mixer's list holds a plain pointer and does not own the voice. The buffer object owns
    // it, and its Release must take the pointer out again.
    m.voices.push_back(voice.get());
    *buffer = new IDirectSoundBuffer(std::move(voice));
    return DS_OK;
}

// The duplicate shares the sample bytes instead of copying them, so a later Unlock on either
// buffer changes what both play. Volume, pan, frequency and the gains already worked out from them
// are copied as starting values; position, playing, lost and lock state are not. A primary buffer
// has no samples to share and is refused.
HRESULT IDirectSound::DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate) {
    if (!original || !duplicate) return DSERR_INVALIDPARAM;
    *duplicate = nullptr;
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    const Voice& from = *original->voice_;
    if (from.primary) return DSERR_INVALIDCALL;
    auto voice = std::make_shared<Voice>();
    voice->device = from.device;
    voice->caps = from.caps;
    voice->samples = from.samples;
    voice->volume = from.volume;
    voice->pan = from.pan;
    voice->frequency = from.frequency;
    voice->gainLeft = from.gainLeft;
    voice->gainRight = from.gainRight;
    m.voices.push_back(voice.get());
    *duplicate = new IDirectSoundBuffer(std::move(voice));
    return DS_OK;
}

// ---------------------------------------------------------------- buffer

IDirectSoundBuffer::IDirectSoundBuffer(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}
IDirectSoundBuffer::~IDirectSoundBuffer() = default;

// The voice leaves the mixer's list under the lock before the object is deleted; otherwise the
// audio thread could follow a pointer to a freed voice. The samples live on while a duplicate
// still shares them.
ULONG IDirectSoundBuffer::Release() {
    {
        Mixer& m = TheMixer();
        std::lock_guard<std::mutex> hold(m.lock);
        std::erase(m.voices, voice_.get());
    }
    delete this;
    return 0;
}

// Looping is reported only while the buffer plays, although the flag itself survives a Stop. The
// lost bit is independent of both.
HRESULT IDirectSoundBuffer::GetStatus(DWORD* status) {
    if (!status) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    const Voice& v = *voice_;
    *status = (v.playing ? DSBSTATUS_PLAYING : 0) | (v.playing && v.looping ? DSBSTATUS_LOOPING : 0) |
              (v.lost ? DSBSTATUS_BUFFERLOST : 0);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetCurrentPosition(DWORD* play, DWORD* write) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    const Voice& v = *voice_;
    if (v.primary) return DSERR_INVALIDCALL;
    const auto& s = *v.samples;
    // The position is fixed point: the upper 32 bits are the frame, the lower 32 the fraction
    // between frames that resampling leaves.
    const DWORD frame = static_cast<DWORD>(v.position >> 32);
    // The mixer reads ahead of the play cursor by about ten milliseconds of the source.
    const DWORD lead = v.playing ? std::max<DWORD>(1, s.rate / 100) : 0;
    if (play) *play = frame * s.blockAlign;
    // The write cursor wraps at the end of the ring. At 44100 Hz with 4-byte blocks the lead is
    // 441 frames, so a play cursor at byte 0 gives a write cursor at byte 1764. When stopped, both
    // cursors coincide.
    if (write) *write = s.frames ? ((frame + lead) % s.frames) * s.blockAlign : 0;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetCurrentPosition(DWORD bytes) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (v.primary) return DSERR_INVALIDCALL;
    if (bytes >= v.samples->bytes.size()) return DSERR_INVALIDPARAM;
    // The offset is rounded down to a whole frame and the fraction cleared: byte 10 with 4-byte
    // blocks becomes frame 2, which reads back as byte 8.
    v.position = static_cast<std::uint64_t>(bytes / v.samples->blockAlign) << 32;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Play(DWORD, DWORD, DWORD flags) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (v.lost) return DSERR_BUFFERLOST;
    // Playing the primary succeeds without changing anything, as it has no samples of its own.
    if (v.primary) return DS_OK;
    v.looping = (flags & DSBPLAY_LOOPING) != 0;
    v.playing = true;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::Stop() {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    voice_->playing = false;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetVolume(LONG volume) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (!(v.caps & DSBCAPS_CTRLVOLUME)) return DSERR_CONTROLUNAVAIL;
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return DSERR_INVALIDPARAM;
    v.volume = volume;
    // The mixing gains are derived from volume and pan, so they must be recomputed under the same
    // lock whenever either changes.
    platform::audio::UpdateGains(v);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetVolume(LONG* volume) {
    if (!volume) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    *volume = voice_->volume;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetPan(LONG pan) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (!(v.caps & DSBCAPS_CTRLPAN)) return DSERR_CONTROLUNAVAIL;
    if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT) return DSERR_INVALIDPARAM;
    v.pan = pan;
    platform::audio::UpdateGains(v);
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetPan(LONG* pan) {
    if (!pan) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    *pan = voice_->pan;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetFrequency(DWORD frequency) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    // Unlike volume and pan, frequency is refused on a primary buffer whatever its capability
    // flags, because GetFrequency falls back on the samples' rate.
    if (!(v.caps & DSBCAPS_CTRLFREQUENCY) || v.primary) return DSERR_CONTROLUNAVAIL;
    if (frequency != DSBFREQUENCY_ORIGINAL && (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX))
        return DSERR_INVALIDPARAM;
    v.frequency = frequency;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::GetFrequency(DWORD* frequency) {
    if (!frequency) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    const Voice& v = *voice_;
    if (v.primary) return DSERR_CONTROLUNAVAIL;
    *frequency = v.frequency ? v.frequency : v.samples->rate;
    return DS_OK;
}

HRESULT IDirectSoundBuffer::SetFormat(const WAVEFORMATEX* format) {
    if (!format) return DSERR_INVALIDPARAM;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (!v.primary) return DSERR_INVALIDCALL;
    if (v.device->level < DSSCL_PRIORITY) return DSERR_PRIOLEVELNEEDED;
    if (!PlayableFormat(*format)) return DSERR_BADFORMAT;
    // The output stays 44100 Hz 16-bit stereo; the format is kept for those who ask.
    v.device->primaryFormat = *format;
    // Plain PCM has no extra format bytes, so the kept copy says so whatever the caller passed.
    v.device->primaryFormat.cbSize = 0;
    return DS_OK;
}

// Hands out a private copy of the requested bytes, not the samples themselves, so the mixer goes
// on playing the old sound until Unlock writes the copy back. One lock at a time is allowed per
// buffer, and the pointers belong to the caller only until Unlock.
HRESULT IDirectSoundBuffer::Lock(DWORD offset, DWORD bytes, void** region1, DWORD* bytes1, void** region2,
                                 DWORD* bytes2, DWORD flags) {
    if (!region1 || !bytes1) return DSERR_INVALIDPARAM;
    *region1 = nullptr;
    *bytes1 = 0;
    if (region2) *region2 = nullptr;
    if (bytes2) *bytes2 = 0;
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (v.primary) return DSERR_INVALIDCALL;
    if (v.lost) return DSERR_BUFFERLOST;
    if (v.locked) return DSERR_INVALIDCALL;
    const auto& store = v.samples->bytes;
    const DWORD size = static_cast<DWORD>(store.size());
    // Either flag replaces the caller's offset; the entire-buffer flag also replaces the byte
    // count and wins when both are set.
    if (flags & DSBLOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = size;
    } else if (flags & DSBLOCK_FROMWRITECURSOR) {
        const DWORD frame = static_cast<DWORD>(v.position >> 32);
        offset = ((frame + std::max<DWORD>(1, v.samples->rate / 100)) % v.samples->frames) * v.samples->blockAlign;
    }
    if (bytes == 0 || bytes > size || offset >= size) return DSERR_INVALIDPARAM;
    // The first region runs to the end of the ring at most and the rest starts again at byte 0.
    // With a size of 1000, offset 900 and 300 bytes, the regions are 100 and 200 bytes.
    const DWORD first = std::min(bytes, size - offset);
    const DWORD second = bytes - first;
    if (second && (!region2 || !bytes2)) return DSERR_INVALIDPARAM;
    v.lockCopy.resize(bytes);
    // The copy starts with the current samples, so bytes the caller leaves unwritten go back
    // unchanged at Unlock.
    std::memcpy(v.lockCopy.data(), store.data() + offset, first);
    if (second) std::memcpy(v.lockCopy.data() + first, store.data(), second);
    v.lockOffset = offset;
    v.lockBytes1 = first;
    v.lockBytes2 = second;
    v.locked = true;
    *region1 = v.lockCopy.data();
    *bytes1 = first;
    if (second) {
        *region2 = v.lockCopy.data() + first;
        *bytes2 = second;
    }
    return DS_OK;
}

// The pointers must be the ones Lock returned; a mismatch leaves the buffer locked. Byte counts
// are capped at the locked sizes, so a caller may commit less than it locked but not more. Passing
// null for the second region leaves the wrapped part unwritten.
HRESULT IDirectSoundBuffer::Unlock(void* region1, DWORD bytes1, void* region2, DWORD bytes2) {
    std::lock_guard<std::mutex> hold(TheMixer().lock);
    Voice& v = *voice_;
    if (!v.locked || region1 != v.lockCopy.data()) return DSERR_INVALIDPARAM;
    if (region2 && region2 != v.lockCopy.data() + v.lockBytes1) return DSERR_INVALIDPARAM;
    auto& store = v.samples->bytes;
    std::memcpy(store.data() + v.lockOffset, v.lockCopy.data(), std::min(bytes1, v.lockBytes1));
    if (region2) std::memcpy(store.data(), v.lockCopy.data() + v.lockBytes1, std::min(bytes2, v.lockBytes2));
    v.locked = false;
    return DS_OK;
}

// Only clears the lost flag; samples, position and settings stay as they were. A buffer that is
// not lost succeeds at once and does not use up a planned failure.
HRESULT IDirectSoundBuffer::Restore() {
    Mixer& m = TheMixer();
    std::lock_guard<std::mutex> hold(m.lock);
    Voice& v = *voice_;
    if (!v.lost) return DS_OK;
    // A positive count makes that many restores fail across all buffers: with 2, two calls fail
    // and the third succeeds. A negative count is never changed here, so restores keep failing
    // while it stands.
    if (m.failedRestores != 0) {
        if (m.failedRestores > 0) --m.failedRestores;
        return DSERR_BUFFERLOST;
    }
    v.lost = false;
    return DS_OK;
}
