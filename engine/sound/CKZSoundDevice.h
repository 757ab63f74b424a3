// One sound device with its primary format.
#pragma once

#include "platform/DirectSound.h"

class CKZSoundBufferSet;

class CKZSoundDevice {
public:
    CKZSoundDevice();
    ~CKZSoundDevice();

    HRESULT Initialize(HWND hwnd, DWORD cooperativeLevel, DWORD channels, DWORD samplesPerSecond,
                       DWORD bitsPerSample);
    HRESULT SetPrimaryBufferFormat(DWORD channels, DWORD samplesPerSecond, DWORD bitsPerSample);
    // Loads a wave file into `count` buffers that share its samples.
    HRESULT CreateSound(CKZSoundBufferSet** set, const char* fileName, DWORD creationFlags, GUID algorithm3D,
                        DWORD count);

    IDirectSound8* m_pDS = nullptr;
};
