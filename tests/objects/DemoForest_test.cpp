// The demo's first stage part is the ground it says it is: with the game's own hero on it, the
// path and the ridge carry him at their heights and the slope between them, the stone wall
// stops him and carries him on its top, the cave's roof cuts his jump short, the pool takes a
// life and puts him back on its bank, and the cliff at the east end is the end of the way.
#include "objects/TypeTable.h"
#include "tests/stage/support/StageHarness.h"
#include "tools/datawriter/DemoStage.h"

#include <algorithm>
#include <set>

namespace {

namespace s1 = datawriter::stage1;

class DemoForest : public kztest::StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        if (HasFatalFailure()) return;
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoStages(".", &SpawnsOf, error, {1})) << error;
    }
    // The part afresh, its hero (Tavro) put at (x, 200) to fall to whatever is below.
    CKZObject& HeroAt(int x) {
        Hold(1, 0);
        stage = std::make_unique<CKZStage>();
        stage->Initialize(hwnd, &engine, &dd, target.get(), datawriter::StagePartMapPath(1).c_str(),
                          datawriter::StagePartSoundListPath(1).c_str(), 1, 2);
        CKZObject& hero = *stage->m_pHero1;
        hero.m_nX = x;
        hero.m_nY = 200;
        return hero;
    }
    // Where the hero stands after a second and a half: his feet are this far below his position.
    int SurfaceUnder(int x) {
        CKZObject& hero = HeroAt(x);
        Play(110);
        return hero.m_nY + feet_;
    }
    // Frames of the game: a world step each, and the frame drawn, which moves the actions on.
    void Play(int frames) { Step(frames, kztest::StepOptions{false, true}); }
    // The path's surface gives the distance from the hero's position to his feet.
    void MeasureFeet() {
        const CKZObject& hero = HeroAt(300);
        Play(110);
        feet_ = s1::kGround - hero.m_nY;
        ASSERT_GT(feet_, 0);
        EXPECT_EQ(hero.m_byTileBits & 2, 2) << "on the ground";
    }
    int feet_ = 0;
};

TEST_F(DemoForest, TheGroundCarriesTheHeroAtItsHeights) {
    MeasureFeet();
    if (HasFatalFailure()) return;
    struct Surface {
        const char* name;
        int x, low, high;  // the surface lies within [low, high]
    };
    const Surface surfaces[] = {
        {"the path far on", 2200, s1::kGround, s1::kGround},
        {"the ridge's top", 1500, s1::kRidge, s1::kRidge},
        {"halfway up the slope", s1::kRidgeLeft + 32, s1::kRidge + 1, s1::kGround - 1},
        {"halfway down the slope", s1::kRidgeRight - 32, s1::kRidge + 1, s1::kGround - 1},
        {"the stone wall's top", (s1::kWallLeft + s1::kWallRight) / 2, s1::kWallTop, s1::kWallTop},
        {"the cave's floor", (s1::kCaveLeft + s1::kCaveRight) / 2, s1::kGround, s1::kGround},
    };
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(s.name);
        const int surface = SurfaceUnder(s.x);
        EXPECT_GE(surface, s.low);
        EXPECT_LE(surface, s.high);
    }
}

// Walking east into the stone wall and into the cliff: he stops short of either.
TEST_F(DemoForest, TheWallAndTheCliffStopTheHero) {
    for (const int face : {s1::kWallLeft, s1::kEastWall}) {
        SCOPED_TRACE(face);
        const CKZObject* hero = &HeroAt(face - 150);
        Play(40);
        Hold(1, CMD_RIGHT);
        Play(200);
        EXPECT_LT(hero->m_nX, face);
        EXPECT_GT(hero->m_nX, face - 60);
    }
}

// A jump in the open and one under the cave's roof: the roof stops him lower.
TEST_F(DemoForest, TheCavesRoofCutsAJumpShort) {
    int apex[2] = {};
    for (const int at : {0, 1}) {
        const CKZObject* hero = &HeroAt(at ? (s1::kCaveLeft + s1::kCaveRight) / 2 : 2200);
        Play(60);
        apex[at] = hero->m_nY;
        Hold(1, CMD_JUMP);
        for (int i = 0; i < 60; ++i) {
            Play(1);
            apex[at] = std::min(apex[at], hero->m_nY);
        }
    }
    EXPECT_LT(apex[0], apex[1]);
}

// Into the pool: a life less, and back on the bank at the mark before it.
TEST_F(DemoForest, ThePoolTakesALifeAndPutsTheHeroBackOnItsBank) {
    MeasureFeet();
    if (HasFatalFailure()) return;
    const CKZObject* hero = &HeroAt((s1::kPoolLeft + s1::kPoolRight) / 2);
    Play(300);
    EXPECT_EQ(Record().nLives[0], 8);
    EXPECT_NEAR(hero->m_nX, s1::kRespawnX, 40);
    EXPECT_EQ(hero->m_nY + feet_, s1::kGround);
}

// The part holds coins, a crate, a chest, a scroll, a heart and the three kinds of villager; its
// type list declares everything they can bring in: what the boxes let out (gold, silver, the
// three potions, the card), the card a rescued villager drops and the flash of a pick-up.
TEST_F(DemoForest, ThePartHoldsItemsBoxesAndVillagers) {
    datawriter::StagePart part;
    std::string error;
    ASSERT_TRUE(datawriter::DemoStagePart1(&SpawnsOf, part, error)) << error;
    ASSERT_TRUE(part.map.maps[datawriter::kMapGame]);
    const datawriter::PlacementFile& file = part.map.maps[datawriter::kMapGame]->placements;
    std::set<std::uint32_t> placed, declared(file.typeIds.begin(), file.typeIds.end());
    for (const datawriter::Placement& p : file.placements) {
        placed.insert(p.type);
        declared.insert(p.type);
    }
    struct Kind {
        const char* what;
        std::uint32_t type;
    };
    const Kind held[] = {{"gold", 152}, {"silver", 153}, {"crate", 87}, {"chest", 47}, {"scroll", 158},
                         {"heart", 154}, {"man", 10}, {"woman", 11}, {"old person", 12}};
    for (const Kind& k : held) EXPECT_TRUE(placed.count(k.type)) << k.what;
    const Kind brought[] = {{"pick-up flash", 157}, {"card", 93}, {"red potion", 96}, {"blue potion", 97},
                            {"poison", 98}, {"gold", 152}, {"silver", 153}};
    for (const Kind& k : brought) EXPECT_TRUE(declared.count(k.type)) << k.what;
}

// Walking east through the part, the hero picks up what lies on the path and rescues the
// villagers who come to meet him: the player's record counts them (a scroll counts as gold).
TEST_F(DemoForest, AWalkEastPicksUpCoinsAndRescuesVillagers) {
    enum Counter { kGold, kSilver, kMen, kWomen, kAged };
    const auto count = [this](Counter c) {
        const GameRecord& r = Record();
        switch (c) {
            case kGold: return r.nGold[0];
            case kSilver: return r.nSilver[0];
            default: return r.nRescued[0][c - kMen];
        }
    };
    struct Stretch {
        const char* what;
        int fromX, frames;
        Counter counter;
        int atLeast;  // this many more at the end
    };
    const Stretch stretches[] = {
        {"gold on the first stretch", 200, 60, kGold, 2},
        {"silver on the first stretch", 200, 60, kSilver, 1},
        {"the man by the crate", 200, 200, kMen, 1},
        {"the woman at the ridge's foot", 980, 200, kWomen, 1},
        {"the old person on the way down", 2000, 200, kAged, 1},
        {"the scroll and the gold on the ridge", 1250, 260, kGold, 2},
        {"the silver on the ridge", 1250, 260, kSilver, 1},
    };
    for (const Stretch& s : stretches) {
        SCOPED_TRACE(s.what);
        CKZObject& hero = HeroAt(s.fromX);
        Play(40);  // down on the ground
        const int before = count(s.counter);
        Hold(1, CMD_RIGHT);
        Play(s.frames);
        EXPECT_GE(count(s.counter) - before, s.atLeast) << "hero at " << hero.m_nX;
    }
}

}  // namespace
