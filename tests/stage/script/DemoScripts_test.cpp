// Every script of the demo tree as the game finds it by its own paths: the story scenes, the
// boss dialogue of each of the sixteen stage parts and the sixty quiz questions. Each file a
// script names is in the tree and loads; each dialogue is spoken by the part's key character,
// whose death clears the part; each quiz question reads back as it was written and plays to
// the answer it holds.
#include "engine/display/CKZSurface.h"
#include "engine/sound/CKZSoundBufferSet.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/CodePage.h"
#include "platform/Platform.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/script/CKZTalk.h"
#include "stage/world/CKZStage.h"
#include "tests/stage/script/ScriptWorld.h"
#include "tools/datawriter/DemoPictures.h"
#include "tools/datawriter/DemoScenes.h"
#include "tools/datawriter/DemoTree.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace {

bool Sounding(const KZSound* sound) {
    if (!sound || !sound->m_pBufferSet) return false;
    return std::any_of(sound->m_pBufferSet->m_apBuffers.begin(), sound->m_pBufferSet->m_apBuffers.end(),
                       [](IDirectSoundBuffer* b) {
                           DWORD status = 0;
                           return b && b->GetStatus(&status) == DS_OK && (status & DSBSTATUS_PLAYING) != 0;
                       });
}

class DemoScripts : public kztest::ScriptWorld {
protected:
    // The scripts with what they name are written once, then copied into each test's folder.
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/kz_demoscripts.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        tree_ = pattern;
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoScenes(tree_, error)) << error;
        for (int part = 1; part <= STAGE_PARTS; ++part)
            ASSERT_TRUE(datawriter::WriteDemoStageDialogue(tree_, part, error)) << error;
        ASSERT_TRUE(datawriter::WriteDemoPictures(tree_, error, "QZ_")) << error;
        ASSERT_TRUE(datawriter::WriteDemoEffects(tree_ + "/Data/Media", error)) << error;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(tree_, ec);
    }
    void SetUp() override {
        ScriptWorld::SetUp();
        ASSERT_FALSE(tree_.empty());
        std::filesystem::copy(tree_, Folder(), std::filesystem::copy_options::recursive);
    }
    static inline std::string tree_;

    ScriptServices Services() {
        ScriptServices s;
        s.hWnd = hwnd;
        s.pData = engine->m_pData;
        s.pDisplay = engine->m_pDisplay->m_pDirectDraw;
        return s;
    }

    // The commands of the script at a game path, as the game's reader takes them.
    static std::vector<ScriptCommand> Commands(const std::string& path, const ScriptRules& rules) {
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
        SceneScriptReader reader(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rules);
        std::vector<ScriptCommand> out;
        for (ScriptCommand c; reader.Next(c);) out.push_back(c);
        EXPECT_EQ(reader.Fault(), "") << path;
        return out;
    }

    // Every file the script names was found and loaded by the player that read it; every
    // event's words are Korean, read from CP949 into UTF-8.
    static void ExpectEverythingLoaded(const std::string& path, const ScriptRules& rules, const LoadedScript& s) {
        SCOPED_TRACE(path);
        const std::vector<ScriptCommand> commands = Commands(path, rules);
        ASSERT_FALSE(commands.empty());
        int events = 0;
        for (const ScriptCommand& c : commands) {
            const auto slot = static_cast<std::size_t>(c.nId - 1);
            switch (c.kind) {
                case ScriptCommand::LOADBGM: EXPECT_NE(s.m_pMusic, nullptr) << c.strPath; break;
                case ScriptCommand::LOADTALK: EXPECT_NE(s.m_pVoices.at(slot), nullptr) << c.strPath; break;
                case ScriptCommand::LOADSND: EXPECT_NE(s.m_pSounds.at(slot), nullptr) << c.strPath; break;
                case ScriptCommand::LOADIMG: EXPECT_NE(s.m_pPictures.at(slot), nullptr) << c.strPath; break;
                case ScriptCommand::EVENT:
                    ++events;
                    EXPECT_TRUE(platform::IsUtf8(c.event.strText));
                    EXPECT_TRUE(std::any_of(c.event.strText.begin(), c.event.strText.end(),
                                            [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; }));
                    break;
                case ScriptCommand::SETUP: break;
            }
        }
        EXPECT_GT(events, 0);
        EXPECT_EQ(s.EventCount(), events);
    }
};

TEST_F(DemoScripts, EveryStorySceneNamesOnlyFilesOfTheTree) {
    for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 99})
        for (BYTE prologue : {1, 0}) {
            CKZTalk talk;
            ASSERT_EQ(talk.Create(engine.get(), scene, prologue), 1) << scene;
            char path[64];
            std::snprintf(path, sizeof path, prologue ? "Data\\Scene\\scene%02d_P.sce" : "Data\\Scene\\scene%02d_E.sce",
                          scene);
            ExpectEverythingLoaded(path, kSceneScriptRules, talk.m_Script);
            talk.Release();
        }
}

// Each part's mid-boss (game parts) or boss (boss parts) wakes with the dialogue of that part,
// so every one of the sixteen has one, spoken by the part's key character.
TEST_F(DemoScripts, EveryStagePartHasItsBossDialogueWithItsGuardiansVoiceAndPortrait) {
    for (int part = 1; part <= STAGE_PARTS; ++part) {
        SCOPED_TRACE(part);
        EXPECT_EQ(datawriter::StageDialogueSpeaker(part), StageBossTypes[part - 1]);
        CKZStageTalk talk;
        talk.Create(nullptr);
        talk.m_Script.m_Services = Services();
        talk.m_nScene = part;
        ASSERT_EQ(talk.LoadFromScriptFile(), 1);
        ExpectEverythingLoaded("Data\\stage" + std::to_string(part) + "\\stage" + std::to_string(part) + ".sce",
                               kSceneScriptRules, talk.m_Script);
        // The guardian speaks first and last, the heroes in play answer between.
        const LoadedScript& s = talk.m_Script;
        ASSERT_EQ(s.EventCount(), 5);
        std::vector<int> conditions;
        for (int i = 0; i < 5; ++i) conditions.push_back(s.Event(i).values.bHeroCondition);
        EXPECT_EQ(conditions, (std::vector<int>{0, 1, 2, 3, 0}));
        EXPECT_EQ(s.Event(0).values.strText.substr(0, s.Event(0).values.strText.find(':')),
                  s.Event(4).values.strText.substr(0, s.Event(4).values.strText.find(':')));
        // Its portrait faces the heroes' across the words' box.
        ASSERT_NE(s.Event(0).pPicture[2], nullptr);
        EXPECT_EQ(s.Event(0).pPicture[2]->m_nHeight, 200);
        EXPECT_NE(s.Event(0).pPicture[2], s.Event(1).pPicture[2]);
        talk.Release();
    }
}

TEST_F(DemoScripts, EveryQuizQuestionNamesOnlyFilesOfTheTreeAndHoldsItsAnswer) {
    const auto& questions = datawriter::DemoQuizQuestions();
    ASSERT_EQ(questions.size(), static_cast<std::size_t>(QUIZ_QUESTIONS));
    for (int q = 0; q < QUIZ_QUESTIONS; ++q) {
        SCOPED_TRACE(q);
        CKZQuiz quiz;
        quiz.Create(nullptr);
        quiz.m_Script.m_Services = Services();
        quiz.m_nQuestion = q;
        quiz.LoadQuiz();
        ASSERT_EQ(quiz.m_bLoaded, 1);
        char path[40];
        std::snprintf(path, sizeof path, "Data\\Random\\Data%02d.qz", q);
        ExpectEverythingLoaded(path, kQuizScriptRules, quiz.m_Script);
        for (CKZSurface* picture : quiz.m_pPicture) EXPECT_NE(picture, nullptr);
        EXPECT_NE(quiz.m_pCorrectSound, nullptr);
        EXPECT_NE(quiz.m_pIncorrectSound, nullptr);
        // Read back: the answer and the question's words as written.
        EXPECT_EQ(quiz.m_byCorrect, questions[static_cast<std::size_t>(q)].answer ? 1 : 0);
        EXPECT_EQ(quiz.m_Script.Event(0).values.strText, questions[static_cast<std::size_t>(q)].words);
        quiz.Release();
    }
    // Both answers occur, in about equal numbers.
    const auto trues = std::count_if(questions.begin(), questions.end(), [](const auto& q) { return q.answer; });
    EXPECT_GE(trues, 25);
    EXPECT_LE(trues, 35);
}

// A question played as the stage plays it: its words and the two answers on the screen, Left
// chooses O, Enter gives the answer; the right answer sounds the correct chime and the quiz
// ends 61 steps later.
TEST_F(DemoScripts, AQuestionAnsweredRightEndsWithTheCorrectSound) {
    const auto& questions = datawriter::DemoQuizQuestions();
    const auto q = static_cast<int>(std::find_if(questions.begin(), questions.end(), [](const auto& x) {
                                        return x.answer;
                                    }) - questions.begin());
    CKZQuiz quiz;
    quiz.Create(nullptr);
    quiz.m_Script.m_Services = Services();
    quiz.m_nQuestion = q;
    quiz.LoadQuiz();
    ASSERT_EQ(quiz.m_bLoaded, 1);
    for (int step = 0; step < 40; ++step) {
        Pass();
        ASSERT_EQ(quiz.Update(), 1);
    }
    quiz.OnKeyDown(hwnd, WM_KEYDOWN, VK_LEFT, 0);
    quiz.OnKeyDown(hwnd, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(quiz.m_byAnswer, quiz.m_byCorrect);
    ASSERT_EQ(quiz.Update(), 1);
    EXPECT_TRUE(Sounding(quiz.m_pCorrectSound));
    EXPECT_FALSE(Sounding(quiz.m_pIncorrectSound));
    int steps = 1;
    while (quiz.Update() == 1 && steps < 100) {
        Pass();
        ++steps;
    }
    EXPECT_EQ(steps, QUIZ_RESULT_STEPS);
    quiz.Release();
}

}  // namespace
