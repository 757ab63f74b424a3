// Flyers: the airman swoops by its frames, the falcon flies straight and dives at the hero, the
// amon and the insect sway past the hero in legs, the piranha leaps and falls; each drops and
// bursts or dies when shot.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/missiles/Missiles.h"
#include "tests/objects/support/EnemyWorld.h"

#include <set>
#include <utility>

namespace {

using namespace kztest;

class Flyers : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        PartSpec part = Ground(100, {});
        part.declared = {TYPE_AIRMAN, TYPE_FALCON, TYPE_AMON, TYPE_BUG, TYPE_PIRANHA, TYPE_PIRANHA2};
        Load(part);
    }
    // A flyer at (500, 200) with the hero at (`heroX`, `heroY`), apart.
    CKZObject* At(int id, int heroX, int heroY) {
        CKZObject* f = Fresh(id);
        f->m_nX = 500;
        f->m_nY = 200;
        f->m_nScreenX = 500;
        f->m_nScreenY = 200;
        f->m_bActionFinished = 0;
        Hero()->m_nX = heroX;
        Hero()->m_nY = heroY;
        Lay(f, Hero(), kApart);
        return f;
    }
};

TEST_F(Flyers, TheAirmanSwoopsByItsFrames) {
    LoadPart();
    struct Row {
        const char* name;
        BYTE facing;
        int frame, hp, life, screenY;
        int dx, dy, lifeAfter;
        bool exploded, gone;
    };
    const Row rows[] = {
        {"frame 0: 4 ahead and 4 down", FACING_LEFT, 0, 1, 0, 200, -4, 4, 0, false, false},
        {"...facing right", FACING_RIGHT, 0, 1, 0, 200, 4, 4, 0, false, false},
        {"frame 1: 2 ahead and 2 up", FACING_LEFT, 1, 1, 0, 200, -2, -2, 0, false, false},
        {"other frames: still", FACING_LEFT, 2, 1, 0, 200, 0, 0, 0, false, false},
        {"shot: it drops 10", FACING_LEFT, 0, 0, 0, 200, 0, 10, 1, false, false},
        {"...and bursts after 10 steps", FACING_LEFT, 0, -1, 10, 200, 0, 10, 11, true, true},
        {"...or leaves at the bottom", FACING_LEFT, 0, -1, 3, 461, 0, 10, 4, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* a = At(TYPE_AIRMAN, 100, 300);
        a->m_byFacing = r.facing;
        a->m_nFrame = r.frame;
        a->m_nHP = r.hp;
        a->m_nLife = r.life;
        a->m_nScreenY = r.screenY;
        a->m_nHSpeed = 40;
        ForgetSpies();
        Call(a, Hero());
        EXPECT_EQ(a->m_nX - 500, r.dx);
        EXPECT_EQ(a->m_nY - 200, r.dy);
        EXPECT_EQ(a->m_nLife, r.lifeAfter);
        EXPECT_EQ(a->m_nHSpeed, r.hp > 0 ? 40 : 0);
        EXPECT_EQ(a->m_bActive, !r.gone);
        EXPECT_EQ(a->m_nHP == HP_EXPLODED, r.exploded);
    }
}

TEST_F(Flyers, TheFalconDivesAtTheHero) {
    LoadPart();
    struct Row {
        const char* name;
        int heroX, heroY, param, hp, screenY;
        int dx, dy;
        bool exploded, gone;
    };
    const Row rows[] = {
        {"far from the hero above it: 5 ahead, 2 down", 100, 300, 0, 1, 200, -5, 2, false, false},
        {"...with parameter 3: 5 down", 100, 300, 3, 1, 200, -5, 5, false, false},
        {"within 150: 4 down", 350, 300, 0, 1, 200, -5, 4, false, false},
        {"level with the hero: no dive", 350, 200, 0, 1, 200, -5, 0, false, false},
        {"shot: it bursts", 100, 300, 0, 0, 200, 0, 17, true, true},
        {"dead: it drops 15 and dives", 100, 300, 0, -1, 200, 0, 17, false, false},
        {"...and leaves at the bottom", 100, 300, 0, -1, 461, 0, 17, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* f = At(TYPE_FALCON, r.heroX, r.heroY);
        f->m_nParam1 = r.param;
        f->m_nHP = r.hp;
        f->m_nScreenY = r.screenY;
        ForgetSpies();
        Call(f, Hero());
        EXPECT_EQ(f->m_nX - 500, r.dx);
        EXPECT_EQ(f->m_nY - 200, r.dy);
        EXPECT_EQ(f->m_bActive, !r.gone);
        EXPECT_EQ(f->m_nHP == HP_EXPLODED, r.exploded);
        if (r.exploded) {
            EXPECT_EQ(SoundIds(), (std::vector<int>{1123, SOUND_EXPLOSION}));
        }
    }
}

TEST_F(Flyers, TheAmonAndTheInsectSwayInLegs) {
    LoadPart();
    struct Row {
        const char* name;
        int id, walk, heroX;
        // after
        int walkAfter, hspeed, dy;
        BYTE facing;
    };
    const Row rows[] = {
        {"an amon with no leg takes one toward the hero's side", TYPE_AMON, 0, 600, 200, 0, 0, FACING_LEFT},
        {"...or away", TYPE_AMON, 0, 100, -200, 0, 0, FACING_LEFT},
        {"a leg counted down: pushed right, up by 2 left of the hero", TYPE_AMON, 50, 600, 48, 5, -2, FACING_LEFT},
        {"...down by 4 right of it", TYPE_AMON, 50, 100, 48, 5, 4, FACING_LEFT},
        {"a leg counted up: pushed left, down by 4 left of the hero", TYPE_AMON, -50, 600, -48, -5, 4, FACING_RIGHT},
        {"...up by 2 right of it", TYPE_AMON, -50, 100, -48, -5, -2, FACING_RIGHT},
        {"an insect with no leg takes one", TYPE_BUG, 0, 600, 200, 0, 0, FACING_LEFT},
        {"...rightwards: faces right, pushed right, 1 up left of the hero", TYPE_BUG, 50, 600, 49, 10, -1,
         FACING_RIGHT},
        {"...1 down right of it", TYPE_BUG, 50, 100, 49, 10, 1, FACING_RIGHT},
        {"...leftwards: faces left, 1 down left of the hero", TYPE_BUG, -50, 600, -49, -10, 1, FACING_LEFT},
        {"...1 up right of it", TYPE_BUG, -50, 100, -49, -10, -1, FACING_LEFT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* f = At(r.id, r.heroX, 200);
        f->m_nWalkCounter = r.walk;
        Call(f, Hero());
        EXPECT_EQ(f->m_nWalkCounter, r.walkAfter);
        EXPECT_EQ(f->m_nHSpeed, r.hspeed);
        EXPECT_EQ(f->m_nY - 200, r.dy);
        EXPECT_EQ(f->m_byFacing, r.facing);
    }
    // Shot: the amon bursts in any call, before choosing a target; the insect drops 15.
    CKZObject* amon = At(TYPE_AMON, 100, 200);
    amon->m_nHP = 0;
    ForgetSpies();
    Call(amon, stage->m_pHero2);
    EXPECT_EQ(amon->m_nHP, HP_EXPLODED);
    EXPECT_EQ(amon->m_pTargetHero, nullptr);
    EXPECT_EQ(SoundIds(), (std::vector<int>{1133, SOUND_EXPLOSION}));
    CKZObject* bug = At(TYPE_BUG, 100, 200);
    bug->m_nHP = 0;
    bug->m_nHSpeed = 30;
    Call(bug, Hero());
    EXPECT_EQ(bug->m_nHP, -1);
    EXPECT_EQ(bug->m_nY - 200, 15);
    EXPECT_EQ(bug->m_nHSpeed, 0);
}

// An insect thrown by the queen (first type flag 1) flies its vertical speed too.
TEST_F(Flyers, AThrownInsectFliesItsVerticalSpeed) {
    LoadPart();
    for (BYTE thrown : {0, 1}) {
        CKZObject* bug = At(TYPE_BUG, 100, 200);
        bug->m_byFlag1 = thrown;
        bug->m_nHSpeed = -100;
        bug->m_nVSpeed = -200;
        bug->m_pCharacter->Move(bug, stage.get());
        EXPECT_EQ(bug->m_nX - 500, -10);
        EXPECT_EQ(bug->m_nY - 200, thrown ? -10 : 0);
        EXPECT_EQ(bug->m_nVSpeed, thrown ? -190 : -200);
    }
}

// The flyers' paths in a part.
TEST_F(Flyers, PathsInAPart) {
    WatchHeroes();
    std::map<int, std::vector<POINT>> path;
    std::vector<Check> checks;
    const std::vector<int> kinds = {TYPE_AIRMAN, TYPE_FALCON, TYPE_BUG, TYPE_PIRANHA, TYPE_PIRANHA2};
    for (int s = 1; s <= 60; ++s)
        checks.push_back({s, [&] {
                              for (int id : kinds) path[id].push_back(POINT{First(id)->m_nX, First(id)->m_nY});
                          }});
    Play(Ground(40, {{TYPE_AIRMAN, 560, 100},
                     {TYPE_FALCON, 560, 200},
                     {TYPE_BUG, 560, 300},
                     {TYPE_PIRANHA, 500, 420},
                     {TYPE_PIRANHA2, 400, 420}}),
         60, {}, checks, {.animate = true});
    auto step = [&](int id, std::size_t i) {
        const std::vector<POINT>& p = path[id];
        return std::pair<int, int>{p[i].x - p[i - 1].x, p[i].y - p[i - 1].y};
    };
    // The airman: 4 ahead and 4 down on its first frame, 2 ahead and 2 up on its second, still on
    // the others.
    std::set<std::pair<int, int>> airman;
    for (std::size_t i = 2; i < 60; ++i) airman.insert(step(TYPE_AIRMAN, i));
    EXPECT_EQ(airman, (std::set<std::pair<int, int>>{{-4, 4}, {-2, -2}, {0, 0}}));
    // The falcon: 5 ahead a step, diving 2 a step while above the hero and far from it.
    for (std::size_t i = 2; i < 30; ++i) EXPECT_EQ(step(TYPE_FALCON, i), (std::pair<int, int>{-5, 2})) << i;
    // The insect: its speed builds up toward 10 a step leftward; it rises 1 a step (right of the hero).
    for (std::size_t i = 2; i < 60; ++i) {
        EXPECT_LE(step(TYPE_BUG, i).first, 0) << i;
        EXPECT_EQ(step(TYPE_BUG, i).second, -1) << i;
    }
    EXPECT_LE(step(TYPE_BUG, 59).first, -9);
    // The piranhas: 7 ahead a step, leaping 19, 18, ... 1 up, then falling 0, 1, ... 10 a step.
    for (int id : {TYPE_PIRANHA, TYPE_PIRANHA2}) {
        SCOPED_TRACE(id);
        for (std::size_t i = 1; i < 40; ++i) {
            const int k = static_cast<int>(i) - 1;  // its k-th step of its own (the first finds it out of view)
            const int rise = k < 19 ? -(19 - k) : std::min(k - 19, 10);
            EXPECT_EQ(step(id, i), (std::pair<int, int>{-7, rise})) << i;
        }
        EXPECT_EQ(First(id)->m_bState, 1);
        EXPECT_EQ(First(id)->m_nVSpeed, -800);  // set on its first step and never used
    }
}

}  // namespace
