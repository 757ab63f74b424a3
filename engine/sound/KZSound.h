// One sound effect from a wave file: eight copies of it can play at once.
#pragma once

#include "platform/DirectSound.h"

#include <string>

class CKZSoundDevice;
class CKZSoundBufferSet;

constexpr DWORD KZSOUND_COPIES = 8;

class KZSound {
public:
    // Every failure inside ends the process: callers test that the file exists first.
    KZSound(const char* path, HWND hwnd, int reserved);
    ~KZSound();
    KZSound(const KZSound&) = delete;
    KZSound& operator=(const KZSound&) = delete;

    void Create(const char* path);
    void ValidateWave(const char* path);
    // Mode 0 leaves the placement to the device, 1 asks for software, 2 for hardware.
    HRESULT CreateBuffer(int mode);
    // Volume 0..64 on all copies.
    void SetVolume(int volume);
    // Plays a free copy once; volume 1 plays nothing, pan 0 keeps the copy's pan.
    void Play(int volume, int pan);
    void SetPan(IDirectSoundBuffer* buffer, int pan);
    void Stop();

    HWND m_hWnd = nullptr;
    std::string m_strPath;
    CKZSoundDevice* m_pDevice = nullptr;
    CKZSoundBufferSet* m_pBufferSet = nullptr;
    DWORD m_dwSampleRate = 0;
    LONG m_lVolume = 0;  // hundredths of a decibel
    LONG m_lPan = 0;     // hundredths of a decibel
    int m_nReserved = 0;
};
