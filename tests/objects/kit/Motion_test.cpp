// Moving objects: the fall step by its rule, the speeds by their divisors, steering by the
// command byte, patrol legs, anchors on the screen.
#include "objects/kit/Motion.h"
#include "tests/objects/kit/KitWorld.h"

namespace {

using namespace kztest;

class KitMotion : public KitWorld {
protected:
    void SetUp() override {
        KitWorld::SetUp();
        if (!HasFatalFailure()) LoadKitPart();
    }
    // A floater in the air at (x, y), its boxes on its frame.
    CKZObject* Floater(int x, int y) {
        CKZObject* o = Fresh(kFloater);
        o->m_nX = x;
        o->m_nY = y;
        o->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
        return o;
    }
};

TEST_F(KitMotion, FallByItsRule) {
    struct Row {
        const char* name;
        kit::FallRule rule;
        int height;  // pixels between the body box's bottom and the floor
        int fall;    // fall counter before
        int dy, fallAfter;
        BYTE bitsAfter;
    };
    const Row rows[] = {
        {"ground rule: 10 a step, always standing", {10, 0, CONTACT_GROUND}, 50, 0, 10, 0, CONTACT_GROUND},
        {"growing by 1 up to 10", {1, 10, CONTACT_AIR}, 50, 5, 6, 6, CONTACT_AIR},
        {"held at the limit", {1, 10, CONTACT_AIR}, 50, 10, 10, 10, CONTACT_AIR},
        {"no limit", {2, 0, CONTACT_AIR}, 50, 20, 22, 22, CONTACT_AIR},
        {"landing sets the counter back", {1, 10, CONTACT_AIR}, 4, 9, 4, 0, CONTACT_GROUND},
        {"bits 0 leave them", {1, 1, 0}, 50, 0, 1, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* o = Floater(300, 100);
        o->m_nY += 5 * 32 - o->m_rcBody.bottom - r.height;
        o->UpdateBoxes(stage->m_pMap->GetTileMap(MAP_GAME));
        o->m_nFallCounter = r.fall;
        o->m_byTileBits = 0;
        const int y = o->m_nY;
        kit::Fall(o, r.rule);
        EXPECT_EQ(o->m_nY - y, r.dy);
        EXPECT_EQ(o->m_nFallCounter, r.fallAfter);
        EXPECT_EQ(o->m_byTileBits, r.bitsAfter);
    }
}

TEST_F(KitMotion, SpeedsByTheirDivisors) {
    struct Row {
        kit::SpeedRule rule;
        int h, v;
        int dx, dy, hAfter, vAfter;
        bool blocked;
    };
    const Row rows[] = {
        {{20, 20, 80}, -45, 0, -2, 0, -43, 0, false},
        {{20, 20, 80}, 45, 0, 2, 0, 43, 0, false},
        {{20, 20, 80}, -19, 0, 0, 0, -19, 0, true},  // a move of 0 still counts as stopped
        {{1, 20, 50}, -7, 0, -7, 0, 0, 0, false},    // divisor 1: the whole speed at once
        {{10, 20, 50}, 0, -100, 0, -5, 0, -95, false},
        {{10, 20, 50}, 0, 250, 0, 5, 0, 245, false},
        {{10, 20, 100}, 0, 99, 0, 0, 0, 99, false},
        {{0, 0, 50}, 30, -40, 0, 0, 30, -40, false},  // divisor 0: that speed is left alone
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.h << ", " << r.v);
        CKZObject* o = Floater(300, 40);
        o->m_nHSpeed = r.h;
        o->m_nVSpeed = r.v;
        kit::ApplySpeeds(o, r.rule);
        EXPECT_EQ(o->m_nX - 300, r.dx);
        EXPECT_EQ(o->m_nY - 40, r.dy);
        EXPECT_EQ(o->m_nHSpeed, r.hAfter);
        EXPECT_EQ(o->m_nVSpeed, r.vAfter);
        EXPECT_EQ(o->m_bBlocked, r.blocked);
    }
}

TEST_F(KitMotion, DrivingLikeAPlayer) {
    CKZObject* w = Fresh(kWalker);  // speed factor 2.0, walking (action 3)
    w->m_byTileBits = CONTACT_GROUND;
    w->m_nAction = ACTION_MOVE;
    kit::Drive(w, CMD_LEFT);
    EXPECT_EQ(w->m_byCommand, CMD_LEFT);
    EXPECT_EQ(w->m_byFacing, FACING_LEFT);
    EXPECT_EQ(w->m_nHSpeed, -2);
    w->m_nHSpeed = 0;
    kit::DriveAt(w, CMD_LEFT, 5.0f);
    EXPECT_EQ(w->m_nHSpeed, -5);
    EXPECT_EQ(w->m_fSpeedFactor, 2.0f);  // only for that step
    kit::DriveAt(w, CMD_ATTACK, 5.0f);
    EXPECT_EQ(w->m_nAction, ACTION_ATTACK);
}

TEST_F(KitMotion, PatrolLegs) {
    CKZObject* w = Fresh(kWalker);
    CKZObject* hero = stage->m_pHero1;
    struct Step {
        int counter;
        BYTE command;
    };
    // Right of the hero: a leg of 3 to the left (set, then three counted steps), then again.
    w->m_nX = hero->m_nX + 100;
    const Step left[] = {{-3, CMD_LEFT}, {-2, CMD_LEFT}, {-1, CMD_LEFT}, {0, CMD_LEFT}, {-3, CMD_LEFT}};
    for (const Step& s : left) {
        kit::Patrol(w, hero, 3);
        EXPECT_EQ(w->m_nWalkCounter, s.counter);
        EXPECT_EQ(w->m_byCommand, s.command);
    }
    w->m_nWalkCounter = 0;
    w->m_nX = hero->m_nX;  // not right of it: to the right
    const Step right[] = {{2, CMD_RIGHT}, {1, CMD_RIGHT}, {0, CMD_RIGHT}};
    for (const Step& s : right) {
        kit::Patrol(w, hero, 2);
        EXPECT_EQ(w->m_nWalkCounter, s.counter);
        EXPECT_EQ(w->m_byCommand, s.command);
    }
    EXPECT_EQ(w->m_pTargetHero, hero);  // the leg's start re-picks the target by height
}

TEST_F(KitMotion, AnchoredObjectsKeepTheirPlaceOnTheScreen) {
    CKZObject* o = Floater(300, 200);
    stage->m_rcView[LIST_GAME] = RECT{100, 40, 740, 520};
    kit::SetAnchor(o);
    EXPECT_EQ(o->m_nSpawnX, 200);
    EXPECT_EQ(o->m_nSpawnY, 160);
    stage->m_rcView[LIST_GAME] = RECT{350, 0, 990, 480};
    kit::Anchor(o);
    EXPECT_EQ(o->m_nX, 550);
    EXPECT_EQ(o->m_nY, 160);
}

}  // namespace
