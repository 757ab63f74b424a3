// The end of a part and the music of its events: the boss dialogue, the battle, the quiz and
// the victory, each guarded as the game guards it.
#include "engine/input/CKZDirectInput.h"
#include "engine/sound/OggStreamPlayer.h"
#include "stage/script/CKZQuiz.h"
#include "tests/stage/support/StageHarness.h"

#include <algorithm>
#include <functional>

namespace {

using kztest::PartSpec;

// Drives a part through its boss, quiz and ending, and checks which music sounds, which track is
// current and which mode flags are set. Playing condenses the three tracks into a short string, so
// "V/P" means that the victory music sounds while the silent stage music is current. One test ends
// a part with keys held, one runs a chain of events on a single part, and one repeats the calls
// with no music loaded.
class StageEnd : public kztest::StageHarness {
protected:
    PartSpec Part(bool music = true) {
        PartSpec part = OpenPart();
        if (music) part.music = {true, true, true};
        return part;
    }
    // Which of the stage, battle and victory music plays ("P", "B", "V"), and which is current.
    std::string Playing() {
        std::string s;
        const char names[] = {'P', 'B', 'V'};
        for (int t = 0; t < 3; ++t)
            if (stage->m_pMusic[t] && stage->m_pMusic[t]->IsPlaying()) s += names[t];
        // The null check matters in a part without music: a null current track would otherwise
        // equal the three null slots.
        for (int t = 0; t < 3; ++t)
            if (stage->m_pCurrentMusic && stage->m_pCurrentMusic == stage->m_pMusic[t]) s += std::string("/") + names[t];
        return s;
    }
};

TEST_F(StageEnd, EndingAPartStopsTheMusicLiftsEveryKeyAndCallsTheExitOnce) {
    Load(Part());
    Hold(1, CMD_RIGHT | CMD_ATTACK);
    Step(2);
    const BYTE* keys = engine.m_pInput->m_pDirectInput->m_KeyState;
    // Makes sure a key is down beforehand, or the check that the keys are lifted would prove
    // nothing.
    ASSERT_NE(std::count(keys, keys + KEY_SLOT_COUNT, KEY_UP), KEY_SLOT_COUNT);
    stage->EndStage();
    EXPECT_EQ(ExitCalls(), 1);
    EXPECT_EQ(stage->m_bReady, 0);
    EXPECT_EQ(std::count(keys, keys + KEY_SLOT_COUNT, KEY_UP), KEY_SLOT_COUNT);
    EXPECT_EQ(Playing(), "/P");
    const DWORD steps = stage->m_nStepIndex;
    Step(3);
    EXPECT_EQ(stage->m_nStepIndex, steps) << "an ended part does nothing more";
    EXPECT_EQ(ExitCalls(), 1);
}

TEST_F(StageEnd, TheBossBattleAndTheQuizSwitchTheMusic) {
    struct Event {
        const char* name;
        std::function<void()> call;
        std::string playing;
        int talk, quiz, victory, clear;
    };
    // The stage is looked up when the event runs, not when the table is built, because the table
    // is made before Load creates the part.
    const auto call = [this](void (CKZStage::*service)()) { return [this, service] { (stage.get()->*service)(); }; };
    const auto step = [this] { Step(); };
    // A quiz ends 61 world steps after its answer.
    const auto answer = [this] {
        stage->OnMessage(hwnd, WM_KEYDOWN, VK_RETURN, 0);
        Step(QUIZ_RESULT_STEPS);
        EXPECT_EQ(stage->m_bQuizMode, 1);
        Step();
    };
    // The rows form one story, each starting from the state the last one left, so their order
    // matters. Victory and clear stay set from the boss's death on, and the victory music plays on
    // beside the later tracks.
    const Event events[] = {
        {"the boss wakes: silence for its dialogue", call(&CKZStage::BeginBossBattle), "/P", 1, 0, 0, 0},
        {"it wakes again while it talks", call(&CKZStage::BeginBossBattle), "/P", 1, 0, 0, 0},
        {"the dialogue ends: battle music", step, "B/B", 0, 0, 0, 0},
        {"the boss dies: victory music once", call(&CKZStage::EndBossBattle), "V/V", 0, 0, 1, 1},
        {"a quiz starts", call(&CKZStage::StartQuiz), "V/V", 0, 1, 1, 1},
        {"and again", call(&CKZStage::StartQuiz), "V/V", 0, 1, 1, 1},
        {"the quiz waits for its answer", step, "V/V", 0, 1, 1, 1},
        {"the quiz ends: the stage music from its start", answer, "PV/P", 0, 0, 1, 1},
        {"the boss wakes once more: its dialogue again", call(&CKZStage::BeginBossBattle), "V/P", 1, 0, 1, 1},
        {"the dialogue ends again", step, "BV/B", 0, 0, 1, 1},
    };
    Load(Part());
    EXPECT_EQ(Playing(), "P/P");
    for (const Event& e : events) {
        SCOPED_TRACE(e.name);
        e.call();
        EXPECT_EQ(Playing(), e.playing);
        EXPECT_EQ(stage->m_bTalkMode, e.talk);
        EXPECT_EQ(stage->m_bQuizMode, e.quiz);
        EXPECT_EQ(stage->m_bVictory, e.victory);
        EXPECT_EQ(stage->m_bStageClear, e.clear);
    }
    EXPECT_FALSE(stage->m_pMusic[2]->m_bLoop);
    // A boss that dies twice starts the victory music once.
    stage->m_pMusic[2]->Stop();
    stage->EndBossBattle();
    EXPECT_FALSE(stage->m_pMusic[2]->IsPlaying());
}

TEST_F(StageEnd, ThePartsEventsGoOnWithoutMusic) {
    Load(Part(false));
    // EndStage comes last because an ended part does nothing more. The flags and the exit call
    // must work although there is no track to switch.
    for (void (CKZStage::*call)() : {&CKZStage::BeginBossBattle, &CKZStage::EndBossTalk, &CKZStage::StartQuiz,
                                      &CKZStage::EndQuiz, &CKZStage::EndBossBattle, &CKZStage::EndStage})
        (stage.get()->*call)();
    EXPECT_EQ(stage->m_bVictory, 1);
    EXPECT_EQ(stage->m_pCurrentMusic, nullptr);
    EXPECT_EQ(ExitCalls(), 1);
}

}  // namespace
