// RIFF reading in the manner of the multimedia file calls, over a file read whole.
#include "platform/MmSystem.h"
#include "platform/Platform.h"

#include <cstdio>
#include <cstring>
#include <vector>

// The position never passes the end of the bytes. Every function that moves it keeps to this, so
// size minus position cannot wrap.
struct MMIOObject {
    std::vector<unsigned char> bytes;
    std::size_t position = 0;
};

namespace {

// Assembles the value lowest byte first, the order mmioFOURCC uses, so ids compare directly. On
// failure the position stays put.
bool ReadDword(HMMIO h, DWORD* out) {
    if (h->bytes.size() - h->position < 4) return false;
    const unsigned char* p = h->bytes.data() + h->position;
    *out = static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
           (static_cast<DWORD>(p[3]) << 24);
    h->position += 4;
    return true;
}

// Reads one chunk header at the current position, not past `end`.
bool ReadHeader(HMMIO h, MMCKINFO* ck, std::size_t end) {
    // The position may lie past a parent's end, so that is tested before the unsigned subtraction.
    if (h->position > end || end - h->position < 8) return false;
    if (!ReadDword(h, &ck->ckid) || !ReadDword(h, &ck->cksize)) return false;
    // Taken before the form type is read, because cksize counts those four bytes. For a RIFF chunk
    // at offset 0 this is 8 while the position ends at 12.
    ck->dwDataOffset = static_cast<DWORD>(h->position);
    ck->fccType = 0;
    ck->dwFlags = 0;
    if (ck->ckid == FOURCC_RIFF || ck->ckid == FOURCC_LIST) {
        if (end - h->position < 4 || !ReadDword(h, &ck->fccType)) return false;
    }
    return true;
}

// Where the chunk ends, its pad byte included, as a 64-bit offset (sizes come from the file).
std::uint64_t ChunkEnd(const MMCKINFO& ck) {
    // Data at 20 with size 5 ends at 26: 25 plus the pad byte.
    return static_cast<std::uint64_t>(ck.dwDataOffset) + ck.cksize + (ck.cksize & 1);
}

}  // namespace

HMMIO mmioOpenA(LPSTR path, void*, DWORD flags) {
    if (!path || (flags & 0x3) != MMIO_READ) return nullptr;
    auto* h = new MMIOObject();
    // RIFF offsets are 32-bit: a file beyond that is not a wave file we can read.
    if (!platform::ReadWholeFile(path, h->bytes) || h->bytes.size() > 0x7FFFFFFF) {
        delete h;
        return nullptr;
    }
    return h;
}

MMRESULT mmioClose(HMMIO h, UINT) {
    delete h;
    return MMSYSERR_NOERROR;
}

LONG mmioRead(HMMIO h, char* buffer, LONG count) {
    if (!h || count < 0 || (!buffer && count > 0)) return -1;
    // A request beyond the end is cut to what is left, so a short count or 0 is no error.
    const std::size_t left = h->bytes.size() - h->position;
    const std::size_t n = std::min<std::size_t>(left, static_cast<std::size_t>(count));
    if (n) std::memcpy(buffer, h->bytes.data() + h->position, n);
    h->position += n;
    return static_cast<LONG>(n);
}

LONG mmioSeek(HMMIO h, LONG offset, int origin) {
    if (!h) return -1;
    std::int64_t base = 0;
    if (origin == SEEK_CUR)
        base = static_cast<std::int64_t>(h->position);
    else if (origin == SEEK_END)
        base = static_cast<std::int64_t>(h->bytes.size());
    else if (origin != SEEK_SET)
        return -1;
    // Summed in 64 bits so that no offset can overflow. The end itself is a valid target, and a
    // refused seek leaves the position alone.
    const std::int64_t target = base + offset;
    if (target < 0 || target > static_cast<std::int64_t>(h->bytes.size())) return -1;
    h->position = static_cast<std::size_t>(target);
    return static_cast<LONG>(target);
}

// Walks the chunks of one level from the current position and fills `ck` only on a match. A failed
// search does not restore the position.
MMRESULT mmioDescend(HMMIO h, MMCKINFO* ck, const MMCKINFO* parent, UINT flags) {
    if (!h || !ck) return MMIOERR_INVALIDFILE;
    std::size_t end = h->bytes.size();
    // The parent's size comes from the file and may claim more than is there, so the smaller end
    // counts.
    if (parent) end = static_cast<std::size_t>(std::min<std::uint64_t>(end, static_cast<std::uint64_t>(parent->dwDataOffset) + parent->cksize));
    FOURCC wantId = 0;
    FOURCC wantType = 0;
    if (flags & MMIO_FINDRIFF) {
        wantId = FOURCC_RIFF;
        wantType = ck->fccType;
    } else if (flags & MMIO_FINDLIST) {
        wantId = FOURCC_LIST;
        wantType = ck->fccType;
    } else if (flags & MMIO_FINDCHUNK) {
        wantId = ck->ckid;
    }
    for (;;) {
        MMCKINFO found{};
        if (!ReadHeader(h, &found, end)) return MMIOERR_CHUNKNOTFOUND;
        // Without a FIND flag wantId is 0 and the first chunk is taken; a form type of 0 accepts
        // any form.
        const bool match = wantId == 0 || (found.ckid == wantId && (wantType == 0 || found.fccType == wantType));
        if (match) {
            *ck = found;
            return MMSYSERR_NOERROR;
        }
        const std::uint64_t next = ChunkEnd(found);
        if (next > end) return MMIOERR_CHUNKNOTFOUND;
        // Steps over nested chunks without looking inside. Even an empty chunk moves the walk on
        // by its 8 header bytes, so the loop ends.
        h->position = static_cast<std::size_t>(next);
    }
}

MMRESULT mmioAscend(HMMIO h, MMCKINFO* ck, UINT) {
    if (!h || !ck) return MMIOERR_INVALIDFILE;
    // Computed from `ck` and not from the position, so it does not matter how much of the chunk
    // was read.
    const std::uint64_t next = ChunkEnd(*ck);
    if (next > h->bytes.size()) {
        h->position = h->bytes.size();
        return MMIOERR_CANNOTSEEK;
    }
    h->position = static_cast<std::size_t>(next);
    return MMSYSERR_NOERROR;
}
