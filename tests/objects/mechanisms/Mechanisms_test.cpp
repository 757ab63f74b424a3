// The mechanisms: the switch turned and switched on by blows, the door that rises and the jail
// that drops once they have met an on switch, the jump pad and the side springs, and the ball.
// The quiz trigger has its own file.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/mechanisms/Mechanisms.h"
#include "tests/objects/support/MachineWorld.h"

#include <algorithm>
#include <climits>

namespace {

using namespace kztest;

constexpr int kPad = 94, kSpringL = 108, kSpringR = 109;

class Mechanisms : public MachineWorld {
protected:
    void LoadPart() { LoadWith({kPad, kSpringL, kSpringR, TYPE_SWITCH, TYPE_JAIL, TYPE_BULLET, TYPE_DOOR}); }
};

// ---- the switch

TEST_F(Mechanisms, TheSwitchTurnsOnTheFirstBlowAndSwitchesOnTheSecond) {
    LoadPart();
    struct Row {
        const char* name;
        int before;  // its default action
        BYTE sounded;
        Who who;
        unsigned touch;
        char attackLetter;
        int after;
        BYTE state, contact;
        std::vector<int> sounds;
    };
    const std::vector<int> turn = {104703, 104713}, none;
    const Row rows[] = {
        {"off: a hero's blow turns it", ACTION_READY, 0, kHero, kHit, 'A', ACTION_MOVE, 0, 0, turn},
        {"off: a hero attack's too", ACTION_READY, 0, kHeroShot, kHit, 'A', ACTION_MOVE, 0, 0, turn},
        {"off, sounded before: turned silently", ACTION_READY, 1, kHero, kHit, 'A', ACTION_MOVE, 0, 0, none},
        {"off: an enemy's blow does nothing", ACTION_READY, 0, kAnEnemy, kHit, 'A', ACTION_READY, 0, 0, none},
        {"off: a frame without an attack box", ACTION_READY, 0, kHero, kHit, 'X', ACTION_READY, 0, 0, none},
        {"off: a blow beside it", ACTION_READY, 0, kHero, kApart, 'A', ACTION_READY, 0, 0, none},
        {"turned: the second blow switches it on", ACTION_MOVE, 0, kHero, kHit, 'A', ACTION_DEATH, 1, 1, none},
        {"turned: a blow beside it", ACTION_MOVE, 0, kHero, kApart, 'A', ACTION_MOVE, 0, 0, none},
        {"on: a contact object in every call", ACTION_DEATH, 0, kAnEnemy, kApart, 'A', ACTION_DEATH, 0, 1, none},
        {"on: a blow keeps it on", ACTION_DEATH, 0, kHeroShot, kHit, 'A', ACTION_DEATH, 1, 1, none},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* sw = Fresh(TYPE_SWITCH);
        CKZObject* other = Meet(r.who);
        sw->m_nDefaultAction = r.before;
        sw->m_bOnce2 = r.sounded;
        Lay(sw, other, r.touch);
        other->m_cAttackLetter = r.attackLetter;
        ForgetSpies();
        Call(sw, other);
        EXPECT_EQ(sw->m_nDefaultAction, r.after);
        EXPECT_EQ(sw->m_bState, r.state);
        EXPECT_EQ(sw->m_bContact, r.contact);
        EXPECT_EQ(SoundIds(), r.sounds);
    }
}

// ---- the door

TEST_F(Mechanisms, TheDoorOpensForAnOnSwitchAndBlocksUntilItIsOpen) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        BYTE opened;
        BYTE state;     // after the call
        bool pushed;    // other pushed out of it
    };
    const Row rows[] = {
        {"a switch in view (only an on one is a contact object)", kASwitch, 0, 1, true},
        {"a hero against it is pushed out and blocked", kHero, 0, 0, true},
        {"an enemy too", kAnEnemy, 0, 0, true},
        {"open, it lets them by", kHero, 1, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* door = At(TYPE_DOOR, 300, 200, 64, 128);
        CKZObject* other = Meet(r.who);
        Place(other, 340, 250, 40, 60);  // against its right half
        door->m_byFlag1 = r.opened;
        door->m_bContact = 0;
        other->m_cBodyLetter = 'B';
        other->m_bBlocked = 0;
        Call(door, other);
        EXPECT_EQ(door->m_bContact, 1);
        EXPECT_EQ(door->m_bState, r.state);
        EXPECT_EQ(other->m_nX != 340, r.pushed);
        EXPECT_EQ(other->m_bBlocked, r.pushed ? 1 : 0);
        EXPECT_EQ(door->m_nY, 200);  // no rise without the state flag
    }
}

// Once opening, it rises 1 pixel in each of its target's calls for 120 of them, with its sound
// once, and is open in the next.
TEST_F(Mechanisms, TheDoorRises120PixelsInItsTargetsCalls) {
    LoadPart();
    CKZObject* door = At(TYPE_DOOR, 300, 250, 64, 128);
    CKZObject* hero2 = stage->m_pHero2;
    door->m_bState = 1;
    Lay(door, Hero(), kApart);
    Lay(door, hero2, kApart);
    ForgetSpies();
    for (int call = 1; call <= 120; ++call) {
        Call(door, Hero());
        Call(door, hero2);  // not its target: no rise
        Call(door, door);   // itself: nothing but its contact flag
        ASSERT_EQ(door->m_nY, 250 - call);
        ASSERT_EQ(door->m_byFlag1, 0);
    }
    Call(door, Hero());
    EXPECT_EQ(door->m_nY, 130);
    EXPECT_EQ(door->m_byFlag1, 1);
    EXPECT_EQ(SoundIds(), std::vector<int>{1219});
}

// ---- the jail

TEST_F(Mechanisms, TheJailDropsOnceItHasMetAnOnSwitchAndOpens) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        BYTE state;     // before
        BYTE bits;      // its tile bits
        int timer;
        int dy, timerAfter;
        BYTE opened;
    };
    const Row rows[] = {
        {"closed: it hangs", kHero, 0, CONTACT_AIR, 0, 0, 0, 0},
        {"a switch: it starts dropping (in its target's call)", kASwitch, 0, CONTACT_AIR, 0, 0, 0, 0},
        {"dropping: 1 pixel a target call", kHero, 1, CONTACT_AIR, 7, 1, 8, 0},
        {"at 400 it drops once more", kHero, 1, CONTACT_AIR, 400, 1, 401, 0},
        {"past 400 it opens", kHero, 1, CONTACT_AIR, 401, 0, 401, 1},
        {"on a floor it opens at once", kHero, 1, CONTACT_GROUND, 3, 0, 401, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* jail = At(TYPE_JAIL, 300, 200, 64, 64);
        CKZObject* other = Meet(r.who);
        Lay(jail, other, kApart);
        jail->m_bState = r.state;
        jail->m_byTileBits = r.bits;
        jail->m_nLife = r.timer;
        Call(jail, other);
        EXPECT_EQ(jail->m_bState, r.who == kASwitch ? 1 : r.state);
        EXPECT_EQ(jail->m_nY - 200, r.dy);
        EXPECT_EQ(jail->m_nLife, r.timerAfter);
        EXPECT_EQ(jail->m_byFlag1, r.opened);
        EXPECT_EQ(jail->m_bContact, 1);  // closed when the call began: the villagers in view see it
        Call(jail, stage->m_pHero2);
        EXPECT_EQ(jail->m_bContact, r.opened ? 0 : 1);
        EXPECT_EQ(jail->m_nY - 200, r.dy);  // hero 2 is not its target: no drop
    }
}

// Down on a floor after a fall, it opens with its two sounds, once; landing without a fall (air
// time below 10 since the last landing) makes no sound.
TEST_F(Mechanisms, TheJailOpensWithItsSoundsWhenItLands) {
    LoadPart();
    CKZObject* jail = At(TYPE_JAIL, 300, 200, 64, 64);
    Lay(jail, Hero(), kApart);
    ForgetSpies();
    Call(jail, Hero());  // placed high (air time 100): a fall
    EXPECT_EQ(jail->m_byFlag1, 0);
    jail->m_wAirTime = 0;  // landed
    Call(jail, Hero());
    Call(jail, stage->m_pHero2);
    EXPECT_EQ(jail->m_byFlag1, 1);
    EXPECT_EQ(SoundIds(), (std::vector<int>{1187, 1188}));
    jail->m_byFlag1 = 0;
    jail->m_wAirTime = 9;
    Call(jail, Hero());
    EXPECT_EQ(jail->m_byFlag1, 0);
    EXPECT_EQ(Sounds().size(), 2u);
}

// In a part: a hero's blows turn the switch and then switch it on; only then does the door rise
// (120 pixels, then it stops blocking) and the hanging jail drop to the floor and open.
TEST_F(Mechanisms, ASwitchOpensTheDoorAndTheJailInView) {
    WatchHeroes();
    PartSpec part = Ground(100, {{TYPE_SWITCH, 92, 392}, {TYPE_DOOR, 392, 392}, {TYPE_JAIL, 492, 192}});
    int doorY = 0, jailY = 0, doorOpenAt = 0, jailOpenAt = 0;
    std::vector<Check> checks = {
        {1,
         [&] {
             doorY = First(TYPE_DOOR)->m_nY;
             jailY = First(TYPE_JAIL)->m_nY;
             Letters(Hero(), "BA");  // its blow over the switch from now on
         }},
        {2,
         [&] {
             EXPECT_EQ(First(TYPE_SWITCH)->m_nDefaultAction, ACTION_MOVE);
             EXPECT_EQ(First(TYPE_DOOR)->m_bState, 0);  // turned is not on
         }},
        {3,
         [&] {
             EXPECT_EQ(First(TYPE_SWITCH)->m_nDefaultAction, ACTION_DEATH);
             Letters(Hero(), "BX");
         }},
    };
    for (int s = 4; s <= 400; ++s)
        checks.push_back({s, [&, s] {
                              if (!doorOpenAt && First(TYPE_DOOR)->m_byFlag1) doorOpenAt = s;
                              if (!jailOpenAt && First(TYPE_JAIL)->m_byFlag1) jailOpenAt = s;
                          }});
    Play(part, 400, {}, checks);
    const CKZObject* door = First(TYPE_DOOR);
    const CKZObject* jail = First(TYPE_JAIL);
    EXPECT_EQ(First(TYPE_SWITCH)->m_nDefaultAction, ACTION_DEATH);
    EXPECT_EQ(doorY - door->m_nY, 120);
    EXPECT_GT(doorOpenAt, 120);
    EXPECT_LT(doorOpenAt, 130);
    EXPECT_GE(jailOpenAt, 4 + (kFloorTop - 264));  // it dropped 1 pixel a step to the floor...
    EXPECT_LT(jailOpenAt, 4 + 400);                // ...and landed before its time ran out
    EXPECT_EQ(jail->m_rcBody.bottom, kFloorTop);
    EXPECT_GT(jail->m_nY, jailY);
    std::vector<int> sounds = SoundIds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1219), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1187), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 1188), 1);
}

// A door and a jail beyond the view take no notice of an on switch; brought into the view while
// the switch is on, they answer it: the door rises, the jail drops.
TEST_F(Mechanisms, ADoorAndAJailOutOfViewAnswerAnOnSwitchOnceInView) {
    WatchHeroes();
    constexpr int kAway = 600;  // to the right of the view
    PartSpec part = Ground(100, {{TYPE_SWITCH, 92, 392}, {TYPE_DOOR, 392 + kAway, 392}, {TYPE_JAIL, 492 + kAway, 192}});
    int doorY = 0, jailY = 0;
    std::vector<Check> checks = {
        {1,
         [&] {
             doorY = First(TYPE_DOOR)->m_nY;
             jailY = First(TYPE_JAIL)->m_nY;
             Letters(Hero(), "BA");
         }},
        {3,
         [&] {
             ASSERT_EQ(First(TYPE_SWITCH)->m_nDefaultAction, ACTION_DEATH);
             Letters(Hero(), "BX");
         }},
    };
    for (int s = 3; s <= 20; ++s)
        checks.push_back({s, [&] {
                              for (int id : {TYPE_DOOR, TYPE_JAIL}) {
                                  SCOPED_TRACE(id);
                                  EXPECT_EQ(First(id)->m_bInView, 0);
                                  EXPECT_EQ(First(id)->m_bState, 0);
                              }
                              EXPECT_EQ(First(TYPE_DOOR)->m_nY, doorY);
                              EXPECT_EQ(First(TYPE_JAIL)->m_nY, jailY);
                          }});
    checks.push_back({20, [&] {
                          Shift(First(TYPE_DOOR), -kAway, 0);
                          Shift(First(TYPE_JAIL), -kAway, 0);
                      }});
    checks.push_back({40, [&] {
                          for (int id : {TYPE_DOOR, TYPE_JAIL}) {
                              SCOPED_TRACE(id);
                              EXPECT_EQ(First(id)->m_bInView, 1);
                              EXPECT_EQ(First(id)->m_bState, 1);
                          }
                          EXPECT_LT(First(TYPE_DOOR)->m_nY, doorY);
                          EXPECT_GT(First(TYPE_JAIL)->m_nY, jailY);
                      }});
    Play(part, 40, {}, checks);
}

// ---- the jump pad and the side springs

TEST_F(Mechanisms, TheJumpPadThrowsAHeroStandingOnIt) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        int param;
        int x, y;  // the hero's, the pad's body box (300, 300)-(400, 340)
        int action;
        int vspeed;  // after; 0: not thrown
    };
    const Row rows[] = {
        {"parameter 0: -510", kHero, 0, 350, 290, ACTION_READY, -510},
        {"parameter 1: -710", kHero, 1, 350, 290, ACTION_READY, -710},
        {"parameter 2: -810", kHero, 2, 301, 299, ACTION_MOVE, -810},
        {"parameter 255", kHero, 255, 350, 290, ACTION_READY, -26110},
        {"beside it: x on its edge", kHero, 0, 300, 290, ACTION_READY, 0},
        {"beside it: x on its right edge", kHero, 0, 400, 290, ACTION_READY, 0},
        {"not above its top", kHero, 0, 350, 300, ACTION_READY, 0},
        {"dying", kHero, 0, 350, 290, ACTION_DEATH + 1, 0},
        {"not a hero", kAnEnemy, 0, 350, 290, ACTION_READY, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* pad = At(kPad, 300, 300, 100, 40);
        CKZObject* other = Meet(r.who);
        Place(other, r.x, r.y, 32, 20);  // its feet in the pad
        other->m_rcBody.left -= 16;
        other->m_nAction = r.action;
        other->m_nVSpeed = 0;
        other->m_byAnimMode = 0;
        pad->m_nParam1 = r.param;
        Call(pad, other);
        EXPECT_EQ(other->m_nVSpeed, r.vspeed);
        EXPECT_EQ(other->m_byAnimMode, r.vspeed ? 3 : 0);  // its next action at half its durations
        EXPECT_EQ(pad->m_nAction, r.vspeed ? ACTION_ATTACK : ACTION_READY);
        EXPECT_EQ(pad->m_bOnce2, r.vspeed ? 1 : 0);
    }
}

// Both side springs throw a touching hero to the left, sliding.
TEST_F(Mechanisms, TheSideSpringsThrowAHeroLeft) {
    LoadPart();
    struct Row {
        int id, param;
        Who who;
        unsigned touch;
        int hspeed;  // 0: not thrown
    };
    const Row rows[] = {
        {kSpringL, 0, kHero, kBodies, -310}, {kSpringR, 0, kHero, kBodies, -310},
        {kSpringL, 3, kHero, kBodies, -610}, {kSpringR, 2, kHero, kBodies, -510},
        {kSpringR, 2, kHero, kApart, 0},     {kSpringL, 0, kAnEnemy, kBodies, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.id << " " << r.param << " " << r.touch);
        CKZObject* spring = At(r.id, 300, 300, 64, 64);
        CKZObject* other = Meet(r.who);
        Lay(spring, other, r.touch);
        spring->m_nParam1 = r.param;
        other->m_nHSpeed = 0;
        other->m_nAction = ACTION_READY;
        other->m_byFacing = FACING_LEFT;
        other->m_byAnimMode = 0;
        Call(spring, other);
        EXPECT_EQ(other->m_nHSpeed, r.hspeed);
        EXPECT_EQ(other->m_nAction, r.hspeed ? ACTION_SLIDING : ACTION_READY);
        EXPECT_EQ(spring->m_nAction, r.hspeed ? ACTION_ATTACK : ACTION_READY);
        if (r.hspeed) {
            // The slide runs at half its frame durations: 50 of the sheet's 100 milliseconds.
            EXPECT_EQ(other->m_byAnimMode, 0);
            EXPECT_EQ(other->m_adwFrameEnd[0] - other->m_dwActionStart, 50u);
        }
    }
}

// ---- the ball

TEST_F(Mechanisms, TheBallIsAHeroAttackWhileFast) {
    LoadPart();
    struct Row {
        int h, v;
        int category;
        BYTE contact;
    };
    const Row rows[] = {
        {0, 0, CATEGORY_BOX, 0},          {9, -9, CATEGORY_BOX, 0},          {11, 0, CATEGORY_HERO_ATTACK, 1},
        {0, -11, CATEGORY_HERO_ATTACK, 1}, {-19, 3, CATEGORY_HERO_ATTACK, 1},
        {10, 0, -1, 2},  {-10, 10, -1, 2}, {10, 9, -1, 2},  // at 10 it stays as it was
        {INT_MIN, 0, CATEGORY_HERO_ATTACK, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.h << " " << r.v);
        for (int was : {CATEGORY_BOX, CATEGORY_HERO_ATTACK}) {
            CKZObject* ball = Fresh(TYPE_BULLET);
            Lay(ball, Hero(), kApart);
            ball->m_nCategory = was;
            ball->m_bContact = was == CATEGORY_HERO_ATTACK;
            ball->m_nHSpeed = r.h;
            ball->m_nVSpeed = r.v;
            Call(ball, Hero());
            EXPECT_EQ(ball->m_nCategory, r.category < 0 ? was : r.category);
            EXPECT_EQ(ball->m_bContact, r.contact == 2 ? (was == CATEGORY_HERO_ATTACK) : r.contact);
        }
    }
}

// A hero's blow kicks it away at 15 x the overlap of the blow; a hero attack gives it twice its
// own speed and stops. The first kick shows it kicked (Move, frame held) with a sound.
TEST_F(Mechanisms, KickingTheBall) {
    LoadPart();
    struct Row {
        const char* name;
        Who who;
        int x;           // the kicker's; the ball's body box (300, 300)-(348, 348) at x 300
        int left, right;  // the kicker's attack box across
        int otherSpeed;
        int defaultAction;
        int speed;        // the ball's after
    };
    const Row rows[] = {
        {"from the right, 2 pixels", kHero, 340, 346, 380, 0, ACTION_READY, -30},
        {"from the right, 1 pixel", kHero, 300, 347, 380, 0, ACTION_READY, -15},
        {"from the left, 4 pixels", kHero, 299, 260, 304, 0, ACTION_READY, 60},
        {"kicked again while it rolls", kHero, 299, 260, 304, 0, ACTION_MOVE, 60},
        {"a hero attack: twice its speed", kHeroShot, 340, 330, 360, -45, ACTION_READY, -90},
        {"an enemy's blow: nothing", kAnEnemy, 340, 330, 360, 0, ACTION_READY, 7},
        {"not resting or rolling: nothing", kHero, 340, 346, 380, 0, ACTION_DEATH, 7},
        // Boxes and speeds out of all proportion: the speed stops at the end of its range.
        {"a blow from a vast attack box", kHero, 340, -2000000000, 380, 0, ACTION_READY, INT_MIN},
        {"a vast one from the left", kHero, 299, 250, 2000000000, 0, ACTION_READY, INT_MAX},
        {"a hero attack far too fast", kHeroShot, 340, 330, 360, INT_MAX / 2 + 1, ACTION_READY, INT_MAX},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* ball = At(TYPE_BULLET, 300, 300, 48, 48);
        CKZObject* other = Meet(r.who);
        other->m_nX = r.x;
        other->m_rcBody = RECT{2000, 2000, 2010, 2010};
        other->m_rcAttack = RECT{r.left, 310, r.right, 330};
        other->m_cAttackLetter = 'A';
        other->m_nHSpeed = r.otherSpeed;
        ball->m_nHSpeed = 7;
        ball->m_nDefaultAction = r.defaultAction;
        ForgetSpies();
        Call(ball, other);
        Call(ball, ball);  // itself: nothing
        EXPECT_EQ(ball->m_nHSpeed, r.speed);
        const bool kicked = r.speed != 7;
        EXPECT_EQ(other->m_nHSpeed, r.who == kHeroShot ? 0 : r.otherSpeed);
        EXPECT_EQ(ball->m_nAction, kicked ? ACTION_MOVE : ACTION_READY);
        EXPECT_EQ(ball->m_byAnimMode, kicked ? 1 : 0);
        EXPECT_EQ(SoundIds(), kicked ? std::vector<int>{104703} : std::vector<int>{});
        if (!kicked) continue;
        Call(ball, other);  // the sound is the first kick's only
        EXPECT_EQ(Sounds().size(), 1u);
    }
}

// Kicked with 2 pixels of overlap it rolls 1 pixel a step for 11 steps and rests with a speed of
// 19, still a hero attack; with 1 pixel (15) it does not move at all, yet is a hero attack.
TEST_F(Mechanisms, AKickedBallRollsATwentiethOfItsSpeed) {
    WatchHeroes();
    Play(Ground(100, {{TYPE_BULLET, 392, 392}, {TYPE_BULLET, 192, 392}}), 5, {}, {});
    std::vector<CKZObject*> balls = OfType(TYPE_BULLET);
    ASSERT_EQ(balls.size(), 2u);
    const int speeds[] = {-30, -15};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(speeds[i]);
        CKZObject* ball = balls[static_cast<std::size_t>(i)];
        EXPECT_EQ(ball->m_rcBody.bottom, kFloorTop);  // it fell onto the floor
        ball->m_nHSpeed = speeds[i];
    }
    const int x1 = balls[1]->m_nX;
    std::vector<int> xs;
    for (int s = 0; s < 20; ++s) {
        xs.push_back(balls[0]->m_nX);
        Step(1);
    }
    EXPECT_EQ(balls[1]->m_nX, x1);
    for (std::size_t s = 1; s < xs.size(); ++s) EXPECT_EQ(xs[s - 1] - xs[s], s <= 11 ? 1 : 0) << s;
    EXPECT_EQ(balls[0]->m_nHSpeed, -19);
    EXPECT_EQ(balls[1]->m_nHSpeed, -15);
    for (CKZObject* ball : balls) {
        EXPECT_EQ(ball->m_nCategory, CATEGORY_HERO_ATTACK);
        EXPECT_EQ(ball->m_rcBody.bottom, kFloorTop);
    }
}

}  // namespace
