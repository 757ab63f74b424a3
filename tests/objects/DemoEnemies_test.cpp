// The demo enemies' sprites: every monster, flyer and missile and every mid-boss has frames for
// each action its class takes, as many as the latest frame it acts on; loaded by the game they
// stand on the floor and their blows reach a hero at their range.
#include "objects/TypeRows.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "tests/objects/support/ContactSheet.h"
#include "tests/objects/support/DemoSpriteChecks.h"
#include "tests/objects/support/EnemyWorld.h"
#include "tools/datawriter/DemoEnemies.h"

#include <iterator>
#include <map>

namespace {

using namespace kztest;

// The actions each class takes, with the frames it needs in them (the latest frame it acts on, +1).
std::map<int, int> ActionsOf(int id) {
    const std::map<int, int> walker = {{1, 2}, {3, 1}, {5, 1}, {9, 1}};
    switch (id) {
        case 4: case 5: case 34: return walker;
        case 15: return {{1, 2}, {3, 7}, {5, 7}, {9, 1}};  // it walks from frame 6
        case 20: return {{1, 2}, {3, 1}, {5, 1}, {9, 1}, {15, 2}};  // dodging, its blow is its SP Attack
        case 30: return {{1, 2}, {3, 1}, {5, 1}, {9, 1}};
        // the mid-bosses of stages 3 to 5: the throw at SP Attack frame 5, the burst at the
        // class's explosion frame
        case 22: case 31: return {{1, 2}, {5, 1}, {9, 1}, {13, 7}, {15, 6}};
        case 27: return {{1, 2}, {5, 1}, {9, 1}, {13, 6}, {15, 6}};
        case 6: return {{1, 5}, {3, 1}, {5, 1}, {9, 1}, {13, 1}};
        case 200: return {{1, 5}, {3, 1}, {5, 1}, {9, 1}};
        case 29: return {{1, 5}, {3, 5}, {5, 1}, {9, 1}, {15, 5}};
        case 24: return {{1, 2}, {3, 1}, {5, 1}, {9, 1}};
        case 38: return {{3, 1}, {5, 1}, {9, 1}};
        case 67: return {{5, 1}, {9, 1}, {13, 1}};
        case 72: return {{1, 5}, {5, 1}, {9, 1}, {13, 1}};
        case 16: case 21: case 25: case 26: case 33: case 35: return {{5, 1}, {9, 1}};
        case 193: return {{3, 6}, {9, 1}, {13, 1}};
        case 194: return {{3, 8}, {9, 1}, {13, 1}};
        case 175: case 179: return {{3, 5}, {9, 1}, {13, 1}};
        case 258: return {{5, 1}, {9, 1}, {13, 1}};
        case 19: return {{3, 2}, {9, 1}, {13, 1}};  // it swoops on frames 0 and 1
        case 17: case 28: case 36: case 39: return {{1, 2}, {5, 1}, {9, 1}, {13, 7}, {15, 6}};
        case 41: return {{1, 1}, {3, 1}, {5, 1}, {9, 1}, {11, 14}, {13, 1}, {15, 1}};  // it lands at jump frame 13
        default: return {{3, 1}, {9, 1}, {13, 1}};  // missiles and flyers
    }
}

constexpr int kMidBosses[] = {TYPE_TURVI, TYPE_DORVAN, TYPE_WULFO, TYPE_BRANDOK, TYPE_MORDO};

std::vector<const TypeRow*> EnemyRows() {
    std::vector<const TypeRow*> rows;
    for (const TypeRow& r : kMonsterRows) rows.push_back(&r);
    for (const TypeRow& r : kMissileRows) rows.push_back(&r);
    for (const TypeRow& r : kFlyerRows) rows.push_back(&r);
    for (int id : kMidBosses) rows.push_back(RowOf(id));
    return rows;
}

// The mid-bosses of stages 6 to 8, drawn as the first ones are.
const TypeRow* const kLaterMidBosses[] = {&kRow<TYPE_LUBRECHT>, &kRow<TYPE_GADDORYN>, &kRow<TYPE_DEMBOR2>};

std::vector<const TypeRow*> DrawnRows() {
    std::vector<const TypeRow*> rows = EnemyRows();
    rows.insert(rows.end(), std::begin(kLaterMidBosses), std::end(kLaterMidBosses));
    return rows;
}

TEST(DemoEnemies, EveryEnemyHasItsActionsAndFrames) {
    const std::vector<datawriter::DemoSprite> sprites = datawriter::DemoEnemySprites();
    EXPECT_EQ(sprites.size(), DrawnRows().size());
    for (const TypeRow* row : DrawnRows()) {
        SCOPED_TRACE(row->name);
        const datawriter::DemoSprite* sprite = ExpectSpriteFor(sprites, *row, ActionsOf(row->id));
        ASSERT_NE(sprite, nullptr);
        for (const auto& [action, drawn] : sprite->actions) {
            EXPECT_EQ(action % 2, 1);  // facing left
            for (const datawriter::SpriteFrameSpec& f : drawn.frames) {
                EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width * f.height));
                EXPECT_EQ(f.offsetX, -f.width / 2);  // centred: it does not jump when it turns
                ASSERT_TRUE(f.body.has_value());
                EXPECT_LT(f.body->left, f.body->right);
                EXPECT_LT(f.body->top, f.body->bottom);
                // A blow's frame carries its attack box; no other frame has one.
                EXPECT_EQ(f.attackLetter == 'A', f.attack.right > f.attack.left) << action;
                const int visible = static_cast<int>(std::count_if(f.pixels.begin(), f.pixels.end(),
                                                                   [](std::uint16_t p) { return p != datawriter::kSpriteKey; }));
                EXPECT_GT(visible, f.width * f.height / 40) << action;  // something is drawn
            }
        }
    }
}

// The frames of every enemy, a row to each, written into the build folder for a look; each frame
// on it is drawn and keyed, and the ground enemies' walks and blows move.
TEST(DemoEnemies, AContactSheetForReview) {
    ContactSheet sheet(1800);
    for (const datawriter::DemoSprite& s : datawriter::DemoEnemySprites())
        sheet.AddSprite(s, s.category == CATEGORY_ENEMY);
    sheet.WriteAndCheck(std::string(KZ_BINARY_DIR) + "/demo_enemies");
}

class DemoEnemiesInPlay : public EnemyWorld {
protected:
    // Gives a type the demo sprites instead of the letter sheet; the width of its frames.
    int Demo(int id) {
        static const std::vector<datawriter::DemoSprite> sprites = datawriter::DemoEnemySprites();
        Use(id);
        const datawriter::DemoSprite* demo = FindSprite(sprites, RowOf(id)->name);
        DrawWith(TestTypes().at(id), *demo);
        return demo->actions.at(RowOf(id)->defaultAction).frames.at(0).width;
    }
};

// Loaded by the game, every ground enemy stands with its feet on the floor, 96 below its y; the
// missiles and flyers fly.
TEST_F(DemoEnemiesInPlay, TheyStandOnTheFloor) {
    WatchHeroes();
    std::vector<datawriter::Placement> placed;
    int x = 60, midBossX = 340;  // the mid-bosses wide apart, and beyond their waking distance
    for (const TypeRow* row : EnemyRows()) {
        Demo(row->id);
        const bool midBoss = std::count(std::begin(kMidBosses), std::end(kMidBosses), row->id) > 0;
        placed.push_back({static_cast<std::uint32_t>(row->id), midBoss ? midBossX : x, row->category == CATEGORY_ENEMY ? 300 : 100});
        if (midBoss) midBossX += 80;
        else x = x >= 560 ? 60 : x + 25;
    }
    Play(Ground(20, placed), 30, {}, {}, {.animate = true});
    for (const TypeRow* row : EnemyRows()) {
        SCOPED_TRACE(row->name);
        const CKZObject* o = First(row->id);
        ASSERT_NE(o, nullptr);
        if (row->category != CATEGORY_ENEMY) continue;
        EXPECT_EQ(o->m_rcBody.bottom, kFloorTop);
        EXPECT_EQ(o->m_nY, kFloorTop - datawriter::kDemoEnemyFeet);
        EXPECT_EQ(o->m_rcFrame.bottom, kFloorTop);
    }
}

// Each later mid-boss, asleep far from the heroes, stands on the floor as the first one does.
TEST_F(DemoEnemiesInPlay, TheLaterMidBossesStandOnTheFloor) {
    WatchHeroes();
    for (const TypeRow* row : kLaterMidBosses) {
        SCOPED_TRACE(row->name);
        Demo(row->id);
        Play(Ground(60, {{static_cast<std::uint32_t>(row->id), 480, 250}}), 40, {}, {}, {.animate = true});
        const CKZObject* o = First(row->id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_rcBody.bottom, kFloorTop);
        EXPECT_EQ(o->m_nY, kFloorTop - datawriter::kDemoEnemyFeet);
    }
}

// The blow of each walker, drawn into its frames, reaches a hero standing at its range (the
// mummy's reach is its poison).
TEST_F(DemoEnemiesInPlay, TheWalkersBlowsReachTheirRange) {
    WatchHeroes();
    for (const WalkerRule& rule : kWalkers) {
        if (rule.extra == WalkerExtra::Poison) continue;
        SCOPED_TRACE(rule.id);
        const int width = Demo(rule.id);
        reactedTo.clear();
        // Placed so that it stands `range` right of the hero (a placement is centred on its cell).
        const int at = 200 + rule.rangeX - 32 + width / 2;
        Play(Ground(200, {{static_cast<std::uint32_t>(rule.id), at, 300}}), 120, {}, {}, {.animate = true});
        const CKZObject* walker = First(rule.id);
        EXPECT_LE(walker->m_nX - Hero()->m_nX, rule.rangeX);
        EXPECT_GT(Reactions(rule.id), 0);
    }
}

}  // namespace
