// Solid objects: the standing rule of platforms, the block of doors and gates and their push out
// to the side, and the settling of doors, jails and crushers.
#include "objects/kit/Motion.h"
#include "objects/kit/Standing.h"
#include "tests/objects/kit/KitWorld.h"

namespace {

using namespace kztest;

// Calls the solid-object helpers directly on freshly made probe objects, with no world step in
// between, and compares the fields they change. The standing and door tests write body boxes by
// hand, so a box need not agree with its object's position or frame. The settling test instead
// uses the loaded floor, so it must call UpdateBoxes after moving the door by hand. Fields a
// helper should clear start at nonzero values, so a helper that leaves them alone fails the test.
class KitStanding : public KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this check keeps
        // the part from being loaded onto a half-built world.
        if (!HasFatalFailure()) LoadKitPart();
    }
};

TEST_F(KitStanding, TheStandingRule) {
    struct Row {
        const char* name;
        int depth;  // of o's feet in the platform's body box
        int lift, action, frame, vspeed;
        int dy, vAfter;
    };
    // Up to 15 deep the whole depth is lifted at once, even with a lift of 14. Deeper than that,
    // one call lifts by the lift only: 30 deep with 14 leaves 16 for later calls. The extra jump
    // speed needs a jump action at an early frame and a rise slower than 180.
    const Row rows[] = {
        {"lifted by its depth", 10, 14, ACTION_READY, 0, 0, -10, 0},
        {"15 deep: still all of it", 15, 14, ACTION_READY, 0, 0, -15, 0},
        {"deeper: 14 a step", 30, 14, ACTION_READY, 0, 0, -14, 0},
        {"deeper on the stepping stone: 15", 30, 15, ACTION_READY, 0, 0, -15, 0},
        {"a jump started on it rises higher", 5, 14, ACTION_JUMP, 1, -100, -5, -200},
        {"not from frame 2 on", 5, 14, ACTION_JUMP, 2, -100, -5, -100},
        {"not beyond -180", 5, 14, ACTION_JUMP + 1, 0, -180, -5, -180},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* platform = Fresh(kFloater);
        CKZObject* o = Fresh(1);
        platform->m_rcBody = RECT{1000, 1100, 1200, 1130};
        // The box is 60 high with its bottom r.depth below the platform's top at 1100: depth 10
        // gives 1050 to 1110.
        o->m_rcBody = RECT{1050, 1100 + r.depth - 60, 1080, 1100 + r.depth};
        o->m_nY = 1000;
        o->m_nAction = r.action;
        o->m_nFrame = r.frame;
        o->m_nVSpeed = r.vspeed;
        o->m_byTileBits = CONTACT_AIR;
        o->m_wJumpTimer = 6;
        o->m_bJumpDone = 1;
        o->m_wAirTime = 9;
        o->m_byAnimMode = 1;
        kit::Stand(platform, o, r.lift);
        EXPECT_EQ(o->m_nY - 1000, r.dy);
        EXPECT_EQ(o->m_nVSpeed, r.vAfter);
        EXPECT_EQ(o->m_byTileBits, CONTACT_GROUND);
        EXPECT_EQ(o->m_wJumpTimer, 0);
        EXPECT_EQ(o->m_bJumpDone, 0);
        EXPECT_EQ(o->m_wAirTime, 0);
        EXPECT_EQ(o->m_byAnimMode, 0);
    }
    CKZObject* platform = Fresh(kFloater);
    CKZObject* o = Fresh(1);
    // The boxes overlap in both checks below, so only the two m_nY values decide the answer.
    platform->m_rcBody = RECT{0, 0, 100, 20};
    o->m_rcBody = RECT{10, -10, 20, 5};
    platform->m_nY = 0;
    o->m_nY = -1;
    EXPECT_TRUE(kit::StandsOn(o, platform));
    o->m_nY = 0;  // not above its origin
    EXPECT_FALSE(kit::StandsOn(o, platform));
}

TEST_F(KitStanding, TheDoorBlock) {
    struct Row {
        const char* name;
        int x, y;  // of the object, the door at (1000, 1000) with its body box (1000, 1000)-(1064, 1128)
        int left;  // of the object's 40 by 60 body box
        int top;
        int action;
        char letter;
        bool stopRise;
        int dx, dy, hAfter, vAfter;
        BYTE blocked;
    };
    // Sideways, the step is the overlap / 20 + 1: (1064 - 1040) / 20 + 1 = 2, and for the box at
    // 990, (1064 - 990) / 20 + 1 = 4. That object's x equals the door's, which counts as the right
    // side. Downwards the whole overlap goes at once: 1128 - 1100 = 28.
    const Row rows[] = {
        {"from the right: out by a twentieth and a pixel", 1050, 1050, 1040, 1050, ACTION_READY, 'B', false, 2, 0, 0,
         -50, 1},
        {"from the left", 990, 1050, 980, 1050, ACTION_READY, 'B', false, -2, 0, 0, -50, 1},
        {"jumping into it from below: pushed down below it", 1030, 1100, 1010, 1100, ACTION_JUMP, 'B', false, 0, 28,
         77, -50, 0},
        {"...and stopped (the first gate)", 1030, 1100, 1010, 1100, ACTION_JUMP, 'B', true, 0, 28, 77, 0, 0},
        {"jumping below it but not within its width", 1000, 1100, 990, 1100, ACTION_JUMP + 1, 'B', false, 4, 0, 0, -50,
         1},
        {"no body box: passes", 1050, 1050, 1040, 1050, ACTION_READY, 'X', false, 0, 0, 77, -50, 0},
        {"not touching", 1100, 1050, 1070, 1050, ACTION_READY, 'B', false, 0, 0, 77, -50, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* door = Fresh(kFloater);
        CKZObject* o = Fresh(kFloater);
        door->m_nX = door->m_nY = 1000;
        door->m_rcBody = RECT{1000, 1000, 1064, 1128};
        o->m_nX = r.x;
        o->m_nY = r.y;
        o->m_rcBody = RECT{r.left, r.top, r.left + 40, r.top + 60};
        o->m_nAction = r.action;
        o->m_cBodyLetter = r.letter;
        // Both speeds start nonzero to show which one each case stops: a sideways push clears only
        // the horizontal speed, a downward push clears the vertical one only with stopRise.
        o->m_nHSpeed = 77;
        o->m_nVSpeed = -50;
        o->m_bBlocked = 0;
        kit::DoorBlock(door, o, r.stopRise);
        EXPECT_EQ(o->m_nX - r.x, r.dx);
        EXPECT_EQ(o->m_nY - r.y, r.dy);
        EXPECT_EQ(o->m_nHSpeed, r.hAfter);
        EXPECT_EQ(o->m_nVSpeed, r.vAfter);
        EXPECT_EQ(o->m_bBlocked, r.blocked);
    }
    // The crushers push aside without the extra pixel.
    CKZObject* gate = Fresh(kFloater);
    CKZObject* o = Fresh(kFloater);
    gate->m_nX = 1000;
    gate->m_rcBody = RECT{1000, 1000, 1064, 1128};
    o->m_nX = 1020;
    o->m_rcBody = RECT{1020, 1000, 1060, 1060};
    kit::PushAside(gate, o, 0);
    EXPECT_EQ(o->m_nX, 1022);  // (1064 - 1020) / 20
}

TEST_F(KitStanding, SettlingOnTheFloor) {
    CKZObject* door = Fresh(kFloater);
    door->m_nX = 300;
    door->m_nY = 100;
    // The bottom edge read on the next line must belong to y 100, so the boxes are refreshed
    // first.
    door->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    door->m_nY += 5 * 32 - door->m_rcBody.bottom + 3;  // 3 pixels into the floor
    door->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    door->m_nFallCounter = 4;
    kit::Settle(door);
    // Read without another UpdateBoxes: Settle has to leave the box matching the corrected
    // position.
    EXPECT_EQ(door->m_rcBody.bottom, 5 * 32);
    EXPECT_EQ(door->m_byTileBits, CONTACT_GROUND);
    EXPECT_EQ(door->m_nFallCounter, 0);
    door->m_nY -= 40;  // in the air it stays where it is
    door->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
    // Set again because the landing cleared it; a 0 here could not show that Settle leaves the
    // counter alone in the air.
    door->m_nFallCounter = 4;
    const int y = door->m_nY;
    kit::Settle(door);
    EXPECT_EQ(door->m_nY, y);
    EXPECT_EQ(door->m_byTileBits, CONTACT_AIR);
    EXPECT_EQ(door->m_nFallCounter, 4);
}

}  // namespace
