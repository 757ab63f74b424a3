// The real game under a virtual X server (GameOnX.h), played by keys as a user plays it: a new
// game for one player, the hero choice, the first stage part played by the same rhythm as the
// in-process test (ForestRhythm.h) to the guardian's fall, the scene after the part, the main
// menu, and out. The pictures are kept in the build folder ("forest/*.png").
#include "stage/object/ObjectTypes.h"
#include "stage/world/StageFiles.h"
#include "tests/flow/GameOnX.h"

#include <fstream>
#include <iterator>

namespace {

class ForestOnX : public kztest::GameOnX {
protected:
    ForestOnX() : GameOnX("forest") {}
};

TEST_F(ForestOnX, TheRealGamePlayedByKeysToTheClearOfTheFirstPart) {
    StartGame();
    if (HasFatalFailure()) return;
    IntoTheFirstPart();

    // The part, by the rhythm, to the end of its clear.
    EXPECT_TRUE(PlayPart(1, ""));
    if (game_ <= 0) return;

    // The scene after the part: its words are up.
    Wait(1.5);
    const kztest::Shot scene = Look("scene.ppm");
    Keep("scene.ppm", "scene_after");
    EXPECT_TRUE(WordsShown(scene)) << "no scene after the part";
    // Escape: the stage's boss part, which this tree does not have, and the main menu; Escape
    // there ends the game.
    Tap("Escape");
    Wait(2.0);
    Look("back.ppm");
    Keep("back.ppm", "menu_after");
    Tap("Escape");
    EXPECT_EQ(GameEnds(20), 0);

    // The recording the part left: the player's run east, jumps and shots, and the steps it
    // took to the end.
    std::ifstream in("Stage1.rec", std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    StageRecording recording;
    ASSERT_EQ(ParseStageRecording(bytes, recording), RecordingError::None);
    EXPECT_GT(recording.nStepCount, 2000u);
    BYTE seen = 0;
    for (DWORD i = 0; i < recording.nStepCount && i < recording.commands[0].size(); ++i) seen |= recording.commands[0][i];
    EXPECT_EQ(seen, CMD_RIGHT | CMD_JUMP | CMD_ATTACK);
    EXPECT_EQ(kept_.size(), 8u);
}

}  // namespace
