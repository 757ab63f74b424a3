// Recording and replay: every part played normally leaves its players' commands in
// "StageN.rec"; a part started in replay mode plays "record\StageN.rec" back, step for step.
#include "stage/world/StageFiles.h"
#include "tests/stage/support/StageHarness.h"

#include <sys/stat.h>

#include <filesystem>
#include <tuple>

namespace {

using datawriter::Placement;
using kztest::PartSpec;

// Plays parts with scripted keys, ends them, and checks the command file they leave, then feeds
// such files back in replay mode. Destroying the stage writes the file, so the tests reset it
// before they read or move the recording. Other cases cover the length limit, damaged files and
// folders that refuse writing. RecordAndReplay, built on this class, adds shots and random walkers
// and compares a snapshot of the world after each step of a recorded run with the same step of its
// replay.
class Recording : public kztest::StageHarness {
protected:
    PartSpec Part() { return OpenPart(); }
    // Reads the file back through the game's own parser. A parse error marks the test as failed
    // but does not stop it, so the caller still gets a recording object to compare.
    StageRecording Written(int number = 1) {
        StageRecording recording;
        const std::string bytes = ReadFile(datawriter::RecordingPath(number));
        EXPECT_EQ(ParseStageRecording(std::vector<unsigned char>(bytes.begin(), bytes.end()), recording),
                  RecordingError::None);
        return recording;
    }
};

TEST_F(Recording, APartPlayedNormallyWritesItsCommandsWhenItEnds) {
    PartSpec part = Part();
    part.number = 3;
    Record().nPlayers = 2;
    Record().nLives[1] = 2;
    Load(part);
    const BYTE script[][2] = {{CMD_RIGHT, 0}, {CMD_RIGHT | CMD_JUMP, CMD_LEFT}, {0, CMD_LEFT}, {0, 0}, {CMD_ATTACK, 0}};
    for (const auto& commands : script) {
        Hold(1, commands[0]);
        Hold(2, commands[1]);
        Step();
    }
    EXPECT_EQ(stage->m_nStepCount, 5u);
    // Ending the part writes the file, so this has to come before Written.
    stage.reset();
    const StageRecording recording = Written(3);
    EXPECT_EQ(recording.nStepCount, 5u);
    EXPECT_EQ(recording.commands[0][0], 0) << "step numbers start at 1";
    // A key released in a step still counts in it.
    const BYTE player1[] = {CMD_RIGHT, CMD_RIGHT | CMD_JUMP, CMD_RIGHT | CMD_JUMP, 0, CMD_ATTACK};
    // Player 2 presses left in step 2 and lets go in step 4, so the bit stands in steps 2, 3 and 4
    // and is gone in step 5.
    const BYTE player2[] = {0, CMD_LEFT, CMD_LEFT, CMD_LEFT, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(recording.commands[0][static_cast<std::size_t>(k)], player1[k - 1]) << k;
        EXPECT_EQ(recording.commands[1][static_cast<std::size_t>(k)], player2[k - 1]) << k;
    }
}

TEST_F(Recording, ARecordingKeepsTheFirst47999CommandsAndCountsTo48000) {
    Load(Part());
    // Index and count are moved close to the limit together, which saves playing some 48000 steps.
    // The four steps below are then 47998 to 48001: the first two still store their command, the
    // third is only counted, and the fourst moves the index alone.
    stage->m_nStepIndex = 47997;
    stage->m_nStepCount = 47997;
    Hold(1, CMD_RIGHT);
    Step(4);
    EXPECT_EQ(stage->m_nStepIndex, 48001u);
    EXPECT_EQ(stage->m_nStepCount, 48000u);
    stage.reset();
    const StageRecording recording = Written();
    EXPECT_EQ(recording.nStepCount, 48000u);
    EXPECT_EQ(recording.commands[0][47998], CMD_RIGHT);
    EXPECT_EQ(recording.commands[0][47999], CMD_RIGHT);
    EXPECT_EQ(ReadFile("Stage1.rec").size(), RECORD_FILE_SIZE);
}

TEST_F(Recording, AReplayPlaysTheRecordedCommandsThenTheLiveKeys) {
    PartSpec part = Part();
    part.recordMode = 1;
    datawriter::Recording replay;
    replay.stepCount = 3;
    // Entry 0 belongs to no step, as steps count from 1. The down command in entry 4 lies past the
    // step count of 3 and must not be played, so step 4 takes the live up key instead.
    replay.commands[0] = {0, CMD_LEFT, CMD_LEFT | CMD_ATTACK, CMD_JUMP, CMD_DOWN};
    part.replay = replay;
    Load(part);
    Hold(1, CMD_UP);
    // Steps 1 to 3 as recorded (the last recorded step too), then the live keys.
    const BYTE expected[] = {CMD_LEFT, CMD_LEFT | CMD_ATTACK, CMD_JUMP, CMD_UP, CMD_UP};
    for (BYTE command : expected) {
        Step();
        EXPECT_EQ(stage->m_pHero1->m_byCommand, command) << stage->m_nStepIndex;
    }
    EXPECT_EQ(stage->m_nStepCount, 3u) << "a replay keeps the count it read";
    stage.reset();
    EXPECT_FALSE(std::filesystem::exists("Stage1.rec")) << "a replay writes no recording";
}

TEST_F(Recording, ADamagedRecordingReplaysNothing) {
    struct Case {
        const char* name;
        std::uint32_t count;
        std::int64_t length;  // -1: the whole file; -2: no file
        DWORD replayed;       // the step count the part keeps
    };
    // The limits are tested from both sides: a file may be longer than a recording but not one
    // byte shorter, and a count of 48000 passes where 48001 does not. A refused file leaves a
    // count of 0 and the part still runs on live keys.
    const Case cases[] = {
        {"a whole recording", 2, -1, 2},
        {"one byte more than a recording", 2, static_cast<std::int64_t>(RECORD_FILE_SIZE) + 1, 2},
        {"the longest recording", 48000, -1, 48000},
        {"one byte short", 2, static_cast<std::int64_t>(RECORD_FILE_SIZE) - 1, 0},
        {"only the count", 2, 4, 0},
        {"an empty file", 2, 0, 0},
        {"a count past the buffers", 48001, -1, 0},
        {"a count of 2^32 - 1", 0xFFFFFFFFu, -1, 0},
        {"no recording", 2, -2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file of the case before, which the case without a recording would otherwise
        // replay.
        std::filesystem::remove_all("record");
        PartSpec part = Part();
        part.recordMode = 1;
        if (c.length != -2) {
            datawriter::Recording replay;
            replay.stepCount = c.count;
            replay.commands[0] = {0, CMD_LEFT, CMD_LEFT};
            replay.length = c.length;
            part.replay = replay;
        }
        Load(part);
        EXPECT_EQ(stage->m_nStepCount, c.replayed);
        Hold(1, CMD_RIGHT);
        Step();
        EXPECT_EQ(stage->m_pHero1->m_byCommand, c.replayed ? CMD_LEFT : CMD_RIGHT);
        Hold(1, 0);
    }
}

TEST_F(Recording, ARecordingIsWrittenWholeOrNotAtAll) {
    Load(Part());
    Step(3);
    // Root is not bound by permission bits, so the chmod calls below would not make a save fail
    // for it.
    AsUserWithoutRoot([&] {
        // A folder that takes no new file: nothing is written, nothing half-written is left.
        const auto entries = [] {
            return std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator());
        };
        // Counting the entries also catches a leftover under a name the test does not know.
        const auto before = entries();
        ASSERT_EQ(::chmod(".", 0555), 0);
        EXPECT_EQ(stage->SaveRecord(), 0);
        EXPECT_FALSE(std::filesystem::exists("Stage1.rec"));
        EXPECT_EQ(entries(), before);
        ASSERT_EQ(::chmod(".", 0755), 0);
        // A read-only recording from before stays as it was.
        WriteFile("Stage1.rec", "old");
        ASSERT_EQ(::chmod("Stage1.rec", 0444), 0);
        EXPECT_EQ(stage->SaveRecord(), 0);
        EXPECT_EQ(ReadFile("Stage1.rec"), "old");
        ASSERT_EQ(::chmod("Stage1.rec", 0644), 0);
        // The same stage saves once the file is writable, so the two failed attempts did not cost
        // it its commands. The file has its full size although three steps were played.
        EXPECT_EQ(stage->SaveRecord(), 1);
        EXPECT_EQ(ReadFile("Stage1.rec").size(), RECORD_FILE_SIZE);
    });
}

// A part where the heroes walk and shoot and a walker wanders by the C runtime's random
// numbers; its world state after each step.
class RecordAndReplay : public Recording {
protected:
    using State = std::vector<std::tuple<int, int, int, int, int, int, int, int, int>>;

    void SetUp() override {
        Recording::SetUp();
        Heroes(0, 0);
        Register(150, "shot", CATEGORY_HERO_ATTACK, 1, [](ObjectDefaults& d) { d.m_nLife = 20; });
        Register(70, "walker", CATEGORY_ENEMY);
        for (int hero : {1, 2, 3}) Spec(hero).spawns = {150};
    }

    // Call it after each Load and before the first step. Both runs need the same callbacks, or
    // their snapshots part ways.
    void Behave() {
        for (int hero : {1, 2, 3}) {
            Type(hero)->onProcess = [](CKZObject* self, CKZObject* other, CKZStage* s) {
                // Fires only in the call where both objects are the hero itself, so calls that
                // pair it with others add no shots.
                if (other != self || !(self->m_byCommand & CMD_ATTACK)) return;
                const ObjectPlacement shot{150, self->m_nX, self->m_nY, 0, 0, 0, 0};
                CKZObject* o = s->ObjectGenerating(MAP_GAME, &shot, 0);
                o->m_nHSpeed = self->m_byFacing == FACING_LEFT ? -6 : 6;
                o->m_pOwner = self;
            };
            Type(hero)->onMove = [](CKZObject* self, CKZStage*) {
                self->m_nX += self->m_nHSpeed / 2;
                self->m_nY += self->m_nVSpeed / 8;
                // Integer division lets the speed run down to exactly 0: 8 becomes 6, 4, 3, 2, 1
                // and then 0.
                self->m_nHSpeed = self->m_nHSpeed * 3 / 4;
                self->m_nVSpeed = self->m_nVSpeed * 3 / 4;
            };
        }
        Type(150)->onMove = [](CKZObject* self, CKZStage* s) {
            self->m_nX += self->m_nHSpeed;
            if (--self->m_nLife <= 0) s->RemoveObject(self);
        };
        // Steps by -2 to 2. The walkers share one random sequence, so one draw more or less, or
        // another order of moving, changes the positions that follow.
        Type(70)->onMove = [](CKZObject* self, CKZStage*) { self->m_nX += crt::rand() % 5 - 2; };
    }

    // Entries stand in list order, so two worlds with equal objects in a different order compare
    // as different.
    State Snapshot() {
        State state;
        for (CKZObject* o : List())
            state.emplace_back(o->m_nSerial, o->m_nTypeId, o->m_nX, o->m_nY, o->m_nAction, o->m_nFrame, o->m_byFacing,
                               o->m_bActive, o->m_bInView);
        return state;
    }

    PartSpec Part() {
        PartSpec part = Recording::Part();
        part.game = Heroes(200, 200);
        for (int i = 0; i < 4; ++i) part.game.push_back(Placement{70, 150 + 60 * i, 260});
        return part;
    }
};

TEST_F(RecordAndReplay, AReplayReachesTheRecordedWorldStepForStep) {
    Record().nPlayers = 2;
    Record().nLives[1] = 4;
    Load(Part());
    Behave();
    // Seeded just before the first step, here and in the replay, so numbers drawn while loading
    // cannot shift the sequence.
    crt::srand(77);
    std::vector<State> recorded;
    for (int k = 0; k < 240; ++k) {
        // Player 1 walks right and left, jumps and fires now and then; player 2 fires in bursts.
        const int phase = k / 40;
        BYTE one = phase % 2 == 0 ? CMD_RIGHT : CMD_LEFT;
        if (k % 17 < 3) one |= CMD_ATTACK;
        if (k % 50 == 10) one |= CMD_JUMP;
        // Counts in blocks of eight steps: 0 to 7 fire and walk left, 8 to 23 do not, and there
        // steps 11 and 22 press down. Step 24 starts the next burst.
        const BYTE two = (k / 8) % 3 == 0 ? CMD_ATTACK | CMD_LEFT : k % 11 == 0 ? CMD_DOWN : 0;
        Hold(1, one);
        Hold(2, two);
        Step(1, {.animate = true});
        recorded.push_back(Snapshot());
    }
    // With no key held, what moves the heroes in the replay has to come from the recording.
    Hold(1, 0);
    Hold(2, 0);
    ASSERT_GT(OfType(150).size(), 20u) << "the run fired shots";
    stage.reset();
    std::filesystem::create_directory("record");
    std::filesystem::rename("Stage1.rec", "record/Stage1.rec");

    PartSpec part = Part();
    part.recordMode = 1;
    Load(part);
    Behave();
    crt::srand(77);
    for (std::size_t k = 0; k < recorded.size(); ++k) {
        Step(1, {.animate = true});
        // Stops at the first step that differs, as later ones would mostly repeat the same fault.
        ASSERT_EQ(Snapshot(), recorded[k]) << "step " << k + 1;
    }
}

}  // namespace
