// Turns a picture file into a picture: reads it whole, recognises its format by its content
// (the name's extension plays no part) and runs the matching decoder.
#pragma once

#include "engine/image/CKZImage.h"
#include "platform/DirectDraw.h"

#include <memory>
#include <vector>

class CKZImageLoader {
public:
    // Files larger than this hold no picture we could keep.
    static constexpr DWORD kMaxFileBytes = DWORD{256} << 20;

    CKZImageLoader() = default;
    virtual ~CKZImageLoader();

    // Reads the whole file at a Windows-style path and decodes it into a new surface in the
    // memory mode: the surface (the caller owns it), or none when the file cannot be read
    // whole or decoded. Image type 0 recognises the format by content.
    IDirectDrawSurface7* LoadFile(IDirectDraw7* dd, const char* path, int memoryMode, int imageType);
    // The same for a file held in memory. An unrecognised file leaves the debugger line
    // "Unsupported Image type.".
    IDirectDrawSurface7* LoadFromMemory(IDirectDraw7* dd, DWORD size, const BYTE* bytes, int memoryMode,
                                        int imageType);
    // A new width x height surface with 16-bit pixels copied as they are, rows packed one
    // after another (they must already be in the surface's format); none when it cannot be
    // made or locked.
    IDirectDrawSurface7* CreateSurfaceFromPixels(IDirectDraw7* dd, int width, int height, const WORD* pixels,
                                                 int memoryMode);

    // The format of a file by its first 256 and last 64 bytes: KZIMAGE_TGA (with the
    // version 2 footer), KZIMAGE_BMP, KZIMAGE_PSD, KZIMAGE_PCX (version 5, run-length) or
    // KZIMAGE_JPEG (with the JFIF marker), tested in that order; KZIMAGE_DETECT for none.
    int DetectType(DWORD size, const BYTE* bytes);
    // Decodes a file held in memory without making a surface: the decoder holding the
    // picture, or null when the type is unknown or the file is refused.
    std::unique_ptr<CKZImage> Decode(DWORD size, const BYTE* bytes, int imageType);
    // The whole file at a Windows-style path; false when it cannot be opened or read whole.
    static bool ReadFile(const char* path, std::vector<BYTE>& bytes);

    // A new decoder for types 1 to 5; null for any other.
    static std::unique_ptr<CKZImage> CreateDecoder(int imageType);
};
