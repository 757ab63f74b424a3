#include "engine/image/CKZImageLoader.h"

#include "engine/image/CKZFile.h"
#include "engine/image/CKZImageBMP.h"
#include "engine/image/CKZImageJPG.h"
#include "engine/image/CKZImagePCX.h"
#include "engine/image/CKZImagePSD.h"
#include "engine/image/CKZImageTGA.h"

#include <algorithm>
#include <cstring>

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
    const BYTE* tail = bytes + (size - static_cast<DWORD>(tailLength));
    // Targa first: its header has no signature, only the footer tells it apart.
    for (int type : {KZIMAGE_TGA, KZIMAGE_BMP, KZIMAGE_PSD, KZIMAGE_PCX, KZIMAGE_JPEG})
        if (CreateDecoder(type)->IsType(bytes, headLength, tail, tailLength)) return type;
    return KZIMAGE_DETECT;
}

IDirectDrawSurface7* CKZImageLoader::LoadFile(IDirectDraw7* dd, const char* path, int memoryMode, int imageType) {
    std::vector<BYTE> bytes;
    if (!ReadFile(path, bytes)) return nullptr;
    return LoadFromMemory(dd, static_cast<DWORD>(bytes.size()), bytes.data(), memoryMode, imageType);
}

IDirectDrawSurface7* CKZImageLoader::LoadFromMemory(IDirectDraw7* dd, DWORD size, const BYTE* bytes, int memoryMode,
                                                    int imageType) {
    if (imageType == KZIMAGE_DETECT) imageType = DetectType(size, bytes);
    if (imageType == KZIMAGE_DETECT) {
        OutputDebugStringA("Unsupported Image type.");
        return nullptr;
    }
    std::unique_ptr<CKZImage> image = CreateDecoder(imageType);
    return image ? image->Load(dd, size, bytes, memoryMode) : nullptr;
}

IDirectDrawSurface7* CKZImageLoader::CreateSurfaceFromPixels(IDirectDraw7* dd, int width, int height,
                                                             const WORD* pixels, int memoryMode) {
    if (!pixels) return nullptr;
    IDirectDrawSurface7* surface = CKZImage::NewSurface(dd, width, height, memoryMode);
    if (!surface) return nullptr;
    DDSURFACEDESC2 locked{};
    locked.dwSize = sizeof locked;
    // The words go in unconverted, so only a 16-bit surface can take them.
    if (surface->Lock(nullptr, &locked, DDLOCK_WAIT, nullptr) != DD_OK) {
        surface->Release();
        return nullptr;
    }
    if (locked.ddpfPixelFormat.dwRGBBitCount != 16) {
        surface->Unlock(nullptr);
        surface->Release();
        return nullptr;
    }
    for (int row = 0; row < height; ++row)
        std::memcpy(static_cast<BYTE*>(locked.lpSurface) + static_cast<std::ptrdiff_t>(row) * locked.lPitch,
                    pixels + static_cast<std::ptrdiff_t>(row) * width, static_cast<std::size_t>(width) * 2);
    surface->Unlock(nullptr);
    return surface;
}

std::unique_ptr<CKZImage> CKZImageLoader::Decode(DWORD size, const BYTE* bytes, int imageType) {
    if (imageType == KZIMAGE_DETECT) imageType = DetectType(size, bytes);
    if (imageType == KZIMAGE_DETECT) {
        OutputDebugStringA("Unsupported Image type.");
        return nullptr;
    }
    std::unique_ptr<CKZImage> image = CreateDecoder(imageType);
    if (!image || !bytes || !image->Decode(size, bytes)) return nullptr;
    return image;
}

bool CKZImageLoader::ReadFile(const char* path, std::vector<BYTE>& bytes) {
    CKZFile file;
    if (file.OpenRead(path) != 0) return false;
    const DWORD size = file.GetSize();
    if (size > kMaxFileBytes) return false;
    bytes.resize(size);
    const bool whole = file.Read(bytes.data(), size) == size;
    file.Close();
    return whole;
}
