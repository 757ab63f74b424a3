// The control step: the command byte into facing, impulses, speeds and actions, in its order,
// with the control block's timers.
#include "engine/app/CKZEngine.h"
#include "engine/data/CKZData.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"

#include <functional>

namespace {

using kztest::Frames;
using kztest::StubType;

// The commands are bits that combine with |, so U | A stands for up and attack held in the same
// step.
constexpr BYTE L = CMD_LEFT, R = CMD_RIGHT, U = CMD_UP, D = CMD_DOWN, A = CMD_ATTACK, J = CMD_JUMP, S = CMD_SPECIAL;

// A test places an object in an action, sets its command byte and calls Control once per step.
// Control reads the byte and may also clear bits in it, so the tests write it anew before each
// step.
class Control : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        for (int a = 2; a <= ACTION_MAX; a += 2)
            WriteFile(datawriter::SpritePath("hero", a), datawriter::SpriteFile(Frames(3)));
        for (int a = 1; a <= ACTION_MAX; a += 2)
            WriteFile(datawriter::SpritePath("imp", a), datawriter::SpriteFile(Frames(3)));
        for (StubType* t : {&hero, &imp})
            t->LoadSpriteFiles(t->m_szName, t->m_Default.m_nCategory, t->m_Default.m_bNoMirror);
        // These defaults are changed after loading but before any Place, which copies them into
        // the object. The charge flag is set for the hero alone, so the enemy's attacks are not
        // subject to the rule of one reading per press.
        hero.m_Default.m_fSpeedFactor = 3.9f;
        hero.m_Default.m_bChargeAttack = 1;
        imp.m_Default.m_fSpeedFactor = 3.0f;
        engine.m_pData = new CKZData();
        stage.m_pEngine = &engine;
        // Magic is looked up by the type's id among the players' heroes. The hero here has id 1
        // and so finds the first player's stock of 2, while the enemy's id 9 matches no player and
        // cannot cast.
        GameRecord& r = engine.m_pData->m_GameRecord;
        r.nPlayers = 2;
        r.nHero[0] = 1;
        r.nHero[1] = 3;
        r.nMagic[0] = 2;
        r.nMagic[1] = 0;
    }
    // An object of the type standing in `action`, frame 0, facing left.
    void Place(CKZObject& o, StubType& type, int action) {
        static_cast<ObjectDefaults&>(o) = type.m_Default;
        o.m_pCharacter = &type;
        o.m_pStage = &stage;
        o.m_bActive = 1;
        o.m_byFacing = FACING_LEFT;
        o.m_byTileBits = CONTACT_GROUND;
        o.m_bMayChange = 1;
        o.StartAction(action);
    }
    // Lets the current action's frames run on by `ms`.
    static void Animate(CKZObject& o, double ms) {
        platform::test::AdvanceClock(ms);
        o.AnimateUnit(0);
    }

    StubType hero{"hero", 1, CATEGORY_HERO}, imp{"imp", 9, CATEGORY_ENEMY};
    CKZEngine engine;
    CKZStage stage;
};

TEST_F(Control, JumpRisesFromFrameOneWithShrinkingImpulses) {
    struct Case {
        const char* name;
        std::vector<BYTE> commands;  // one a step, frames running on 34 ms between steps
        int startSpeed;
        std::vector<int> speeds;     // vertical speed after each step
        BYTE jumpDone, latch;
        WORD timer;
    };
    // Looks come at 0, 34, 68 and 102 ms, and frame 0 ends at 100, so the fourth step is the first
    // to push. The pushes then shrink: 117, 85, 54, 23 and nothing more. With the jump used up the
    // timer jumps to 1000 and the latch is set. Letting go early keeps the speed reached, and a
    // body already rising at 450 gets no push at all.
    const Case cases[] = {
        {"a full jump", {J, J, J, J, J, J, J, J}, 0, {0, 0, 0, -117, -202, -256, -279, -279}, 1, 1, 1000},
        {"released after two", {J, J, J, J, J, 0, 0}, 0, {0, 0, 0, -117, -202, -202, -202}, 0, 0, 4},
        {"already rising fast", {J, J, J, J, J}, -450, {-450, -450, -450, -450, -450}, 0, 0, 4},
        {"jump and special: the latch drops special", {J, J, J, J, J, J, J, J, J | S}, 0,
         {0, 0, 0, -117, -202, -256, -279, -279, -279}, 1, 1, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKZObject o;
        Place(o, hero, 6);
        // Matches the facing to action 6, which stands to the right; left as placed, the jump
        // would come out as 11 instead of 12.
        o.m_byFacing = FACING_RIGHT;
        o.m_nVSpeed = c.startSpeed;
        std::vector<int> speeds;
        for (BYTE cmd : c.commands) {
            // The first step is taken before any time has passed, so the first recorded speed
            // belongs to the moment of the key press.
            if (!speeds.empty()) Animate(o, 34);
            o.m_byCommand = cmd;
            o.Control();
            speeds.push_back(o.m_nVSpeed);
        }
        EXPECT_EQ(o.m_nAction, 12);
        EXPECT_EQ(speeds, c.speeds);
        EXPECT_EQ(o.m_bJumpDone, c.jumpDone);
        EXPECT_EQ(o.m_bJumpLatch, c.latch);
        EXPECT_EQ(o.m_wJumpTimer, c.timer);
        if (c.commands.back() & S) {
            EXPECT_EQ(o.m_byCommand, J);
        }
    }
}

TEST_F(Control, AJumpDoesNotStartAgainBeforeLanding) {
    CKZObject o;
    Place(o, hero, 6);
    o.m_byFacing = FACING_RIGHT;
    // Seven steps use the jump up, as in the full jump of the table before, and the key is then
    // released for one step so that the next press is a new one.
    for (int i = 0; i < 7; ++i) {
        if (i) Animate(o, 34);
        o.m_byCommand = J;
        o.Control();
    }
    ASSERT_EQ(o.m_bJumpDone, 1);
    o.m_byCommand = 0;
    o.Control();
    const int speed = o.m_nVSpeed;
    const DWORD started = o.m_dwActionStart;
    o.m_byCommand = J;
    o.Control();
    EXPECT_EQ(o.m_nVSpeed, speed);
    // Time has passed since the jump started, so a second start would have left a later time here.
    EXPECT_EQ(o.m_dwActionStart, started);
    // The timer is what keeps the jump marked as done. With it at 0, a step without the key clears
    // m_bJumpDone and a new jump becomes possible.
    o.m_wJumpTimer = 0;  // what landing does
    o.m_byCommand = 0;
    o.Control();
    EXPECT_EQ(o.m_bJumpDone, 0);
}

TEST_F(Control, OneStepTable) {
    // `before` adjusts the placed object and may be null; `check` looks at it after a single
    // Control call. The command is a separate field because it is written last, after `before` has
    // run.
    struct Case {
        const char* name;
        StubType* type;
        int action;
        std::function<void(CKZObject&)> before;
        BYTE command;
        std::function<void(const CKZObject&)> check;
    };
    // Speeds lose their fraction toward zero: 2.5 x 1.5 = 3.75 to the left gives -3, not -4. In
    // the air the push depends on the jump's direction, 4 along with it and 2 against it. Where a
    // case holds two keys, its result shows which comes first: up with attack slides, and left
    // with right pushes left but ends facing right.
    const Case cases[] = {
        {"hero walks left: 2.5 x 1.5, truncated", &hero, 3, nullptr, L,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_nHSpeed, -3);
             EXPECT_EQ(o.m_nAction, 3);
         }},
        {"a monster walks left by its speed factor", &imp, 3, nullptr, L,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nHSpeed, -3); }},
        {"hero walks right from a walk left: turns first, no impulse yet", &hero, 3, nullptr, R,
         [](const CKZObject& o) {
             // The push needs an action that already faces the right way. This step changes facing
             // and action, and a later one can add speed.
             EXPECT_EQ(o.m_nHSpeed, 0);
             EXPECT_EQ(o.m_byFacing, FACING_RIGHT);
             EXPECT_EQ(o.m_nAction, 4);
         }},
        {"both keys: left pushes, right wins the facing", &hero, 3, nullptr, L | R,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_nHSpeed, -3);
             EXPECT_EQ(o.m_byFacing, FACING_RIGHT);
         }},
        {"left in a left jump", &hero, 11, nullptr, L, [](const CKZObject& o) { EXPECT_EQ(o.m_nHSpeed, -4); }},
        {"left in a right jump", &hero, 12, nullptr, L, [](const CKZObject& o) { EXPECT_EQ(o.m_nHSpeed, -2); }},
        {"right in a right jump", &hero, 12, [](CKZObject& o) { o.m_byFacing = FACING_RIGHT; }, R,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nHSpeed, 4); }},
        {"neither standing nor in the air: turns, no push", &hero, 3, [](CKZObject& o) { o.m_byTileBits = 0; }, L,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_nHSpeed, 0);
             EXPECT_EQ(o.m_nAction, 3);
         }},
        {"a tap of down still lets left act", &hero, 5, [](CKZObject& o) { o.m_byFacing = FACING_RIGHT; }, L | D,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_byFacing, FACING_LEFT);
             // The timer was 0 when left was read, so the turn still counted. In the next case it
             // already stands at 2, and the key to the right no longer turns the object.
             EXPECT_EQ(o.m_wDownTimer, 2);
             EXPECT_EQ(o.m_bDown, 1);
             EXPECT_EQ(o.m_nAction, 33);
         }},
        {"held down: no turning", &hero, 33, [](CKZObject& o) { o.m_wDownTimer = 2; }, R | D,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_byFacing, FACING_LEFT);
             EXPECT_EQ(o.m_wDownTimer, 3);
         }},
        {"no crouching in the air", &hero, 5, [](CKZObject& o) { o.m_wAirTime = 3; }, D,
         [](const CKZObject& o) {
             // The tile bits still say ground here; the air time of 3 is enough to keep the object
             // from crouching.
             EXPECT_EQ(o.m_bDown, 0);
             EXPECT_EQ(o.m_nAction, 5);
         }},
        {"down released", &hero, 33, [](CKZObject& o) { o.m_wDownTimer = 9, o.m_bDown = 1; }, 0,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_wDownTimer, 0);
             EXPECT_EQ(o.m_bDown, 0);
         }},
        {"up slides against the facing", &imp, 5, nullptr, U | A,
         [](const CKZObject& o) {
             // The object faces left, so the slide carries it to the right and its speed is
             // positive.
             EXPECT_EQ(o.m_nHSpeed, 6);
             EXPECT_EQ(o.m_nAction, 17);
             EXPECT_EQ(o.m_wSlideTimer, 2);
         }},
        {"no slide while damaged", &imp, 9, nullptr, U, [](const CKZObject& o) { EXPECT_EQ(o.m_wSlideTimer, 0); }},
        {"a slide runs out", &imp, 17, [](CKZObject& o) { o.m_wSlideTimer = 16; }, U,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_bSlideDone, 1);
             EXPECT_EQ(o.m_wSlideTimer, 30);
         }},
        {"attack", &imp, 5, nullptr, A, [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 1); }},
        {"special attack while its steps last", &imp, 5, [](CKZObject& o) { o.m_nSPSteps = 3; }, A,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 15); }},
        {"attack in the air", &imp, 5, [](CKZObject& o) { o.m_byTileBits = CONTACT_AIR; }, A,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 29); }},
        {"attack from a jump", &imp, 11, [](CKZObject& o) { o.m_byTileBits = 0; }, A,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 29); }},
        {"no attack after the rise", &imp, 5, [](CKZObject& o) { o.m_bJumpDone = 1, o.m_wJumpTimer = 1000; }, A,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 5); }},
        {"a walk slows to ready from frame 2", &imp, 3, [](CKZObject& o) { o.m_nFrame = 2; }, 0,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 5); }},
        {"but not before", &imp, 3, [](CKZObject& o) { o.m_nFrame = 1; }, 0,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 3); }},
        {"magic from the player's stock", &hero, 6, [](CKZObject& o) { o.m_byFacing = FACING_RIGHT; }, S,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_nAction, 8);
             // The latch marks the key as used. While it is set a held key does not cast again,
             // which one of the following cases checks by setting it beforehand.
             EXPECT_EQ(o.m_wSpecialLatch, 1);
         }},
        {"no magic while one runs", &hero, 6, [](CKZObject& o) { o.m_bCasting = 1; }, S,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 6); }},
        {"no magic on a held key", &hero, 6, [](CKZObject& o) { o.m_wSpecialLatch = 1; }, S,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 6); }},
        {"no magic for a type no player plays", &imp, 5, nullptr, S,
         [](const CKZObject& o) { EXPECT_EQ(o.m_nAction, 5); }},
        {"disabled: impulses dropped, facing kept", &hero, 3,
         [](CKZObject& o) {
             o.m_bEnabled = 0;
             o.m_nHSpeed = 7;
         },
         R | U,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_byFacing, FACING_LEFT);
             // The speed the object already had stays. Only what the keys would have added is
             // thrown away, and the impulse is left at zero so that it cannot act in a later step.
             EXPECT_EQ(o.m_nHSpeed, 7);
             EXPECT_EQ(o.m_fLeftImpulse, 0.0f);
             EXPECT_EQ(o.m_nAction, 3);
         }},
        {"speeds are held at the ends of their range", &imp, 5,
         [](CKZObject& o) {
             o.m_nHSpeed = 2147483600;
             o.m_fRightImpulse = 1e9f;
             o.m_nVSpeed = -2147483600;
             o.m_fUpImpulse = 1e30f;
         },
         0,
         [](const CKZObject& o) {
             // The exact sum, about 3.1 thousand million, does not fit an int, so it is held at
             // the largest value. Upward is negative, which is why the huge upward push ends at
             // the smallest value instead.
             EXPECT_EQ(o.m_nHSpeed, 2147483647);
             EXPECT_EQ(o.m_nVSpeed, -2147483647 - 1);
             EXPECT_EQ(o.m_fRightImpulse, 0.0f);
         }},
        {"timers past 1024 start again", &imp, 5,
         [](CKZObject& o) {
             o.m_wTimer6 = 1025;
             o.m_wTimer7 = 1024;
             o.m_wJumpTimer = 1000;
             o.m_bJumpDone = 1;
         },
         0,
         [](const CKZObject& o) {
             EXPECT_EQ(o.m_wTimer6, 0);
             // 1024 itself is still allowed; the reset takes place above it. The jump timer's 1000
             // lies below the limit, so the mark of a finished jump is not lost by the timer
             // starting again.
             EXPECT_EQ(o.m_wTimer7, 1024);
             EXPECT_EQ(o.m_wSlideTimer, 0) << "0 - 1 underflows and starts again";
             EXPECT_EQ(o.m_wDownTimer, 0);
             EXPECT_EQ(o.m_bJumpDone, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKZObject o;
        Place(o, *c.type, c.action);
        if (c.before) c.before(o);
        o.m_byCommand = c.command;
        o.Control();
        c.check(o);
        platform::test::AdvanceClock(1000);
    }
}

TEST_F(Control, AChargedAttackIsReadOncePerPress) {
    CKZObject o;
    Place(o, hero, 5);
    // The key stays down for 100 steps. The first one attacks and keeps its command; in the later
    // ones Control clears the command byte while the hold counter goes on, which is how one press
    // stays one attack.
    for (int step = 1; step <= 100; ++step) {
        o.m_byCommand = A;
        o.Control();
        if (step == 1) {
            EXPECT_EQ(o.m_nAction, 1);
            EXPECT_EQ(o.m_byCommand, A);
        } else {
            EXPECT_EQ(o.m_byCommand, 0) << step;
        }
    }
    EXPECT_EQ(o.m_wAttackHold, 100);
    // A single step without the key brings the counter back to 0, so the following press would be
    // read as a new one.
    o.m_byCommand = 0;
    o.Control();
    EXPECT_EQ(o.m_wAttackHold, 0);
    o.m_wAttackHold = 1025;  // held too long: starts again as a new press
    o.m_byCommand = A;
    o.Control();
    // 1025 is over the limit of 1024, so the counter falls to 0 and this step counts as step 1,
    // with the command kept as on a first press.
    EXPECT_EQ(o.m_wAttackHold, 1);
    EXPECT_EQ(o.m_byCommand, A);
}

}  // namespace
