/*
 * Loads a stage's map package and runs its up to five tile maps: background, back, game, front and
 * water. ReadMapPackageFile parses the header, which decides what maps exist, then loads their
 * tile sets, tile maps, tile properties and object placements into arrays indexed by slot. During
 * play SetScrollPos moves the game map and makes the others follow by their parallax factors,
 * while AnimateTiles swaps tile numbers in the cells collected at load time. Queries and drawing
 * take their data from the same arrays. Init has to come before loading, since the loaders use its
 * device, target and memory mode.
 */
#include "stage/map/CKZMap.h"

#include "engine/app/Globals.h"
#include "engine/app/KZLog.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Platform.h"
#include "stage/map/CKZLayer.h"
#include "stage/map/CKZTileMap.h"
#include "stage/map/CKZTileSet.h"
#include "stage/map/MapFiles.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

namespace {

// The view size in pixels, used for the scroll limits, the view rectangles and the visible cells
// of the debug overlay.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// Where each map slot stands in the header's four orders.
constexpr int kSizeIndex[MAP_SLOTS] = {MAPPACK_SIZE_BG, MAPPACK_SIZE_BACK, MAPPACK_SIZE_GAME, MAPPACK_SIZE_FRONT,
                                       MAPPACK_SIZE_WATER};
constexpr int kFileIndex[MAP_SLOTS] = {MAPPACK_FILE_BG, MAPPACK_FILE_BACK, MAPPACK_FILE_GAME, MAPPACK_FILE_FRONT,
                                       MAPPACK_FILE_WATER};
// The game map has no parallax entry, as the other maps are moved relative to it. Its -1 must not
// be used as an index, so the loop that reads this table leaves SLOT_GAME out.
constexpr int kParallaxIndex[MAP_SLOTS] = {MAPPACK_PARALLAX_BG, MAPPACK_PARALLAX_BACK, -1, MAPPACK_PARALLAX_FRONT,
                                           MAPPACK_PARALLAX_WATER};

struct SlotNames {
    const char* loader;  // the loading step, for the log
    const char* word;    // the map's name in the log
    const char* english; // and on stderr
};
// Picked by slot number, so the entries must stay in the order of the SLOT_ constants.
constexpr SlotNames kNames[MAP_SLOTS] = {
    {"LoadBackgroundMap", "배경", "background"}, {"LoadBackMap", "후면", "back"}, {"LoadGameMap", "게임", "game"},
    {"LoadFrontMap", "전면", "front"},          {"LoadWaterMap", "물", "water"},
};

// A size too large for an int becomes -1 rather than an arbitrary wrapped number: 32 stays 32,
// 4294967295 gives -1.
int AsInt(std::uint32_t v) { return v > static_cast<std::uint32_t>(INT_MAX) ? -1 : static_cast<int>(v); }

// A float product truncated to an int, held to the int range instead of overflowing.
int Truncate(float v) {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also
    // enters this branch and yields 0. The cast below is thus reached only with values an int can
    // hold, since converting others is undefined.
    if (!(v > -2147483648.0f)) return v != v ? 0 : INT_MIN;
    if (v >= 2147483648.0f) return INT_MAX;
    return static_cast<int>(v);
}

// Wraps like the 32-bit sums the views are.
LONG Plus(int v, int n) { return static_cast<LONG>(static_cast<long long>(v) + n); }

}  // namespace

CKZMap::CKZMap() { KZLog("[CKZMap] Constructor.\n"); }

// Each tile map goes before its tile set because the map was built over that set. Slots never
// loaded hold null, which delete accepts.
CKZMap::~CKZMap() {
    delete m_pLayer;
    m_pLayer = nullptr;
    for (int slot = 0; slot < MAP_SLOTS; ++slot) {
        delete m_apTileMap[slot];
        delete m_apTileSet[slot];
        m_apTileMap[slot] = nullptr;
        m_apTileSet[slot] = nullptr;
    }
    KZLog("[CKZMap] Destructor.\n");
}

// Turns a caller's MAP_ target into the index used by the per-map arrays. Any other value gives
// -1, so callers must test the result before indexing.
int CKZMap::SlotOf(int target) {
    switch (target) {
        case MAP_BACKGROUND: return SLOT_BG;
        case MAP_BACK: return SLOT_BACK;
        case MAP_GAME: return SLOT_GAME;
        case MAP_FRONT: return SLOT_FRONT;
        case MAP_WATER: return SLOT_WATER;
        default: return -1;
    }
}

// Stores borrowed pointers. The memory mode handed to each tile set's Load is 2 when drawing goes
// straight to the device's back buffer and 1 otherwise, including when there is no device.
void CKZMap::Init(CKZStage* stage, CKZDirectDraw* device, CKZSurface* target) {
    m_pStage = stage;
    m_pDevice = device;
    m_pTarget = target;
    m_nMemoryMode = device && target == device->m_pBackBuffer ? 2 : 1;
}

// Each map has a pair of paths in the header: entry 0 is the tile bitmap, entry 1 the map file.
// The property and placement files are found by adding ".pro" and ".gps" to the latter, so "a.map"
// leads to "a.map.pro".
const char* CKZMap::BitmapPath(int slot) const { return m_Header.aszFiles[kFileIndex[slot]][0]; }

const char* CKZMap::MapPath(int slot) const { return m_Header.aszFiles[kFileIndex[slot]][1]; }

// ---------------------------------------------------------------- loading

int CKZMap::ReadMapPackageFile(const char* path) {
    // Kept for the messages below. A null path is stored as empty text and a long one is cut to
    // the buffer, while the file itself is opened with the full path.
    std::snprintf(m_szPath, sizeof m_szPath, "%s", path ? path : "");
    std::vector<unsigned char> bytes;
    if (!path || !platform::ReadWholeFile(path, bytes)) {
        KZLog("[CKZMap] ReadMapPackageFile() Error open mappackage %s file.\n", m_szPath);
        platform::fatal("cannot open the map package \"%s\"", m_szPath);
    }
    switch (ParseMapPackage(bytes, m_Header)) {
        case MapFileError::None: break;
        case MapFileError::BadVersion:
            KZLog("[CKZMap] 프로그램에서 지원하는 맵팩 파일 버젼이 틀립니다.\n");
            KZLog("[경고] 게임이 정상적으로 동작되지 않을수 있습니다.\n");
            platform::fatal("the map package \"%s\" is not of version %u", m_szPath, MAPPACK_VERSION);
        default: platform::fatal("the map package \"%s\" ends before its header does", m_szPath);
    }

    // The game map is required and counts as present whatever its tile size. Another map is
    // present when both its tile width and height are nonzero, so a size of 32 x 0 means there is
    // none.
    m_abPresent[SLOT_GAME] = 1;
    for (int slot : {SLOT_BG, SLOT_BACK, SLOT_FRONT, SLOT_WATER}) {
        const auto& size = m_Header.adwTileSize[kSizeIndex[slot]];
        m_abPresent[slot] = size[0] != 0 && size[1] != 0;
    }

    LoadGameMap();
    if (m_abPresent[SLOT_BG]) {
        LoadBackgroundLayer();
        LoadBackgroundMap();
    }
    if (m_abPresent[SLOT_BACK]) LoadBackMap();
    if (m_abPresent[SLOT_FRONT]) LoadFrontMap();
    if (m_abPresent[SLOT_WATER]) LoadWaterMap();

    // The order matters from here on. The property tables are sized from the tile grids that
    // LoadMap stored, the draw modes are copied from those tables, and the animated cells are
    // found by looking up each map tile in them.
    LoadTileProperty();
    ApplyTileFlags();
    LoadAllGPSFiles();
    CollectAnimatedCells();
    // The header holds parallax in hundredths: 50 becomes 0.5, so that map moves one pixel for
    // every two of the game map.
    for (int slot : {SLOT_BG, SLOT_BACK, SLOT_FRONT, SLOT_WATER})
        for (int axis = 0; axis < 2; ++axis)
            m_afParallax[slot][axis] =
                static_cast<float>(m_Header.anParallax[kParallaxIndex[slot]][axis] * 0.01);
    return 1;
}

int CKZMap::LoadGameMap() { return LoadMap(SLOT_GAME); }
int CKZMap::LoadBackgroundMap() { return LoadMap(SLOT_BG); }
int CKZMap::LoadBackMap() { return LoadMap(SLOT_BACK); }
int CKZMap::LoadFrontMap() { return LoadMap(SLOT_FRONT); }
int CKZMap::LoadWaterMap() { return LoadMap(SLOT_WATER); }

// The tile set from the map's bitmap cut by its tile size, then the tile map over it.
int CKZMap::LoadMap(int slot) {
    const SlotNames& name = kNames[slot];
    const auto& size = m_Header.adwTileSize[kSizeIndex[slot]];
    auto* set = new CKZTileSet();
    // Stored at once, so the destructor owns the set. The same is done with the tile map below.
    m_apTileSet[slot] = set;
    if (!set->Load(m_pDevice, BitmapPath(slot), AsInt(size[0]), AsInt(size[1]), 0, m_nMemoryMode)) {
        KZLog("[CKZMap] %s() %s타일에 사용될 %s 비트맵을 로드하지 못했습니다.\n", name.loader, name.word, BitmapPath(slot));
        platform::fatal("cannot load the tile bitmap \"%s\" of the %s map cut into %u x %u tiles", BitmapPath(slot),
                        name.english, size[0], size[1]);
    }
    // The transparent colour is converted for this set's surface when a device exists; otherwise
    // the raw key is used.
    set->SetColorKey(m_pDevice ? m_pDevice->ConvertColor(m_dwColorKey, set) : m_dwColorKey);

    auto* map = new CKZTileMap(set, m_pDevice);
    m_apTileMap[slot] = map;
    if (!map->LoadFile(MapPath(slot))) {
        KZLog("[CKZMap] %s() %s맵 %s 파일 로드 실패.\n", name.loader, name.word, MapPath(slot));
        platform::fatal("cannot load the %s map file \"%s\"", name.english, MapPath(slot));
    }
    map->SetWrap(0);

    // LoadTileProperty later multiplies these two counts to size the property table, so they must
    // be set for each present map before it runs.
    m_anTileSetGrid[slot][0] = set->m_nTilesAcross;
    m_anTileSetGrid[slot][1] = set->m_nTilesDown;
    m_anMapGrid[slot][0] = map->GetCols();
    m_anMapGrid[slot][1] = map->GetRows();
    // The header's map size is replaced by the size the map file really gave, so later readers of
    // the header agree with the loaded cells.
    m_Header.adwMapSize[kSizeIndex[slot]][0] = static_cast<std::uint32_t>(map->GetCols());
    m_Header.adwMapSize[kSizeIndex[slot]][1] = static_cast<std::uint32_t>(map->GetRows());
    // The furthest view position that still fills the screen: a map 2000 pixels wide scrolls to x
    // = 1360, where the view ends at 2000.
    m_anScrollLimit[slot][0] = map->GetPixelWidth() - kScreenWidth;
    m_anScrollLimit[slot][1] = map->GetPixelHeight() - kScreenHeight;
    return 1;
}

int CKZMap::LoadBackgroundLayer() {
    // Created only along with the background map, whose view position also scrolls it in
    // DrawBackgroundLayer.
    m_pLayer = new CKZLayer(m_pDevice, m_pTarget);
    if (!m_pLayer->ImportLayer(m_Header.szLayerName)) {
        KZLog("[CKZMap] LoadLayer() 레이어를 로드 하지 못하였습니다.\n");
        platform::fatal("cannot load the picture layer \"%s\"", m_Header.szLayerName);
    }
    m_bLayerLoaded = 1;
    return 1;
}

// One record per tile of each tile set; a ".pro" file fills them from the start.
void CKZMap::LoadTileProperty() {
    for (int slot : {SLOT_GAME, SLOT_BG, SLOT_BACK, SLOT_FRONT, SLOT_WATER}) {
        if (!m_abPresent[slot]) continue;
        const int across = m_anTileSetGrid[slot][0], down = m_anTileSetGrid[slot][1];
        // Sized before parsing and zero-filled: a set of 16 x 8 tiles gets 128 records. Tile
        // numbers index this table directly.
        m_aTileProps[slot].assign(static_cast<std::size_t>(across) * static_cast<std::size_t>(down), TileProperty{});
        const std::string path = std::string(MapPath(slot)) + ".pro";
        std::vector<unsigned char> bytes;
        if (!platform::ReadWholeFile(path, bytes)) {
            KZLog("[CKZMap] LoadTileProperty() %s맵 속성타일 정보 %s 파일 열기 실패\n", kNames[slot].word, path.c_str());
            platform::fatal("cannot open the tile-property file \"%s\" of the %s map", path.c_str(),
                            kNames[slot].english);
        }
        // Only a file that cannot be opened ends the game; what a short one lacks stays zero.
        ParseTilePropertyFile(bytes, across, down, m_aTileProps[slot], m_adwAnimCellCount[slot]);
    }
}

void CKZMap::ApplyTileFlags() {
    for (int slot = 0; slot < MAP_SLOTS; ++slot) {
        CKZTileSet* set = m_apTileSet[slot];
        if (!m_abPresent[slot] || !set) continue;
        // The shorter of the two lengths bounds the copy, so neither array is overrun if the set
        // and its table differ in size.
        const std::size_t n = std::min(set->m_abyDrawMode.size(), m_aTileProps[slot].size());
        for (std::size_t t = 0; t < n; ++t) set->m_abyDrawMode[t] = m_aTileProps[slot][t].byDrawMode;
    }
}

// The placements of each present map, and every type id the files declare, ascending.
void CKZMap::LoadAllGPSFiles() {
    // One flag per possible id, shared by the maps. An id declared by several files is listed
    // once, and scanning the flags upwards gives the sorted order without a sort.
    std::vector<bool> declared(MAP_TYPE_ID_LIMIT, false);
    for (int slot = 0; slot < MAP_SLOTS; ++slot)
        if (m_abPresent[slot]) LoadGPSFile(slot, declared);
    m_TypeIds.clear();
    for (DWORD id = 0; id < MAP_TYPE_ID_LIMIT; ++id)
        if (declared[id]) m_TypeIds.push_back(id);
}

void CKZMap::LoadGPSFile(int slot, std::vector<bool>& declared) {
    const std::string path = std::string(MapPath(slot)) + ".gps";
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
        KZLog("[CKZMap] LoadGPSFile() %s 파일을 열수 없습니다.\n", path.c_str());
        platform::fatal("cannot open the placement file \"%s\"", path.c_str());
    }
    std::vector<DWORD> ids;
    switch (ParsePlacementFile(bytes, ids, m_aPlacements[slot])) {
        case MapFileError::None: break;
        case MapFileError::TypeIdTooLarge:
            platform::fatal("the placement file \"%s\" declares a type id of %u or more", path.c_str(),
                            MAP_TYPE_ID_LIMIT);
        default: platform::fatal("the placement file \"%s\" ends before the ids and placements it declares", path.c_str());
    }
    // Indexing is within bounds because an id of MAP_TYPE_ID_LIMIT or more has already ended the
    // program as TypeIdTooLarge.
    for (DWORD id : ids) declared[id] = true;
}

// Cells whose tile is flagged animated, column by column, at most as many as the map's
// tile-property file declares. The water map's cells never animate.
void CKZMap::CollectAnimatedCells() {
    for (int slot : {SLOT_BG, SLOT_BACK, SLOT_GAME, SLOT_FRONT}) {
        m_aAnimCells[slot].clear();
        const CKZTileMap* map = m_apTileMap[slot];
        if (!m_abPresent[slot] || !map || m_adwAnimCellCount[slot] == 0) continue;
        const std::vector<TileProperty>& table = m_aTileProps[slot];
        // The declared count comes from a file, so it is held to the number of cells in the map
        // before memory is reserved for it.
        const std::size_t wanted =
            std::min<std::size_t>(m_adwAnimCellCount[slot], static_cast<std::size_t>(map->GetCellCount()));
        m_aAnimCells[slot].reserve(wanted);
        // Both loops test the size, so the search stops at the wanted count even in the middle of
        // a column. Which cells animate when there are more than declared depends on this
        // column-first order.
        for (int c = 0; c < map->GetCols() && m_aAnimCells[slot].size() < wanted; ++c) {
            for (int r = 0; r < map->GetRows() && m_aAnimCells[slot].size() < wanted; ++r) {
                // As an unsigned number a negative tile becomes very large and fails the range
                // test below, so one comparison covers both ends.
                const unsigned t = static_cast<unsigned>(map->GetTile(c, r));
                if (t < table.size() && (table[t].byFlags & TILE_ANIMATED))
                    m_aAnimCells[slot].emplace_back(static_cast<DWORD>(c), static_cast<DWORD>(r));
            }
        }
    }
    // The clocks start together at the end of collection, so a map's first change comes more than
    // one period after loading.
    const DWORD now = GetTickCount();
    for (DWORD& clock : m_adwAnimClock) clock = now;
}

// ---------------------------------------------------------------- play

void CKZMap::AnimateTiles() {
    // Each map has its own period in milliseconds, and 0 turns its animation off. A step replaces
    // the tile number in each collected cell by that tile's wNextTile, so a chain such as 5, 6, 7,
    // 5 loops by itself.
    const DWORD now = GetTickCount();
    for (int slot : {SLOT_BG, SLOT_BACK, SLOT_GAME, SLOT_FRONT}) {
        CKZTileMap* map = m_apTileMap[slot];
        const DWORD period = m_Header.adwPeriod[slot];
        if (!m_abPresent[slot] || !map || period == 0) continue;
        // The unsigned difference stays right when the tick count rolls over: a clock of
        // 0xFFFFFFF0 and a time of 0x10 give 32 elapsed milliseconds.
        if (static_cast<DWORD>(now - m_adwAnimClock[slot]) <= period) continue;  // clock + period < now, wrap-safe
        const std::vector<TileProperty>& table = m_aTileProps[slot];
        for (const auto& [c, r] : m_aAnimCells[slot]) {
            CKZTile* cell = map->GetCell(static_cast<int>(c), static_cast<int>(r));
            // A missing cell gets UINT_MAX, which fails the table test, so the null pointer is not
            // used.
            const unsigned t = cell ? static_cast<unsigned>(cell->GetValue()) : UINT_MAX;
            // A cell whose tile has left the tile set stays as it is.
            if (t < table.size()) cell->SetValue(table[t].wNextTile);
        }
        // Restarts from the current time, not from clock + period, so a long pause is not caught
        // up: after 350 ms with a period of 100 the tiles advance one step, not three.
        m_adwAnimClock[slot] = now;
    }
}

// Positions are unsigned, so a negative value passed in arrives as a huge one and is held to the
// far limit, not to 0. With a limit of 1360, a request for 3000 also gives 1360. The other maps
// are updated in the same call so that all views belong to one frame.
void CKZMap::SetScrollPos(DWORD x, DWORD y) {
    CKZTileMap* game = m_apTileMap[SLOT_GAME];
    if (!game) return;
    const DWORD limitX = static_cast<DWORD>(m_anScrollLimit[SLOT_GAME][0]);
    const DWORD limitY = static_cast<DWORD>(m_anScrollLimit[SLOT_GAME][1]);
    game->SetViewPos(static_cast<int>(std::min(x, limitX)), static_cast<int>(std::min(y, limitY)));
    UpdateParallax();
}

// Each other map follows the game view by its factors, in 32-bit floats, and stops at its
// own limit (compared unsigned, so a map smaller than the screen never stops).
void CKZMap::UpdateParallax() {
    const CKZTileMap* game = m_apTileMap[SLOT_GAME];
    if (!game) return;
    // Taken from the game map itself, so the other maps follow the position it really has after
    // limiting.
    m_nViewX = game->GetViewX();
    m_nViewY = game->GetViewY();
    for (int slot : {SLOT_BG, SLOT_BACK, SLOT_FRONT, SLOT_WATER}) {
        CKZTileMap* map = m_apTileMap[slot];
        if (!m_abPresent[slot] || !map) continue;
        // With the game view at 401 and a factor of 0.5 the product is 200.5, which is truncated
        // to 200. A negative product turns into a huge unsigned number and so ends at the map's
        // limit.
        const float px = static_cast<float>(m_nViewX) * m_afParallax[slot][0];
        const float py = static_cast<float>(m_nViewY) * m_afParallax[slot][1];
        const DWORD x = static_cast<DWORD>(Truncate(px)), y = static_cast<DWORD>(Truncate(py));
        map->SetViewPos(static_cast<int>(std::min(x, static_cast<DWORD>(m_anScrollLimit[slot][0]))),
                        static_cast<int>(std::min(y, static_cast<DWORD>(m_anScrollLimit[slot][1]))));
    }
}

// Any pointer may be null. The rectangle of a map that is not present is left untouched, so the
// caller has to initialise it.
void CKZMap::GetViewRects(RECT* background, RECT* back, RECT* game, RECT* front, RECT* water) {
    RECT* out[MAP_SLOTS] = {background, back, game, front, water};
    for (int slot = 0; slot < MAP_SLOTS; ++slot) {
        const CKZTileMap* map = m_apTileMap[slot];
        if (!out[slot] || !m_abPresent[slot] || !map) continue;
        const int x = map->GetViewX(), y = map->GetViewY();
        *out[slot] = RECT{x, y, Plus(x, kScreenWidth), Plus(y, kScreenHeight)};
    }
}

// ---------------------------------------------------------------- queries

TileProperty* CKZMap::GetpSTileAttr(int target, int tile) {
    // The result points into the loaded table, so it lasts until the properties are loaded again
    // and a write through it changes the tile for all its cells. An absent map or a tile number
    // outside the table gives null without a log line; the unsigned cast covers negative numbers.
    const int slot = SlotOf(target);
    if (slot < 0) {
        KZLog("Invalid Target in GetpSTileAttr(%d,%d)\n", target, tile);
        return nullptr;
    }
    std::vector<TileProperty>& table = m_aTileProps[slot];
    if (!m_abPresent[slot] || static_cast<unsigned>(tile) >= table.size()) return nullptr;
    return &table[static_cast<unsigned>(tile)];
}

DWORD CKZMap::GetObjGpsNum(int target) {
    const int slot = SlotOf(target);
    if (slot < 0) {
        KZLog("Invalid Target in GetObjGpsNum()\n");
        return 0;
    }
    return static_cast<DWORD>(m_aPlacements[slot].size());
}

// The pointer leads to as many records as GetObjGpsNum gives for the same target. For an empty
// list it may or may not be null, so loops must go by that count.
ObjectPlacement* CKZMap::GetpObjGps(int target) {
    const int slot = SlotOf(target);
    if (slot < 0) {
        KZLog("Invalid Target in GetpObjGps()\n");
        return nullptr;
    }
    return m_aPlacements[slot].data();
}

// The rectangle's edges are held to the map; its cells run from the column and row of its
// left and top edges to those of its right and bottom edges, both included, so an edge on a
// cell boundary takes the cell beyond it (beyond the map: tile 0). Row by row, at most 100.
BoundTileList* CKZMap::GetpBoundTileList(int target, const RECT* rect) {
    const int slot = SlotOf(target);
    if (slot < 0) {
        KZLog("Invalid Target in GetpBoundTileList()");
        return nullptr;
    }
    // The result is one shared member that the next call overwrites, whatever its target. Copy
    // what must survive a second query.
    BoundTileList& list = m_BoundTiles;
    // Cleared before the checks, so an absent map or a null rectangle returns an empty list rather
    // than the previous one.
    list.nCount = 0;
    list.nTarget = static_cast<std::uint32_t>(target);
    const CKZTileMap* map = m_apTileMap[slot];
    if (!m_abPresent[slot] || !map || !rect) return &list;
    const int tw = map->GetTileWidth(), th = map->GetTileHeight();
    // Guards the divisions below.
    if (tw <= 0 || th <= 0) return &list;
    const int width = map->GetPixelWidth(), height = map->GetPixelHeight();
    const auto held = [](LONG v, int limit) { return v < 0 ? 0 : std::min<LONG>(v, limit); };
    // With 32-pixel tiles the rectangle (40, 10, 64, 50) covers columns 40/32 = 1 to 64/32 = 2 and
    // rows 10/32 = 0 to 50/32 = 1, four cells in all. Its right edge lies exactly on a boundary
    // and still takes in column 2.
    const int firstCol = held(rect->left, width) / tw, lastCol = held(rect->right, width) / tw;
    const int firstRow = held(rect->top, height) / th, lastRow = held(rect->bottom, height) / th;
    // Once the list is full the remaining cells are dropped, which are the lower rows and the
    // right end of the current one.
    for (int r = firstRow; r <= lastRow && list.nCount < BOUND_TILE_MAX; ++r) {
        for (int c = firstCol; c <= lastCol && list.nCount < BOUND_TILE_MAX; ++c) {
            const std::uint32_t i = list.nCount++;
            list.nTile[i] = static_cast<std::uint32_t>(map->GetTile(c, r));
            // Cell rectangles are in world pixels with exclusive right and bottom edges: column 2
            // of 32-pixel tiles spans 64 to 96.
            list.rcCell[i] = RECT{c * tw, r * th, (c + 1) * tw, (r + 1) * th};
        }
    }
    if (g_bDebugDraw) DrawBoundTileDebug(m_pTarget);
    return &list;
}

// The silent lookup behind the size getters and IsPresent: an unknown target and an absent map
// both give null, which the getters turn into 0. A caller that divides by a tile size must check
// for that.
CKZTileMap* CKZMap::GetTileMap(int target) const {
    const int slot = SlotOf(target);
    return slot < 0 || !m_abPresent[slot] ? nullptr : m_apTileMap[slot];
}

CKZTileSet* CKZMap::GetTileSet(int target) const {
    const int slot = SlotOf(target);
    return slot < 0 || !m_abPresent[slot] ? nullptr : m_apTileSet[slot];
}

int CKZMap::GetTileWidth(int target) const {
    const CKZTileMap* map = GetTileMap(target);
    return map ? map->GetTileWidth() : 0;
}

int CKZMap::GetTileHeight(int target) const {
    const CKZTileMap* map = GetTileMap(target);
    return map ? map->GetTileHeight() : 0;
}

int CKZMap::GetPixelWidth(int target) const {
    const CKZTileMap* map = GetTileMap(target);
    return map ? map->GetPixelWidth() : 0;
}

int CKZMap::GetPixelHeight(int target) const {
    const CKZTileMap* map = GetTileMap(target);
    return map ? map->GetPixelHeight() : 0;
}

bool CKZMap::IsPresent(int target) const { return GetTileMap(target) != nullptr; }

// ---------------------------------------------------------------- drawing

void CKZMap::DrawBackgroundLayer() {
    const CKZTileMap* bg = m_apTileMap[SLOT_BG];
    // The pictures use the background map's view, so they scroll at its parallax and stay aligned
    // with its tiles.
    if (m_bLayerLoaded && m_pLayer && bg) m_pLayer->Draw(bg->GetViewX(), bg->GetViewY());
}

void CKZMap::DrawBackgroundMap() {
    if (m_abPresent[SLOT_BG] && m_apTileMap[SLOT_BG]) m_apTileMap[SLOT_BG]->DrawWrapped(m_pTarget);
}

void CKZMap::DrawBackMap() {
    if (m_abPresent[SLOT_BACK] && m_apTileMap[SLOT_BACK]) m_apTileMap[SLOT_BACK]->DrawWrapped(m_pTarget);
}

void CKZMap::DrawGameMap() {
    // No presence test here, because loading always marks the game map as present; the pointer
    // test covers a call before loading.
    if (m_apTileMap[SLOT_GAME]) m_apTileMap[SLOT_GAME]->DrawWrapped(m_pTarget);
}

void CKZMap::DrawFrontMap() {
    if (m_abPresent[SLOT_FRONT] && m_apTileMap[SLOT_FRONT]) m_apTileMap[SLOT_FRONT]->DrawWrapped(m_pTarget);
}

void CKZMap::DrawWaterMap() {
    if (m_abPresent[SLOT_WATER] && m_apTileMap[SLOT_WATER]) m_apTileMap[SLOT_WATER]->DrawWrapped(m_pTarget);
}

// ---------------------------------------------------------------- debug overlays

namespace {

// A cell's outline on screen, its solid box (the cell less its insets) with a mark on each
// solid face, and the line of a slope.
void DrawCellDebug(CKZSurface* dest, const RECT& cell, const TileProperty* p, DWORD outline, DWORD solid) {
    // The far edges are exclusive in the rectangle but drawn inclusively, hence the 1 taken off: a
    // cell from 0 to 32 is outlined from 0 to 31.
    dest->DrawRect(cell.left, cell.top, cell.right - 1, cell.bottom - 1, outline);
    // A tile without properties or without solid faces keeps just its outline.
    if (!p || !p->byFaces) return;
    const int l = cell.left + p->byLeftInset, t = cell.top + p->byTopInset;
    // In a 32-pixel cell at 0, insets of 4 on the left and right give a box from 4 to 27.
    const int r = cell.right - 1 - p->byRightInset, b = cell.bottom - 1 - p->byBottomInset;
    dest->DrawRect(l, t, r, b, solid);
    // Each mark runs one pixel inside the box's own edge, so a solid face shows as a line two
    // pixels thick and the others stay thin.
    if (p->byFaces & TILE_FACE_TOP) dest->DrawLine(l, t + 1, r, t + 1, solid);
    if (p->byFaces & TILE_FACE_BOTTOM) dest->DrawLine(l, b - 1, r, b - 1, solid);
    if (p->byFaces & TILE_FACE_LEFT) dest->DrawLine(l + 1, t, l + 1, b, solid);
    if (p->byFaces & TILE_FACE_RIGHT) dest->DrawLine(r - 1, t, r - 1, b, solid);
    if ((p->byFlags & TILE_LANDING) && (p->byFlags & (TILE_SLOPE_UP | TILE_SLOPE_DOWN))) {
        // Offset of the last pixel column, 31 in a 32-pixel cell. The surface depths at offsets 0
        // and 31 are the two ends of the slope's line.
        const int last = cell.right - 1 - cell.left;
        dest->DrawLine(cell.left, cell.top + LandingSurfaceDepth(*p, 0), cell.right - 1,
                       cell.top + LandingSurfaceDepth(*p, last), solid);
    }
}

}  // namespace

void CKZMap::DrawBoundTileDebug(CKZSurface* dest) {
    // Shows the latest GetpBoundTileList result, using the target stored with it, so it must run
    // before another query replaces the list.
    const int slot = SlotOf(static_cast<int>(m_BoundTiles.nTarget));
    const CKZTileMap* map = slot < 0 ? nullptr : m_apTileMap[slot];
    if (!dest || !map || !m_pDevice) return;
    const DWORD outline = m_pDevice->ConvertColor(0x00FFFF, dest), solid = m_pDevice->ConvertColor(0x0000FF, dest);
    for (std::uint32_t i = 0; i < m_BoundTiles.nCount; ++i) {
        RECT cell = m_BoundTiles.rcCell[i];
        // World pixels become screen pixels by subtracting the view of the map that was queried.
        cell = RECT{cell.left - map->GetViewX(), cell.top - map->GetViewY(), cell.right - map->GetViewX(),
                    cell.bottom - map->GetViewY()};
        const std::uint32_t tile = m_BoundTiles.nTile[i];
        // Tile 0 is an empty cell: it has no properties looked up and shows as an outline.
        DrawCellDebug(dest, cell, tile ? GetpSTileAttr(static_cast<int>(m_BoundTiles.nTarget), static_cast<int>(tile)) : nullptr,
                      outline, solid);
    }
}

void CKZMap::DrawTileDebug(CKZSurface* dest) {
    const CKZTileMap* map = m_apTileMap[SLOT_GAME];
    if (!dest || !map || !m_pDevice || map->GetTileWidth() <= 0 || map->GetTileHeight() <= 0) return;
    const DWORD outline = m_pDevice->ConvertColor(0x808080, dest), solid = m_pDevice->ConvertColor(0xFF00FF, dest);
    const int tw = map->GetTileWidth(), th = map->GetTileHeight();
    const int vx = map->GetViewX(), vy = map->GetViewY();
    // A negative view position is raised to 0 first, so the division cannot give a negative first
    // cell.
    const int firstCol = std::max(vx, 0) / tw, firstRow = std::max(vy, 0) / th;
    // The column under the right screen edge is included because the view rarely starts on a cell
    // boundary: at x = 16 with 32-pixel tiles, 656/32 = 20 is the column that fills the last 16
    // pixels. The map's last column caps it.
    const int lastCol = std::min(map->GetCols() - 1, (std::max(vx, 0) + kScreenWidth) / tw);
    const int lastRow = std::min(map->GetRows() - 1, (std::max(vy, 0) + kScreenHeight) / th);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstCol; c <= lastCol; ++c) {
            const int tile = map->GetTile(c, r);
            const RECT cell{c * tw - vx, r * th - vy, (c + 1) * tw - vx, (r + 1) * th - vy};
            DrawCellDebug(dest, cell, tile ? GetpSTileAttr(MAP_GAME, tile) : nullptr, outline, solid);
            if (tile) {
                char number[16];
                // The tile's number is written just inside the corner of its cell; empty cells get
                // none.
                std::snprintf(number, sizeof number, "%d", tile);
                dest->DrawText(cell.left + 2, cell.top + 2, 0x00FFFFFF, number);
            }
        }
    }
}
