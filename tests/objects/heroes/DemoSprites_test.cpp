// The demo's sprites of the heroes, their shots and the effects: every action the code asks for
// is there with the frames it counts on, and played on a part the shots leave the heroes where
// they should.
#include "objects/heroes/HeroTraits.h"
#include "objects/kit/Contact.h"
#include "tests/objects/heroes/HeroWorld.h"
#include "tools/datawriter/DemoSprites.h"

#include <set>

namespace {

using namespace kztest;

int Count(const datawriter::SpriteSet& set, const char* name, int action) {
    const auto type = set.find(name);
    if (type == set.end()) return 0;
    const auto spec = type->second.find(action);
    return spec == type->second.end() ? 0 : static_cast<int>(spec->second.frames.size());
}

TEST(DemoSprites, TheHeroesHaveEveryFrameTheirStepCountsOn) {
    const datawriter::SpriteSet set = datawriter::DemoHeroSprites();
    for (const HeroTraits& t : kHeroTraits) {
        const TypeRow& row = *RowOf(t.id);
        SCOPED_TRACE(row.name);
        std::set<int> actions = {2, 4, 6, 8, 10, 12, 14, 18, 28, 30, 32, 34};
        if (t.id == kSorrin) actions.insert(16);  // his magic gives him special attacks
        std::set<int> drawn;
        for (const auto& [action, spec] : set.at(row.name)) drawn.insert(action);
        EXPECT_EQ(drawn, actions);
        EXPECT_GT(Count(set, row.name, 2), t.shotTo);
        EXPECT_GT(Count(set, row.name, 12), t.land + 1);  // a frame to rise from after the landing
        EXPECT_GT(Count(set, row.name, 14), t.deathFrame);
        EXPECT_GE(Count(set, row.name, 8), 9);  // a cast runs to its frame 8
        EXPECT_GE(Count(set, row.name, 30), 3);
        for (const auto& [action, spec] : set.at(row.name))
            for (std::size_t f = 0; f < spec.frames.size(); ++f) {
                const datawriter::SpriteFrameSpec& frame = spec.frames[f];
                SCOPED_TRACE(testing::Message() << "action " << action << " frame " << f);
                EXPECT_EQ(frame.pixels.size(), static_cast<std::size_t>(frame.width * frame.height));
                EXPECT_EQ(frame.bodyLetter, 'B');
                // Tavro and Bexil hit with their shots, Sorrin with his blows: in his frames that fire.
                const bool firing = action == 2 && static_cast<int>(f) >= t.shotFrom && static_cast<int>(f) <= t.shotTo;
                if (t.id != kSorrin) {
                    EXPECT_EQ(frame.attackLetter, 'X');
                } else if (firing) {
                    EXPECT_EQ(frame.attackLetter, 'A');
                }
            }
    }
}

TEST(DemoSprites, ShotsAndEffectsTakeTheirActionsAndReachTheirEnds) {
    datawriter::SpriteSet set = datawriter::DemoShotSprites();
    const datawriter::SpriteSet effects = datawriter::DemoEffectSprites();
    set.insert(effects.begin(), effects.end());
    struct Row {
        int id;
        std::set<int> actions;
    };
    const Row rows[] = {
        {181, {3, 13}}, {182, {3}}, {195, {3, 13}}, {196, {3, 13}}, {198, {3}}, {199, {3}}, {167, {5}}, {180, {5}},
        {163, {3, 5}},  {164, {3, 5}}, {165, {3, 5}}, {161, {5}}, {157, {5}}, {169, {5}}, {192, {5}}, {168, {5}},
        {201, {5}},     {162, {5}},    {155, {5}},    {212, {5}}, {211, {5}}, {213, {5}},
    };
    EXPECT_EQ(set.size(), std::size(rows));
    for (const Row& r : rows) {
        const TypeRow& row = *RowOf(r.id);
        SCOPED_TRACE(row.name);
        std::set<int> drawn;
        for (const auto& [action, spec] : set[row.name]) drawn.insert(action);
        EXPECT_EQ(drawn, r.actions);
        EXPECT_TRUE(drawn.count(row.defaultAction));
        // An animation that ends itself at a frame has that frame; the notes' variant is a speed.
        if (row.variant > 0 && !(r.id >= 163 && r.id <= 165)) {
            EXPECT_GT(Count(set, row.name, row.defaultAction), row.variant);
        }
        for (const auto& [action, spec] : set[row.name])
            for (const datawriter::SpriteFrameSpec& frame : spec.frames) {
                // What hits shows an attack box while it flies; a burst and an effect none.
                const bool hits = row.category == CATEGORY_HERO_ATTACK && action != ACTION_DEATH;
                EXPECT_EQ(frame.attackLetter != 'X', hits) << "action " << action;
            }
    }
}

// The demo sprites played: the shots leave the heroes from their weapons and fly.
class DemoSpritesPlayed : public HeroWorld {
protected:
    void UseDemoSprites() {
        datawriter::SpriteSet set = datawriter::DemoHeroSprites();
        for (const datawriter::SpriteSet& more : {datawriter::DemoShotSprites(), datawriter::DemoEffectSprites()})
            set.insert(more.begin(), more.end());
        for (int id : {kTavro, kBexil, kSorrin}) Use(id);
        for (auto& [id, spec] : TestTypes()) {
            const auto it = set.find(spec.name);
            if (it == set.end()) continue;
            spec.sprite = datawriter::SpriteSpec{};
            spec.actions = it->second;
        }
    }
};

TEST_F(DemoSpritesPlayed, ShotsLeaveTheHeroesFromTheirWeapons) {
    constexpr int kFloorTop = 448, kHeroFeet = 140;  // the demo heroes' feet are 140 below their position
    struct Row {
        const char* name;
        int hero, shot;
    };
    const Row rows[] = {{"Tavro's cannon ball", kTavro, 181}, {"Bexil's bird", kBexil, 195}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UseDemoSprites();
        Record().nHero[0] = r.hero;
        Record().nHero[1] = r.hero == kTavro ? kBexil : kTavro;
        PartSpec part;
        part.rows = std::vector<std::string>(14, std::string(40, '.'));
        part.rows.push_back(std::string(40, '='));
        part.legend['='] = Floor();
        for (int id : {kTavro, kBexil, kSorrin})
            part.game.push_back({static_cast<std::uint32_t>(id), 200 + 100 * (id - 1), kFloorTop - kHeroFeet});
        Load(part);
        CKZObject* hero = Hero1();
        Step(3, {.animate = true});
        EXPECT_EQ(hero->m_rcBody.bottom, kFloorTop);  // standing on the floor
        Hold(1, CMD_ATTACK);
        Step(1, {.animate = true});
        Hold(1, 0);
        CKZObject* shot = nullptr;
        for (int step = 0; step < 20 && !shot; ++step) {
            Step(1, {.animate = true});
            if (!OfType(r.shot).empty()) shot = OfType(r.shot)[0];
        }
        ASSERT_NE(shot, nullptr);
        // It leaves from the hero's chest, in front of it, and flies on forward.
        EXPECT_GT(shot->m_nY, hero->m_rcBody.top);
        EXPECT_LT(shot->m_nY, hero->m_rcBody.bottom - 40);
        EXPECT_GE(shot->m_nX, hero->m_nX - 8);
        EXPECT_LT(shot->m_nX, hero->m_nX + 60);
        const int x = shot->m_nX;
        Step(5, {.animate = true});
        EXPECT_EQ(shot->m_bActive, 1);
        EXPECT_FALSE(kit::InAction(shot, ACTION_DEATH));
        EXPECT_GT(shot->m_nX, x + 20);
    }
}

}  // namespace
