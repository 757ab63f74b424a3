/*
 * Takes a file from disk to decoded pixels. ReadFile loads the bytes; Decode settles the type, by
 * content when the caller leaves it open, then runs one decoder and takes the picture out of it.
 * DetectType asks a short-lived decoder of each format in turn, so a new format needs a case in
 * CreateDecoder and a place in that list.
 */
#include "engine/image/CKZImageLoader.h"

#include "engine/image/CKZFile.h"
#include "engine/image/CKZImageBMP.h"
#include "engine/image/CKZImageJPG.h"
#include "engine/image/CKZImagePCX.h"
#include "engine/image/CKZImagePSD.h"
#include "engine/image/CKZImageTGA.h"

#include <algorithm>

CKZImageLoader::~CKZImageLoader() = default;

std::unique_ptr<CKZImage> CKZImageLoader::CreateDecoder(int imageType) {
    switch (imageType) {
        case KZIMAGE_BMP:
            return std::make_unique<CKZImageBMP>();
        case KZIMAGE_PSD:
            return std::make_unique<CKZImagePSD>();
        case KZIMAGE_TGA:
            return std::make_unique<CKZImageTGA>();
        case KZIMAGE_PCX:
            return std::make_unique<CKZImagePCX>();
        case KZIMAGE_JPEG:
            return std::make_unique<CKZImageJPG>();
        default:
            return nullptr;
    }
}

int CKZImageLoader::DetectType(DWORD size, const BYTE* bytes) {
    if (!bytes || size == 0) return KZIMAGE_DETECT;
    const int headLength = static_cast<int>(std::min<DWORD>(size, 256));
    const int tailLength = static_cast<int>(std::min<DWORD>(size, 64));
    // Below 64 bytes the tail is the whole file, so the subtraction cannot wrap.
    const BYTE* tail = bytes + (size - static_cast<DWORD>(tailLength));
    // Targa first: its header has no signature, only the footer tells it apart.
    for (int type : {KZIMAGE_TGA, KZIMAGE_BMP, KZIMAGE_PSD, KZIMAGE_PCX, KZIMAGE_JPEG})
        if (CreateDecoder(type)->IsType(bytes, headLength, tail, tailLength)) return type;
    return KZIMAGE_DETECT;
}

std::unique_ptr<KZPixels> CKZImageLoader::Decode(DWORD size, const BYTE* bytes, int imageType) {
    if (imageType == KZIMAGE_DETECT) imageType = DetectType(size, bytes);
    if (imageType == KZIMAGE_DETECT) {
        OutputDebugStringA("Unsupported Image type.");
        return nullptr;
    }
    std::unique_ptr<CKZImage> image = CreateDecoder(imageType);
    // A type named by the caller skips detection: one outside 1 to 5 gets no decoder and gives
    // null without the debugger line.
    if (!image || !bytes || !image->Decode(size, bytes)) return nullptr;
    return std::make_unique<KZPixels>(image->TakePicture());
}

bool CKZImageLoader::ReadFile(const char* path, std::vector<BYTE>& bytes) {
    CKZFile file;
    if (file.OpenRead(path) != 0) return false;
    const DWORD size = file.GetSize();
    // Tested before the buffer grows. GetSize reports files of 4 GiB and more as the largest
    // DWORD, so they stop here too.
    if (size > kMaxFileBytes) return false;
    bytes.resize(size);
    // A read error gives 0 and a file that has shrunk gives less than size, so both fail the
    // comparison. An empty file passes it, 0 against 0.
    const bool whole = file.Read(bytes.data(), size) == size;
    file.Close();
    return whole;
}
