// The demo's sprites of the magic: every action the spells take, with the frames their code acts
// on; and played, each spell comes where the casts put it and can be seen there: the chains'
// members centred back onto the screen, the wave and its sea, the angel's sky and feathers, the
// dragons' fire from their mouths.
#include "objects/kit/Contact.h"
#include "tests/objects/magic/MagicWorld.h"
#include "tools/datawriter/DemoSprites.h"
#include "tools/datawriter/DemoStage.h"

#include <set>

namespace {

using namespace kztest;

int Frames(const datawriter::SpriteSet& set, const std::string& name, int action) {
    const auto type = set.find(name);
    if (type == set.end()) return 0;
    const auto spec = type->second.find(action);
    return spec == type->second.end() ? 0 : static_cast<int>(spec->second.frames.size());
}

TEST(MagicDemoSprites, EverySpellTakesItsActionsAndReachesItsFrames) {
    const datawriter::SpriteSet set = datawriter::DemoMagicSprites();
    struct Row {
        int id;
        std::set<int> actions;
        int action, frames;     // that action has more than `frames` frames
        std::set<int> hitting;  // the frames of the default action with an attack box
    };
    const std::set<int> none;
    const Row rows[] = {
        {228, {5}, 5, 2, none},
        {229, {5}, 5, 0, none},
        {230, {5}, 5, 2, none},
        {231, {5}, 5, 10, none},
        {232, {5}, 5, 0, none},
        {233, {5}, 5, 4, none},
        {234, {5}, 5, 10, {5, 6, 7, 8, 9}},
        {166, {3, 13}, 3, 0, {0, 1, 2, 3}},
        {173, {5}, 5, 0, none},
        {235, {5}, 5, 0, none},
        {236, {5}, 5, 0, none},
        {237, {5}, 5, 0, none},
        {238, {5}, 5, 0, none},
        {239, {5}, 5, 0, none},
        {240, {5}, 5, 0, none},
        {221, {5}, 5, 7, none},
        {222, {5}, 5, 0, none},
        {220, {5}, 5, 0, none},
        {223, {5}, 5, 0, none},
        {224, {5}, 5, 0, none},
        {225, {5}, 5, 0, none},
        {226, {5}, 5, 0, none},
        {227, {5}, 5, 0, none},
        {183, {1, 3}, 1, 3, none},
        {184, {1, 3}, 1, 3, none},
        {185, {1, 3}, 1, 10, none},
        {215, {1, 3}, 1, 10, none},
        {186, {3}, 3, 3, none},
        {188, {3}, 3, 3, none},
        {190, {3}, 3, 3, none},
        {216, {3}, 3, 3, none},
        {187, {3, 13}, 3, 6, {0, 1, 2, 3, 4, 5, 6}},
        {189, {3, 13}, 3, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
        {191, {3, 13}, 3, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {217, {3, 13}, 3, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {197, {5}, 5, 0, none},
    };
    EXPECT_EQ(set.size(), std::size(rows));
    for (const Row& r : rows) {
        const TypeRow& row = *RowOf(r.id);
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(set.count(row.name));
        std::set<int> drawn;
        for (const auto& [action, spec] : set.at(row.name)) drawn.insert(action);
        EXPECT_EQ(drawn, r.actions);
        EXPECT_TRUE(drawn.count(row.defaultAction));
        EXPECT_GT(Frames(set, row.name, r.action), r.frames);
        for (const auto& [action, spec] : set.at(row.name))
            for (std::size_t f = 0; f < spec.frames.size(); ++f) {
                const datawriter::SpriteFrameSpec& frame = spec.frames[f];
                SCOPED_TRACE(testing::Message() << "action " << action << " frame " << f);
                EXPECT_EQ(frame.pixels.size(), static_cast<std::size_t>(frame.width * frame.height));
                const bool hits = action == r.action && r.hitting.count(static_cast<int>(f));
                EXPECT_EQ(frame.attackLetter != 'X', hits);
            }
    }
}

// The demo's stage part takes them: whichever hero is played there, its spells show.
TEST(MagicDemoSprites, TheDemoStageTakesThem) {
    datawriter::StagePart part;
    std::string error;
    ASSERT_TRUE(datawriter::DemoStagePart1(&SpawnsOf, part, error)) << error;
    for (const auto& [name, actions] : datawriter::DemoMagicSprites()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(part.sprites.count(name));
        EXPECT_EQ(part.sprites.at(name).size(), actions.size());
    }
}

// The spells played with the demo's sprites of the heroes, shots, effects and magic.
class MagicDemoPlayed : public MagicWorld {
protected:
    static constexpr int kDemoFeet = 140;  // the demo heroes' feet lie 140 below their position

    void Cast(int part, int hero, int steps, const std::function<void(int)>& each = nullptr) {
        PartSpec spec = CastPart(part, hero);
        datawriter::SpriteSet set = datawriter::DemoHeroSprites();
        for (const datawriter::SpriteSet& more :
             {datawriter::DemoShotSprites(), datawriter::DemoEffectSprites(), datawriter::DemoMagicSprites()})
            set.insert(more.begin(), more.end());
        for (auto& [id, type] : TestTypes()) {
            const auto it = set.find(type.name);
            if (it == set.end()) continue;
            type.sprite = datawriter::SpriteSpec{};
            type.actions = it->second;
        }
        for (datawriter::Placement& p : spec.game) p.y = kFloorY - kDemoFeet;
        ForgetSpies();
        Load(spec);
        Step(3, {.animate = true});
        Hold(1, CMD_SPECIAL);
        Step(1, {.animate = true});
        Hold(1, 0);
        for (int step = 1; step <= steps; ++step) {
            Step(1, {.animate = true});
            if (each) each(step);
        }
    }
    int Made(int type) { return static_cast<int>(OfType(type).size()); }
    // Where an object's picture lies on the screen.
    RECT Picture(const CKZObject* o) {
        const RECT& view = stage->m_rcView[LIST_GAME];
        return RECT{o->m_rcFrame.left - view.left, o->m_rcFrame.top - view.top, o->m_rcFrame.right - view.left,
                    o->m_rcFrame.bottom - view.top};
    }
};

TEST_F(MagicDemoPlayed, TheChainsComeOntoTheScreenAndGo) {
    struct Row {
        int part, seed, column, end;
    };
    for (const Row& r : {Row{1, 228, 229, 230}, Row{7, 231, 232, 233}}) {
        SCOPED_TRACE(r.part);
        std::set<int> columnBottoms;
        Cast(r.part, kTavro, 300, [&](int) {
            for (CKZObject* o : OfType(r.column))
                if (o->m_bActive && o->m_bInView) columnBottoms.insert(Picture(o).bottom);
        });
        EXPECT_EQ(Made(r.seed), 4);
        EXPECT_EQ(Made(r.column), 4);
        EXPECT_EQ(Made(r.end), 4);
        EXPECT_EQ(Active(r.seed) + Active(r.column) + Active(r.end), 0);
        // The columns stand on the bottom of the screen where the seeds were.
        ASSERT_FALSE(columnBottoms.empty());
        for (int bottom : columnBottoms) {
            EXPECT_GE(bottom, 400);
            EXPECT_LE(bottom, 480);
        }
    }
}

TEST_F(MagicDemoPlayed, TheLightningTheIceTheWaveAndTheAngel) {
    Cast(3, kTavro, 220);
    EXPECT_EQ(Made(TYPE_TAVRO_LIGHTNING), 5);
    EXPECT_EQ(Active(TYPE_TAVRO_LIGHTNING), 1);  // beyond the screen
    for (CKZObject* o : OfType(TYPE_TAVRO_LIGHTNING))
        if (!o->m_bActive) {
            EXPECT_LE(Picture(o).top, 0);  // from the top of the screen
        }

    Cast(5, kTavro, 150);
    EXPECT_EQ(Made(TYPE_TAVRO_ICE1), 24);

    bool hidden = false, covered = false;
    Cast(9, kTavro, 400, [&](int step) {
        hidden |= Hidden();
        if (step != 40) return;
        // The sea's strips cover the screen from side to side and from top to bottom.
        std::vector<bool> across(640, false);
        for (CKZObject* strip : OfType(TYPE_TAVRO_WATER_BACK)) {
            const RECT p = Picture(strip);
            EXPECT_LE(p.top, 0);
            EXPECT_GE(p.bottom, 480);
            for (int x = std::max<int>(p.left, 0); x < std::min<int>(p.right, 640); ++x)
                across[static_cast<std::size_t>(x)] = true;
        }
        covered = std::all_of(across.begin(), across.end(), [](bool b) { return b; });
        EXPECT_EQ(Active(TYPE_TAVRO_WATER1), 1);
        EXPECT_EQ(Active(TYPE_TAVRO_WATER_BACK), 22);
    });
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(covered);
    EXPECT_GT(Made(TYPE_TAVRO_DROPWATER5), 90);
    EXPECT_TRUE(Shown());

    int feathers = 0, flown = 0;
    Cast(13, kTavro, 420);
    for (int id = TYPE_TAVRO_ANGELFEATHER1; id <= TYPE_TAVRO_ANGELFEATHER5; ++id)
        for (CKZObject* f : OfType(id)) {
            ++feathers;
            flown += f->m_fScale >= 0.4f ? 1 : 0;  // it flew two steps or more in the middle of the screen
        }
    EXPECT_GT(feathers, 90);
    EXPECT_GT(flown, feathers / 3);
    EXPECT_EQ(Made(TYPE_TAVRO_ANGEL_BACK), 17);
    EXPECT_TRUE(Shown());
}

// The dragon's flash and fire come out of its mouth: in front of it, whichever way it faces.
TEST_F(MagicDemoPlayed, TheDragonsFireComesFromItsMouth) {
    for (int part : {1, 5, 9, 13}) {
        SCOPED_TRACE(part);
        std::set<const CKZObject*> seen;
        const auto watch = [&](int) {
            for (int type : {186, 188, 190, 216})
                for (CKZObject* flash : OfType(type)) {
                    if (!seen.insert(flash).second) continue;
                    const CKZObject* dragon = flash->m_pOwner;
                    const RECT f = Picture(flash), d = Picture(dragon);
                    const int middle = (f.left + f.right) / 2, dragonMiddle = (d.left + d.right) / 2;
                    // The dragon's picture faces right while it faces left.
                    if (dragon->m_byFacing == FACING_LEFT) {
                        EXPECT_GT(middle, dragonMiddle);
                    } else {
                        EXPECT_LT(middle, dragonMiddle);
                    }
                    EXPECT_GT((f.top + f.bottom) / 2, d.top);
                    EXPECT_LT((f.top + f.bottom) / 2, d.bottom);
                }
        };
        Cast(part, kBexil, 90, watch);  // the cast's ten frames over
        Hold(1, CMD_ATTACK);            // facing right: the dragon faces left
        Step(1, {.animate = true});
        Hold(1, 0);
        for (int step = 0; step < 40; ++step) {
            Step(1, {.animate = true});
            watch(step);
        }
        Hold(1, CMD_LEFT);
        Step(3, {.animate = true});
        Hold(1, CMD_ATTACK);  // facing left: the dragon faces right
        Step(1, {.animate = true});
        Hold(1, 0);
        for (int step = 0; step < 40; ++step) {
            Step(1, {.animate = true});
            watch(step);
        }
        EXPECT_EQ(seen.size(), 2u);
    }
}

}  // namespace
