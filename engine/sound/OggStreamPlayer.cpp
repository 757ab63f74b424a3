#include "engine/sound/OggStreamPlayer.h"

#include "engine/data/CKZData.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD kBufferFrames = 176400;  // four seconds at 44100 Hz
constexpr DWORD kLeadFrames = 44100;     // decode about a second ahead of the play cursor
constexpr DWORD kMaxRefillFrames = 44100;
constexpr DWORD kLoopMarginFrames = 2205;  // restart a looping track this close to its end
constexpr int kScratchBytes = 512;
// A damaged stream can make the decoder report gap after gap; a fill gives up after this many in a row.
constexpr int kMaxDecodeErrors = 32;

}  // namespace

OggStreamPlayer::OggStreamPlayer() = default;

OggStreamPlayer::~OggStreamPlayer() {
    // A scene script can delete a player it never unregistered: the registry must never
    // hold a freed player.
    if (CKZData* registry = m_pRegistry) {
        for (int i = 0; i < BGM_REGISTRY_SIZE; ++i)
            if (registry->m_pBGM[i] == this) registry->UnregisterBGM(this);
        m_pRegistry = nullptr;
    }
    Release();
    m_bValid = false;
}

bool OggStreamPlayer::Open(HWND hwnd, const char* path) {
    if (!hwnd || !path) return false;
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        KZLog("[OggStreamPlayer] %s 파일이 존재하지 않음.", path);
        return false;
    }
    m_hWnd = hwnd;
    std::snprintf(m_szPath, sizeof m_szPath, "%s", path);
    if (FAILED(DirectSoundCreate8(nullptr, &m_pDS, nullptr))) {
        KZLog("[OggStreamPlayer] DirectSoundCreate8 Failed.");
        return false;
    }
    if (FAILED(m_pDS->SetCooperativeLevel(hwnd, DSSCL_PRIORITY))) {
        KZLog("[OggStreamPlayer] SetCooperativeLevel Failed.");
        return false;
    }
    m_dwBufferFrames = kBufferFrames;
    m_dwLeadFrames = kLeadFrames;
    m_dwMaxRefillFrames = kMaxRefillFrames;

    m_pFile = platform::OpenFile(path, "rb");
    if (!m_pFile) return false;
    if (ov_open(m_pFile, &m_vf, nullptr, 0) < 0) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
        return false;
    }
    // From here the decoder owns the file: ov_clear closes it.
    m_bFileOpen = true;
    m_pInfo = ov_info(&m_vf, -1);
    const ogg_int64_t total = ov_pcm_total(&m_vf, -1);
    if (!m_pInfo || total < 0) {
        // A stream without information or without a known length cannot be played.
        ov_clear(&m_vf);
        m_bFileOpen = false;
        m_pFile = nullptr;
        m_pInfo = nullptr;
        return false;
    }
    m_wfx.wFormatTag = WAVE_FORMAT_PCM;
    m_wfx.nChannels = static_cast<WORD>(std::clamp(m_pInfo->channels, 0, 0xFFFF));
    m_wfx.nSamplesPerSec = static_cast<DWORD>(std::max(m_pInfo->rate, 0L));
    m_wfx.wBitsPerSample = 16;
    m_wfx.nBlockAlign = static_cast<WORD>(m_wfx.nChannels * 2);
    m_wfx.nAvgBytesPerSec = m_wfx.nBlockAlign * m_wfx.nSamplesPerSec;
    m_dwTotalFrames = static_cast<DWORD>(total);

    m_dwPlayedFrames = m_dwDecodedFrames = 0;
    m_dwCursor = m_dwPrevCursor = m_dwWriteFrame = 0;
    m_desc.dwSize = sizeof m_desc;
    m_desc.dwFlags = DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME | DSBCAPS_GETCURRENTPOSITION2;
    m_desc.dwBufferBytes = m_dwBufferFrames * m_wfx.nBlockAlign;
    m_desc.lpwfxFormat = &m_wfx;
    if (FAILED(m_pDS->CreateSoundBuffer(&m_desc, &m_pBuffer, nullptr))) {
        KZLog("[OggStreamPlayer] CreateSoundBuffer Failed.");
        return false;
    }
    if (!FillAhead(std::min(m_dwBufferFrames, m_dwTotalFrames))) {
        KZLog("[OggStreamPlayer] ReadOggFile Failed.");
        return false;
    }
    m_bValid = true;
    return true;
}

bool OggStreamPlayer::Play(bool loop) {
    if (!m_bValid || m_bMuted) return false;
    m_bLoop = loop;
    m_pBuffer->SetCurrentPosition(0);
    m_pBuffer->Play(0, 0, DSBPLAY_LOOPING);
    m_bPlaying = true;
    return true;
}

bool OggStreamPlayer::Stop() {
    if (!m_bValid) return false;
    m_pBuffer->Stop();
    m_bPlaying = false;
    return true;
}

bool OggStreamPlayer::SetVolume(int volume) {
    if (!m_bValid) return false;
    if (volume == 1) m_bMuted = true;
    return SUCCEEDED(m_pBuffer->SetVolume((volume * 5 - 320) * 10));
}

void OggStreamPlayer::Update() {
    if (!m_bValid || !m_bPlaying) return;
    const DWORD blockAlign = m_wfx.nBlockAlign;
    m_dwPrevCursor = m_dwCursor;
    DWORD playBytes = 0;
    m_pBuffer->GetCurrentPosition(&playBytes, nullptr);
    m_dwCursor = playBytes / blockAlign;
    if (m_dwCursor >= m_dwPrevCursor)
        m_dwPlayedFrames += m_dwCursor - m_dwPrevCursor;
    else
        m_dwPlayedFrames += m_dwBufferFrames - m_dwPrevCursor + m_dwCursor;

    if (!m_bLoop && m_dwPlayedFrames >= m_dwTotalFrames) {
        Stop();
        return;
    }
    if (m_dwReservedFrames + m_dwLeadFrames + m_dwPlayedFrames > m_dwDecodedFrames) {
        FillAhead(std::min(m_dwTotalFrames - m_dwDecodedFrames, m_dwMaxRefillFrames));
    }
    // What is decoded and not yet played, measured along the ring from the play cursor
    // to the write position; unwrapped, so an end that wrapped past the buffer's end is
    // not mistaken for one just ahead of the cursor.
    const bool nearEnd = m_dwPlayedFrames >= m_dwDecodedFrames ||
                         m_dwDecodedFrames - m_dwPlayedFrames <= kLoopMarginFrames;
    if (m_bLoop && m_dwDecodedFrames >= m_dwTotalFrames && nearEnd) {
        m_dwPlayedFrames = m_dwDecodedFrames = 0;
        m_dwCursor = m_dwPrevCursor = m_dwWriteFrame = 0;
        Rewind(0);
        m_pBuffer->SetCurrentPosition(0);
    }
}

bool OggStreamPlayer::Rewind(DWORD frame) {
    if (!m_bFileOpen || !ov_seekable(&m_vf)) return false;
    ov_pcm_seek(&m_vf, frame);
    return true;
}

bool OggStreamPlayer::Restart() {
    if (!m_bValid) return false;
    Stop();
    if (!Rewind(0)) return false;
    m_dwPlayedFrames = m_dwDecodedFrames = 0;
    m_dwCursor = m_dwPrevCursor = m_dwWriteFrame = 0;
    FillAhead(std::min(m_dwBufferFrames, m_dwTotalFrames));
    return true;
}

bool OggStreamPlayer::FillAhead(DWORD frameCount) {
    DWORD written = 0;
    const bool ok = ReadOggFile(m_dwWriteFrame, frameCount, 0, &written);
    m_dwDecodedFrames += written;
    m_dwWriteFrame = (m_dwWriteFrame + written) % m_dwBufferFrames;
    // A damaged stream delivers fewer frames than its length tells (every gap loses some): where
    // it ends, the track ends, so a looping track starts again there instead of replaying the
    // ring for ever, and one that plays once stops there.
    if (m_bStreamEnded) m_dwTotalFrames = m_dwDecodedFrames;
    return ok;
}

bool OggStreamPlayer::ReadOggFile(DWORD startFrame, DWORD frameCount, DWORD lockFlags, DWORD* framesWritten) {
    if (framesWritten) *framesWritten = 0;
    m_bStreamEnded = false;
    if (!m_pBuffer || !m_bFileOpen) return false;
    const DWORD blockAlign = m_wfx.nBlockAlign;
    void* region[2] = {};
    DWORD size[2] = {};
    HRESULT hr = m_pBuffer->Lock(startFrame * blockAlign, frameCount * blockAlign, &region[0], &size[0], &region[1],
                                 &size[1], lockFlags);
    if (hr == DSERR_BUFFERLOST) {
        m_pBuffer->Restore();
        hr = m_pBuffer->Lock(startFrame * blockAlign, frameCount * blockAlign, &region[0], &size[0], &region[1],
                             &size[1], lockFlags);
    }
    if (FAILED(hr)) return false;

    // Ask for whole frames only, so a short read never splits one.
    const int chunk = kScratchBytes / static_cast<int>(blockAlign) * static_cast<int>(blockAlign);
    char scratch[kScratchBytes];
    DWORD copied = 0;
    for (int r = 0; r < 2; ++r) {
        char* out = static_cast<char*>(region[r]);
        DWORD left = out ? size[r] : 0;
        int errors = 0;
        while (left > 0) {
            int section = 0;
            const int want = static_cast<int>(std::min<DWORD>(left, static_cast<DWORD>(chunk)));
            const long got = ov_read(&m_vf, scratch, want, 0, 2, 1, &section);
            if (got == 0) {  // end of the stream: the rest keeps what it held
                m_bStreamEnded = true;
                break;
            }
            if (got < 0) {
                if (++errors >= kMaxDecodeErrors) break;
                continue;  // a gap in the stream
            }
            errors = 0;
            const DWORD n = std::min<DWORD>(static_cast<DWORD>(got), left);
            std::memcpy(out, scratch, n);
            out += n;
            left -= n;
            copied += n;
        }
    }
    if (framesWritten) *framesWritten = copied / blockAlign;
    return SUCCEEDED(m_pBuffer->Unlock(region[0], size[0], region[1], size[1]));
}

void OggStreamPlayer::Release() {
    if (m_bFileOpen) {
        ov_clear(&m_vf);
        m_bFileOpen = false;
        m_pFile = nullptr;
    }
    if (m_bPlaying) Stop();
    if (m_pBuffer) {
        KZLog("[OggStreamPlayer] %s LPDIRECTSOUNDBUFFER Release...", m_szPath);
        m_pBuffer->Release();
        m_pBuffer = nullptr;
    }
    if (m_pDS) {
        KZLog("[OggStreamPlayer] %s LPDirectSound8 Release...", m_szPath);
        m_pDS->Release();
        m_pDS = nullptr;
    }
}
