// Putting objects into a part: the type's defaults, the placement's option, centring on the
// game map's cells, the boxes, the difficulty rule, and what ends the game.
#include "stage/map/CKZTileMap.h"
#include "tests/stage/support/StageHarness.h"

namespace {

using datawriter::Placement;
using datawriter::SpriteFrameSpec;
using kztest::PartSpec;

// A frame 40 x 30 at offset (-5, -3), body box (2, 4, 20, 28), attack box (6, 7, 8, 9).
datawriter::SpriteSpec Shaped() {
    SpriteFrameSpec f;
    f.width = 40;
    f.height = 30;
    f.offsetX = -5;
    f.offsetY = -3;
    // Both boxes are measured from the frame's top left corner, not from the object's position:
    // with the frame at x 107, the body's left edge 2 lands on 109.
    f.body = datawriter::SpriteBox{2, 4, 20, 28};
    f.attack = datawriter::SpriteBox{6, 7, 8, 9};
    // The second frame differs in width and horizontal offset, so changing the frame moves both
    // the left and the right edge of the object's boxes.
    SpriteFrameSpec g = f;
    g.width = 10;
    g.offsetX = 7;
    return datawriter::SpriteSpec{0, {f, g}, false};
}

// The part declares its types but is given no placements here, so each test creates its own
// objects through Place.
class Placing : public kztest::StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        // The defaults are chosen to stand apart from what placing can change: draw order 2 lies
        // between the 0 and 4 that options 4 and 8 give, and animation speed 2 shows the reset to
        // 1 that the hero, with the same default, escapes.
        Register(50, "thing", CATEGORY_ENEMY, 0, [](ObjectDefaults& d) {
                                      d.m_nDrawOrder = 2;
                                      d.m_fAnimSpeed = 2.0f;
                                      d.m_rcThird = RECT{1, 2, 3, 4};
                                      d.m_nDefaultAction = 3;
                                  }, Shaped());
        Register(1, "hero", CATEGORY_HERO, 0, [](ObjectDefaults& d) { d.m_fAnimSpeed = 2.0f; });
        // These hit points make the difficulty sums visible; 7 is odd so that half again, 10.5,
        // has to be truncated to 10.
        Register(60, "grunt", CATEGORY_ENEMY, 0, [](ObjectDefaults& d) { d.m_nHP = 3; });
        Register(61, "boss", CATEGORY_BOSS, 0, [](ObjectDefaults& d) { d.m_nHP = 40; });
        Register(62, "odd", CATEGORY_BOSS, 0, [](ObjectDefaults& d) { d.m_nHP = 7; });
        Register(63, "coin", CATEGORY_NEUTRAL, 0, [](ObjectDefaults& d) { d.m_nHP = 5; });
        PartSpec part;
        part.declared = {1, 50, 60, 61, 62, 63};
        Load(part);
    }
    // Copies the placement field by field into the record the stage reads. The object comes back
    // even when the difficulty leaves it out, so a test can still inspect it. Callers' braces are
    // in the order type, x, y, param, difficulty, param2, option.
    CKZObject* Place(const Placement& p, int target = MAP_GAME) {
        const ObjectPlacement record{p.type, p.x, p.y, p.param, p.difficulty, p.param2, p.option};
        return stage->ObjectGenerating(target, &record, 0);
    }
};

TEST_F(Placing, TheTypesDefaultsThenThePlacement) {
    CKZObject* o = Place({50, 100, 200, 7, 0, 9, 0});
    EXPECT_EQ(o->m_nTypeId, 50);
    EXPECT_EQ(o->m_pCharacter, stage->FindCharacter(50));
    EXPECT_EQ(o->m_pStage, stage.get());
    EXPECT_EQ(o->m_nAction, 3);
    EXPECT_EQ(o->m_nTargetList, MAP_GAME);
    EXPECT_EQ(o->m_bActive, 1);
    EXPECT_EQ(o->m_bMayChange, 1);
    EXPECT_EQ(o->m_byFacing, FACING_LEFT);
    EXPECT_EQ(o->m_fAnimSpeed, 1.0f) << "every non-hero animates at the normal speed";
    EXPECT_EQ(o->m_nParam1, 7);
    EXPECT_EQ(o->m_nParam2, 9);
    EXPECT_EQ(o->m_byMagicLevel, o->m_nSerial % 10);
    EXPECT_EQ(o->m_pTileAttr, stage->m_pMap->GetpSTileAttr(MAP_GAME, 0));
    EXPECT_EQ(o->m_pFrameHeader, o->m_pCharacter->GetFrameHeader(3, 0));
    // Centred on the game map's 32-pixel cells: x + 32 - 40 / 2, y + 32 - 30 / 2.
    EXPECT_EQ(o->m_nX, 112);
    EXPECT_EQ(o->m_nY, 217);
    EXPECT_EQ(o->m_nSpawnX, 112);
    EXPECT_EQ(o->m_nSpawnY, 217);
    auto rect = [](const RECT& r) { return std::vector<LONG>{r.left, r.top, r.right, r.bottom}; };
    // The frame starts at the position plus its offset, 112 - 5 = 107 and 217 - 3 = 214; its size
    // of 40 x 30 then gives 147 and 244.
    EXPECT_EQ(rect(o->m_rcFrame), (std::vector<LONG>{107, 214, 147, 244}));
    // Top is 214 + 4 + 16 = 234 and bottom 214 + 28 + 16 = 258. The attack box gets no such shift:
    // its top is 214 + 7 = 221.
    EXPECT_EQ(rect(o->m_rcBody), (std::vector<LONG>{109, 234, 127, 258})) << "an enemy's body box is 16 lower";
    EXPECT_EQ(rect(o->m_rcAttack), (std::vector<LONG>{113, 221, 115, 223}));
    // The third box is added edge by edge to the frame rather than to its corner: right is 147 + 3
    // = 150 and bottom 244 + 4 = 248.
    EXPECT_EQ(rect(o->m_rcThird), (std::vector<LONG>{108, 216, 150, 248}));

    CKZObject* hero = Place({1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(hero->m_byFacing, FACING_RIGHT);
    EXPECT_EQ(hero->m_fAnimSpeed, 2.0f);

    CKZObject none;
    const ObjectPlacement record{50, 1, 2, 0, 0, 0, 0};
    // Set beforehand so that the 0 expected below has to come from Initialize, which gets null as
    // its second argument. The position stays 0 although the record holds 1 and 2.
    none.m_bActive = 1;
    none.Initialize(stage.get(), nullptr, &record, MAP_GAME, 99);
    EXPECT_EQ(none.m_bActive, 0);
    EXPECT_EQ(none.m_nX, 0);
}

TEST_F(Placing, PlacementOptions) {
    struct Case {
        std::uint8_t option;
        int x, y, drawOrder;
        BYTE facing, enabled;
    };
    // Read each row against option 0. Options 1 to 3 shift by 16 to the left, up, or both; 12 and
    // 13 shift by 8, 14 and 15 by 4, so option 12 gives 112 - 8 = 104. Options 4 and 8 change the
    // draw order, 10 turns the object right, and 11 disables it while it stays active. 16 and 255
    // act like 0.
    const Case cases[] = {
        {0, 112, 217, 2, FACING_LEFT, 1},  {1, 96, 217, 2, FACING_LEFT, 1},   {2, 112, 201, 2, FACING_LEFT, 1},
        {3, 96, 201, 2, FACING_LEFT, 1},   {4, 112, 217, 0, FACING_LEFT, 1},  {6, 112, 217, 2, FACING_LEFT, 1},
        {8, 112, 217, 4, FACING_LEFT, 1},  {9, 112, 217, 2, FACING_LEFT, 1},  {10, 112, 217, 2, FACING_RIGHT, 1},
        {11, 112, 217, 2, FACING_LEFT, 0}, {12, 104, 217, 2, FACING_LEFT, 1}, {13, 112, 209, 2, FACING_LEFT, 1},
        {14, 108, 217, 2, FACING_LEFT, 1}, {15, 112, 213, 2, FACING_LEFT, 1}, {16, 112, 217, 2, FACING_LEFT, 1},
        {255, 112, 217, 2, FACING_LEFT, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        CKZObject* o = Place({50, 100, 200, 0, 0, 0, c.option});
        EXPECT_EQ(o->m_nX, c.x);
        EXPECT_EQ(o->m_nY, c.y);
        EXPECT_EQ(o->m_nDrawOrder, c.drawOrder);
        EXPECT_EQ(o->m_byFacing, c.facing);
        EXPECT_EQ(o->m_bEnabled, c.enabled);
        EXPECT_EQ(o->m_bActive, 1);
        EXPECT_EQ(o->m_nSpawnX, c.x);
    }
    // Positions far outside any world are held at its edge.
    CKZObject* far = Place({50, 2147483647, -2147483647 - 1, 0, 0, 0, 3});
    // The limit is applied before the option's shift of 16 and the centring, which adds 32 - 40 /
    // 2 = 12 across and 32 - 30 / 2 = 17 down. Clamping last would give other values.
    EXPECT_EQ(far->m_nX, WORLD_COORD_LIMIT - 16 + 12);
    EXPECT_EQ(far->m_nY, -WORLD_COORD_LIMIT - 16 + 17);
}

TEST_F(Placing, Difficulty) {
    struct Case {
        const char* name;
        int difficulty;
        std::uint32_t type;
        std::uint8_t lowest;
        BYTE active;
        int hp;
    };
    // An object is placed when its lowest difficulty is below the current one: 1 passes on normal
    // (2), 2 does not. Hit points are raised even for an object left out, hence 4 in the fourth
    // row. An unknown difficulty skips both rules, so even a lowest value of 255 is placed.
    const Case cases[] = {
        {"easy places every-difficulty objects", 1, 60, 0, 1, 3},
        {"easy leaves out normal ones", 1, 60, 1, 0, 3},
        {"normal: an enemy gets one more", 2, 60, 1, 1, 4},
        {"normal leaves out hard ones", 2, 60, 2, 0, 4},
        {"normal: a boss gets half again", 2, 61, 0, 1, 60},
        {"truncated", 2, 62, 0, 1, 10},
        {"normal: others unchanged", 2, 63, 0, 1, 5},
        {"hard: an enemy gets two more", 3, 60, 2, 1, 5},
        {"hard: a boss twice", 3, 61, 0, 1, 80},
        {"hard leaves out what no difficulty has", 3, 61, 3, 0, 80},
        {"unknown: becomes easy, the object untouched", 0, 61, 2, 1, 40},
        {"unknown too", 7, 60, 255, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because placing an object overwrites an unknown difficulty with
        // 1.
        g_nDifficulty = c.difficulty;
        CKZObject* o = Place({c.type, 10, 10, 0, c.lowest, 0, 0});
        EXPECT_EQ(o->m_bActive, c.active);
        EXPECT_EQ(o->m_bEnabled, c.active);
        EXPECT_EQ(o->m_nHP, c.hp);
        EXPECT_EQ(g_nDifficulty, c.difficulty >= 1 && c.difficulty <= 3 ? c.difficulty : 1);
    }
}

TEST_F(Placing, BoxesFollowTheFrameAndTheViewOfTheTileMap) {
    CKZObject* o = Place({50, 100, 200, 0, 0, 0, 0});
    stage->m_pMap->SetScrollPos(10, 5);
    CKZTileMap* game = stage->m_pMap->GetTileMap(MAP_GAME);
    o->m_nFrame = 1;
    o->m_nX = 300;
    o->UpdateBoxes(game);
    // The screen position is the world position minus the scroll: 300 - 10 = 290 and 217 - 5 =
    // 212.
    EXPECT_EQ(o->m_nScreenX, 290);
    EXPECT_EQ(o->m_nScreenY, 212);
    EXPECT_EQ(o->m_pFrameHeader, o->m_pCharacter->GetFrameHeader(3, 1));
    EXPECT_EQ(o->m_rcFrame.left, 307);
    EXPECT_EQ(o->m_rcFrame.right, 317);
    EXPECT_EQ(o->m_rcBody.left, 309);
    const RECT third = o->m_rcThird;
    EXPECT_EQ(third.left, 108) << "the third box stays where it was placed";
    o->m_nX = 400;
    o->m_nFrame = 5;  // no such frame: the header stays
    o->UpdateBoxes(nullptr);
    EXPECT_EQ(o->m_nScreenX, 290) << "no tile map: the screen position stays";
    EXPECT_EQ(o->m_pFrameHeader, o->m_pCharacter->GetFrameHeader(3, 1));
    // The boxes still follow the new position, using the header kept from frame 1: 400 + 7 = 407.
    EXPECT_EQ(o->m_rcFrame.left, 407);
}

TEST_F(Placing, WhatEndsTheGame) {
    // EXPECT_EXIT runs the placement in a child process, so the exit does not end the test and the
    // stage here stays usable.
    EXPECT_EXIT(Place({50, 0, 0, 0, 0, 0, 0}, MAP_FRONT), testing::ExitedWithCode(1),
                "type 50 is placed on map 7, which has no tile properties");
    // Changed after the part has loaded, which shows that the default action is checked when an
    // object is placed.
    stage->FindCharacter(60)->m_Default.m_nDefaultAction = 37;
    EXPECT_EXIT(Place({60, 0, 0, 0, 0, 0, 0}), testing::ExitedWithCode(1),
                "type 60 \\(\"grunt\"\\) has no frames for its default action 37");
}

}  // namespace
