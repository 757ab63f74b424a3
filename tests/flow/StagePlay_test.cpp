// The stage-play cycles: each plays its part's files with its record mode and posts its
// successor when the part is cleared; entering builds a fresh stage that hears every message;
// only the first game part and the boss parts look for their files first; a stage that could
// not be built is gone before anything else reaches it.
#include "flow/CCycleStagePlay.h"
#include "objects/TypeTable.h"
#include "stage/object/CKZCharacter.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/flow/FlowWorld.h"
#include "tools/datawriter/DemoStage.h"

#include <cstdio>
#include <filesystem>

namespace {

class StagePlay : public kztest::FlowWorld {
protected:
    StagePlay() { options.pictures = "STIN_"; }  // the heads-up display's pictures
    void SetUp() override {
        FlowWorld::SetUp();
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoStages(Folder(), &SpawnsOf, error, {1})) << error;
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
        GameRecord& r = Record();
        r.nPlayers = 1;
        r.nHero[0] = 2;
        r.nHero[1] = 1;
        r.nLives[0] = 9;
        r.nLives[1] = -1;
    }
    void TearDown() override {
        FlowWorld::TearDown();
        CKZStage::SetCharacterFactory(nullptr);
    }
    CCycleStagePlay& Part(int id) { return *dynamic_cast<CCycleStagePlay*>(engine->m_pCycles[id]); }
    CKZStage* Stage() {
        auto* play = dynamic_cast<CCycleStagePlay*>(Current());
        return play ? play->GetStage() : nullptr;
    }
};

TEST_F(StagePlay, EveryMemberPlaysItsPartAndPostsItsSuccessor) {
    struct Row {
        int id;
        const char* name;
        int number;
        bool fileTest;
        int recordMode;
        int successor;
    };
    const Row rows[] = {
        {CYCLE_STAGE1_GAME, "CCycleStage1Game", 1, true, 0, CYCLE_STAGE1_PROLOGUE},
        {CYCLE_STAGE1_BOSS, "CCycleStage1Boss", 2, true, 0, CYCLE_STAGE1_EPILOGUE},
        {CYCLE_STAGE2_GAME, "CCycleStage2Game", 3, false, 0, CYCLE_STAGE2_PROLOGUE},
        {CYCLE_STAGE2_BOSS, "CCycleStage2Boss", 4, true, 0, CYCLE_STAGE2_EPILOGUE},
        {CYCLE_STAGE3_GAME, "CCycleStage3Game", 5, false, 0, CYCLE_STAGE3_PROLOGUE},
        {CYCLE_STAGE3_BOSS, "CCycleStage3Boss", 6, true, 0, CYCLE_STAGE3_EPILOGUE},
        {CYCLE_STAGE4_GAME, "CCycleStage4Game", 7, false, 0, CYCLE_STAGE4_PROLOGUE},
        {CYCLE_STAGE4_BOSS, "CCycleStage4Boss", 8, true, 0, CYCLE_STAGE4_EPILOGUE},
        {CYCLE_STAGE5_GAME, "CCycleStage5Game", 9, false, 0, CYCLE_STAGE5_PROLOGUE},
        {CYCLE_STAGE5_BOSS, "CCycleStage5Boss", 10, true, 0, CYCLE_STAGE5_EPILOGUE},
        {CYCLE_STAGE6_GAME, "CCycleStage6Game", 11, false, 0, CYCLE_STAGE6_PROLOGUE},
        {CYCLE_STAGE6_BOSS, "CCycleStage6Boss", 12, true, 0, CYCLE_STAGE6_EPILOGUE},
        {CYCLE_STAGE7_GAME, "CCycleStage7Game", 13, false, 0, CYCLE_STAGE7_PROLOGUE},
        {CYCLE_STAGE7_BOSS, "CCycleStage7Boss", 14, true, 0, CYCLE_STAGE7_EPILOGUE},
        {CYCLE_STAGE8_GAME, "CCycleStage8Game", 15, false, 0, CYCLE_STAGE8_PROLOGUE},
        {CYCLE_STAGE8_BOSS, "CCycleStage8Boss", 16, true, 0, CYCLE_STAGE8_EPILOGUE},
        {CYCLE_STAGE1_REPLAY, "CCycleStage1Replay", 1, false, 1, CYCLE_MAINMENU},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const CCycleStagePlay& part = Part(r.id);
        EXPECT_STREQ(part.GetPart().className, r.name);
        EXPECT_EQ(part.GetPart().number, r.number);
        EXPECT_EQ(part.GetPart().fileTest, r.fileTest);
        EXPECT_EQ(part.GetPart().recordMode, r.recordMode);
        const std::string k = std::to_string(r.number);
        EXPECT_EQ(part.MapPackPath(), "Data\\Stage" + k + "\\stage" + k + ".mxp");
        EXPECT_EQ(part.SoundListPath(), "Data\\Stage" + k + "\\stage" + k + ".sxd");
        part.GetPart().onStageClear();
        EXPECT_EQ(Posted(), std::vector<int>{r.successor});
    }
}

TEST_F(StagePlay, EachEntryBuildsAFreshStageThatHearsEveryMessageAndWritesItsRecording) {
    Enter(CYCLE_STAGE1_GAME);
    CKZStage* stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_nStage, 1);
    EXPECT_EQ(stage->m_nRecordMode, 0);
    EXPECT_EQ(stage->m_pfnExit, Part(CYCLE_STAGE1_GAME).GetPart().onStageClear);
    EXPECT_EQ(Record().nStage, 1);
    ASSERT_NE(stage->m_pHero1, nullptr);
    EXPECT_EQ(stage->m_pHero1->m_nTypeId, 2);
    const int startX = stage->m_pHero1->m_nX;
    Frames(40);
    EXPECT_GT(stage->m_nStepIndex, 30u);

    // A key goes to the stage: Esc opens its menu.
    Key(VK_ESCAPE);
    EXPECT_EQ(stage->m_bMenuOpen, 1);
    // So does any other message: a full-screen game coming back to the front restores its
    // types' pictures.
    CKZSurface* frame = stage->FindCharacter(2)->GetFrameSurface(6, 0);
    ASSERT_NE(frame, nullptr);
    const DWORD drawn = kztest::Get(*frame, 48, 60);
    kztest::Paint(*frame, [](int, int) -> DWORD { return 0x1234; });
    engine->m_pDisplay->m_pDirectDraw->m_bFullScreen = 1;
    engine->OnMessage(hwnd, WM_ACTIVATEAPP, 1, 0);
    engine->m_pDisplay->m_pDirectDraw->m_bFullScreen = 0;
    EXPECT_EQ(kztest::Get(*frame, 48, 60), drawn);

    // Leaving deletes the stage, and a part played normally leaves its players' commands.
    std::remove("Stage1.rec");
    Enter(CYCLE_MAINMENU);
    EXPECT_EQ(Part(CYCLE_STAGE1_GAME).GetStage(), nullptr);
    EXPECT_EQ(std::filesystem::file_size("Stage1.rec"), 96004u);

    // Back again: everything from the beginning.
    Enter(CYCLE_STAGE1_GAME);
    stage = Stage();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->m_nStepIndex, 0u);
    EXPECT_EQ(stage->m_bMenuOpen, 0);
    EXPECT_EQ(stage->m_pHero1->m_nX, startX);
    Frames(12);
    const DWORD steps = stage->m_nStepIndex;

    // The replay reads that recording and writes none.
    Enter(CYCLE_MAINMENU);
    std::filesystem::create_directory("record");
    std::filesystem::rename("Stage1.rec", "record/Stage1.rec");
    Enter(CYCLE_STAGE1_REPLAY);
    ASSERT_NE(Stage(), nullptr);
    EXPECT_EQ(Stage()->m_nRecordMode, 1);
    EXPECT_EQ(Stage()->m_nStepCount, steps);
    Frames(5);
    Enter(CYCLE_MAINMENU);
    EXPECT_FALSE(std::filesystem::exists("Stage1.rec"));
}

TEST_F(StagePlay, OnlyTheFirstGamePartAndTheBossPartsLookForTheirFilesFirst) {
    struct Row {
        const char* name;
        int id;
        const char* removed;  // of stage 1's files
    };
    const Row rows[] = {
        {"stage 1's game part without its map package", CYCLE_STAGE1_GAME, "Data/Stage1/stage1.mxp"},
        {"stage 1's game part without its sound list", CYCLE_STAGE1_GAME, "Data/Stage1/stage1.sxd"},
        {"stage 1's boss part (the demo has none)", CYCLE_STAGE1_BOSS, nullptr},
        {"the last boss part", CYCLE_STAGE8_BOSS, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string kept = "kept";
        if (r.removed) std::filesystem::rename(r.removed, kept);
        Enter(r.id);
        EXPECT_EQ(Stage(), nullptr);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
        Frames(2);  // a frame before the change does nothing
        EXPECT_TRUE(Posted().empty());
        Enter(CYCLE_MAINMENU);
        if (r.removed) std::filesystem::rename(kept, r.removed);
    }
    // The other game parts and the replay go straight into loading, which ends the game when a
    // file the part needs is missing.
    EXPECT_EXIT(Enter(CYCLE_STAGE2_GAME), testing::ExitedWithCode(1), "");
    std::filesystem::remove("Data/Stage1/stage1.mxp");
    EXPECT_EXIT(Enter(CYCLE_STAGE1_REPLAY), testing::ExitedWithCode(1), "cannot open the map package");
}

// Stage 1's game part, whose stage reports that it could not be built once it has loaded (the
// game's own stage always can: a file that fails ends the game inside it).
template <class Base>
class Unbuilt : public Base {
protected:
    int InitializeStage(CKZStage* stage) override {
        Base::InitializeStage(stage);
        return 0;
    }
};

TEST_F(StagePlay, AStageThatCouldNotBeBuiltIsGoneBeforeAnyMessageOrFrameReachesIt) {
    struct Row {
        const char* name;
        std::unique_ptr<CCycleStagePlay> part;
        bool kept;
    };
    Row rows[] = {
        {"a game part: the main menu, and nothing reaches the stage", std::make_unique<Unbuilt<CCycleStage1Game>>(),
         false},
        {"the replay plays on whatever its stage reports", std::make_unique<Unbuilt<CCycleStage1Replay>>(), true},
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        Enter(CYCLE_MAINMENU);
        r.part->Register(&Manager());  // beside the game's own cycles, after the last id
        const int id = static_cast<int>(Manager().GetCycles().size()) - 1;
        const DWORD screen = ScreenPixel(320, 240);
        Manager().ChangeCycle(id);
        EXPECT_EQ(r.part->GetStage() != nullptr, r.kept);
        EXPECT_EQ(Posted(), r.kept ? std::vector<int>{} : std::vector<int>{CYCLE_MAINMENU});
        // What the main loop may still hand the cycle before the change: keys that would open
        // the stage's menu and leave it through its exit item, the game coming to the front,
        // and a frame.
        for (int key : {VK_ESCAPE, VK_UP, VK_UP, VK_RETURN}) Key(key);
        engine->OnMessage(hwnd, WM_ACTIVATEAPP, 1, 0);
        Frames(1);
        if (r.kept) {
            EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});  // from the stage's own menu
        } else {
            EXPECT_TRUE(Posted().empty());
            EXPECT_EQ(ScreenPixel(320, 240), screen);  // nothing drawn
        }
        Enter(CYCLE_MAINMENU);
        EXPECT_EQ(r.part->GetStage(), nullptr);
    }
}

}  // namespace
