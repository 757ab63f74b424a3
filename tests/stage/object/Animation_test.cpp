// Object actions and animation: frame end times, advancing by the clock, the rules for
// changing an action and for choosing the next one.
#include "stage/world/CKZStage.h"
#include "tests/stage/object/ObjectSupport.h"
#include "tests/support/Headless.h"

#include <algorithm>
#include <limits>
#include <initializer_list>

namespace {

using datawriter::SpriteFrameSpec;
using datawriter::SpriteSpec;
using kztest::Frames;
using kztest::StubType;

// Gives one frame per listed duration, in the order listed, and leaves the rest of the frame
// description at its defaults, so the tests that use it depend on timing alone.
SpriteSpec Durations(std::initializer_list<std::uint32_t> ms) {
    SpriteSpec s;
    for (std::uint32_t d : ms) {
        SpriteFrameSpec f;
        f.duration = d;
        s.frames.push_back(f);
    }
    return s;
}

// Works in a fixed order: write sprite files, build a type and load it, place an object of that
// type, then start an action. Time comes from the virtual clock and passes only when a test
// advances it, so end times can be compared exactly instead of within a tolerance.
class Animation : public kztest::Headless {
protected:
    // A type with frames for every action but those listed, each file 3 frames of 100 ms.
    void WriteType(const std::string& name, int category, std::initializer_list<int> without = {}) {
        // Files are written for one facing alone, even actions from 2 for heroes and odd ones from
        // 1 for other categories, because loading makes the other facing as a mirrored twin. An
        // entry in `without` therefore removes two actions: leaving out 7 for an enemy takes away
        // 8 as well.
        for (int a = category == CATEGORY_HERO ? 2 : 1; a <= ACTION_MAX; a += 2)
            if (std::find(without.begin(), without.end(), a) == without.end())
                WriteFile(datawriter::SpritePath(name, a), datawriter::SpriteFile(Frames(3)));
    }
    // Name, category and mirror flag come from the type itself, so the files must already exist
    // under the type's name when this is called.
    static void Load(CKZCharacter& type) {
        type.LoadSpriteFiles(type.m_szName, type.m_Default.m_nCategory, type.m_Default.m_bNoMirror);
    }
    // An object of the type as it stands after being placed, on this test's stage.
    void Place(CKZObject& o, CKZCharacter& type) {
        // The cast limits the assignment to the ObjectDefaults part of the object. The remaining
        // fields are set by hand below, and no action is started, so a caller that needs frames
        // must call Start next.
        static_cast<ObjectDefaults&>(o) = type.m_Default;
        o.m_pCharacter = &type;
        o.m_pStage = &stage;
        o.m_bActive = 1;
        o.m_bMayChange = 1;
        o.m_byFacing = FACING_LEFT;
        o.m_byTileBits = CONTACT_GROUND;
    }
    // Puts the object into `action`, started now.
    static void Start(CKZObject& o, int action) {
        // StartAction takes an action without asking whether the change is allowed or whether the
        // action has frames. Tests use that to reach states that SetAction would refuse, such as
        // action 1000.
        o.m_bMayChange = 1;
        o.StartAction(action);
    }
    DWORD Now() const { return timeGetTime(); }
    // Animates the object at each of `draws` (milliseconds after now); the frame after each.
    static std::vector<int> Animate(CKZObject& o, const std::vector<double>& draws) {
        // The draws are moments counted from the call, not gaps, so they must be in rising order.
        // {50, 120} moves the clock by 50 and then by 70. AdvanceFrame is called directly, so a
        // finished action is only marked as finished and no following action is chosen here.
        std::vector<int> seen;
        double at = 0;
        for (double d : draws) {
            platform::test::AdvanceClock(d - at);
            at = d;
            o.AdvanceFrame();
            seen.push_back(o.m_nFrame);
        }
        return seen;
    }

    // Placed objects keep a pointer to this stage. As a fixture member it outlives the objects,
    // which are local to the test bodies.
    CKZStage stage;
};

TEST_F(Animation, FrameEndTimesAreARunningSumOfTruncatedDurations) {
    struct Case {
        const char* name;
        std::initializer_list<std::uint32_t> durations;
        float speed;
        BYTE mode;
        std::vector<DWORD> ends;  // after the start
    };
    // With speed 1.5 a frame of 33 ms lasts 49.5, cut to 49, so the ends are 49, 98 and 147;
    // cutting the sum instead would give 148 for the last. Mode 3 makes 16 of 33. Mode 4 makes 41,
    // which is 33 x 1.25, and the speed of 3 has no part in it. A length or sum too large for a
    // DWORD stays at the largest value, while negative and NaN lengths become 0.
    const Case cases[] = {
        {"plain", {100, 100, 100}, 1.0f, 0, {100, 200, 300}},
        {"each frame truncated before the sum", {33, 33, 33}, 1.5f, 0, {49, 98, 147}},
        {"mode 3 halves", {33, 33, 33}, 1.0f, 3, {16, 32, 48}},
        {"mode 4 stretches", {33, 33, 33}, 3.0f, 4, {41, 82, 123}},
        {"zero", {0, 10}, 1.0f, 0, {0, 10}},
        {"too long for the clock: a whole round of it", {0xFFFFFFF0u, 5}, 2.0f, 0, {0xFFFFFFFFu, 0xFFFFFFFFu}},
        {"negative speed", {50, 50}, -1.0f, 0, {0, 0}},
        {"not a number", {50, 50}, std::numeric_limits<float>::quiet_NaN(), 0, {0, 0}},
    };
    // A start at 1000 rather than 0 shows that the ends are laid from the clock and not from zero.
    // The clock stands still during the loop, so the cases share this start time.
    platform::test::AdvanceClock(1000);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh name per case gives each type its own sprite file, so the durations of an
        // earlier case cannot be picked up.
        const std::string name = "dur" + std::to_string(n++);
        WriteFile(datawriter::SpritePath(name, 3), datawriter::SpriteFile(Durations(c.durations)));
        StubType type(name.c_str(), 9, CATEGORY_ENEMY);
        Load(type);
        CKZObject o;
        Place(o, type);
        // Speed and mode have to be set before Start, because the end times are laid once, when
        // the action starts. Starting also uses the mode up, which is why it reads 0 right
        // afterwards.
        o.m_fAnimSpeed = c.speed;
        o.m_byAnimMode = c.mode;
        Start(o, 3);
        EXPECT_EQ(o.m_byAnimMode, 0);
        EXPECT_EQ(o.m_dwActionStart, 1000u);
        ASSERT_EQ(o.m_nFrameCount, static_cast<int>(c.ends.size()));
        for (std::size_t i = 0; i < c.ends.size(); ++i) {
            // The sum is kept in a DWORD so that it wraps: for the longest frame, 1000 +
            // 0xFFFFFFFF gives 999, the value the object must hold too.
            const DWORD expected = 1000 + c.ends[i];  // wraps as the clock does
            EXPECT_EQ(o.m_adwFrameEnd[i], expected) << "frame " << i;
        }
    }
}

TEST_F(Animation, FramesAdvanceByTheClockAndLateOnesAreSkipped) {
    WriteType("walker", CATEGORY_ENEMY);
    StubType type("walker", 9, CATEGORY_ENEMY);
    Load(type);
    struct Case {
        const char* name;
        BYTE mode;
        std::vector<double> draws;  // milliseconds after the start at which it animates
        int frame;
        int finished;
        BYTE modeAfter;
    };
    // The three frames end 100, 200 and 300 ms after the start. A frame is left only when the
    // clock is past its end, so 100 still shows frame 0 and 250 goes straight to frame 2. Past 300
    // the action is marked finished and the frame returns to 0. Mode 1 holds the current frame,
    // and mode 2 jumps to the last frame and then becomes mode 1.
    const Case cases[] = {
        {"on time", 0, {50}, 0, 0, 0},
        {"250 ms shows frame 2", 0, {250}, 2, 0, 0},
        {"frame by frame", 0, {150, 250}, 2, 0, 0},
        {"a frame's end is not yet late", 0, {100}, 0, 0, 0},
        {"past the last frame", 0, {301}, 0, 1, 0},
        {"hold", 1, {250, 500}, 0, 0, 1},
        {"to the last frame", 2, {150}, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKZObject o;
        Place(o, type);
        Start(o, 3);
        const DWORD start = Now();
        // The mode is set after Start here, unlike in the test of end times, because starting an
        // action resets it to 0 and the case would then run as plain animation.
        o.m_byAnimMode = c.mode;
        const std::vector<int> seen = Animate(o, c.draws);
        EXPECT_EQ(o.m_nFrame, c.frame);
        EXPECT_EQ(o.m_bActionFinished, c.finished);
        EXPECT_EQ(o.m_byAnimMode, c.modeAfter);
        EXPECT_EQ(o.m_pFrameHeader, type.GetFrameHeader(3, o.m_nFrame));
        // While a frame is held its end times move along with the clock. Without that, releasing
        // the hold after 500 ms would find the frames long past and finish the action at once.
        if (c.mode == 1) {
            EXPECT_EQ(o.m_adwFrameEnd[0], start + 500 + 100) << "laid again from the last look";
        }
        // Picks out the one case with a single late look at 250 ms. The held and the
        // frame-by-frame cases also reach 250 but have two draws.
        if (c.draws.size() == 1 && c.draws[0] == 250) {
            EXPECT_EQ(seen, std::vector<int>{2}) << "frame 1 is never shown";
        }
        platform::test::AdvanceClock(1000);
    }
}

// The millisecond clock wraps about every 49.7 days: an action started just before the wrap
// goes on through its frames after it, each frame as long as ever.
TEST_F(Animation, FramesGoOnAcrossTheClocksWrap) {
    WriteType("walker", CATEGORY_ENEMY);
    StubType type("walker", 9, CATEGORY_ENEMY);
    Load(type);
    struct Case {
        const char* name;
        double startsBefore;        // milliseconds before the wrap at which the action starts
        std::vector<double> draws;  // milliseconds after the start at which it animates
        std::vector<int> frames;    // the frame after each
        int finished;
    };
    // Started 150 ms before the wrap, the frames end 50 before it, 50 after it and 150 after it.
    // At draw 120 the clock reads close to its maximum while the end of frame 1 is stored as 50,
    // so a plain "now > end" would drop frame 1 too early. Times therefore have to be compared by
    // their distance from each other, not by size.
    const Case cases[] = {
        {"frame 1 ends after the wrap", 150, {50, 120, 170, 199, 201, 250, 299}, {0, 1, 1, 1, 2, 2, 2}, 0},
        {"...and the action after it", 150, {120, 301}, {1, 0}, 1},
        {"frame 0 ends on the far side", 60, {59, 99, 101, 210}, {0, 0, 1, 2}, 0},
        {"a late look skips across the wrap", 250, {260}, {2}, 0},
        {"a frame ending exactly at the wrap", 100, {100, 101}, {0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Up to the chosen moment of the clock's last round.
        const double wrap = 4294967296.0;
        // The wrap is 2 to the power 32, which a double holds exactly. Subtracting the clock's
        // present reading turns the wanted moment into the distance to advance.
        platform::test::AdvanceClock(wrap - c.startsBefore - platform::test::ClockMilliseconds());
        // Stops the test if the clock is not just below the wrap, since the cases would then pass
        // without crossing it.
        ASSERT_EQ(Now(), static_cast<DWORD>(wrap - c.startsBefore));
        CKZObject o;
        Place(o, type);
        Start(o, 3);
        EXPECT_EQ(Animate(o, c.draws), c.frames);
        EXPECT_EQ(o.m_bActionFinished, c.finished);
        // Back before the wrap for the next case: the virtual clock only moves forward, so a
        // fresh one is started.
        platform::test::UseVirtualClock(true);
    }
}

TEST_F(Animation, AnActionWithoutFramesKeepsTheLastHeaderAndEndsAtOnce) {
    WriteType("sparse", CATEGORY_ENEMY, {7, 9});
    StubType type("sparse", 9, CATEGORY_ENEMY);
    Load(type);
    // 7 and 9 are missing from the files, and the other three have no frames either. The negative
    // and the large number also check that an action number is tested before it is used to look up
    // frames.
    for (int action : {7, 9, 37, -3, 1000}) {
        SCOPED_TRACE(action);
        CKZObject o;
        Place(o, type);
        Start(o, 3);
        // Remembers the header of action 3. An object in an action without frames still points to
        // this one, so code that reads the header does not meet a null pointer.
        const FrameHeader* before = o.m_pFrameHeader;
        ASSERT_NE(before, nullptr);
        Start(o, action);
        EXPECT_EQ(o.m_nFrameCount, 0);
        EXPECT_EQ(o.m_pFrameHeader, before);
        o.AnimateUnit(0);  // over at once; the next action is chosen
        EXPECT_EQ(o.m_nAction, 5);
        EXPECT_EQ(o.m_pFrameHeader, type.GetFrameHeader(5, 0));
        // SetAction refuses the same actions that StartAction accepted above, and it reports that
        // with 0.
        EXPECT_EQ(o.SetAction(action), 0);
    }
}

TEST_F(Animation, SetActionRules) {
    WriteType("hero", CATEGORY_HERO, {20});  // no Thanks
    WriteType("imp", CATEGORY_ENEMY, {19});
    WriteType("post", CATEGORY_ENEMY);
    StubType hero("hero", 1, CATEGORY_HERO), imp("imp", 9, CATEGORY_ENEMY), post("post", 10, CATEGORY_ENEMY, 1);
    for (CKZCharacter* t : {static_cast<CKZCharacter*>(&hero), static_cast<CKZCharacter*>(&imp),
                            static_cast<CKZCharacter*>(&post)})
        Load(*t);
    // Refused returns 0 and leaves the action alone. Kept also leaves it alone but returns 1, so a
    // caller cannot take a 1 to mean that the requested action began. Restarted returns 1 and lays
    // new frame times.
    enum Outcome { Refused, Kept, Restarted };
    struct Case {
        const char* name;
        CKZCharacter* type;
        int current;
        BYTE facing;
        int request;
        Outcome outcome;
        int action;         // afterwards
        BYTE mode = 0;      // afterwards
        float stretch = 1;  // of the new action's frames
    };
    // Requests name the left-facing action, and an object facing right gets the next number: 3
    // becomes 4, 11 becomes 12. Locked actions return 1 and run on. An attack started for the
    // other facing may restart, but its frames are stretched by 1.25, so the first one lasts 125
    // ms instead of 100.
    const Case cases[] = {
        {"nothing", &imp, 5, FACING_LEFT, 0, Refused, 5},
        {"no frames", &imp, 5, FACING_LEFT, 19, Refused, 5},
        {"no such action", &imp, 5, FACING_LEFT, 41, Refused, 5},
        {"walk left", &imp, 5, FACING_LEFT, 3, Restarted, 3},
        {"walk right", &imp, 5, FACING_RIGHT, 3, Restarted, 4},
        {"facing neither way", &imp, 5, 0, 3, Kept, 5},
        {"joy is never cut", &hero, 25, FACING_LEFT, 1, Kept, 25},
        {"death once", &imp, 14, FACING_RIGHT, 13, Kept, 14},
        {"no jump from death", &imp, 13, FACING_LEFT, 11, Kept, 13},
        {"a jump is not turned into a walk", &hero, 12, FACING_RIGHT, 3, Kept, 12},
        {"magic is locked", &hero, 8, FACING_RIGHT, 1, Kept, 8},
        {"jump attack is locked", &hero, 29, FACING_LEFT, 5, Kept, 29},
        {"attack from a jump", &hero, 11, FACING_LEFT, 1, Restarted, 1},
        {"an attack is not interrupted by a walk", &imp, 1, FACING_LEFT, 3, Kept, 1},
        {"nor by crouching", &hero, 2, FACING_RIGHT, 33, Kept, 2},
        {"a turned attack restarts longer", &hero, 2, FACING_LEFT, 1, Restarted, 1, 0, 1.25f},
        {"the same attack goes on", &hero, 1, FACING_LEFT, 1, Kept, 1},
        {"a special attack is not interrupted", &hero, 16, FACING_RIGHT, 3, Kept, 16},
        {"a turned special attack restarts longer", &hero, 16, FACING_LEFT, 15, Restarted, 15, 0, 1.25f},
        {"damage is not cut by an attack", &imp, 10, FACING_RIGHT, 1, Kept, 10},
        {"damage gives way to a jump", &imp, 10, FACING_RIGHT, 11, Restarted, 12},
        {"a jump ends into another action", &hero, 12, FACING_RIGHT, 5, Restarted, 6},
        {"no mirror faces left", &post, 5, FACING_RIGHT, 3, Restarted, 3},
        {"the same action goes on", &imp, 5, FACING_LEFT, 5, Kept, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKZObject o;
        Place(o, *c.type);
        Start(o, c.current);
        // Facing is changed after the start so that it can disagree with the running action. That
        // is how the turned attacks arise, such as action 2 with the object facing left.
        o.m_byFacing = c.facing;
        // A jump to the right runs in mode 2 here. The case that leaves the jump then shows that
        // this mode neither survives the change nor alters the new action's frame lengths.
        o.m_byAnimMode = c.current == 12 ? 2 : 0;
        // Moves the clock off the time of the first start. Without these 10 ms, a restarted action
        // would carry the same start time as one that was kept, and the check of m_dwActionStart
        // could not tell them apart.
        platform::test::AdvanceClock(10);
        const DWORD now = Now();
        EXPECT_EQ(o.SetAction(c.request), c.outcome == Refused ? 0 : 1);
        EXPECT_EQ(o.m_nAction, c.action);
        EXPECT_EQ(o.m_dwActionStart == now, c.outcome == Restarted);
        if (c.outcome == Restarted) {
            EXPECT_EQ(o.m_byAnimMode, c.mode);
            EXPECT_EQ(o.m_adwFrameEnd[0], now + static_cast<DWORD>(100 * c.stretch));
        }
        if (c.type == &post) {
            EXPECT_EQ(o.m_byFacing, FACING_LEFT);
        }
        platform::test::AdvanceClock(1000);
    }
}

TEST_F(Animation, SetActionClearsTheOneShotFlagForMagicAndRemovesTheDead) {
    WriteType("imp", CATEGORY_ENEMY);
    StubType imp("imp", 9, CATEGORY_ENEMY);
    Load(imp);
    CKZObject o;
    Place(o, imp);
    Start(o, 5);
    o.m_bOnce = 1;
    o.SetAction(7);
    EXPECT_EQ(o.m_bOnce, 0);
    EXPECT_EQ(o.m_nAction, 7);

    CKZObject dead;
    Place(dead, imp);
    Start(dead, 13);
    // The death action is over and health is below zero, so the request to walk removes the object
    // instead of starting action 3. The call still returns 1; the cleared active and enabled flags
    // are what show the removal.
    dead.m_nHP = -1;
    dead.m_bActionFinished = 1;
    EXPECT_EQ(dead.SetAction(3), 1);
    EXPECT_EQ(dead.m_bActive, 0);
    EXPECT_EQ(dead.m_bEnabled, 0);
}

TEST_F(Animation, DecideNextAction) {
    WriteType("full", CATEGORY_ENEMY);
    WriteType("hero", CATEGORY_HERO);
    // box and still are built on the files of "full" under other ids, so what differs in their
    // results comes from category and mirror flag, not from frames.
    StubType full("full", 9, CATEGORY_ENEMY), hero("hero", 1, CATEGORY_HERO), box("full", 43, CATEGORY_BOX),
        still("full", 46, CATEGORY_ENEMY, 1);
    // This type has frames for walking and dying alone. It serves the cases where the ready action
    // is missing and the walk takes its place, and the one where an attack is chosen but cannot be
    // shown.
    WriteFile(datawriter::SpritePath("few", 3), datawriter::SpriteFile(Frames(2)));
    WriteFile(datawriter::SpritePath("few", 13), datawriter::SpriteFile(Frames(2)));
    StubType few("few", 11, CATEGORY_ENEMY);
    for (StubType* t : {&full, &hero, &box, &still, &few}) Load(*t);
    // Must be set before Place, which copies the type's defaults into the object.
    box.m_Default.m_nDefaultAction = 17;

    constexpr BYTE G = CONTACT_GROUND, A = CONTACT_AIR, L = FACING_LEFT, R = FACING_RIGHT;
    struct Case {
        const char* name;
        StubType* type;
        BYTE bits, facing, command;
        int hp;
        int next;
        int mode = -1;  // the animation mode afterwards, when it is set
        BYTE down = 0;
    };
    // On the ground an attack comes before crouching, and a set down flag stops walking. Health 0
    // still stands; below 0 the dying action is chosen, except for a hero on the ground. A result
    // of 0 means no action. In the last case the attack has no frames, yet mode 3 is already set
    // when 0 comes back.
    const Case cases[] = {
        {"box: its default action", &box, A, R, CMD_ATTACK, 5, 17},
        {"walk right", &full, G, R, CMD_RIGHT, 5, 4},
        {"crouching does not walk", &full, G, R, CMD_RIGHT, 5, 6, -1, 1},
        {"attack right", &full, G, R, CMD_ATTACK | CMD_DOWN, 5, 2, 3},
        {"crouch right", &full, G, R, CMD_DOWN, 5, 34, 0},
        {"stand right", &full, G, R, 0, 0, 6},
        {"stand right without a ready action", &few, G, R, 0, 5, 4},
        {"dying standing right", &full, G, R, 0, -1, 14},
        {"a hero never dies standing", &hero, G, R, 0, -1, 6},
        {"walk left", &full, G, L, CMD_LEFT | CMD_RIGHT, 5, 3},
        {"attack left", &full, G, L, CMD_ATTACK, 5, 1, 3},
        {"crouch left", &full, G, L, CMD_DOWN, 5, 33, 0},
        {"stand left", &full, G, L, CMD_RIGHT, 5, 5},
        {"stand left without a ready action", &few, G, L, 0, 5, 3},
        {"dying standing left", &full, G, L, 0, -1, 13},
        {"a standing hero left", &hero, G, L, 0, -1, 5},
        {"falling right", &full, A, R, CMD_ATTACK, 5, 6},
        {"falling right dying", &full, A, R, 0, -1, 14},
        {"falling left", &full, A, L, CMD_LEFT, 5, 5},
        {"a falling hero dies", &hero, A, L, 0, -1, 13},
        {"ground wins over air", &full, G | A, R, CMD_RIGHT, 5, 4},
        {"neither on the ground nor in the air", &full, 0, R, 0, 5, 0},
        {"facing neither way", &full, G, 0, CMD_RIGHT, 5, 0},
        {"no mirror faces left", &still, G, R, CMD_RIGHT, 5, 5},
        {"no frames for the choice", &few, G, R, CMD_ATTACK, 5, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKZObject o;
        Place(o, *c.type);
        o.m_byTileBits = c.bits;
        o.m_byFacing = c.facing;
        o.m_byCommand = c.command;
        o.m_nHP = c.hp;
        o.m_bDown = c.down;
        // 7 is a marker that none of the cases expects as a result, so finding it afterwards
        // proves that the mode was left untouched.
        o.m_byAnimMode = 7;
        // With the action unfinished, a dying object is given its death action and stays active.
        // The object after the loop has the flag set and is removed instead.
        o.m_bActionFinished = 0;
        EXPECT_EQ(o.DecideNextAction(), c.next);
        EXPECT_EQ(o.m_byAnimMode, c.mode < 0 ? 7 : c.mode);
        if (c.type == &still) {
            EXPECT_EQ(o.m_byFacing, FACING_LEFT);
        }
        EXPECT_EQ(o.m_bActive, 1);
    }
    CKZObject dead;
    Place(dead, full);
    dead.m_nHP = -1;
    dead.m_bActionFinished = 1;
    EXPECT_EQ(dead.DecideNextAction(), 0);
    EXPECT_EQ(dead.m_bActive, 0);
}

TEST_F(Animation, AFinishedActionIsFollowedByTheNextAndPropsStandStill) {
    WriteType("imp", CATEGORY_ENEMY);
    StubType imp("imp", 9, CATEGORY_ENEMY), prop("imp", 44, CATEGORY_PROP);
    Load(imp);
    Load(prop);
    CKZObject o;
    Place(o, imp);
    Start(o, 1);
    // Turning after the start shows that the next action follows the present facing: the attack to
    // the left, action 1, is followed by 6, standing right.
    o.m_byFacing = FACING_RIGHT;
    platform::test::AdvanceClock(301);
    o.AnimateUnit(0);
    EXPECT_EQ(o.m_nAction, 6);
    EXPECT_EQ(o.m_dwActionStart, Now());

    CKZObject p;
    Place(p, prop);
    Start(p, 5);
    // 301 ms is enough to finish the same three frames for the enemy above. The prop stays at
    // frame 0 and unfinished, whichever argument AnimateUnit is given.
    platform::test::AdvanceClock(301);
    p.AnimateUnit(0);
    p.AnimateUnit(3);
    EXPECT_EQ(p.m_nAction, 5);
    EXPECT_EQ(p.m_nFrame, 0);
    EXPECT_EQ(p.m_bActionFinished, 0);
}

}  // namespace
