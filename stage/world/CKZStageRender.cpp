// A frame of a stage part: the five map layers and object lists back to front, the extra
// layers, the heads-up display and the dialogue. Objects animate while they are drawn, so a
// removal (and with it the clear of a part) can happen here.
#include "engine/app/Globals.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/object/CKZObject.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kDrawOrders = 5;

}  // namespace

void CKZStage::ShowObjects(int target, int drawOrder, CKZSurface* dest) {
    // Walked from the last object down, by the count stored before the walk.
    for (DWORD i = CountList(target); i-- > 0;) {
        CKZObject* object = GetListObject(target, i);
        if (!object || !object->m_bInView) continue;
        if (drawOrder >= 0 && object->m_nDrawOrder != drawOrder) continue;
        object->AnimateUnit(0);
        object->DrawUnit(dest);
    }
}

void CKZStage::DrawFrame() {
    CKZSurface* dest = m_pBackSurface;
    CKZMap* map = m_pMap;
    if (!m_bHideLower) {
        if (map) {
            map->DrawBackgroundLayer();
            map->DrawBackgroundMap();
        }
        ShowObjects(MAP_BACKGROUND, -1, dest);
        if (map) map->DrawBackMap();
        ShowObjects(MAP_BACK, -1, dest);
    }
    const int viewY = map ? map->m_nViewY : 0;
    if (m_pExtraLayer[0]) m_pExtraLayer[0]->DrawKey(0, 0, dest, 0, m_nExtraY[0] - viewY);
    if (map) map->DrawGameMap();
    if (!m_bMenuOpen) {
        for (int order = 0; order < kDrawOrders; ++order) {
            ShowObjects(MAP_GAME, order, dest);
            if (order == 1 && m_bQuizMode && m_pQuiz) m_pQuiz->Render();
        }
    }
    if (m_pExtraLayer[1]) m_pExtraLayer[1]->DrawKey(0, 0, dest, 0, m_nExtraY[1] - viewY);
    if (!m_bHideUpper) {
        if (map) map->DrawFrontMap();
        ShowObjects(MAP_FRONT, -1, dest);
        if (map) map->DrawWaterMap();
        ShowObjects(MAP_WATER, -1, dest);
    }
    if (map) {
        map->AnimateTiles();
        if (g_bDebugDraw && m_pDebugSurface) map->DrawTileDebug(m_pDebugSurface);
    }
    if (m_pInterface) m_pInterface->Draw(m_pHero1, m_pHero2);
    if (m_bTalkMode && m_pTalk) m_pTalk->Render();
    if (g_bDebugDraw && m_pDebugSurface && dest) {
        m_pDebugSurface->BltKey(dest, 0, 0, nullptr);
        m_pDebugSurface->Clear(0);
    }
}

void CKZStage::Render() {
    if (!m_bReady) return;
    DrawFrame();
    CKZSurface* backBuffer = m_pDevice ? m_pDevice->m_pBackBuffer : nullptr;
    if (backBuffer && m_pBackSurface && m_pBackSurface != backBuffer) m_pBackSurface->Blt(backBuffer, 0, 0, nullptr);
    if (m_pDevice) m_pDevice->Present(g_bFlipWait, 0, g_bShowDemoInfo);
}
