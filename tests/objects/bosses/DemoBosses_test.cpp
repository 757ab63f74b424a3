// The demo bosses' sprites: every boss, boss part and attack object has frames for each action
// its class takes, as many as the latest frame it acts on; loaded by the game they stand in play.
#include "objects/TypeRows.h"
#include "objects/kit/TypeIds.h"
#include "tests/objects/support/ContactSheet.h"
#include "tests/objects/support/DemoSpriteChecks.h"
#include "tests/objects/support/EnemyWorld.h"
#include "tools/datawriter/DemoBosses.h"

#include <algorithm>
#include <map>

namespace {

using namespace kztest;

// The actions each class takes, with the frames it needs in them (the latest frame it acts on, +1).
std::map<int, int> ActionsOf(int id) {
    const std::map<int, int> fighter = {{1, 1}, {3, 1}, {5, 1}, {9, 1}, {13, 2}, {15, 1}};
    std::map<int, int> a;
    switch (id) {
        case TYPE_VANTRIX: case TYPE_TEKMOR: case TYPE_QUEEN: return fighter;
        case TYPE_ANUBIS: a = fighter; a[1] = 13; a[15] = 9; return a;    // its shot at 8..12, its walls at 6..8
        case TYPE_RA: a = fighter; a[1] = 12; a[15] = 9; return a;        // its ball at 8..11, its mark at 6..8
        case TYPE_DEMBOR: a = fighter; a[11] = 14; return a;              // it lands at 4, leaps again from 13
        case TYPE_SCOLPI: case TYPE_ANEMON: return {{5, 1}};
        case TYPE_ANEMON_SIDE: case TYPE_ANEMON_SIDE_REV: return {{1, 1}, {5, 1}, {9, 1}, {15, 1}};
        case TYPE_ANEMON_UP: case TYPE_ANEMON_UP_REV: return {{1, 1}, {5, 1}, {9, 1}};
        case TYPE_SCOLPI_BODY: case TYPE_SCOLPI_ELBOW: return {{5, 1}, {9, 1}};
        case TYPE_SCOLPI_HAND: case TYPE_SCOLPI_HAND_REV: return {{1, 1}, {5, 1}, {9, 1}};
        case TYPE_SCOLPI_HEAD: return {{1, 1}, {5, 1}, {9, 1}, {13, 1}};
        case TYPE_SCOLPI_TAIL: case TYPE_SCOLPI_TAIL_REV: return {{5, 1}};
        case TYPE_ANEMON_EGG: return {{5, 1}, {13, 1}};
        case TYPE_RA_LIGHTNING: return {{3, 11}};                          // gone at its tenth frame
        case TYPE_ANUBIS_EFFECT2: return {{3, 1}, {13, 10}};               // gone from its ninth
        case TYPE_RA_BALL: case TYPE_ANUBIS_EFFECT1: case TYPE_QUEEN_FIRE: return {{3, 1}, {13, 1}};
        default: return {};  // the gas, the mark and the blast: their default action
    }
}

std::vector<const TypeRow*> BossFamilyRows() {
    std::vector<const TypeRow*> rows;
    for (const TypeRow& r : kBossRows) rows.push_back(&r);
    for (const TypeRow& r : kBossPartRows) rows.push_back(&r);
    for (const TypeRow& r : kBossAttackRows) rows.push_back(&r);
    return rows;
}

TEST(DemoBosses, EveryBossPartAndAttackHasItsActionsAndFrames) {
    const std::vector<datawriter::DemoSprite> sprites = datawriter::DemoBossSprites();
    EXPECT_EQ(sprites.size(), BossFamilyRows().size());
    for (const TypeRow* row : BossFamilyRows()) {
        SCOPED_TRACE(row->name);
        const datawriter::DemoSprite* sprite = ExpectSpriteFor(sprites, *row, ActionsOf(row->id));
        ASSERT_NE(sprite, nullptr);
        for (const auto& [action, drawn] : sprite->actions) {
            EXPECT_EQ(action % 2, 1);  // facing left
            for (const datawriter::SpriteFrameSpec& f : drawn.frames) {
                EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width * f.height));
                ASSERT_TRUE(f.body.has_value());
                EXPECT_LT(f.body->left, f.body->right);
                EXPECT_LT(f.body->top, f.body->bottom);
                // A blow's frame carries its attack box, a tail its sting; no other frame has one.
                EXPECT_EQ(f.attackLetter != 'X', f.attack.right > f.attack.left) << action;
                const int visible = static_cast<int>(std::count_if(
                    f.pixels.begin(), f.pixels.end(), [](std::uint16_t p) { return p != datawriter::kSpriteKey; }));
                EXPECT_GT(visible, f.width * f.height / 40) << action;  // something is drawn
            }
        }
    }
    // The tails strike with their sting.
    for (const char* tail : {"scolpi_tail", "scolpi_tail_REV"})
        EXPECT_EQ(FindSprite(sprites, tail)->actions.at(ACTION_READY).frames[0].attackLetter, 'S') << tail;
}

// The frames of every boss, boss part and attack object, a row to each, written into the build
// folder for a look; each frame on it is drawn and keyed, and the bosses' walks and blows move.
TEST(DemoBosses, AContactSheetForReview) {
    ContactSheet sheet(1800);
    for (const datawriter::DemoSprite& s : datawriter::DemoBossSprites()) {
        const bool boss = std::any_of(std::begin(kBossRows), std::end(kBossRows),
                                      [&](const TypeRow& r) { return s.name == r.name; });
        sheet.AddSprite(s, boss);
    }
    sheet.WriteAndCheck(std::string(KZ_BINARY_DIR) + "/demo_bosses");
}

class DemoBossesInPlay : public EnemyWorld {};

// Loaded by the game, the bosses, their parts and their attack objects take their place.
TEST_F(DemoBossesInPlay, TheyLoadAndPlay) {
    WatchHeroes();
    const std::vector<datawriter::DemoSprite> sprites = datawriter::DemoBossSprites();
    std::vector<datawriter::Placement> placed;
    int x = 60;
    for (const TypeRow* row : BossFamilyRows()) {
        Use(row->id);
        DrawWith(TestTypes().at(row->id), *FindSprite(sprites, row->name));
        placed.push_back({static_cast<std::uint32_t>(row->id), x, 60});
        x = x >= 560 ? 60 : x + 20;
    }
    Play(Ground(20, placed), 20, {}, {}, {.animate = true});
    for (const TypeRow* row : BossFamilyRows()) {
        SCOPED_TRACE(row->name);
        const CKZObject* o = First(row->id);
        ASSERT_NE(o, nullptr);
        EXPECT_NE(o->m_pFrameHeader, nullptr);
    }
}

}  // namespace
