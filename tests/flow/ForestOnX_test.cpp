// The real game under a virtual X server (GameOnX.h), played by keys as a user plays it: a new
// game for one player, the hero choice, the first stage part played by the same rhythm as the
// in-process test (ForestRhythm.h) to the guardian's fall, the scene after the part, the main
// menu, and out. The pictures are kept in the build folder ("forest/*.png").
#include "stage/object/ObjectTypes.h"
#include "stage/world/StageFiles.h"
#include "tests/flow/ForestRhythm.h"
#include "tests/flow/GameOnX.h"

#include <deque>
#include <fstream>
#include <iterator>

namespace {

using std::chrono::milliseconds;

constexpr double kFrameSeconds = 0.0133;  // the game's frame period

class ForestOnX : public kztest::GameOnX {
protected:
    ForestOnX() : GameOnX("forest") {}
    static bool WordsShown(const kztest::Shot& shot) {
        return kztest::ShowsWordsBox([&](int x, int y) { return shot.At(x, y); });
    }
};

TEST_F(ForestOnX, TheRealGamePlayedByKeysToTheClearOfTheFirstPart) {
    StartGame();
    if (HasFatalFailure()) return;

    // The intro's movie, ended by a key; the main menu; a new game; the opening scene passed
    // over; the hero to the right of the first.
    Wait(1.0);
    Tap("a");
    Wait(1.5);
    Look("menu.ppm");
    Keep("menu.ppm", "menu");
    Tap("Return");
    Wait(1.0);
    Tap("Escape");
    Wait(1.0);
    Hold("Right");
    Wait(0.5);
    Look("choice.ppm");
    Keep("choice.ppm", "hero_choice");
    Hold("i");
    Wait(2.0);  // the choice flashes, then the loading picture
    Look("loading.ppm");
    Keep("loading.ppm", "loading");
    Wait(3.0);

    // The part, by the rhythm: the player looks at the screen every half second until the
    // guardian speaks, then every second and a half; the part is over when its recording is
    // written (the stage is gone).
    bool guardianSpoke = false, stageKept = false;
    std::deque<std::pair<Clock::time_point, std::string>> recent;  // the last looks at the fight
    const Clock::time_point start = Clock::now();
    Clock::time_point nextLook = start;
    int looks = 0;
    while (!std::filesystem::exists("Stage1.rec")) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        ASSERT_LT(seconds, 240.0) << "the part did not end";
        if (int status = 0; ::waitpid(game_, &status, WNOHANG) == game_) {
            game_ = -1;
            FAIL() << "the game ended during the part";
        }
        const kztest::ForestKeys keys = kztest::ForestRhythm(static_cast<int>(seconds / kFrameSeconds), guardianSpoke);
        Press("Right", keys.right);
        Press("o", keys.jump);
        Press("i", keys.attack);
        if (Clock::now() < nextLook) {
            std::this_thread::sleep_for(milliseconds(4));
            continue;
        }
        const std::string ppm = "fight" + std::to_string(looks++ % 8) + ".ppm";
        const kztest::Shot shot = Look(ppm);
        if (!stageKept && seconds > 8) {
            Keep(ppm, "stage");
            stageKept = true;
        }
        if (!guardianSpoke && WordsShown(shot)) {
            guardianSpoke = true;
            Keep(ppm, "guardian_speaks");
        }
        if (guardianSpoke) {
            recent.emplace_back(Clock::now(), ppm);
            if (recent.size() > 6) recent.pop_front();
        }
        nextLook = Clock::now() + milliseconds(guardianSpoke ? 1500 : 500);
    }
    for (const char* key : {"Right", "o", "i"}) Press(key, false);
    EXPECT_TRUE(guardianSpoke);
    // The part ends a little over 500 frames (some 6.7 seconds) after its clear: a look three
    // seconds or more before its end shows the cleared part.
    const Clock::time_point ended = Clock::now();
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
        if (ended - it->first >= std::chrono::seconds(3)) {
            Keep(it->second, "clear");
            break;
        }

    // The scene after the part: its words are up.
    Wait(1.5);
    const kztest::Shot scene = Look("scene.ppm");
    Keep("scene.ppm", "scene_after");
    EXPECT_TRUE(WordsShown(scene)) << "no scene after the part";
    // Escape: the stage's boss part, which the demo does not have, and the main menu; Escape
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
