// Moving an object through the tile world: the four tile-collided moves and the push out of
// the cells it overlaps, with landing on floors and slopes.
#include "engine/app/KZLog.h"
#include "stage/map/CKZMap.h"
#include "stage/map/MapRecords.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

const TileProperty kNoTile{};

int Sat(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// The middle of a cell's span, as the game halves it.
std::int64_t Middle(LONG from, LONG to) { return (std::int64_t{from} + to) / 2; }

bool WithinColumns(int x, const RECT& cell) { return cell.left <= x && x <= cell.right; }

// How far two spans overlap: the smaller far edge minus the larger near edge.
std::int64_t Overlap(LONG a0, LONG a1, LONG b0, LONG b1) {
    return std::int64_t{std::min(a1, b1)} - std::max(a0, b0);
}

DWORD Entries(const BoundTileList* list) { return list ? std::min<DWORD>(list->nCount, BOUND_TILE_MAX) : 0; }

// A hero moved down (by a move down, or by a ceiling it is in) is held with its y at the game
// view's bottom edge: below it, its body would leave the view, and an object out of the view is
// never moved again. The body stays where the move put it until the boxes are next made from y.
void HoldHeroInView(CKZObject& o) {
    if (o.m_nCategory == CATEGORY_HERO && o.m_pStage && o.m_nY > o.m_pStage->m_rcView[LIST_GAME].bottom)
        o.m_nY = o.m_pStage->m_rcView[LIST_GAME].bottom;
}

}  // namespace

const TileProperty& CKZObject::TileRecord(DWORD tile) const {
    CKZMap* map = m_pStage ? m_pStage->m_pMap : nullptr;
    const TileProperty* record = map ? map->GetpSTileAttr(m_nTargetList, static_cast<int>(tile)) : nullptr;
    return record ? *record : kNoTile;
}

const BoundTileList* CKZObject::BoundTiles(const RECT& rect) const {
    CKZMap* map = m_pStage ? m_pStage->m_pMap : nullptr;
    return map ? map->GetpBoundTileList(m_nTargetList, &rect) : nullptr;
}

void CKZObject::ShiftBy(int dx, int dy) {
    m_nX = Sat(std::int64_t{m_nX} + dx);
    m_nY = Sat(std::int64_t{m_nY} + dy);
    m_rcBody = RECT{Sat(std::int64_t{m_rcBody.left} + dx), Sat(std::int64_t{m_rcBody.top} + dy),
                    Sat(std::int64_t{m_rcBody.right} + dx), Sat(std::int64_t{m_rcBody.bottom} + dy)};
}

void CKZObject::Land() {
    m_byTileBits = CONTACT_GROUND;
    m_wJumpTimer = 0;
    m_bJumpDone = 0;
    m_wAirTime = 0;
    if (m_nCategory == CATEGORY_HERO) m_byAnimMode = 0;
}

void CKZObject::LeaveGround() {
    if (m_wAirTime == 0) {
        m_nGroundX = m_nX;
        m_nGroundY = m_nY;
    }
    if (m_wAirTime < 0xFFFF) ++m_wAirTime;  // a very long fall stays a fall
}

void CKZObject::MoveUp(int distance) {
    std::int64_t d = distance;
    const RECT sweep{m_rcBody.left, Sat(std::int64_t{m_rcBody.top} - d), m_rcBody.right, m_rcBody.top};
    const BoundTileList* list = BoundTiles(sweep);
    for (DWORD i = 0; i < Entries(list); ++i) {
        if (list->nTile[i] == 0) continue;
        const TileProperty& tile = TileRecord(list->nTile[i]);
        const RECT& cell = list->rcCell[i];
        if (!(tile.byFaces & TILE_FACE_BOTTOM)) continue;
        if (Middle(cell.top, cell.bottom) <= m_nY && WithinColumns(m_nX, cell))
            d = std::min(d, std::int64_t{m_rcBody.top} - (std::int64_t{cell.bottom} - tile.byBottomInset));
    }
    ShiftBy(0, Sat(-d));
    if (m_nCategory == CATEGORY_HERO && m_pStage && m_nY < m_pStage->m_rcView[LIST_GAME].top)
        m_nY = m_pStage->m_rcView[LIST_GAME].top;
    // A ceiling the box's top is already in takes it down instead, past the view's bottom in
    // the map's last row.
    HoldHeroInView(*this);
}

void CKZObject::MoveDown(int distance) {
    std::int64_t d = distance;
    std::int64_t lastLimit = 0;
    const RECT sweep{m_rcBody.left, m_rcBody.bottom, m_rcBody.right, Sat(std::int64_t{m_rcBody.bottom} + d)};
    const BoundTileList* list = BoundTiles(sweep);
    for (DWORD i = 0; i < Entries(list); ++i) {
        if (list->nTile[i] == 0) continue;
        const TileProperty& tile = TileRecord(list->nTile[i]);
        const RECT& cell = list->rcCell[i];
        // Landing floors are left to the slope rule of ResolveTileCollision.
        if (!(tile.byFaces & TILE_FACE_TOP) || (tile.byFlags & TILE_LANDING)) continue;
        if (Middle(cell.top, cell.bottom) >= m_nY && WithinColumns(m_nX, cell)) {
            lastLimit = std::int64_t{cell.top} + tile.byTopInset - m_rcBody.bottom;
            d = std::min(d, lastLimit);
        }
    }
    // Only a stop at the floor examined last counts as landing.
    if (d == lastLimit)
        Land();
    else
        LeaveGround();
    if (m_nCategory == CATEGORY_HERO && (m_nAction == 11 || m_nAction == 12) && d < -16) d = 0;
    ShiftBy(0, Sat(d));
    HoldHeroInView(*this);
}

void CKZObject::MoveLeft(int distance) {
    std::int64_t d = distance;
    const RECT sweep{Sat(std::int64_t{m_rcBody.left} - d), m_rcBody.top, m_rcBody.left, m_rcBody.bottom};
    const BoundTileList* list = BoundTiles(sweep);
    for (DWORD i = 1; i < Entries(list); ++i) {  // the first cell is never examined
        if (list->nTile[i] == 0) continue;
        const TileProperty& tile = TileRecord(list->nTile[i]);
        const RECT& cell = list->rcCell[i];
        if (!(tile.byFaces & TILE_FACE_RIGHT)) continue;
        const std::int64_t w = Overlap(m_rcBody.left, m_rcBody.right, cell.left, cell.right);
        const std::int64_t h = Overlap(m_rcBody.top, m_rcBody.bottom, cell.top, cell.bottom);
        if (h < w) return;  // deeper in than beside the wall: no move at all this time
        d = std::min(d, std::int64_t{m_rcBody.left} - (std::int64_t{cell.right} - tile.byRightInset));
    }
    if (d < 1) m_bBlocked = 1;
    ShiftBy(Sat(-d), 0);
    if (m_nCategory == CATEGORY_HERO && m_pStage && m_nX < m_pStage->m_rcView[LIST_GAME].left + 32)
        m_nX = m_pStage->m_rcView[LIST_GAME].left + 32;
}

void CKZObject::MoveRight(int distance) {
    std::int64_t d = distance;
    const RECT sweep{m_rcBody.right, m_rcBody.top, Sat(std::int64_t{m_rcBody.right} + d), m_rcBody.bottom};
    const BoundTileList* list = BoundTiles(sweep);
    for (DWORD i = 1; i < Entries(list); ++i) {  // the first cell is never examined
        if (list->nTile[i] == 0) continue;
        const TileProperty& tile = TileRecord(list->nTile[i]);
        const RECT& cell = list->rcCell[i];
        if (!(tile.byFaces & TILE_FACE_LEFT)) continue;
        const std::int64_t w = Overlap(m_rcBody.left, m_rcBody.right, cell.left, cell.right);
        const std::int64_t h = Overlap(m_rcBody.top, m_rcBody.bottom, cell.top, cell.bottom);
        if (h < w) continue;  // unlike the move left, such a cell is passed over
        d = std::min(d, std::int64_t{cell.left} + tile.byLeftInset - m_rcBody.right);
    }
    if (d < 1) m_bBlocked = 1;
    ShiftBy(Sat(d), 0);
    if (m_nCategory == CATEGORY_HERO && m_pStage && m_nX > m_pStage->m_rcView[LIST_GAME].right)
        m_nX = m_pStage->m_rcView[LIST_GAME].right;
}

void CKZObject::ResolveTileCollision(const BoundTileList* list) {
    for (DWORD i = 1; i < Entries(list); ++i) {  // the first cell is never examined
        if (list->nTile[i] == 0) continue;
        const TileProperty& tile = TileRecord(list->nTile[i]);
        const RECT& cell = list->rcCell[i];
        // Landing floors and slopes.
        if ((tile.byFaces & TILE_FACE_TOP) && (tile.byFlags & TILE_LANDING) && RectsOverlap(&m_rcBody, &cell) &&
            !(m_bOnStairs && (tile.byFlags & TILE_NOT_ON_STAIRS)) && WithinColumns(m_nX, cell) &&
            m_nY <= cell.bottom) {
            // x lies within the cell's columns, so the distance along it is small and positive.
            const std::int64_t h = LandingSurfaceDepth(tile, Sat(std::int64_t{m_nX} - cell.left));
            const std::int64_t depth = std::int64_t{m_rcBody.bottom} - cell.top;
            if (h > depth) {
                LeaveGround();
            } else {
                Land();
                ShiftBy(0, Sat(h - depth));
            }
        }
        // Ceilings.
        if ((tile.byFaces & TILE_FACE_BOTTOM) && RectsOverlap(&m_rcBody, &cell) &&
            Middle(cell.top, cell.bottom) <= m_nY && WithinColumns(m_nX, cell) &&
            Overlap(m_rcBody.top, m_rcBody.bottom, cell.top, cell.bottom) <=
                Overlap(m_rcBody.left, m_rcBody.right, cell.left, cell.right)) {
            // A ceiling in the map's last row could push a hero's body below the view.
            const std::int64_t gap = std::int64_t{cell.bottom} - m_rcBody.top;
            if (tile.byBottomInset <= gap) {
                ShiftBy(0, Sat(gap - tile.byBottomInset));
                HoldHeroInView(*this);
            }
        }
        // Walls: pushed out by a seventh of the way in, less the inset.
        if ((tile.byFaces & TILE_FACE_LEFT) && RectsOverlap(&m_rcBody, &cell) &&
            Middle(cell.left, cell.right) >= m_nX &&
            Overlap(m_rcBody.top, m_rcBody.bottom, cell.top, cell.bottom) >=
                Overlap(m_rcBody.left, m_rcBody.right, cell.left, cell.right)) {
            const std::int64_t q = (std::int64_t{m_rcBody.right} - cell.left) / 7;
            if (tile.byLeftInset <= q) ShiftBy(Sat(-(q - tile.byLeftInset)), 0);
        }
        if ((tile.byFaces & TILE_FACE_RIGHT) && RectsOverlap(&m_rcBody, &cell) &&
            Middle(cell.left, cell.right) <= m_nX &&
            Overlap(m_rcBody.top, m_rcBody.bottom, cell.top, cell.bottom) >=
                Overlap(m_rcBody.left, m_rcBody.right, cell.left, cell.right)) {
            const std::int64_t q = (std::int64_t{cell.right} - m_rcBody.left) / 7;
            if (tile.byRightInset <= q) ShiftBy(Sat(q - tile.byRightInset), 0);
        }
    }
}
