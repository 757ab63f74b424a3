// The demo sprites of the mechanisms, platforms and crushers: every type has the frames of every
// action its class takes; loaded by the game, a hero stands on a platform's drawn top and a
// crusher's spikes reach the floor.
#include "objects/TypeRows.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/SpriteFile.h"
#include "tests/objects/support/MachineWorld.h"
#include "tools/datawriter/DemoMachines.h"

#include <algorithm>
#include <map>

namespace {

using namespace kztest;

// The actions each class takes, with the frames it needs in them.
std::map<int, int> ActionsOf(int id) {
    switch (id) {
        case 94: case 108: case 109: return {{5, 1}, {1, 2}};  // springing
        case 256: return {{5, 2}};                             // frame 1 while the quiz runs
        case 257: return {{5, 1}, {3, 1}, {13, 1}};            // off, turned, on
        case 260: return {{5, 1}, {3, 1}};                     // resting, kicked
        case 130: return {{5, 2}};                             // drops fire at frame 0 of a cycle
        case 100: case 133: return {{5, 1}, {1, 4}};           // crumbling
        case 112: return {{5, 1}, {1, 4}, {9, 1}};             // and hurt by the camera's blows
        default: return {{5, 1}};
    }
}

std::vector<const TypeRow*> MachineRows() {
    std::vector<const TypeRow*> rows;
    for (const TypeRow& r : kMechanismRows) rows.push_back(&r);
    for (const TypeRow& r : kPlatformRows) rows.push_back(&r);
    for (const TypeRow& r : kCrusherRows) rows.push_back(&r);
    return rows;
}

// The body box of a frame as the game loads it for `category`.
RECT SeenBody(const datawriter::SpriteFrameSpec& f, int category) {
    FrameHeader h{};
    const datawriter::SpriteBox b = f.body.value_or(datawriter::SpriteBox{0, 0, f.width, f.height});
    h.rcBody = RECT{b.left, b.top, b.right, b.bottom};
    ShiftBodyBoxForCategory(h, category);
    return h.rcBody;
}

TEST(DemoMachines, EveryTypeHasItsActionsAndFrames) {
    const datawriter::SpriteSet sprites = datawriter::DemoMachineSprites();
    EXPECT_EQ(sprites.size(), MachineRows().size());
    for (const TypeRow* row : MachineRows()) {
        SCOPED_TRACE(row->name);
        ASSERT_TRUE(sprites.count(row->name));
        const auto& actions = sprites.at(row->name);
        for (const auto& [action, frames] : ActionsOf(row->id)) {
            ASSERT_TRUE(actions.count(action)) << action;
            EXPECT_GE(actions.at(action).frames.size(), static_cast<std::size_t>(frames)) << action;
        }
        for (const auto& [action, drawn] : actions) {
            EXPECT_EQ(action % 2, 1);  // the left-facing member: these types are not mirrored
            bool bodiless = false;
            for (const datawriter::SpriteFrameSpec& f : drawn.frames) {
                EXPECT_EQ(f.pixels.size(), static_cast<std::size_t>(f.width * f.height));
                const int visible = static_cast<int>(std::count_if(f.pixels.begin(), f.pixels.end(),
                                                                   [](std::uint16_t p) { return p != datawriter::kSpriteKey; }));
                EXPECT_GT(visible, f.width * f.height / 20) << action;
                if (f.bodyLetter == 'X') {
                    bodiless = true;
                    continue;
                }
                EXPECT_FALSE(bodiless) << action;  // a crumbled frame is not followed by a whole one
                // As the game sees it, the body box is a real box inside the frame.
                const RECT body = SeenBody(f, row->category);
                EXPECT_GE(body.left, 0) << action;
                EXPECT_GE(body.top, 0) << action;
                EXPECT_LT(body.left, body.right) << action;
                EXPECT_LT(body.top, body.bottom) << action;
                EXPECT_LE(body.right, f.width) << action;
                EXPECT_LE(body.bottom, f.height) << action;
                // Only the crushers crush, with the band of spikes at their foot.
                const bool crusher = row->id == 90 || row->id == 262 || row->id == 263;
                EXPECT_EQ(f.attackLetter == 'A', crusher) << action;
                if (crusher) {
                    EXPECT_EQ(f.attack.bottom, f.height);
                    EXPECT_LT(f.attack.top, body.bottom);
                    EXPECT_GT(f.attack.top, f.height / 2);
                }
            }
            // A crumbling stone falls apart: its crumbling has frames without a body box.
            if (action == 1 && ActionsOf(row->id).at(1) == 4) {
                EXPECT_TRUE(bodiless);
            }
        }
    }
}

class DemoMachinesInPlay : public MachineWorld {
protected:
    void Demo(int id) {
        Use(id);
        TakeDemoSprites(id);
    }
};

// A falling hero comes down on the drawn top of each platform and stands there; a case each.
class DemoPlatformInPlay : public DemoMachinesInPlay, public ::testing::WithParamInterface<int> {};

TEST_P(DemoPlatformInPlay, AHeroStandsOnEachPlatformsTop) {
    const int id = GetParam();
    SCOPED_TRACE(RowOf(id)->name);
    FallingHeroes();
    Demo(id);
    const std::vector<Check> checks = {
        {1, [&] { Board(Hero(), First(id), -30); }},  // 30 pixels above the platform's middle
        {30, [&] {
             const CKZObject* p = First(id);
             const int feet = Hero()->m_rcBody.bottom - p->m_rcBody.top;
             EXPECT_GE(feet, 0);  // on it, not through it
             EXPECT_LE(feet, 6);
         }}};
    Play(Ground(100, {{static_cast<std::uint32_t>(id), 300, 250, 40}}), 30, {}, checks);  // 40: it stays
}

INSTANTIATE_TEST_SUITE_P(DemoMachinesInPlay, DemoPlatformInPlay,
                         ::testing::Values(77, 99, 100, 112, 117, 129, 130, 133, 272, 273, 274, 275, 276, 277),
                         [](const ::testing::TestParamInfo<int>& info) { return "type" + std::to_string(info.param); });

// The gates and the trap fall onto the floor with the points of their spikes on it.
TEST_F(DemoMachinesInPlay, CrushersComeDownOnTheFloor) {
    WatchHeroes();
    std::vector<datawriter::Placement> placed;
    for (const int id : {90, 262, 263}) {
        Demo(id);
        placed.push_back({static_cast<std::uint32_t>(id), 250 + 120 * static_cast<int>(placed.size()), 40, 2});
    }
    Play(Ground(100, placed), 150, {}, {});
    for (const int id : {90, 262, 263}) {
        SCOPED_TRACE(RowOf(id)->name);
        const CKZObject* o = First(id);
        EXPECT_EQ(o->m_rcBody.bottom, kFloorTop);
        EXPECT_EQ(o->m_rcFrame.bottom, kFloorTop);
        EXPECT_EQ(o->m_rcAttack.bottom, kFloorTop);
    }
}

}  // namespace
