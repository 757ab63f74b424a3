// The crushers: the two gates, which block like a door and crush a hero under them while they
// fall, and the falling trap, which carries whoever stands on it. All fall, stay down, rise and
// fall again.
#include "objects/crushers/Crushers.h"
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "tests/objects/support/MachineWorld.h"

#include <algorithm>

namespace {

using namespace kztest;

constexpr int kFirstGate = 90, kDowntrap = 262, kGate2 = 263;
constexpr int kLandingSound = 1183;

class Crushers : public MachineWorld {
protected:
    void LoadPart() { LoadWith({kFirstGate, kDowntrap, kGate2}); }
    // A crusher at (300, 200): its body box 64 by 128 from there, its attack box the 40 pixels
    // from 100 down (it reaches 12 pixels below its body).
    CKZObject* Block(int id) {
        CKZObject* o = Fresh(id, 300, 200);
        o->m_nX = 300;
        o->m_nY = 200;
        o->m_rcBody = RECT{300, 200, 364, 328};
        o->m_rcAttack = RECT{300, 300, 364, 340};
        o->m_cAttackLetter = 'A';
        return o;
    }
    // `o` at (x, y) with its body box 32 by 64 about x from y - 20.
    static void Put(CKZObject* o, int x, int y) {
        o->m_nX = x;
        o->m_nY = y;
        o->m_rcBody = RECT{x - 16, y - 20, x + 16, y + 44};
        o->m_cBodyLetter = 'B';
        o->m_bBlocked = 0;
    }
};

// Under the attack box of a falling crusher: pushed aside by a twentieth of the body boxes'
// overlap (the gates; the trap does not push), stopped and blocked, and a hero that is neither
// dying, invincible nor untouchable is hurt by the box's letter.
TEST_F(Crushers, CrushingWhatIsUnderIt) {
    LoadPart();
    struct Row {
        const char* name;
        int id;
        Who who;
        BYTE phase;
        char letter;     // the crusher's attack-box letter
        char bodyLetter; // other's
        int invincible, untouchable, action, hp;
        int dx;          // other's
        bool stopped;
        int actionAfter, hpAfter, invincibleAfter;
    };
    const Row rows[] = {
        {"a hero under a falling gate", kGate2, kHero, 0, 'A', 'B', 0, 0, ACTION_READY, 7, 1, true, ACTION_DAMAGED, 6, 200},
        {"the first gate too", kFirstGate, kHero, 0, 'A', 'B', 0, 0, ACTION_READY, 7, 1, true, ACTION_DAMAGED, 6, 200},
        {"letter S", kGate2, kHero, 0, 'S', 'B', 0, 0, ACTION_READY, 7, 1, true, ACTION_ST_DAMAGED_EFFECT, 6, 200},
        {"letter U", kFirstGate, kHero, 0, 'U', 'B', 0, 0, ACTION_READY, 7, 1, true, ACTION_ST_DAMAGED, 6, 200},
        {"at 0 it goes below", kGate2, kHero, 0, 'A', 'B', 0, 0, ACTION_READY, 0, 1, true, ACTION_DAMAGED, -1, 200},
        {"invincible: only pushed", kGate2, kHero, 0, 'A', 'B', 3, 0, ACTION_READY, 7, 1, true, ACTION_READY, 7, 3},
        {"untouchable: only pushed", kGate2, kHero, 0, 'A', 'B', 0, 2, ACTION_READY, 7, 1, true, ACTION_READY, 7, 0},
        {"dying: only pushed", kGate2, kHero, 0, 'A', 'B', 0, 0, ACTION_DEATH, 7, 1, true, ACTION_DEATH, 7, 0},
        {"an enemy: pushed, not hurt", kGate2, kAnEnemy, 0, 'A', 'B', 0, 0, ACTION_READY, 5, 1, true, ACTION_READY, 5, 0},
        {"rising: nothing", kGate2, kHero, 1, 'A', 'B', 0, 0, ACTION_READY, 7, 0, false, ACTION_READY, 7, 0},
        {"no body box: nothing", kGate2, kHero, 0, 'A', 'X', 0, 0, ACTION_READY, 7, 0, false, ACTION_READY, 7, 0},
        {"the trap hurts without a push", kDowntrap, kHero, 0, 'A', 'B', 0, 0, ACTION_READY, 7, 0, true, ACTION_DAMAGED, 6, 200},
        {"the trap stops an enemy", kDowntrap, kAnEnemy, 0, 'A', 'B', 0, 0, ACTION_READY, 5, 0, true, ACTION_READY, 5, 0},
        {"the trap lets a hero attack by", kDowntrap, kHeroShot, 0, 'A', 'B', 0, 0, ACTION_READY, 5, 0, false, ACTION_READY, 5, 0},
        {"and a harmful object", kDowntrap, kHarmful, 0, 'A', 'B', 0, 0, ACTION_READY, 5, 0, false, ACTION_READY, 5, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* crusher = Block(r.id);
        crusher->m_bState = r.phase;
        crusher->m_cAttackLetter = r.letter;
        crusher->m_nParam1 = 2;  // it stays where it is
        crusher->m_nLife = 0;
        CKZObject* other = Meet(r.who);
        Put(other, 320, 350);  // under the gate, its body box (304, 330)-(336, 394): 3 pixels aside
        other->m_cBodyLetter = r.bodyLetter;
        other->m_nInvincible = r.invincible;
        other->m_sUntouchable = static_cast<decltype(other->m_sUntouchable)>(r.untouchable);
        other->m_nAction = r.action;
        other->m_nHP = r.hp;
        other->m_nHSpeed = 40;
        Call(crusher, other);
        EXPECT_EQ(crusher->m_bContact, 1);
        EXPECT_EQ(other->m_nX - 320, r.dx * 3);
        EXPECT_EQ(other->m_nHSpeed, r.stopped ? 0 : 40);
        EXPECT_EQ(other->m_bBlocked, r.stopped ? 1 : 0);
        EXPECT_TRUE(kit::InAction(other, r.actionAfter)) << other->m_nAction;
        EXPECT_EQ(other->m_nHP, r.hpAfter);
        EXPECT_EQ(other->m_nInvincible, r.invincibleAfter);
    }
}

// The gates block like a door in both phases: pushed out sideways by a twentieth of the overlap
// and a pixel, or, jumping into it from below, down below it (the first gate also stops the
// jump). The trap blocks nobody: its top carries.
TEST_F(Crushers, TheGatesBlockTheTrapCarries) {
    LoadPart();
    struct Row {
        const char* name;
        int id;
        BYTE phase;
        int x, y, action;
        int dx, dy;
        int vspeed;
        BYTE blocked;
    };
    const Row rows[] = {
        {"against its right half", kGate2, 1, 350, 260, ACTION_READY, 1 + 1, 0, -300, 1},  // (364 - 334) / 20
        {"against its left half", kFirstGate, 1, 295, 260, ACTION_MOVE, -(0 + 1), 0, -300, 1},
        {"falling, it blocks too", kGate2, 0, 350, 250, ACTION_READY, 1 + 1, 0, -300, 1},
        {"jumping into it from below", kGate2, 1, 330, 320, ACTION_JUMP, 0, 28, -300, 0},  // 328 - 300
        {"the first gate stops the jump", kFirstGate, 1, 330, 320, ACTION_JUMP + 1, 0, 28, 0, 0},
        {"the trap: on its top", kDowntrap, 1, 330, 190, ACTION_READY, 0, -14, -300, 0},
        {"the trap: against its side", kDowntrap, 1, 350, 300, ACTION_READY, 0, 0, -300, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* crusher = Block(r.id);
        crusher->m_bState = r.phase;
        crusher->m_nParam1 = 2;
        Put(Hero(), r.x, r.y);
        Hero()->m_nAction = r.action;
        Hero()->m_nVSpeed = -300;
        Call(crusher, stage->m_pHero2);  // away from it, and not its target: it does not move
        Call(crusher, Hero());
        EXPECT_EQ(Hero()->m_nX - r.x, r.dx);
        EXPECT_EQ(Hero()->m_nY - r.y, r.dy);
        EXPECT_EQ(Hero()->m_nVSpeed, r.vspeed);
        EXPECT_EQ(Hero()->m_bBlocked, r.blocked);
    }
}

// The phases, in the target's calls: a fall of 2, 10, then 14 pixels a step by the timer (the
// trap 4, its timer 2), ended on the floor or past 400; a rise of 1 pixel a step to 301 (first
// parameter 1) or 321 (0), a hold to the gate's limit, and a fall again; any other parameter
// stays down.
TEST_F(Crushers, FallingRisingAndHolding) {
    LoadPart();
    struct Row {
        int id, p;
        BYTE phase;
        int timer;
        bool grounded;
        int dy;
        BYTE phaseAfter;
        int timerAfter;
    };
    const Row rows[] = {
        {kGate2, 1, 0, 0, false, 2, 0, 2},        {kGate2, 1, 0, 100, false, 2, 0, 102},
        {kGate2, 1, 0, 101, false, 10, 0, 111},   {kGate2, 1, 0, 200, false, 10, 0, 210},
        {kFirstGate, 1, 0, 201, false, 14, 0, 215}, {kFirstGate, 1, 0, 400, false, 14, 0, 414},
        {kGate2, 1, 0, 401, false, 0, 1, 0},      {kGate2, 1, 0, 7, true, 0, 1, 0},  // on the floor
        {kGate2, 1, 1, 0, true, -1, 1, 1},        {kGate2, 1, 1, 300, false, -1, 1, 301},
        {kGate2, 1, 1, 301, false, 0, 1, 302},    {kGate2, 1, 1, 360, false, 0, 1, 361},
        {kGate2, 1, 1, 361, false, 0, 0, 0},      {kGate2, 0, 1, 320, false, -1, 1, 321},
        {kGate2, 0, 1, 321, false, 0, 1, 322},    {kGate2, 0, 1, 340, false, 0, 1, 341},
        {kGate2, 0, 1, 341, false, 0, 0, 0},      {kFirstGate, 1, 1, 400, false, 0, 1, 401},
        {kFirstGate, 1, 1, 401, false, 0, 0, 0},  {kFirstGate, 0, 1, 400, false, 0, 1, 401},
        {kGate2, 2, 1, 5, false, 0, 1, 5},        {kFirstGate, 255, 1, 0, false, 0, 1, 0},
        {kDowntrap, 1, 0, 0, false, 4, 0, 2},     {kDowntrap, 1, 0, 400, false, 4, 0, 402},
        {kDowntrap, 1, 0, 401, false, 0, 1, 0},   {kDowntrap, 0, 1, 320, false, -1, 1, 321},
        {kDowntrap, 0, 1, 400, false, 0, 1, 401}, {kDowntrap, 1, 1, 401, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.id << ", parameter " << r.p << ", phase " << int(r.phase)
                                        << ", timer " << r.timer);
        CKZObject* crusher = Block(r.id);
        crusher->m_nParam1 = r.p;
        crusher->m_bState = r.phase;
        crusher->m_nLife = r.timer;
        crusher->m_byTileBits = r.grounded ? CONTACT_GROUND : CONTACT_AIR;
        Put(Hero(), 100, 100);
        Put(stage->m_pHero2, 100, 100);
        Call(crusher, stage->m_pHero2);  // not its target: nothing moves
        Call(crusher, crusher);          // itself: nothing but its contact flag
        EXPECT_EQ(crusher->m_nY, 200);
        EXPECT_EQ(crusher->m_nLife, r.timer);
        Call(crusher, Hero());
        EXPECT_EQ(crusher->m_nY - 200, r.dy);
        EXPECT_EQ(crusher->m_bState, r.phaseAfter);
        EXPECT_EQ(crusher->m_nLife, r.timerAfter);
    }
}

// In play: a gate hanging above the floor falls 2 pixels a step onto it with the landing sound,
// rises 301 pixels, holds 60 steps, and falls again, landing with the sound once more.
TEST_F(Crushers, AGateFallsRisesAndFallsAgain) {
    WatchHeroes();
    std::vector<int> ys;      // after each step
    std::vector<int> sounds;  // the steps a landing sound was heard in
    std::vector<Check> checks;
    for (int s = 1; s <= 520; ++s)
        checks.push_back({s, [&, s] {
                              ys.push_back(First(kGate2)->m_nY);
                              for (int id : SoundIds())
                                  if (id == kLandingSound) sounds.push_back(s);
                              ForgetSpies();
                          }});
    Play(Ground(100, {{kGate2, 400, 300, 1}}), 520, {}, checks);
    ASSERT_EQ(ys.size(), 520u);
    const int floorY = *std::max_element(ys.begin(), ys.begin() + 100);  // where it stands on the floor
    const std::size_t landed = static_cast<std::size_t>(std::find(ys.begin(), ys.end(), floorY) - ys.begin());
    for (std::size_t i = 2; i <= landed; ++i) EXPECT_EQ(ys[i] - ys[i - 1], 2) << i;
    // The rise: 1 pixel a step for 301 steps, from the first step it leaves the floor.
    const std::size_t rise = static_cast<std::size_t>(std::find(ys.begin(), ys.end(), floorY - 1) - ys.begin());
    ASSERT_LT(rise + 362, ys.size());
    EXPECT_LE(rise - landed, 3u);  // it finds itself on the floor and turns at once
    for (std::size_t k = 0; k <= 300; ++k) ASSERT_EQ(ys[rise + k], floorY - 1 - static_cast<int>(k)) << k;
    // Held while its timer runs from 301 past 360, then falling again.
    for (std::size_t k = 301; k <= 361; ++k) EXPECT_EQ(ys[rise + k], floorY - 301) << k;
    EXPECT_EQ(ys[rise + 362], floorY - 299);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_GE(sounds[0], static_cast<int>(landed) + 1);
    EXPECT_LE(sounds[0], static_cast<int>(rise) + 1);
    EXPECT_GT(sounds[1], static_cast<int>(rise + 362) + 1);
    EXPECT_EQ(ys[static_cast<std::size_t>(sounds[1] - 1)], floorY);  // down on the floor again
    EXPECT_EQ(First(kGate2)->m_rcBody.bottom - First(kGate2)->m_nY, kFloorTop - floorY);
}

// A hero standing on the falling trap rides it down 4 pixels a step and up again as it rises.
TEST_F(Crushers, AHeroRidesTheFallingTrap) {
    FallingHeroes();
    int trapY0 = 0;
    std::vector<Check> checks = {{1, [&] {
                                      CKZObject* trap = First(kDowntrap);
                                      trapY0 = trap->m_nY;
                                      Board(Hero(), trap, 2);
                                  }}};
    for (int s = 2; s <= 80; ++s)
        checks.push_back({s, [&, s] {
                              const CKZObject* trap = First(kDowntrap);
                              const int feet = Hero()->m_rcBody.bottom - trap->m_rcBody.top;
                              EXPECT_GT(feet, 0) << s;
                              EXPECT_LE(feet, 10) << s;
                              if (s <= 30) {
                                  EXPECT_EQ(trap->m_nY - trapY0, 4 * (s - 1)) << s;
                              }
                          }});
    Play(Ground(500, {{kDowntrap, 200, 100, 1}}), 80, {}, checks);
    EXPECT_GT(First(kDowntrap)->m_nY, trapY0);
}

}  // namespace
