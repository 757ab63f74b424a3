/*
 * Holds a group of DirectSound buffers and the wave reader that supplies their samples. Filling
 * restores a lost buffer, locks it whole, rewinds the reader and copies the data in, padding what
 * remains. Playback code asks for an idle buffer and starts it itself; this class only picks,
 * stops, fills and restores. The destructor releases the buffers and deletes the reader, so
 * pointers handed out by the getters are valid only while the set lives.
 */
#include "engine/sound/CKZSoundBufferSet.h"

#include "engine/sound/CKZWaveReader.h"
#include "platform/Platform.h"

#include <cstring>

namespace {
// A lost buffer is restored in 10 ms steps; after this many we give up instead of
// hanging while another program holds the sound device.
constexpr int kRestoreAttempts = 50;
}  // namespace

// Copies the `count` pointers, so the caller's array may go away afterwards. GetFreeBuffer takes
// its random index modulo m_dwCount, so that count has to stay equal to the vector's size.
CKZSoundBufferSet::CKZSoundBufferSet(IDirectSoundBuffer** buffers, DWORD size, DWORD count, CKZWaveReader* reader)
    : m_apBuffers(buffers, buffers + count), m_dwSize(size), m_dwCount(count), m_pReader(reader) {}

CKZSoundBufferSet::~CKZSoundBufferSet() {
    for (IDirectSoundBuffer*& b : m_apBuffers) {
        if (b) b->Release();
        b = nullptr;
    }
    delete m_pReader;
    m_pReader = nullptr;
}

IDirectSoundBuffer* CKZSoundBufferSet::GetFreeBuffer() {
    if (m_apBuffers.empty()) return nullptr;
    for (IDirectSoundBuffer* b : m_apBuffers) {
        if (!b) continue;
        DWORD status = 0;
        b->GetStatus(&status);
        if (!(status & DSBSTATUS_PLAYING)) return b;
    }
    // The remainder keeps the index within the set: with 8 buffers, a random 12 picks buffer 4.
    return m_apBuffers[static_cast<DWORD>(crt::rand()) % m_dwCount];
}

IDirectSoundBuffer* CKZSoundBufferSet::GetBuffer(DWORD index) {
    return index < m_apBuffers.size() ? m_apBuffers[index] : nullptr;
}

HRESULT CKZSoundBufferSet::StopAll() {
    // OR-ing the results keeps the failure bit of any Stop that failed, so FAILED() works on the
    // sum, but two different failures can blend into a code that neither returned.
    HRESULT hr = 0;
    for (IDirectSoundBuffer* b : m_apBuffers)
        if (b) hr |= b->Stop();
    return hr;
}

HRESULT CKZSoundBufferSet::FillBuffer(IDirectSoundBuffer* buffer, BOOL repeat) {
    if (!buffer || !m_pReader) return CO_E_NOTINITIALIZED;
    // A lost buffer cannot be locked, so it is restored before the Lock below.
    HRESULT hr = RestoreBuffer(buffer, nullptr);
    if (FAILED(hr)) return hr;

    void* data = nullptr;
    DWORD size = 0;
    hr = buffer->Lock(0, m_dwSize, &data, &size, nullptr, nullptr, 0);
    if (FAILED(hr)) return hr;
    hr = m_pReader->ResetFile();
    if (FAILED(hr)) {
        // Every path after a successful Lock has to unlock, this early return included.
        buffer->Unlock(data, size, nullptr, 0);
        return hr;
    }
    BYTE* bytes = static_cast<BYTE*>(data);
    DWORD read = 0;
    // Read leaves `read` at 0 when it fails, so a failed read ends up as a silent buffer through
    // the branch below.
    m_pReader->Read(bytes, size, &read);
    const WAVEFORMATEX* format = m_pReader->GetFormat();
    // 8-bit PCM is unsigned with its midpoint at 128; wider PCM is signed and rests at 0.
    const BYTE silence = format && format->wBitsPerSample == 8 ? 128 : 0;
    if (read == 0) {
        std::memset(bytes, silence, size);
    } else if (read < size) {
        if (repeat) {
            // A 1000-byte buffer and 300 bytes of data take reads of 300, 300, 300 and 100, with a
            // rewind before each repeat.
            while (read < size) {
                DWORD more = 0;
                if (FAILED(m_pReader->ResetFile())) break;
                m_pReader->Read(bytes + read, size - read, &more);
                if (more == 0) break;  // nothing more to repeat: the rest stays silent below
                read += more;
            }
        }
        if (read < size) std::memset(bytes + read, silence, size - read);
    }
    return buffer->Unlock(data, size, nullptr, 0);
}

HRESULT CKZSoundBufferSet::RestoreBuffer(IDirectSoundBuffer* buffer, BOOL* wasRestored) {
    if (wasRestored) *wasRestored = FALSE;
    if (!buffer) return CO_E_NOTINITIALIZED;
    DWORD status = 0;
    HRESULT hr = buffer->GetStatus(&status);
    if (FAILED(hr)) return hr;
    if (!(status & DSBSTATUS_BUFFERLOST)) return S_OK;
    for (int attempt = 0; attempt < kRestoreAttempts; ++attempt) {
        hr = buffer->Restore();
        if (SUCCEEDED(hr)) {
            if (wasRestored) *wasRestored = TRUE;
            return S_OK;
        }
        // Only a buffer that is still lost is worth another try; other errors return at once.
        // Fifty tries with 10 ms sleeps block the caller for about half a second at most.
        if (hr != DSERR_BUFFERLOST) return hr;
        Sleep(10);
    }
    return DSERR_BUFFERLOST;
}
