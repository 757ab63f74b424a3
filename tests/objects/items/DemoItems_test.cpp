// The demo sprites of the items, the boxes and the villagers: every type has frames for each
// action its class takes, as many as the latest frame it acts on; loaded by the game, the
// villagers stand on the floor like the enemies, and the items and boxes fall onto it.
#include "objects/TypeRows.h"
#include "objects/kit/TypeIds.h"
#include "tests/objects/support/DemoSpriteChecks.h"
#include "tests/objects/support/EnemyWorld.h"
#include "tools/datawriter/DemoItems.h"

#include <algorithm>
#include <map>

namespace {

using namespace kztest;

std::vector<datawriter::DemoSprite> AllSprites() {
    std::vector<datawriter::DemoSprite> all = datawriter::DemoItemSprites();
    for (datawriter::DemoSprite& s : datawriter::DemoVillagerSprites()) all.push_back(std::move(s));
    return all;
}

std::vector<const TypeRow*> Rows() {
    std::vector<const TypeRow*> rows;
    for (const TypeRow& r : kItemRows) rows.push_back(&r);
    for (const TypeRow& r : kVillagerRows) rows.push_back(&r);
    return rows;
}

// The actions each class takes, with the frames it needs in them (the latest frame it acts on, +1).
std::map<int, int> ActionsOf(int id) {
    switch (id) {
        case TYPE_ITEMBOX: return {{5, 1}, {3, 1}, {13, 1}};  // closed, opened, broken
        case TYPE_1ST_BOX00: return {{5, 1}, {13, 1}};         // whole, bursting
        case TYPE_HIBRI_MAN: case TYPE_HIBRI_WOMEN: case TYPE_HIBRI_AGED: return {{3, 1}, {5, 1}, {19, 1}, {21, 1}};
        case TYPE_HIBRI_MON_MAN: case TYPE_HIBRI_MON_WOMEN: return {{1, 1}, {3, 1}, {5, 1}, {9, 1}};
        case TYPE_HIBRI_MON_AGED: return {{1, 4}, {3, 1}, {5, 1}, {9, 1}};  // its tooth leaves on frame 3
        default: return {{5, 1}};
    }
}

TEST(DemoItems, EveryTypeHasItsActionsAndFrames) {
    const std::vector<datawriter::DemoSprite> sprites = AllSprites();
    EXPECT_EQ(sprites.size(), Rows().size());
    for (const TypeRow* row : Rows()) {
        SCOPED_TRACE(row->name);
        const datawriter::DemoSprite* sprite = ExpectSpriteFor(sprites, *row, ActionsOf(row->id));
        ASSERT_NE(sprite, nullptr);
        for (const auto& [action, drawn] : sprite->actions) {
            EXPECT_EQ(action % 2, 1);  // facing left
            ASSERT_FALSE(drawn.frames.empty()) << action;
            for (const datawriter::SpriteFrameSpec& f : drawn.frames) {
                EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width * f.height));
                EXPECT_EQ(f.offsetX, -f.width / 2);  // centred: it does not jump when it turns
                ASSERT_TRUE(f.body.has_value());
                EXPECT_LT(f.body->left, f.body->right);
                EXPECT_LT(f.body->top, f.body->bottom);
                EXPECT_EQ(f.attackLetter == 'A', f.attack.right > f.attack.left) << action;
                const int visible = static_cast<int>(std::count_if(f.pixels.begin(), f.pixels.end(),
                                                                   [](std::uint16_t p) { return p != datawriter::kSpriteKey; }));
                EXPECT_GT(visible, f.width * f.height / 40) << action;  // something is drawn
            }
        }
        // The possessed strike with claws that reach ahead of them; nothing else has a blow.
        const bool strikes = row->category == CATEGORY_ENEMY;
        EXPECT_EQ(sprite->actions.count(ACTION_ATTACK) == 1, strikes);
        if (strikes) {
            const auto& blow = sprite->actions.at(ACTION_ATTACK).frames;
            EXPECT_EQ(blow[0].attackLetter, 'X');
            for (std::size_t f = 1; f < blow.size(); ++f) EXPECT_EQ(blow[f].attackLetter, 'A') << f;
        }
    }
}

class DemoItemsInPlay : public EnemyWorld {
protected:
    // Gives a type the demo sprites instead of the letter sheet.
    void Demo(int id) {
        static const std::vector<datawriter::DemoSprite> sprites = AllSprites();
        Use(id);
        const datawriter::DemoSprite* demo = FindSprite(sprites, RowOf(id)->name);
        ASSERT_NE(demo, nullptr);
        DrawWith(TestTypes().at(id), *demo);
    }
};

// Loaded by the game, the villagers stand with their feet on the floor, 96 below their y; the
// items and boxes that fall lie on it, and the hearts and the updraft float where they are.
TEST_F(DemoItemsInPlay, TheyStandOnTheFloor) {
    WatchHeroes();
    Record().nPlayers = 1;
    Record().nLives[1] = -1;
    std::vector<datawriter::Placement> placed;
    int x = 120;
    for (const TypeRow* row : Rows()) {
        Demo(row->id);
        placed.push_back({static_cast<std::uint32_t>(row->id), x, 250});
        x += 27;
    }
    // The hero far to the left: no villager is rescued, no item taken.
    Play(Ground(40, placed), 40, {}, {}, {.animate = true});
    for (const TypeRow* row : Rows()) {
        SCOPED_TRACE(row->name);
        const CKZObject* o = First(row->id);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->m_bActive, 1);
        if (row->base == TypeBase::Floating || row->id == TYPE_COM_1PPLUS) {  // no fall
            EXPECT_LT(o->m_rcBody.bottom, kFloorTop - 100);
            continue;
        }
        EXPECT_EQ(o->m_rcBody.bottom, kFloorTop);
        EXPECT_EQ(o->m_rcFrame.bottom, kFloorTop);
        if (row->category == CATEGORY_VILLAGER || row->category == CATEGORY_ENEMY) {
            EXPECT_EQ(o->m_nY, kFloorTop - datawriter::kDemoEnemyFeet);
        }
    }
}

}  // namespace
