// The demo sprites of the traps and the animated scenery: every type has frames for each action
// its class takes, the blows and flames that hurt carry their attack boxes, and loaded by the
// game the types that fall stand on the floor.
#include "objects/kit/TypeIds.h"
#include "objects/scenery/SceneryRows.h"
#include "objects/traps/TrapRows.h"
#include "tests/objects/support/DemoSpriteChecks.h"
#include "tests/objects/support/EnemyWorld.h"
#include "tools/datawriter/DemoTraps.h"

#include <algorithm>
#include <map>

namespace {

using namespace kztest;

std::vector<const TypeRow*> Rows() {
    std::vector<const TypeRow*> rows;
    for (const TypeRow& r : kTrapRows) rows.push_back(&r);
    for (const TypeRow& r : kSceneryRows) rows.push_back(&r);
    return rows;
}

// The actions each class takes, with the frames it needs in them; and the action whose frames
// hurt through their attack boxes (0: none).
struct Needs {
    std::map<int, int> actions;
    int hurtsIn = 0;
};

Needs NeedsOf(int id) {
    switch (id) {
        case TYPE_1ST_TRAP00: return {{{1, 2}, {5, 1}, {9, 1}}, ACTION_ATTACK};  // snaps; the hit-all
        case TYPE_COM_FIRETRAP: return {{{1, 2}, {5, 1}, {9, 1}}, ACTION_ATTACK};  // bursts
        case TYPE_FIRETRAPL: case TYPE_FIRETRAPR: return {{{1, 2}, {5, 1}, {9, 1}}, ACTION_ATTACK};
        case TYPE_BADCACTUS: return {{{1, 2}, {5, 1}, {9, 1}}, ACTION_ATTACK};
        case TYPE_COM_WORMSIDE: return {{{1, 2}, {5, 1}, {9, 1}}, ACTION_ATTACK};
        case TYPE_1ST_ROLLINGSTONE: case TYPE_COM_BALL: return {{{3, 1}, {9, 1}, {13, 1}}};  // rolls, breaks
        case TYPE_HOLYSTONE1: case TYPE_HOLYSTONE2: case TYPE_HOLYSTONE3: return {{{5, 1}, {9, 1}, {13, 1}}};
        case TYPE_SIGNALLAMP: return {{{1, 1}, {5, 1}}};  // lit and dark
        case TYPE_WALLARCHL: case TYPE_WALLARCHR: case TYPE_WALLARCHU: case TYPE_WALLARCHD: return {{{5, 1}}};
        case TYPE_X_2GOO: return {{{3, 1}, {5, 1}, {13, 1}}};  // calm, struck, hardened
        default: return {{{5, 1}, {9, 1}}};  // scenery: its animation, and its flinch
    }
}

TEST(DemoTraps, EveryTypeHasItsActionsAndFrames) {
    const std::vector<datawriter::DemoSprite> sprites = datawriter::DemoTrapSprites();
    EXPECT_EQ(sprites.size(), Rows().size());
    for (const TypeRow* row : Rows()) {
        SCOPED_TRACE(row->name);
        const datawriter::DemoSprite* sprite = FindSprite(sprites, row->name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->category, row->category);
        EXPECT_TRUE(sprite->actions.count(row->defaultAction));
        const Needs needs = NeedsOf(row->id);
        for (const auto& [action, frames] : needs.actions) {
            ASSERT_TRUE(sprite->actions.count(action)) << action;
            EXPECT_GE(sprite->actions.at(action).frames.size(), static_cast<std::size_t>(frames)) << action;
        }
        bool hurts = false;
        for (const auto& [action, drawn] : sprite->actions) {
            EXPECT_EQ(action % 2, 1);  // facing left
            for (const datawriter::SpriteFrameSpec& f : drawn.frames) {
                EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width * f.height));
                ASSERT_TRUE(f.body.has_value());
                EXPECT_LT(f.body->left, f.body->right);
                EXPECT_LT(f.body->top, f.body->bottom);
                EXPECT_EQ(f.attackLetter == 'A', f.attack.right > f.attack.left) << action;
                if (f.attackLetter == 'A') {
                    EXPECT_TRUE(action == needs.hurtsIn || row->id == TYPE_X_2GOO) << action;  // and the hardened goo
                    hurts = hurts || action == needs.hurtsIn;
                }
                const auto visible = std::count_if(f.pixels.begin(), f.pixels.end(),
                                                   [](std::uint16_t p) { return p != datawriter::kSpriteKey; });
                EXPECT_GT(visible, f.width * f.height / 40) << action;  // something is drawn
            }
        }
        EXPECT_EQ(hurts, needs.hurtsIn != 0);
    }
}

class DemoTrapsInPlay : public EnemyWorld {};

// Loaded by the game, the traps and scenery that fall stand with their feet on the floor, and the
// boulder lands on it.
TEST_F(DemoTrapsInPlay, ThoseThatFallStandOnTheFloor) {
    WatchHeroes();
    static const std::vector<datawriter::DemoSprite> sprites = datawriter::DemoTrapSprites();
    const int fallers[] = {TYPE_1ST_TRAP00, TYPE_COM_FIRETRAP, TYPE_BADCACTUS, TYPE_X_2GOO, TYPE_X_3BONE,
                           TYPE_1ST_ROLLINGSTONE};
    std::vector<datawriter::Placement> placed;
    int x = 200;
    for (int id : fallers) {
        Use(id);
        DrawWith(TestTypes().at(id), *FindSprite(sprites, RowOf(id)->name));
        placed.push_back({static_cast<std::uint32_t>(id), x, 250});
        x += 60;
    }
    Play(Ground(100, placed), 100, {}, {}, {.animate = true});
    for (int id : fallers) {
        SCOPED_TRACE(id);
        const CKZObject* o = First(id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_rcBody.bottom, kFloorTop);
        if (id != TYPE_1ST_ROLLINGSTONE) {
            EXPECT_EQ(o->m_nY, kFloorTop - datawriter::kDemoEnemyFeet);
        }
    }
}

}  // namespace
