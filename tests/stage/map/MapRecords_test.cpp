// The records shared by the map and the object model: the surface of landing floors and slopes.
#include "stage/map/MapRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(MapRecords, LandingFloorsLieFlatOrSlopeByTheirRun) {
    struct Case {
        std::uint8_t flags, topInset, run;
        int dx;
        int depth;
    };
    const Case cases[] = {
        {TILE_LANDING, 16, 2, 10, 0},                                   // flat: at the top edge
        {TILE_LANDING | TILE_SLOPE_UP, 16, 2, 10, 11},                  // rising: 16 - 10 / 2
        {TILE_LANDING | TILE_SLOPE_DOWN, 4, 3, 10, 7},                  // falling: 4 + 10 / 3
        {TILE_LANDING | TILE_SLOPE_UP, 16, 2, 0, 16},
        {TILE_LANDING | TILE_SLOPE_UP, 16, 0, 10, 16},                  // a run of 0 lies flat at the inset
        {TILE_LANDING | TILE_SLOPE_DOWN, 9, 0, 31, 9},
        {TILE_LANDING | TILE_SLOPE_UP | TILE_SLOPE_DOWN, 8, 1, 5, 3},   // rising wins
        {TILE_LANDING | TILE_SLOPE_UP, 255, 1, -3, 258},
    };
    for (const Case& c : cases) {
        TileProperty p{};
        p.byFaces = TILE_FACE_TOP;
        p.byFlags = c.flags;
        p.byTopInset = c.topInset;
        p.bySlopeRun = c.run;
        EXPECT_EQ(LandingSurfaceDepth(p, c.dx), c.depth) << int(c.flags) << " inset " << int(c.topInset) << " run "
                                                         << int(c.run) << " at " << c.dx;
    }
}

}  // namespace
