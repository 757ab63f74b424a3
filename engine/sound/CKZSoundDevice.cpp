/*
 * Opens a DirectSound device, sets the format of its primary buffer and builds sets of buffers
 * from wave files. Initialize has to succeed first, since the other calls return
 * CO_E_NOTINITIALIZED without a device. CreateSound sizes one buffer from the file's data,
 * duplicates it, hands everything to a new buffer set and fills the first buffer through that set.
 * The caller owns the finished set.
 */
#include "engine/sound/CKZSoundDevice.h"

#include "engine/sound/CKZSoundBufferSet.h"
#include "engine/sound/CKZWaveReader.h"

#include <memory>
#include <new>
#include <vector>

CKZSoundDevice::CKZSoundDevice() = default;

CKZSoundDevice::~CKZSoundDevice() {
    if (m_pDS) m_pDS->Release();
    m_pDS = nullptr;
}

HRESULT CKZSoundDevice::Initialize(HWND hwnd, DWORD cooperativeLevel, DWORD channels, DWORD samplesPerSecond,
                                   DWORD bitsPerSample) {
    // Calling Initialize again drops the earlier device first, so its reference is not leaked.
    if (m_pDS) m_pDS->Release();
    m_pDS = nullptr;
    HRESULT hr = DirectSoundCreate8(nullptr, &m_pDS, nullptr);
    if (FAILED(hr)) return hr;
    // Setting the primary format needs at least priority level, so the cooperative level comes
    // before it.
    hr = m_pDS->SetCooperativeLevel(hwnd, cooperativeLevel);
    if (FAILED(hr)) return hr;
    // The result is not passed on: Initialize reports success even when the device refuses this
    // format.
    SetPrimaryBufferFormat(channels, samplesPerSecond, bitsPerSample);
    return 0;
}

HRESULT CKZSoundDevice::SetPrimaryBufferFormat(DWORD channels, DWORD samplesPerSecond, DWORD bitsPerSample) {
    if (!m_pDS) return CO_E_NOTINITIALIZED;
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER;
    IDirectSoundBuffer* primary = nullptr;
    HRESULT hr = m_pDS->CreateSoundBuffer(&desc, &primary, nullptr);
    if (FAILED(hr)) return hr;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(channels);
    format.nSamplesPerSec = samplesPerSecond;
    format.wBitsPerSample = static_cast<WORD>(bitsPerSample);
    // Stereo at 16 bits gives 16 / 8 * 2 = 4 bytes per frame, and at 44100 Hz 176400 bytes per
    // second.
    format.nBlockAlign = static_cast<WORD>(bitsPerSample / 8 * channels);
    format.nAvgBytesPerSec = format.nBlockAlign * samplesPerSecond;
    hr = primary->SetFormat(&format);
    primary->Release();
    return hr;
}

HRESULT CKZSoundDevice::CreateSound(CKZSoundBufferSet** set, const char* fileName, DWORD creationFlags,
                                    GUID algorithm3D, DWORD count) {
    if (!m_pDS) return CO_E_NOTINITIALIZED;
    if (!fileName || !set || count == 0) return E_INVALIDARG;
    *set = nullptr;
    // Until the set is created these raw pointers belong to this function, so each error path must
    // release those already made. The null entries tell which ones were never created.
    std::vector<IDirectSoundBuffer*> buffers;
    try {
        buffers.assign(count, nullptr);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    auto reader = std::make_unique<CKZWaveReader>();
    reader->Open(fileName, WAVEFILE_READ);
    // The size is 0 both when Open failed and when the file holds no samples, so the one test
    // below covers both.
    const DWORD size = reader->GetSize();
    if (size == 0) return E_FAIL;

    DSBUFFERDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = creationFlags;
    desc.dwBufferBytes = size;
    desc.guid3DAlgorithm = algorithm3D;
    // The descriptor points into the reader's own format storage, so the reader has to outlive the
    // buffer creation.
    desc.lpwfxFormat = reader->GetFormat();
    HRESULT result = m_pDS->CreateSoundBuffer(&desc, &buffers[0], nullptr);
    if (result == DS_NO_VIRTUALIZATION) {
        // Counts as success and is what the caller gets back.
    } else if (FAILED(result)) {
        return result;
    }
    for (DWORD i = 1; i < count; ++i) {
        // Duplicates share the sample memory of buffers[0], which is why only that one is filled
        // later.
        const HRESULT hr = m_pDS->DuplicateSoundBuffer(buffers[0], &buffers[i]);
        if (FAILED(hr)) {
            for (IDirectSoundBuffer* b : buffers)
                if (b) b->Release();
            return hr;
        }
    }
    // From here the set owns the buffers and the reader; deleting it is the whole cleanup if the
    // fill fails.
    auto* created = new CKZSoundBufferSet(buffers.data(), size, count, reader.release());
    const HRESULT filled = created->FillBuffer(buffers[0], FALSE);
    if (FAILED(filled)) {
        delete created;
        return filled;
    }
    for (IDirectSoundBuffer* b : buffers) b->SetCurrentPosition(0);
    *set = created;
    // Passes on the creation result instead of S_OK, so callers should test with FAILED() and not
    // compare with zero.
    return result;
}
