#include "stage/map/CKZScrollImage.h"

#include "engine/app/KZLog.h"
#include "engine/display/CKZSurface.h"

#include <new>

CKZScrollImage::CKZScrollImage() { KZLog("[CKZScrollImage] Constructor.\n"); }

CKZScrollImage::~CKZScrollImage() {
    if (m_bOwnImage) delete m_pImage;
    m_pImage = nullptr;
}

int CKZScrollImage::Load(CKZDirectDraw* device, const char* path, int memoryMode) {
    if (!device) return -1;
    if (!path) return -2;
    if (m_bOwnImage) delete m_pImage;
    m_pImage = nullptr;
    m_bOwnImage = 0;
    CKZSurface* image = new (std::nothrow) CKZSurface();
    if (!image) return -3;
    m_pImage = image;
    m_bOwnImage = 1;
    return image->LoadImage(device, path, memoryMode);
}

// The offset is kept inside 0..width - 1 whatever the step: a step of a whole width or more
// (or one that goes the other way) still lands on the column it names.
void CKZScrollImage::MoveBy(long long n) {
    const long long width = m_pImage ? m_pImage->m_nWidth : 0;
    if (width <= 0) return;
    long long x = (m_nOffsetX + n) % width;
    if (x < 0) x += width;
    m_nOffsetX = static_cast<int>(x);
}

void CKZScrollImage::ScrollForward(int n) { MoveBy(n); }

void CKZScrollImage::ScrollBack(int n) { MoveBy(-static_cast<long long>(n)); }

// Four blits place the picture shifted by the offsets, wrapping around both edges: the
// bottom-right part at the top-left, the bottom-left part right of it, the top-right part
// below, and the top-left part at the offset.
void CKZScrollImage::DrawParts(int gapX, int gapY, CKZSurface* dest, int x, int y, bool keyed) {
    if (!m_pImage || !dest) return;
    const int w = m_pImage->m_nWidth, h = m_pImage->m_nHeight;
    const int ox = m_nOffsetX, oy = m_nOffsetY;
    struct Part {
        RECT source;
        int x, y;
    };
    const Part parts[4] = {
        {{w - ox, h - oy, w, h}, x, y},
        {{0, h - oy, w - ox, h}, x + ox + gapX, y},
        {{w - ox, 0, w, h - oy}, x, y + oy + gapY},
        {{0, 0, w - ox, h - oy}, x + ox, y + oy},
    };
    for (const Part& p : parts) {
        RECT r = p.source;
        if (keyed)
            m_pImage->BltKey(dest, p.x, p.y, &r);
        else
            m_pImage->Blt(dest, p.x, p.y, &r);
    }
}

void CKZScrollImage::Draw(int gapX, int gapY, CKZSurface* dest) { DrawParts(gapX, gapY, dest, 0, 0, false); }

void CKZScrollImage::Draw(CKZSurface* dest) { DrawParts(0, 0, dest, 0, 0, false); }

void CKZScrollImage::DrawKey(int gapX, int gapY, CKZSurface* dest) { DrawParts(gapX, gapY, dest, 0, 0, true); }

void CKZScrollImage::DrawKey(int gapX, int gapY, CKZSurface* dest, int x, int y) {
    DrawParts(gapX, gapY, dest, x, y, true);
}
