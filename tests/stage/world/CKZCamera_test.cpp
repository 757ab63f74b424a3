// The camera: following one hero or two, the shake, the earthquake, holding and stunning
// the enemies in view, damaging them all, and the views it saves and restores.
#include "stage/map/CKZTileMap.h"
#include "stage/world/CKZCamera.h"
#include "tests/stage/support/StageHarness.h"

namespace {

using datawriter::Placement;
using kztest::PartSpec;

// Runs the camera of a loaded stage over a map larger than the 640 x 480 screen. Each test sets
// heroes, flags and view by hand, calls the camera directly and reads the result at once, so no
// world step comes between the setup and the check.
class Camera : public kztest::StageHarness {
protected:
    // Types are registered before any Load, because loading writes the sprite files of the
    // registered types and makes the types through the test factory.
    void SetUp() override {
        StageHarness::SetUp();
        Register(70, "enemy", CATEGORY_ENEMY);
        Register(75, "boss", CATEGORY_BOSS);
        Register(76, "hazard", CATEGORY_HAZARD);
        Register(77, "item", CATEGORY_NEUTRAL);
        Register(78, "box", CATEGORY_BOX);
        Register(161, "effectattack", CATEGORY_NEUTRAL, 1);
    }
    // A 3200 x 1920 game map (the view stops at 2560, 1440), the heroes at (1000, 600) once centred.
    PartSpec Part() {
        // The harness's default 8 x 6 frame is centred in a 64-pixel cell, so a placement moves by
        // 32 - 8/2 = 28 and 32 - 6/2 = 29: (972, 571) becomes (1000, 600). Heroes 2 and 3 stand 40
        // and 80 pixels further right.
        PartSpec part = OpenPart(100, 60, 972, 571);
        // No placement brings type 161 into the map, so it is declared here; DamageAllOnScreen
        // makes its marks from it.
        part.declared = {161};
        return part;
    }
    // Valid only after Load, which creates the stage.
    CKZCamera* Cam() { return stage->m_pCamera; }
    CKZTileMap* Game() { return stage->m_pMap->GetTileMap(MAP_GAME); }
    // Takes the position as given, even one past the map's end; the clamping seen in these tests
    // comes from the camera's own moves.
    void View(int x, int y) { Game()->SetViewPos(x, y); }
    std::pair<int, int> ViewNow() { return {Game()->GetViewX(), Game()->GetViewY()}; }
    // Writes the position only; the object's boxes and its in-view flag keep their old values.
    static void At(CKZObject* o, int x, int y) {
        o->m_nX = x;
        o->m_nY = y;
    }
};

TEST_F(Camera, LoadingJumpsTheViewToTheHero) {
    Load(Part());
    // Loading centres the hero in one go instead of easing toward him: 1000 - 640/2 = 680 and 600
    // - 480/2 = 360.
    EXPECT_EQ(ViewNow(), std::make_pair(680, 360));
    EXPECT_EQ(stage->m_rcView[LIST_GAME].left, 680);
    EXPECT_EQ(stage->m_rcView[LIST_GAME].bottom, 360 + 480);
}

TEST_F(Camera, OneHeroIsFollowedByATwentiethOfTheWayLeadingItsFacing) {
    Load(Part());
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    struct Case {
        const char* name;
        int x, y;
        BYTE facing;
        WORD down;
        int vx, vy;
        std::pair<int, int> expected;
        // By default hero 1 is alive and hero 2 dead, the plain one-player state; only the last
        // two rows change it.
        BYTE dead1 = 0, dead2 = 1;
    };
    // From view 0 the way to a centred x is 1000 - 320 = 680, and a twentieth of it is 34, the
    // step when facing neither way; facing right lengthens it to 41 and facing left shortens it to
    // 26. The vertical step is 15, not 360 / 20 = 18, so following keeps the hero lower on the
    // screen than loading does.
    const Case cases[] = {
        {"facing right", 1000, 600, FACING_RIGHT, 0, 0, 0, {41, 15}},
        {"facing left", 1000, 600, FACING_LEFT, 0, 0, 0, {26, 15}},
        {"facing neither way", 1000, 600, 0, 0, 0, 0, {34, 15}},
        {"down held 21 steps looks down", 1000, 600, FACING_RIGHT, 21, 0, 0, {41, 23}},
        {"down held 20 steps does not", 1000, 600, FACING_RIGHT, 20, 0, 0, {41, 15}},
        {"divisions truncate toward zero", 100, 100, FACING_RIGHT, 0, 500, 300, {472, 276}},
        {"never left of or above the map", 10, 10, FACING_RIGHT, 0, 3, 2, {0, 0}},
        {"never past the map's end", 5000, 600, FACING_RIGHT, 0, 2550, 0, {2560, 15}},
        {"a dead hero is not followed", 1000, 600, FACING_RIGHT, 0, 7, 9, {7, 9}, 1, 1},
        {"hero 2 alive is followed first", 1000, 600, FACING_RIGHT, 0, 0, 0, {41, 15}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().nPlayers = 1;
        h1->m_bDead = c.dead1;
        h2->m_bDead = c.dead2;
        // With both heroes dead this picks hero 1, but the view must then stay at its start, (7,
        // 9).
        CKZObject* followed = c.dead2 ? h1 : h2;
        // The hero who should be ignored is put at (0, 0), so following him by mistake would leave
        // the view at the corner and fail the row.
        At(h1, c.dead2 ? c.x : 0, c.dead2 ? c.y : 0);
        At(h2, c.dead2 ? 0 : c.x, c.dead2 ? 0 : c.y);
        followed->m_byFacing = c.facing;
        followed->m_wDownTimer = c.down;
        View(c.vx, c.vy);
        Cam()->Update();
        EXPECT_EQ(ViewNow(), c.expected);
    }
}

TEST_F(Camera, TwoHeroesAreFollowedByTheirMidpointAndTheViewWaitsForALaggingHero) {
    // The record is filled before Load so that the part starts as a two-player game.
    Record().nPlayers = 2;
    Record().nLives[1] = 3;
    Load(Part());
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        int vx, vy;
        std::pair<int, int> expected;
        WORD fallOut1, fallOut2;  // after the step
        // A value above 0 means the hero was already falling out before this update; the camera
        // must neither restart nor advance that count.
        WORD fallOut1Before = 0;
    };
    // Facing plays no part here: midpoint x 1100 gives (1100 - 320) / 20 = 39. The vertical step
    // is not the same twentieth, since (400 - 240) / 20 would be 8, not 22. The lagging rows put
    // one hero at y 500, below the old view's bottom edge at 480.
    const Case cases[] = {
        {"both in the view", 1000, 450, 1200, 350, 0, 0, {39, 22}, 0, 0},
        {"700 pixels apart: no vertical move", 1000, 100, 1000, 800, 0, 0, {34, 0}, 0, 0},
        {"a hero just below the old view starts falling out", 400, 500, 400, 300, 0, 0, {4, 22}, 1, 0},
        {"its counter once started is left alone", 400, 500, 400, 300, 0, 0, {4, 22}, 5, 0, 5},
        {"hero 2 lagging", 400, 300, 400, 500, 0, 0, {4, 22}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At(h1, c.x1, c.y1);
        At(h2, c.x2, c.y2);
        h1->m_wFallOut = c.fallOut1Before;
        h2->m_wFallOut = 0;
        View(c.vx, c.vy);
        Cam()->Update();
        EXPECT_EQ(ViewNow(), c.expected);
        EXPECT_EQ(h1->m_wFallOut, c.fallOut1);
        EXPECT_EQ(h2->m_wFallOut, c.fallOut2);
    }
}

TEST_F(Camera, AbsentHeroesAreNeverFollowed) {
    Record().nPlayers = 2;
    Record().nLives[1] = 3;
    Load(Part());
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    At(h1, 1000, 600);
    At(h2, 3000, 1800);
    struct Case {
        const char* name;
        int players;
        bool hero1, hero2;
        std::pair<int, int> update;  // from (0, 0)
        int init;                    // Init's result
        std::pair<int, int> jump;    // Init from (0, 0)
    };
    // A lone hero in a two-player game moves the view sideways only, by (1000 - 320) / 20 = 34 or
    // (3000 - 320) / 20 = 134. Init centres on him in both directions and clamps: hero 2 would
    // need (2680, 1560) but the map ends at (2560, 1440). With no hero, Init returns 0 and leaves
    // the view.
    const Case cases[] = {
        {"two players, only hero 1", 2, true, false, {34, 0}, 1, {680, 360}},
        {"two players, only hero 2", 2, false, true, {134, 0}, 1, {2560, 1440}},
        {"two players, no hero", 2, false, false, {0, 0}, 0, {0, 0}},
        {"one player, no hero", 1, false, false, {0, 0}, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().nPlayers = c.players;
        // Only the stage's pointers are cleared; the hero objects stay in its lists.
        stage->m_pHero1 = c.hero1 ? h1 : nullptr;
        stage->m_pHero2 = c.hero2 ? h2 : nullptr;
        View(0, 0);
        Cam()->Update();
        EXPECT_EQ(ViewNow(), c.update);
        View(0, 0);
        EXPECT_EQ(Cam()->Init(stage.get()), c.init);
        EXPECT_EQ(ViewNow(), c.jump);
    }
    // The real pointers go back before the stage is torn down.
    stage->m_pHero1 = h1;
    stage->m_pHero2 = h2;
}

TEST_F(Camera, AShakeAtTheMapsEdgeAlternatesWithoutWrapping) {
    Load(Part());
    // A hero this near the corner pulls the view to (0, 0), so whatever differs from that is the
    // shake alone.
    At(stage->m_pHero1, 10, 10);
    View(0, 0);
    Cam()->m_nShake = 4;
    crt::srand(5);
    std::vector<int> parities;
    // The camera draws one number per shaken update, and an even one puts y at 1. Drawing the four
    // numbers first and then seeding again with the same value predicts them.
    for (int i = 0; i < 4; ++i) parities.push_back(crt::rand() % 2 == 0 ? 1 : 0);
    crt::srand(5);
    const int xs[] = {0, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        Cam()->Update();
        EXPECT_EQ(ViewNow(), std::make_pair(xs[i], parities[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(Cam()->m_nShake, 0);
    // Once the count has run out the view settles back and no offset is left behind.
    Cam()->Update();
    EXPECT_EQ(ViewNow(), std::make_pair(0, 0));
}

TEST_F(Camera, AQuakeMovesEachLayerAroundItsSavedViewByItsDepthAtMostEvery11Ms) {
    PartSpec part = Part();
    // Every map is made present, since a quake skips the absent ones.
    part.maps = {MAP_BACKGROUND, MAP_BACK, MAP_FRONT, MAP_WATER};
    Load(part);
    const int targets[] = {MAP_BACKGROUND, MAP_BACK, MAP_GAME, MAP_FRONT, MAP_WATER};
    // Each layer gets its own view, so a mix-up between saved slots would show.
    for (int i = 0; i < 5; ++i) stage->m_pMap->GetTileMap(targets[i])->SetViewPos(100 + i, 200 + i);
    // A quake offsets these saved views, not the current ones, so repeated quakes do not drift.
    Cam()->SaveLayerPositions();
    crt::srand(9);
    const int r1 = crt::rand(), r2 = crt::rand(), r3 = crt::rand(), r4 = crt::rand();
    crt::srand(9);
    platform::test::AdvanceClock(11);
    const auto check = [&](int ra, int rb, const char* when) {
        // With strength 2 and a draw whose remainder is 3, the base is 3 * 2 = 6: the background
        // moves 3, the back 6, the game map 12, the front 24 and the water 36 sideways. Downward
        // the two nearest layers move less, 18 and 24.
        const int a = ra % 5 * 2, b = rb % 5 * 2;
        const int dx[] = {a / 2, a, 2 * a, 4 * a, 6 * a}, dy[] = {b / 2, b, 2 * b, 3 * b, 4 * b};
        for (int i = 0; i < 5; ++i) {
            const CKZTileMap* map = stage->m_pMap->GetTileMap(targets[i]);
            EXPECT_EQ(map->GetViewX(), 100 + i + dx[i]) << when << " layer " << i;
            EXPECT_EQ(map->GetViewY(), 200 + i + dy[i]) << when << " layer " << i;
        }
    };
    Cam()->Quake(2);
    check(r1, r2, "first");
    platform::test::AdvanceClock(10);
    Cam()->Quake(2);
    check(r1, r2, "10 ms later: no quake and no random number drawn");
    platform::test::AdvanceClock(1);
    Cam()->Quake(2);
    // The third and fourth numbers are used here, which proves that the refused call drew none.
    check(r3, r4, "11 ms later");
    Cam()->RestoreLayerPositions();
    check(0, 0, "restored");
}

TEST_F(Camera, SavedViewsComeBackUnclampedAndAbsentMapsAreSkipped) {
    Load(Part());  // only the game map
    View(5000, 4000);
    Cam()->SaveLayerPositions();
    View(1, 2);
    Cam()->RestoreLayerPositions();
    EXPECT_EQ(ViewNow(), std::make_pair(5000, 4000));
    // The background map is absent, so its saved slot stays 0.
    EXPECT_EQ(Cam()->m_anSaved[0][0], 0);
    platform::test::AdvanceClock(20);
    Cam()->Quake(1);  // absent maps are left alone
    // The draw is not seeded here, but quake offsets are never negative, so the view can only stay
    // or grow.
    EXPECT_GE(ViewNow().first, 5000);
}

TEST_F(Camera, FreezingStunsTheEnemiesInViewAndHoldsTheWorld) {
    PartSpec part = Part();
    for (std::uint32_t type : {70u, 76u, 77u, 70u}) part.game.push_back(Placement{type, 1000, 600});
    Load(part);
    Step();
    CKZObject* enemy = OfType(70)[0];
    CKZObject* away = OfType(70)[1];
    CKZObject* hazard = OfType(76)[0];
    CKZObject* item = OfType(77)[0];
    // It stands where the other enemy does, so the flag alone keeps it from being stunned.
    away->m_bInView = 0;
    // An object of a list whose map the part lacks keeps its screen position.
    const ObjectPlacement p{70, 1000, 600, 0, 0, 0, 0};
    // The part has no water map, yet the object must still be stunned, because the in-view flag
    // decides that and not the map.
    auto* stray = new CKZObject();
    stray->Initialize(stage.get(), Type(70), &p, MAP_GAME, 0);
    stage->AddObject(MAP_WATER, stray);
    stray->m_bInView = 1;
    stray->m_nScreenX = 123;
    struct Case {
        BYTE flag;
        std::vector<std::pair<CKZObject*, std::pair<BYTE, int>>> expected;  // animation mode, stun
    };
    // Flag 0 only marks the row that calls Freeze, which stuns for 400 and spares hazards. The
    // other row passes 1 to FreezeEnemies, which stuns for 100 and takes in hazards too. Neutral
    // items are left alone by both.
    const Case cases[] = {
        {0, {{enemy, {1, 400}}, {hazard, {0, 0}}, {item, {0, 0}}, {away, {0, 0}}, {stray, {1, 400}}}},
        {1, {{enemy, {1, 100}}, {hazard, {1, 100}}, {item, {0, 0}}, {away, {0, 0}}, {stray, {1, 100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flag));
        for (const auto& [o, e] : c.expected) {
            o->m_byAnimMode = 0;
            o->m_nStun = 0;
        }
        // Set to a mode that neither call leaves on a hero, so the reset to 0 can be seen.
        stage->m_pHero1->m_byAnimMode = 3;
        if (c.flag == 0) {
            Cam()->Freeze();
            EXPECT_EQ(Cam()->m_bWorldRunning, 0);
        } else {
            Cam()->FreezeEnemies(c.flag);
        }
        for (const auto& [o, e] : c.expected) {
            EXPECT_EQ(o->m_byAnimMode, e.first) << o->m_nSerial;
            EXPECT_EQ(o->m_nStun, e.second) << o->m_nSerial;
        }
        EXPECT_EQ(stage->m_pHero1->m_byAnimMode, 0);
        EXPECT_EQ(stray->m_nScreenX, 123);
    }
    Cam()->Resume();
    EXPECT_EQ(Cam()->m_bWorldRunning, 1);
}

TEST_F(Camera, DamagingAllOnScreenHitsEnemiesBossesAndHazardsInView) {
    PartSpec part = Part();
    // Placement order matters: the marks are later expected in the order of the objects hit.
    for (std::uint32_t type : {75u, 76u, 70u, 70u, 70u, 70u, 78u, 70u}) part.game.push_back(Placement{type, 1000, 600});
    Load(part);
    Step();
    std::vector<CKZObject*> enemies = OfType(70);
    CKZObject* boss = OfType(75)[0];
    CKZObject* hazard = OfType(76)[0];
    CKZObject* immune = enemies[1];
    CKZObject* down = enemies[2];
    CKZObject* weak = enemies[3];
    CKZObject* box = OfType(78)[0];
    CKZObject* away = enemies[4];
    immune->m_bImmune = 1;
    down->m_nHP = 0;
    weak->m_nHP = 1;
    away->m_bInView = 0;
    for (CKZObject* o : {boss, hazard, enemies[0], immune}) {
        o->m_nHP = 10;
        o->m_nStun = 50;
    }
    box->m_nX += 40;  // moved since its boxes were last taken
    struct Case {
        BYTE amount;
        std::size_t marks;
    };
    // A hit of 2 leaves 8 of 10 points and four marks; a hit of 100 stops at 0 points and leaves
    // no mark. No step runs between the rounds, so the second also shows that the invincibility of
    // 20 from the first does not block this damage.
    for (const Case& c : {Case{2, 4}, Case{100, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.amount));
        for (CKZObject* o : {boss, hazard, enemies[0], immune}) o->m_nHP = 10;
        weak->m_nHP = 1;
        const DWORD before = stage->CountList(MAP_GAME);
        crt::srand(3);
        std::vector<int> draws;
        // Two draws for each mark. The immune enemy loses points like the rest but gets no mark,
        // so it uses no numbers.
        for (std::size_t i = 0; i < 2 * c.marks; ++i) draws.push_back(crt::rand());
        crt::srand(3);
        Cam()->DamageAllOnScreen(c.amount);
        for (CKZObject* o : {boss, hazard, enemies[0], immune, weak}) {
            EXPECT_EQ(o->m_nHP, o == weak ? 0 : std::max(0, 10 - c.amount)) << o->m_nSerial;
            EXPECT_EQ(o->m_nStun, 0);
            EXPECT_EQ(o->m_nInvincible, 20);
            EXPECT_EQ(o->m_nAction, ACTION_DAMAGED);
        }
        EXPECT_EQ(down->m_nInvincible, 0) << "no hit points: skipped";
        EXPECT_EQ(away->m_nInvincible, 0) << "out of view: skipped";
        EXPECT_EQ(box->m_nInvincible, 0);
        EXPECT_EQ(box->m_rcFrame.left, box->m_nX) << "its boxes were taken again";
        ASSERT_EQ(stage->CountList(MAP_GAME), before + c.marks);
        // One mark for each object hit that can be hurt, x drawn before y, facing as the object.
        std::size_t k = 0;
        for (CKZObject* o : {boss, hazard, enemies[0], weak}) {
            if (k >= c.marks) break;
            // New marks are appended to the game list, so they start at the count taken before the
            // call.
            CKZObject* mark = stage->GetListObject(MAP_GAME, before + static_cast<DWORD>(k));
            EXPECT_EQ(mark->m_nTypeId, 161);
            EXPECT_EQ(mark->m_byFacing, o->m_byFacing);
            const int cx = 32 - 8 / 2, cy = 32 - 6 / 2;  // the mark is centred on its cell
            // A draw of 123 gives 123 % 50 = 23, so the mark lands 23 + 80 + 28 = 131 pixels right
            // of the object.
            EXPECT_EQ(mark->m_nX, o->m_nX + draws[2 * k] % 50 + 80 + cx);
            EXPECT_EQ(mark->m_nY, o->m_nY + draws[2 * k + 1] % 50 + 120 + cy);
            ++k;
        }
    }
}

}  // namespace
