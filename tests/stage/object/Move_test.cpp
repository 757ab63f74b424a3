// Tile-collided moves on small maps written by the data writer: each row a map in ASCII (cells
// of 32 pixels), an object, one call, and where the object ends up.
#include "tests/stage/support/StageHarness.h"

#include <functional>

namespace {

using datawriter::TileProp;
using kztest::PartSpec;

constexpr std::uint8_t kTop = 0x08, kLeft = 0x04, kBottom = 0x02, kRight = 0x01;

// The first field says which faces are solid. Then come the insets of the top, left, bottom and
// right face, the floor kind, and the run of a slope: 2 means one pixel of height for every two
// across. Insets lie inside the cell, so an 'a' floor sits 2 below the cell's top and a '^'
// ceiling 4 above its bottom.
const std::map<char, TileProp> kLegend = {
    {'#', {kTop | kLeft | kBottom | kRight}},
    {'=', {kTop}},
    {'a', {kTop, 2}},
    {'b', {kTop, 5}},
    {'L', {kTop, 0, 0, 0, 0, 0x40}},
    {'S', {kTop, 0, 0, 0, 0, 0x44}},
    {'/', {kTop, 16, 0, 0, 0, 0x48, 2}},
    {'\\', {kTop, 0, 0, 0, 0, 0x41, 2}},
    {'z', {kTop, 16, 0, 0, 0, 0x48, 0}},
    {'^', {kBottom, 0, 0, 4}},
    {']', {kRight, 0, 0, 0, 2}},
    {'}', {kRight}},
    {'[', {kLeft, 0, 3}},
    {'{', {kLeft}},
};
// Cell values that name no tile of the set: -1 marks an animation cell and 999 is an index past
// the last tile. The moves must pass over both.
const std::map<char, std::int32_t> kRaw = {{'!', -1}, {'?', 999}};

// The body box is given in world pixels, apart from x and y, so its bottom need not match y. The
// category matters because only heroes are held at the view's edges.
struct Start {
    int x, y;
    RECT body;
    int category = CATEGORY_ENEMY;
    int action = 5;
    WORD air = 0;
    BYTE stairs = 0;
};

// Left out is the box's right side, which Run checks through an unchanged width.
struct End {
    int x, y;
    LONG bodyTop, bodyBottom, bodyLeft;
    BYTE bits;  // tile-collision bits afterwards (they start as 8)
    WORD air;
    BYTE blocked = 0;
};

struct Case {
    const char* name;
    std::vector<std::string> map;
    Start start;
    std::function<void(CKZObject&)> call;
    End end;
};

class Moves : public kztest::StageHarness {
protected:
    // Loads a fresh part for each case and runs the call on a bare object that has no type and is
    // not in the stage's list. It carries just the fields set here, so a move that starts to read
    // another field needs it set here too.
    void Run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            PartSpec part;
            part.rows = c.map;
            part.legend = kLegend;
            part.raw = kRaw;
            Load(part);
            CKZObject o;
            o.m_pStage = stage.get();
            o.m_nTargetList = MAP_GAME;
            o.m_nCategory = c.start.category;
            o.m_nAction = c.start.action;
            o.m_nX = c.start.x;
            o.m_nY = c.start.y;
            o.m_rcBody = c.start.body;
            o.m_wAirTime = c.start.air;
            o.m_bOnStairs = c.start.stairs;
            o.m_byTileBits = CONTACT_AIR;
            // Nonzero on purpose: a landing must clear both jump fields and any other outcome must
            // leave them alone, and each would go unseen if they began at 0.
            o.m_wJumpTimer = 1000;
            o.m_bJumpDone = 1;
            c.call(o);
            EXPECT_EQ(o.m_nX, c.end.x);
            EXPECT_EQ(o.m_nY, c.end.y);
            EXPECT_EQ(o.m_rcBody.top, c.end.bodyTop);
            EXPECT_EQ(o.m_rcBody.bottom, c.end.bodyBottom);
            EXPECT_EQ(o.m_rcBody.left, c.end.bodyLeft);
            EXPECT_EQ(o.m_rcBody.right - o.m_rcBody.left, c.start.body.right - c.start.body.left);
            EXPECT_EQ(o.m_byTileBits, c.end.bits);
            EXPECT_EQ(o.m_wAirTime, c.end.air);
            EXPECT_EQ(o.m_bBlocked, c.end.blocked);
            // Contact with the ground, not the distance moved, decides the reset, so a move of 0
            // that counts as a landing clears the jump as well.
            const bool landed = c.end.bits == CONTACT_GROUND;
            EXPECT_EQ(o.m_wJumpTimer, landed ? 0 : 1000);
            EXPECT_EQ(o.m_bJumpDone, landed ? 0 : 1);
            // Air time going from 0 to 1 is the step off the ground. The position kept is the one
            // before the move, not the one after.
            if (c.start.air == 0 && c.end.air == 1) {
                EXPECT_EQ(o.m_nGroundX, c.start.x) << "where it left the ground";
                EXPECT_EQ(o.m_nGroundY, c.start.y);
            }
        }
    }
    static std::function<void(CKZObject&)> Down(int d) { return [d](CKZObject& o) { o.MoveDown(d); }; }
    static std::function<void(CKZObject&)> Up(int d) { return [d](CKZObject& o) { o.MoveUp(d); }; }
    static std::function<void(CKZObject&)> Left(int d) { return [d](CKZObject& o) { o.MoveLeft(d); }; }
    static std::function<void(CKZObject&)> Right(int d) { return [d](CKZObject& o) { o.MoveRight(d); }; }
    // Captures the fixture rather than a map, because the table is built before Run loads the
    // case's part. The map and the tiles under the box are looked up when the call is made.
    std::function<void(CKZObject&)> Resolve() {
        return [this](CKZObject& o) { o.ResolveTileCollision(stage->m_pMap->GetpBoundTileList(MAP_GAME, &o.m_rcBody)); };
    }
};

constexpr BYTE G = CONTACT_GROUND, A = CONTACT_AIR;

// 15 rows of 32 pixels, as tall as the view, with a ceiling ('^', inset 4) in the second cell of
// the last row.
std::vector<std::string> BottomRowCeiling() {
    std::vector<std::string> rows(15, "......");
    // Row 14 spans y 448..480, so with its inset of 4 the ceiling's lower face lies at 476, just
    // inside the view's bottom at 480.
    rows[14] = ".^....";
    return rows;
}

TEST_F(Moves, Down) {
    // The floor is row 2, so its top is at y 64. A box whose bottom is at 60 can fall 4 of the 10
    // pixels asked for, which takes y from 50 to 54.
    const std::vector<std::string> floor = {"......", "......", "======", "......"};
    // Without a landing the air time grows by one and stops at 0xFFFF instead of wrapping to 0,
    // which would read as being on the ground. It is the object's x, not the box, that must lie
    // over a floor cell: at x 64, the border of two cells, both 'a' (top 66) and 'b' (top 69) take
    // part, and the fall stops at 66. Holding a hero at the view's bottom limits y alone: y goes
    // from 475 to 480 while the box drops the full 10.
    Run({
        {"a floor 4 below: lands on it", floor, {40, 50, {32, 40, 48, 60}}, Down(10), {40, 54, 44, 64, 32, G, 0}},
        {"no floor: the whole way, in the air", {"......", "......", "......", "......"},
         {40, 50, {32, 40, 48, 60}}, Down(10), {40, 60, 50, 70, 32, A, 1}},
        {"still falling", {"......", "......", "......", "......"}, {40, 50, {32, 40, 48, 60}, CATEGORY_ENEMY, 5, 7},
         Down(10), {40, 60, 50, 70, 32, A, 8}},
        {"two floors: stops at the nearer, but only the last counts as landing", {"......", "......", ".ab...", "......"},
         {64, 50, {56, 40, 72, 60}}, Down(10), {64, 56, 46, 66, 56, A, 1}},
        {"a move of 0 with no floor is a landing", {"......", "......", "......", "......"},
         {40, 50, {32, 40, 48, 60}}, Down(0), {40, 50, 40, 60, 32, G, 0}},
        {"landing floors are left to the slope rule", {"......", "......", "LLLLLL", "......"},
         {40, 50, {32, 40, 48, 60}}, Down(10), {40, 60, 50, 70, 32, A, 1}},
        {"x outside the floor's columns", {"......", "......", "=.....", "......"}, {40, 50, {30, 40, 48, 60}},
         Down(10), {40, 60, 50, 70, 30, A, 1}},
        {"a floor cell above y is not one", {"......", "======", "......", "......"}, {40, 80, {32, 60, 48, 62}},
         Down(10), {40, 90, 70, 72, 32, A, 1}},
        {"deep in a floor: pulled up", floor, {40, 80, {32, 70, 48, 90}}, Down(10), {40, 54, 44, 64, 32, G, 0}},
        {"a jumping hero deep in a floor stays", floor, {40, 80, {32, 70, 48, 90}, CATEGORY_HERO, 11}, Down(10),
         {40, 80, 70, 90, 32, G, 0}},
        {"a hero below the view's bottom is held at it", {"......", "......", "......", "......"},
         {40, 475, {32, 465, 48, 485}, CATEGORY_HERO, 6}, Down(10), {40, 480, 475, 495, 32, A, 1}},
        {"any other object is not", {"......", "......", "......", "......"}, {40, 475, {32, 465, 48, 485}},
         Down(10), {40, 485, 475, 495, 32, A, 1}},
        {"off a ledge", {"......", "......", "==....", "......"}, {80, 64, {72, 44, 88, 64}}, Down(10),
         {80, 74, 54, 74, 72, A, 1}},
        {"a very long fall stays a fall", {"......", "......", "......", "......"},
         {40, 50, {32, 40, 48, 60}, CATEGORY_ENEMY, 5, 0xFFFF}, Down(10), {40, 60, 50, 70, 32, A, 0xFFFF}},
        {"animation cells and tiles past the set are no floor", {"......", "......", "!!?!?!", "......"},
         {40, 50, {32, 40, 48, 60}}, Down(10), {40, 60, 50, 70, 32, A, 1}},
    });
}

TEST_F(Moves, Up) {
    // The ceiling in row 0 ends at 32 - 4 = 28, so a box with its top at 40 rises 12 of the 20
    // pixels and y goes from 60 to 48. Already inside the bottom row's ceiling, a top at 470
    // leaves 470 - 476 = -6 to rise, so the box sinks by 6; y would go from 478 to 484, and a
    // hero's stops at 480. None of these rises changes the air time or counts as a landing.
    Run({
        {"a ceiling stops the rise at its inset", {"^^^^^^", "......", "......", "......"},
         {40, 60, {32, 40, 48, 60}}, Up(20), {40, 48, 28, 48, 32, A, 0}},
        {"short of it", {"^^^^^^", "......", "......", "......"}, {40, 60, {32, 40, 48, 60}}, Up(10),
         {40, 50, 30, 50, 32, A, 0}},
        {"no ceiling", {"======", "......", "......", "......"}, {40, 60, {32, 40, 48, 60}}, Up(20),
         {40, 40, 20, 40, 32, A, 0}},
        {"a hero above the view's top is held at it", {"......", "......", "......", "......"},
         {40, 5, {32, -15, 48, 5}, CATEGORY_HERO}, Up(10), {40, 0, -25, -5, 32, A, 0}},
        // A ceiling the top of the box is already in limits the move below 0: the box goes down
        // to the ceiling's inset, and a hero's y no further than the view's bottom.
        {"a hero taken below the view's bottom is held at it", BottomRowCeiling(),
         {40, 478, {20, 470, 50, 490}, CATEGORY_HERO, 11}, Up(0), {40, 480, 476, 496, 20, A, 0}},
        {"any other object is taken past it", BottomRowCeiling(), {40, 478, {20, 470, 50, 490}}, Up(0),
         {40, 484, 476, 496, 20, A, 0}},
    });
}

TEST_F(Moves, Sideways) {
    // A ']' in column 0 ends at 32 - 2 = 30, so a box with its left at 40 moves 10 of 20; started
    // at 30 it cannot move and is blocked. The box there spans two rows with the face in both,
    // because the first cell under the box is skipped. Standing still is not the same as blocked:
    // the wide overlap stops the move with the flag at 0. To the right, '[' starts at 32 + 3 = 35,
    // which lets a box ending at 24 move 11. A hero's x is held at 32 and 640, while the box goes
    // the full distance.
    Run({
        {"left to a right face, less its inset", {"]....", "]....", "....."}, {48, 60, {40, 20, 56, 60}}, Left(20),
         {38, 60, 20, 60, 30, A, 0}},
        {"against it: blocked", {"]....", "]....", "....."}, {38, 60, {30, 20, 46, 60}}, Left(20),
         {38, 60, 20, 60, 30, A, 0, 1}},
        {"the first cell is never looked at", {".....", "]....", "....."}, {48, 60, {40, 40, 56, 60}}, Left(20),
         {28, 60, 40, 60, 20, A, 0}},
        {"a right face overlapped more in width than in height: no move at all", {".....", "}....", "....."},
         {40, 40, {20, 28, 60, 40}}, Left(10), {40, 40, 28, 40, 20, A, 0}},
        {"a move of 0 counts as blocked", {".....", ".....", "....."}, {48, 60, {40, 40, 56, 60}}, Left(0),
         {48, 60, 40, 60, 40, A, 0, 1}},
        {"a hero is held 32 inside the view's left edge", {".....", ".....", "....."},
         {40, 60, {32, 40, 48, 60}, CATEGORY_HERO}, Left(20), {32, 60, 40, 60, 12, A, 0}},
        {"right to a left face, less its inset", {".[...", ".[...", "....."}, {16, 60, {8, 20, 24, 60}}, Right(20),
         {27, 60, 20, 60, 19, A, 0}},
        {"a left face overlapped more in width than in height is passed over", {".....", ".{...", "....."},
         {40, 40, {20, 28, 60, 40}}, Right(10), {50, 40, 28, 40, 30, A, 0}},
        {"a hero is held at the view's right edge", {".....", ".....", "....."},
         {630, 60, {622, 40, 638, 60}, CATEGORY_HERO}, Right(20), {640, 60, 40, 60, 642, A, 0}},
    });
}

TEST_F(Moves, FloorsSlopesCeilingsAndWalls) {
    // At x 42 the object is 10 pixels into the cell that starts at 32, so the rising surface is at
    // 64 + 16 - 5 = 75 and the falling one at 64 + 5 = 69; a box bottom at 80 is lifted there and
    // y moves with it. A bottom at 70 is still above 75 and stays in the air. Most boxes begin one
    // row higher, so the slope is not the skipped first cell. Against '{' a box reaching 50 is 18
    // in, and 18 / 7 = 2 pushes it back by 2; an inset of 3 uses that up, so '[' leaves it in
    // place.
    Run({
        {"a slope rising right: 16 - 10 / 2 below the cell top", {"......", "......", "./....", "......"},
         {42, 70, {34, 50, 50, 80}}, Resolve(), {42, 65, 45, 75, 34, G, 0}},
        {"a slope falling right: 0 + 10 / 2", {"......", "......", ".\\....", "......"}, {42, 70, {34, 50, 50, 80}},
         Resolve(), {42, 59, 39, 69, 34, G, 0}},
        {"above the surface: in the air", {"......", "......", "./....", "......"}, {42, 70, {34, 50, 50, 70}},
         Resolve(), {42, 70, 50, 70, 34, A, 1}},
        {"a landing floor", {"......", "......", ".L....", "......"}, {42, 70, {34, 50, 50, 80}}, Resolve(),
         {42, 54, 34, 64, 34, G, 0}},
        {"a slope of run 0 is flat at its inset", {"......", "......", ".z....", "......"}, {42, 70, {34, 50, 50, 84}},
         Resolve(), {42, 66, 46, 80, 34, G, 0}},
        {"on stairs a floor for no stairs does not hold", {"......", "......", ".S....", "......"},
         {42, 70, {34, 50, 50, 80}, CATEGORY_ENEMY, 5, 0, 1}, Resolve(), {42, 70, 50, 80, 34, A, 0}},
        {"off the stairs it does", {"......", "......", ".S....", "......"}, {42, 70, {34, 50, 50, 80}}, Resolve(),
         {42, 54, 34, 64, 34, G, 0}},
        {"the first cell is never looked at", {"......", "......", "./....", "......"}, {42, 70, {34, 70, 50, 80}},
         Resolve(), {42, 70, 70, 80, 34, A, 0}},
        {"a ceiling pushes down to its inset", {".^....", "......", "......", "......"}, {40, 40, {20, 20, 50, 40}},
         Resolve(), {40, 48, 28, 48, 20, A, 0}},
        // A ceiling in the last row of a map as tall as the view (a pit's wall down to the
        // bottom): a hero's y is held at the view's bottom as a move down holds it.
        {"a hero pushed down by a ceiling is held at the view's bottom", BottomRowCeiling(),
         {40, 478, {20, 470, 50, 490}, CATEGORY_HERO, 6}, Resolve(), {40, 480, 476, 496, 20, A, 0}},
        {"any other object is pushed past it", BottomRowCeiling(), {40, 478, {20, 470, 50, 490}}, Resolve(),
         {40, 484, 476, 496, 20, A, 0}},
        {"a left face pushes back a seventh of the way in", {"......", ".{....", "......", "......"},
         {25, 60, {10, 40, 50, 60}}, Resolve(), {23, 60, 40, 60, 8, A, 0}},
        {"less its inset", {"......", ".[....", "......", "......"}, {25, 60, {10, 40, 50, 60}}, Resolve(),
         {25, 60, 40, 60, 10, A, 0}},
        {"a right face pushes forward", {"......", "}.....", "......", "......"}, {35, 60, {20, 30, 50, 60}},
         Resolve(), {36, 60, 30, 60, 21, A, 0}},
        {"animation cells and tiles past the set are nothing", {"......", "!?....", "!?....", "......"},
         {35, 60, {20, 30, 50, 60}}, Resolve(), {35, 60, 30, 60, 20, A, 0}},
    });
}

TEST_F(Moves, AWallPushesOutASeventhAtATime) {
    PartSpec part;
    part.rows = {"......", ".{....", "......"};
    part.legend = kLegend;
    Load(part);
    CKZObject o;
    o.m_pStage = stage.get();
    o.m_nTargetList = MAP_GAME;
    o.m_nX = 25;
    // The box begins in column 0, so the wall in column 1 is not the first cell under it, which
    // would be skipped.
    o.m_rcBody = RECT{18, 33, 60, 63};  // 28 pixels into the wall
    std::vector<int> rights;
    for (int i = 0; i < 6; ++i) {
        // The tiles are fetched again on each pass because the box has moved since the last one.
        o.ResolveTileCollision(stage->m_pMap->GetpBoundTileList(MAP_GAME, &o.m_rcBody));
        rights.push_back(o.m_rcBody.right);
    }
    // Each push is a seventh of the depth that remains, rounded down. The wall starts at 32, so
    // depths 28, 24, 21, 18, 16 and 14 give pushes of 4, 3, 3, 2, 2 and 2: the object slides out
    // over several calls rather than jumping clear in one.
    EXPECT_EQ(rights, (std::vector<int>{56, 53, 50, 48, 46, 44}));
}

}  // namespace
