// A whole stage frame as CKZStage::Render draws it, without the present: the picture layer,
// five tile maps over the 640 x 480 view (about 1,700 tiles: an opaque background, keyed back,
// game and front maps, a half-blended water map), two extra layers, 200 sprites (some
// half-blended) across the five lists, and the heads-up display of two players with the boss
// bar. Side by side, the same frame drawn by SDL2's blitter from the very same pixel memory:
// the list of copies is taken from the stage once, then only the copies are timed. A counter
// tells how many pixels of the two frames differ (half-blends round differently).
#include "bench/BenchFolder.h"
#include "engine/app/CKZEngine.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZSurface.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/map/CKZLayer.h"
#include "stage/map/CKZMap.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/map/CKZTileMap.h"
#include "stage/map/CKZTileSet.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/TestSurface.h"
#include "tools/datawriter/DemoPictures.h"
#include "tools/datawriter/MapFiles.h"
#include "tools/datawriter/StagePart.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace datawriter;

// Pure green in 5-6-5 pixels. It is what the 24-bit 0x00FF00 of the sheets and pictures below
// becomes: 0xFF keeps its top six bits, 0x3F, shifted up by five.
constexpr DWORD kKey = 0x07E0;
constexpr int kViewX = 1000, kViewY = 300;
// The goal across the five lists: 188 on the game map, heroes included, and three on each of the
// other four.
constexpr int kSprites = 200;

// ---------------------------------------------------------------- the part
// A map of 32 x 32 tiles over a sheet of 8 x 4 tiles with keyed holes, every cell filled, all
// drawn with `mode`.
StageMapLayer Layer(int columns, int rows, std::uint8_t mode, int seed) {
    StageMapLayer m;
    m.sheet = TileSheet(8, 4, 32, 32, [](int tile, int x, int y) -> std::uint32_t {
        return ((x / 4 + y / 4) % 5 == 0) ? 0x00FF00 : static_cast<std::uint32_t>(0x081018 * (tile + 1) + x + 0x100 * y);
    });
    m.map.columns = static_cast<std::uint32_t>(columns);
    m.map.rows = static_cast<std::uint32_t>(rows);
    for (int i = 0; i < columns * rows; ++i) {
        // Gives 1 to 31, so no cell holds tile 0, which Tiles skips as empty, and none goes past
        // the 32-tile sheet. With seed 3, cell 0 gets tile 4 and cell 4 wraps to tile 1.
        m.map.cells.push_back((i * 7 + seed) % 31 + 1);
    }
    m.properties.columns = 8;
    m.properties.rows = 4;
    m.properties.records.resize(32);
    for (TileProp& p : m.properties.records) p.drawMode = mode;
    return m;
}

// A figure 48 x 64: a body and a head on the key, about 40% of it transparent.
std::vector<std::uint16_t> Figure(std::uint16_t colour) {
    // Every pixel starts as the key; what neither head nor body covers stays transparent.
    std::vector<std::uint16_t> px(48 * 64, static_cast<std::uint16_t>(kKey));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 48; ++x) {
            const int dx = x - 24, dy = y - 14;
            const bool head = dx * dx + dy * dy < 120;
            // The body narrows downwards by a pixel on each side every six rows: x 10 to 37 at y
            // 24, x 15 to 32 at y 59.
            const bool body = y >= 24 && y < 60 && x >= 10 + (y - 24) / 6 && x < 38 - (y - 24) / 6;
            if (head || body) px[static_cast<std::size_t>(y * 48 + x)] = static_cast<std::uint16_t>(colour + (x ^ y) % 8);
        }
    return px;
}

SpriteSpec FigureSprite(std::uint16_t colour, int drawMode) {
    SpriteSpec spec;
    for (int f = 0; f < 3; ++f) {
        SpriteFrameSpec frame;
        frame.width = 48;
        frame.height = 64;
        // The offsets put the object's position at the middle of the picture's bottom edge: an
        // object at screen (290, 240) has its picture's corner at (266, 176).
        frame.offsetX = -24;
        frame.offsetY = -64;
        frame.drawMode = drawMode;
        frame.duration = 120;
        // Each frame shifts the base colour by 0x0841, so the three frames hold different pixels.
        frame.pixels = Figure(static_cast<std::uint16_t>(colour + f * 0x0841));
        spec.frames.push_back(frame);
    }
    return spec;
}

struct TypeRow {
    int id;
    const char* name;
    int category;
    std::uint16_t colour;
    int drawMode;
};
// The name ties a type to its sprites in Part, and the id ties it to its placements. A non-zero
// drawMode ends as a half-blended copy in Objects; benchghost alone has it, which makes 46 of the
// 186 non-hero objects on the game map half-blended.
constexpr TypeRow kTypes[] = {
    {1, "benchhero1", CATEGORY_HERO, 0x2A5F, 0},  {2, "benchhero2", CATEGORY_HERO, 0x4C0A, 0},
    {10, "benchimp", CATEGORY_ENEMY, 0xB1A2, 0},  {11, "benchorc", CATEGORY_ENEMY, 0x6B4D, 0},
    {12, "benchbat", CATEGORY_ENEMY, 0x8010, 0},  {13, "benchghost", CATEGORY_ENEMY, 0xCE7F, 1},
    {20, "benchleaf", CATEGORY_NEUTRAL, 0x3C84, 0},
};

// Makes a new object at every call, and gives nullptr for an id that is not in kTypes.
CKZCharacter* MakeType(int id) {
    for (const TypeRow& row : kTypes)
        if (row.id == id) {
            auto* type = new kztest::StubType(row.name, id, row.category);
            type->m_Default.m_byTileBits = CONTACT_GROUND;
            return type;
        }
    return nullptr;
}

// The part: the heroes and 186 others on the game map in every draw order, three objects on
// each other list, five maps under the picture layer, the two extra layers of "LAYER.add".
StagePart Part() {
    StagePart part;
    StageMap& map = part.map;
    // The third argument is the tile draw mode, read back through kModes in Tiles: 0 opaque, 1
    // keyed, 4 keyed and half-blended. The last one only varies the tile pattern.
    map.maps[kMapBackground] = Layer(60, 30, 0, 1);
    map.maps[kMapBack] = Layer(120, 30, 1, 2);
    map.maps[kMapGame] = Layer(300, 40, 1, 3);
    map.maps[kMapFront] = Layer(400, 40, 1, 4);
    map.maps[kMapWater] = Layer(300, 40, 4, 5);
    map.maps[kMapBackground]->parallaxX = 25;
    map.maps[kMapBack]->parallaxX = 50;
    map.maps[kMapFront]->parallaxX = 130;
    map.layer.pictures = {"Data\\Stage1\\far.bmp"};
    map.layer.placements = {{1, 0, 0}, {1, 320, 60}};
    map.layerPictures = {MakePicture(320, 200, [](int x, int y) -> std::uint32_t { return x * 0x30201 + y; })};

    // The camera starts between the heroes: the view's top-left corner near (kViewX, kViewY).
    std::vector<Placement> game = {{1, kViewX + 290, kViewY + 240}, {2, kViewX + 350, kViewY + 240}};
    // Fills up to 188 entries. The offsets stay within 20 to 639 across and 70 to 449 down, inside
    // the view the camera should start with, and no two of these objects share a place. For i = 1:
    // type 11 at (1073, 407). Types repeat every four and the last byte every five, so twenty
    // entries pair each type with each value.
    for (int i = 0; static_cast<int>(game.size()) < kSprites - 12; ++i) {
        const std::uint32_t type = static_cast<std::uint32_t>(10 + i % 4);
        game.push_back({type, kViewX + 20 + (i * 53) % 620, kViewY + 70 + (i * 37) % 380, 0, 0, 0,
                        static_cast<std::uint8_t>(4 + i % 5)});
    }
    map.maps[kMapGame]->placements.typeIds = {1, 2, 10, 11, 12, 13};
    map.maps[kMapGame]->placements.placements = game;
    for (MapLayer l : {kMapBackground, kMapBack, kMapFront, kMapWater}) {
        auto& p = map.maps[l]->placements;
        p.typeIds = {20};
        // Only x is scaled by the parallax. For the back map at 50 the view lies at 500, so its
        // objects stand at x 600, 800 and 1000.
        const int viewX = kViewX * map.maps[l]->parallaxX / 100;  // where this map's view lies
        for (int i = 0; i < 3; ++i) p.placements.push_back({20, viewX + 100 + 200 * i, kViewY + 100 + 120 * i});
    }
    // Heroes get the even actions 2, 4 and 6, the other types the odd ones 1, 3 and 5, all with
    // the same figure.
    for (const TypeRow& row : kTypes)
        for (int a = row.category == CATEGORY_HERO ? 2 : 1; a <= 6; a += 2)
            part.sprites[row.name][a] = FigureSprite(row.colour, row.drawMode);
    // The extra layers: a band of hills and a band of cloud, each on the key.
    part.pictures["Data\\Stage1\\hills.bmp"] = MakePicture(640, 120, [](int x, int y) -> std::uint32_t {
        // The skyline is a zigzag between y 60 and y 100 with a period of 160. Four periods fill
        // the 640 pixels, so the band joins up with itself where Extra wraps it.
        return y > 60 + (x % 160 < 80 ? x % 80 : 80 - x % 80) / 2 ? 0x305828 + (static_cast<std::uint32_t>(y) << 8) : 0x00FF00;
    });
    part.pictures["Data\\Stage1\\cloud.bmp"] = MakePicture(640, 80, [](int x, int y) -> std::uint32_t {
        const int dx = x % 200 - 100, dy = y - 40;
        // An ellipse 60 pixels to each side and 30 up and down, repeated every 200: three clouds,
        // centred at x 100, 300 and 500.
        return dx * dx / 4 + dy * dy < 900 ? 0xF0F0F8 : 0x00FF00;
    });
    part.extraLayers = ExtraLayers{{"Data\\Stage1\\hills.bmp", "Data\\Stage1\\cloud.bmp"}, {kViewY + 300, kViewY + 40}, {0, 0}};
    return part;
}

struct World {
    kzbench::BenchFolder folder;  // first made, last gone
    CKZDirectDraw dd;
    std::unique_ptr<CKZSurface> target;
    CKZEngine engine;
    std::unique_ptr<CKZStage> stage;

    World() {
        platform::test::UseVirtualClock(true);
        platform::audio::test::UseNullDevice();
        dd.m_nWidth = 640;
        dd.m_nHeight = 480;
        target.reset(kztest::NewTestSurface(dd, 640, 480));
        engine.m_pData = new CKZData();
        GameRecord& r = engine.m_pData->m_GameRecord;
        r.nPlayers = 2;
        r.nHero[0] = 1;
        r.nHero[1] = 2;
        r.nLives[0] = 9;
        // Two digits, so that Number has more than one to lay out for the second player.
        r.nLives[1] = 12;
        r.nMagic[0] = 3;
        r.nMagic[1] = 2;
        CKZStage::SetCharacterFactory(&MakeType);
        std::string error;
        // The files go into the current folder, which BenchFolder has made the scratch folder, and
        // must be there before Initialize reads them.
        if (!WriteStagePart(".", Part(), error) || !WriteDemoPictures(".", error, "STIN_") ||
            !WriteDemoPictures(".", error, "SA_BOSS"))
            std::abort();
        stage = std::make_unique<CKZStage>();
        stage->Initialize(nullptr, &engine, &dd, target.get(), StagePartMapPath(1).c_str(),
                          StagePartSoundListPath(1).c_str(), 1, 2);  // 2: neither records nor replays
        platform::test::AdvanceClock(14);
        // No Update may follow the building of the SdlFrames: their lists are taken once, and a
        // stage that moved on would no longer show the same frame.
        stage->Update();  // one world step finds what is in view
        CKZStageInterface& hud = *stage->m_pInterface;
        // The bar is shown at 25 / 40, or 62.5%, of its width; Build works out the same cut from
        // these fields.
        hud.m_bShowBossBar = 1;
        hud.m_fBossMaxHP = 40.0f;
        hud.m_fBossHP = 25.0f;
        // A non-zero offset makes each extra layer wrap, so it takes two copies instead of one.
        for (CKZScrollImage* layer : stage->m_pExtraLayer) layer->m_nOffsetX = 200;
    }
    ~World() {
        // The stage goes first, while the engine, its data and the target surface it was
        // initialized with still exist.
        stage.reset();
        CKZStage::SetCharacterFactory(nullptr);
        delete engine.m_pData;  // it writes its settings file into the scratch folder
        engine.m_pData = nullptr;
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// ---------------------------------------------------------------- the same frame through SDL2
enum class Mode { Opaque, Key, Half, HalfKey };

// One blit: the part `from` of `source`, with its top-left corner at (x, y) on the screen. The
// surface is borrowed from SdlFrame's wrappers_.
struct Copy {
    SDL_Surface* source;
    SDL_Rect from;
    int x, y;
};

// Walks the stage once, in the constructor, and keeps the frame as a flat list of copies, back to
// front; Draw then replays that list and reads nothing from the stage's objects. Without
// run-length encoding the sources point into the stage's own pixel memory, so the stage must
// outlive this object.
class SdlFrame {
public:
    // With `runLength`, keyed pictures are SDL's own copies, run-length encoded (SDL's fast path
    // for keyed copies).
    SdlFrame(World& w, bool runLength) : runLength_(runLength) {
        screen_ = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 16, SDL_PIXELFORMAT_RGB565);
        Build(*w.stage);
    }
    ~SdlFrame() {
        // Frees the SDL surfaces; pixel memory that was merely wrapped stays with the CKZSurface.
        for (auto& [key, surface] : wrappers_) SDL_FreeSurface(surface);
        SDL_FreeSurface(screen_);
    }
    void Draw() {
        for (Copy& c : copies_) {
            // Made anew for each copy because SDL_BlitSurface writes the clipped rectangle back
            // into it. Clipping at the screen's edges is left to SDL.
            SDL_Rect to{c.x, c.y, c.from.w, c.from.h};
            SDL_BlitSurface(c.source, &c.from, screen_, &to);
        }
    }
    std::size_t Copies() const { return copies_.size(); }
    int Tiles() const { return tiles_; }
    int Sprites() const { return sprites_; }
    SDL_Surface* Screen() const { return screen_; }

private:
    // The picture's pixel memory seen by SDL, keyed or not, blended at half or not.
    SDL_Surface* Wrap(CKZSurface* s, Mode mode) {
        // One SDL surface per picture and mode, since key and blending are settings of the
        // surface, not of the blit. A new key yields a null pointer here, and as `out` is a
        // reference, what is assigned below lands in the map.
        SDL_Surface*& out = wrappers_[{s, static_cast<int>(mode)}];
        if (out) return out;
        out = SDL_CreateRGBSurfaceWithFormatFrom(s->m_pSurface->Pixels(), s->m_nWidth, s->m_nHeight, 16,
                                                 s->m_pSurface->Pitch(), SDL_PIXELFORMAT_RGB565);
        if (runLength_) {
            // The duplicate has pixels of its own, so the encoding works on SDL's memory and not
            // on the stage's. Opaque pictures are duplicated too.
            SDL_Surface* own = SDL_DuplicateSurface(out);
            SDL_FreeSurface(out);
            out = own;
        }
        if (mode == Mode::Key || mode == Mode::HalfKey) SDL_SetColorKey(out, SDL_TRUE, kKey);
        if (runLength_) SDL_SetSurfaceRLE(out, 1);
        if (mode == Mode::Half || mode == Mode::HalfKey) {
            // RGB565 has no alpha channel, so the half comes from this surface-wide value, 128 of
            // 255, which takes effect under the blend mode set next.
            SDL_SetSurfaceAlphaMod(out, 128);
            SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
        }
        return out;
    }
    void Add(CKZSurface* s, Mode mode, RECT r, int x, int y) {
        // A missing picture adds no copy.
        if (!s) return;
        copies_.push_back({Wrap(s, mode), SDL_Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}, x, y});
    }
    void Add(CKZSurface* s, Mode mode, int x, int y) { if (s) Add(s, mode, RECT{0, 0, s->m_nWidth, s->m_nHeight}, x, y); }

    void Layer(CKZLayer* layer, int viewX, int viewY) {
        if (!layer || !layer->m_bLoaded) return;
        const RECT view{viewX, viewY, viewX + 640, viewY + 480};
        for (DWORD i = 0; i < layer->m_dwPlacementCount; ++i) {
            const RECT& p = layer->m_arcPlacement[i];
            // The part of the placed picture inside the view. With the view at x 250, a picture at
            // 0 to 320 gives source columns 250 to 319 drawn at 0, and one at 320 to 640 is drawn
            // from its column 0 at x 70.
            const RECT cut{std::max(p.left, view.left), std::max(p.top, view.top), std::min(p.right, view.right),
                           std::min(p.bottom, view.bottom)};
            if (cut.left >= cut.right || cut.top >= cut.bottom) continue;
            Add(layer->m_apPictures[layer->m_adwIndex[i]], Mode::Opaque,
                RECT{cut.left - p.left, cut.top - p.top, cut.right - p.left, cut.bottom - p.top}, cut.left - viewX,
                cut.top - viewY);
        }
    }
    void Tiles(CKZTileMap* map) {
        if (!map || !map->m_pTileSet) return;
        CKZTileSet* set = map->m_pTileSet;
        const int tw = map->m_nTileWidth, th = map->m_nTileHeight;
        // The <= takes one row and one column past the visible count, for a view that begins
        // inside a tile.
        for (int r = 0; r <= map->m_nVisibleRows; ++r)
            for (int c = 0; c <= map->m_nVisibleCols; ++c) {
                // The modulo repeats the map past its right and bottom edges. For 32-pixel tiles
                // and a view at x 1010, column 31 comes first, drawn at -18, and column 32 at 14.
                const int col = (map->m_nViewX / tw + c) % map->m_nCols, row = (map->m_nViewY / th + r) % map->m_nRows;
                const int t = map->GetTile(col, row);
                if (t == 0 || t >= set->m_nTileCount) continue;
                // Draw mode and source rectangle belong to the frame the tile shows at the moment,
                // not to the tile number itself.
                const int f = set->GetTileFrame(t);
                static constexpr Mode kModes[] = {Mode::Opaque, Mode::Key, Mode::Opaque, Mode::Half, Mode::HalfKey};
                const int m = set->m_abyDrawMode[static_cast<std::size_t>(f)];
                // Mode 2 and modes above 4 add no copy, so the Opaque at index 2 of kModes is just
                // a filler.
                if (m == 2 || m > 4) continue;
                Add(set, kModes[m], set->m_arcTiles[static_cast<std::size_t>(f)], c * tw - map->m_nViewX % tw,
                    r * th - map->m_nViewY % th);
                ++tiles_;
            }
    }
    void Objects(CKZStage& s, int target, int order) {
        // Goes from the last object to the first, so the first in the list ends on top. The test
        // comes before the decrement: the unsigned index ends at 0, and an empty list is not
        // entered.
        for (DWORD i = s.CountList(target); i-- > 0;) {
            CKZObject* o = s.GetListObject(target, i);
            // A negative order takes every object in view; the game list is instead walked once
            // per order, from 0 to 4.
            if (!o->m_bInView || (order >= 0 && o->m_nDrawOrder != order)) continue;
            const FrameHeader* h = o->m_pCharacter->GetFrameHeader(o->m_nAction, o->m_nFrame);
            CKZSurface* frame = o->m_pCharacter->GetFrameSurface(o->m_nAction, o->m_nFrame);
            if (!h || !frame) continue;
            Add(frame, h->nDrawMode ? Mode::HalfKey : Mode::Key, o->m_nScreenX + h->nOffsetX, o->m_nScreenY + h->nOffsetY);
            ++sprites_;
        }
    }
    void Extra(CKZScrollImage* layer, int y) {
        if (!layer || !layer->m_pImage) return;
        CKZSurface* p = layer->m_pImage;
        const int ox = layer->m_nOffsetX, w = p->m_nWidth, h = p->m_nHeight;
        // Two copies make the wrap. With offset 200 and width 640, source columns 440 to 639 go to
        // x 0 and columns 0 to 439 to x 200. The offset must lie between 0 and the width; at 0 the
        // first copy is empty.
        Add(p, Mode::Key, RECT{w - ox, 0, w, h}, 0, y);
        Add(p, Mode::Key, RECT{0, 0, w - ox, h}, ox, y);
    }
    // Digits are 20 x 20 cells side by side in one strip, so digit 2 starts at column 40. `value`
    // must not be negative: a minus sign would give a cell outside the strip.
    void Number(CKZStageInterface& hud, int x, int y, int value, bool down) {
        const std::string digits = std::to_string(value);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const int d = digits[i] - '0', step = 20 * static_cast<int>(i);
            Add(hud.m_pNumber, Mode::Key, RECT{20 * d, 0, 20 * d + 20, 20}, down ? x : x + step, down ? y + step : y);
        }
    }
    void Panel(CKZStageInterface& hud, CKZObject* hero, int player, const GameRecord& r) {
        const int dx = player * 338;
        // Hero type ids start at 1, the picture tables at 0.
        const int h = hero->m_nTypeId - 1;
        Add(hud.m_pReady[h][0], Mode::Key, 11 + dx, 11);
        Add(hud.m_pX, Mode::Key, 65 + dx, 13);
        // At most seven energy marks are drawn, whatever the hero's HP.
        for (int i = 0; i < std::min(hero->m_nHP, 7); ++i) Add(hud.m_pEnergy[0], Mode::Key, 101 + dx + 23 * i, 10);
        for (int i = 0; i < r.nMagic[player]; ++i) Add(hud.m_pScroll, Mode::Key, 100 + dx + 20 * i, 38);
        Add(hud.m_pMagicIcon[hud.m_anMagicIcon[h]], Mode::Key, 64 + dx, 29);
        Number(hud, 78 + dx, 8, r.nLives[player], player == 1);
    }
    // The order of these calls is the drawing order and has to match the stage's own, or the
    // differing_pixels counter rises. Both heroes must exist, as World sets up two players.
    void Build(CKZStage& s) {
        CKZMap& map = *s.m_pMap;
        Layer(map.m_pLayer, map.GetTileMap(MAP_BACKGROUND)->m_nViewX, map.GetTileMap(MAP_BACKGROUND)->m_nViewY);
        Tiles(map.GetTileMap(MAP_BACKGROUND));
        Objects(s, MAP_BACKGROUND, -1);
        Tiles(map.GetTileMap(MAP_BACK));
        Objects(s, MAP_BACK, -1);
        Extra(s.m_pExtraLayer[0], s.m_nExtraY[0] - map.m_nViewY);
        Tiles(map.GetTileMap(MAP_GAME));
        for (int order = 0; order < 5; ++order) Objects(s, MAP_GAME, order);
        Extra(s.m_pExtraLayer[1], s.m_nExtraY[1] - map.m_nViewY);
        Tiles(map.GetTileMap(MAP_FRONT));
        Objects(s, MAP_FRONT, -1);
        Tiles(map.GetTileMap(MAP_WATER));
        Objects(s, MAP_WATER, -1);
        CKZStageInterface& hud = *s.m_pInterface;
        const GameRecord& r = s.m_pEngine->m_pData->m_GameRecord;
        Panel(hud, s.m_pHero1, 0, r);
        Panel(hud, s.m_pHero2, 1, r);
        // Cuts the bar from the right in proportion to the HP left, rounded down. The maximum must
        // not be zero; World sets it to 40.
        const int bar = static_cast<int>(hud.m_fBossHP / hud.m_fBossMaxHP * static_cast<float>(hud.m_pBossBar->m_nWidth));
        Add(hud.m_pBossBar, Mode::Key, RECT{0, 0, bar, hud.m_pBossBar->m_nHeight}, 145, 433);
    }

    bool runLength_ = false;
    int tiles_ = 0, sprites_ = 0;
    SDL_Surface* screen_ = nullptr;
    // Owns the SDL surfaces that the entries of copies_ point to.
    std::map<std::pair<CKZSurface*, int>, SDL_Surface*> wrappers_;
    std::vector<Copy> copies_;
};

SdlFrame& TheSdlFrame(bool runLength = false) {
    // Both frames are built at the first call, whichever is asked for. TheWorld is complete before
    // either of them, so it is destroyed after them and the wrapped pixels stay valid until the
    // end.
    static SdlFrame plain(TheWorld(), false);
    static SdlFrame encoded(TheWorld(), true);
    return runLength ? encoded : plain;
}

void StageFrame_ours(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) w.stage->DrawFrame();
    // Asked for after the loop, so that building the lists is not timed. The counts come from the
    // SDL list and include tiles that clipping leaves invisible.
    state.counters["tiles"] = TheSdlFrame().Tiles();
    state.counters["sprites"] = TheSdlFrame().Sprites();
}
BENCHMARK(StageFrame_ours)->Unit(benchmark::kMicrosecond);

void SdlStageFrame(benchmark::State& state, bool runLength) {
    SdlFrame& frame = TheSdlFrame(runLength);
    for (auto _ : state) frame.Draw();
    // The two frames side by side: pixels that differ (the half-blends round apart).
    World& w = TheWorld();
    // Draws our frame here because this benchmark may be run alone, with nothing yet in the
    // target.
    w.stage->DrawFrame();
    frame.Draw();
    CKZSurface& ours = *w.target;
    SDL_Surface* theirs = frame.Screen();
    int differ = 0;
    ours.Lock();
    SDL_LockSurface(theirs);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The pitch is in bytes and the pointer steps by 16-bit pixels, hence the half: a
            // pitch of 1280 is 640 pixels a row.
            const auto* row = static_cast<const std::uint16_t*>(theirs->pixels) + y * theirs->pitch / 2;
            differ += ours.ReadPixel(x, y) != row[x];
        }
    SDL_UnlockSurface(theirs);
    ours.Unlock();
    state.counters["copies"] = static_cast<double>(frame.Copies());
    state.counters["differing_pixels"] = differ;
}
void StageFrame_sdl(benchmark::State& state) { SdlStageFrame(state, false); }
void StageFrame_sdl_rle(benchmark::State& state) { SdlStageFrame(state, true); }
BENCHMARK(StageFrame_sdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(StageFrame_sdl_rle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
