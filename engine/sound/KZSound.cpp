/*
 * Plays one wave file through its own sound device and a set of duplicate buffers. Construction
 * opens the device, checks the file and creates the buffers, in that order, and a failure on the
 * way ends the process. Playing takes a buffer from the set, applies pan and volume and starts it.
 * Volume is shared by all copies, while pan is applied to one copy at a time.
 */
#include "engine/sound/KZSound.h"

#include "engine/sound/CKZSoundBufferSet.h"
#include "engine/sound/CKZSoundDevice.h"
#include "engine/sound/CKZWaveReader.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"

KZSound::KZSound(const char* path, HWND hwnd, int reserved) : m_hWnd(hwnd), m_nReserved(reserved) {
    m_strPath = path ? path : "";
    Create(m_strPath.c_str());
}

KZSound::~KZSound() {
    // The buffers were created by the device, so the set is deleted before it.
    delete m_pBufferSet;
    m_pBufferSet = nullptr;
    delete m_pDevice;
    m_pDevice = nullptr;
}

void KZSound::Create(const char* path) {
    m_pDevice = new CKZSoundDevice();
    const HRESULT hr = m_pDevice->Initialize(m_hWnd, DSSCL_PRIORITY, 2, 44100, 16);
    if (FAILED(hr)) platform::fatal("cannot open the sound device for \"%s\" (0x%08X)", path, static_cast<unsigned>(hr));
    ValidateWave(path);
    CreateBuffer(0);
}

void KZSound::ValidateWave(const char* path) {
    CKZWaveReader reader;
    if (FAILED(reader.Open(path, WAVEFILE_READ)))
        platform::fatal("the sound \"%s\" is not a readable wave file", path);
    // A successful Open guarantees a stored format, so the pointer is not null here.
    m_dwSampleRate = reader.GetFormat()->nSamplesPerSec;
    reader.Close();
}

HRESULT KZSound::CreateBuffer(int mode) {
    // CreateSound overwrites the pointer with null, so the old set has to be deleted first.
    delete m_pBufferSet;
    m_pBufferSet = nullptr;
    // SetPan and SetVolume work only on buffers created with the matching control flags. Global
    // focus keeps the sound audible while another window is active.
    DWORD flags = DSBCAPS_GLOBALFOCUS | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
    if (mode == 1) flags |= DSBCAPS_LOCSOFTWARE;
    if (mode == 2) flags |= DSBCAPS_LOCHARDWARE;
    const HRESULT hr = m_pDevice->CreateSound(&m_pBufferSet, m_strPath.c_str(), flags, GUID_NULL, KZSOUND_COPIES);
    if (FAILED(hr))
        platform::fatal("the sound \"%s\" cannot be played: its format or size is not a playable wave (0x%08X)",
                        m_strPath.c_str(), static_cast<unsigned>(hr));
    return hr;
}

void KZSound::SetVolume(int volume) {
    // Maps 64 to 0, which is full volume, 32 to -3200 and 0 to -6400, or 64 dB down.
    m_lVolume = volume * 100 - 6400;
    if (!m_pBufferSet) return;
    for (DWORD i = 0; i < m_pBufferSet->m_dwCount; ++i)
        if (IDirectSoundBuffer* b = m_pBufferSet->GetBuffer(i)) b->SetVolume(m_lVolume);
}

void KZSound::Play(int volume, int pan) {
    if (volume == 1 || !m_pBufferSet) return;
    IDirectSoundBuffer* buffer = m_pBufferSet->GetFreeBuffer();
    if (!buffer) return;
    if (pan != 0) SetPan(buffer, pan);
    // This changes every copy, so those still sounding from earlier calls take the new volume too.
    SetVolume(volume);
    buffer->Play(0, 0, 0);
}

void KZSound::SetPan(IDirectSoundBuffer* buffer, int pan) {
    // Negative values quieten the right channel and positive ones the left: a pan of 100 gives
    // -700, and 400 gives 200.
    m_lPan = 3 * pan - 1000;
    if (buffer) buffer->SetPan(m_lPan);
}

void KZSound::Stop() {
    if (m_pBufferSet) m_pBufferSet->StopAll();
}
