/*
 * Turns a cycle id into a new screen object through a table of function pointers, with the id
 * itself as the index. Each row points to an instance of the Make template for one class, so
 * adding a screen means adding its id, its include and its row at the matching position. Nothing
 * is cached here: two calls with the same id give two separate objects.
 */
#include "flow/CycleRegistry.h"

#include "engine/app/CKZEngine.h"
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
#include "flow/CCycleStagePlay.h"
#include "flow/CCycleStageLoading.h"
#include "flow/CCycleStageScore.h"

namespace {

// Gives every class a creator of the same signature, which is what lets them share one table. It
// compiles only for a class that has a default constructor and converts to CCycle*.
template <class Cycle>
CCycle* Make() {
    // The object is handed out as a raw pointer, so whoever receives it has to delete it.
    return new Cycle();
}

// One row per cycle id, in id order.
constexpr CCycle* (*kMakers[])() = {
    &Make<CCycleIntro>,             // 0  CYCLE_INTRO
    &Make<CCycleOpening>,           // 1  CYCLE_OPENING
    &Make<CCycleMainMenu>,          // 2  CYCLE_MAINMENU
    &Make<CCycleReserved3>,         // 3  CYCLE_RESERVED3
    &Make<CCycleEnding>,            // 4  CYCLE_ENDING
    &Make<CCycleCredit>,            // 5  CYCLE_CREDIT
    &Make<CCycleExit>,              // 6  CYCLE_EXIT
    &Make<CCycleCharacterSelect>,   // 7  CYCLE_CHARACTERSELECT
    &Make<CCycleReserved8>,         // 8  CYCLE_RESERVED8
    &Make<CCycleReserved9>,         // 9  CYCLE_RESERVED9
    &Make<CCycleSetOpt>,            // 10 CYCLE_SETOPT
    // Stage N: prologue scene, game part, epilogue scene, boss part.
    &Make<CCycleStage1Prologue>, &Make<CCycleStage1Game>, &Make<CCycleStage1Epilogue>, &Make<CCycleStage1Boss>,
    &Make<CCycleStage2Prologue>, &Make<CCycleStage2Game>, &Make<CCycleStage2Epilogue>, &Make<CCycleStage2Boss>,
    &Make<CCycleStage3Prologue>, &Make<CCycleStage3Game>, &Make<CCycleStage3Epilogue>, &Make<CCycleStage3Boss>,
    &Make<CCycleStage4Prologue>, &Make<CCycleStage4Game>, &Make<CCycleStage4Epilogue>, &Make<CCycleStage4Boss>,
    &Make<CCycleStage5Prologue>, &Make<CCycleStage5Game>, &Make<CCycleStage5Epilogue>, &Make<CCycleStage5Boss>,
    &Make<CCycleStage6Prologue>, &Make<CCycleStage6Game>, &Make<CCycleStage6Epilogue>, &Make<CCycleStage6Boss>,
    &Make<CCycleStage7Prologue>, &Make<CCycleStage7Game>, &Make<CCycleStage7Epilogue>, &Make<CCycleStage7Boss>,
    &Make<CCycleStage8Prologue>, &Make<CCycleStage8Game>, &Make<CCycleStage8Epilogue>, &Make<CCycleStage8Boss>,
    &Make<CCycleStageScore>,        // 43 CYCLE_STAGESCORE
    &Make<CCycleGameOver>,          // 44 CYCLE_GAMEOVER
    &Make<CCycleAdvanced>,          // 45 CYCLE_ADVANCED
    &Make<CCycleStage1Replay>,      // 46 CYCLE_STAGE1_REPLAY
    &Make<CCycleStage1Loading>,     // 47 CYCLE_STAGE1_LOADING
    &Make<CCycleStage2Loading>,
    &Make<CCycleStage3Loading>,
    &Make<CCycleStage4Loading>,
    &Make<CCycleStage5Loading>,
    &Make<CCycleStage6Loading>,
    &Make<CCycleStage7Loading>,
    &Make<CCycleStage8Loading>,     // 54 CYCLE_STAGE8_LOADING
    &Make<CCycleTavroEnding>,       // 55 CYCLE_TAVRO_ENDING
    &Make<CCycleBexilEnding>,       // 56 CYCLE_BEXIL_ENDING
    &Make<CCycleSorrinEnding>,      // 57 CYCLE_SORRIN_ENDING
    &Make<CCycleLoadGame>,          // 58 CYCLE_LOADGAME
};
// The array takes its size from its rows, so a forgotten or extra row stops the build here. Only
// the count is checked: two swapped rows would still compile and open the wrong screen. The stage
// rows start at 11 with four per stage, so stage N begins at 11 + 4 * (N - 1): stage 1 at 11,
// stage 8 at 39, its boss part at 42, just before the score screen at 43.
static_assert(sizeof kMakers / sizeof kMakers[0] == CYCLE_COUNT, "one maker per cycle id");

}  // namespace

CCycle* CreateCycleObject(int id) {
    // Keeps the index inside the table; callers must be ready for null.
    if (id < 0 || id >= CYCLE_COUNT) return nullptr;
    return kMakers[id]();
}
