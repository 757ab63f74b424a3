// The enemies against the game's own heroes: an arrow and a spear hurt Tavro by the hero's own
// rules; Tavro walks up to the first stage's mid-boss, wakes it, shoots it down and the part is
// cleared.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "stage/hud/CKZStageInterface.h"
#include "tests/objects/heroes/HeroWorld.h"

namespace {

using namespace kztest;

constexpr int kFloor = 448;

class WithHeroes : public HeroWorld {
protected:
    // A ground enemy `height` pixels tall (its y within 64 of a hero's), its blows reaching 100
    // pixels ahead of its frame.
    void Tall(int id, int height) {
        Use(id);
        Spec(id).sprite = LetterSheet(48, height);
        datawriter::SpriteSpec attack = LetterSheet(48, height);
        for (auto& frame : attack.frames) frame.attack = datawriter::SpriteBox{-100, 0, 48, height};
        Spec(id).actions[ACTION_ATTACK] = attack;
    }
    PartSpec Part(std::vector<datawriter::Placement> placed, int number = 1) {
        Record().nHero[0] = kTavro;
        Record().nLives[0] = 9;
        Record().nLives[1] = -1;
        Record().nPlayers = 1;
        PartSpec part = FloorPart({}, 96, kFloor - kHeroFeet);
        part.number = number;
        for (const auto& p : placed) part.game.push_back(p);
        return part;
    }
};

// The archer's arrow flies into Tavro: the arrow dies, Tavro loses a hit point, is hurt and
// invincible; a spearman's blow (its attack box) hurts him the same way.
TEST_F(WithHeroes, ArrowsAndBlowsHurtTheHero) {
    for (int id : {TYPE_ARCHER, TYPE_SPEARMEN}) {
        SCOPED_TRACE(id);
        Tall(id, 160);
        int hurtAt = 0, hp = 0;
        std::vector<Check> checks;
        for (int s = 1; s <= 300; ++s)
            checks.push_back({s, [&, s] {
                                  CKZObject* hero = stage->m_pHero1;
                                  if (!hurtAt && hero->m_nHP < 7) {
                                      hurtAt = s;
                                      hp = hero->m_nHP;
                                      EXPECT_TRUE(kit::InAction(hero, ACTION_DAMAGED) ||
                                                  kit::InAction(hero, ACTION_ST_DAMAGED) ||
                                                  kit::InAction(hero, ACTION_ST_DAMAGED_EFFECT));
                                      EXPECT_GT(hero->m_nInvincible, 90);
                                  }
                              }});
        Play(Part({{static_cast<std::uint32_t>(id), id == TYPE_ARCHER ? 360 : 200, 200}}), 300, {}, checks,
             {.animate = true});
        ASSERT_GT(hurtAt, 0);
        EXPECT_EQ(hp, 6);
        if (id == TYPE_ARCHER) {
            bool spent = false;
            for (CKZObject* arrow : OfType(TYPE_ARROW)) spent = spent || arrow->m_nHP < 0;
            EXPECT_TRUE(spent);
        }
    }
}

// Tavro walks toward Turvi; within 300 pixels it wakes and the battle begins; Tavro's cannon
// brings it down, it bursts and the part is cleared; 500 frames later the part ends.
TEST_F(WithHeroes, TavroBeatsTheFirstMidBoss) {
    Tall(TYPE_TURVI, 160);
    Spec(TYPE_TURVI).actions[ACTION_DEATH] = LetterSheet(48, 160, 100, 8);  // it bursts at frame 6
    CKZObject* turvi = nullptr;
    int woke = 0, died = 0;
    std::vector<Keys> keys = {{1, 1, CMD_RIGHT}};
    std::vector<Check> checks = {{1, [&] { turvi = OfType(TYPE_TURVI)[0]; }}};
    for (int s = 2; s <= 1400; ++s)
        checks.push_back({s, [&, s] {
                              if (!woke && turvi->m_bState) {
                                  woke = s;
                                  EXPECT_LE(turvi->m_nScreenX - stage->m_pHero1->m_nScreenX, 300);
                                  turvi->m_nHP = 3;  // a short fight
                              }
                              if (!died && turvi->m_nHP < 0) died = s;
                          }});
    // Walk until it wakes, then shoot: the attack key pressed and let go.
    for (int s = 120; s < 1000; s += 8) {
        keys.push_back({s, 1, CMD_ATTACK});
        keys.push_back({s + 4, 1, 0});
    }
    ExitCalls() = 0;
    Play(Part({{TYPE_TURVI, 700, 200}}), 1400, keys, checks, {.animate = true});
    ASSERT_GT(woke, 0);
    ASSERT_LT(woke, 120);
    ASSERT_GT(died, woke);
    EXPECT_EQ(stage->m_bVictory, 1);
    EXPECT_EQ(turvi->m_bActive, 0);
    EXPECT_EQ(MadeSince(0, TYPE_PANG).size(), 1u);
    EXPECT_EQ(ExitCalls(), 1);
}

}  // namespace
