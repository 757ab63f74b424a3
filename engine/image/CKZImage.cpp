#include "engine/image/CKZImage.h"

#include "engine/display/CKZSurface.h"

#include <algorithm>
#include <cstring>

CKZImage::CKZImage() = default;
CKZImage::~CKZImage() {
    if (m_pSurface) m_pSurface->Release();
}

IDirectDrawSurface7* CKZImage::Load(IDirectDraw7* dd, std::size_t size, const BYTE* bytes, int memoryMode) {
    if (!dd || !bytes || !Decode(size, bytes)) return nullptr;
    return DrawToSurface(dd, memoryMode);
}

IDirectDrawSurface7* CKZImage::NewSurface(IDirectDraw7* dd, int width, int height, int memoryMode) {
    if (!dd || width <= 0 || height <= 0) return nullptr;
    DDSURFACEDESC2 desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwWidth = static_cast<DWORD>(width);
    desc.dwHeight = static_cast<DWORD>(height);
    desc.ddsCaps.dwCaps = CKZSurface::MemoryCaps(memoryMode);
    IDirectDrawSurface7* surface = nullptr;
    if (dd->CreateSurface(&desc, &surface, nullptr) != DD_OK) return nullptr;
    return surface;
}

bool CKZImage::CreateSurface(IDirectDraw7* dd, int memoryMode) {
    if (m_pSurface) m_pSurface->Release();
    m_pSurface = NewSurface(dd, m_nWidth, m_nHeight, memoryMode);
    return m_pSurface != nullptr;
}

IDirectDrawSurface7* CKZImage::DrawToSurface(IDirectDraw7* dd, int memoryMode) {
    bool drawn = false;
    if (CreateSurface(dd, memoryMode)) {
        DDSURFACEDESC2 desc{};
        desc.dwSize = sizeof desc;
        if (m_pSurface->Lock(nullptr, &desc, DDLOCK_WAIT, nullptr) == DD_OK) {
            const DDPIXELFORMAT& f = desc.ddpfPixelFormat;
            const platform::DibTarget target{desc.lpSurface,
                                             desc.lPitch,
                                             static_cast<int>(desc.dwWidth),
                                             static_cast<int>(desc.dwHeight),
                                             static_cast<int>(f.dwRGBBitCount),
                                             f.dwRBitMask,
                                             f.dwGBitMask,
                                             f.dwBBitMask};
            drawn = DrawTo(target);
            m_pSurface->Unlock(nullptr);
        }
    }
    m_Pixels.clear();
    m_Pixels.shrink_to_fit();
    m_pBitmapInfo.reset();
    IDirectDrawSurface7* surface = m_pSurface;
    m_pSurface = nullptr;
    if (!drawn && surface) {
        surface->Release();
        surface = nullptr;
    }
    return surface;
}

bool CKZImage::SetSize(std::int64_t width, std::int64_t height, int bitsPerPixel) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return false;
    const std::size_t rowSize = (static_cast<std::size_t>(width) * (bitsPerPixel / 8) + 3) / 4 * 4;
    if (rowSize * static_cast<std::size_t>(height) > kMaxPixelBytes) return false;
    m_nWidth = static_cast<int>(width);
    m_nHeight = static_cast<int>(height);
    m_nBitsPerPixel = static_cast<BYTE>(bitsPerPixel);
    m_nRowSize = rowSize;
    m_Pixels.assign(rowSize * static_cast<std::size_t>(height), 0);
    return true;
}

void CKZImage::BuildBitmapInfo() {
    m_pBitmapInfo = std::make_unique<BITMAPINFO>();
    std::memset(m_pBitmapInfo.get(), 0, sizeof(BITMAPINFO));
    BITMAPINFOHEADER& h = m_pBitmapInfo->bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = m_nWidth;
    h.biHeight = m_bTopDown ? -m_nHeight : m_nHeight;
    h.biPlanes = 1;
    h.biBitCount = m_nBitsPerPixel;
}

bool CKZImage::DrawTo(const platform::DibTarget& target) const {
    if (m_Pixels.empty() || !target.bits) return false;
    if (!m_bRawRows) {
        if (!m_pBitmapInfo) return false;
        return platform::DrawDib(target, m_nWidth, m_nHeight, m_Pixels.data(), m_pBitmapInfo.get()) != GDI_ERROR;
    }
    // Already in the surface's 16-bit format: the first width x 2 bytes of each stored row.
    if (target.bitsPerPixel != 16 || RowSize() < static_cast<std::size_t>(m_nWidth) * 2) return false;
    const int rows = std::min(m_nHeight, target.height);
    const std::size_t bytes = static_cast<std::size_t>(std::min(m_nWidth, target.width)) * 2;
    for (int y = 0; y < rows; ++y)
        std::memcpy(static_cast<BYTE*>(target.bits) + static_cast<std::ptrdiff_t>(y) * target.pitch,
                    m_Pixels.data() + static_cast<std::size_t>(y) * RowSize(), bytes);
    return true;
}
