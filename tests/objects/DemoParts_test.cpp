// The demo's stage parts built from plans: a plan's stretches become ground at the heights the
// kit's rules give (a flat path 13 rows down, a slope a row per two columns, a wall standing on
// the path, gaps with nothing under them); every pit and pool has kill zones over its whole width
// and a respawn mark before it; the heroes start where the plan says; the part declares what its
// types can spawn and carries a sprite for every type it meets. Parts 2 to 4 load in the real
// stage with their key character standing on the ground; part 2's boss is beaten by a player
// holding keys: the battle begins, the boss bar shows and the part is cleared; and part 3 is
// played through to its clear: its switch opens the door and the jail, and Dorvan falls.
#include "objects/TypeRows.h"
#include "objects/TypeTable.h"
#include "stage/hud/CKZStageInterface.h"
#include "tests/stage/support/StageHarness.h"
#include "tools/datawriter/DemoPartKit.h"
#include "tools/datawriter/DemoStage.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

namespace pk = datawriter::partkit;
using pk::Ground;

constexpr int kT = 32;                // a tile
constexpr int kPath = 13 * kT;        // a flat path's surface, as the first part's
constexpr int kBottom = 15 * kT;      // the bottom of a part: nothing under a gap
constexpr int kKillZone = 202, kRespawn = 203, kTurn = 204;
constexpr int kSwitch = 257, kJail = 259, kDoor = 264, kDorvan = 17;
constexpr int kDunes[] = {119, 120, 121, 122};
constexpr int kKeyTypes[] = {28, 14, 17, 18, 22, 23, 27, 13, 31, 32, 36, 37, 39, 40, 41, 42};  // by part

// A plan with every kind of stretch, by columns:
//   0..9 path | 10..15 up two rows (four slope cells, two flat) | 16..19 | 20..22 pit | 23..28 |
//   29..30 wall three rows high | 31..36 | 37..40 down two rows | 41..45 pool | 46..51 |
//   52..55 ledge three rows up over the path | 56..65 | 66..67 the cliff that ends every part
pk::PartPlan EveryStretch() {
    pk::PartPlan plan;
    plan.number = 5;
    plan.theme = pk::Theme::Cave;
    plan.ground = {{Ground::Run, 10, 2},  {Ground::SlopeUp, 6, 2}, {Ground::Run, 4, 2},  {Ground::Pit, 3, 2},
                   {Ground::Run, 6, 2},   {Ground::Wall, 2, 3},    {Ground::Run, 6, 2},  {Ground::SlopeDown, 4, 2},
                   {Ground::Water, 5, 2}, {Ground::Run, 6, 2},     {Ground::Ledge, 4, 3}, {Ground::Run, 10, 2}};
    plan.things = {{4, 400, pk::kDrop, 0, {}}, {89, 100, pk::kOnGround, 0, {}}};
    plan.heroX = 160;
    return plan;
}

struct Gap {
    int left, right;  // pixels
    bool water;
};
const Gap kGaps[] = {{20 * kT, 23 * kT, false}, {41 * kT, 46 * kT, true}};

std::string SpriteName(std::uint32_t type) {
    const TypeRow* row = RowOf(static_cast<int>(type));
    return row ? row->name : "";
}

// Types placed or declared in the part without a sprite of their own.
std::vector<std::string> WithoutSprites(const datawriter::StagePart& part) {
    std::vector<std::string> missing;
    for (std::uint32_t type : datawriter::PlacedAndDeclaredTypes(part.map)) {
        const std::string name = SpriteName(type);
        if (name.empty() || !part.sprites.count(name) || part.sprites.at(name).empty())
            missing.push_back(std::to_string(type) + " " + name);
    }
    return missing;
}

// Types some placed or declared type may spawn that the part does not declare.
std::vector<std::uint32_t> Undeclared(const datawriter::StagePart& part) {
    const std::set<std::uint32_t> known = datawriter::PlacedAndDeclaredTypes(part.map);
    std::vector<std::uint32_t> out;
    for (std::uint32_t type : known)
        for (std::uint32_t spawned : SpawnsOf(type))
            if (!known.count(spawned)) out.push_back(spawned);
    return out;
}

const std::vector<datawriter::Placement>& Placed(const datawriter::StagePart& part) {
    return part.map.maps[datawriter::kMapGame]->placements.placements;
}

datawriter::StagePart Built(const pk::PartPlan& plan) {
    datawriter::StagePart part;
    std::string error;
    EXPECT_TRUE(pk::BuildPart(plan, &SpawnsOf, part, error)) << error;
    return part;
}

TEST(DemoPartKit, TheGroundLiesWhereTheStretchesSay) {
    const pk::PartPlan plan = EveryStretch();
    struct Case {
        const char* where;
        int x, low, high;  // the surface lies within [low, high]
    };
    const Case cases[] = {
        {"the path", 5 * kT + 16, kPath, kPath},
        {"halfway up the slope", 12 * kT, kPath - 2 * kT + 1, kPath - 1},
        {"on top of the slope", 15 * kT + 16, kPath - 2 * kT, kPath - 2 * kT},
        {"before the pit", 19 * kT + 16, kPath - 2 * kT, kPath - 2 * kT},
        {"in the pit", 21 * kT + 16, kBottom, kBottom},
        {"after the pit", 25 * kT, kPath - 2 * kT, kPath - 2 * kT},
        {"on the wall", 30 * kT, kPath - 5 * kT, kPath - 5 * kT},
        {"past the wall", 33 * kT, kPath - 2 * kT, kPath - 2 * kT},
        {"halfway down", 39 * kT, kPath - 2 * kT + 1, kPath - 1},
        {"in the pool", 43 * kT, kBottom, kBottom},
        {"past the pool", 48 * kT, kPath, kPath},
        {"under the ledge", 54 * kT, kPath, kPath},
        {"the cliff", 67 * kT, kT, kT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const int y = pk::SurfaceAt(plan, c.x);
        EXPECT_GE(y, c.low);
        EXPECT_LE(y, c.high);
    }
    EXPECT_EQ(pk::PartWidth(plan), 68 * kT);
    // A plan shorter than the screen is lengthened to a little more than a screen.
    pk::PartPlan tiny;
    tiny.ground = {{Ground::Run, 4, 2}};
    EXPECT_GT(pk::PartWidth(tiny), 640);
}

TEST(DemoPartKit, TheGameMapHasGroundUnderThePathAndNoneInTheGaps) {
    const pk::PartPlan plan = EveryStretch();
    const datawriter::StagePart part = Built(plan);
    const auto& game = *part.map.maps[datawriter::kMapGame];
    ASSERT_EQ(game.map.columns, 68u);
    ASSERT_EQ(game.map.rows, 15u);
    const auto cell = [&](int column, int row) { return game.map.cells[static_cast<std::size_t>(row * 68 + column)]; };
    const auto lands = [&](int column, int row) {
        const datawriter::TileProp& p = game.properties.records[static_cast<std::size_t>(cell(column, row))];
        return (p.faces & datawriter::kFaceTop) != 0 && (p.flags & datawriter::kLanding) != 0;
    };
    EXPECT_TRUE(lands(5, 13));   // the path
    EXPECT_TRUE(lands(17, 11));  // two rows up
    EXPECT_TRUE(lands(29, 8));   // the wall's top
    EXPECT_TRUE(lands(53, 10));  // the ledge
    EXPECT_TRUE(lands(53, 13));  // and the path under it
    for (const Gap& g : kGaps)
        for (int column = g.left / kT; column < g.right / kT; ++column)
            for (int row = 0; row < 15; ++row) EXPECT_EQ(cell(column, row), 0) << column << "," << row;
    // The water map has water over the pool and nowhere else.
    const auto& water = *part.map.maps[datawriter::kMapWater];
    for (int column = 0; column < 68; ++column) {
        const bool pool = column >= 41 && column < 46;
        EXPECT_EQ(water.map.cells[static_cast<std::size_t>(14 * 68 + column)] != 0, pool) << column;
    }
}

// A pool on a raised stretch has its water level with its banks.
TEST(DemoPartKit, APoolsWaterLiesLevelWithItsBanks) {
    pk::PartPlan plan;
    plan.ground = {{Ground::Run, 10, 2}, {Ground::SlopeUp, 4, 2}, {Ground::Water, 3, 2}, {Ground::Run, 10, 2}};
    const datawriter::StagePart part = Built(plan);
    const auto& water = *part.map.maps[datawriter::kMapWater];
    const int columns = static_cast<int>(water.map.columns);
    const auto wet = [&](int column, int row) { return water.map.cells[static_cast<std::size_t>(row * columns + column)] != 0; };
    for (int column = 14; column < 17; ++column) {
        EXPECT_FALSE(wet(column, 10)) << column;
        EXPECT_TRUE(wet(column, 11)) << column;  // two rows up from the path's row 13
        EXPECT_TRUE(wet(column, 14)) << column;
    }
    EXPECT_FALSE(wet(13, 11));
    EXPECT_FALSE(wet(17, 11));
}

TEST(DemoPartKit, EveryGapHasKillZonesAcrossItARespawnMarkBeforeItAndTurningWallsOnItsBanks) {
    const datawriter::StagePart part = Built(EveryStretch());
    std::vector<datawriter::Placement> zones, marks, turns;
    for (const datawriter::Placement& p : Placed(part)) {
        if (p.type == kKillZone) zones.push_back(p);
        if (p.type == kRespawn) marks.push_back(p);
        if (p.type == kTurn) turns.push_back(p);
    }
    // The kill zone's frame: 64 pixels wide about its x, from its y down.
    const auto& zone = part.sprites.at("hidden_0K").at(5).frames.at(0);
    ASSERT_EQ(zone.width, 64);
    for (const datawriter::Placement& z : zones) {
        const bool inAGap = std::any_of(std::begin(kGaps), std::end(kGaps),
                                        [&](const Gap& g) { return z.x >= g.left && z.x <= g.right; });
        EXPECT_TRUE(inAGap) << "a kill zone at " << z.x;
    }
    for (const Gap& g : kGaps) {
        SCOPED_TRACE(g.left);
        for (int x = g.left + 16; x < g.right; x += kT) {
            const bool covered = std::any_of(zones.begin(), zones.end(), [&](const datawriter::Placement& z) {
                return x >= z.x - 32 && x < z.x + 32 && z.y <= kPath && z.y + zone.height > kPath - 2 * kT;
            });
            EXPECT_TRUE(covered) << "nothing takes a hero falling in at " << x;
        }
        const bool marked = std::any_of(marks.begin(), marks.end(), [&](const datawriter::Placement& m) {
            return m.x < g.left && m.x >= g.left - 256;
        });
        EXPECT_TRUE(marked);
        // A walker meets a turning wall on the bank before it reaches the edge, from either side.
        for (const int side : {-1, 1}) {
            const int edge = side < 0 ? g.left : g.right;
            const bool turned = std::any_of(turns.begin(), turns.end(), [&](const datawriter::Placement& t) {
                return (t.x - edge) * side > 0 && (t.x - edge) * side <= kT;
            });
            EXPECT_TRUE(turned) << (side < 0 ? "west" : "east") << " bank";
        }
    }
    EXPECT_EQ(marks.size(), 2u);
}

TEST(DemoPartKit, HeroesThingsTypesAndSprites) {
    const pk::PartPlan plan = EveryStretch();
    const datawriter::StagePart part = Built(plan);
    EXPECT_EQ(part.number, 5);
    std::set<std::uint32_t> heroes;
    for (const datawriter::Placement& p : Placed(part)) {
        if (p.type >= 1 && p.type <= 3) {
            heroes.insert(p.type);
            EXPECT_EQ(p.x, plan.heroX);
            EXPECT_LT(p.y, kPath);
        }
        if (p.type == 89) {
            EXPECT_EQ(p.y, kPath);  // on the ground where it stands
        }
        if (p.type == 4) {
            EXPECT_LT(p.y, kPath - 96);  // dropped from high up
        }
    }
    EXPECT_EQ(heroes, (std::set<std::uint32_t>{1, 2, 3}));
    EXPECT_TRUE(Undeclared(part).empty());
    EXPECT_EQ(WithoutSprites(part), std::vector<std::string>{});
    for (int track = 0; track < datawriter::kMusicTracks; ++track) EXPECT_TRUE(part.music[static_cast<std::size_t>(track)]);
    EXPECT_FALSE(part.sounds.empty());
    EXPECT_FALSE(part.map.layerPictures.empty());
}

// What is dropped falls from high up once it comes into view; but what the player sees when the
// part begins starts a short way over the ground under it, as the forest's things do, and does not
// fall from the top of the screen.
TEST(DemoPartKit, WhatIsInViewAtTheStartFallsOnlyAShortWay) {
    struct Case {
        const char* where;
        int heroX, x, y;  // the heroes' start, the dropped thing's x, where it is placed
    };
    const Case cases[] = {
        {"on the path by the heroes", 160, 250, kPath - 116},
        {"on the rise at the screen's edge", 160, 600, kPath - 2 * kT - 116},
        {"past the first screen", 160, 700, kT},
        {"behind heroes who start further on", 1200, 400, kT},
        {"by heroes who start further on", 1200, 1100, kPath - 2 * kT - 116},
    };
    // One part for each start, with every dropped thing of that start in it.
    for (int heroX : {160, 1200}) {
        pk::PartPlan plan = EveryStretch();
        plan.heroX = heroX;
        plan.things.clear();
        for (const Case& c : cases)
            if (c.heroX == heroX) plan.things.push_back({4, c.x, pk::kDrop, 0, {}});
        const datawriter::StagePart part = Built(plan);
        for (const Case& c : cases) {
            if (c.heroX != heroX) continue;
            SCOPED_TRACE(c.where);
            int found = 0;
            for (const datawriter::Placement& p : Placed(part))
                if (p.type == 4 && p.x == c.x) {
                    ++found;
                    EXPECT_EQ(p.y, c.y);
                }
            EXPECT_EQ(found, 1);
        }
    }
}

// The stretch of a plan's ground under world x, with the x its stretch begins at.
struct StretchAt {
    pk::Stretch stretch;
    int left;
};
StretchAt StretchUnder(const pk::PartPlan& plan, int x) {
    int left = 0;
    for (const pk::Stretch& s : plan.ground) {
        if (x < left + s.columns * kT) return {s, left};
        left += s.columns * kT;
    }
    return {{}, left};
}

// What cannot float stands on what holds it: a fire on the floor, a worm in the face of a rock, a
// turret hung under a slab of the roof, a jump pad on the path rather than on a crusher's top.
TEST(DemoPartKit, WhatCannotFloatIsHeldWhereItIs) {
    enum class Held { OnTheFloor, InARocksFace, UnderASlab, DroppedOnThePath, AtAHerosHeight };
    struct Case {
        int part, type;
        Held held;
        int height;  // of its picture, drawn from its position down (on the floor)
    };
    const Case cases[] = {
        {8, 69, Held::OnTheFloor, 64},       {8, 70, Held::OnTheFloor, 64}, {8, 71, Held::OnTheFloor, 72},
        {7, 102, Held::InARocksFace, 0},     {7, 252, Held::UnderASlab, 0}, {5, 94, Held::DroppedOnThePath, 0},
        {4, 156, Held::AtAHerosHeight, 90},  // over the rise, clear of the dune before it
    };
    constexpr int kCrushers[] = {90, 262, 263};
    constexpr int kCrusherWidth = 128;  // the widest crusher's picture, from its position east
    for (const Case& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.part) + " type " + std::to_string(c.type));
        const pk::PartPlan plan = pk::DemoPartPlan(c.part);
        int found = 0;
        for (const pk::Thing& t : plan.things) {
            if (t.type != c.type) continue;
            ++found;
            switch (c.held) {
                case Held::OnTheFloor:
                case Held::AtAHerosHeight: EXPECT_EQ(t.y + c.height, pk::SurfaceAt(plan, t.x)); break;
                case Held::InARocksFace: {
                    // A rock stands just east of it, and it is within the rock's height.
                    const StretchAt rock = StretchUnder(plan, t.x + 2 * kT);
                    ASSERT_EQ(rock.stretch.kind, Ground::Wall);
                    EXPECT_GE(t.y, pk::SurfaceAt(plan, rock.left));
                    EXPECT_LT(t.y, pk::SurfaceAt(plan, rock.left - 1));
                    break;
                }
                case Held::UnderASlab: {
                    const StretchAt slab = StretchUnder(plan, t.x);
                    ASSERT_EQ(slab.stretch.kind, Ground::Ledge);
                    const int slabTop = pk::SurfaceAt(plan, t.x) - slab.stretch.height * kT;
                    EXPECT_GT(t.y, slabTop);
                    EXPECT_LE(t.y, slabTop + kT / 2);
                    break;
                }
                case Held::DroppedOnThePath:
                    EXPECT_EQ(t.y, pk::kDrop);
                    EXPECT_NE(StretchUnder(plan, t.x).stretch.kind, Ground::Ledge);
                    for (const pk::Thing& crusher : plan.things) {
                        if (std::find(std::begin(kCrushers), std::end(kCrushers), crusher.type) == std::end(kCrushers)) continue;
                        EXPECT_FALSE(t.x + kT > crusher.x && t.x < crusher.x + kCrusherWidth) << "on a crusher at " << crusher.x;
                    }
                    break;
            }
        }
        EXPECT_GT(found, 0);
    }
}

// The cave's far wall is dark rock with a few glints of crystal, not a sky full of stars.
TEST(DemoPartKit, TheCavesFarWallGlintsOnlyHereAndThere) {
    const datawriter::StagePart part = Built(EveryStretch());  // a cave
    ASSERT_FALSE(part.map.layerPictures.empty());
    const datawriter::Picture& wall = part.map.layerPictures.front();
    constexpr std::uint32_t kGlint = 0x80A0C0;
    long glints = 0;
    for (std::uint32_t pixel : wall.pixels) glints += (pixel & 0xFFFFFF) == kGlint;
    const long pixels = static_cast<long>(wall.pixels.size());
    EXPECT_GT(glints, 0);
    EXPECT_LT(glints * 1000, pixels) << "more than one pixel in a thousand glints";
}

// A platform that carries the heroes over a chasm starts at its near bank and reaches its far
// bank: the heroes step on from one bank and off onto the other. A horizontal travel pattern p
// (below 20) goes (p % 5 + 1) * 100 pixels each way.
TEST(DemoPartKit, EveryTravellingPlatformReachesFromBankToBank) {
    struct Case {
        int part, type, width;  // the platform and the width of its body
    };
    const Case cases[] = {{3, 117, 96}, {5, 99, 128}, {7, 129, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE("part " + std::to_string(c.part));
        const pk::PartPlan plan = pk::DemoPartPlan(c.part);
        const auto ride = std::find_if(plan.things.begin(), plan.things.end(), [&](const pk::Thing& t) { return t.type == c.type; });
        ASSERT_NE(ride, plan.things.end());
        const int pattern = ride->params[0];
        ASSERT_LT(pattern, 20);  // across
        const int length = (pattern % 5 + 1) * 100;
        // The gap it crosses: the first beginning east of its west end.
        int left = 0, gapLeft = -1, gapRight = -1;
        for (const pk::Stretch& s : plan.ground) {
            const bool gap = s.kind == Ground::Pit || s.kind == Ground::Water;
            if (gap && left > ride->x && gapLeft < 0) {
                gapLeft = left;
                gapRight = left + s.columns * kT;
            }
            left += s.columns * kT;
        }
        ASSERT_GE(gapLeft, 0);
        EXPECT_LT(ride->x, gapLeft) << "stepped on from the near bank";
        EXPECT_GE(ride->x + c.width + length, gapRight) << "stepped off onto the far bank";
    }
}

// Down a pit the player sees the back panorama under its base line: it darkens toward the bottom
// of the screen, so that a pit reads as deep, not as a patch of flat colour.
TEST(DemoPartKit, APitDarkensTowardItsBottom) {
    constexpr int kPitTop = 13 * kT + 8, kScreenBottom = 479;
    const auto brightness = [](std::uint32_t c) { return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF); };
    for (pk::Theme theme : {pk::Theme::Desert, pk::Theme::Cave}) {
        SCOPED_TRACE(static_cast<int>(theme));
        pk::PartPlan plan = EveryStretch();
        plan.theme = theme;
        const datawriter::StagePart part = Built(plan);
        ASSERT_TRUE(part.map.maps[datawriter::kMapBack]);
        const datawriter::Picture& back = part.map.maps[datawriter::kMapBack]->sheet;
        ASSERT_GT(back.height, kScreenBottom);
        for (int x = 0; x < back.width; x += 97) {
            const unsigned top = brightness(back.At(x, kPitTop)), bottom = brightness(back.At(x, kScreenBottom));
            EXPECT_LT(bottom * 3, top * 2) << "at x " << x;  // a third darker at least
        }
    }
}

// A switch that opens the way stands on a block two rows high, before the door it opens: the
// heroes meet it first and their shots from the path reach it there.
TEST(DemoPartKit, ADoorsSwitchStandsOnABlockBeforeIt) {
    constexpr int kSwitchHeight = 48;
    for (int number : {3, 5}) {
        SCOPED_TRACE("part " + std::to_string(number));
        const pk::PartPlan plan = pk::DemoPartPlan(number);
        std::vector<const pk::Thing*> switches, doors;
        for (const pk::Thing& t : plan.things) {
            if (t.type == kSwitch) switches.push_back(&t);
            if (t.type == kDoor) doors.push_back(&t);
        }
        ASSERT_FALSE(doors.empty());
        for (const pk::Thing* door : doors) {
            // The nearest switch west of the door.
            const pk::Thing* on = nullptr;
            for (const pk::Thing* s : switches)
                if (s->x < door->x && (!on || s->x > on->x)) on = s;
            ASSERT_NE(on, nullptr);
            const StretchAt block = StretchUnder(plan, on->x);
            EXPECT_EQ(block.stretch.kind, Ground::Wall);
            EXPECT_EQ(block.stretch.height, 2);
            EXPECT_EQ(on->y + kSwitchHeight, pk::SurfaceAt(plan, on->x));  // standing on its top
        }
    }
}

// The plans of the parts built so far: each holds its key character, declares what can be
// spawned and has a sprite for every type it meets.
TEST(DemoPartKit, EveryPlanBuildsWithItsKeyCharacter) {
    for (int number : {2, 3, 4}) {
        SCOPED_TRACE(number);
        const pk::PartPlan plan = pk::DemoPartPlan(number);
        EXPECT_EQ(plan.number, number);
        const datawriter::StagePart part = Built(plan);
        const auto& placed = Placed(part);
        const int key = kKeyTypes[number - 1];
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(),
                                [&](const datawriter::Placement& p) { return p.type == static_cast<std::uint32_t>(key); }));
        EXPECT_TRUE(Undeclared(part).empty());
        EXPECT_EQ(WithoutSprites(part), std::vector<std::string>{});
        for (const datawriter::Placement& p : placed) {
            EXPECT_GE(p.x, 0);
            EXPECT_LT(p.x, pk::PartWidth(plan));
        }
    }
}

// ---------------------------------------------------------------- in the real stage

class DemoParts : public kztest::StageHarness {
protected:
    void Write(const std::set<int>& parts) {
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoStages(".", &SpawnsOf, error, parts)) << error;
    }
    void Load(int number) {
        Hold(1, 0);
        stage = std::make_unique<CKZStage>();
        stage->Initialize(hwnd, &engine, &dd, target.get(), datawriter::StagePartMapPath(number).c_str(),
                          datawriter::StagePartSoundListPath(number).c_str(), number, 2);
    }
    void Play(int frames) { Step(frames, kztest::StepOptions{false, true}); }
};

TEST_F(DemoParts, PartsTwoToFourLoadWithTheirKeyCharacterOnTheGround) {
    Write({2, 3, 4});
    for (int number : {2, 3, 4}) {
        SCOPED_TRACE(number);
        Load(number);
        const pk::PartPlan plan = pk::DemoPartPlan(number);
        Play(100);
        // The hero stands on the path at the start.
        CKZObject* hero = stage->m_pHero1;
        ASSERT_NE(hero, nullptr);
        EXPECT_GT(hero->m_nHP, 0);
        EXPECT_EQ(hero->m_byTileBits & 2, 2) << hero->m_nX << "," << hero->m_nY;
        EXPECT_EQ(hero->m_nY + 140, pk::SurfaceAt(plan, hero->m_nX));  // his feet 140 below him
        // Put before the key character, who comes into view, wakes and speaks, and stands on the
        // ground, not through it.
        const std::vector<CKZObject*> keys = OfType(kKeyTypes[number - 1]);
        ASSERT_EQ(keys.size(), 1u);
        const CKZObject& key = *keys[0];
        hero->m_nX = key.m_nX - 300;
        hero->m_nY = 100;
        for (int frame = 0; frame < 300; ++frame) {  // Return moves the words of its waking on
            if (stage->m_bTalkMode && frame % 20 == 0) stage->OnMessage(hwnd, WM_KEYDOWN, VK_RETURN, 0);
            Play(1);
        }
        EXPECT_FALSE(key.m_bDead);
        const int surface = pk::SurfaceAt(plan, (key.m_rcBody.left + key.m_rcBody.right) / 2);
        EXPECT_NEAR(key.m_rcBody.bottom, surface, 16) << key.m_nX << "," << key.m_nY;
        EXPECT_FALSE(stage->m_bStageClear);
    }
}

// A player holds Right until Vantrix is within reach, then strikes again and again: the battle
// begins, the knight speaks (Return moves his words on), the boss bar shows his hit points, and
// his death clears the part.
TEST_F(DemoParts, PartTwosBossIsBeatenWithHeldKeys) {
    Write({2});
    Record().nLives[0] = 99;
    Load(2);
    bool began = false, barShown = false, spoke = false;
    for (int frame = 0; frame < 20000 && !stage->m_bStageClear; ++frame) {
        if (stage->m_bTalkMode) {
            spoke = true;
            if (frame % 20 == 0) stage->OnMessage(hwnd, WM_KEYDOWN, VK_RETURN, 0);
        }
        const std::vector<CKZObject*> bosses = OfType(14);
        const CKZObject* hero = stage->m_pHero1;
        BYTE keys = 0;
        if (!bosses.empty() && hero) {
            const CKZObject& boss = *bosses[0];
            began |= boss.m_bState != 0;
            barShown |= stage->m_pInterface && stage->m_pInterface->m_bShowBossBar == 1;
            const int bossMiddle = (boss.m_rcBody.left + boss.m_rcBody.right) / 2;
            if (bossMiddle - hero->m_nX > 120)
                keys = CMD_RIGHT;
            else if (hero->m_nX - bossMiddle > 120)
                keys = CMD_LEFT;
            else
                keys = frame % 2 ? CMD_ATTACK : 0;
        }
        Hold(1, keys);
        Play(1);
    }
    EXPECT_TRUE(began);
    EXPECT_TRUE(spoke);
    EXPECT_TRUE(barShown);
    EXPECT_TRUE(stage->m_bStageClear) << OfType(14)[0]->m_nHP << " talk " << stage->m_bTalkMode << " hero " << stage->m_pHero1->m_nX << "," << stage->m_pHero1->m_nY << " boss " << OfType(14)[0]->m_nX << "," << OfType(14)[0]->m_nY << " action " << stage->m_pHero1->m_nAction;
}

// A player plays part 3 with Tavro: east along the path, jumping where the ground ahead steps up
// or falls away, over dunes and whatever stops him; from the path he shoots the switch on the
// fallen block until it is on; at Dorvan he turns to face him and shoots until he falls. The
// door rises, the jail opens, and Dorvan's death clears the part.
TEST_F(DemoParts, PartThreeIsPlayedToItsClear) {
    Write({3});
    Record().nLives[0] = 99;
    Load(3);
    const pk::PartPlan plan = pk::DemoPartPlan(3);
    int jumpHeld = 0, lastX = 0, stillFor = 0;
    for (int frame = 0; frame < 12000 && !stage->m_bStageClear; ++frame) {
        if (stage->m_bTalkMode && frame % 20 == 0) stage->OnMessage(hwnd, WM_KEYDOWN, VK_RETURN, 0);
        const CKZObject* hero = stage->m_pHero1;
        const int x = hero->m_nX;
        stillFor = x <= lastX ? stillFor + 1 : 0;
        lastX = x;
        bool leap = stillFor > 8;
        const int here = pk::SurfaceAt(plan, x);
        for (int dx = 20; dx <= 50; dx += 10) {
            const int ahead = pk::SurfaceAt(plan, x + dx);
            leap |= ahead < here - 10 || ahead > here + 40;
        }
        for (int dune : kDunes)
            for (const CKZObject* o : OfType(dune)) leap |= o->m_nX > x && o->m_nX - x < 120;
        if (leap && jumpHeld == 0 && (hero->m_byTileBits & 2)) jumpHeld = 25;
        BYTE keys = CMD_RIGHT | (frame % 6 < 2 ? CMD_ATTACK : 0);
        if (jumpHeld > 0) {
            --jumpHeld;
            keys |= CMD_JUMP;
        }
        for (const CKZObject* o : OfType(kSwitch))
            if (o->m_nDefaultAction != ACTION_DEATH && o->m_nX - x > 60 && o->m_nX - x < 150)
                keys = frame % 8 < 3 ? CMD_ATTACK : 0;
        for (const CKZObject* o : OfType(kDorvan)) {
            const int dx = o->m_nX - x;
            if (o->m_nHP <= 0 || dx <= -260 || dx >= 260) continue;
            keys = (dx > 120 ? CMD_RIGHT : dx < -120 ? CMD_LEFT : 0) | (frame % 6 < 2 ? CMD_ATTACK : 0);
            if (dx < 0 && dx > -120 && frame % 30 < 4) keys = CMD_LEFT;  // turn round to face him
        }
        Hold(1, keys);
        Play(1);
    }
    ASSERT_EQ(OfType(kSwitch).size(), 1u);
    EXPECT_EQ(OfType(kSwitch)[0]->m_nDefaultAction, ACTION_DEATH);  // on
    ASSERT_EQ(OfType(kDoor).size(), 1u);
    EXPECT_EQ(OfType(kDoor)[0]->m_byFlag1, 1);  // risen
    ASSERT_EQ(OfType(kJail).size(), 1u);
    EXPECT_EQ(OfType(kJail)[0]->m_byFlag1, 1);  // open
    EXPECT_TRUE(stage->m_bStageClear);
    EXPECT_GT(Record().nLives[0], 90);
}

}  // namespace
