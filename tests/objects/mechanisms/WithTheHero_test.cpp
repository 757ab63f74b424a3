// The mechanisms, platforms and crushers, drawn as the demo draws them, against the game's own
// hero: Tavro walking into a door stops at it, walking onto the jump pad is thrown up, standing
// on a belt is carried off, and a gate falling on him hurts him once and pushes him out.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "tests/objects/heroes/HeroWorld.h"
#include "tests/objects/support/MachineWorld.h"

#include <algorithm>

namespace {

using namespace kztest;

constexpr int kFloor = 448;
constexpr int kPad = 94, kBeltLCenter = 273, kGate2 = 263;

class WithTheHero : public HeroWorld {
protected:
    // Tavro alone at x 96 on the floor, and `placed` drawn with the demo sprites.
    PartSpec Part(const std::vector<datawriter::Placement>& placed) {
        Record().nHero[0] = kTavro;
        Record().nLives[0] = 9;
        Record().nLives[1] = -1;
        Record().nPlayers = 1;
        PartSpec part = FloorPart({}, 96, kFloor - kHeroFeet);
        for (const auto& p : placed) {
            Use(static_cast<int>(p.type));
            TakeDemoSprites(static_cast<int>(p.type));
            part.game.push_back(p);
        }
        return part;
    }
};

// Holding right, Tavro walks up to the closed door and no further: every step it pushes him back
// out and stops him.
TEST_F(WithTheHero, ADoorStopsTheHero) {
    int reached = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 200; ++s)
        checks.push_back({s, [&, s] {
                              const CKZObject* door = OfType(TYPE_DOOR)[0];
                              const int into = Hero1()->m_rcBody.right - door->m_rcBody.left;
                              EXPECT_LE(into, 20) << s;  // never through it
                              if (!reached && into > 0) reached = s;
                          }});
    Play(Part({{TYPE_DOOR, 300, kFloor - 160}}), 200, {{1, 1, CMD_RIGHT}}, checks, {.animate = true});
    EXPECT_GT(reached, 0);
    EXPECT_EQ(OfType(TYPE_DOOR)[0]->m_nY, kFloor - 160);  // it does not open by itself
}

// Walking onto the jump pad, Tavro is thrown far higher than he walks.
TEST_F(WithTheHero, TheJumpPadThrowsTheHeroUp) {
    int highest = kFloor, sprung = 0;
    std::vector<Check> checks;
    for (int s = 1; s <= 200; ++s)
        checks.push_back({s, [&, s] {
                              highest = std::min(highest, static_cast<int>(Hero1()->m_rcBody.bottom));
                              if (!sprung && OfType(kPad)[0]->m_nAction == ACTION_ATTACK) sprung = s;
                          }});
    // The pad standing on the floor in Tavro's way.
    Play(Part({{kPad, 200, kFloor - 40, 0}}), 200, {{1, 1, CMD_RIGHT}}, checks, {.animate = true});
    EXPECT_GT(sprung, 0);
    EXPECT_LT(highest, kFloor - 100);
}

// Standing still on a row of belts pushing left 10 pixels a step, Tavro is carried off to the left
// (from an x that no step lands on a seam between two belts, where neither would push him).
TEST_F(WithTheHero, ABeltCarriesTheHeroOff) {
    std::vector<datawriter::Placement> belts;
    for (int i = 0; i < 6; ++i) belts.push_back({kBeltLCenter, 64 + 64 * i, kFloor - 8, 5});
    int x0 = 0;
    const std::vector<Check> checks = {{2, [&] { x0 = Hero1()->m_nX; }},
                                       {12, [&] { EXPECT_EQ(Hero1()->m_nX, x0 - 100); }}};
    PartSpec part = Part(belts);
    for (auto& p : part.game)
        if (p.type == kTavro) p.x = 302;
    Play(part, 12, {}, checks, {.animate = true});
}

// A gate falling onto Tavro hurts him once (1 hit point, then he is invincible), pushes him out
// from under it, and comes down onto the floor.
TEST_F(WithTheHero, AGateFallingOnTheHero) {
    std::vector<Check> checks;
    for (int s = 1; s <= 300; ++s)
        checks.push_back({s, [&, s] { EXPECT_GE(Hero1()->m_nHP, 6) << s; }});
    // Hanging 40 pixels above his head, over him; it stays down once it has landed.
    Play(Part({{kGate2, 80, kFloor - kHeroFeet - 40 - 160, 2}}), 300, {}, checks, {.animate = true});
    const CKZObject* gate = OfType(kGate2)[0];
    EXPECT_EQ(Hero1()->m_nHP, 6);
    EXPECT_EQ(gate->m_rcBody.bottom, kFloor);
    EXPECT_FALSE(kit::BodiesMeet(gate, Hero1()));
}

}  // namespace
