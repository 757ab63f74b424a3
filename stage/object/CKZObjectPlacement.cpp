// Putting an object into the world: its type's defaults, the placement record, the first
// frame of its default action, the difficulty rule; and the boxes of its current frame.
#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "platform/Platform.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZTileMap.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/object/SpriteFile.h"
#include "stage/world/CKZStage.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// Callers widen to 64 bits before adding, so a sum past the int range stops at its limit instead
// of wrapping to the other side of the world.
int Saturate(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Keeping placed positions this far inside the int range leaves room for the plain int shifts that
// follow: the placement option and the centring on the cell.
int WorldCoord(std::int32_t v) { return std::clamp(v, -WORLD_COORD_LIMIT, WORLD_COORD_LIMIT); }

RECT Offset(const RECT& r, int dx, int dy) {
    return RECT{Saturate(std::int64_t{r.left} + dx), Saturate(std::int64_t{r.top} + dy),
                Saturate(std::int64_t{r.right} + dx), Saturate(std::int64_t{r.bottom} + dy)};
}

}  // namespace

// Builds the object in layers, each free to overwrite the one before: the type's block, then
// category and serial, then the placement record, then position and boxes from the first frame. A
// null type only marks the object inactive and leaves the rest untouched. A null placement keeps
// the position from the type's block.
void CKZObject::Initialize(CKZStage* stage, CKZCharacter* type, const ObjectPlacement* placement, int target,
                           DWORD serial) {
    if (!type) {
        m_bActive = 0;
        return;
    }
    m_pStage = stage;
    m_pCharacter = type;
    // Overwrites the whole default block at once, so anything specific to this object, such as its
    // serial, list, facing or position, has to be set after it.
    static_cast<ObjectDefaults&>(*this) = type->m_Default;
    m_nAction = m_nDefaultAction;
    m_nTargetList = target;
    m_bActive = 1;
    m_nSerial = static_cast<int>(serial);
    if (m_nCategory == CATEGORY_HERO) {
        m_byFacing = FACING_RIGHT;
    } else {
        m_byFacing = FACING_LEFT;
        m_fAnimSpeed = 1.0f;
    }
    // The last decimal digit of the serial: 27 gives 7.
    m_byMagicLevel = static_cast<BYTE>(serial % 10);
    if (placement) {
        m_nParam1 = placement->byParam;
        m_nParam2 = placement->byParam2;
        m_nX = WorldCoord(placement->nX);
        m_nY = WorldCoord(placement->nY);
        // Runs after the coordinates and the facing are set, because an option may shift the first
        // or replace the second.
        ApplyPlacementOption(placement->byOption);
    }
    m_bMayChange = 1;

    CKZMap* map = stage ? stage->m_pMap : nullptr;
    m_pTileAttr = map ? map->GetpSTileAttr(target, 0) : nullptr;
    // A missing stage or map ends here too, since both leave the pointer null; the centring below
    // uses the map without another test.
    if (!m_pTileAttr) {
        KZLog("[CKZObject] Initialize() 오브젝트 소속맵의 타일속성이 없습니다.\n");
        platform::fatal("an object of type %d is placed on map %d, which has no tile properties", m_nTypeId, target);
    }
    m_pFrameHeader = type->GetFrameHeader(m_nDefaultAction, 0);
    if (!m_pFrameHeader) {
        KZLog("[CKZObject] Initialize() %d 오브젝트의 디폴트 프레임 헤더 포인터가 없습니다.\n", m_nTypeId);
        platform::fatal("object type %d (\"%s\") has no frames for its default action %d", m_nTypeId, type->m_szName,
                        m_nDefaultAction);
    }
    // Centred on the game map's cells whatever list the object is on.
    m_nX += map->GetTileWidth(MAP_GAME) - m_pFrameHeader->nCenterWidth / 2;
    // With a cell 32 high and a centre height of 20, y grows by 32 - 10 = 22.
    m_nY += map->GetTileHeight(MAP_GAME) - m_pFrameHeader->nCenterHeight / 2;
    // Needs the centred position, and must come before the third box, which is measured from the
    // frame rectangle made here.
    SetBoxesFromHeader();
    const RECT& third = type->m_Default.m_rcThird;
    // Each edge is an offset from the same edge of the frame: a frame from 100 to 164 with offsets
    // 8 and -8 gives 108 to 156. UpdateBoxes does not rebuild this box.
    m_rcThird = RECT{m_rcFrame.left + third.left, m_rcFrame.top + third.top, m_rcFrame.right + third.right,
                     m_rcFrame.bottom + third.bottom};
    m_nSpawnX = m_nX;
    m_nSpawnY = m_nY;
    // May switch the object off again, so a caller can't take it as active just because it was
    // given a type.
    ApplyDifficulty(placement ? placement->byDifficulty : 0);
}

void CKZObject::UpdateBoxes(CKZTileMap* tileMap) {
    // Without a tile map (a layer the part does not have) the screen position stays as it was.
    if (tileMap) {
        m_nScreenX = Saturate(std::int64_t{m_nX} - tileMap->GetViewX());
        m_nScreenY = Saturate(std::int64_t{m_nY} - tileMap->GetViewY());
    }
    // The header must be refreshed first, as the boxes are computed from it and the current
    // position.
    RefreshFrameHeader();
    SetBoxesFromHeader();
}

// One option code covers position, draw order, facing and enabling, so a placement can have just
// one of these effects. Other codes change nothing.
void CKZObject::ApplyPlacementOption(int option) {
    switch (option) {
        case 1: m_nX -= 16; break;
        case 2: m_nY -= 16; break;
        case 3:
            m_nX -= 16;
            m_nY -= 16;
            break;
        // Codes 4 to 8 become draw passes 0 to 4.
        case 4: case 5: case 6: case 7: case 8: m_nDrawOrder = option - 4; break;
        case 9: m_byFacing = FACING_LEFT; break;
        case 10: m_byFacing = FACING_RIGHT; break;
        case 11: m_bEnabled = 0; break;
        case 12: m_nX -= 8; break;
        case 13: m_nY -= 8; break;
        case 14: m_nX -= 4; break;
        case 15: m_nY -= 4; break;
        default: break;
    }
}

// The argument counts from 0 while the difficulty counts from 1: an object with 1 appears from
// difficulty 2 on, one with 2 only at difficulty 3. Hit points are raised for enemies and bosses
// only, and difficulty 1 leaves them as the type gives them.
void CKZObject::ApplyDifficulty(int lowest) {
    bool allowed = true;
    const std::int64_t hp = m_nHP;
    switch (g_nDifficulty) {
        case 1: allowed = lowest == 0; break;
        case 2:
            allowed = lowest <= 1;
            if (m_nCategory == CATEGORY_ENEMY) m_nHP = Saturate(hp + 1);
            if (m_nCategory == CATEGORY_BOSS) m_nHP = Saturate(hp * 3 / 2);  // x 1.5, truncated
            break;
        case 3:
            allowed = lowest <= 2;
            if (m_nCategory == CATEGORY_ENEMY) m_nHP = Saturate(hp + 2);
            if (m_nCategory == CATEGORY_BOSS) m_nHP = Saturate(hp * 2);
            break;
        default:
            KZLog("난이도가 지정되어 있지 않아 디폴트값인 Easy 모드로 변환합니다.\n");
            g_nDifficulty = 1;
            return;
    }
    if (!allowed) {
        m_bEnabled = 0;
        m_bActive = 0;
    }
}

// Without a header the previous boxes stay.
void CKZObject::SetBoxesFromHeader() {
    const FrameHeader* h = m_pFrameHeader;
    if (!h) return;
    const int ox = h->nOffsetX, oy = h->nOffsetY;
    m_rcFrame = Offset(RECT{ox, oy, ox + h->nWidth, oy + h->nHeight}, m_nX, m_nY);
    // The header's boxes are relative to the frame's corner, so they take the frame offset first
    // and then the world position: left 4, offset -20 and x 100 give 84.
    m_rcBody = Offset(Offset(h->rcBody, ox, oy), m_nX, m_nY);
    m_rcAttack = Offset(Offset(h->rcAttack, ox, oy), m_nX, m_nY);
}
