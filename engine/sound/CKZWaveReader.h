// Reads the samples of a RIFF WAVE file through the multimedia file calls.
#pragma once

#include "platform/DirectSound.h"
#include "platform/MmSystem.h"

#include <vector>

constexpr DWORD WAVEFILE_READ = 1;

class CKZWaveReader {
public:
    CKZWaveReader();
    virtual ~CKZWaveReader();

    // Opens the file and finds its format and its data; E_FAIL when it is not a wave file.
    HRESULT Open(const char* fileName, DWORD mode);
    HRESULT ReadFormat();
    // Back to the first byte of the data chunk.
    HRESULT ResetFile();
    // Copies up to `bytes` of what is left of the data.
    HRESULT Read(BYTE* destination, DWORD bytes, DWORD* bytesRead);
    HRESULT Close();

    DWORD GetSize() const { return m_dwSize; }
    WAVEFORMATEX* GetFormat() { return m_format.empty() ? nullptr : reinterpret_cast<WAVEFORMATEX*>(m_format.data()); }

    HMMIO m_hmmio = nullptr;
    std::vector<BYTE> m_format;  // WAVEFORMATEX and its extra bytes
    MMCKINFO m_ckRiff{};
    MMCKINFO m_ck{};
    DWORD m_dwSize = 0;  // bytes of data: what the data chunk states, bounded by what the file holds
    DWORD m_dwLeft = 0;
};
