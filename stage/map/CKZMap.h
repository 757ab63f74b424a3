// The map of one stage part: up to five tile maps (background, back, game, front, water)
// with their tile sets, tile properties and placements, the picture layer behind them, the
// parallax that scrolls them together, and the cell-swapping tile animation. The object
// model asks it for tile properties and for the cells under a rectangle.
#pragma once

#include "stage/map/MapRecords.h"
#include "platform/Win32.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CKZDirectDraw;
class CKZSurface;
class CKZStage;
class CKZLayer;
class CKZTileMap;
class CKZTileSet;

// The map package header as stored after the version word. The header lists its maps in
// four orders; the MAPPACK_* indices below name the entries of each.
enum MapPackSizeOrder { MAPPACK_SIZE_GAME, MAPPACK_SIZE_BACK, MAPPACK_SIZE_BG, MAPPACK_SIZE_WATER, MAPPACK_SIZE_FRONT };
enum MapPackFileOrder { MAPPACK_FILE_BG, MAPPACK_FILE_BACK, MAPPACK_FILE_GAME, MAPPACK_FILE_WATER, MAPPACK_FILE_FRONT };
enum MapPackParallaxOrder { MAPPACK_PARALLAX_BG, MAPPACK_PARALLAX_BACK, MAPPACK_PARALLAX_FRONT, MAPPACK_PARALLAX_WATER };
// Periods run background, back, game, front, water: the map slot order below.

constexpr std::uint32_t MAPPACK_VERSION = 1001;
constexpr int MAPPACK_NAME_CHARS = 260;

struct MapPackHeader {
    std::uint32_t adwTileSize[5][2];     // 0    tile width, height (MapPackSizeOrder)
    std::uint32_t adwMapSize[5][2];      // 40   columns, rows (MapPackSizeOrder); replaced by the loaded sizes
    char szLayerName[MAPPACK_NAME_CHARS];            // 80   the picture layer's file
    char aszFiles[5][2][MAPPACK_NAME_CHARS];         // 340  tile bitmap, then tile-map file (MapPackFileOrder)
    std::int32_t anParallax[4][2];       // 2940 x, y in percent (MapPackParallaxOrder)
    std::uint32_t adwPeriod[5];          // 2972 tile animation period in ms (map slot order; water unused)
};
static_assert(sizeof(MapPackHeader) == 2992, "the map package header is 2992 bytes");
static_assert(offsetof(MapPackHeader, szLayerName) == 80 && offsetof(MapPackHeader, aszFiles) == 340 &&
                  offsetof(MapPackHeader, anParallax) == 2940 && offsetof(MapPackHeader, adwPeriod) == 2972,
              "map package fields sit where the files have them");

// The five maps in the order the map keeps them: the drawing order, back to front.
enum MapSlot { SLOT_BG, SLOT_BACK, SLOT_GAME, SLOT_FRONT, SLOT_WATER, MAP_SLOTS };

class CKZMap {
public:
    CKZMap();
    ~CKZMap();
    CKZMap(const CKZMap&) = delete;
    CKZMap& operator=(const CKZMap&) = delete;

    // The slot of a MapTarget (1, 3, 5, 7, 9), or -1 for any other value.
    static int SlotOf(int target);

    void Init(CKZStage* stage, CKZDirectDraw* device, CKZSurface* target);
    // Loads the package and everything it names; 1. Every failure ends the program.
    int ReadMapPackageFile(const char* path);

    // Scrolls the game map to (x, y), each lowered to the game map's limit, and the other
    // maps after it by their parallax factors.
    void SetScrollPos(DWORD x, DWORD y);
    // (view x, view y, view x + 640, view y + 480) of each present map; an absent map's
    // rectangle (or a null pointer) is left alone.
    void GetViewRects(RECT* background, RECT* back, RECT* game, RECT* front, RECT* water);
    // Swaps each animated cell to its next tile when its map's period has passed. Once per drawn frame.
    void AnimateTiles();

    // The property record of tile `tile` of a map, or null (invalid target, absent map,
    // tile outside the tile set). GetpSTileAttr(target, 0) is the whole table.
    TileProperty* GetpSTileAttr(int target, int tile);
    DWORD GetObjGpsNum(int target);
    ObjectPlacement* GetpObjGps(int target);
    // The cells under the rectangle (world pixels), at most 100, row by row. One list shared
    // by every target, overwritten by the next call; null for an invalid target, an empty
    // list for an absent map.
    BoundTileList* GetpBoundTileList(int target, const RECT* rect);

    // The declared type ids of every placement file, ascending, each once.
    const DWORD* GetTypeIdList() const { return m_TypeIds.data(); }
    DWORD GetTypeCount() const { return static_cast<DWORD>(m_TypeIds.size()); }

    // A map's tile map and tile set (null when absent or for an invalid target), its tile
    // size (0 when absent) and its size in pixels.
    CKZTileMap* GetTileMap(int target) const;
    CKZTileSet* GetTileSet(int target) const;
    int GetTileWidth(int target) const;
    int GetTileHeight(int target) const;
    int GetPixelWidth(int target) const;
    int GetPixelHeight(int target) const;
    bool IsPresent(int target) const;

    void DrawBackgroundLayer();
    void DrawBackgroundMap();
    void DrawBackMap();
    void DrawGameMap();
    void DrawFrontMap();
    void DrawWaterMap();
    // Debug overlays, drawn only while g_bDebugDraw is set: the game map's visible cells with
    // their tile numbers and solid boxes, and each cell of a bound-tile list.
    void DrawTileDebug(CKZSurface* dest);
    void DrawBoundTileDebug(CKZSurface* dest);

    // ---- loading steps, in the order ReadMapPackageFile runs them
    int LoadGameMap();
    int LoadBackgroundMap();
    int LoadBackMap();
    int LoadFrontMap();
    int LoadWaterMap();
    int LoadBackgroundLayer();
    void LoadTileProperty();
    void ApplyTileFlags();
    void LoadAllGPSFiles();
    void CollectAnimatedCells();
    void UpdateParallax();

    // ---- fields, read directly by their users
    int m_nViewX = 0;  // the game map's view, refreshed by every scroll
    int m_nViewY = 0;
    CKZDirectDraw* m_pDevice = nullptr;
    CKZSurface* m_pTarget = nullptr;
    CKZStage* m_pStage = nullptr;
    CKZLayer* m_pLayer = nullptr;
    CKZTileSet* m_apTileSet[MAP_SLOTS] = {};
    CKZTileMap* m_apTileMap[MAP_SLOTS] = {};
    std::vector<ObjectPlacement> m_aPlacements[MAP_SLOTS];
    std::vector<DWORD> m_TypeIds;
    std::vector<TileProperty> m_aTileProps[MAP_SLOTS];  // one record per tile of the map's tile set
    int m_anTileSetGrid[MAP_SLOTS][2] = {};             // tiles across and down in each tile bitmap
    int m_anMapGrid[MAP_SLOTS][2] = {};                 // columns and rows of each tile map
    int m_abPresent[MAP_SLOTS] = {};                    // the game map is always present
    int m_bLayerLoaded = 0;
    float m_afParallax[MAP_SLOTS][2] = {};              // x and y factors; the game map's stay 0
    BoundTileList m_BoundTiles{};
    DWORD m_dwColorKey = 0x00FF00;
    char m_szPath[MAX_PATH] = {};
    MapPackHeader m_Header{};
    int m_nMemoryMode = 0;
    int m_anScrollLimit[MAP_SLOTS][2] = {};             // pixel width - 640, pixel height - 480
    std::vector<std::pair<DWORD, DWORD>> m_aAnimCells[MAP_SLOTS];  // (column, row); water never collected
    DWORD m_adwAnimCellCount[MAP_SLOTS] = {};           // as the tile-property files declare
    DWORD m_adwAnimClock[MAP_SLOTS] = {};

private:
    int LoadMap(int slot);
    void LoadGPSFile(int slot, std::vector<bool>& declared);
    const char* BitmapPath(int slot) const;
    const char* MapPath(int slot) const;
};
