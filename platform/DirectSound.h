// Our stand-in for the sound device interface the game is written against: devices,
// a primary buffer that only takes a format, and secondary buffers in any 8- or 16-bit
// PCM format that a software mixer resamples and mixes into one 44100 Hz 16-bit stereo
// output. Volumes and pans are in hundredths of a decibel. Calls come from the game's
// one thread; the mixer runs on the audio thread, and the two share state under one lock.
#pragma once

#include "platform/MmSystem.h"
#include "platform/Win32.h"

#include <cstdint>
#include <memory>

using ULONG = std::uint32_t;

constexpr HRESULT MakeSoundResult(std::uint32_t code) { return static_cast<HRESULT>(code); }

constexpr HRESULT S_OK = 0;
constexpr HRESULT DS_OK = 0;
constexpr HRESULT DS_NO_VIRTUALIZATION = MakeSoundResult(0x0878000A);
constexpr HRESULT E_FAIL = MakeSoundResult(0x80004005);
constexpr HRESULT E_INVALIDARG = MakeSoundResult(0x80070057);
constexpr HRESULT E_OUTOFMEMORY = MakeSoundResult(0x8007000E);
constexpr HRESULT CO_E_NOTINITIALIZED = MakeSoundResult(0x800401F0);
constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DSERR_CONTROLUNAVAIL = MakeSoundResult(0x8878001E);
constexpr HRESULT DSERR_INVALIDCALL = MakeSoundResult(0x88780032);
constexpr HRESULT DSERR_PRIOLEVELNEEDED = MakeSoundResult(0x88780046);
constexpr HRESULT DSERR_BADFORMAT = MakeSoundResult(0x88780064);
constexpr HRESULT DSERR_NODRIVER = MakeSoundResult(0x88780078);
constexpr HRESULT DSERR_BUFFERLOST = MakeSoundResult(0x88780096);
constexpr HRESULT DSERR_UNINITIALIZED = MakeSoundResult(0x887800AA);

// cooperative levels
constexpr DWORD DSSCL_NORMAL = 1;
constexpr DWORD DSSCL_PRIORITY = 2;

// buffer capabilities
constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x00000001;
constexpr DWORD DSBCAPS_STATIC = 0x00000002;
constexpr DWORD DSBCAPS_LOCHARDWARE = 0x00000004;
constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x00000008;
constexpr DWORD DSBCAPS_CTRL3D = 0x00000010;
constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x00000020;
constexpr DWORD DSBCAPS_CTRLPAN = 0x00000040;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x00000080;
constexpr DWORD DSBCAPS_GLOBALFOCUS = 0x00008000;
constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;

constexpr DWORD DSBPLAY_LOOPING = 0x00000001;
constexpr DWORD DSBSTATUS_PLAYING = 0x00000001;
constexpr DWORD DSBSTATUS_BUFFERLOST = 0x00000002;
constexpr DWORD DSBSTATUS_LOOPING = 0x00000004;
constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x00000001;
constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x00000002;

constexpr LONG DSBVOLUME_MIN = -10000;
constexpr LONG DSBVOLUME_MAX = 0;
constexpr LONG DSBPAN_LEFT = -10000;
constexpr LONG DSBPAN_CENTER = 0;
constexpr LONG DSBPAN_RIGHT = 10000;
constexpr DWORD DSBFREQUENCY_ORIGINAL = 0;
constexpr DWORD DSBFREQUENCY_MIN = 100;
constexpr DWORD DSBFREQUENCY_MAX = 200000;
constexpr DWORD DSBSIZE_MIN = 4;
constexpr DWORD DSBSIZE_MAX = 0x0FFFFFFF;

inline constexpr GUID GUID_NULL{};
inline constexpr GUID DS3DALG_DEFAULT{};

struct DSBUFFERDESC {
    DWORD dwSize;
    DWORD dwFlags;
    DWORD dwBufferBytes;
    DWORD dwReserved;
    WAVEFORMATEX* lpwfxFormat;
    GUID guid3DAlgorithm;
};

namespace platform::audio {
struct Voice;
struct Device;
}  // namespace platform::audio

// One buffer: the primary (format only) or a secondary one that holds samples.
class IDirectSoundBuffer {
public:
    IDirectSoundBuffer(const IDirectSoundBuffer&) = delete;
    IDirectSoundBuffer& operator=(const IDirectSoundBuffer&) = delete;

    HRESULT GetStatus(DWORD* status);
    // Byte offsets of the play cursor and of the write cursor (where it is safe to write).
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write);
    HRESULT SetCurrentPosition(DWORD bytes);
    // Plays from the current position, once or looping. Playing a buffer that plays
    // already only changes its looping flag.
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags);
    // Stops where it is; the next Play goes on from there.
    HRESULT Stop();
    HRESULT SetVolume(LONG hundredthsOfDb);  // DSBVOLUME_MIN..DSBVOLUME_MAX
    HRESULT GetVolume(LONG* volume);
    HRESULT SetPan(LONG hundredthsOfDb);     // DSBPAN_LEFT..DSBPAN_RIGHT
    HRESULT GetPan(LONG* pan);
    HRESULT SetFrequency(DWORD samplesPerSecond);  // 0: the format's own rate
    HRESULT GetFrequency(DWORD* frequency);
    HRESULT SetFormat(const WAVEFORMATEX* format);  // primary buffer only
    // The bytes [offset, offset + bytes) of the ring, in one region, or two when they wrap
    // past the end. What is written there reaches the samples at Unlock.
    HRESULT Lock(DWORD offset, DWORD bytes, void** region1, DWORD* bytes1, void** region2, DWORD* bytes2,
                 DWORD flags);
    HRESULT Unlock(void* region1, DWORD bytes1, void* region2, DWORD bytes2);
    HRESULT Restore();
    ULONG Release();

private:
    friend class IDirectSound;
    explicit IDirectSoundBuffer(std::shared_ptr<platform::audio::Voice> voice);
    ~IDirectSoundBuffer();
    std::shared_ptr<platform::audio::Voice> voice_;
};
using LPDIRECTSOUNDBUFFER = IDirectSoundBuffer*;

// One device: a window whose focus decides whether buffers without global focus are heard.
class IDirectSound {
public:
    IDirectSound(const IDirectSound&) = delete;
    IDirectSound& operator=(const IDirectSound&) = delete;

    HRESULT SetCooperativeLevel(HWND hwnd, DWORD level);
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, void* outer);
    // A second buffer that plays the same samples with its own position, volume and pan.
    HRESULT DuplicateSoundBuffer(IDirectSoundBuffer* original, IDirectSoundBuffer** duplicate);
    ULONG Release();

private:
    friend HRESULT DirectSoundCreate8(const GUID*, IDirectSound**, void*);
    IDirectSound();
    ~IDirectSound();
    std::shared_ptr<platform::audio::Device> device_;
};
using IDirectSound8 = IDirectSound;
using LPDIRECTSOUND = IDirectSound*;
using LPDIRECTSOUND8 = IDirectSound*;

// Opens the output on first use; DSERR_NODRIVER when no audio output can be opened.
HRESULT DirectSoundCreate(const GUID* device, IDirectSound** ds, void* outer);
HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** ds, void* outer);
