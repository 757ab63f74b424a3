// The quiz trigger: it starts the quiz when both heroes are near it, shows frame 1 while the
// quiz runs, and applies the answer once: a wrong one hurts every living hero, a right one
// throws each living hero a random item.
#include "objects/kit/Contact.h"
#include "objects/kit/TypeIds.h"
#include "objects/mechanisms/Mechanisms.h"
#include "platform/Platform.h"
#include "stage/script/CKZQuiz.h"
#include "tests/objects/support/MachineWorld.h"

#include <cstdlib>
#include <set>

namespace {

using namespace kztest;

const std::set<int> kPrizes = {152, 153, 97, 96};

class QuizTrigger : public MachineWorld {
protected:
    void LoadPart() { LoadWith({TYPE_QUIZ}); }
    CKZObject* Hero2() { return stage->m_pHero2; }
    void Answer(BYTE answer, BYTE correct) {
        stage->m_pQuiz->m_bAnswered = 1;
        stage->m_pQuiz->m_byAnswer = answer;
        stage->m_pQuiz->m_byCorrect = correct;
    }
    void Key(WPARAM key) { stage->OnMessage(hwnd, WM_KEYDOWN, key, 0); }
};

TEST_F(QuizTrigger, ItStartsWhenBothHeroesAreNear) {
    LoadPart();
    struct Row {
        const char* name;
        int dx1, dx2;  // the heroes' screen x from the trigger's
        BYTE dead1, dead2;
        bool heroCalls;  // called with a hero, else with an enemy
        BYTE startedBefore;
        bool starts;
    };
    const Row rows[] = {
        {"both within 350", 350, -350, 0, 0, true, 0, true},
        {"hero 1 351 away", 351, 0, 0, 0, true, 0, false},
        {"hero 2 351 away", 0, -351, 0, 0, true, 0, false},
        {"hero 2 far but dead", 0, 2000, 0, 1, true, 0, true},
        {"hero 1 far but dead", -2000, 10, 1, 0, true, 0, true},
        {"near, but called with an enemy", 0, 0, 0, 0, false, 0, false},
        {"near, started before", 0, 0, 0, 0, true, 1, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        stage->m_bQuizMode = 0;
        CKZObject* trigger = Fresh(TYPE_QUIZ);
        trigger->m_nScreenX = 500;
        trigger->m_bState = r.startedBefore;
        Hero()->m_nScreenX = 500 + r.dx1;
        Hero2()->m_nScreenX = 500 + r.dx2;
        Hero()->m_bDead = r.dead1;
        Hero2()->m_bDead = r.dead2;
        ForgetSpies();
        Call(trigger, r.heroCalls ? Hero() : Fresh(kEnemy));
        EXPECT_EQ(stage->m_bQuizMode, r.starts ? 1 : 0);
        EXPECT_EQ(trigger->m_bState, r.starts || r.startedBefore ? 1 : 0);
        EXPECT_EQ(SoundIds(), r.starts ? std::vector<int>{1210} : std::vector<int>{});
        EXPECT_EQ(trigger->m_nFrame, r.starts ? 1 : 0);  // frame 1 while the quiz runs
    }
}

// The answer, once per trigger: a wrong one hurts each living hero by 1 (not below 0); a right
// one throws each living hero an item chosen by rand() & 3, toward the middle.
TEST_F(QuizTrigger, ItAppliesTheAnswerOnce) {
    LoadPart();
    struct Row {
        const char* name;
        BYTE answer, correct;
        BYTE dead1, dead2;
        int hp2;
    };
    const Row rows[] = {
        {"wrong: both hurt", 1, 0, 0, 0, 7}, {"wrong: hero 2 at 0 stays at 0", 0, 1, 0, 0, 0},
        {"wrong: the dead are spared", 1, 0, 1, 0, 7}, {"right: an item each", 0, 0, 0, 0, 7},
        {"right (O): hero 2 dead, one item", 1, 1, 0, 1, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CKZObject* trigger = Fresh(TYPE_QUIZ);
        CKZObject* heroes[] = {Hero(), Hero2()};
        const BYTE dead[] = {r.dead1, r.dead2};
        const int hp[] = {7, r.hp2};
        for (int i = 0; i < 2; ++i) {
            heroes[i]->m_bDead = dead[i];
            heroes[i]->m_nHP = hp[i];
            heroes[i]->m_nInvincible = 0;
            heroes[i]->m_nAction = ACTION_READY;
        }
        Answer(r.answer, r.correct);
        crt::srand(77);
        const int first = crt::rand() & 3, second = crt::rand() & 3;  // the prizes in the table's order
        const int prizeOf[] = {152, 153, 97, 96};
        crt::srand(77);
        const DWORD before = stage->CountList(MAP_GAME);
        Call(trigger, Hero());
        Call(trigger, Hero2());  // once
        const bool right = r.answer == r.correct;
        std::vector<CKZObject*> items;
        for (int id : kPrizes)
            for (CKZObject* item : MadeSince(before, id)) items.push_back(item);
        std::sort(items.begin(), items.end(),
                  [](const CKZObject* a, const CKZObject* b) { return a->m_nSerial < b->m_nSerial; });
        const int living = (r.dead1 ? 0 : 1) + (r.dead2 ? 0 : 1);
        ASSERT_EQ(items.size(), right ? static_cast<std::size_t>(living) : 0u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool forHero1 = i == 0 && !r.dead1;
            const CKZObject* item = items[i];
            EXPECT_EQ(item->m_nTypeId, prizeOf[i == 0 ? first : second]);
            EXPECT_EQ(item->m_nSpawnX - 8, trigger->m_nX + (forHero1 ? -200 : 0));  // centred on its cell
            EXPECT_EQ(item->m_nSpawnY - 8, trigger->m_nY + (forHero1 ? -10 : 10));
            EXPECT_EQ(item->m_nHSpeed, forHero1 ? 100 : -100);
            EXPECT_EQ(item->m_nVSpeed, -500);
            EXPECT_EQ(item->m_nLife, 20);  // not picked up at once
            EXPECT_EQ(item->m_byFacing, trigger->m_byFacing);
            EXPECT_EQ(item->m_nDrawOrder, 2);
        }
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i + 1);
            const bool hurt = !right && !dead[i];
            EXPECT_EQ(heroes[i]->m_nHP, hurt && hp[i] > 0 ? hp[i] - 1 : hp[i]);
            EXPECT_EQ(heroes[i]->m_nInvincible, hurt ? 100 : 0);
            EXPECT_EQ(kit::InAction(heroes[i], ACTION_DAMAGED), hurt);
        }
    }
}

// Without a second hero (a part with one hero placed): hero 1 alone starts the quiz and takes
// its result.
TEST_F(QuizTrigger, WithoutASecondHero) {
    LoadPart();
    CKZObject* hero2 = Hero2();
    stage->m_pHero2 = nullptr;
    CKZObject* trigger = Fresh(TYPE_QUIZ);
    trigger->m_nScreenX = 500;
    Hero()->m_nScreenX = 200;
    Call(trigger, Hero());
    EXPECT_EQ(stage->m_bQuizMode, 1);
    Hero()->m_nHP = 7;
    Answer(1, 0);
    Call(trigger, Hero());
    EXPECT_EQ(Hero()->m_nHP, 6);
    CKZObject* second = Fresh(TYPE_QUIZ);
    Answer(0, 0);
    const DWORD before = stage->CountList(MAP_GAME);
    Call(second, Hero());
    std::size_t items = 0;
    for (int id : kPrizes) items += MadeSince(before, id).size();
    EXPECT_EQ(items, 1u);
    stage->m_pHero2 = hero2;
}

// In a part with two players: the heroes come within 350 pixels of the trigger and the quiz
// starts (the world holds: only the heroes step); Enter answers X, the quiz shows its result
// for 61 steps and ends, and the first world step after it throws each hero its item: both end
// that step at the same place, 100 pixels from where each was thrown.
TEST_F(QuizTrigger, ARightAnswerInPlay) {
    WatchHeroes();
    TwoPlayers();
    int endedAt = 0;
    std::vector<CKZObject*> items;
    std::vector<Check> checks = {{2,  // the first step places them on the screen
                                  [&] {
                                      EXPECT_EQ(stage->m_bQuizMode, 1);
                                      EXPECT_EQ(SoundIds(), std::vector<int>{1210});
                                  }},
                                 {5, [&] { Key(VK_RETURN); }}};  // nothing chosen: X, the default answer
    for (int s = 6; s <= 120; ++s)
        checks.push_back({s, [&, s] {
                              if (!endedAt && !stage->m_bQuizMode) endedAt = s;
                              if (!items.empty()) return;
                              for (int id : kPrizes)
                                  for (CKZObject* item : OfType(id)) items.push_back(item);
                              if (items.empty()) return;
                              EXPECT_EQ(s, endedAt + 1);
                              ASSERT_EQ(items.size(), 2u);
                              EXPECT_EQ(items[0]->m_nX, items[1]->m_nX);  // met in the middle
                              // Thrown from 200 apart at 100 each way, whole in their first step.
                              EXPECT_EQ(std::abs(items[0]->m_nSpawnX - items[1]->m_nSpawnX), 200);
                              for (const CKZObject* item : items)
                                  EXPECT_EQ(std::abs(item->m_nX - item->m_nSpawnX), 100);
                          }});
    Play(Ground(100, {{TYPE_QUIZ, 392, 384}}), 120, {}, checks);
    EXPECT_EQ(endedAt, 5 + 61);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Hero()->m_nHP, 7);
    EXPECT_EQ(Hero2()->m_nHP, 7);
    EXPECT_EQ(First(TYPE_QUIZ)->m_nFrame, 0);
}

// A wrong answer (O, the quiz's answer being X) hurts both heroes once, and only once.
TEST_F(QuizTrigger, AWrongAnswerInPlay) {
    WatchHeroes();
    TwoPlayers();
    const std::vector<Check> checks = {{3, [&] { Key(VK_LEFT); }}, {4, [&] { Key(VK_RETURN); }}};
    Play(Ground(100, {{TYPE_QUIZ, 392, 384}}), 150, {}, checks);
    EXPECT_EQ(stage->m_bQuizMode, 0);
    EXPECT_EQ(Hero()->m_nHP, 6);
    EXPECT_EQ(Hero2()->m_nHP, 6);
    for (int id : kPrizes) EXPECT_TRUE(OfType(id).empty());
}

}  // namespace
