// The choice of a target hero: kept while enabled, re-picked by players in play, nearness
// and height; heroes that are dead or absent from the part.
#include "engine/app/CKZEngine.h"
#include "engine/data/CKZData.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"

namespace {

// Stands for a hero in the case tables; Of turns it into the pointer to compare with.
enum Who { None, H1, H2 };

// The defaults describe a living, enabled hero at the origin, and the tables rely on the field
// order: HeroSpec{false} is an absent hero, {true, false, false} one that is present and alive but
// disabled.
struct HeroSpec {
    bool present = true;
    bool dead = false;
    bool enabled = true;
    int x = 0, y = 0;
};

// The heroes are plain members reused by each case of a test. Members are destroyed in reverse
// order, so the stage goes before the engine it points to.
class Targets : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        engine.m_pData = new CKZData();
        stage.m_pEngine = &engine;
    }
    // Writes all the state the cases vary for both heroes, so nothing carries over from the case
    // before. An absent hero is expressed by the stage's null pointer alone; its object still
    // exists and Of still returns it.
    void PlaceHeroes(int players, const HeroSpec& a, const HeroSpec& b) {
        engine.m_pData->m_GameRecord.nPlayers = players;
        const HeroSpec* specs[2] = {&a, &b};
        CKZObject* heroes[2] = {&hero1, &hero2};
        for (int i = 0; i < 2; ++i) {
            heroes[i]->m_bDead = specs[i]->dead;
            heroes[i]->m_bEnabled = specs[i]->enabled;
            heroes[i]->m_nX = specs[i]->x;
            heroes[i]->m_nY = specs[i]->y;
        }
        stage.m_pHero1 = a.present ? &hero1 : nullptr;
        stage.m_pHero2 = b.present ? &hero2 : nullptr;
    }
    CKZObject* Of(Who w) { return w == H1 ? &hero1 : w == H2 ? &hero2 : nullptr; }

    CKZEngine engine;
    CKZStage stage;
    CKZObject hero1, hero2;
};

TEST_F(Targets, SelectTarget) {
    // The object stands at (100, 100), so near is 10 away, far 200, and tie also 10 but on the
    // other side.
    const HeroSpec near{true, false, true, 110, 100}, far{true, false, true, 300, 100};
    const HeroSpec gone{false}, disabled{true, false, false, 110, 100}, dead{true, true, true, 110, 100};
    const HeroSpec deadFar{true, true, true, 300, 100}, tie{true, false, true, 90, 100};
    struct Case {
        const char* name;
        int players;
        HeroSpec h1, h2;
        Who before, after;
        bool commandCleared;
    };
    // A target that is no longer enabled is lost, and losing it clears the command even when the
    // same hero is picked again. Picking a first target leaves the command alone. Distance counts
    // just for that first pick with two players: if the nearer hero is dead the other is taken,
    // even when dead too, as with dead at 10 and deadFar at 200. An enabled target stays although
    // the other hero is nearer.
    const Case cases[] = {
        {"an enabled target stays", 2, far, near, H1, H1, false},
        {"one player: the lost target again", 1, disabled, near, H1, H1, true},
        {"one player: hero 2 when hero 1 is dead", 1, {true, true, false}, near, H1, H2, true},
        {"two players: from hero 1 to an enabled hero 2", 2, disabled, near, H1, H2, true},
        {"two players: hero 1 again when hero 2 is out too", 2, disabled, {true, false, false}, H1, H1, true},
        {"two players: from hero 2 to an enabled hero 1", 2, near, {true, false, false}, H2, H1, true},
        {"two players: hero 2 again when hero 1 is out", 2, disabled, {true, false, false}, H2, H2, true},
        {"none, one player: hero 1", 1, far, near, None, H1, false},
        {"none, one player: hero 2 when hero 1 is dead", 1, dead, far, None, H2, false},
        {"none, two players: the nearer", 2, near, far, None, H1, false},
        {"none, two players: a tie goes to hero 2", 2, near, tie, None, H2, false},
        {"none, two players: the nearer is dead", 2, far, dead, None, H1, false},
        {"none, two players: hero 1 nearer but dead", 2, dead, far, None, H2, false},
        {"none, two players: both dead, the other one", 2, dead, deadFar, None, H2, false},
        {"no hero 1 in the part", 2, gone, far, None, H2, false},
        {"no hero 1, one player", 1, gone, far, None, H2, false},
        {"no hero 2 in the part", 2, far, gone, None, H1, false},
        {"no heroes at all", 2, gone, gone, None, None, false},
        {"a lost target and no hero 1", 1, gone, disabled, H2, H2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHeroes(c.players, c.h1, c.h2);
        CKZObject o;
        o.m_pStage = &stage;
        o.m_nX = 100;
        o.m_nY = 100;
        o.m_pTargetHero = Of(c.before);
        // A command other than 0 is needed to tell a cleared one from one left alone.
        o.m_byCommand = CMD_LEFT;
        o.SelectTarget();
        EXPECT_EQ(o.m_pTargetHero, Of(c.after));
        EXPECT_EQ(o.m_byCommand, c.commandCleared ? 0 : CMD_LEFT);
    }
}

TEST_F(Targets, SelectTargetByHeight) {
    // Heroes differ in height but share x 0, so the horizontal distance cannot decide a case.
    auto at = [](int y, bool dead = false) { return HeroSpec{true, dead, true, 0, y}; };
    struct Case {
        const char* name;
        int players;
        HeroSpec h1, h2;
        Who before, after;
    };
    // Distances are measured from y 100. Hero 1 at 200 is 100 away; hero 2 at 140 is 40 away, 60
    // nearer and not enough to switch, while at 135 it is 65 nearer and takes over. With one
    // player the distance does not choose between the heroes: a living hero 1 at 300 is taken over
    // hero 2 at 110. Unlike SelectTarget, two players without a target stay without one.
    const Case cases[] = {
        {"hero 2 up to 64 nearer: hero 1 stays", 2, at(200), at(140), H1, H1},
        {"hero 2 more than 64 nearer", 2, at(200), at(135), H1, H2},
        {"not to a dead hero 2", 2, at(200), at(100 + 1, true), H1, H1},
        {"back to hero 1", 2, at(101), at(300), H2, H1},
        {"hero 1 on the same height: no change", 1, at(100), at(300), H2, H2},
        {"one player: hero 1", 1, at(300), at(110), H2, H1},
        {"one player: hero 2 when hero 1 is dead", 1, at(300, true), at(110), None, H2},
        {"one player: both dead, no change", 1, at(300, true), at(110, true), None, None},
        {"two players: no target stays without", 2, at(300), at(110), None, None},
        {"no hero 1 in the part", 1, HeroSpec{false}, at(110), None, H2},
        {"no hero 1, two players", 2, HeroSpec{false}, at(110), H2, H2},
        {"no hero 2, two players", 2, at(400), HeroSpec{false}, H1, H1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceHeroes(c.players, c.h1, c.h2);
        // A new object for each case, so its target is the one set from the table and not the last
        // case's choice.
        CKZObject o;
        o.m_pStage = &stage;
        o.m_nY = 100;
        o.m_pTargetHero = Of(c.before);
        o.SelectTargetByHeight();
        EXPECT_EQ(o.m_pTargetHero, Of(c.after));
    }
}

}  // namespace
