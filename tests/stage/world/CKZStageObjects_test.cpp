// The stage's objects: type objects from the factory, placed objects numbered in list order,
// spawns, removal and the stage clear, the heroes, explosions, and the exits for unknown and
// undeclared types.
#include "tests/stage/support/StageHarness.h"

namespace {

using datawriter::Placement;
using kztest::PartSpec;

// Registers the types the tests use and describes a standard part, but leaves loading to each
// test, so a test can change the part first. Type 37 is registered yet not declared by the
// standard part; tests that spawn it must declare it before Load.
class StageObjects : public kztest::StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        for (int id : {1, 2, 3}) Register(id, "hero" + std::to_string(id), CATEGORY_HERO);
        Register(37, "anubis", CATEGORY_BOSS);
        Register(70, "spawner", CATEGORY_ENEMY);
        Register(71, "child", CATEGORY_NEUTRAL);
        Register(TYPE_EXPLOSION, "pang", CATEGORY_NEUTRAL, 1);
    }
    // A part with heroes of types 1 to 3 and two spawners on the game map, one object on the back map.
    PartSpec Part() {
        // The order of the game list matters to the tests: spawners sit at indexes 0 and 3, the
        // heroes at 1, 2 and 4. The explosion type is placed nowhere and is available only because
        // it is declared.
        PartSpec part;
        part.game = {{70, 10, 10}, {1, 100, 40}, {2, 200, 40}, {70, 20, 10}, {3, 300, 40}};
        part.back = {{71, 5, 5}};
        part.declared = {71, TYPE_EXPLOSION};
        return part;
    }
};

TEST_F(StageObjects, TypesAreMadeForEveryDeclaredIdWithTheirSprites) {
    PartSpec part = Part();
    part.declared.insert(37);
    Load(part);
    // Types 1, 2, 3, 70 and 71 are placed, 37 and the explosion are only declared. Type 71 is both
    // placed and declared and still counts once, which gives 7.
    ASSERT_EQ(stage->m_nTypeCount, 7u);
    const std::uint32_t expected[] = {1, 2, 3, 37, 70, 71, TYPE_EXPLOSION};
    for (std::uint32_t id : expected) {
        SCOPED_TRACE(id);
        CKZCharacter* type = stage->FindCharacter(id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->m_Default.m_nTypeId, static_cast<int>(id));
        EXPECT_EQ(type->m_pDevice, &dd);
        EXPECT_EQ(type->m_pTarget, target.get());
        EXPECT_EQ(type->m_nMemoryMode, 1) << "the stage draws off the device's back buffer here";
        // The comparison binds tighter than the &&: action 5 must have frames for every type, and
        // action 6 for all but the explosion.
        EXPECT_TRUE(type->HasFrames(5) && type->HasFrames(6) == (id != TYPE_EXPLOSION));
    }
    // Looking up an undeclared type gives null, whereas spawning one ends the game.
    EXPECT_EQ(stage->FindCharacter(4), nullptr);
}

TEST_F(StageObjects, PlacedObjectsAreNumberedInListOrderAndSpawnsAfterThem) {
    Load(Part());
    EXPECT_EQ(stage->CountList(MAP_BACK), 1u);
    EXPECT_EQ(stage->CountList(MAP_GAME), 5u);
    EXPECT_EQ(stage->CountList(MAP_BACKGROUND), 0u);
    // 4 is not the number of a list; counting it gives zero rather than an error.
    EXPECT_EQ(stage->CountList(4), 0u);
    // With five objects the last index is 4, so 5 is the first one out of range and yields null.
    EXPECT_EQ(stage->GetListObject(MAP_GAME, 5), nullptr);
    // Numbering runs on from one list to the next: the back map's object takes 1 and the game
    // map's five take 2 to 6.
    EXPECT_EQ(List(MAP_BACK)[0]->m_nSerial, 1);
    std::vector<int> serials, types;
    for (CKZObject* o : List(MAP_GAME)) {
        serials.push_back(o->m_nSerial);
        types.push_back(o->m_nTypeId);
        EXPECT_EQ(o->m_nTargetList, MAP_GAME);
    }
    EXPECT_EQ(serials, (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(types, (std::vector<int>{70, 1, 2, 70, 3}));
    const ObjectPlacement child{71, 0, 0, 0, 0, 0, 0};
    // A serial of 0 asks for the next free number, here 7 after the six placed objects.
    EXPECT_EQ(stage->ObjectGenerating(MAP_GAME, &child, 0)->m_nSerial, 7);
    EXPECT_EQ(stage->ObjectGenerating(MAP_GAME, &child, 0)->m_nSerial, 8);
    // A serial given by the caller is used as it is and leaves the counter alone, so the next
    // automatic number is 9, not 41.
    EXPECT_EQ(stage->ObjectGenerating(MAP_BACK, &child, 40)->m_nSerial, 40);
    EXPECT_EQ(stage->ObjectGenerating(MAP_GAME, &child, 0)->m_nSerial, 9);
    // Five placed and three spawned; the object with serial 40 went to the back map.
    EXPECT_EQ(stage->CountList(MAP_GAME), 8u);
}

TEST_F(StageObjects, ObjectsSpawnedDuringAPassAreVisitedByIt) {
    Load(Part());
    // Every spawner spawns children while the list is walked, far past the reserved room, and
    // writes to itself afterwards: the objects never move, only the list of them does.
    int visitedChildren = 0;
    auto* spawner = static_cast<kztest::StubType*>(stage->FindCharacter(70));
    auto* child = static_cast<kztest::StubType*>(stage->FindCharacter(71));
    spawner->onProcess = [](CKZObject* self, CKZObject*, CKZStage* s) {
        for (int i = 0; i < 3000; ++i) {
            const ObjectPlacement p{71, self->m_nX + i, self->m_nY, 0, 0, 0, 0};
            // The owner is set only after the spawn has returned, which is early enough because
            // the child is not processed until the walk reaches it.
            s->ObjectGenerating(MAP_GAME, &p, 0)->m_pOwner = self;
        }
        // Written after 3000 spawns on purpose: had the growing list moved the objects, self would
        // no longer point at the spawner.
        self->m_nLife = 1;
    };
    child->onProcess = [&](CKZObject* self, CKZObject*, CKZStage*) {
        ++visitedChildren;
        // Copies the owner's value at the time of the visit. Children are appended behind both
        // spawners, so the owner has already set its life to 1 by then.
        self->m_nLife = self->m_pOwner->m_nLife;
    };
    // The count is read again on each turn, which is what brings the appended children into the
    // same pass. An index stays usable while the list grows; an iterator into it might not.
    for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) {
        CKZObject* o = stage->GetListObject(MAP_GAME, i);
        o->m_pCharacter->Process(o, o, stage.get(), 0);
    }
    // Two spawners with 3000 children each; together with the five placed objects the list ends at
    // 6005.
    EXPECT_EQ(visitedChildren, 6000);
    EXPECT_EQ(stage->CountList(MAP_GAME), 6005u);
    // The heroes are left out because nothing in this test sets their life.
    for (CKZObject* o : List(MAP_GAME))
        if (o->m_nTypeId != 1 && o->m_nTypeId != 2 && o->m_nTypeId != 3) {
            EXPECT_EQ(o->m_nLife, 1);
        }
}

TEST_F(StageObjects, RemovalTakesAnObjectOutOfPlayAndTheKeyCharacterClearsThePart) {
    PartSpec part = Part();
    part.declared.insert(37);
    Load(part);
    // The part counts as cleared only when three things meet: the part number, the type that is
    // key to it, and a finished action. Each row after the first breaks one of them.
    struct Case {
        const char* name;
        int stagePart;
        std::uint32_t type;
        int finished;
        BYTE clear;
    };
    const Case cases[] = {
        {"the key character after its last action", 12, 37, 1, 1},
        {"while its action runs", 12, 37, 0, 0},
        {"in another part", 11, 37, 1, 0},
        {"another type", 12, 71, 1, 0},
        {"no part number", 0, 37, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->m_nStage = c.stagePart;
        // The first row sets this flag, so without the reset the later rows would see it still
        // set.
        stage->m_bStageClear = 0;
        const ObjectPlacement p{c.type, 0, 0, 0, 0, 0, 0};
        CKZObject* o = stage->ObjectGenerating(MAP_GAME, &p, 0);
        // A command other than 0, so that its clearing by RemoveObject can be seen.
        o->m_byCommand = CMD_ATTACK;
        o->m_bActionFinished = c.finished;
        const DWORD before = stage->CountList(MAP_GAME);
        stage->RemoveObject(o);
        EXPECT_EQ(o->m_bActive, 0);
        EXPECT_EQ(o->m_bEnabled, 0);
        EXPECT_EQ(o->m_byCommand, 0);
        EXPECT_EQ(stage->m_bStageClear, c.clear);
        // Because removal only switches the object off, indexes and pointers held during a walk
        // over the list stay valid.
        EXPECT_EQ(stage->CountList(MAP_GAME), before) << "it stays in its list";
    }
}

TEST_F(StageObjects, HeroesAreTheFirstObjectsOfThePlayersTypesAndTheOthersAreParked) {
    // One row: the hero type of each player, the hero types placed, and which placed object each
    // player should get. In the third row types 2, 2, 3 are placed for players with 2 and 3, so
    // the heroes are objects 0 and 2, and object 1 is an ordinary object that stays in play.
    struct Case {
        const char* name;
        int hero1, hero2;
        std::vector<std::uint32_t> placed;  // hero types placed, in order
        int expect1, expect2;               // index into the hero objects, -1 none
    };
    const Case cases[] = {
        {"one of each", 1, 2, {1, 2, 3}, 0, 1},
        {"player 2 plays Sorrin", 3, 1, {1, 2, 3}, 2, 0},
        {"a second object of a type is not the hero", 2, 3, {2, 2, 3}, 0, 2},
        {"a part without player 2's hero", 1, 2, {1, 3}, 0, -1},
        {"a part without heroes", 1, 2, {}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.m_pData->m_GameRecord.nHero[0] = c.hero1;
        engine.m_pData->m_GameRecord.nHero[1] = c.hero2;
        engine.m_pData->m_GameRecord.nLives[1] = 9;  // both players in play: neither hero is parked for want of lives
        PartSpec part;
        part.declared = {1, 2, 3};
        int x = 100;
        // Each object gets its own x, starting at 150 and rising by 50, so the start position
        // checked below identifies one object.
        for (std::uint32_t type : c.placed) part.game.push_back(Placement{type, x += 50, 40});
        Load(part);
        const std::vector<CKZObject*> objects = List(MAP_GAME);
        // Turns an expected index into an object; -1 stands for no hero and becomes null.
        auto at = [&](int i) { return i < 0 ? nullptr : objects[static_cast<std::size_t>(i)]; };
        EXPECT_EQ(stage->m_pHero1, at(c.expect1));
        EXPECT_EQ(stage->m_pHero2, at(c.expect2));
        for (std::size_t i = 0; i < objects.size(); ++i) {
            CKZObject* o = objects[i];
            // Searches only the objects before this one. When none shares its type the search
            // stops at the end of that range, which is the object's own position.
            const bool firstOfType =
                std::find_if(objects.begin(), objects.begin() + static_cast<std::ptrdiff_t>(i),
                             [&](CKZObject* p) { return p->m_nTypeId == o->m_nTypeId; }) ==
                objects.begin() + static_cast<std::ptrdiff_t>(i);
            const bool played = o->m_nTypeId == c.hero1 || o->m_nTypeId == c.hero2;
            const bool isHero = o == stage->m_pHero1 || o == stage->m_pHero2;
            // Hero types carry the contact flag; load clears it on the first object of each
            // type and sets it on the players' heroes. A second object of a type keeps it.
            EXPECT_EQ(o->m_bContact, isHero || !firstOfType ? 1 : 0) << i;
            // Only the first object of a type can be parked, and only when neither player uses
            // that type.
            const bool parked = firstOfType && !played;
            if (firstOfType) {
                // Filled for parked heroes too, at the type id less one: type 3 is found at index
                // 2.
                EXPECT_EQ(stage->m_pHeroType[o->m_nTypeId - 1], o);
            }
            // A parked hero has been moved to (1, 1), so its position says nothing about where it
            // started.
            if (firstOfType && !parked) {
                EXPECT_EQ(stage->m_ptHeroStart[o->m_nTypeId - 1].x, o->m_nX);
            }
            EXPECT_EQ(o->m_bActive, parked ? 0 : 1) << i;
            EXPECT_EQ(o->m_bDead, parked ? 1 : 0) << i;
            if (parked) {
                EXPECT_EQ(o->m_bEnabled, 0);
                EXPECT_EQ(o->m_bHidden, 1);
                EXPECT_EQ(o->m_nX, 1);
                EXPECT_EQ(o->m_nY, 1);
            }
        }
    }
}

TEST_F(StageObjects, ExplosionsSpawnByPatternAndTheObjectIsGone) {
    Load(Part());
    // Offsets are measured from the object's position after placement. Pattern 1 has one explosion
    // at (50, 25), which with the centring of 28 and 29 ends up 78 to the right and 54 below.
    struct Case {
        int pattern;
        std::vector<std::pair<int, int>> at;  // relative to the object
    };
    const Case cases[] = {
        {1, {{50, 25}}},
        {2, {{0, 25}, {100, 25}}},
        {3, {{0, -25}, {-50, 25}, {50, 25}}},
        {4, {{0, 25}, {100, 25}, {50, -55}, {50, 105}}},
        {0, {}},
        {5, {}},
    };
    // Each explosion's frame (8 x 6) is centred on the game map's 32-pixel cells.
    const int cx = 32 - 8 / 2, cy = 32 - 6 / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const ObjectPlacement p{71, 300, 200, 0, 0, 0, 0};
        // A new object for each pattern, since exploding takes it out of play.
        CKZObject* o = stage->ObjectGenerating(MAP_GAME, &p, 0);
        // Counted with the object already in the list, so this is also the index of the first
        // explosion.
        const DWORD before = stage->CountList(MAP_GAME);
        // Returns the explosion made last, or null for a pattern that makes none. Patterns 0 and 5
        // still take the object out of play.
        CKZObject* last = o->Explode(c.pattern, 1.5f, 1);
        EXPECT_EQ(o->m_bActive, 0);
        EXPECT_EQ(o->m_nHP, HP_EXPLODED);
        ASSERT_EQ(stage->CountList(MAP_GAME), before + c.at.size());
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            CKZObject* e = stage->GetListObject(MAP_GAME, before + static_cast<DWORD>(i));
            EXPECT_EQ(e->m_nTypeId, TYPE_EXPLOSION);
            EXPECT_EQ(e->m_nX, o->m_nX + c.at[i].first + cx);
            EXPECT_EQ(e->m_nY, o->m_nY + c.at[i].second + cy);
            EXPECT_EQ(e->m_fScale, 1.5f);
            EXPECT_EQ(e->m_byFlag1, 1);
        }
        EXPECT_EQ(last, c.at.empty() ? nullptr : stage->GetListObject(MAP_GAME, stage->CountList(MAP_GAME) - 1));
    }
}

TEST_F(StageObjects, UnknownAndUndeclaredTypesEndTheGame) {
    PartSpec part = Part();
    // EXPECT_EXIT runs its statement in a child process, so the exit code and the message can be
    // checked while the test itself goes on with its own stage untouched.
    part.declared.insert(80);  // a type id without a class
    EXPECT_EXIT(Load(part), testing::ExitedWithCode(1), "object type 80 has no character class");
    PartSpec beyond = Part();
    beyond.declared.insert(305);
    // Type 305 is registered, unlike 80, and still ends the game: a registration does not supply a
    // character class.
    Register(305, "beyond");
    EXPECT_EXIT(Load(beyond), testing::ExitedWithCode(1), "object type 305 has no character class");

    Load(Part());
    // Type 37 has a class and is registered, but this part does not declare it, and that alone is
    // enough to end the game.
    const ObjectPlacement undeclared{37, 0, 0, 0, 0, 0, 0};
    EXPECT_EXIT(stage->ObjectGenerating(MAP_GAME, &undeclared, 0), testing::ExitedWithCode(1),
                "object type 37 is not declared");
    // A null placement is reported as type 0 instead of being read.
    EXPECT_EXIT(stage->ObjectGenerating(MAP_GAME, nullptr, 0), testing::ExitedWithCode(1),
                "object type 0 is not declared");
    // A target that is none of the five lists has no map, so no tile properties to put an
    // object on: the game ends before any object could be handed back.
    const ObjectPlacement child{71, 0, 0, 0, 0, 0, 0};
    for (int target : {0, 2, 4, 6, 8, 10, -1}) {
        SCOPED_TRACE(target);
        EXPECT_EXIT(stage->ObjectGenerating(target, &child, 0), testing::ExitedWithCode(1),
                    "object of type 71 is placed on map -?[0-9]+, which has no tile properties");
    }
}

// An object given to a list that does not exist is deleted, and the caller is told so.
TEST_F(StageObjects, AnObjectForNoListIsDeletedAndNeverCounted) {
    Load(Part());
    // The water list comes last, so counts[4] is its size before anything is added.
    const DWORD counts[] = {stage->CountList(MAP_BACKGROUND), stage->CountList(MAP_BACK), stage->CountList(MAP_GAME),
                            stage->CountList(MAP_FRONT), stage->CountList(MAP_WATER)};
    for (int target : {0, 2, 4, 6, 8, 10, -1}) {
        SCOPED_TRACE(target);
        // AddObject takes the object over even when it returns false, so a caller must not use or
        // delete the pointer afterwards.
        EXPECT_FALSE(stage->AddObject(target, new CKZObject()));  // deleted: a leak would show
        EXPECT_EQ(stage->CountList(target), 0u);
    }
    auto* kept = new CKZObject();
    EXPECT_TRUE(stage->AddObject(MAP_WATER, kept));
    // A new object goes to the end of its list, so its index equals the earlier count. The list
    // owns it from here on, and the test does not delete it.
    EXPECT_EQ(stage->GetListObject(MAP_WATER, counts[4]), kept);
    EXPECT_EQ(stage->CountList(MAP_BACKGROUND), counts[0]);
    EXPECT_EQ(stage->CountList(MAP_BACK), counts[1]);
    EXPECT_EQ(stage->CountList(MAP_GAME), counts[2]);
    EXPECT_EQ(stage->CountList(MAP_FRONT), counts[3]);
}

}  // namespace
