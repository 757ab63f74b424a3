// One picture that scrolls sideways around itself without end: the stage's two extra layers
// and the main menu's sky. The picture is shown shifted by the x offset, and what leaves the
// right edge comes back at the left.
#pragma once

class CKZDirectDraw;
class CKZSurface;

class CKZScrollImage {
public:
    CKZScrollImage();
    virtual ~CKZScrollImage();
    CKZScrollImage(const CKZScrollImage&) = delete;
    CKZScrollImage& operator=(const CKZScrollImage&) = delete;

    // Opaque draws at (0, 0) of the destination; the second form with gaps 0.
    virtual void Draw(int gapX, int gapY, CKZSurface* dest);
    virtual void Draw(CKZSurface* dest);
    // Colour-keyed draws at (0, 0), or at (x, y) of the destination.
    virtual void DrawKey(int gapX, int gapY, CKZSurface* dest);
    virtual void DrawKey(int gapX, int gapY, CKZSurface* dest, int x, int y);

    // -1 without a device, -2 without a path, -3 when no surface can be made, else the
    // picture load's result (1, or negative when the file cannot be read). The picture is
    // owned from then on, loaded or not.
    int Load(CKZDirectDraw* device, const char* path, int memoryMode);

    // The x offset moves by n and stays inside the picture's width. Without a picture the
    // offset stays where it is.
    void ScrollForward(int n);
    void ScrollBack(int n);

    int m_nOffsetX = 0;
    int m_nOffsetY = 0;  // nothing moves it: the pictures scroll only sideways
    CKZSurface* m_pImage = nullptr;
    int m_bOwnImage = 0;

private:
    void DrawParts(int gapX, int gapY, CKZSurface* dest, int x, int y, bool keyed);
    void MoveBy(long long n);
};
