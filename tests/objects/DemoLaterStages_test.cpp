// The demo's stages 6 to 8 (parts 11 to 16) as the game plays them: each part loads in the real
// stage with its key character standing on its ground, every type it places has its sprite, and
// the key character can be reached from the heroes' start: no rise higher than the hero's jump,
// no gap wider than his leap that the part's platforms do not bridge, no door without its switch
// on the near side. The hero's jump is measured on the part's own ground.
#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/support/StageHarness.h"
#include "tools/datawriter/DemoPartKit.h"
#include "tools/datawriter/DemoStage.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

namespace kit = datawriter::partkit;

const std::set<int> kParts = {11, 12, 13, 14, 15, 16};

int KeyType(int part) { return StageBossTypes[part - 1]; }

// The key character's placement in a part's plan.
const kit::Thing* KeyThing(const kit::PartPlan& plan) {
    for (const kit::Thing& t : plan.things)
        if (t.type == KeyType(plan.number)) return &t;
    return nullptr;
}

class DemoLaterStages : public kztest::StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        if (HasFatalFailure()) return;
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoStages(".", &SpawnsOf, error, kParts)) << error;
    }
    void Enter(int part) {
        Hold(1, 0);
        stage = std::make_unique<CKZStage>();
        stage->Initialize(hwnd, &engine, &dd, target.get(), datawriter::StagePartMapPath(part).c_str(),
                          datawriter::StagePartSoundListPath(part).c_str(), part, 2);
    }
    void Play(int frames) { Step(frames, kztest::StepOptions{true, false}); }
    static bool Grounded(const CKZObject& o) { return (o.m_byTileBits & 2) != 0; }
};

TEST_F(DemoLaterStages, EachPartLoadsWithItsKeyCharacterStandingOnItsGround) {
    for (int part : kParts) {
        SCOPED_TRACE("part " + std::to_string(part));
        const kit::PartPlan plan = kit::DemoPartPlan(part);
        const kit::Thing* placed = KeyThing(plan);
        ASSERT_NE(placed, nullptr);
        Enter(part);
        ASSERT_NE(stage->m_pHero1, nullptr);
        CKZObject& hero = *stage->m_pHero1;
        Play(100);
        EXPECT_EQ(hero.m_rcBody.bottom, kit::SurfaceAt(plan, plan.heroX));  // the heroes stand on the path
        // Put a little more than a screen's half before the key character, which wakes at 300
        // pixels: the view shows it, and what is in view lands.
        hero.m_nX = std::max(plan.heroX, placed->x - 420);
        hero.m_nY = 100;
        Play(200);
        const std::vector<CKZObject*> keys = OfType(KeyType(part));
        ASSERT_EQ(keys.size(), 1u);
        const CKZObject& key = *keys[0];
        EXPECT_GT(key.m_nHP, 0);
        // Its feet on the ground under its middle.
        EXPECT_EQ(key.m_rcBody.bottom, kit::SurfaceAt(plan, (key.m_rcBody.left + key.m_rcBody.right) / 2));
        EXPECT_FALSE(stage->m_bStageClear);
    }
}

// The villagers shut in a jail stand at its foot between its ends while it stays closed.
TEST_F(DemoLaterStages, TheJailsHoldTheirVillagers) {
    int jails = 0;
    for (int part : kParts) {
        const kit::PartPlan plan = kit::DemoPartPlan(part);
        for (const kit::Thing& jail : plan.things) {
            if (jail.type != 259) continue;
            SCOPED_TRACE("part " + std::to_string(part) + ", the jail at " + std::to_string(jail.x));
            ++jails;
            Enter(part);
            CKZObject& hero = *stage->m_pHero1;
            hero.m_nX = jail.x - 250;  // close enough to see it, too far to touch anyone
            hero.m_nY = 100;
            Play(300);
            const std::vector<CKZObject*> cages = OfType(259);
            const auto cage = std::find_if(cages.begin(), cages.end(), [&](const CKZObject* c) { return c->m_nX == jail.x; });
            ASSERT_NE(cage, cages.end());
            const RECT floor = (*cage)->m_rcBody;
            int held = 0;
            for (int villager : {10, 11, 12})
                for (const CKZObject* v : OfType(villager)) {
                    if (v->m_nX < floor.left || v->m_nX > floor.right) continue;
                    ++held;
                    // Its feet at the foot of the cage as drawn, not on its roof.
                    EXPECT_GE(v->m_rcBody.bottom, (*cage)->m_rcFrame.bottom - 16);
                    EXPECT_LE(v->m_rcBody.bottom, (*cage)->m_rcFrame.bottom);
                    EXPECT_GE(v->m_rcBody.left, floor.left);
                    EXPECT_LE(v->m_rcBody.right, floor.right);
                }
            EXPECT_EQ(held, static_cast<int>(std::count_if(plan.things.begin(), plan.things.end(), [&](const kit::Thing& t) {
                          return t.type >= 10 && t.type <= 12 && t.x > jail.x && t.x < jail.x + 96;
                      })));
        }
    }
    EXPECT_GE(jails, 2);
}

// The travelling platforms over the gaps travel: not one is stuck in a bank.
TEST_F(DemoLaterStages, TheTravellingPlatformsTravel) {
    int platforms = 0;
    for (int part : kParts) {
        for (const kit::Thing& t : kit::DemoPartPlan(part).things) {
            if (t.type != 99 && t.type != 117 && t.type != 129 && t.type != 130) continue;
            SCOPED_TRACE("part " + std::to_string(part) + ", type " + std::to_string(t.type) + " at " + std::to_string(t.x));
            ++platforms;
            Enter(part);
            CKZObject& hero = *stage->m_pHero1;
            hero.m_nX = t.x - 150;  // near enough to see it, and further than 350 from a quiz sign
            hero.m_nY = 100;
            hero.m_nInvincible = 100000;  // the way's monsters do not send him back to the start
            const auto found = [&] {
                for (CKZObject* o : OfType(t.type))
                    if (o->m_nX >= t.x - 600 && o->m_nX <= t.x + 600) return o;
                return static_cast<CKZObject*>(nullptr);
            };
            Play(20);
            ASSERT_NE(found(), nullptr);
            int leastX = found()->m_nX, mostX = leastX, leastY = found()->m_nY, mostY = leastY;
            for (int i = 0; i < 300; ++i) {
                Play(1);
                const CKZObject& o = *found();
                leastX = std::min(leastX, o.m_nX), mostX = std::max(mostX, o.m_nX);
                leastY = std::min(leastY, o.m_nY), mostY = std::max(mostY, o.m_nY);
            }
            // Its pattern's first leg: the platform covers at least the first hundred pixels of it.
            EXPECT_GE(std::max(mostX - leastX, mostY - leastY), 100);
        }
    }
    EXPECT_GE(platforms, 4);
}

// A hero landing on each platform over a pit or a pool stands on it, alive: the platforms ride
// above the banks, clear of the gaps' kill zones.
TEST_F(DemoLaterStages, AHeroLandingOnAGapsPlatformStandsOnIt) {
    const std::set<int> bridging = {77, 99, 100, 112, 117, 129, 133, 272, 273, 274, 275, 276, 277};
    int platforms = 0;
    for (int part : kParts) {
        for (const kit::Thing& t : kit::DemoPartPlan(part).things) {
            if (!bridging.count(t.type)) continue;
            SCOPED_TRACE("part " + std::to_string(part) + ", type " + std::to_string(t.type) + " at " + std::to_string(t.x));
            ++platforms;
            Enter(part);
            CKZObject& hero = *stage->m_pHero1;
            Play(100);
            const int feet = hero.m_rcBody.bottom - hero.m_nY;  // the hero's feet below his position
            hero.m_nX = t.x - 150;
            hero.m_nY = 100;
            hero.m_nInvincible = 100000;
            Play(20);
            CKZObject* platform = nullptr;  // the one of its type nearest its place
            for (CKZObject* o : OfType(t.type))
                if (!platform || std::abs(o->m_nX - t.x) < std::abs(platform->m_nX - t.x)) platform = o;
            ASSERT_NE(platform, nullptr);
            hero.m_nX = (platform->m_rcBody.left + platform->m_rcBody.right) / 2;
            hero.m_nY = platform->m_rcBody.top - feet - 8;
            Play(10);
            EXPECT_NE(hero.m_nAction, ACTION_DEATH);
            EXPECT_NE(hero.m_nAction, ACTION_DEATH + 1);
            EXPECT_NEAR(hero.m_rcBody.bottom, platform->m_rcBody.top, 12);  // standing on it, a little sunk in
        }
    }
    EXPECT_GE(platforms, 10);
}

// A hero fallen into a pit or a pool comes back on its near bank with the smoke of his return;
// from the deep oasis pool he comes back without it.
TEST_F(DemoLaterStages, AFallenHeroComesBackBeforeTheGapWithSmokeOrWithout) {
    struct Row {
        int part;
        int gap;  // which pit or pool of the part, from the west
        bool smoke;
    };
    // The hero's feet below his position, standing at the start.
    Enter(11);
    Play(100);
    const int feet = stage->m_pHero1->m_rcBody.bottom - stage->m_pHero1->m_nY;
    const Row rows[] = {
        {11, 0, true},   // the desert's sand pit
        {11, 1, false},  // the oasis
        {13, 0, true},   // the bay
        {15, 0, true},   // the cave's chasm
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("part " + std::to_string(row.part) + ", gap " + std::to_string(row.gap));
        const kit::PartPlan plan = kit::DemoPartPlan(row.part);
        int left = 0, right = 0, seen = 0;
        for (int x = 0; const kit::Stretch& s : plan.ground) {
            const int width = s.columns * kit::kTile;
            if ((s.kind == kit::Ground::Pit || s.kind == kit::Ground::Water) && seen++ == row.gap) {
                left = x;
                right = x + width;
            }
            x += width;
        }
        ASSERT_LT(left, right);
        const int bank = kit::SurfaceAt(plan, left - 1);
        Enter(row.part);
        CKZObject& hero = *stage->m_pHero1;
        hero.m_nX = left - 200;  // the bank and its respawn mark in view, far from the quiz sign
        hero.m_nY = 100;
        hero.m_nInvincible = 100000;
        Play(30);
        const std::size_t smokes = OfType(162).size();
        // The platforms over the gap lifted out of the way, the hero put in it, below the banks.
        for (int type : {99, 100, 112, 117, 129, 130, 133})
            for (CKZObject* o : OfType(type))
                if (o->m_nX > left - 200 && o->m_nX < right) o->m_nY = -400;
        hero.m_nX = (left + right) / 2;
        hero.m_nY = bank - 64 - feet;  // above the zones: he falls into them
        for (int i = 0; i < 30 && hero.m_nX > left; ++i) Play(1);
        EXPECT_LT(hero.m_nX, left);
        EXPECT_EQ(OfType(162).size() > smokes, row.smoke);
    }
}

// The desert yard's and the fishing village's switches are turned on by a hero who fires at them
// from the west: each stands where a hero can reach it past the gap before it, as high as his
// shots fly, and nothing before it stops them.
TEST_F(DemoLaterStages, TheYardsSwitchIsTurnedOnByAHeroShootingFromTheWest) {
    int switches = 0;
    struct Row {
        int part;
        int start;  // the hero starts this far west of the switch, past the gap before it
        int reach;  // and walks up to this far from it (a shot sinks to a switch's height as it flies)
    };
    for (const Row& row : {Row{11, 130, 100}, Row{13, 200, 160}}) {
        const int part = row.part;
        for (const kit::Thing& t : kit::DemoPartPlan(part).things) {
            if (t.type != 257) continue;
            SCOPED_TRACE("part " + std::to_string(part) + ", the switch at " + std::to_string(t.x));
            ++switches;
            Enter(part);
            CKZObject& hero = *stage->m_pHero1;
            hero.m_nX = t.x - row.start;
            hero.m_nY = 100;
            hero.m_nInvincible = 100000;
            Play(40);
            CKZObject* lever = nullptr;
            for (CKZObject* o : OfType(257))
                if (!lever || std::abs(o->m_nX - t.x) < std::abs(lever->m_nX - t.x)) lever = o;
            ASSERT_NE(lever, nullptr);
            // Up to a shot's reach of it, then shots.
            for (int i = 0; i < 120 && lever->m_nX - hero.m_nX > row.reach; ++i) {
                Hold(1, CMD_RIGHT);
                Play(1);
            }
            for (int frame = 0; frame < 160 && lever->m_nDefaultAction != ACTION_DEATH; ++frame) {
                Hold(1, frame % 8 < 3 ? CMD_ATTACK : 0);
                Play(1);
            }
            Hold(1, 0);
            EXPECT_EQ(lever->m_nDefaultAction, ACTION_DEATH) << "on; the hero stopped at " << hero.m_nX;
        }
    }
    EXPECT_EQ(switches, 2);
}

TEST(DemoLaterStagePlans, EveryPlacedTypeHasItsSprite) {
    for (int part : kParts) {
        SCOPED_TRACE("part " + std::to_string(part));
        datawriter::StagePart built;
        std::string error;
        ASSERT_TRUE(kit::BuildPart(kit::DemoPartPlan(part), &SpawnsOf, built, error)) << error;
        const auto& game = built.map.maps[datawriter::kMapGame];
        ASSERT_TRUE(game.has_value());
        for (const datawriter::Placement& p : game->placements.placements) {
            const TypeRow* row = RowOf(static_cast<int>(p.type));
            ASSERT_NE(row, nullptr) << p.type;
            EXPECT_TRUE(built.sprites.count(row->name)) << row->name;
        }
    }
}

// Everything the owners of these families are to show somewhere in the game: across the six
// parts, every villager, mechanism, platform, prop, item and animated scenery type is placed.
TEST(DemoLaterStagePlans, TogetherTheyPlaceEveryTypeOfTheirFamilies) {
    std::set<int> placed;
    for (int part : kParts)
        for (const kit::Thing& t : kit::DemoPartPlan(part).things) placed.insert(t.type);
    std::vector<int> wanted;
    for (const TypeRow& r : kVillagerRows) wanted.push_back(r.id);
    for (const TypeRow& r : kMechanismRows) wanted.push_back(r.id);
    for (const TypeRow& r : kPlatformRows) wanted.push_back(r.id);
    for (const TypeRow& r : kPropRows) wanted.push_back(r.id);
    for (const TypeRow& r : kItemRows) wanted.push_back(r.id);
    for (const TypeRow& r : kSceneryRows) wanted.push_back(r.id);
    for (int id : wanted) EXPECT_TRUE(placed.count(id)) << "type " << id << " is placed nowhere";
}

// How far the hero leaps: held Right and Jump from the flat ground at the start of part 11, the
// highest his feet rise and the distance from take-off to landing.
struct Leap {
    int rise = 0, length = 0;
};

// A platform's reach over a gap: from its left edge to its right edge at the far end of its
// travel (a travelling platform's pattern: horizontal below 20, legs of (p mod 5 + 1) x 100).
struct Span {
    int left, right, top;
};

std::vector<Span> PlatformSpans(const kit::PartPlan& plan) {
    std::vector<Span> spans;
    for (const kit::Thing& t : plan.things) {
        int width = 0, travel = 0;
        const int p = t.params[0];
        switch (t.type) {
            case 99: width = 128; travel = p < 20 ? (p % 5 + 1) * 100 : 0; break;                // carpet
            case 117: case 129: case 130: width = 96; travel = p < 20 ? (p % 5 + 1) * 100 : 0; break;
            case 77: width = 96; travel = p == 0 ? 201 : 0; break;                                // stepping stone
            case 100: case 112: case 133: width = 96; break;                                       // crumbling
            case 272: case 273: case 274: case 275: case 276: case 277: width = 64; break;         // belts
            default: continue;
        }
        spans.push_back({t.x, t.x + width + travel, t.y});
    }
    return spans;
}

// Walks a plan from the heroes' start to its key character: every step up is within the leap's
// rise, every gap is bridged by banks and platforms with no hole wider than the leap; each door
// on the way has a switch between the start and the door. Empty when the way is open.
std::string WayBlocked(const kit::PartPlan& plan, const Leap& leap) {
    const kit::Thing* key = KeyThing(plan);
    if (!key) return "no key character";
    const int gapY = kit::kRows * kit::kTile;
    const std::vector<Span> spans = PlatformSpans(plan);
    int last = kit::SurfaceAt(plan, plan.heroX);
    for (int x = plan.heroX; x < key->x; x += 4) {
        const int surface = kit::SurfaceAt(plan, x);
        if (surface >= gapY) {  // a gap: from its near bank to its far bank
            int far = x;
            while (far < key->x && kit::SurfaceAt(plan, far) >= gapY) far += 4;
            int reach = x;
            std::vector<Span> bridge;
            for (const Span& s : spans)
                if (s.right > x && s.left < far && s.top >= last - leap.rise) bridge.push_back(s);
            std::sort(bridge.begin(), bridge.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
            for (const Span& s : bridge)
                if (s.left <= reach + leap.length) reach = std::max(reach, s.right);
            if (reach + leap.length < far) return "the gap at x " + std::to_string(x) + " is not bridged";
            x = far;
            last = kit::SurfaceAt(plan, far);
            continue;
        }
        if (last - surface > leap.rise) return "the rise at x " + std::to_string(x) + " is higher than a jump";
        last = surface;
    }
    for (const kit::Thing& door : plan.things) {
        if (door.type != 264 || door.x < plan.heroX || door.x > key->x) continue;
        const bool switched = std::any_of(plan.things.begin(), plan.things.end(), [&](const kit::Thing& s) {
            return s.type == 257 && s.x > plan.heroX && s.x < door.x;
        });
        if (!switched) return "the door at x " + std::to_string(door.x) + " has no switch before it";
    }
    return {};
}

TEST_F(DemoLaterStages, TheKeyCharacterCanBeReachedFromTheStart) {
    // The leap, measured.
    Enter(11);
    CKZObject& hero = *stage->m_pHero1;
    Play(120);
    ASSERT_TRUE(Grounded(hero));
    const int feet = hero.m_rcBody.bottom, startX = hero.m_nX;
    Hold(1, CMD_RIGHT | CMD_JUMP);
    int highest = feet, takeOff = -1, landing = -1, lastX = startX;
    for (int i = 0; i < 300 && landing < 0; ++i) {
        Play(1);
        const int bottom = hero.m_rcBody.bottom;
        const bool airborne = bottom < feet - 2;
        highest = std::min(highest, bottom);
        if (takeOff < 0 && airborne) takeOff = lastX;
        if (takeOff >= 0 && !airborne) landing = hero.m_nX;
        lastX = hero.m_nX;
    }
    Hold(1, 0);
    ASSERT_GE(landing, 0) << "the hero never landed";
    Leap leap{feet - highest, landing - takeOff};
    ASSERT_GT(leap.rise, 64);
    ASSERT_GT(leap.length, 64);

    for (int part : kParts) {
        SCOPED_TRACE("part " + std::to_string(part) + ": rise " + std::to_string(leap.rise) + ", leap " +
                     std::to_string(leap.length));
        EXPECT_EQ(WayBlocked(kit::DemoPartPlan(part), leap), "");
    }
}

}  // namespace
