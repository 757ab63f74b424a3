// The scene cycles: each plays its script and leads to its successor at the script's end or at
// Esc; keys reach the scene player; a scene without its script returns to the main menu,
// except stage 2's epilogue, which says so and goes on with stage 3.
#include "flow/CCycleScene.h"
#include "tests/flow/FlowWorld.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/SceneScripts.h"

namespace {

struct Successor {
    int cycle;
    int next;
};
// Every scene the story plays, and what follows it.
const Successor kStory[] = {
    {CYCLE_OPENING, CYCLE_CHARACTERSELECT},       {CYCLE_ENDING, CYCLE_CREDIT},
    {CYCLE_STAGE1_PROLOGUE, CYCLE_STAGE1_BOSS},   {CYCLE_STAGE1_EPILOGUE, CYCLE_STAGE2_LOADING},
    {CYCLE_STAGE2_PROLOGUE, CYCLE_STAGE2_BOSS},   {CYCLE_STAGE2_EPILOGUE, CYCLE_STAGE3_LOADING},
    {CYCLE_STAGE3_PROLOGUE, CYCLE_STAGE3_BOSS},   {CYCLE_STAGE3_EPILOGUE, CYCLE_STAGE4_LOADING},
    {CYCLE_STAGE4_PROLOGUE, CYCLE_STAGE4_BOSS},   {CYCLE_STAGE4_EPILOGUE, CYCLE_STAGE5_LOADING},
    {CYCLE_STAGE5_PROLOGUE, CYCLE_STAGE5_BOSS},   {CYCLE_STAGE5_EPILOGUE, CYCLE_STAGE6_LOADING},
    {CYCLE_STAGE6_PROLOGUE, CYCLE_STAGE6_BOSS},   {CYCLE_STAGE6_EPILOGUE, CYCLE_STAGE7_LOADING},
    {CYCLE_STAGE7_PROLOGUE, CYCLE_STAGE7_BOSS},   {CYCLE_STAGE7_EPILOGUE, CYCLE_STAGE8_LOADING},
    {CYCLE_STAGE8_PROLOGUE, CYCLE_STAGE8_BOSS},   {CYCLE_STAGE8_EPILOGUE, CYCLE_ENDING},
};

class Scenes : public kztest::FlowWorld {
protected:
    Scenes() { options.pictures = "-"; }
    // A script of events lasting these numbers of 100-ms ticks.
    void WriteScript(const std::string& name, const std::vector<int>& ticks) {
        datawriter::SceneScriptWriter w;
        w.Scene("test");
        for (std::size_t n = 0; n < ticks.size(); ++n) {
            datawriter::ScriptEventBlock e;
            e.number = static_cast<int>(n) + 1;
            e.duration = ticks[n];
            w.Event(e);
        }
        std::string bytes, error;
        ASSERT_TRUE(w.Write(datawriter::ScriptFormat{}, bytes, error)) << error;
        WriteFile("Data/Scene/" + name, bytes);
    }
};

TEST_F(Scenes, EscLeadsEveryStorySceneToWhatFollowsIt) {
    std::string error;
    ASSERT_TRUE(datawriter::WriteDemoScenes(Folder(), error)) << error;
    for (const Successor& s : kStory) {
        SCOPED_TRACE(s.cycle);
        Enter(s.cycle);
        EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);  // scenes run at 30 frames a second
        Frames(3);
        EXPECT_TRUE(Posted().empty());
        Key(VK_ESCAPE);
        EXPECT_EQ(Follow(), std::vector<int>{s.next});
        EXPECT_FLOAT_EQ(g_fFramePeriod, s.next == CYCLE_ENDING ? 0.0333f : 0.0133f);  // the ending is a scene too
    }
}

TEST_F(Scenes, TheScriptsEndLeadsOn) {
    WriteScript("scene03_P.sce", {3});
    Enter(CYCLE_STAGE3_PROLOGUE);
    const double start = platform::test::ClockMilliseconds();
    std::vector<int> posted;
    for (int frame = 0; frame < 100 && posted.empty(); ++frame) {
        Frames(1);
        posted = Posted();
    }
    EXPECT_EQ(posted, std::vector<int>{CYCLE_STAGE3_BOSS});
    EXPECT_GT(platform::test::ClockMilliseconds() - start, 300.0);  // three ticks and then some
}

TEST_F(Scenes, KeysReachTheScenePlayer) {
    WriteScript("scene99_P.sce", {3, 1000});
    Enter(CYCLE_OPENING);
    Frames(2);
    Key('A');  // the first event cannot be skipped
    Frames(40);  // half a second: the first event is over, the second runs
    EXPECT_TRUE(Posted().empty());
    Key('A');  // past the second event, then past the end: the script is over
    Key('A');
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_CHARACTERSELECT});
}

TEST_F(Scenes, WithoutItsScriptASceneReturnsToTheMenu) {
    for (const Successor& s : kStory) {
        if (s.cycle == CYCLE_STAGE2_EPILOGUE) continue;
        SCOPED_TRACE(s.cycle);
        Enter(s.cycle);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
    }
    for (int hero : {CYCLE_TAVRO_ENDING, CYCLE_BEXIL_ENDING, CYCLE_SORRIN_ENDING}) {
        Enter(hero);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
    }
    EXPECT_TRUE(platform::test::MessageBoxes().empty());
}

TEST_F(Scenes, WithoutItsScriptStageTwosEpilogueSaysSoAndGoesOnWithStageThree) {
    testing::internal::CaptureStderr();
    Enter(CYCLE_STAGE2_EPILOGUE);
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(platform::test::MessageBoxes().size(), 1u);
    EXPECT_EQ(platform::test::MessageBoxes()[0].caption, "KZMessageBox Service");
    EXPECT_EQ(platform::test::MessageBoxes()[0].text, "[CCycleStage2Epilogue] Scene 생성 실패");
    EXPECT_TRUE(Posted().empty());
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGE3_LOADING});
}

}  // namespace
