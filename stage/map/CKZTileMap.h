// A grid of cells drawn from a tile set, with a view (the world pixel at the draw area's
// top-left corner) that scrolls and wraps.
#pragma once

#include "stage/map/CKZTile.h"
#include "platform/Win32.h"

#include <cstdio>
#include <vector>

class CKZDirectDraw;
class CKZSurface;
class CKZTileSet;

class CKZTileMap {
public:
    // Map sizes beyond these are refused: their pixel sizes would not fit the view arithmetic.
    static constexpr int kMaxCells = 1 << 22;
    static constexpr int kMaxPixelSide = 1 << 24;

    CKZTileMap(CKZTileSet* tileSet, CKZDirectDraw* device);
    virtual ~CKZTileMap();
    CKZTileMap(const CKZTileMap&) = delete;
    CKZTileMap& operator=(const CKZTileMap&) = delete;

    // Sets the size and makes cells of value `fill`; 0 for a size of no cells or beyond the limits.
    virtual int Create(int columns, int rows, int fill);
    // Reads the map file: sizes, cells, then the tile set's animations. 1 on success; 0 for
    // no path, a file that cannot be opened or one that ends early.
    virtual int LoadFile(const char* path);
    virtual int ReadFrom(std::FILE* file);
    virtual int SaveFile(const char* path);
    virtual int WriteTo(std::FILE* file);
    virtual void Clear();
    virtual void Fill(int v);
    // Draws the visible cells from the view; with wrap 0 nothing is drawn past the last column
    // or row, else the map repeats in both directions.
    virtual void Draw(CKZSurface* dest, CKZSurface* spare, int wrap);
    virtual void DrawWrapped(CKZSurface* dest);
    virtual void DrawClip(CKZSurface* dest, const RECT* clip);
    virtual void TickTileSet();
    virtual void SetViewPos(int x, int y);
    virtual int GetViewX() const { return m_nViewX; }
    virtual int GetViewY() const { return m_nViewY; }
    virtual void ScrollUp(int n);
    virtual void ScrollDown(int n);
    virtual void ScrollLeft(int n);
    virtual void ScrollRight(int n);
    virtual void SetVisibleSize(int columns, int rows);
    virtual void SetDrawRect(const RECT* rect);
    // The cell's rectangle relative to the view.
    virtual void TileRect(RECT* out, int column, int row);
    // The cell value, 0 outside the grid.
    virtual int GetTile(int column, int row) const;
    virtual CKZTile* GetCell(int column, int row);
    // Ignored outside the grid.
    virtual void SetTile(int column, int row, int v);
    virtual void SetTileSet(CKZTileSet* tileSet);
    virtual int AllocCells(int count, int fill);
    virtual int GetCols() const { return m_nCols; }
    virtual int GetRows() const { return m_nRows; }
    virtual int GetCellCount() const { return m_nCellCount; }
    virtual int GetPixelWidth() const { return m_nPixelWidth; }
    virtual int GetPixelHeight() const { return m_nPixelHeight; }
    virtual int GetTileWidth() const { return m_nTileWidth; }
    virtual int GetTileHeight() const { return m_nTileHeight; }
    virtual int GetScreenWidth() const { return m_nScreenWidth; }
    virtual int GetScreenHeight() const { return m_nScreenHeight; }
    virtual int GetVisibleCols() const { return m_nVisibleCols; }
    virtual int GetVisibleRows() const { return m_nVisibleRows; }

    void SetWrap(int flag) { m_bWrap = flag; }

    int m_nViewX = 0;
    int m_nViewY = 0;
    int m_nCols = 0;
    int m_nRows = 0;
    int m_nTileWidth = 0;
    int m_nTileHeight = 0;
    int m_nPixelWidth = 0;
    int m_nPixelHeight = 0;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    int m_nVisibleCols = 0;
    int m_nVisibleRows = 0;
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nCellCount = 0;
    std::vector<CKZTile> m_aCells;  // row-major
    CKZDirectDraw* m_pDevice = nullptr;
    CKZTileSet* m_pTileSet = nullptr;
    int m_bWrap = 0;

private:
    void Measure();
    void Scroll(int& view, long long n, int extent, int screen);
};
