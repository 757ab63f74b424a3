/*
 * Keeps a row-major grid of tile values and draws the part of it that a scrolling view shows,
 * handing each cell's value to the tile set. Create sizes the grid, directly or from ReadFrom, and
 * Measure then derives the pixel size and visible counts that scrolling and drawing rely on. The
 * view is in world pixels, while the draw origin says where its corner lands on the destination.
 * Loading and saving handle the cells first and the tile set's animations after them, in the same
 * file.
 */
#include "stage/map/CKZTileMap.h"

#include "engine/app/KZLog.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Platform.h"
#include "stage/map/CKZTileSet.h"
#include "stage/map/MapFileIO.h"

#include <algorithm>
#include <climits>
#include <new>

namespace {

// Visible counts are held to what any destination could show.
constexpr long long kMaxVisible = 1 << 16;

// Rounds up, so a partly shown tile counts: 640 pixels of 48-pixel tiles give 687 / 48 = 14. A
// tile size of zero gives 0 instead of a division by it.
int Ceiling(int a, int b) { return b > 0 && a > 0 ? (a + b - 1) / b : 0; }

int Held(long long v, long long lo, long long hi) { return static_cast<int>(std::clamp(v, lo, hi)); }

}  // namespace

CKZTileMap::CKZTileMap(CKZTileSet* tileSet, CKZDirectDraw* device) : m_pDevice(device), m_pTileSet(tileSet) {
    KZLog("[CKZTileMap] Constructor.\n");
    if (device) {
        m_nScreenWidth = device->m_nWidth;
        m_nScreenHeight = device->m_nHeight;
    }
    Measure();
}

CKZTileMap::~CKZTileMap() {
    // Both pointers are borrowed; the tile set and the device are not deleted here.
    m_pDevice = nullptr;
    m_pTileSet = nullptr;
    KZLog("[CKZTileMap] Destructor.\n");
}

// Tile size from the tile set, pixel size and visible cells from it.
void CKZTileMap::Measure() {
    m_nTileWidth = m_pTileSet ? m_pTileSet->m_nTileWidth : 0;
    m_nTileHeight = m_pTileSet ? m_pTileSet->m_nTileHeight : 0;
    m_nPixelWidth = Held(static_cast<long long>(m_nCols) * m_nTileWidth, 0, INT_MAX);
    m_nPixelHeight = Held(static_cast<long long>(m_nRows) * m_nTileHeight, 0, INT_MAX);
    // Counts from SetVisibleSize or SetDrawRect are overwritten here, so those calls belong after
    // Create, a load or SetTileSet.
    m_nVisibleCols = Ceiling(m_nScreenWidth, m_nTileWidth);
    m_nVisibleRows = Ceiling(m_nScreenHeight, m_nTileHeight);
}

int CKZTileMap::Create(int columns, int rows, int fill) {
    // The product is widened first, so that a huge size is refused rather than overflowing int.
    if (columns <= 0 || rows <= 0 || static_cast<long long>(columns) * rows > kMaxCells) return 0;
    if (static_cast<long long>(columns) * m_nTileWidth > kMaxPixelSide ||
        static_cast<long long>(rows) * m_nTileHeight > kMaxPixelSide)
        return 0;
    // The sizes change only once the cells exist, so a refused size or failed allocation leaves
    // the old grid usable.
    if (!AllocCells(columns * rows, fill)) return 0;
    m_nCols = columns;
    m_nRows = rows;
    m_nCellCount = columns * rows;
    Measure();
    return 1;
}

int CKZTileMap::AllocCells(int count, int fill) {
    if (count < 0 || count > kMaxCells) return 0;
    std::vector<CKZTile> cells;
    try {
        cells.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (CKZTile& c : cells) c.SetValue(fill);
    m_aCells = std::move(cells);
    return 1;
}

int CKZTileMap::LoadFile(const char* path) {
    if (!path) return 0;
    std::FILE* file = platform::OpenFile(path, "rb");
    if (!file) return 0;
    int result = ReadFrom(file);
    // ReadAnims continues from where the cells ended; without a tile set the animations stay
    // unread and the cells alone decide the result.
    if (result == 1 && m_pTileSet) result = m_pTileSet->ReadAnims(file);
    std::fclose(file);
    return result;
}

int CKZTileMap::ReadFrom(std::FILE* file) {
    std::uint32_t columns = 0, rows = 0;
    if (!mapio::ReadU32(file, columns) || !mapio::ReadU32(file, rows)) return 0;
    // Both values then fit the casts to int, and their product fits 64 bits.
    if (columns > INT_MAX || rows > INT_MAX) return 0;
    // A size the file cannot hold is refused before anything is made for it.
    if (!mapio::Holds(file, std::uint64_t{columns} * rows, 4)) return 0;
    if (!Create(static_cast<int>(columns), static_cast<int>(rows), 0)) return 0;
    // The new grid is already in place here, so a short read returns 0 with the unread cells still
    // 0.
    for (CKZTile& cell : m_aCells)
        if (!cell.Read(file)) return 0;
    return 1;
}

int CKZTileMap::SaveFile(const char* path) {
    if (!path) return 0;
    std::FILE* file = platform::OpenFile(path, "wb");
    if (!file) return 0;
    int result = WriteTo(file);
    if (result == 1 && m_pTileSet) result = m_pTileSet->WriteAnims(file);
    // Buffered bytes may be written only at the close, so a failure there fails the save.
    if (std::fclose(file) != 0) result = 0;
    return result;
}

int CKZTileMap::WriteTo(std::FILE* file) {
    if (!mapio::WriteU32(file, static_cast<std::uint32_t>(m_nCols)) ||
        !mapio::WriteU32(file, static_cast<std::uint32_t>(m_nRows)))
        return 0;
    for (CKZTile& cell : m_aCells)
        if (!cell.Write(file)) return 0;
    return 1;
}

void CKZTileMap::Clear() { Fill(0); }

void CKZTileMap::Fill(int v) {
    for (CKZTile& cell : m_aCells) cell.SetValue(v);
}

// From the cell under the view's corner, one more row and column than are visible, so that a
// view between two cells still fills the draw area. A view outside the map (negative, or
// beyond its size) starts at the cell it names modulo the map.
void CKZTileMap::Draw(CKZSurface* dest, CKZSurface* spare, int wrap) {
    if (!m_pTileSet || !dest || m_nCols <= 0 || m_nRows <= 0 || m_nTileWidth <= 0 || m_nTileHeight <= 0) return;
    const long long tw = m_nTileWidth, th = m_nTileHeight;
    // With 32-pixel tiles and the origin at 0, a view x of 70 gives column 2 drawn from -6; a view
    // x of -10 gives column -1 drawn from -22, which wrapping turns into the last column.
    const long long firstCol = mapio::FloorDiv(m_nViewX, tw), firstRow = mapio::FloorDiv(m_nViewY, th);
    const long long left = m_nOriginX - mapio::Mod(m_nViewX, tw), top = m_nOriginY - mapio::Mod(m_nViewY, th);
    for (long long i = 0; i <= m_nVisibleRows; ++i) {
        long long row = firstRow + i;
        if (wrap)
            row = mapio::Mod(row, m_nRows);
        else if (row >= m_nRows)
            break;
        if (row < 0) continue;
        const int y = Held(top + i * th, INT_MIN, INT_MAX);
        for (long long j = 0; j <= m_nVisibleCols; ++j) {
            long long col = firstCol + j;
            if (wrap)
                col = mapio::Mod(col, m_nCols);
            else if (col >= m_nCols)
                break;
            if (col < 0) continue;
            const int value = m_aCells[static_cast<std::size_t>(row * m_nCols + col)].GetValue();
            m_pTileSet->DrawTile(Held(left + j * tw, INT_MIN, INT_MAX), y, dest, spare, value);
        }
    }
}

void CKZTileMap::DrawWrapped(CKZSurface* dest) { Draw(dest, nullptr, 1); }

void CKZTileMap::DrawClip(CKZSurface* dest, const RECT* clip) {
    if (!dest || !clip) return;
    // Only the clip changes for this draw: the cells keep the positions that the view and origin
    // give them.
    const RECT saved = dest->m_rcClip;
    dest->SetClipRect(clip);
    Draw(dest, nullptr, 1);
    dest->m_rcClip = saved;
}

void CKZTileMap::TickTileSet() {
    if (m_pTileSet) m_pTileSet->Tick();
}

void CKZTileMap::SetViewPos(int x, int y) {
    m_nViewX = x;
    m_nViewY = y;
}

// Towards 0: stops there, or with wrapping on comes in again from the far end.
void CKZTileMap::ScrollUp(int n) {
    const long long y = static_cast<long long>(m_nViewY) - n;
    // With wrapping, a view y of 10 moved up by 30 is -20, which in a map 960 pixels high becomes
    // 940. One height is added at most; Draw reduces whatever still lies outside.
    m_nViewY = Held(y < 0 ? (m_bWrap ? m_nPixelHeight + y : 0) : y, INT_MIN, INT_MAX);
}

void CKZTileMap::ScrollLeft(int n) {
    const long long x = static_cast<long long>(m_nViewX) - n;
    m_nViewX = Held(x < 0 ? (m_bWrap ? m_nPixelWidth + x : 0) : x, INT_MIN, INT_MAX);
}

// Away from 0: stops where the screen shows the far edge, or with wrapping on goes round.
void CKZTileMap::ScrollDown(int n) {
    long long y = static_cast<long long>(m_nViewY) + n;
    if (m_bWrap) {
        if (y >= m_nPixelHeight) y -= m_nPixelHeight;
    } else {
        // A map smaller than the screen gets a limit of 0 rather than a negative one.
        y = std::min<long long>(y, std::max(m_nPixelHeight - m_nScreenHeight, 0));
    }
    m_nViewY = Held(y, INT_MIN, INT_MAX);
}

void CKZTileMap::ScrollRight(int n) {
    long long x = static_cast<long long>(m_nViewX) + n;
    if (m_bWrap) {
        if (x >= m_nPixelWidth) x -= m_nPixelWidth;
    } else {
        x = std::min<long long>(x, std::max(m_nPixelWidth - m_nScreenWidth, 0));
    }
    m_nViewX = Held(x, INT_MIN, INT_MAX);
}

void CKZTileMap::SetVisibleSize(int columns, int rows) {
    m_nVisibleCols = Held(columns, 0, kMaxVisible);
    m_nVisibleRows = Held(rows, 0, kMaxVisible);
}

void CKZTileMap::SetDrawRect(const RECT* rect) {
    if (!rect) return;
    m_nOriginX = rect->left;
    m_nOriginY = rect->top;
    // The extra tile covers a partial one: a width of 100 with 32-pixel tiles gives 3 + 1 = 4. A
    // tile size of zero keeps the earlier count.
    if (m_nTileWidth > 0)
        m_nVisibleCols = Held((static_cast<long long>(rect->right) - rect->left) / m_nTileWidth + 1, 0, kMaxVisible);
    if (m_nTileHeight > 0)
        m_nVisibleRows = Held((static_cast<long long>(rect->bottom) - rect->top) / m_nTileHeight + 1, 0, kMaxVisible);
}

void CKZTileMap::TileRect(RECT* out, int column, int row) {
    if (!out) return;
    // The draw origin set by SetDrawRect is not part of this rectangle.
    const long long left = static_cast<long long>(column) * m_nTileWidth - m_nViewX;
    const long long top = static_cast<long long>(row) * m_nTileHeight - m_nViewY;
    *out = RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + m_nTileWidth),
                static_cast<LONG>(top + m_nTileHeight)};
}

int CKZTileMap::GetTile(int column, int row) const {
    if (column < 0 || row < 0 || column >= m_nCols || row >= m_nRows) return 0;
    return m_aCells[static_cast<std::size_t>(row) * m_nCols + column].GetValue();
}

// The pointer goes stale when AllocCells swaps in new cells, as Create and a load do.
CKZTile* CKZTileMap::GetCell(int column, int row) {
    if (column < 0 || row < 0 || column >= m_nCols || row >= m_nRows) return nullptr;
    return &m_aCells[static_cast<std::size_t>(row) * m_nCols + column];
}

void CKZTileMap::SetTile(int column, int row, int v) {
    if (CKZTile* cell = GetCell(column, row)) cell->SetValue(v);
}

void CKZTileMap::SetTileSet(CKZTileSet* tileSet) {
    m_pTileSet = tileSet;
    // The cells stay, but their pixel extent and the visible counts follow the new tile size.
    Measure();
}
