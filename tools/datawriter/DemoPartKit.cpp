/*
 * Turns a PartPlan into a finished stage part, drawing its tiles and panoramas in code. Columns
 * expands the plan's stretches into one record per tile column, and that list is the shared source
 * for the tile map, the surface heights, the gap triggers and the pools, so these agree with one
 * another. BuildPart runs the sequence: columns, game map, placements, far layers, water, sky,
 * spawn closure, then sounds, sprites and music. SurfaceAt and PartWidth expand the plan again on
 * each call, so they can be used before anything is built. Colours come from the theme's Look and
 * from Grain patterns that depend on position.
 */
#include "tools/datawriter/DemoPartKit.h"

#include "tools/datawriter/Canvas.h"
#include "tools/datawriter/DemoBosses.h"
#include "tools/datawriter/DemoMachines.h"
#include "tools/datawriter/DemoPartPieces.h"
#include "tools/datawriter/DemoProps.h"
#include "tools/datawriter/DemoTraps.h"
#include "tools/datawriter/stages/Plans.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace datawriter::partkit {
namespace {

using pieces::Cells;
using pieces::Grain;
using pieces::kPanoramaWidth;

constexpr std::uint32_t kKey = kColourKey;
constexpr int kEndColumns = 2;   // the cliff that closes every part in the east
// The count includes the end cliff: 24 columns are 768 pixels, against a screen of 640.
constexpr int kLeastColumns = 24;  // a part is never narrower than the screen and a little more

// ---------------------------------------------------------------- the ground, column by column

enum Tile : std::int32_t {
    // The values are cell numbers: GameMap stores them in the map, and they index both the tile
    // sheet and the property records. The order must therefore match TileColour and TilePropOf.
    // kLedge is 11, so 12 to 15 are blank cells that fill up the 8 by 2 sheet.
    kNone, kTop, kFill, kWall, kCap, kUpLow, kUpHigh, kDownHigh, kDownLow, kEdgeRight, kEdgeLeft, kLedge,
    kTiles = 16,
};

// What one column of the part holds.
struct Column {
    // Tells walls, ledges and water apart. Whether a column is a gap is decided by `top == kNone`
    // instead, which holds for pits and pools alike.
    Ground kind = Ground::Run;
    int surfaceRow = kGroundRow;  // the path's surface row (of the slope cell on a slope)
    Tile top = kTop;              // the tile at the surface row
    int raisedRow = -1;           // a wall's top row or a ledge's row, else -1
};

// The plan's ground, padded to the least width, and the cliff at its east end.
std::vector<Column> Columns(const PartPlan& plan) {
    std::vector<Column> out;
    // The current path row is carried from stretch to stretch; only slopes change it. Smaller rows
    // are higher on the screen.
    int row = kGroundRow;
    auto add = [&](Ground kind, int surface, Tile top, int raised = -1) { out.push_back({kind, surface, top, raised}); };
    for (const Stretch& s : plan.ground) {
        // Out-of-range plan values are pulled into range, not rejected: a stretch of 0 columns
        // still becomes one column.
        const int columns = std::clamp(s.columns, 1, 400);
        const int height = std::clamp(s.height, 1, kRows - 3);
        switch (s.kind) {
            case Ground::Run:
                for (int c = 0; c < columns; ++c) add(Ground::Run, row, kTop);
                break;
            // The climb is limited by the height asked for, by two columns a row, and by row 3 as
            // the highest path. With 8 columns and height 2 from row 13, the cells are row 12 low,
            // row 12 high, row 11 low, row 11 high; the path then goes on at row 11 for the
            // remaining 4 columns.
            case Ground::SlopeUp: {
                // Two slope cells a row, each 16 pixels higher, then the path on top.
                const int rows = std::min({height, columns / 2, row - 3});
                for (int k = 0; k < rows; ++k) {
                    add(Ground::SlopeUp, row - 1 - k, kUpLow);
                    add(Ground::SlopeUp, row - 1 - k, kUpHigh);
                }
                row -= rows;
                for (int c = 2 * rows; c < columns; ++c) add(Ground::Run, row, kTop);
                break;
            }
            case Ground::SlopeDown: {
                // A descent stops at kGroundRow, so a path already there gives 0 rows and the
                // stretch comes out flat. Unlike the climb, the first cell lies in the current
                // row, because its surface starts at that row's top edge.
                const int rows = std::max(0, std::min({height, columns / 2, kGroundRow - row}));
                for (int k = 0; k < rows; ++k) {
                    add(Ground::SlopeDown, row + k, kDownHigh);
                    add(Ground::SlopeDown, row + k, kDownLow);
                }
                row += rows;
                for (int c = 2 * rows; c < columns; ++c) add(Ground::Run, row, kTop);
                break;
            }
            case Ground::Pit:
            case Ground::Water:
                // The column has no tile but keeps the bank's row, which GapTriggers and the water
                // map read as the level of the gap.
                for (int c = 0; c < columns; ++c) add(s.kind, row, kNone);
                break;
            case Ground::Wall:
                // The wall's top is held at row 1 or lower on the screen. From row 11, a height of
                // 12 would give -1 and becomes 1.
                for (int c = 0; c < columns; ++c) add(Ground::Wall, row, kTop, std::max(1, row - height));
                break;
            case Ground::Ledge:
                for (int c = 0; c < columns; ++c) add(Ground::Ledge, row, kTop, std::max(1, row - height));
                break;
        }
    }
    while (static_cast<int>(out.size()) < kLeastColumns - kEndColumns) add(Ground::Run, row, kTop);
    // The cliff comes after the padding, so the last column is a wall reaching row 1 whatever the
    // plan says. It also means that a gap has a column to its east, even when the plan ends with a
    // pit.
    for (int c = 0; c < kEndColumns; ++c) add(Ground::Wall, row, kTop, 1);
    // The banks of pits and pools.
    for (std::size_t c = 0; c < out.size(); ++c) {
        // Only flat tops become banks; a slope beside a gap keeps its slope tile. A single column
        // between two gaps gets the right-hand edge, since that test comes first.
        const bool gap = out[c].top == kNone;
        if (gap) continue;
        if (out[c].top != kTop) continue;
        if (c + 1 < out.size() && out[c + 1].top == kNone) out[c].top = kEdgeRight;
        else if (c > 0 && out[c - 1].top == kNone) out[c].top = kEdgeLeft;
    }
    return out;
}

// The surface y of a column at `x` pixels into it.
int ColumnSurface(const Column& col, int x) {
    // Slopes fall or rise one pixel for two across. On a climb whose first cell is in row 12, y
    // runs from 416 to 401 over the low cell and from 400 to 385 over the high one, so the next
    // cell joins at 384. A gap answers 480, the bottom of the map.
    const int top = col.surfaceRow * kTile;
    switch (col.top) {
        case kUpLow: return top + 32 - x / 2;
        case kUpHigh: return top + 16 - x / 2;
        case kDownHigh: return top + x / 2;
        case kDownLow: return top + 16 + x / 2;
        case kNone: return kRows * kTile;
        default: break;
    }
    // A wall is stood on at its cap, but a ledge column answers with the path under it, so a thing
    // put on the ground there stands below the ledge.
    if (col.kind == Ground::Wall) return col.raisedRow * kTile;
    return top;
}

// ---------------------------------------------------------------- the looks of the themes

struct Look {
    std::uint32_t top, topDark, highlight;  // the surface band
    std::uint32_t fill, fillDark;           // under it
    std::uint32_t stone, stoneLight, mortar;  // walls and ledges
    std::uint32_t skyTop, skyBottom, far, near;
};

// The values follow the field order of Look: three for the surface band, two for the fill, three
// for stone, then four for the sky and the far shapes. A new field has to be added to every row in
// the same place.
Look LookOf(Theme theme) {
    switch (theme) {
        case Theme::Forest: return {0x6CB040, 0x3E7A28, 0x9AD060, 0x6B4A2B, 0x5A3C22, 0x8C8A7E, 0xA8A69A, 0x55534C, 0x7E9CB8, 0xD0DCDC, 0x3E6464, 0x2F5A3C};
        case Theme::Village: return {0x9A9488, 0x6E6A60, 0xC4BEB0, 0x7A5A3A, 0x5E4428, 0xB07850, 0xC89068, 0x6A4830, 0x78A8D8, 0xE0ECF0, 0x7A8A9A, 0x5A6A48};
        case Theme::Desert: return {0xE8C878, 0xC8A458, 0xF8E0A0, 0xD0A860, 0xB08848, 0xC8A070, 0xE0BC88, 0x8A6A40, 0x58A0E0, 0xF0E0B0, 0xC8A068, 0xA07840};
        case Theme::Sea: return {0xA87848, 0x6E4A28, 0xC89868, 0x5A3C22, 0x3E2814, 0x8A8478, 0xA8A294, 0x4E4A40, 0x60A8E0, 0xD8F0F8, 0x4878A0, 0x2C5878};
        case Theme::Castle: return {0x8C8A84, 0x5C5A54, 0xB0AEA6, 0x6A6862, 0x4A4842, 0x7C7A74, 0x9A9890, 0x3E3C38, 0x283048, 0x8A6A78, 0x302838, 0x3A3440};
        case Theme::Cave: return {0x6A5A4A, 0x4A3C30, 0x8A7A66, 0x3E342A, 0x2A221C, 0x5A4E42, 0x74665A, 0x2A241E, 0x1A1410, 0x3A2E26, 0x2A2018, 0x3A2E24};
        case Theme::Snow: return {0xF4F8FC, 0xC8D8E8, 0xFFFFFF, 0x8AA0B8, 0x6A8098, 0x9AA8B8, 0xC0CCD8, 0x5A6878, 0x90B8E0, 0xF0F4F8, 0x8898B0, 0x4A6A5A};
        case Theme::Temple: return {0xE8E4DC, 0xBCB6AA, 0xFFFCF4, 0xC8C0B0, 0xA8A090, 0xD8D0C0, 0xF0EADC, 0x9A9284, 0xC89858, 0xF8E0B0, 0xB08860, 0x8A6848};
    }
    return LookOf(Theme::Forest);
}

// The surface band of a theme below a line `s` pixels down the tile: grass over earth, cobbles,
// rippled sand, deck planks, flagstones, rock, snow, marble.
std::uint32_t SurfaceColour(Theme theme, const Look& k, int x, int y, int s) {
    // `s` may be as large as 32, on the first pixels of a low upward slope, and then the whole
    // pixel column is left clear.
    if (y < s) return kKey;
    if (y < s + 2) return k.highlight;
    // Depth is measured from the surface line, so the band follows a slope. A case that breaks out
    // of the switch has gone below its band and gets the plain fill further down.
    const int d = y - s;
    switch (theme) {
        case Theme::Forest:
            if (d < 6) return Grain(x, y, 2) < 60 ? k.topDark : k.top;
            if (d < 9) return (x + y) % 3 ? k.topDark : k.fill;
            break;
        case Theme::Village: {
            if (d >= 12) break;
            // Rounded cobbles in two staggered rows.
            const int row = d / 6, cx = (x + row * 5) % 10, cy = d % 6;
            if (cx == 0 || cy == 5) return k.topDark;
            return MixColour(k.top, k.highlight, Grain((x + row * 5) / 10, row, 3) + (cy < 2 ? 60 : 0), 320);
        }
        case Theme::Desert: {
            if (d >= 10) break;
            const int ripple = (x + static_cast<int>(3 * std::sin(y / 2.0))) % 12;
            return ripple < 2 ? k.topDark : (Grain(x, y, 6) < 20 ? k.highlight : k.top);
        }
        case Theme::Sea:
            // Deck planks: seams every eight pixels across, butt joints, nails.
            if (d >= 14) break;
            // `d / 7` numbers the plank, and each plank is shifted by 13. The butt joint is thus
            // at x = 0 in the first plank and x = 19 in the second, with nails at 3 and 22. The
            // modulus of 32 equals the tile width, so the pattern repeats from tile to tile.
            if (d % 7 == 6) return k.topDark;
            if ((x + (d / 7) * 13) % 32 == 0) return k.topDark;
            if ((x + (d / 7) * 13) % 32 == 3 && d % 7 == 3) return 0x303030;
            return MixColour(k.top, k.topDark, Grain(x / 6, y, 7), 600);
        case Theme::Castle:
            if (d >= 10) break;
            if (d == 9 || x % 16 == 15) return k.topDark;
            return MixColour(k.top, k.highlight, Grain(x / 4, y / 4, 8), 500);
        case Theme::Cave:
            if (d >= 8) break;
            return MixColour(k.top, k.topDark, Grain(x / 2, y / 2, 9), 300);
        case Theme::Snow:
            if (d >= 10) break;
            if (Grain(x, y, 10) < 8) return 0xFFFFFF;
            return d < 6 ? k.top : k.topDark;
        case Theme::Temple:
            if (d >= 8) break;
            if (d == 7 || x % 32 == 31) return k.topDark;
            return (Grain(x / 3, y, 11) < 12) ? 0xA8A49C : k.top;  // veins
    }
    // Under the band.
    const int g = Grain(x, y, 1);
    // Masonry in courses of 16 pixels with blocks 32 wide: the joint is at x = 31 in even courses
    // and x = 15 in odd ones. A tile holds two whole courses, so stacked tiles continue the bond.
    if (theme == Theme::Castle || theme == Theme::Temple) {
        const int joint = (y / 16 % 2) ? 16 : 0;
        if (y % 16 == 15 || (x + joint) % 32 == 31) return k.fillDark;
        return MixColour(k.fill, k.fillDark, g, 900);
    }
    if (theme == Theme::Sea) return (x % 16 < 2) ? k.fillDark : MixColour(k.fill, k.fillDark, Grain(x / 8, y / 3, 12), 500);
    // A pure white highlight singles out the snow theme, the only Look reaching this line with
    // that value. Changing the snow highlight would turn its ice into ordinary pebbles.
    if (g < 10) return k.highlight == 0xFFFFFF ? 0xB0C0D0 : MixColour(k.fill, 0xFFFFFF, 1, 4);  // pebbles, ice
    if (g < 40) return k.fillDark;
    return k.fill;
}

// The same bond as the castle and temple fill, in the stone colours. Grain is sampled in blocks of
// 4 by 4 pixels for a coarse, hewn look.
std::uint32_t StoneColour(const Look& k, int x, int y) {
    const int row = y / 16;
    const int joint = (row % 2) ? 16 : 0;
    if (y % 16 == 15 || (x + joint) % 32 == 31) return k.mortar;
    return MixColour(k.stone, k.stoneLight, Grain(x / 4, y / 4, 3), 512);
}

std::uint32_t TileColour(Theme theme, const Look& k, int tile, int x, int y) {
    switch (tile) {
        case kTop: return SurfaceColour(theme, k, x, y, 0);
        // The bank's side is a dark strip three pixels wide, x = 29 to 31 here and 0 to 2 on the
        // left edge. The top five rows keep the surface band, so the path runs right up to the
        // brink.
        case kEdgeRight: return x > 28 && y > 4 ? k.fillDark : SurfaceColour(theme, k, x, y, 0);
        case kEdgeLeft: return x < 3 && y > 4 ? k.fillDark : SurfaceColour(theme, k, x, y, 0);
        // An offset of 64 clears the deepest band, 14 pixels, and is a whole number of masonry
        // courses in an even count, so the fill's joints continue those of the tile above.
        case kFill: return SurfaceColour(theme, k, x, y + 64, 0);  // well under the band
        case kWall: return StoneColour(k, x, y);
        case kCap: return y < 5 ? (Grain(x, y, 4) < 90 ? k.topDark : k.top) : StoneColour(k, x, y);
        case kUpLow: return SurfaceColour(theme, k, x, y, 32 - x / 2);
        case kUpHigh: return SurfaceColour(theme, k, x, y, 16 - x / 2);
        case kDownHigh: return SurfaceColour(theme, k, x, y, x / 2);
        case kDownLow: return SurfaceColour(theme, k, x, y, 16 + x / 2);
        case kLedge:
            // A slab on the path's stone: its top lit, its underside shaded, clear below.
            if (y >= 14) return kKey;
            if (y < 2) return k.highlight;
            if (y >= 11) return k.mortar;
            return StoneColour(k, x, y);
        default: return kKey;
    }
}

// What the game knows about a tile besides its picture. Draw mode 0 is set just for tiles that
// TileColour paints without clear pixels; the ledge stays keyed because it is clear from row 14
// down.
TileProp TilePropOf(int tile) {
    TileProp p;
    p.drawMode = 1;  // keyed
    switch (tile) {
        case kNone: p.drawMode = 2; break;
        case kTop:
        case kEdgeRight:
        case kEdgeLeft:
        case kCap: p.faces = kFaceTop; p.flags = kLanding; p.drawMode = 0; break;
        case kLedge: p.faces = kFaceTop; p.flags = kLanding; break;
        case kFill: p.drawMode = 0; break;
        // A wall's body has side faces but nothing to land on; standing on a wall relies on the
        // kCap tile above it.
        case kWall: p.faces = kFaceLeft | kFaceRight; p.drawMode = 0; break;
        // The second value, 32, 16, 0 and 16 in these four cases, is the surface offset at the
        // tile's left edge. It has to match ColumnSurface and the `s` given in TileColour, or
        // feet, placements and picture come apart.
        case kUpLow: p = TileProp{kFaceTop, 32, 0, 0, 0, kLanding | kSlopeUp, 2, 1, 0}; break;
        case kUpHigh: p = TileProp{kFaceTop, 16, 0, 0, 0, kLanding | kSlopeUp, 2, 1, 0}; break;
        case kDownHigh: p = TileProp{kFaceTop, 0, 0, 0, 0, kLanding | kSlopeDown, 2, 1, 0}; break;
        case kDownLow: p = TileProp{kFaceTop, 16, 0, 0, 0, kLanding | kSlopeDown, 2, 1, 0}; break;
        default: p.drawMode = 2; break;
    }
    return p;
}

StageMapLayer GameMap(const PartPlan& plan, const std::vector<Column>& columns) {
    const int width = static_cast<int>(columns.size());
    Cells c(width, kRows);
    for (int x = 0; x < width; ++x) {
        const Column& col = columns[static_cast<std::size_t>(x)];
        if (col.top == kNone) continue;  // a pit or a pool: nothing down to the bottom
        // The ground goes in first, then what is raised above it. A wall of height 2 on row 13 has
        // its cap in row 11, one body tile in row 12 and the path's own tile still in row 13.
        c.Ground(x, col.surfaceRow, col.top, kFill);
        if (col.kind == Ground::Wall) {
            c.Set(x, col.raisedRow, kCap);
            for (int r = col.raisedRow + 1; r < col.surfaceRow; ++r) c.Set(x, r, kWall);
        } else if (col.kind == Ground::Ledge) {
            c.Set(x, col.raisedRow, kLedge);
        }
    }
    const Theme theme = plan.theme;
    const Look look = LookOf(theme);
    StageMapLayer layer;
    layer.sheet = TileSheet(8, 2, kTile, kTile, [&](int tile, int x, int y) { return TileColour(theme, look, tile, x, y); });
    layer.map.columns = static_cast<std::uint32_t>(width);
    layer.map.rows = kRows;
    layer.map.cells = c.cells;
    layer.properties.columns = 8;
    layer.properties.rows = 2;
    // One record for each of the 16 sheet cells, in cell order, the blank ones included.
    for (int t = 0; t < kTiles; ++t) layer.properties.records.push_back(TilePropOf(t));
    return layer;
}

// ---------------------------------------------------------------- the far pictures

// Whole periods of a wave across the panorama, so that it tiles.
int Wave(int x, double periods, double phase) {
    // The result is in thousandths, -1000 to 1000, so callers scale it by integer division:
    // dividing by 30 gives at most 33 pixels either way.
    return static_cast<int>(std::lround(std::sin(2 * M_PI * periods * x / kPanoramaWidth + phase) * 1000));
}

// The sky: a gradient, a sun (or a moon, or none in a cave) and a far ridge in the theme's colour.
Picture ThemeSky(Theme theme, const Look& k) {
    return MakePicture(kPanoramaWidth, 480, [&](int x, int y) -> std::uint32_t {
        if (theme == Theme::Cave) {
            // Far rock walls lit from nowhere, with a few glints of crystal in scattered veins
            // (a glint everywhere would read as a starry night).
            if (Grain(x / 2, y / 2, 13) < 2 && Grain(x / 48, y / 48, 29) < 20) return 0x80A0C0;
            // Darkest at mid-height, where the mix is all skyTop, and turning to skyBottom towards
            // the upper and lower edges.
            return MixColour(k.skyTop, k.skyBottom, std::abs(y - 240), 240);
        }
        const int sx = x - 700, sy = y - 110;
        const int sun = theme == Theme::Desert ? 50 : 34;
        // Tested before the ridge. The highest ridge is at y = 230 and the larger disc ends at
        // 160, so the two never meet.
        if (sx * sx + sy * sy < sun * sun) return theme == Theme::Castle ? 0xE8E8D8 : 0xFFF4D0;
        int ridge = 300 + Wave(x, 3, 0.5) / 30 + Wave(x, 7, 1) / 80;
        if (theme == Theme::Sea) ridge = 300;  // the horizon
        // The absolute value turns the wave into arcs that meet in sharp points. Where the wave is
        // zero the ridge is at its highest, which makes ten summits from five periods.
        if (theme == Theme::Snow) ridge = 230 + std::abs(Wave(x, 5, 0)) / 12;
        if (y > ridge) {
            if (theme == Theme::Sea) return (y + Grain(x / 16, y, 14) / 64) % 9 == 0 ? 0x9CC8E8 : MixColour(0x4A88C0, 0x1E4C80, y - ridge, 180);
            if (theme == Theme::Snow && y < ridge + 30 - std::abs(Wave(x, 17, 0)) / 60) return 0xF8FCFF;
            // Haze: about half sky colour just under the ridge, fading to the plain far colour 120
            // pixels lower.
            return MixColour(k.far, k.skyBottom, std::max(0, 120 - (y - ridge)), 240);
        }
        return MixColour(k.skyTop, k.skyBottom, y, 320);
    });
}

// The background map's panorama: the theme's far shapes standing on a base line, keyed above.
Picture ThemeFar(Theme theme, const Look& k) {
    Canvas c(kPanoramaWidth, 480, kKey);
    constexpr int base = 360;
    const std::uint32_t shade = MixColour(k.far, k.skyBottom, 1, 3);
    for (int i = 0; i < 12; ++i) {
        const int x = i * kPanoramaWidth / 12 + Grain(i, 0, 15) % 30, h = 60 + Grain(i, 1, 15) % 80;
        // The shape is drawn three times, one panorama width apart, so that what is cut off at one
        // edge shows at the other and the picture tiles without a seam.
        for (int wrap : {-kPanoramaWidth, 0, kPanoramaWidth}) {
            const int cx = x + wrap;
            switch (theme) {
                case Theme::Forest:
                case Theme::Snow:
                    // A triangle drawn row by row, from a point at the top to 20 pixels either
                    // side at the base.
                    for (int r = 0; r < h; ++r) c.Fill(cx - r * 20 / h, base - h + r, cx + r * 20 / h + 1, base - h + r + 1, k.far);
                    if (theme == Theme::Snow)
                        for (int r = 0; r < h / 3; ++r) c.Fill(cx - r * 20 / h, base - h + r, cx + r * 20 / h + 1, base - h + r + 1, 0xF0F4F8);
                    break;
                case Theme::Village:
                    c.Fill(cx - 28, base - h / 2, cx + 28, base, k.far);
                    for (int r = 0; r < 30; ++r) c.Fill(cx - 34 + r, base - h / 2 - 30 + r, cx + 34 - r, base - h / 2 - 29 + r, shade);
                    c.Fill(cx - 10, base - h / 2 + 10, cx, base - h / 2 + 22, 0xF0D070);  // a lit window
                    break;
                case Theme::Desert:
                    // Three pyramids, from i = 0, 4 and 8. Each row is one pixel wider on both
                    // sides, and the upper half is shaded.
                    if (i % 4 == 0)
                        for (int r = 0; r < h + 40; ++r) c.Fill(cx - r, base - h - 40 + r, cx + r, base - h - 39 + r, r < (h + 40) / 2 ? shade : k.far);
                    break;
                case Theme::Sea:
                    if (i % 3 == 0) c.Ellipse(cx, base - 56, 70, 22 + h / 8, k.far);  // islands on the horizon
                    break;
                case Theme::Castle:
                    c.Fill(cx - 22, base - h - 40, cx + 22, base, k.far);
                    for (int m = -22; m < 22; m += 11) c.Fill(cx + m, base - h - 50, cx + m + 6, base - h - 40, k.far);
                    c.Fill(cx - 3, base - h - 20, cx + 3, base - h - 8, 0xE0B040);  // a window slit
                    break;
                case Theme::Cave:
                    for (int r = 0; r < h; ++r) {
                        // The half-width shrinks from 14 to 0 with r. The same value serves both
                        // cones: one grows down from the top edge, the other up from the base
                        // line, 40 pixels to the right.
                        const int w = (h - r) * 14 / h;
                        c.Fill(cx - w, r, cx + w + 1, r + 1, k.far);                 // hanging
                        c.Fill(cx + 40 - w, base - r, cx + 41 + w, base - r + 1, k.far);  // standing
                    }
                    break;
                case Theme::Temple:
                    c.Fill(cx - 12, base - h - 30, cx + 12, base, k.far);
                    c.Fill(cx - 18, base - h - 40, cx + 18, base - h - 30, shade);
                    break;
            }
        }
    }
    c.Fill(0, base, kPanoramaWidth, 480, k.far);
    return c.picture();
}

constexpr int kPitShade = 90;  // down a pit, the dark deepens to black over this many rows

// The back map's panorama: nearer shapes, darker.
Picture ThemeNear(Theme theme, const Look& k) {
    Canvas c(kPanoramaWidth, 480, kKey);
    // Four pixels below the surface of a flat path at 416, so the shapes' feet end behind the
    // ground. The 60 rows left under it reach 59/90 of the way to black, since kPitShade is longer
    // than the picture goes.
    constexpr int base = 420;
    const std::uint32_t dark = MixColour(k.near, 0x000000, 1, 3);
    for (int i = 0; i < 8; ++i) {
        const int x = i * kPanoramaWidth / 8 + Grain(i, 3, 16) % 40, h = 120 + Grain(i, 4, 16) % 90;
        for (int wrap : {-kPanoramaWidth, 0, kPanoramaWidth}) {
            const int cx = x + wrap;
            switch (theme) {
                case Theme::Forest:
                case Theme::Village:
                    c.Fill(cx - 8, base - h, cx + 8, base, 0x4A3626);  // a trunk and its crown
                    // The lighter disc is smaller and shifted up and left, leaving a dark rim on
                    // the lower right of the crown.
                    c.Disc(cx, base - h, 46, dark);
                    c.Disc(cx - 6, base - h - 6, 40, k.near);
                    if (theme == Theme::Village) {  // and a fence
                        c.Fill(cx + 40, base - 50, cx + 120, base - 44, 0x8A6A44);
                        for (int p = 44; p < 120; p += 18) c.Fill(cx + p, base - 60, cx + p + 6, base, 0x8A6A44);
                    }
                    break;
                case Theme::Desert:
                    c.Fill(cx - 10, base - h, cx + 10, base, k.near);  // a cactus
                    c.Fill(cx - 34, base - h / 2 - 30, cx - 22, base - h / 2 + 4, k.near);
                    c.Fill(cx - 34, base - h / 2 - 4, cx, base - h / 2 + 6, k.near);
                    c.Fill(cx + 22, base - h / 2 - 50, cx + 34, base - h / 2 - 10, dark);
                    c.Fill(cx, base - h / 2 - 20, cx + 34, base - h / 2 - 10, dark);
                    break;
                case Theme::Sea:
                    c.Fill(cx - 4, base - h - 40, cx + 4, base, 0x5A3C22);  // masts and rigging of the harbour
                    c.Fill(cx - 40, base - h, cx + 40, base - h + 5, 0x5A3C22);
                    c.Fill(cx - 30, base - h - 30, cx + 26, base - h - 4, 0xE8E0D0);  // a sail
                    break;
                case Theme::Castle:
                    c.Fill(cx - 60, base - h, cx + 60, base, k.near);  // a wall with an arch
                    c.Ellipse(cx, base - 40, 26, 40, dark);
                    for (int m = -60; m < 60; m += 20) c.Fill(cx + m, base - h - 14, cx + m + 12, base - h, k.near);
                    break;
                case Theme::Cave:
                    c.Fill(cx - 20, 0, cx + 20, 480, k.near);  // rock columns
                    c.Fill(cx - 14, 0, cx - 8, 480, dark);
                    break;
                case Theme::Snow:
                    for (int r = 0; r < h; ++r) {
                        const int w = r * 34 / h;
                        c.Fill(cx - w, base - h + r, cx + w + 1, base - h + r + 1, r % 24 < 5 ? 0xF4F8FC : k.near);
                    }
                    break;
                case Theme::Temple:
                    c.Fill(cx - 16, base - h, cx + 16, base, k.near);  // a column with its capital
                    for (int f = -10; f < 16; f += 8) c.Fill(cx + f, base - h, cx + f + 2, base, dark);
                    c.Fill(cx - 24, base - h - 12, cx + 24, base - h, dark);
                    break;
            }
        }
    }
    // Under the base line, seen down a pit or through a pool: darker the deeper.
    for (int y = base; y < 480; ++y) c.Fill(0, y, kPanoramaWidth, y + 1, MixColour(dark, 0x000000, y - base, kPitShade));
    return c.picture();
}

// ---------------------------------------------------------------- placements

Placement At(int type, int x, int y, std::uint8_t option = 0) {
    Placement p;
    p.type = static_cast<std::uint32_t>(type);
    p.x = x;
    p.y = y;
    p.option = option;
    return p;
}

constexpr int kKillZone = 202, kRespawn = 203, kTurn = 204;
constexpr int kTurnInset = 24;  // a turning wall stands this far back from a bank's edge
constexpr int kRespawnBefore = 128;  // the respawn mark stands this far before a gap
constexpr int kRespawnAbove = 196;

// Each pit and pool: a respawn mark on its near bank, kill zones across its width, and a turning
// wall on either bank, so that the walkers turn back before they fall in.
std::vector<Placement> GapTriggers(const std::vector<Column>& columns) {
    std::vector<Placement> out;
    for (std::size_t c = 0; c < columns.size();) {
        if (columns[c].top != kNone) {
            ++c;
            continue;
        }
        std::size_t end = c;
        while (end < columns.size() && columns[end].top == kNone) ++end;
        // For a gap over columns 10 to 12 with banks at row 13, left is 320 and right is 416. The
        // respawn mark goes to x = 192, y = 220, and the turning walls to x = 296 and 440.
        const int left = static_cast<int>(c) * kTile, right = static_cast<int>(end) * kTile;
        const int surface = columns[c].surfaceRow * kTile;
        // A gap close to the west end would put the mark off the map, so x is held at one tile or
        // more.
        out.push_back(At(kRespawn, std::max(kTile, left - kRespawnBefore), surface - kRespawnAbove));
        out.push_back(At(kTurn, left - kTurnInset, surface));
        out.push_back(At(kTurn, right + kTurnInset, surface));
        for (int x = left; x < right; x += pieces::kKillZoneWidth)
            out.push_back(At(kKillZone, std::min(x + pieces::kKillZoneWidth / 2, right - pieces::kKillZoneWidth / 2), surface));
        c = end;
    }
    return out;
}

// Saturates instead of wrapping: 300 becomes 255, and -1 becomes 0.
std::uint8_t Byte(std::int32_t v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// Every sprite a part can meet, made once: the parts share the sprite folder.
const SpriteSet& EverySprite() {
    // Built on the first call and kept for the run; callers get a reference to the one set.
    static const SpriteSet every = [] {
        SpriteSet s;
        pieces::AddStageSprites(s);
        for (const auto& family : {DemoBossSprites(), DemoTrapSprites()})
            for (const DemoSprite& sprite : family) s[sprite.name] = sprite.actions;
        const SpriteSet machines = DemoMachineSprites();
        for (const auto& [name, actions] : machines) s[name] = actions;
        pieces::AddForestScenery(s);
        const SpriteSet props = DemoPropSprites();
        // `insert` keeps an entry that already has the name, while the assignments above replace
        // it. The order of these steps therefore decides which sprite wins when two sources share
        // a name.
        s.insert(props.begin(), props.end());
        pieces::AddTriggerSprites(s);
        return s;
    }();
    return every;
}

std::string StagePath(int number, const char* name) {
    char path[64];
    std::snprintf(path, sizeof path, "Data\\Stage%d\\%s", number, name);
    return path;
}

}  // namespace

// An x outside the part is clamped to the nearest column. Past the east end that is the cliff, so
// the answer is 32, its top.
int SurfaceAt(const PartPlan& plan, int x) {
    const std::vector<Column> columns = Columns(plan);
    const int c = std::clamp(x / kTile, 0, static_cast<int>(columns.size()) - 1);
    return ColumnSurface(columns[static_cast<std::size_t>(c)], std::clamp(x - c * kTile, 0, kTile - 1));
}

int PartWidth(const PartPlan& plan) { return static_cast<int>(Columns(plan).size()) * kTile; }

// The view is centred on the heroes but cannot start west of 0. With heroX at 128 it covers 0 to
// 639; with heroX at 500 it covers 180 to 819.
bool InFirstView(const PartPlan& plan, int x) {
    const int left = std::max(0, plan.heroX - kScreenWidth / 2);
    return x >= left && x < left + kScreenWidth;
}

bool BuildPart(const PartPlan& plan, const SpawnTable& spawns, StagePart& part, std::string& error) {
    // Checked before `part` is touched, so a bad number leaves the caller's part as it was. A
    // failure in the music, the last step, comes after it has been filled.
    if (plan.number < 1 || plan.number > 16) {
        error = "a stage part's number is 1 to 16";
        return false;
    }
    part = StagePart{};
    part.number = plan.number;
    const std::vector<Column> columns = Columns(plan);
    const int width = static_cast<int>(columns.size());
    const Look look = LookOf(plan.theme);

    StageMapLayer game = GameMap(plan, columns);
    // A reference into `game`, valid for use only until `game` is moved into the part below; add
    // placements before that point.
    auto& placed = game.placements.placements;
    // On a flat path this is y = 200. The three heroes share one spot and come first in the list,
    // ahead of the plan's things and the gap triggers.
    const int heroY = SurfaceAt(plan, plan.heroX) - 216;  // they drop onto the path
    for (int hero : {1, 2, 3}) placed.push_back(At(hero, plan.heroX, heroY));
    for (const Thing& t : plan.things) {
        int y = t.y;
        // The special values are negative, and surface heights are at least 32, so a resolved y is
        // never mistaken for kDrop on the next line.
        if (y == kOnGround) y = SurfaceAt(plan, t.x);
        // What is in view when the part begins falls a little way with the heroes, as in the
        // forest; what lies further on falls from high up once it comes into view.
        if (y == kDrop) y = InFirstView(plan, t.x) ? SurfaceAt(plan, t.x) - kShortDrop : kTile;
        Placement p = At(t.type, t.x, y, t.option);
        p.param = Byte(t.params[0]);
        p.param2 = Byte(t.params[1]);
        p.difficulty = Byte(t.params[2]);
        placed.push_back(p);
    }
    // Derived from the same columns as the tiles, so a plan never lists its own kill zones or
    // respawn marks.
    for (const Placement& p : GapTriggers(columns)) placed.push_back(p);
    part.map.maps[kMapGame] = std::move(game);

    // Depths: the far shapes at half speed, the nearer ones at three quarters, as in the forest.
    const bool forest = plan.theme == Theme::Forest;
    // A layer at three quarters of the speed needs three quarters of the part's width, plus the 20
    // columns of a screen and one spare. A part of 100 columns gets 96 here and 71 for the
    // half-speed layer.
    const int panoramaColumns = width * 3 / 4 + 21;
    part.map.maps[kMapBackground] =
        pieces::PanoramaMap(forest ? pieces::ForestFar() : ThemeFar(plan.theme, look), width / 2 + 21, 50);
    part.map.maps[kMapBack] =
        pieces::PanoramaMap(forest ? pieces::ForestNear() : ThemeNear(plan.theme, look), panoramaColumns, 75);
    std::vector<pieces::Pool> pools;
    for (int c = 0; c < width;) {
        // Looks at the kind, not the missing tile, so a pit next to a pool stays dry. `end` is one
        // past the last water column.
        if (columns[static_cast<std::size_t>(c)].kind != Ground::Water) {
            ++c;
            continue;
        }
        int end = c;
        while (end < width && columns[static_cast<std::size_t>(end)].kind == Ground::Water) ++end;
        pools.push_back({c, end, columns[static_cast<std::size_t>(c)].surfaceRow});  // level with its banks
        c = end;
    }
    part.map.maps[kMapWater] = pieces::WaterMap(width, kRows, pools);
    const std::string sky = StagePath(plan.number, "sky.bmp");
    part.map.layer.pictures = {sky};
    // Copies of the sky side by side, enough for half the part's width and then some.
    for (int i = 0; i < width * kTile / kPanoramaWidth / 2 + 2; ++i) part.map.layer.placements.push_back({1, i * kPanoramaWidth, 0});
    part.map.layerPictures = {forest ? pieces::ForestSky() : ThemeSky(plan.theme, look)};
    // The type lists are emptied in each map that exists, so the spawn closure is declared from a
    // clean start, once the placements are in.
    for (auto& layer : part.map.maps)
        if (layer) layer->placements.typeIds.clear();
    DeclareSpawnClosure(part.map, spawns);

    pieces::AddStageSounds(part);
    // The full set goes into every part, whatever its plan places.
    part.sprites = EverySprite();
    return pieces::AddStageMusic(part, plan.tune, error);
}

// Any other number, 1 included, gives the default plan: an empty forest numbered 2, which does not
// signal an error. Callers should keep to 2 to 16.
PartPlan DemoPartPlan(int number) {
    switch (number) {
        case 2: return PlanOfPart2();
        case 3: return PlanOfPart3();
        case 4: return PlanOfPart4();
        case 5: return PlanOfPart5();
        case 6: return PlanOfPart6();
        case 7: return PlanOfPart7();
        case 8: return PlanOfPart8();
        case 9: return PlanOfPart9();
        case 10: return PlanOfPart10();
        case 11: return PlanOfPart11();
        case 12: return PlanOfPart12();
        case 13: return PlanOfPart13();
        case 14: return PlanOfPart14();
        case 15: return PlanOfPart15();
        case 16: return PlanOfPart16();
        default: return PartPlan{};
    }
}

}  // namespace datawriter::partkit
