// The world step: the order of its passes, which objects are in view, the contact objects,
// the extra layers' scrolling, and the held steps of magic, the dialogue and the quiz.
#include "engine/app/CCycle.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/world/CKZCamera.h"
#include "tests/stage/support/StageHarness.h"

#include <climits>

namespace {

using datawriter::Placement;
using kztest::PartSpec;

class WorldStep : public kztest::StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        Register(70, "walker", CATEGORY_ENEMY);
        Register(71, "backdrop", CATEGORY_PROP);
        Register(72, "spark", CATEGORY_NEUTRAL, 0, [](ObjectDefaults& d) { d.m_bContact = 1; });
    }

    // Every Process and Move of every type, as "P self other" and "M self" with each object
    // named by its type and serial.
    void Watch() {
        for (const auto& [id, spec] : kztest::TestTypes()) {
            kztest::StubType* type = Type(id);
            if (!type) continue;
            type->onProcess = [this](CKZObject* self, CKZObject* other, CKZStage*) {
                log.push_back("P " + N(self) + " " + N(other));
            };
            type->onMove = [this](CKZObject* self, CKZStage*) { log.push_back("M " + N(self)); };
        }
    }
    static std::string N(const CKZObject* o) {
        return std::string(o->m_pCharacter->m_szName) + "#" + std::to_string(o->m_nSerial);
    }
    // A part with the heroes at the top left, where the camera stays at (0, 0).
    PartSpec Part() { return OpenPart(); }
    // Puts an object's body box (the whole 8 x 6 frame) with its top left corner at (x, y).
    static void PlaceBody(CKZObject* o, int x, int y) {
        o->m_nX = x;
        o->m_nY = y;
        o->UpdateBoxes(nullptr);
    }

    std::vector<std::string> log;
};

TEST_F(WorldStep, PassesRunInOrderAndOnlyTheStepsContactObjectsInteract) {
    PartSpec part = Part();
    part.game.insert(part.game.begin(), Placement{70, 200, 100});
    part.game.push_back(Placement{72, 300, 100});
    part.back = {{71, 100, 100}};
    Load(part);
    Watch();
    Step();  // nothing is in view before the first activation
    OfType(72)[0]->m_bContact = 1;  // as its type does, step by step
    const std::string hero = N(stage->m_pHero1), parked = N(stage->m_pHero2), walker = N(OfType(70)[0]),
                      spark = N(OfType(72)[0]), backdrop = N(OfType(71, MAP_BACK)[0]);
    log.clear();
    Step();
    // Each contact object in game-list order meets every object in view, list by list, itself
    // included; then every object in view moves, list by list. Player 2's hero of a one-player
    // game is parked out of view every frame but stays a contact object, and the activation
    // brings it back into view (a hero always is), so it moves; hero 3 takes no part.
    const auto step = [&](std::vector<std::string> contacts) {
        std::vector<std::string> expected;
        for (const std::string& contact : contacts)
            for (const std::string& o : {backdrop, walker, hero, spark}) expected.push_back("P " + o + " " + contact);
        for (const std::string& o : {backdrop, walker, hero, parked, spark}) expected.push_back("M " + o);
        return expected;
    };
    EXPECT_EQ(log, step({hero, parked, spark}));
    EXPECT_EQ(OfType(72)[0]->m_bContact, 0) << "a non-hero is a contact object for one step";
    EXPECT_EQ(stage->m_pHero1->m_bContact, 1);
    log.clear();
    Step();
    EXPECT_EQ(log, step({hero, parked}));
}

TEST_F(WorldStep, InputAndCameraComeBeforeTheInteractionsWhichSeeTheOldViews) {
    PartSpec part = OpenPart(100, 60, 1000, 600);
    part.game.push_back(Placement{70, 1000, 600});
    Load(part);
    Step();
    Watch();
    Hold(1, CMD_LEFT);
    std::vector<std::string> seen;
    Type(70)->onProcess = [&](CKZObject*, CKZObject* other, CKZStage* s) {
        if (other != s->m_pHero1) return;
        const int viewX = s->m_pMap->m_nViewX;
        seen.push_back(std::to_string(other->m_byCommand) + " " + std::to_string(s->m_rcView[LIST_GAME].left) +
                       (viewX != s->m_rcView[LIST_GAME].left ? " moved" : " still"));
    };
    const LONG before = stage->m_pMap->m_nViewX;  // where the camera left the view last step
    Step();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::to_string(CMD_LEFT) + " " + std::to_string(before) + " moved");
}

TEST_F(WorldStep, ObjectsSpawnedDuringAPassAreVisitedByIt) {
    Register(73, "flash", CATEGORY_NEUTRAL, 0, [](ObjectDefaults& d) { d.m_bContact = 1; });
    Register(74, "seen", CATEGORY_NEUTRAL, 0, [](ObjectDefaults& d) { d.m_bInView = 1; });
    Spec(70).spawns = {73, 74};
    PartSpec part = Part();
    part.game.insert(part.game.begin(), Placement{70, 200, 100});
    Load(part);
    Step();
    Watch();
    int spawned = 0;
    Type(70)->onProcess = [&](CKZObject* self, CKZObject* other, CKZStage* s) {
        log.push_back("P " + N(self) + " " + N(other));
        if (spawned++ == 0) {
            const ObjectPlacement flash{73, 300, 100, 0, 0, 0, 0}, seen{74, 300, 100, 0, 0, 0, 0};
            s->ObjectGenerating(MAP_GAME, &flash, 0);
            s->ObjectGenerating(MAP_GAME, &seen, 0);
        }
    };
    log.clear();
    Step();
    const std::string hero = N(stage->m_pHero1), parked = N(stage->m_pHero2), walker = N(OfType(70)[0]);
    const std::string flash = N(OfType(73)[0]), seen = N(OfType(74)[0]);
    // The object spawned in view is met by the contact that spawned it, later in the same
    // walk; the contact object spawned is a contact in the same interaction pass.
    std::vector<std::string> interactions;
    for (const std::string& contact : {hero, parked, flash})
        for (const std::string& o : {walker, hero, seen}) interactions.push_back("P " + o + " " + contact);
    ASSERT_GE(log.size(), interactions.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(interactions.size())),
              interactions);
    EXPECT_EQ(OfType(73)[0]->m_bContact, 0);
}

TEST_F(WorldStep, ActivationDecidesWhatIsInViewAsATable) {
    Register(148, "waves", CATEGORY_HAZARD);
    Register(80, "trigger", CATEGORY_TRIGGER);
    Register(81, "shot", CATEGORY_HERO_ATTACK);
    Register(82, "item", CATEGORY_NEUTRAL);
    Register(83, "box", CATEGORY_BOX);
    // A trigger whose body box is only the right quarter of its frame.
    datawriter::SpriteSpec narrow = kztest::Frames(1);
    narrow.frames[0].body = datawriter::SpriteBox{6, 0, 8, 6};
    Register(84, "narrowtrigger", CATEGORY_TRIGGER, 0, nullptr, narrow);
    struct Case {
        const char* name;
        int list;
        std::uint32_t type;
        int x, y;  // the frame's top left; the view is (0, 0, 640, 480)
        BYTE active, enabled;
        BYTE inView;
    };
    const Case cases[] = {
        {"an enemy inside", MAP_GAME, 70, 300, 200, 1, 1, 1},
        {"an enemy touching the right edge", MAP_GAME, 70, 640, 200, 1, 1, 0},
        {"an enemy overlapping the right edge", MAP_GAME, 70, 635, 200, 1, 1, 1},
        {"an enemy 50 px outside", MAP_GAME, 70, 690, 200, 1, 1, 0},
        {"a disabled enemy", MAP_GAME, 70, 300, 200, 1, 0, 0},
        {"an inactive enemy", MAP_GAME, 70, 300, 200, 0, 1, 0},
        {"a shot 50 px outside", MAP_GAME, 81, 690, 200, 1, 1, 1},
        {"an item 90 px below", MAP_GAME, 82, 300, 570, 1, 1, 1},
        {"an item 150 px outside", MAP_GAME, 82, 790, 200, 1, 1, 0},
        {"a shot left of the world's edge", MAP_GAME, 81, -50, 200, 1, 1, 0},
        {"a box 50 px outside", MAP_GAME, 83, 690, 200, 1, 1, 0},
        {"a trigger inside", MAP_GAME, 80, 300, 200, 1, 1, 1},
        {"a trigger 50 px outside", MAP_GAME, 80, 690, 200, 1, 1, 0},
        {"a trigger whose frame but not body overlaps", MAP_GAME, 84, 634, 200, 1, 1, 0},
        {"a trigger whose body just overlaps", MAP_GAME, 84, 633, 200, 1, 1, 1},
        {"waves far away on the background list", MAP_BACKGROUND, 148, 5000, 5000, 1, 1, 1},
        {"disabled waves", MAP_BACKGROUND, 148, 5000, 5000, 1, 0, 0},
        {"an enemy far away on the background list", MAP_BACKGROUND, 70, 5000, 5000, 1, 1, 0},
        {"waves far away on the game list", MAP_GAME, 148, 5000, 5000, 1, 1, 0},
        {"a disabled object on the front list", MAP_FRONT, 70, 300, 200, 1, 0, 0},
        {"an object inside on the front list", MAP_FRONT, 70, 300, 200, 1, 1, 1},
    };
    PartSpec part = Part();
    for (const Case& c : cases) {
        const Placement p{c.type, 0, 0};
        (c.list == MAP_GAME ? part.game : c.list == MAP_FRONT ? part.front : part.background).push_back(p);
    }
    Load(part);
    std::map<int, std::size_t> next;
    std::vector<CKZObject*> objects;
    for (const Case& c : cases) {
        std::vector<CKZObject*> list = List(c.list);
        std::size_t& i = next[c.list];
        while (list[i]->m_nTypeId != static_cast<int>(c.type)) ++i;
        objects.push_back(list[i++]);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        PlaceBody(objects[i], cases[i].x, cases[i].y);
        objects[i]->m_bActive = cases[i].active;
        objects[i]->m_bEnabled = cases[i].enabled;
    }
    Step();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(objects[i]->m_bInView, cases[i].inView) << cases[i].name;
}

TEST_F(WorldStep, HeroesAreAlwaysInViewButMoveOnlyInsideIt) {
    Register(82, "item", CATEGORY_NEUTRAL);
    PartSpec part = Part();
    part.game.push_back(Placement{82, 0, 0});
    part.game.push_back(Placement{82, 0, 0});
    Load(part);
    Watch();
    CKZObject* hero = stage->m_pHero1;
    CKZObject* near = OfType(82)[0];
    CKZObject* inside = OfType(82)[1];
    struct Case {
        const char* name;
        CKZObject* object;
        int x, y;
        BYTE inView;
        bool moves;
    };
    const Case cases[] = {
        {"a hero far outside", hero, 3000, 3000, 1, false},
        {"an item in the grown band", near, 690, 100, 1, false},
        {"an item inside", inside, 300, 100, 1, true},
    };
    for (const Case& c : cases) PlaceBody(c.object, c.x, c.y);
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object->m_bInView, c.inView);
        EXPECT_EQ(std::count(log.begin(), log.end(), "M " + N(c.object)), c.moves ? 1 : 0);
    }
}

TEST_F(WorldStep, ExtraLayersScrollByTheirStepEveryWorldStep) {
    struct Case {
        const char* name;
        int step;
        int offsetAfterTwo;  // on a 100 px picture, from 0
    };
    const Case cases[] = {
        {"a positive step scrolls back", 5, 90},
        {"a negative step scrolls forward", -5, 10},
        {"a zero step stands still", 0, 0},
        {"the lowest step", INT_MIN, 96},   // 2 x 2147483648 mod 100
        {"the highest step", INT_MAX, 6},   // -2 x 2147483647 mod 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartSpec part = Part();
        part.extraLayers = datawriter::ExtraLayers{{"Data\\Stage1\\far.bmp", "Data\\Stage1\\near.bmp"}, {0, 0}, {c.step, 1}};
        part.pictures["Data\\Stage1\\far.bmp"] = datawriter::MakePicture(100, 20, [](int, int) { return 0x808080u; });
        part.pictures["Data\\Stage1\\near.bmp"] = datawriter::MakePicture(100, 20, [](int, int) { return 0x404040u; });
        Load(part);
        ASSERT_NE(stage->m_pExtraLayer[0], nullptr);
        Step(2);
        EXPECT_EQ(stage->m_pExtraLayer[0]->m_nOffsetX, c.offsetAfterTwo);
        EXPECT_EQ(stage->m_pExtraLayer[1]->m_nOffsetX, 98);
    }
}

TEST_F(WorldStep, AStepComesOnlyWhenItsTimeHasPassedAndMissedStepsAreNotCaughtUp) {
    Load(Part());
    struct Case {
        double afterMilliseconds;
        DWORD stepsSoFar;
    };
    const Case frames[] = {{14, 1}, {10, 1}, {4, 2}, {13, 2}, {0.4, 3}, {100, 4}, {1, 4}, {13.3, 5}};
    for (const Case& f : frames) {
        Frame(f.afterMilliseconds);
        EXPECT_EQ(stage->m_nStepIndex, f.stepsSoFar) << "after " << f.afterMilliseconds << " ms";
    }
}

TEST_F(WorldStep, TheClearCountdownRunsByFramesAlsoWithTheMenuOpen) {
    Load(Part());
    Step();
    stage->m_bStageClear = 1;
    stage->m_bMenuOpen = 1;
    Step(300);
    EXPECT_EQ(stage->m_nStepIndex, 1u) << "the open menu runs no world step";
    EXPECT_EQ(stage->m_nClearTicks, 300u);
    stage->m_bMenuOpen = 0;
    Step(200);
    EXPECT_EQ(ExitCalls(), 0);
    const DWORD steps = stage->m_nStepIndex;
    Step();  // the 501st frame ends the part, and its world step still runs
    EXPECT_EQ(ExitCalls(), 1);
    EXPECT_EQ(stage->m_bReady, 0);
    EXPECT_EQ(stage->m_nStepIndex, steps + 1);
    Step(5);
    EXPECT_EQ(ExitCalls(), 1);
    EXPECT_EQ(stage->m_nStepIndex, steps + 1);
}

TEST_F(WorldStep, GameOverComesOnTheSixthFrameWithoutPlayersAndItsCountIsNeverReset) {
    Record().nPlayers = 2;
    Record().nLives[1] = 3;
    Load(Part());
    Step();
    ASSERT_EQ(Record().nPlayers, 2);
    const DWORD steps = stage->m_nStepIndex;
    Record().nLives[0] = Record().nLives[1] = -1;
    Step(3);
    EXPECT_EQ(stage->m_bAllOut, 1);
    EXPECT_EQ(Record().nPlayers, 0);
    EXPECT_EQ(stage->m_nStepIndex, steps) << "no world step while all are out";
    for (CKZObject* hero : {stage->m_pHero1, stage->m_pHero2}) {
        EXPECT_EQ(hero->m_bDead, 1);
        EXPECT_EQ(hero->m_bHidden, 1);
        EXPECT_EQ(hero->m_nX, 1);
        EXPECT_EQ(hero->m_nY, 1);
    }
    Record().nLives[1] = 0;  // player 2 is back for a while
    Step(4);
    EXPECT_EQ(stage->m_bAllOut, 0);
    EXPECT_EQ(Record().nPlayers, 1);
    EXPECT_EQ(stage->m_nStepIndex, steps + 4);
    Record().nLives[1] = -1;
    Step(2);
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, hwnd, WM_CHANGECYCLE, WM_CHANGECYCLE, PM_REMOVE));
    Step();  // the sixth all-out frame of the part
    EXPECT_EQ(stage->m_bReady, 0);
    EXPECT_EQ(stage->m_pfnExit, &CKZStage::PostGameOver);
    ASSERT_TRUE(PeekMessageA(&m, hwnd, WM_CHANGECYCLE, WM_CHANGECYCLE, PM_REMOVE));
    EXPECT_EQ(m.wParam, 44u);
    EXPECT_EQ(ExitCalls(), 0) << "the cycle's own successor is not called";
}

TEST_F(WorldStep, GameOverComesAlsoWhileTheMenuIsOpen) {
    Load(Part());
    Step();
    stage->m_bMenuOpen = 1;
    Record().nLives[0] = -1;
    Step(5);
    EXPECT_EQ(stage->m_bAllOut, 1) << "the players are counted out under the open menu";
    EXPECT_EQ(stage->m_bReady, 1);
    Step();  // the sixth all-out frame
    EXPECT_EQ(stage->m_bReady, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, hwnd, WM_CHANGECYCLE, WM_CHANGECYCLE, PM_REMOVE));
    EXPECT_EQ(m.wParam, 44u);
}

TEST_F(WorldStep, AHeldWorldStepsOnlyTheHeroesUntilNoLivingHeroCasts) {
    Record().nPlayers = 2;
    Record().nLives[1] = 3;
    PartSpec part = Part();
    part.game.push_back(Placement{70, 200, 100});
    Load(part);
    Step();
    Watch();
    CKZObject* h1 = stage->m_pHero1;
    CKZObject* h2 = stage->m_pHero2;
    const std::string p1 = "P " + N(h1) + " " + N(h1), p2 = "P " + N(h2) + " " + N(h2);
    struct Case {
        const char* name;
        int action1, action2;
        BYTE dead1, dead2;
        int running;  // the world-running flag after the held step
    };
    const Case cases[] = {
        {"hero 1 casts", 7, 5, 0, 0, 0},
        {"hero 2 casts facing right", 5, 8, 0, 0, 0},
        {"a dead hero's magic does not hold", 7, 5, 1, 0, 1},
        {"nobody casts", 5, 5, 0, 0, 1},
        {"both heroes dead", 5, 5, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->m_pCamera->m_bWorldRunning = 0;
        h1->m_nAction = c.action1;
        h2->m_nAction = c.action2;
        h1->m_bDead = c.dead1;
        h2->m_bDead = c.dead2;
        const DWORD steps = stage->m_nStepIndex;
        log.clear();
        Step();
        EXPECT_EQ(log, (std::vector<std::string>{p1, p2}));
        EXPECT_EQ(stage->m_nStepIndex, steps) << "no input is read";
        EXPECT_EQ(stage->m_pCamera->m_bWorldRunning, c.running);
    }
}

TEST_F(WorldStep, TheDialogueAndTheQuizStepOnlyTheHeroes) {
    PartSpec part = Part();
    part.game.push_back(Placement{70, 200, 100});
    Load(part);
    Step();
    Watch();
    const std::string h1 = N(stage->m_pHero1), h2 = N(stage->m_pHero2);
    for (const char* mode : {"dialogue", "quiz"}) {
        SCOPED_TRACE(mode);
        (std::string(mode) == "quiz" ? stage->m_bQuizMode : stage->m_bTalkMode) = 1;
        log.clear();
        Step();
        // Hero 2 of a one-player game is parked, but present: it is stepped too.
        EXPECT_EQ(log, (std::vector<std::string>{"P " + h1 + " " + h1, "M " + h1, "P " + h2 + " " + h2, "M " + h2}));
        // Without its script the dialogue is over at its first step; the quiz waits for its answer.
        EXPECT_EQ(stage->m_bTalkMode + stage->m_bQuizMode, std::string(mode) == "quiz" ? 1 : 0);
        stage->m_bQuizMode = 0;
    }
}

}  // namespace
