/*
 * Cuts one bitmap into a table of source rectangles and draws map cells from it. A cell value is a
 * tile number or, when negative, the bitwise complement of an animation index. Load sizes the
 * rectangle and draw-mode tables together, and DrawTile indexes both with the tile that
 * GetTileFrame picks. One counter, advanced by Tick, drives every animation, so no animation
 * stores a position of its own. ReadAnims and WriteAnims carry the animation list through a map
 * file.
 */
#include "stage/map/CKZTileSet.h"

#include "engine/app/KZLog.h"
#include "stage/map/MapFileIO.h"

#include <algorithm>
#include <climits>

namespace {
// The six words before an animation's frames. Since frames only add to this, it is the least room
// one animation can take, and ReadAnims bounds the declared count with it.
constexpr std::uint64_t kAnimRecordBytes = 24;
}  // namespace

CKZTileSet::CKZTileSet() { KZLog("[CKZTileSet] Constructor.\n"); }

CKZTileSet::~CKZTileSet() { KZLog("[CKZTileSet] Destructor.\n"); }

int CKZTileSet::Load(CKZDirectDraw* device, const char* path, int tileWidth, int tileHeight, int tileCount,
                     int memoryMode) {
    if (!path) return 0;
    if (LoadImage(device, path, memoryMode) < 0) return 0;
    if (tileWidth <= 0 || tileHeight <= 0 || tileCount < 0) return 0;
    m_nTileWidth = tileWidth;
    m_nTileHeight = tileHeight;
    m_nTilesAcross = m_nWidth / tileWidth;
    m_nTilesDown = m_nHeight / tileHeight;
    // With no count given, the whole tiles of the grid are taken: a 640 x 480 bitmap of 32 x 32
    // tiles gives 20 * 15 = 300. The product is formed in 64 bits so that it cannot overflow
    // before the kMaxTiles test.
    const long long count = tileCount ? tileCount : static_cast<long long>(m_nTilesAcross) * m_nTilesDown;
    if (count > kMaxTiles) return 0;
    m_nTileCount = static_cast<int>(count);
    m_arcTiles.assign(static_cast<std::size_t>(count), RECT{});
    // Zero is TILE_DRAW_OPAQUE, so each tile draws opaque until its mode is filled in.
    m_abyDrawMode.assign(static_cast<std::size_t>(count), 0);
    // Left to right from the top-left corner, on to the next row when no whole tile fits.
    long long x = 0, y = 0;
    // Positions are counted in 64 bits and capped here, because many tall tiles can push y past
    // what a RECT holds.
    const auto held = [](long long v) { return static_cast<LONG>(std::min<long long>(v, INT_MAX)); };
    for (RECT& r : m_arcTiles) {
        r = RECT{held(x), held(y), held(x + tileWidth), held(y + tileHeight)};
        x += tileWidth;
        // With a width of 100 and tiles of 32, x runs 0, 32, 64; then 96 > 68 starts the next row
        // and the last 4 columns go unused. A tile wider than the bitmap gets a row to itself.
        if (x > m_nWidth - tileWidth) {
            x = 0;
            y += tileHeight;
        }
    }
    return 1;
}

int CKZTileSet::AddAnim(DWORD ticks, DWORD pause, DWORD third, DWORD pingPong, const DWORD* frames, DWORD count) {
    // A null pointer is accepted with a count of 0. That makes an animation without frames, for
    // which GetTileFrame answers -1.
    if (count && !frames) return 0;
    TileAnim anim;
    anim.dwTicks = ticks;
    anim.dwPause = pause;
    anim.dwThird = third;
    anim.dwPingPong = pingPong;
    anim.frames.assign(frames, frames + count);
    m_Anims.push_back(std::move(anim));
    // The negated result is the cell value of the new animation: the first one returns 1, has
    // index 0 and is named by -1.
    return static_cast<int>(m_Anims.size());
}

int CKZTileSet::AddAnimRange(DWORD ticks, DWORD pause, DWORD third, DWORD pingPong, DWORD first, DWORD count) {
    // Checked before the vector is sized, so a huge count costs no allocation.
    if (count > static_cast<DWORD>(kMaxTiles)) return 0;
    std::vector<DWORD> frames(count);
    for (DWORD i = 0; i < count; ++i) frames[i] = first + i;
    return AddAnim(ticks, pause, third, pingPong, frames.data(), count);
}

int CKZTileSet::InsertFrame(int anim, int position, DWORD tile) {
    if (anim < 0 || anim >= GetAnimCount()) return 0;
    std::vector<DWORD>& frames = m_Anims[static_cast<std::size_t>(anim)].frames;
    // A position equal to the frame count is allowed and appends.
    if (position < 0 || static_cast<std::size_t>(position) > frames.size()) return 0;
    frames.insert(frames.begin() + position, tile);
    return 1;
}

int CKZTileSet::RemoveAnim(int anim) {
    if (anim < 0 || anim >= GetAnimCount()) return 0;
    // Later animations move down one index, and cell values are not adjusted: after index 1 is
    // removed, -3 names the animation that -4 named before.
    m_Anims.erase(m_Anims.begin() + anim);
    return 1;
}

int CKZTileSet::RemoveFrame(int anim, int position) {
    if (anim < 0 || anim >= GetAnimCount()) return 0;
    std::vector<DWORD>& frames = m_Anims[static_cast<std::size_t>(anim)].frames;
    if (position < 0 || static_cast<std::size_t>(position) >= frames.size() || frames.size() == 1) return 0;
    frames.erase(frames.begin() + position);
    return 1;
}

// A looping animation cycles through its frames and then shows the first for `pause` more
// steps; a ping-pong one runs forwards, then backwards without repeating the ends, then
// pauses on the first frame. A tick count of 0 counts as 1.
int CKZTileSet::GetTileFrame(int tile) {
    if (tile >= 0) return tile;
    // The complement maps -1 to 0 and -2 to 1. Unlike negation, it has no overflow for the
    // smallest int.
    const std::size_t a = static_cast<std::size_t>(~static_cast<unsigned>(tile));
    if (a >= m_Anims.size()) return 0;
    const TileAnim& anim = m_Anims[a];
    const long long n = static_cast<long long>(anim.frames.size());
    if (n == 0) return -1;
    // The counter is read as unsigned, so the step number stays non-negative after the counter
    // passes INT_MAX.
    const long long k = static_cast<long long>(static_cast<unsigned>(m_nAnimCounter)) / std::max<DWORD>(anim.dwTicks, 1);
    long long i = 0;
    if (!anim.dwPingPong) {
        // With 3 frames and a pause of 2 the cycle is 5 steps long and shows frames 0, 1, 2, 0, 0.
        i = k % (anim.dwPause + n);
        if (i >= n) i = 0;
    } else {
        // With 4 frames and a pause of 2 the period is 8 and the frames run 0, 1, 2, 3, 2, 1, 0,
        // 0; at the last step 2 * 4 - 7 - 2 is -1, which is raised to 0. A single frame without
        // pause gives a period of 0, which must not reach the remainder.
        const long long period = anim.dwPause + 2 * n - 2;
        i = period > 0 ? k % period : 0;
        if (i >= n) i = std::max(2 * n - i - 2, 0LL);
    }
    return static_cast<int>(anim.frames[static_cast<std::size_t>(i)]);
}

void CKZTileSet::DrawTile(int x, int y, CKZSurface* dest, CKZSurface*, int tile) {
    // Only the cell value 0 means empty; an animation whose current frame is 0 does draw tile 0.
    // Negative values pass on to GetTileFrame.
    if (tile == 0 || tile >= m_nTileCount) return;
    const int f = GetTileFrame(tile);
    if (f < 0 || f >= m_nTileCount) return;  // an animation frame outside the tile set
    // The blits get a pointer to a copy, so nothing they do to the rectangle reaches the table.
    RECT r = m_arcTiles[static_cast<std::size_t>(f)];
    // The mode is that of the frame shown, so one animation can mix opaque and keyed tiles.
    switch (m_abyDrawMode[static_cast<std::size_t>(f)]) {
        case TILE_DRAW_OPAQUE: Blt(dest, x, y, &r); break;
        case TILE_DRAW_KEYED: BltKey(dest, x, y, &r); break;
        case TILE_DRAW_HALF: BltHalf(dest, x, y, &r); break;
        case TILE_DRAW_HALF_KEYED: BltHalfKey(dest, x, y, &r); break;
        default: break;  // not drawn
    }
}

void CKZTileSet::DrawTileStill(int x, int y, CKZSurface* dest, CKZSurface* spare, int tile) {
    if (tile == 0) return;
    if (tile < 0) {
        const std::size_t a = static_cast<std::size_t>(~static_cast<unsigned>(tile));
        if (a >= m_Anims.size() || m_Anims[a].frames.empty()) return;
        tile = static_cast<int>(m_Anims[a].frames[0]);
    }
    DrawTile(x, y, dest, spare, tile);
}

// Added as unsigned because signed overflow is undefined; the counter simply wraps.
void CKZTileSet::Tick() { m_nAnimCounter = static_cast<int>(static_cast<unsigned>(m_nAnimCounter) + 1u); }

int CKZTileSet::ReadAnims(std::FILE* file) {
    m_Anims.clear();
    std::uint32_t count = 0;
    if (!file || std::feof(file) || !mapio::ReadU32(file, count)) return 1;  // no animation block
    // Tested before the vector is sized: 50 bytes left admit at most 2 animations. A file that
    // cannot tell its length passes, and the reads below then catch a short block.
    if (!mapio::Holds(file, count, kAnimRecordBytes)) return 0;
    std::vector<TileAnim> anims(count);
    for (TileAnim& anim : anims) {
        std::uint32_t placeholder = 0, frames = 0;
        if (!mapio::ReadU32(file, anim.dwTicks) || !mapio::ReadU32(file, anim.dwPause) ||
            !mapio::ReadU32(file, anim.dwThird) || !mapio::ReadU32(file, anim.dwPingPong) ||
            !mapio::ReadU32(file, placeholder) || !mapio::ReadU32(file, frames) || !mapio::Holds(file, frames, 4))
            return 0;
        anim.frames.resize(frames);
        for (DWORD& f : anim.frames)
            if (!mapio::ReadU32(file, f)) return 0;
    }
    // The list is built aside and moved in only when complete, so a block that is cut short leaves
    // no animations rather than some of them.
    m_Anims = std::move(anims);
    return 1;
}

int CKZTileSet::WriteAnims(std::FILE* file) {
    if (!mapio::WriteU32(file, static_cast<std::uint32_t>(m_Anims.size()))) return 0;
    for (const TileAnim& anim : m_Anims) {
        // The fifth word is the placeholder that ReadAnims reads and drops. The order must match
        // the one read there.
        const std::uint32_t head[6] = {anim.dwTicks, anim.dwPause, anim.dwThird, anim.dwPingPong, 0,
                                       static_cast<std::uint32_t>(anim.frames.size())};
        for (std::uint32_t v : head)
            if (!mapio::WriteU32(file, v)) return 0;
        for (DWORD f : anim.frames)
            if (!mapio::WriteU32(file, f)) return 0;
    }
    return 1;
}

int CKZTileSet::GetAnimCount() const { return static_cast<int>(m_Anims.size()); }

const TileAnim* CKZTileSet::GetAnim(int index) const {
    if (index < 0 || index >= GetAnimCount()) return nullptr;
    // Points into m_Anims, so adding or removing an animation, or reading the list again, can
    // invalidate it.
    return &m_Anims[static_cast<std::size_t>(index)];
}
