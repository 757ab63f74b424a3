// Turns a picture file into pixels: reads it whole, recognises its format by its content (the
// name's extension plays no part) and runs the matching decoder.
#pragma once

#include "engine/image/CKZImage.h"
#include "engine/image/KZPixels.h"
#include "platform/Win32.h"

#include <memory>
#include <vector>

class CKZImageLoader {
public:
    // Files larger than this hold no picture we could keep.
    static constexpr DWORD kMaxFileBytes = DWORD{256} << 20;

    CKZImageLoader() = default;
    virtual ~CKZImageLoader();

    // The format of a file by its first 256 and last 64 bytes: KZIMAGE_TGA (with the
    // version 2 footer), KZIMAGE_BMP, KZIMAGE_PSD, KZIMAGE_PCX (version 5, run-length) or
    // KZIMAGE_JPEG (with the JFIF marker), tested in that order; KZIMAGE_DETECT for none.
    int DetectType(DWORD size, const BYTE* bytes);
    // Decodes a file held in memory: its pixels, or null when the type is unknown or the file
    // is refused. Image type 0 recognises the format by content; an unrecognised file leaves
    // the debugger line "Unsupported Image type.".
    std::unique_ptr<KZPixels> Decode(DWORD size, const BYTE* bytes, int imageType);
    // The whole file at a Windows-style path; false when it cannot be opened or read whole.
    static bool ReadFile(const char* path, std::vector<BYTE>& bytes);

    // A new decoder for types 1 to 5; null for any other.
    static std::unique_ptr<CKZImage> CreateDecoder(int imageType);
};
