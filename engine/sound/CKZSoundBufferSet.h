// The duplicate buffers of one sound: they share one copy of the samples.
#pragma once

#include "platform/DirectSound.h"

#include <vector>

class CKZWaveReader;

class CKZSoundBufferSet {
public:
    // Takes ownership of the buffers and of the reader.
    CKZSoundBufferSet(IDirectSoundBuffer** buffers, DWORD size, DWORD count, CKZWaveReader* reader);
    virtual ~CKZSoundBufferSet();

    // The first buffer that is not playing; when all play, one of them at random.
    IDirectSoundBuffer* GetFreeBuffer();
    IDirectSoundBuffer* GetBuffer(DWORD index);
    HRESULT StopAll();
    // Loads the samples from the file; the rest of the buffer is the file again (repeat)
    // or silence.
    HRESULT FillBuffer(IDirectSoundBuffer* buffer, BOOL repeat);
    HRESULT RestoreBuffer(IDirectSoundBuffer* buffer, BOOL* wasRestored);

    std::vector<IDirectSoundBuffer*> m_apBuffers;
    DWORD m_dwSize = 0;
    DWORD m_dwCount = 0;
    CKZWaveReader* m_pReader = nullptr;
};
