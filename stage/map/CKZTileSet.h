// A tile bitmap cut into equal tiles, each with its draw mode, and the tile animations that
// negative cell values name.
#pragma once

#include "engine/display/CKZSurface.h"

#include <cstdio>
#include <vector>

// One tile animation. In the file: ticks, pause, third value, ping-pong, a placeholder for
// the frames, the frame count (24 bytes), then the frames as tile numbers.
struct TileAnim {
    DWORD dwTicks = 1;       // animation counter steps per frame
    DWORD dwPause = 0;       // extra steps each cycle during which the first frame shows
    DWORD dwThird = 0;       // kept and written, never drawn by
    DWORD dwPingPong = 0;    // 0 loops, else forwards then backwards
    std::vector<DWORD> frames;
};

// Draw modes of a tile.
enum TileDrawMode : BYTE {
    TILE_DRAW_OPAQUE = 0,
    TILE_DRAW_KEYED = 1,
    TILE_DRAW_NONE = 2,
    TILE_DRAW_HALF = 3,
    TILE_DRAW_HALF_KEYED = 4,
};

class CKZTileSet : public CKZSurface {
public:
    // Tile sets hold at most this many tiles (a million and more of one bitmap is no tile set).
    static constexpr int kMaxTiles = 1 << 20;

    CKZTileSet();
    ~CKZTileSet() override;

    // ---- editing (the game only reads animations from its map files)
    // Appends an animation with a copy of the frames; the new animation count.
    virtual int AddAnim(DWORD ticks, DWORD pause, DWORD third, DWORD pingPong, const DWORD* frames, DWORD count);
    // AddAnim with the frames first, first + 1, ...; 0 when it fails.
    virtual int AddAnimRange(DWORD ticks, DWORD pause, DWORD third, DWORD pingPong, DWORD first, DWORD count);
    virtual int InsertFrame(int anim, int position, DWORD tile);
    virtual int RemoveAnim(int anim);
    // Refused (0) for the only frame of an animation.
    virtual int RemoveFrame(int anim, int position);

    // The tile to draw for a cell value: itself when not negative, else the frame its
    // animation shows at the animation counter; 0 for an unknown animation, -1 for one
    // without frames.
    virtual int GetTileFrame(int tile);
    // Draws a cell value at (x, y) by its tile's draw mode. Nothing for 0, for a value beyond
    // the tile set, or for an animation frame beyond it. The spare surface is not used.
    virtual void DrawTile(int x, int y, CKZSurface* dest, CKZSurface* spare, int tile);
    // As DrawTile, with an animation shown at its first frame.
    virtual void DrawTileStill(int x, int y, CKZSurface* dest, CKZSurface* spare, int tile);
    virtual void Tick();
    // Replaces the animations with those at the file's position; 1, also when the file has
    // ended before them (then there are none). 0 when the block is cut short.
    virtual int ReadAnims(std::FILE* file);
    virtual int WriteAnims(std::FILE* file);
    virtual int GetAnimCount() const;
    virtual const TileAnim* GetAnim(int index) const;

    // Loads the bitmap and cuts it into tiles of the given size; a tile count of 0 takes
    // every whole tile of the bitmap. 0 on failure (no path, an unreadable picture, a tile
    // size or count the bitmap cannot hold).
    int Load(CKZDirectDraw* device, const char* path, int tileWidth, int tileHeight, int tileCount, int memoryMode);

    std::vector<TileAnim> m_Anims;
    int m_nAnimCounter = 0;
    int m_nTileWidth = 0;
    int m_nTileHeight = 0;
    int m_nTileCount = 0;
    int m_nTilesAcross = 0;
    int m_nTilesDown = 0;
    std::vector<RECT> m_arcTiles;
    std::vector<BYTE> m_abyDrawMode;  // filled from the map's tile properties
};
