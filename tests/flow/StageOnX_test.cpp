// The real game under a virtual X server (GameOnX.h), played by keys through the whole of the
// first stage: a new game for one player, the hero choice, the game part played by the rhythm
// (ForestRhythm.h) to its guardian's fall, the stage's prologue scene, the boss part played by
// the same rhythm to the boss's fall, the epilogue scene, the next stage's game part, left
// through the in-game menu's exit, the main menu, and out. The pictures are kept in the build
// folder ("stage1/*.png").
#include "stage/object/ObjectTypes.h"
#include "stage/world/StageFiles.h"
#include "tests/flow/GameOnX.h"

#include <fstream>
#include <iterator>

namespace {

class StageOnX : public kztest::GameOnX {
protected:
    StageOnX() : GameOnX("stage1") { stageParts = {1, 2, 3}; }  // the first stage, and where it leads

    // The players' commands a part left in its recording, or/ed together; its step count.
    static BYTE CommandsOf(int part, DWORD& steps) {
        std::ifstream in("Stage" + std::to_string(part) + ".rec", std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        StageRecording recording;
        EXPECT_EQ(ParseStageRecording(bytes, recording), RecordingError::None) << part;
        steps = recording.nStepCount;
        BYTE seen = 0;
        for (DWORD i = 0; i < recording.nStepCount && i < recording.commands[0].size(); ++i) seen |= recording.commands[0][i];
        return seen;
    }
    // The scene on the screen now shows its words.
    void SceneShown(const std::string& name) {
        Wait(1.5);
        const kztest::Shot scene = Look(name + ".ppm");
        Keep(name + ".ppm", name);
        EXPECT_TRUE(WordsShown(scene)) << "no " << name << " scene";
    }
};

TEST_F(StageOnX, TheRealGamePlayedByKeysThroughTheFirstStage) {
    StartGame();
    if (HasFatalFailure()) return;
    IntoTheFirstPart();

    EXPECT_TRUE(PlayPart(1, "game_"));
    if (game_ <= 0) return;
    SceneShown("prologue");
    // Escape: the boss part, behind the stage's loading picture's successor.
    Tap("Escape");
    Wait(3.0);
    EXPECT_TRUE(PlayPart(2, "boss_")) << "the boss did not speak";
    if (game_ <= 0) return;
    SceneShown("epilogue");

    // Escape: the next stage's loading picture and its game part; the in-game menu's exit.
    Tap("Escape");
    Wait(4.0);
    Look("next.ppm");
    Keep("next.ppm", "next_stage");
    Tap("Escape");
    Wait(0.3);
    Tap("Up");
    Wait(0.3);
    Tap("Up");
    Wait(0.3);
    Tap("Return");
    Wait(2.0);
    Look("back.ppm");
    Keep("back.ppm", "menu_after");
    Tap("Escape");
    EXPECT_EQ(GameEnds(20), 0);

    // Both parts were played by the keys to their end.
    for (int part : {1, 2}) {
        SCOPED_TRACE(part);
        DWORD steps = 0;
        EXPECT_EQ(CommandsOf(part, steps) & (CMD_RIGHT | CMD_ATTACK), CMD_RIGHT | CMD_ATTACK);
        EXPECT_GT(steps, 500u);  // the clear's countdown alone is 500 steps
    }
    EXPECT_EQ(kept_.size(), 13u);
}

}  // namespace
