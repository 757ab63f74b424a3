// The 59 cycles: one object per id, registered at the index of its id, each of the class its
// id names; ids outside 0..58 make nothing.
#include "flow/CCycleAdvanced.h"
#include "flow/CCycleCharacterSelect.h"
#include "flow/CCycleCredit.h"
#include "flow/CCycleExit.h"
#include "flow/CCycleGameOver.h"
#include "flow/CCycleIntro.h"
#include "flow/CCycleLoadGame.h"
#include "flow/CCycleMainMenu.h"
#include "flow/CCycleReserved.h"
#include "flow/CCycleScene.h"
#include "flow/CCycleSetOpt.h"
#include "flow/CCycleStage2Epilogue.h"
#include "flow/CCycleStageLoading.h"
#include "flow/CCycleStagePlay.h"
#include "flow/CCycleStageScore.h"
#include "tests/flow/FlowWorld.h"

#include <map>
#include <set>
#include <typeindex>

namespace {

// Compares the engine's table of cycle objects with a hand-written map from id to class, then runs
// the plainest cycles to see what they post. The fixture's Enter starts a cycle, Frames lets it
// run, Key sends it a key, and Posted returns what was posted since it was last read. The table
// test rests on ids being plain indices, so a new cycle needs a new map entry and new counts.
class Registry : public kztest::FlowWorld {
protected:
    // The picture tests put the start of a picture's name here; no test of this fixture reads a
    // pixel.
    Registry() { options.pictures = "-"; }
};

TEST_F(Registry, EveryIdHasItsOwnCycleAtItsIndex) {
    // The values are std::type_index because a std::type_info cannot be copied into a map.
    const std::map<int, std::type_index> screens = {
        {CYCLE_INTRO, typeid(CCycleIntro)},
        {CYCLE_OPENING, typeid(CCycleOpening)},
        {CYCLE_ENDING, typeid(CCycleEnding)},
        {CYCLE_STAGE1_PROLOGUE, typeid(CCycleStage1Prologue)},
        {CYCLE_STAGE1_EPILOGUE, typeid(CCycleStage1Epilogue)},
        {CYCLE_STAGE2_PROLOGUE, typeid(CCycleStage2Prologue)},
        {CYCLE_STAGE2_EPILOGUE, typeid(CCycleStage2Epilogue)},
        {CYCLE_STAGE3_PROLOGUE, typeid(CCycleStage3Prologue)},
        {CYCLE_STAGE3_EPILOGUE, typeid(CCycleStage3Epilogue)},
        {CYCLE_STAGE4_PROLOGUE, typeid(CCycleStage4Prologue)},
        {CYCLE_STAGE4_EPILOGUE, typeid(CCycleStage4Epilogue)},
        {CYCLE_STAGE5_PROLOGUE, typeid(CCycleStage5Prologue)},
        {CYCLE_STAGE5_EPILOGUE, typeid(CCycleStage5Epilogue)},
        {CYCLE_STAGE6_PROLOGUE, typeid(CCycleStage6Prologue)},
        {CYCLE_STAGE6_EPILOGUE, typeid(CCycleStage6Epilogue)},
        {CYCLE_STAGE7_PROLOGUE, typeid(CCycleStage7Prologue)},
        {CYCLE_STAGE7_EPILOGUE, typeid(CCycleStage7Epilogue)},
        {CYCLE_STAGE8_PROLOGUE, typeid(CCycleStage8Prologue)},
        {CYCLE_STAGE8_EPILOGUE, typeid(CCycleStage8Epilogue)},
        {CYCLE_TAVRO_ENDING, typeid(CCycleTavroEnding)},
        {CYCLE_BEXIL_ENDING, typeid(CCycleBexilEnding)},
        {CYCLE_SORRIN_ENDING, typeid(CCycleSorrinEnding)},
        {CYCLE_MAINMENU, typeid(CCycleMainMenu)},
        {CYCLE_RESERVED3, typeid(CCycleReserved3)},
        {CYCLE_CREDIT, typeid(CCycleCredit)},
        {CYCLE_EXIT, typeid(CCycleExit)},
        {CYCLE_CHARACTERSELECT, typeid(CCycleCharacterSelect)},
        {CYCLE_RESERVED8, typeid(CCycleReserved8)},
        {CYCLE_RESERVED9, typeid(CCycleReserved9)},
        {CYCLE_SETOPT, typeid(CCycleSetOpt)},
        {CYCLE_STAGESCORE, typeid(CCycleStageScore)},
        {CYCLE_GAMEOVER, typeid(CCycleGameOver)},
        {CYCLE_ADVANCED, typeid(CCycleAdvanced)},
        {CYCLE_STAGE1_LOADING, typeid(CCycleStage1Loading)},
        {CYCLE_STAGE2_LOADING, typeid(CCycleStage2Loading)},
        {CYCLE_STAGE3_LOADING, typeid(CCycleStage3Loading)},
        {CYCLE_STAGE4_LOADING, typeid(CCycleStage4Loading)},
        {CYCLE_STAGE5_LOADING, typeid(CCycleStage5Loading)},
        {CYCLE_STAGE6_LOADING, typeid(CCycleStage6Loading)},
        {CYCLE_STAGE7_LOADING, typeid(CCycleStage7Loading)},
        {CYCLE_STAGE8_LOADING, typeid(CCycleStage8Loading)},
        {CYCLE_LOADGAME, typeid(CCycleLoadGame)},
        {CYCLE_STAGE1_GAME, typeid(CCycleStage1Game)},
        {CYCLE_STAGE1_BOSS, typeid(CCycleStage1Boss)},
        {CYCLE_STAGE2_GAME, typeid(CCycleStage2Game)},
        {CYCLE_STAGE2_BOSS, typeid(CCycleStage2Boss)},
        {CYCLE_STAGE3_GAME, typeid(CCycleStage3Game)},
        {CYCLE_STAGE3_BOSS, typeid(CCycleStage3Boss)},
        {CYCLE_STAGE4_GAME, typeid(CCycleStage4Game)},
        {CYCLE_STAGE4_BOSS, typeid(CCycleStage4Boss)},
        {CYCLE_STAGE5_GAME, typeid(CCycleStage5Game)},
        {CYCLE_STAGE5_BOSS, typeid(CCycleStage5Boss)},
        {CYCLE_STAGE6_GAME, typeid(CCycleStage6Game)},
        {CYCLE_STAGE6_BOSS, typeid(CCycleStage6Boss)},
        {CYCLE_STAGE7_GAME, typeid(CCycleStage7Game)},
        {CYCLE_STAGE7_BOSS, typeid(CCycleStage7Boss)},
        {CYCLE_STAGE8_GAME, typeid(CCycleStage8Game)},
        {CYCLE_STAGE8_BOSS, typeid(CCycleStage8Boss)},
        {CYCLE_STAGE1_REPLAY, typeid(CCycleStage1Replay)},
    };
    const auto& cycles = Manager().GetCycles();
    // A map drops a second entry with the same key, so 59 entries also prove that no two of these
    // ids share a number. Both sizes are asserted because the loop below indexes up to 58.
    ASSERT_EQ(screens.size(), 59u);
    ASSERT_EQ(cycles.size(), 59u);
    // An object registered under two ids would collapse to one pointer here and leave fewer than
    // 59.
    std::set<CCycle*> distinct(cycles.begin(), cycles.end());
    EXPECT_EQ(distinct.size(), 59u);
    for (int id = 0; id < 59; ++id) {
        SCOPED_TRACE(id);
        // The manager's list and the engine's own array must hold the same pointer for an id, not
        // just objects of the same class.
        EXPECT_EQ(cycles[static_cast<std::size_t>(id)], engine->m_pCycles[id]);
        const auto it = screens.find(id);
        ASSERT_NE(it, screens.end());
        const CCycle& cycle = *cycles[static_cast<std::size_t>(id)];
        // Through the reference, typeid gives the class of the object itself, not CCycle. The
        // match is exact: an object of a class derived from the expected one would fail.
        EXPECT_EQ(std::type_index(typeid(cycle)), it->second);
    }
    // -1 and 59 are the nearest ids on either side of the valid range.
    for (int id : {-1, 59, 1000}) EXPECT_EQ(CreateCycleObject(id), nullptr);
}

// The single check at the end covers the entry, the three frames and the four keys together.
TEST_F(Registry, ReservedCyclesReactToNothing) {
    for (int id : {CYCLE_RESERVED3, CYCLE_RESERVED8, CYCLE_RESERVED9}) {
        Enter(id);
        Frames(3);
        // The braces turn 'A' into an int; with a char among the ints the list would have no
        // single type to deduce.
        for (int key : {VK_RETURN, VK_ESCAPE, VK_SPACE, int{'A'}}) Key(key);
        EXPECT_TRUE(Posted().empty()) << id;
    }
}

// The second pass enters an object that still counts as initialized from the first, and it must
// post the close again all the same.
TEST_F(Registry, TheExitClosesTheWindowOnEveryEntryAndKeepsNothing) {
    for (int entry = 0; entry < 2; ++entry) {
        Enter(CYCLE_EXIT);
        EXPECT_EQ(Posted(), std::vector<int>{-1});  // WM_CLOSE
        Frames(2);
        // The read above emptied the list, so this shows that the close is posted once an entry
        // and not on each frame.
        EXPECT_TRUE(Posted().empty());
        // Changing to another cycle makes the exit cycle be left; the reserved one posts nothing
        // of its own.
        Manager().ChangeCycle(CYCLE_RESERVED3);
        EXPECT_TRUE(engine->m_pCycles[CYCLE_EXIT]->IsInitialized());  // its release clears nothing
    }
}

}  // namespace
