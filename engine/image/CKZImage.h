// The base of the picture decoders: one picture file in, a device-independent bitmap out,
// which is then drawn into a new surface in the surface's own pixel format.
#pragma once

#include "platform/Dib.h"
#include "platform/DirectDraw.h"

#include <cstddef>
#include <memory>
#include <vector>

// Image types, as the loader's callers name them.
enum KZImageType {
    KZIMAGE_DETECT = 0,
    KZIMAGE_BMP = 1,
    KZIMAGE_PSD = 2,
    KZIMAGE_TGA = 3,
    KZIMAGE_PCX = 4,
    KZIMAGE_JPEG = 5,
};

class CKZImage {
public:
    // Nothing in a picture file may make us hold more than this: each side at most
    // kMaxSide pixels, the decoded rows at most kMaxPixelBytes.
    static constexpr int kMaxSide = 16384;
    static constexpr std::size_t kMaxPixelBytes = std::size_t{64} << 20;

    CKZImage();
    virtual ~CKZImage();
    CKZImage(const CKZImage&) = delete;
    CKZImage& operator=(const CKZImage&) = delete;

    // 1 when the first bytes (up to 256) and the last bytes (up to 64) of a file are this
    // decoder's format, else 0. A file too short for a test does not match it.
    virtual int IsType(const BYTE* head, int headLength, const BYTE* tail, int tailLength) = 0;
    // Decodes a whole file held in memory into the picture; false when the file is refused.
    // Every size, count and offset in it is checked against the file and the buffers first.
    virtual bool Decode(std::size_t size, const BYTE* bytes) = 0;

    // Decodes the file and draws the picture into a new width x height surface in the memory
    // mode (0 video, 1 system, other: either): the surface, owned by the caller, or none.
    // Pixels and bitmap information are freed either way.
    IDirectDrawSurface7* Load(IDirectDraw7* dd, std::size_t size, const BYTE* bytes, int memoryMode);

    // A new width x height off-screen surface in the memory mode, or none.
    static IDirectDrawSurface7* NewSurface(IDirectDraw7* dd, int width, int height, int memoryMode);

    // Draws the decoded picture into surface memory: through the colour conversion of a DIB,
    // or, for pictures already in the surface's format, row by row as stored. False when the
    // drawing fails.
    bool DrawTo(const platform::DibTarget& target) const;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetBitsPerPixel() const { return m_nBitsPerPixel; }
    int IsTopDown() const { return m_bTopDown; }
    int IsRawRows() const { return m_bRawRows; }
    const std::vector<BYTE>& GetPixels() const { return m_Pixels; }
    const BITMAPINFO* GetBitmapInfo() const { return m_pBitmapInfo.get(); }

protected:
    // Stores the size and allocates height rows of (bits / 8) x width bytes, each raised to
    // the next multiple of 4, all 0. False for a size out of bounds.
    bool SetSize(std::int64_t width, std::int64_t height, int bitsPerPixel);
    // A bitmap information for the stored size: header size 40, width, height (negated when
    // top-down), one plane, the bits per pixel; everything else and every colour 0.
    void BuildBitmapInfo();
    std::size_t RowSize() const { return m_nRowSize; }
    BYTE* Row(int y) { return m_Pixels.data() + static_cast<std::size_t>(y) * m_nRowSize; }
    // A new off-screen surface of the picture's size in the memory mode; false when none is made.
    bool CreateSurface(IDirectDraw7* dd, int memoryMode);
    // Draws the picture into the new surface and frees pixels and bitmap information: the
    // surface, or none (and the surface released) when drawing fails.
    IDirectDrawSurface7* DrawToSurface(IDirectDraw7* dd, int memoryMode);

    std::unique_ptr<BITMAPINFO> m_pBitmapInfo;
    int m_nWidth = 0;
    int m_nHeight = 0;
    BYTE m_nBitsPerPixel = 0;
    std::vector<BYTE> m_Pixels;
    int m_bTopDown = 0;
    // The rows hold 16-bit pixels in the surface's format, copied in the order they are
    // stored (bit-field BMPs).
    int m_bRawRows = 0;
    IDirectDrawSurface7* m_pSurface = nullptr;  // handed to the caller

private:
    std::size_t m_nRowSize = 0;
};
