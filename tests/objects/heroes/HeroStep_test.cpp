// The hero step, call by call: the charge marks and the release, each hero's shots in its
// frames, the landing, death and revival, and the faults it must not have (a death lost in an
// action that refuses Death, a revival missed when the deciding frame is skipped, a jump written
// over a refused one, frame numbers past the frames a sprite has, a player counted out twice).
#include "engine/data/GameRecord.h"
#include "objects/kit/Contact.h"
#include "tests/objects/heroes/HeroWorld.h"

namespace {

using namespace kztest;

// Each test writes a hero's fields directly, notes the length of the game list, clears the spies,
// runs one step through Own and compares the fields, sounds and spawned objects with a row of
// expected values. Nothing advances between calls, so a row describes exactly one call of the
// step.
class HeroStep : public HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // looked for here before a part is loaded onto a half-built world.
        if (HasFatalFailure()) return;
        Load(FloorPart());
    }
    // A fresh hero of `id` at (x, 200) facing `facing`, standing (air time 0), in `action` at `frame`.
    CKZObject* HeroIn(int id, int action, int frame = 0, BYTE facing = FACING_RIGHT, int x = 400) {
        // The position is written again below because spawn offsets are measured from it: the
        // tests count on exactly (x, 200).
        CKZObject* hero = Fresh(id, x, 200);
        hero->m_nX = x;
        hero->m_nY = 200;
        hero->m_byFacing = facing;
        // Actions come in pairs, the plain value facing left and the next one facing right. A
        // right-facing hero in ACTION_JUMP therefore holds ACTION_JUMP + 1, which is why the
        // tables expect "+ 1" in their rows.
        hero->m_nAction = facing == FACING_LEFT ? action : action + 1;
        hero->m_nFrame = frame;
        // Looked up by the action just stored, so this must come after the line that sets
        // m_nAction.
        hero->m_nFrameCount = hero->m_pCharacter->GetFrameCount(hero->m_nAction);
        hero->m_bActionFinished = 0;
        // Left at 0 here; tests whose rows expect an ordinary change of action raise it to 1
        // themselves before the step.
        hero->m_bMayChange = 0;
        return hero;
    }
    void Own(CKZObject* hero) { Call(hero, hero); }

    // What was spawned since the game list held `since` objects, each against `want`.
    struct SpawnAt {
        int type, dx, dy;  // where, from the hero's position (the spawn point before centring)
        BYTE facing = 0;   // 0: not looked at
        int h = 0, v = 0;
        BYTE flag1 = 0;
    };
    // Compares by position: want[i] is held against the i-th object added after `since`, so a row
    // must list its spawns in the order the step makes them. Speeds and the flag left out of a row
    // are still compared, with 0.
    void ExpectSpawns(const CKZObject* hero, DWORD since, const std::vector<SpawnAt>& want) {
        // A wrong number ends the check here, before the loop could ask the list for an object
        // that is not there. It leaves only this helper, so the caller's loop goes on to its next
        // row.
        ASSERT_EQ(stage->CountList(MAP_GAME) - since, want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(i);
            const CKZObject* o = stage->GetListObject(MAP_GAME, since + static_cast<DWORD>(i));
            EXPECT_EQ(o->m_nTypeId, want[i].type);
            // Rows give the spawn point before centring, so the constant is added to the expected
            // offset: for dx 100 the object must stand 100 + kSpawnCentre right of the hero. The
            // hero's position is read after the step.
            EXPECT_EQ(o->m_nX - hero->m_nX, want[i].dx + kSpawnCentre);
            EXPECT_EQ(o->m_nY - hero->m_nY, want[i].dy + kSpawnCentre);
            if (want[i].facing) {
                EXPECT_EQ(o->m_byFacing, want[i].facing);
            }
            EXPECT_EQ(o->m_nHSpeed, want[i].h);
            EXPECT_EQ(o->m_nVSpeed, want[i].v);
            EXPECT_EQ(o->m_byFlag1, want[i].flag1);
            EXPECT_EQ(o->m_pOwner, hero);
        }
    }
};

// Pairs of rows pin the thresholds as strictly above: Tavro at hold 40 has nothing and at 41 is
// ready, and full comes at 181. Ready and full exclude each other: reaching full clears the ready
// flag, and Sorrin at 81 goes straight to full without the ready sound or mark. A flag already set
// keeps its sound and mark from coming again.
TEST_F(HeroStep, TheChargeShowsItsMarks) {
    struct Row {
        const char* name;
        int hero;
        // Stored as m_wAttackHold; 0 stands for the attack having been let go.
        int hold;
        BYTE facing, ready, full;
        // after
        BYTE readyAfter, fullAfter;
        std::vector<int> sounds;
        std::vector<SpawnAt> made;
    };
    const BYTE R = FACING_RIGHT, L = FACING_LEFT;
    const Row rows[] = {
        {"not yet ready", kTavro, 40, R, 0, 0, 0, 0, {}, {}},
        {"ready: its sound and mark", kTavro, 41, R, 0, 0, 1, 0, {1012}, {{211, 100, 100, R}}},
        {"ready facing left", kTavro, 41, L, 0, 0, 1, 0, {1012}, {{211, 120, 100, L}}},
        {"ready already: nothing more", kTavro, 90, R, 1, 0, 1, 0, {}, {}},
        {"let go before full: no longer ready", kTavro, 0, R, 1, 0, 0, 0, {}, {}},
        {"full: the full mark and its flash", kTavro, 181, R, 1, 0, 0, 1, {1201},
         {{213, 80, 100, R}, {212, 120, 100, R}}},
        {"full facing left", kTavro, 181, L, 1, 0, 0, 1, {1201}, {{213, 80, 100, L}, {212, 110, 100, L}}},
        {"full already: nothing more", kTavro, 300, R, 0, 1, 0, 1, {}, {}},
        {"Bexil's ready sound", kBexil, 41, R, 0, 0, 1, 0, {1039}, {{211, 100, 100, R}}},
        {"Sorrin is ready sooner", kSorrin, 21, R, 0, 0, 1, 0, {1027}, {{211, 100, 100, R}}},
        {"and full sooner", kSorrin, 81, R, 0, 0, 0, 1, {1201}, {{213, 80, 100, R}, {212, 120, 100, R}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroIn(r.hero, ACTION_READY, 0, r.facing);
        hero->m_wAttackHold = static_cast<WORD>(r.hold);
        // m_byFlag3 holds "ready" and m_byFlag2 holds "full". They are the state carried from one
        // call to the next, so each row sets them as an earlier call would have left them.
        hero->m_byFlag3 = r.ready;
        hero->m_byFlag2 = r.full;
        hero->m_byFlag1 = 0;
        // Taken after HeroIn, so that nothing added to the list while the hero is made counts as a
        // spawn of the step.
        const DWORD since = stage->CountList(MAP_GAME);
        ForgetSpies();
        Own(hero);
        EXPECT_EQ(hero->m_byFlag3, r.readyAfter);
        EXPECT_EQ(hero->m_byFlag2, r.fullAfter);
        EXPECT_EQ(SoundIds(), r.sounds);
        ExpectSpawns(hero, since, r.made);
    }
}

// A release is hold 0 with the full flag set; either one alone starts nothing. What follows
// depends on the hero: Tavro and Bexil go from a jump into a jump attack, while Sorrin stays in
// the jump with the charge kept in m_byFlag1.
TEST_F(HeroStep, LettingGoAtFullChargeStartsTheChargedAttack) {
    struct Row {
        const char* name;
        int hero, action, hold;
        BYTE full;
        // after
        int actionAfter;
        BYTE charged;
    };
    const Row rows[] = {
        {"standing: an attack", kTavro, ACTION_READY, 0, 1, ACTION_ATTACK + 1, 1},
        // A jump attack fires in its frame 0: the charged shot is gone at once.
        {"in a jump: a jump attack", kTavro, ACTION_JUMP, 0, 1, ACTION_JUMP_ATTACK + 1, 0},
        {"Bexil in a jump too", kBexil, ACTION_JUMP, 0, 1, ACTION_JUMP_ATTACK + 1, 0},
        {"Sorrin in a jump waits for the ground", kSorrin, ACTION_JUMP, 0, 1, ACTION_JUMP + 1, 1},
        {"Sorrin standing", kSorrin, ACTION_READY, 0, 1, ACTION_ATTACK + 1, 1},
        {"still held: nothing", kTavro, ACTION_READY, 200, 1, ACTION_READY + 1, 0},
        {"let go below full: nothing", kTavro, ACTION_READY, 0, 0, ACTION_READY + 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroIn(r.hero, r.action);
        // HeroIn leaves this 0, and most rows here expect the action to change. The rows that
        // expect no change run with it set too, so the hold or the full flag must be what stops
        // them.
        hero->m_bMayChange = 1;
        hero->m_wAttackHold = static_cast<WORD>(r.hold);
        hero->m_byFlag2 = r.full;
        Own(hero);
        EXPECT_EQ(hero->m_nAction, r.actionAfter);
        EXPECT_EQ(hero->m_byFlag1, r.charged);
    }
}

// Covers the frames that fire and the flags that keep a shot from repeating. An Attack fires in
// frames 1 to 3 for Tavro, 0 and 1 for Bexil, 2 and 3 for Sorrin; a Jump Attack fires in frames 0
// and 1, and not at all for Sorrin. Frames outside these clear one-shot flags so that the next
// attack can fire again.
TEST_F(HeroStep, EachHeroFiresInItsFrames) {
    struct Row {
        const char* name;
        int hero, action, frame;
        // `once` is m_bOnce, which guards the shots of Tavro and Bexil; `once2` is m_bOnce2, which
        // guards Sorrin's ordinary swing. Sorrin's charged shot sets neither: it cannot repeat
        // because firing it clears the charge.
        BYTE facing, charged, once, once2;
        // 400 except in the row for the left limit. There the hero stands at 10 but the bird
        // starts as if he stood at 60, so the offset from the hero is 50 + 80 = 130 instead of 80.
        int x;
        // after
        std::vector<int> sounds;
        std::vector<SpawnAt> made;
        BYTE chargedAfter, onceAfter, once2After;
    };
    const BYTE R = FACING_RIGHT, L = FACING_LEFT;
    const int kAttack = ACTION_ATTACK, kJumpAttack = ACTION_JUMP_ATTACK;
    // The blast is turned by one steering step: turned left in its Move action it takes a push
    // of -4 (speed factor 4), turned right it does not (its Move action faces left).
    const Row rows[] = {
        {"Tavro: a ball facing his way and the blast", kTavro, kAttack, 1, R, 0, 0, 0, 400, {1010},
         {{181, 80, 100, R, 280, -205, 0}, {182, 85, 100, L, -4}}, 0, 1, 0},
        {"...facing left: the ball flies left, the blast turns right", kTavro, kAttack, 3, L, 0, 0, 0, 400, {1010},
         {{181, 80, 100, L, -280, -205, 0}, {182, 85, 100, R}}, 0, 1, 0},
        {"...once an attack", kTavro, kAttack, 2, R, 0, 1, 0, 400, {}, {}, 0, 1, 0},
        {"...not in frame 0, which clears the one-shot flag", kTavro, kAttack, 0, R, 0, 1, 1, 400, {}, {}, 0, 0, 1},
        {"Tavro charged: two growing balls", kTavro, kAttack, 1, R, 1, 0, 0, 400, {1011},
         {{181, 80, 100, R, 200, -285, 1}, {181, 80, 100, R, 400, -245, 1}, {182, 85, 100, L, -4}}, 0, 1, 0},
        {"Tavro from a jump: a flatter ball", kTavro, kJumpAttack, 0, R, 0, 0, 0, 400, {1010},
         {{181, 80, 100, R, 240, -245, 0}, {182, 85, 100, L, -4}}, 0, 1, 0},
        {"...charged, the same two balls", kTavro, kJumpAttack, 1, L, 1, 0, 0, 400, {1011},
         {{181, 80, 100, L, -200, -285, 1}, {181, 80, 100, L, -400, -245, 1}, {182, 85, 100, R}}, 0, 1, 0},
        {"...from frame 2 both one-shot flags clear", kTavro, kJumpAttack, 2, R, 0, 1, 1, 400, {}, {}, 0, 0, 0},
        {"Bexil: a bird facing away from its way", kBexil, kAttack, 0, R, 0, 0, 0, 400, {1037},
         {{195, 120, 130, L}}, 0, 1, 0},
        {"...thrown leftwards", kBexil, kAttack, 1, L, 0, 0, 0, 400, {1037}, {{195, 80, 130, R}}, 0, 1, 0},
        {"...never from left of 60", kBexil, kAttack, 1, L, 0, 0, 0, 10, {1037}, {{195, 50 + 80, 130, R}}, 0, 1, 0},
        {"...not in frame 2", kBexil, kAttack, 2, R, 0, 1, 0, 400, {}, {}, 0, 0, 0},
        {"Bexil charged", kBexil, kAttack, 0, R, 1, 0, 0, 400, {1038}, {{196, 140, 130, L}}, 0, 1, 0},
        {"Bexil charged from a jump", kBexil, kJumpAttack, 0, R, 1, 0, 0, 400, {1038}, {{196, 120, 130, L}}, 0, 1, 0},
        {"Sorrin: a swing heard", kSorrin, kAttack, 2, R, 0, 0, 0, 400, {1025}, {}, 0, 0, 1},
        {"...once", kSorrin, kAttack, 3, R, 0, 0, 1, 400, {}, {}, 0, 0, 1},
        {"...not in frame 1, which clears the second flag", kSorrin, kAttack, 1, R, 0, 1, 1, 400, {}, {}, 0, 1, 0},
        {"Sorrin charged: the shadow of the sword, whatever the one-shot flag", kSorrin, kAttack, 3, R, 1, 1, 0, 400,
         {1026}, {{167, 112, 38, L}}, 0, 1, 0},
        {"...facing left", kSorrin, kAttack, 2, L, 1, 0, 0, 400, {1026}, {{167, 42, 38, R}}, 0, 0, 0},
        {"Sorrin's jump attack fires nothing; frame 0 clears both", kSorrin, kJumpAttack, 0, R, 1, 1, 1, 400, {}, {}, 1,
         0, 0},
        {"...frame 2 the first", kSorrin, kJumpAttack, 2, R, 0, 1, 1, 400, {}, {}, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroIn(r.hero, r.action, r.frame, r.facing, r.x);
        // Both are set together, since a charged attack begins with m_byFlag1 marking the charged
        // shot and m_byFlag2 still saying full. Firing must clear the two of them.
        hero->m_byFlag1 = hero->m_byFlag2 = r.charged;
        hero->m_bOnce = r.once;
        hero->m_bOnce2 = r.once2;
        // The value also has to stay at 10 or less, because from 11 steps in the air a drop may
        // begin.
        hero->m_wAirTime = 5;  // in the air: a jump attack does not stop
        const DWORD since = stage->CountList(MAP_GAME);
        ForgetSpies();
        Own(hero);
        EXPECT_EQ(SoundIds(), r.sounds);
        EXPECT_EQ(hero->m_byFlag1, r.chargedAfter);
        EXPECT_EQ(hero->m_bOnce, r.onceAfter);
        EXPECT_EQ(hero->m_bOnce2, r.once2After);
        // A charged row that makes nothing keeps its full flag: Sorrin's jump attack, which leaves
        // m_byFlag1 set as well.
        EXPECT_EQ(hero->m_byFlag2, r.charged && r.made.empty() ? 1 : 0);  // a charged shot spends the charge
        ExpectSpawns(hero, since, r.made);
    }
}

// The speed must be exactly 0 after one call. Starting from 9 tells a stop from the halving seen
// in the landing frame of a plain jump, which would leave 4. Frame 3 is past the frames that fire,
// so no shot is mixed in.
TEST_F(HeroStep, AJumpAttackStopsWhereItLands) {
    for (int id : {kTavro, kBexil, kSorrin}) {
        SCOPED_TRACE(id);
        CKZObject* hero = HeroIn(id, ACTION_JUMP_ATTACK, 3);
        hero->m_nHSpeed = 9;
        hero->m_byAnimMode = 1;
        hero->m_bOnce2 = 0;
        hero->m_wAirTime = 0;
        Own(hero);
        EXPECT_EQ(hero->m_nHSpeed, 0);
        EXPECT_EQ(hero->m_byAnimMode, 0);
    }
}

// While in the air a jump may run up to its wait frame and is held there; on the ground it goes to
// the landing frame in the same call, from whatever earlier frame it was in. Tavro waits in 4 and
// lands in 5, so a touch-down in frame 2 ends in 5 at once.
TEST_F(HeroStep, TheFramesOfALanding) {
    struct Row {
        const char* name;
        int hero, frame;
        WORD air;
        // once2 guards the landing. With 0 the call plays the sound, sets the speed to 0 and
        // raises the flag; with 1 the landing was already heard, and the speed is only halved, 6
        // to 3.
        BYTE jumpDone, once2;
        int h;
        // after
        int frameAfter;
        BYTE mode;
        int hAfter;
        std::vector<int> sounds;
        BYTE onceAfter, once2After;  // the one-shot flags, both set before
    };
    const Row rows[] = {
        {"rising: the one-shot flags clear", kTavro, 1, 5, 1, 1, 6, 1, 0, 6, {}, 0, 0},
        {"waiting for the ground: held", kTavro, 4, 5, 1, 1, 6, 4, 1, 6, {}, 1, 1},
        {"down: on to the landing frame, stopped, heard", kTavro, 4, 0, 0, 0, 6, 5, 0, 0, {1015}, 1, 1},
        {"down early: to the wait frame and on", kTavro, 2, 0, 0, 0, 6, 5, 0, 0, {1015}, 1, 1},
        {"heard once; the speed halves in every call", kTavro, 5, 0, 0, 1, 6, 5, 0, 3, {}, 1, 1},
        {"Bexil's frames and sound", kBexil, 5, 0, 0, 0, 6, 6, 0, 0, {1042}, 1, 1},
        {"Bexil rising", kBexil, 4, 5, 1, 1, 6, 4, 0, 6, {}, 0, 0},
        {"Sorrin's", kSorrin, 6, 0, 0, 0, 6, 7, 0, 0, {1030}, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroIn(r.hero, ACTION_JUMP, r.frame);
        hero->m_wAirTime = r.air;
        hero->m_bJumpDone = r.jumpDone;
        hero->m_bOnce = 1;
        hero->m_bOnce2 = r.once2;
        hero->m_nHSpeed = r.h;
        // Cleared first, so that the 1 expected in the row that waits in the air can only come
        // from the step.
        hero->m_byAnimMode = 0;
        ForgetSpies();
        Own(hero);
        EXPECT_EQ(hero->m_nFrame, r.frameAfter);
        EXPECT_EQ(hero->m_byAnimMode, r.mode);
        EXPECT_EQ(hero->m_nHSpeed, r.hAfter);
        EXPECT_EQ(SoundIds(), r.sounds);
        EXPECT_EQ(hero->m_bOnce, r.onceAfter);
        EXPECT_EQ(hero->m_bOnce2, r.once2After);
    }
}

// Frame numbers that a hero's sprites do not have are held to their last frame.
TEST_F(HeroStep, FrameNumbersStayWithinTheSprites) {
    PartSpec part = FloorPart();
    Spec(kBexil).actions[12] = HeroFrames(3);  // a jump of three frames: waiting frame 5 and landing frame 6 are 2
    Spec(kSorrin).actions[12] = HeroFrames(1);  // one frame: a drop's frame 1 is 0
    // SetUp has already loaded a part with the full sprites. The shortened specs take effect
    // through this second load, so they must be changed before it.
    Load(part);
    struct Row {
        const char* name;
        int hero, frame;
        // Air 0 is a landing and 4 with a spent jump is the wait in the air. 12 is enough to start
        // a drop, whose frame 1 must become 0 because that jump has a single frame.
        WORD air;
        BYTE jumpDone;
        int action;
        // after
        int frameAfter;
        std::vector<int> sounds;
    };
    const Row rows[] = {
        {"landing on the last frame", kBexil, 2, 0, 0, ACTION_JUMP, 2, {1042}},
        {"held on it in the air", kBexil, 2, 4, 1, ACTION_JUMP, 2, {}},
        {"a drop into a one-frame jump", kSorrin, 0, 12, 0, ACTION_READY, 0, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroIn(r.hero, r.action, r.frame);
        hero->m_bMayChange = 1;
        hero->m_wAirTime = r.air;
        hero->m_bJumpDone = r.jumpDone;
        ForgetSpies();
        Own(hero);
        EXPECT_TRUE(kit::InAction(hero, ACTION_JUMP));
        EXPECT_EQ(hero->m_nFrame, r.frameAfter);
        // Frames count from 0, so with three frames the highest allowed is 2. This bound is
        // checked beside the exact frame, so that a wrong expected value in a row could not hide
        // an overrun.
        EXPECT_LT(hero->m_nFrame, hero->m_pCharacter->GetFrameCount(hero->m_nAction));
        EXPECT_EQ(SoundIds(), r.sounds);
    }
}

// Ten steps in the air without a jump: the hero drops as from a spent jump; a hero whose action
// refuses the jump (dying, badly hurt) keeps its frame and its jump fields.
TEST_F(HeroStep, ADropStartsOnlyWhereAJumpMay) {
    // The limit is more than ten steps: 10 changes nothing and 11 starts the jump at frame 1. The
    // drop must look like a jump already used up, which is jumpDone 1 and a timer of 1000. Where
    // the jump is refused, all of these fields must stay as they were, not only the action.
    struct Row {
        const char* name;
        int action, frame;
        WORD air;
        // after
        int actionAfter, frameAfter;
        BYTE jumpDone;
        WORD timer;
    };
    const Row rows[] = {
        {"ten steps in the air: nothing yet", ACTION_READY, 1, 10, ACTION_READY + 1, 1, 0, 0},
        {"eleven: a jump at its frame 1 that rises no more", ACTION_READY, 1, 11, ACTION_JUMP + 1, 1, 1, 1000},
        {"from a hurt", ACTION_DAMAGED, 2, 11, ACTION_JUMP + 1, 1, 1, 1000},
        {"dying: Death goes on at its frame", ACTION_DEATH, 3, 30, ACTION_DEATH + 1, 3, 0, 0},
        {"badly hurt: the hurt goes on", ACTION_ST_DAMAGED, 2, 30, ACTION_ST_DAMAGED + 1, 2, 0, 0},
        {"already jumping", ACTION_JUMP, 3, 30, ACTION_JUMP + 1, 3, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* hero = HeroIn(kTavro, r.action, r.frame);
        // Set in every row, so the refusals by Death and the heavy hurt come from those actions
        // themselves and not from this flag.
        hero->m_bMayChange = 1;
        hero->m_wAirTime = r.air;
        // A dying hero needs both a negative HP and the dying mark. Without the mark, HP below 0
        // starts a new Death at frame 0, and the row could not show that Death goes on at frame 3.
        hero->m_nHP = r.action == ACTION_DEATH ? -1 : 7;
        hero->m_bDying = r.action == ACTION_DEATH;
        hero->m_nFrame = r.frame;
        Own(hero);
        EXPECT_EQ(hero->m_nAction, r.actionAfter);
        EXPECT_EQ(hero->m_nFrame, r.frameAfter);
        EXPECT_EQ(hero->m_bJumpDone, r.jumpDone);
        EXPECT_EQ(hero->m_wJumpTimer, r.timer);
    }
}

// No hit points: Death, whatever action the hero is in.
TEST_F(HeroStep, NoHitPointsAlwaysStartDeath) {
    struct Row {
        const char* name;
        int action, hp;
    };
    const Row rows[] = {
        {"standing", ACTION_READY, 0},
        {"in a jump attack, which refuses other actions", ACTION_JUMP_ATTACK, 0},
        {"badly hurt, the same", ACTION_ST_DAMAGED, 0},
        {"casting", ACTION_MAGIC, 0},
        {"below 0 without a death yet", ACTION_READY, -3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Starts in frame 1 so that the expected frame 0 proves Death began anew. m_bMayChange
        // stays 0 from HeroIn, so Death must not wait for leave to change.
        CKZObject* hero = HeroIn(kTavro, r.action, 1);
        hero->m_nHP = r.hp;
        Own(hero);
        EXPECT_EQ(hero->m_nAction, ACTION_DEATH + 1);
        EXPECT_EQ(hero->m_nFrame, 0);
        // HP 0 must end below 0 as well. A negative HP together with the dying mark is what the
        // later steps take for a death under way.
        EXPECT_LT(hero->m_nHP, 0);
        EXPECT_EQ(hero->m_bEnabled, 0);
    }
}

// The choice is made at the deciding frame, at any later frame, or once the Death action has
// ended, so a skipped frame cannot lose it. A count of 0 still buys a revival and becomes -1; only
// a hero who starts from -1 goes out of the game.
TEST_F(HeroStep, DeathDecidesOnceBetweenALifeAndTheEnd) {
    // Says which stage pointer the hero is stored in, and so whose lives are used. Other is stored
    // in neither and goes out although the record holds 3 lives.
    enum Who { One, Two, Other };
    struct Row {
        const char* name;
        Who who;
        int hero, frame, hp, lives;
        bool inDeath;  // else its Death has run out (the dying mark still set)
        // after
        bool revived, out;
        int livesAfter;
    };
    const Row rows[] = {
        {"not at the deciding frame yet", One, kTavro, 1, -1, 3, true, false, false, 3},
        {"at it: a life taken", One, kTavro, 2, -1, 3, true, true, false, 2},
        {"past it (its frame skipped): the same", One, kTavro, 4, -1, 3, true, true, false, 2},
        {"Death over before it: the same", One, kTavro, 0, -1, 3, false, true, false, 2},
        {"Sorrin decides at frame 3", One, kSorrin, 2, -1, 3, true, false, false, 3},
        {"...and there", One, kSorrin, 3, -1, 3, true, true, false, 2},
        {"the last life: lives -1", One, kTavro, 2, -1, 0, true, true, false, -1},
        {"none left: out of the game", One, kTavro, 2, -1, -1, true, false, true, -1},
        {"hero 2 takes player 2's", Two, kBexil, 2, -1, 5, true, true, false, 4},
        {"revived already: nothing more", One, kTavro, 3, 7, 3, true, false, false, 3},
        {"a hero of no player is out", Other, kSorrin, 3, -1, 3, true, false, true, 3},
    };
    Record().nPlayers = 2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Player rows use the hero already on the stage, so the same object serves several rows.
        // The Other row takes a separate one from HeroIn, which neither player pointer is set to.
        CKZObject* hero = r.who == Other ? HeroIn(r.hero, ACTION_READY) : OfType(r.hero)[0];
        if (r.who == One) stage->m_pHero1 = hero;
        if (r.who == Two) stage->m_pHero2 = hero;
        const int player = r.who == Two ? 1 : 0;
        // Everything a revival or a removal changes is put back here, since an earlier row may
        // have left this same hero with 7 hit points, invincible, or hidden and dead.
        hero->m_bActive = 1;
        hero->m_bDead = 0;
        hero->m_bHidden = 0;
        hero->m_bContact = 1;
        hero->m_nAction = r.inDeath ? ACTION_DEATH + 1 : ACTION_READY + 1;
        hero->m_nFrame = r.frame;
        hero->m_nHP = r.hp;
        // The mark says that this death has already begun. Otherwise HP -1 would start Death again
        // instead of reaching the decision.
        hero->m_bDying = 1;
        hero->m_nInvincible = 0;
        Record().nLives[player] = r.lives;
        // Reset in each row, because a row that ends with the hero out leaves the count at 1.
        Record().nPlayers = 2;
        Own(hero);
        EXPECT_EQ(hero->m_nHP, r.revived ? 7 : r.hp);
        EXPECT_EQ(hero->m_nInvincible, r.revived ? 100 : 0);
        // HP above 0 counts too: the row that was revived earlier gets no second revival, yet its
        // hero must be enabled.
        EXPECT_EQ(hero->m_bEnabled, r.hp > 0 || r.revived ? 1 : 0);
        EXPECT_EQ(Record().nLives[player], r.livesAfter);
        EXPECT_EQ(hero->m_bActive, r.out ? 0 : 1);
        EXPECT_EQ(hero->m_bDead, r.out ? 1 : 0);
        EXPECT_EQ(hero->m_bHidden, r.out ? 1 : 0);
        EXPECT_EQ(hero->m_bContact, r.out ? 0 : 1);
        // A hero that is out lowers the players in play once, however often it is called.
        Own(hero);
        Own(hero);
        // Three calls have run by now. Counting the hero out in each would take 2 down to -1; the
        // expected 1 shows it happened once.
        EXPECT_EQ(Record().nPlayers, r.out ? 1 : 2);
    }
}

// A cast starts once in its frames 1 and 2: the guard, one magic from the stock, the start mark.
TEST_F(HeroStep, ACastStartsOnce) {
    Record().nMagic[0] = 2;
    // The stock belongs to a player, so the caster has to be player 1's own hero for nMagic[0] to
    // be the one spent.
    CKZObject* hero = Hero1();
    hero->m_nAction = ACTION_MAGIC + 1;
    const DWORD since = stage->CountList(MAP_GAME);
    // Frame 1 comes twice, as when a frame lasts longer than one step. Three calls fall into the
    // casting frames, yet the stock may only go from 2 to 1 and a single start mark may appear.
    for (int frame : {0, 1, 1, 2, 3}) {
        hero->m_nFrame = frame;
        Own(hero);
        // The guard is tied to the frame, not to the start of the cast: 100 in each call at frame
        // 1 or 2, and 0 again at frame 3.
        EXPECT_EQ(hero->m_nParam2, frame == 1 || frame == 2 ? 100 : 0);
    }
    EXPECT_EQ(Record().nMagic[0], 1);
    EXPECT_EQ(Made(since, TYPE_MAGIC_START), 1);
}

// A hero type without its Death action cannot play: the part does not load.
class HeroSprites : public HeroWorld {};

// Built on HeroWorld directly, because HeroStep's SetUp would already have loaded a part with
// complete sprites.
TEST_F(HeroSprites, AHeroWithoutItsDeathEndsTheGameAtLoad) {
    // The block runs in a child process, so neither the exit nor the emptied sprite entry reaches
    // the other tests. The child must end with code 1 and its error output must match the pattern,
    // in which the brackets are escaped because it is a regular expression.
    EXPECT_EXIT(
        {
            PartSpec part = FloorPart();
            Spec(kBexil).actions[14] = datawriter::SpriteSpec{};
            Load(part);
        },
        testing::ExitedWithCode(1), "hero type 2 \\(\"bexil\"\\) has no frames for its Death action");
}

}  // namespace
