// The quiz over a running stage part: answered right, wrong and not at all, with what it draws
// and sounds; its end 61 world steps after the answer; a second start; the frame period it puts
// back; a part without one of the heroes; a full event table; CP949 and UTF-8 questions; and
// the checks that end the game on a broken question.
#include "stage/script/CKZQuiz.h"

#include "tests/stage/script/StageScriptSupport.h"

#include <string>
#include <vector>

namespace {

using datawriter::QuizQuestion;
using datawriter::ScriptEventBlock;
using kztest::PartSpec;

constexpr int kQuestion = 7;

// The quiz's pictures, each of its own colour; O, X and their variants are 60 pixels square.
constexpr std::uint32_t kColour[QZ_PICTURES] = {0xE0E000, 0x606060, 0xF0F0F0, 0x2040E0, 0xE04020,
                                                0x203070, 0x702010, 0x20E0E0, 0xE020E0};
constexpr std::uint32_t kQuestionColour = 0x40A040;

// Where each thing shows: inside O, inside X, the prompt, and a point that only the chosen
// marker's lower place covers or only the not-chosen place covers, on each side.
constexpr POINT kOProbe{77, 200}, kXProbe{521, 200}, kSpaceProbe{220, 15};
constexpr POINT kOMarkerHigh{27, 152}, kOMarkerLow{27, 168}, kXMarkerHigh{465, 152}, kXMarkerLow{465, 168};
// The question's picture is placed at x 230 and drawn ten pixels left of that.
constexpr POINT kQuestionProbe{225, 320};

ScriptEventBlock Event(int number, int duration) {
    ScriptEventBlock e;
    e.number = number;
    e.duration = duration;
    e.pictures[0] = {1, 230, 300};
    return e;
}

// A question whose first event plays a voice and a sound.
QuizQuestion Question(int answer, std::vector<ScriptEventBlock> events = {}) {
    QuizQuestion q;
    q.music = "Data\\Random\\quiz.ogg";
    q.voices = {{1, "Data\\Random\\voice.ogg"}};
    q.sounds = {{1, "Data\\Random\\ding.wav"}};
    q.pictures = {{1, "Data\\Random\\question.bmp"}};
    q.answer = answer;
    if (events.empty()) {
        ScriptEventBlock first = Event(1, 10);
        first.voice = 1;
        first.sound = 1;
        events = {first, Event(2, 10)};
    }
    q.events = std::move(events);
    return q;
}

class StageQuiz : public kztest::StageScript {
protected:
    // The walking part with its stage music, the quiz's pictures and sounds, and the files a
    // question loads.
    PartSpec Part() {
        PartSpec part = WalkingPart();
        part.music = {true, false, false};
        AddQuizFiles(part);
        return part;
    }
    static void AddQuizFiles(PartSpec& part) {
        for (int i = 0; i < QZ_PICTURES; ++i) {
            const bool small = i == QZ_NOT_SELECTED || i == QZ_SELECTED;
            AddPicture(part, std::string("Data\\UI\\") + kQuizPictureFiles[i], i == QZ_SPACE ? 40 : small ? 20 : 60,
                       i == QZ_SPACE ? 20 : small ? 16 : 60, kColour[i]);
        }
        AddWave(part, std::string("Data\\Media\\") + kQuizCorrectSound);
        AddWave(part, std::string("Data\\Media\\") + kQuizIncorrectSound);
        AddOgg(part, "Data\\Random\\quiz.ogg");
        AddOgg(part, "Data\\Random\\voice.ogg");
        AddWave(part, "Data\\Random\\ding.wav");
        AddPicture(part, "Data\\Random\\question.bmp", 100, 50, kQuestionColour);
    }
    // Loads the part with question `kQuestion` (none when null) as the quiz's question.
    void LoadWithQuestion(PartSpec part, const QuizQuestion* question) {
        if (question) AddScript(part, datawriter::QuizFilePath(kQuestion), datawriter::QuizScript(*question));
        LoadWith(part);
        stage->m_pQuiz->m_nQuestion = kQuestion;
        if (kztest::TestTypes().count(kMonster)) SetTheMonsterWalking();
    }
    CKZQuiz& Quiz() { return *stage->m_pQuiz; }
    DWORD At(POINT p) { return PixelAt(p.x, p.y); }
    DWORD Shown(int picture) { return Pixel(kColour[picture]); }
    // Steps until the quiz reports its end; the steps taken.
    int StepsToTheEnd(int limit = 200) {
        int steps = 0;
        while (stage->m_bQuizMode && steps < limit) {
            Drawn();
            ++steps;
        }
        return steps;
    }
};

TEST_F(StageQuiz, AnsweredRightOrWrongItShowsAndSoundsTheResultAndEnds61StepsLater) {
    struct Case {
        const char* name;
        int correct;               // the question's "*SETUP"
        std::vector<int> keys;
        BYTE answer;
        int oSide, xSide;          // what shows over O and over X once answered
    };
    const Case cases[] = {
        {"O is right, O chosen", 1, {VK_LEFT, VK_RETURN}, 1, QZ_O, QZ_X_OFF},
        {"X is right, X chosen with Space", 0, {VK_RIGHT, VK_SPACE}, 0, QZ_O_OFF, QZ_X},
        {"O is right, X chosen", 1, {VK_RIGHT, VK_RETURN}, 0, QZ_O, QZ_X_FAIL},
        {"X is right, O chosen", 0, {VK_LEFT, VK_RETURN}, 1, QZ_O_FAIL, QZ_X},
        {"any non-zero answer is O", 7, {VK_LEFT, VK_RETURN}, 1, QZ_O, QZ_X_OFF},
        {"Enter without a choice answers X", 1, {VK_RETURN}, 0, QZ_O, QZ_X_FAIL},
        {"Left then Right answers X", 0, {VK_LEFT, VK_RIGHT, VK_RETURN}, 0, QZ_O_OFF, QZ_X},
        {"keys after the answer change nothing", 1, {VK_LEFT, VK_SPACE, VK_RIGHT, VK_RETURN}, 1, QZ_O, QZ_X_OFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QuizQuestion question = Question(c.correct);
        LoadWithQuestion(Part(), &question);
        Step();
        const int x = MonsterX();
        stage->StartQuiz();
        EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);
        EXPECT_FALSE(stage->m_pMusic[0]->IsPlaying());
        ASSERT_NE(Quiz().m_Script.m_pMusic, nullptr);
        EXPECT_TRUE(Quiz().m_Script.m_pMusic->IsPlaying());
        EXPECT_TRUE(Registered(Quiz().m_Script.m_pMusic));
        EXPECT_EQ(Quiz().m_byCorrect, c.correct ? 1 : 0);

        // The question plays: its picture, the prompt, both answers, no choice yet.
        Drawn();
        EXPECT_TRUE(Quiz().m_Script.m_pVoices[0]->IsPlaying());
        EXPECT_EQ(At(kQuestionProbe), Pixel(kQuestionColour));
        EXPECT_EQ(At(kSpaceProbe), Shown(QZ_SPACE));
        EXPECT_EQ(At(kOProbe), Shown(QZ_O));
        EXPECT_EQ(At(kXProbe), Shown(QZ_X));
        EXPECT_EQ(At(kOMarkerHigh), Shown(QZ_NOT_SELECTED));
        EXPECT_EQ(At(kXMarkerHigh), Shown(QZ_NOT_SELECTED));

        for (int vk : c.keys) {
            const bool answered = Quiz().m_bAnswered;
            Key(vk);
            if (answered || (vk != VK_LEFT && vk != VK_RIGHT)) continue;
            // A choice lowers its side's marker.
            Drawn();
            const bool o = vk == VK_LEFT;
            EXPECT_EQ(At(o ? kOMarkerLow : kXMarkerLow), Shown(QZ_SELECTED));
            EXPECT_EQ(At(o ? kOMarkerHigh : kXMarkerHigh), 0u);
            EXPECT_EQ(At(o ? kXMarkerHigh : kOMarkerHigh), Shown(QZ_NOT_SELECTED));
        }
        EXPECT_EQ(Quiz().m_bAnswered, 1);
        EXPECT_EQ(Quiz().m_byAnswer, c.answer);
        EXPECT_FALSE(Quiz().m_Script.m_pMusic->IsPlaying());
        EXPECT_FALSE(Quiz().m_Script.m_pVoices[0]->IsPlaying());
        EXPECT_EQ(CopiesPlaying(Quiz().m_Script.m_pSounds[0]), 0);

        // The first step after the answer sounds the result once and puts the period back.
        Drawn();
        const bool right = c.answer == (c.correct ? 1 : 0);
        EXPECT_EQ(CopiesPlaying(Quiz().m_pCorrectSound), right ? 1 : 0);
        EXPECT_EQ(CopiesPlaying(Quiz().m_pIncorrectSound), right ? 0 : 1);
        EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
        EXPECT_EQ(At(kOProbe), Shown(c.oSide));
        EXPECT_EQ(At(kXProbe), Shown(c.xSide));
        EXPECT_NE(At(kSpaceProbe), Shown(QZ_SPACE));
        EXPECT_NE(At(kQuestionProbe), Pixel(kQuestionColour));

        EXPECT_EQ(1 + StepsToTheEnd(), QUIZ_RESULT_STEPS + 1);
        EXPECT_EQ(MonsterX(), x) << "the world holds while the quiz runs";
        EXPECT_EQ(CopiesPlaying(Quiz().m_pCorrectSound) + CopiesPlaying(Quiz().m_pIncorrectSound), 1);
        EXPECT_TRUE(stage->m_pMusic[0]->IsPlaying());
        EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[0]);
        Step();
        EXPECT_EQ(MonsterX(), x + 1);
    }
}

TEST_F(StageQuiz, ItsQuestionIsTheFirstDrawOfTheGeneratorSeededByTheMillisecondClock) {
    LoadWithQuestion(Part(), nullptr);
    struct Case {
        DWORD clock;   // timeGetTime when the quiz is made
        int question;  // the classic generator's first value from that seed, modulo 60
    };
    const Case cases[] = {{1000, 4}, {5000, 46}, {12345, 24}, {20000, 2}, {33333, 26}, {50000, 25}, {77777, 49}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        ASSERT_LE(timeGetTime(), c.clock);
        platform::test::AdvanceClock(static_cast<double>(c.clock - timeGetTime()));
        ASSERT_EQ(timeGetTime(), c.clock);
        CKZQuiz quiz;
        quiz.Create(stage.get());
        EXPECT_EQ(quiz.m_nQuestion, c.question);
    }
}

TEST_F(StageQuiz, UnansweredItWaitsAfterItsQuestionAndTheAnswerIsX) {
    const QuizQuestion question = Question(1);
    LoadWithQuestion(Part(), &question);
    stage->StartQuiz();
    for (int i = 0; i < 400; ++i) Drawn();
    EXPECT_EQ(stage->m_bQuizMode, 1) << "without an answer it never ends";
    // The question is over: its period is put back, the prompt and its pictures are gone,
    // and the players can still answer.
    EXPECT_EQ(Quiz().m_bLoaded, 0);
    EXPECT_EQ(Quiz().m_nEventIndex, 2);
    EXPECT_EQ(Quiz().m_nState, 1);
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    EXPECT_NE(At(kSpaceProbe), Shown(QZ_SPACE));
    EXPECT_NE(At(kQuestionProbe), Pixel(kQuestionColour));
    EXPECT_EQ(At(kOProbe), Shown(QZ_O));
    Key(VK_RETURN);
    EXPECT_EQ(StepsToTheEnd(), QUIZ_RESULT_STEPS + 1);
    EXPECT_EQ(Quiz().m_byAnswer, 0);
    EXPECT_EQ(CopiesPlaying(Quiz().m_pIncorrectSound), 1);
}

TEST_F(StageQuiz, WithoutItsQuestionItStillWaitsAndXIsRight) {
    LoadWithQuestion(Part(), nullptr);
    // The period put back is the one the quiz saw when the part loaded.
    g_fFramePeriod = 0.02f;
    stage->StartQuiz();
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);
    EXPECT_EQ(Quiz().m_bLoaded, 0);
    EXPECT_EQ(Quiz().m_pPicture[QZ_O], nullptr);
    EXPECT_EQ(Quiz().m_pCorrectSound, nullptr);
    Drawn();
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    for (int i = 0; i < 100; ++i) Drawn();
    EXPECT_EQ(stage->m_bQuizMode, 1);
    EXPECT_NE(At(kOProbe), Shown(QZ_O));
    Key(VK_SPACE);
    EXPECT_EQ(StepsToTheEnd(), QUIZ_RESULT_STEPS + 1);
    EXPECT_EQ(Quiz().m_byAnswer, Quiz().m_byCorrect);
    EXPECT_EQ(Quiz().m_byCorrect, 0);
}

TEST_F(StageQuiz, ASecondStartEndsAtItsFirstStepWithTheFirstAnswer) {
    // The question loads its music a second time after its events: the registry holds the
    // second player only.
    PartSpec part = Part();
    datawriter::SceneScriptWriter w = datawriter::QuizScript(Question(1));
    w.LoadBgm("Data\\Random\\quiz.ogg");
    AddScript(part, datawriter::QuizFilePath(kQuestion), w);
    LoadWithQuestion(part, nullptr);
    const int stageMusic = RegisteredMusic();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        stage->StartQuiz();
        EXPECT_EQ(RegisteredMusic(), stageMusic + 1);
        EXPECT_TRUE(Registered(Quiz().m_Script.m_pMusic));
        engine.m_pData->ApplySoundVolume();
        if (start == 0) {
            Drawn();
            Key(VK_LEFT);
            Key(VK_RETURN);
            EXPECT_EQ(StepsToTheEnd(), QUIZ_RESULT_STEPS + 1);
        } else {
            EXPECT_EQ(StepsToTheEnd(), 1);
        }
        EXPECT_EQ(Quiz().m_byAnswer, 1);
        EXPECT_EQ(CopiesPlaying(Quiz().m_pCorrectSound), start == 0 ? 1 : 0) << "the result sounds once";
        EXPECT_FALSE(Quiz().m_Script.m_pMusic->IsPlaying());
        EXPECT_FALSE(Quiz().m_Script.m_pVoices[0]->IsPlaying());
        EXPECT_TRUE(stage->m_pMusic[0]->IsPlaying());
        EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    }
    stage.reset();
    EXPECT_EQ(RegisteredMusic(), 0);
}

TEST_F(StageQuiz, ItIsDrawnBetweenTheSecondAndTheThirdDrawOrder) {
    // Two things the size of O over O's place: the first drawn with draw order 1 from x 30,
    // the second with draw order 2 from x 80.
    auto square = [](std::uint16_t colour) {
        datawriter::SpriteFrameSpec f;
        f.width = f.height = 100;
        f.colour = colour;
        return datawriter::SpriteSpec{0, {f, f}, false};
    };
    constexpr std::uint16_t kUnder = 0x07E0 ^ 0x0841, kOver = 0xF81F;
    Register(90, "under", CATEGORY_NEUTRAL, 1, nullptr, square(kUnder));
    Register(91, "over", CATEGORY_NEUTRAL, 1, nullptr, square(kOver));
    PartSpec part;
    part.rows.assign(15, std::string(20, '.'));
    part.game = Heroes(400, 400);
    part.game.push_back({90, 30, 160});
    part.game.push_back({91, 80, 160});
    AddQuizFiles(part);
    const QuizQuestion question = Question(1);
    LoadWithQuestion(part, &question);
    OfType(90).at(0)->m_nDrawOrder = 1;
    OfType(91).at(0)->m_nDrawOrder = 2;
    const POINT underOnly{60, 200}, both{100, 200};
    Drawn();
    ASSERT_EQ(At(underOnly), kUnder);
    ASSERT_EQ(At(both), kOver);
    stage->StartQuiz();
    Drawn();
    EXPECT_EQ(At(underOnly), Shown(QZ_O));
    EXPECT_EQ(At(both), kOver);
}

TEST_F(StageQuiz, AHeroThatIsNotThereTakesNoCommand) {
    // Player 2's hero, Bexil, is not placed: the part has no hero 2.
    PartSpec part = Part();
    std::erase_if(part.game, [](const datawriter::Placement& p) { return p.type == 2; });
    ScriptEventBlock first = Event(1, 2), passed = Event(2, 2), last = Event(3, 2);
    first.hero1Command = CMD_LEFT;
    first.hero2Command = CMD_RIGHT;
    passed.heroCondition = 2;
    passed.voice = 1;
    last.hero2Command = CMD_JUMP;
    const QuizQuestion question = Question(1, {first, passed, last});
    LoadWithQuestion(part, &question);
    ASSERT_EQ(stage->m_pHero2, nullptr);
    stage->m_pHero1->m_byFacing = FACING_RIGHT;
    stage->StartQuiz();
    std::vector<int> started;
    for (int i = 0; i < 150 && Quiz().m_bLoaded; ++i) {
        Drawn();
        if (Quiz().m_nState == 1 && (started.empty() || started.back() != Quiz().m_nEventIndex))
            started.push_back(Quiz().m_nEventIndex);
    }
    EXPECT_EQ(started, (std::vector<int>{0, 2, 3})) << "the event for Bexil is passed over";
    EXPECT_FALSE(Quiz().m_Script.m_pVoices[0]->IsPlaying());
    EXPECT_EQ(stage->m_pHero1->m_byFacing, FACING_LEFT);
    EXPECT_EQ(stage->m_pHero1->m_byCommand, 0);
}

TEST_F(StageQuiz, AFullTableOfTenEventsPlaysOnePastTheLastInsideIt) {
    std::vector<ScriptEventBlock> events;
    for (int n = 1; n <= QUIZ_TABLE_SIZE; ++n) events.push_back(Event(n, 0));
    const QuizQuestion question = Question(0, events);
    LoadWithQuestion(Part(), &question);
    stage->StartQuiz();
    ASSERT_EQ(Quiz().m_Script.EventCount(), QUIZ_TABLE_SIZE);
    int highest = -1;
    bool emptyShown = false;
    for (int i = 0; i < 300 && Quiz().m_bLoaded; ++i) {
        Drawn();
        if (!Quiz().m_bLoaded) break;
        highest = std::max(highest, Quiz().m_nEventIndex);
        if (Quiz().m_nEventIndex == QUIZ_TABLE_SIZE) emptyShown |= At(kQuestionProbe) != Pixel(kQuestionColour);
    }
    EXPECT_EQ(highest, QUIZ_TABLE_SIZE);
    EXPECT_TRUE(emptyShown) << "the event past the last is empty";
    for (int i = 0; i < 20; ++i) Drawn();
    EXPECT_EQ(Quiz().m_nEventIndex, QUIZ_TABLE_SIZE) << "the index rests on the count";
    EXPECT_EQ(stage->m_bQuizMode, 1);
}

TEST_F(StageQuiz, Cp949AndUtf8QuestionsShowTheSameText) {
    const std::string text = "피라미드의 돌은 모두 같은 크기일까?";
    PartSpec part = Part();
    AddPicture(part, "Data\\Random\\그림\\문제.bmp", 100, 50, kQuestionColour);
    QuizQuestion question = Question(1);
    question.pictures = {{1, "Data\\Random\\그림\\문제.bmp"}};
    question.events[0].text = text;
    AddScript(part, datawriter::QuizFilePath(8), datawriter::QuizScript(question),
              {datawriter::ScriptEncoding::Utf8, false, true});
    LoadWithQuestion(part, &question);
    ASSERT_NE(ReadFile("Data/Random/Data07.qz"), ReadFile("Data/Random/Data08.qz"));
    for (int number : {kQuestion, 8}) {
        SCOPED_TRACE(number);
        Quiz().m_nQuestion = number;
        stage->m_bQuizMode = 0;
        stage->StartQuiz();
        EXPECT_EQ(Quiz().m_Script.Event(0).values.strText, text);
        Drawn();
        EXPECT_EQ(At(kQuestionProbe), Pixel(kQuestionColour));
    }
}

TEST_F(StageQuiz, ABrokenQuestionEndsTheGameWithItsLine) {
    struct Case {
        const char* name;
        int events;
        void (*change)(ScriptEventBlock&);
        const char* line;
    };
    const Case cases[] = {
        {"event number 11", 1, [](ScriptEventBlock& e) { e.number = 11; }, "[CKZTalk] **EVENT 11 번호가 잘못되었습니다."},
        {"event number 0", 1, [](ScriptEventBlock& e) { e.number = 0; }, "[CKZTalk] **EVENT 0 번호가 잘못되었습니다."},
        {"duration 10001", 1, [](ScriptEventBlock& e) { e.duration = 10001; },
         "[CKZTalk] 10001 지속시간이 잘못되었습니다."},
        {"voice 11", 1, [](ScriptEventBlock& e) { e.voice = 11; }, "[CKZTalk] 11 TalkID 값이 잘못되었습니다."},
        {"sound 11", 1, [](ScriptEventBlock& e) { e.sound = 11; }, "[CKZTalk] 11 사운드ID 값이 잘못되었습니다."},
        {"picture 5 is 11", 1, [](ScriptEventBlock& e) { e.pictures[4].id = 11; },
         "[CKZTalk] 1,0 0 0 11 0 0 0 이미지ID 값이 잘못되었습니다."},
        {"size 10", 1, [](ScriptEventBlock& e) { e.size = 10; }, "[CKZTalk] 0 10 0 폰트 설정이 잘못되었습니다."},
        {"eleven events", 11, [](ScriptEventBlock&) {}, "more than 10 events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ScriptEventBlock> events;
        for (int n = 1; n <= c.events; ++n) events.push_back(Event((n - 1) % QUIZ_TABLE_SIZE + 1, 5));
        c.change(events.back());
        const QuizQuestion question = Question(1, events);
        LoadWithQuestion(Part(), &question);
        EXPECT_EXIT(stage->StartQuiz(), testing::ExitedWithCode(1), kztest::Literally(c.line));
    }
}

}  // namespace
