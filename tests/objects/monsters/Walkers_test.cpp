// The walkers: they patrol toward their target hero in legs, at a speed by the parity of their
// serial number, and strike when the hero is close across the screen and within 64 pixels down,
// waiting out their cooldown between blows; the mummy throws its poison, the scorpion backs off
// from a hero's blow, and each explodes when killed.
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "platform/Platform.h"
#include "tests/objects/support/EnemyWorld.h"

namespace {

using namespace kztest;

class Walkers : public EnemyWorld {
protected:
    void LoadPart() {
        WatchHeroes();
        PartSpec part = Ground(100, {});
        for (const WalkerRule& r : kWalkers) part.declared.insert(static_cast<std::uint32_t>(r.id));
        Load(part);
    }
};

enum Does { Strikes, Holds, Walks, Waits };

TEST_F(Walkers, DecideByRangeCooldownAndFrame) {
    LoadPart();
    struct Row {
        const char* name;
        int id, dx, dy, life, frame;
        Does does;
        int lifeAfter;
    };
    const Row rows[] = {
        {"a spearman strikes at 90", 4, 90, 0, 0, 0, Strikes, 0},
        {"...and 64 down", 4, 90, 64, 0, 0, Strikes, 0},
        {"...not 65 down", 4, 90, 65, 0, 0, Walks, 0},
        {"...nor at 91", 4, 91, 0, 0, 0, Walks, 0},
        {"a swordman strikes at 70", 5, 70, 0, 0, 0, Strikes, 0},
        {"...walks at 71", 5, 71, 0, 0, 0, Walks, 0},
        {"a covra strikes at 100 when its cooldown is over", 15, 100, 0, 1, 0, Strikes, 50},
        {"...stands still while it runs", 15, 100, 0, 5, 0, Holds, 4},
        {"...out of range before frame 6 it waits", 15, 101, 0, 0, 5, Waits, 0},
        {"...and walks from frame 6", 15, 101, 0, 0, 6, Walks, 0},
        {"a lumba strikes at 120", 34, 120, 0, 0, 0, Strikes, 100},
        {"...walks at 121", 34, 121, 0, 0, 0, Walks, 0},
        {"a scorpion strikes at 100", 20, 100, 0, 0, 0, Strikes, 80},
        {"...holds during its cooldown", 20, 50, 0, 80, 0, Holds, 79},
        {"a mummy strikes at 150", 30, 150, 0, 0, 0, Strikes, 100},
        {"...walks at 151", 30, 151, 0, 0, 0, Walks, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const WalkerRule& rule = WalkerRuleOf(r.id);
        CKZObject* self = Facing(r.id, r.dx, r.dy);
        self->m_nLife = r.life;
        self->m_nFrame = r.frame;
        Call(self, Hero());
        EXPECT_EQ(self->m_nLife, r.lifeAfter);
        EXPECT_EQ(self->m_byFacing, FACING_LEFT);  // turned to the hero
        // Its speed factor given back after the step: 3.0 for the spearman and the swordman, else 0.
        EXPECT_EQ(self->m_fSpeedFactor, r.id == 4 || r.id == 5 ? 3.0f : 0.0f);
        switch (r.does) {
            case Strikes:
                EXPECT_EQ(self->m_byCommand, CMD_ATTACK);
                EXPECT_EQ(self->m_nAction, ACTION_ATTACK);
                break;
            case Holds:
            case Waits:
                EXPECT_EQ(self->m_byCommand, 0);
                EXPECT_EQ(self->m_nAction, ACTION_MOVE);
                EXPECT_EQ(self->m_nWalkCounter, 0);
                EXPECT_EQ(self->m_nHSpeed, 0);
                break;
            case Walks: {
                // A leg to the left toward the hero, at the speed of its serial's parity.
                EXPECT_EQ(self->m_byCommand, CMD_LEFT);
                EXPECT_EQ(self->m_nWalkCounter, -rule.leg);
                const float speed = self->m_nSerial % 2 ? rule.slow : rule.fast;
                EXPECT_EQ(self->m_nHSpeed, -static_cast<int>(speed));
                break;
            }
        }
    }
}

// A stunned walker does nothing of its own (its death: MonsterValues_test).
TEST_F(Walkers, StunnedDoNothing) {
    LoadPart();
    for (const WalkerRule& rule : kWalkers) {
        SCOPED_TRACE(rule.id);
        CKZObject* stunned = Facing(rule.id, 10, 0);
        stunned->m_nStun = 5;
        stunned->m_nLife = 3;
        Call(stunned, Hero());
        EXPECT_EQ(stunned->m_nLife, 3);
        EXPECT_EQ(stunned->m_nAction, ACTION_MOVE);
    }
}

// The mummy's poison leaves once, on the second frame of its attack, on the side it faces.
TEST_F(Walkers, TheMummyThrowsItsPoisonOncePerAttack) {
    LoadPart();
    struct Row {
        int action, frame;
        BYTE facing;
        bool once;
        int thrown;  // x of the poison from the mummy's, or 0 for none
    };
    const Row rows[] = {
        {ACTION_ATTACK, 1, FACING_LEFT, false, 50},  {ACTION_ATTACK + 1, 1, FACING_RIGHT, false, 200},
        {ACTION_ATTACK, 1, FACING_LEFT, true, 0},    {ACTION_ATTACK, 2, FACING_LEFT, false, 0},
        {ACTION_MOVE, 1, FACING_LEFT, false, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.action << " " << r.frame << " " << r.once);
        // Out of range it walks toward the hero, which does not break off its attack.
        CKZObject* mummy = Facing(30, r.facing == FACING_RIGHT ? -400 : 400, 0);
        mummy->m_nAction = r.action;
        mummy->m_nFrame = r.frame;
        mummy->m_bOnce = r.once;
        const DWORD before = stage->CountList(MAP_GAME);
        ForgetSpies();
        Call(mummy, Hero());
        const std::vector<CKZObject*> poison = MadeSince(before, TYPE_MUMMY_POISON);
        ASSERT_EQ(poison.size(), r.thrown ? 1u : 0u);
        EXPECT_EQ(mummy->m_bOnce, r.thrown || (r.once && r.frame == 1 && r.action != ACTION_MOVE) ? 1 : 0);
        if (!r.thrown) continue;
        EXPECT_EQ(SoundIds(), std::vector<int>{115003});
        EXPECT_EQ(poison[0]->m_byFacing, r.facing);
        EXPECT_EQ(poison[0]->m_nSpawnX - 8, mummy->m_nX + r.thrown);  // placed, then centred
    }
}

// A scorpion backs off 4 pixels a step from a hero striking within 150 pixels, 1 to 4 steps.
TEST_F(Walkers, TheScorpionBacksOffFromABlow) {
    LoadPart();
    struct Row {
        const char* name;
        int heroAction, apart, dodging;
        BYTE facing;
        bool drawn;  // a new dodge is drawn
        int dodgingAfter, push;
    };
    const Row rows[] = {
        {"a blow 149 pixels away", ACTION_ATTACK, 149, 0, FACING_LEFT, true, -1, 4},
        {"...from its right side", ACTION_ATTACK + 1, -149, 0, FACING_RIGHT, true, -1, -4},
        {"150 away: too far", ACTION_ATTACK, 150, 0, FACING_LEFT, false, 0, 0},
        {"no blow", ACTION_READY, 20, 0, FACING_LEFT, false, 0, 0},
        {"still backing off", ACTION_READY, 20, 3, FACING_LEFT, false, 2, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Close on the screen, its cooldown holding it still; the blow `apart` away in the world.
        CKZObject* scorpion = Facing(20, r.apart > 0 ? 50 : -50, 0);
        Hero()->m_nX = scorpion->m_nX - r.apart;
        scorpion->m_nLife = 40;
        scorpion->m_nSPSteps = r.dodging;
        Hero()->m_nAction = r.heroAction;
        crt::srand(77);
        const int drawn = crt::rand() % 4 + 1;
        crt::srand(77);
        Call(scorpion, Hero());
        EXPECT_EQ(scorpion->m_byFacing, r.facing);
        EXPECT_EQ(scorpion->m_nSPSteps, r.drawn ? drawn - 1 : r.dodgingAfter);
        EXPECT_EQ(scorpion->m_nHSpeed, r.push);
    }
}

// In a part: every walker patrols toward the hero in legs, then stands in range and strikes,
// its blows waiting out its cooldown, and the hero feels them.
TEST_F(Walkers, PatrolThenStrikeInAPart) {
    WatchHeroes();
    for (const WalkerRule& rule : kWalkers) {
        SCOPED_TRACE(rule.id);
        reactedTo.clear();
        if (rule.walkFrom) {  // it walks from a late frame of whatever it does: give it late frames
            Frames(rule.id, ACTION_MOVE, rule.walkFrom + 2);
            Frames(rule.id, ACTION_READY, rule.walkFrom + 2);
        }
        Reach(rule.id, 200);
        struct Seen {
            int x, walk, action;
        };
        std::vector<Seen> seen;
        std::vector<Check> checks;
        // A covra walks only two frames in eight: it starts nearer and has longer.
        const int steps = rule.walkFrom ? 900 : 500;
        const std::int32_t from = rule.walkFrom ? 232 : 592;
        for (int s = 1; s <= steps; ++s)
            checks.push_back({s, [&] {
                                  const CKZObject* w = First(rule.id);
                                  seen.push_back({w->m_nX, w->m_nWalkCounter, w->m_nAction});
                              }});
        Play(Ground(40, {{static_cast<std::uint32_t>(rule.id), from, 392}}), steps, {}, checks, {.animate = true});
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(steps));
        const CKZObject* walker = First(rule.id);
        const int speed = static_cast<int>(walker->m_nSerial % 2 ? rule.slow : rule.fast);
        // Legs of L steps: the counter starts a leg at -L (the hero is to the left) and counts
        // toward 0 one walking step at a time; at 0 the next leg starts. A covra counts only on
        // the steps it walks, a walker in range not at all.
        int legs = 0;
        for (std::size_t i = 1; i < seen.size(); ++i) {
            const int was = seen[i - 1].walk, now = seen[i].walk;
            if (now == -rule.leg && was == 0) ++legs;
            else
                EXPECT_TRUE(now == was || now == was + 1) << i << ": " << was << " -> " << now;
        }
        EXPECT_GE(legs, rule.walkFrom ? 1 : 2);
        // Walking: `speed` pixels a step (a covra only on its late frames). The first two steps
        // find it out of view, then falling onto the floor.
        int walked = 0, still = 0;
        for (std::size_t i = 2; i < (rule.walkFrom ? 120u : 60u); ++i) {
            const int d = seen[i - 1].x - seen[i].x;
            EXPECT_TRUE(d == 0 || d == speed) << i << ": " << d;
            walked += d;
            still += d == 0 ? 1 : 0;
        }
        EXPECT_GT(walked, 0);
        if (!rule.walkFrom) {
            EXPECT_EQ(still, 0);
        }
        // At the end it stands in range and strikes, the blows at least a cooldown apart.
        EXPECT_LE(walker->m_nX - Hero()->m_nX, rule.rangeX);
        std::vector<int> blows;
        for (std::size_t i = 1; i < seen.size(); ++i)
            if (seen[i].action == ACTION_ATTACK && seen[i - 1].action != ACTION_ATTACK)
                blows.push_back(static_cast<int>(i));
        ASSERT_GE(blows.size(), rule.cooldown ? 2u : 1u);  // without a cooldown it strikes on and on
        for (std::size_t i = 1; i < blows.size(); ++i) EXPECT_GE(blows[i] - blows[i - 1], rule.cooldown);
        EXPECT_GT(Reactions(rule.id), 0);  // the hero met its attack box
    }
}

}  // namespace
