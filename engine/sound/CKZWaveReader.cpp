/*
 * Opens a RIFF WAVE file, keeps its format block and hands out the sample bytes in order. Open
 * runs ReadFormat, which records where the RIFF chunk lies, and then ResetFile, which finds the
 * data chunk from that position and sets the byte counts. Read consumes the remaining count, and
 * ResetFile starts it over. The format and size stay available after Close, while reading and
 * resetting need the open file.
 */
#include "engine/sound/CKZWaveReader.h"

#include "engine/app/KZLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

CKZWaveReader::CKZWaveReader() = default;

CKZWaveReader::~CKZWaveReader() { Close(); }

// Reopening is allowed: the previous file is closed first. When a later step fails the file is
// closed again, so a failed Open leaves no handle behind.
HRESULT CKZWaveReader::Open(const char* fileName, DWORD mode) {
    if (!fileName || mode != WAVEFILE_READ) return E_INVALIDARG;
    Close();
    m_format.clear();
    m_hmmio = mmioOpenA(const_cast<LPSTR>(fileName), nullptr, MMIO_ALLOCBUF | MMIO_READ);
    if (!m_hmmio) return E_FAIL;
    HRESULT hr = ReadFormat();
    if (FAILED(hr)) {
        Close();
        return hr;
    }
    hr = ResetFile();
    if (FAILED(hr)) {
        Close();
        return hr;
    }
    return S_OK;
}

// Expects the file position at the start of the file, as Open leaves it. m_format is set only at
// the very end, so a failure leaves it empty and GetFormat returns null.
HRESULT CKZWaveReader::ReadFormat() {
    m_format.clear();
    if (!m_hmmio) return E_FAIL;
    if (mmioDescend(m_hmmio, &m_ckRiff, nullptr, 0) != MMSYSERR_NOERROR) return E_FAIL;
    if (m_ckRiff.ckid != FOURCC_RIFF || m_ckRiff.fccType != mmioFOURCC('W', 'A', 'V', 'E')) return E_FAIL;

    MMCKINFO fmt{};
    fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(m_hmmio, &fmt, &m_ckRiff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return E_FAIL;
    // PCMWAVEFORMAT is 16 bytes, the smallest format chunk accepted. It lacks the 2-byte cbSize
    // that makes WAVEFORMATEX 18 bytes.
    if (fmt.cksize < sizeof(PCMWAVEFORMAT)) return E_FAIL;
    PCMWAVEFORMAT pcm{};
    if (mmioRead(m_hmmio, reinterpret_cast<char*>(&pcm), sizeof pcm) != static_cast<LONG>(sizeof pcm)) return E_FAIL;
    // Fields every later size and position is divided by or multiplied with.
    if (pcm.wf.nChannels == 0 || pcm.wf.nBlockAlign == 0 || pcm.wf.nSamplesPerSec == 0 || pcm.wBitsPerSample == 0)
        return E_FAIL;

    WORD extra = 0;
    if (pcm.wf.wFormatTag != WAVE_FORMAT_PCM) {
        // The extra-size field and the extra bytes must lie inside the format chunk.
        if (fmt.cksize < sizeof(WAVEFORMATEX)) return E_FAIL;
        if (mmioRead(m_hmmio, reinterpret_cast<char*>(&extra), sizeof extra) != static_cast<LONG>(sizeof extra))
            return E_FAIL;
        // The check above guarantees at least 18 bytes, so the subtraction cannot wrap. A 50-byte
        // chunk leaves room for at most 32 extra bytes.
        if (static_cast<DWORD>(extra) > fmt.cksize - sizeof(WAVEFORMATEX)) return E_FAIL;
    }
    // The block always has the full WAVEFORMATEX size, so GetFormat may cast it even for PCM,
    // where cbSize stays 0.
    std::vector<BYTE> format(sizeof(WAVEFORMATEX) + extra, 0);
    std::memcpy(format.data(), &pcm, sizeof pcm);
    std::memcpy(format.data() + offsetof(WAVEFORMATEX, cbSize), &extra, sizeof extra);
    if (extra && mmioRead(m_hmmio, reinterpret_cast<char*>(format.data() + sizeof(WAVEFORMATEX)), extra) != extra)
        return E_FAIL;
    // Leaves the format chunk, skipping whatever bytes of it were not read.
    if (mmioAscend(m_hmmio, &fmt, 0) != MMSYSERR_NOERROR) return E_FAIL;
    m_format = std::move(format);
    return S_OK;
}

HRESULT CKZWaveReader::ResetFile() {
    if (!m_hmmio) return CO_E_NOTINITIALIZED;
    // The search for a chunk runs forward from the current position, so it has to start again at
    // the first chunk inside the RIFF. With RIFF data at offset 8, the 4-byte WAVE tag puts that
    // at 12.
    if (mmioSeek(m_hmmio, static_cast<LONG>(m_ckRiff.dwDataOffset + sizeof(FOURCC)), SEEK_SET) == -1) return E_FAIL;
    m_ck.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(m_hmmio, &m_ck, &m_ckRiff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return E_FAIL;
    // The data chunk may claim more than the file holds: only the bytes present count.
    const LONG end = mmioSeek(m_hmmio, 0, SEEK_END);
    // Measuring the length moved the position to the end, so it goes back to the first sample for
    // Read.
    if (end == -1 || mmioSeek(m_hmmio, static_cast<LONG>(m_ck.dwDataOffset), SEEK_SET) == -1) return E_FAIL;
    // With data at offset 44 in a file of 1044 bytes, 1000 bytes are present; a chunk that claims
    // 5000 is cut to 1000.
    const DWORD present = static_cast<DWORD>(end) - m_ck.dwDataOffset;
    m_dwSize = std::min(m_ck.cksize, present);
    m_dwLeft = m_dwSize;
    return S_OK;
}

// Reading past the end is not an error: it gives S_OK with fewer bytes, or none. After a failure
// *bytesRead stays 0, even if part of the destination was already written.
HRESULT CKZWaveReader::Read(BYTE* destination, DWORD bytes, DWORD* bytesRead) {
    if (bytesRead) *bytesRead = 0;
    if (!m_hmmio) return CO_E_NOTINITIALIZED;
    if (!destination || !bytesRead) return E_INVALIDARG;
    DWORD copied = 0;
    const DWORD wanted = std::min(bytes, m_dwLeft);
    while (copied < wanted) {
        // Reads go in pieces of at most 65536 bytes, so 150000 bytes take 65536, 65536 and 18928
        // when each read is complete.
        const LONG n = mmioRead(m_hmmio, reinterpret_cast<char*>(destination + copied),
                                static_cast<LONG>(std::min<DWORD>(wanted - copied, 0x10000)));
        if (n <= 0) return E_FAIL;
        copied += static_cast<DWORD>(n);
    }
    m_dwLeft -= copied;
    *bytesRead = copied;
    return S_OK;
}

// May be called repeatedly, as the handle is cleared; the destructor relies on this after an
// explicit Close.
HRESULT CKZWaveReader::Close() {
    if (m_hmmio) mmioClose(m_hmmio, 0);
    m_hmmio = nullptr;
    return S_OK;
}
