// Our stand-in for the Windows multimedia calls the game uses to read RIFF files
// (wave sounds): open, descend into and ascend out of chunks, read and seek. The
// file is read whole when it is opened; every chunk walk is bounded by the bytes
// that are really there.
#pragma once

#include "platform/Win32.h"

using FOURCC = DWORD;
constexpr FOURCC mmioFOURCC(char a, char b, char c, char d) {
    return static_cast<FOURCC>(static_cast<BYTE>(a)) | (static_cast<FOURCC>(static_cast<BYTE>(b)) << 8) |
           (static_cast<FOURCC>(static_cast<BYTE>(c)) << 16) | (static_cast<FOURCC>(static_cast<BYTE>(d)) << 24);
}
constexpr FOURCC FOURCC_RIFF = mmioFOURCC('R', 'I', 'F', 'F');
constexpr FOURCC FOURCC_LIST = mmioFOURCC('L', 'I', 'S', 'T');

struct MMIOObject;
using HMMIO = MMIOObject*;
using MMRESULT = UINT;

struct MMCKINFO {
    FOURCC ckid;         // chunk id
    DWORD cksize;        // size of the chunk's data as the file states it
    FOURCC fccType;      // form type of a RIFF or LIST chunk
    DWORD dwDataOffset;  // file offset of the chunk's data
    DWORD dwFlags;
};

constexpr DWORD MMIO_READ = 0x00000000;
constexpr DWORD MMIO_ALLOCBUF = 0x00010000;
constexpr UINT MMIO_FINDCHUNK = 0x0010;
constexpr UINT MMIO_FINDRIFF = 0x0020;
constexpr UINT MMIO_FINDLIST = 0x0040;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMIOERR_CANNOTOPEN = 257;
constexpr MMRESULT MMIOERR_CANNOTSEEK = 262;
constexpr MMRESULT MMIOERR_CHUNKNOTFOUND = 265;
constexpr MMRESULT MMIOERR_INVALIDFILE = 272;


// Opens a file for reading (only MMIO_READ is supported); null when it cannot be read.
HMMIO mmioOpenA(LPSTR path, void* info, DWORD flags);
MMRESULT mmioClose(HMMIO h, UINT flags);
// Reads up to `count` bytes; the bytes read, 0 at the end, -1 on error.
LONG mmioRead(HMMIO h, char* buffer, LONG count);
// The new position, or -1 when it would leave the file.
LONG mmioSeek(HMMIO h, LONG offset, int origin);
// Reads the chunk header at the current position (or searches for the chunk `ck`
// names with the FIND flags) within `parent`; leaves the position at the chunk's data
// (after the form type of RIFF and LIST chunks). Chunks of odd size are followed by a
// pad byte, which the search skips.
MMRESULT mmioDescend(HMMIO h, MMCKINFO* ck, const MMCKINFO* parent, UINT flags);
// Moves past the end of the chunk (and its pad byte).
MMRESULT mmioAscend(HMMIO h, MMCKINFO* ck, UINT flags);

// ---------------------------------------------------------------- wave formats
constexpr WORD WAVE_FORMAT_PCM = 1;

#pragma pack(push, 1)
struct WAVEFORMAT {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
};
struct PCMWAVEFORMAT {
    WAVEFORMAT wf;
    WORD wBitsPerSample;
};
struct WAVEFORMATEX {
    WORD wFormatTag;
    WORD nChannels;
    DWORD nSamplesPerSec;
    DWORD nAvgBytesPerSec;
    WORD nBlockAlign;
    WORD wBitsPerSample;
    WORD cbSize;  // extra format bytes that follow
};
#pragma pack(pop)
static_assert(sizeof(PCMWAVEFORMAT) == 16 && sizeof(WAVEFORMATEX) == 18);
