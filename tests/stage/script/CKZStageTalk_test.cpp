// The boss dialogue over a running stage part: the world held while it plays, the heroes'
// commands as each event starts, Enter and Space, heroes in play, a second boss battle, the
// music it loads, and the checks that end the game on a broken dialogue.
#include "stage/script/CKZStageTalk.h"

#include "tests/stage/script/StageScriptSupport.h"

#include <string>
#include <vector>

namespace {

using datawriter::ScriptEventBlock;
using datawriter::SceneScriptWriter;
using kztest::PartSpec;

constexpr std::uint32_t kBox = 0x808080, kFace = 0xC02020;

ScriptEventBlock Event(int number, int duration, int condition = 0) {
    ScriptEventBlock e;
    e.number = number;
    e.duration = duration;
    e.heroCondition = condition;
    e.pictures[0] = {1, 0, 320};  // the words' box along the bottom
    return e;
}

class StageTalk : public kztest::StageScript {
protected:
    // The walking part with its stage and battle music and the files its dialogue can load.
    PartSpec Part() {
        PartSpec part = WalkingPart();
        part.music = {true, true, true};
        AddPicture(part, "Data\\Stage1\\talk\\box.bmp", 640, 160, kBox);
        AddPicture(part, "Data\\Stage1\\talk\\face.bmp", 100, 100, kFace);
        AddOgg(part, "Data\\Stage1\\talk\\music.ogg");
        AddOgg(part, "Data\\Stage1\\talk\\voice.ogg");
        AddWave(part, "Data\\Stage1\\talk\\chime.wav");
        return part;
    }
    static SceneScriptWriter Loads() {
        SceneScriptWriter w;
        w.Scene("the boss of stage 1");
        w.LoadBgm("Data\\Stage1\\talk\\music.ogg").LoadTalk(1, "Data\\Stage1\\talk\\voice.ogg");
        w.LoadSnd(1, "Data\\Stage1\\talk\\chime.wav");
        w.LoadImg(1, "Data\\Stage1\\talk\\box.bmp").LoadImg(2, "Data\\Stage1\\talk\\face.bmp");
        return w;
    }
    void LoadWithDialogue(PartSpec part, const SceneScriptWriter& dialogue) {
        AddScript(part, datawriter::StageDialoguePath(1), dialogue);
        LoadWith(part);
        SetTheMonsterWalking();
    }
    CKZStageTalk& Talk() { return *stage->m_pTalk; }
    OggStreamPlayer* Voice() { return Talk().m_Script.m_pVoices[0]; }
    KZSound* Sound() { return Talk().m_Script.m_pSounds[0]; }
};

TEST_F(StageTalk, TheDialogueHoldsTheWorldUntilItsLastEventAndTheBattleFollows) {
    SceneScriptWriter w = Loads();
    ScriptEventBlock e = Event(1, 2);
    e.voice = 1;
    e.sound = 1;
    e.hero1Command = CMD_LEFT;
    e.hero2Command = CMD_RIGHT;
    e.pictures[1] = {2, 20, 200};
    w.Event(e).Event(Event(2, 3));
    LoadWithDialogue(Part(), w);
    int heroMoves = 0;
    Type(1)->onMove = [&](CKZObject*, CKZStage*) { ++heroMoves; };
    stage->m_pHero1->m_byFacing = FACING_RIGHT;
    stage->m_pHero2->m_byFacing = FACING_LEFT;
    Step(2);
    const int x = MonsterX();
    ASSERT_GT(x, 300) << "the world runs";

    stage->BeginBossBattle();
    EXPECT_EQ(stage->m_bTalkMode, 1);
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);
    EXPECT_FALSE(stage->m_pMusic[0]->IsPlaying());
    ASSERT_NE(Talk().m_Script.m_pMusic, nullptr);
    EXPECT_TRUE(Talk().m_Script.m_pMusic->IsPlaying());
    EXPECT_TRUE(Registered(Talk().m_Script.m_pMusic));

    // The first step starts the first event: each hero acts on its command once, the voice
    // and the sound start, and the pictures show over the stage.
    Drawn();
    EXPECT_EQ(Talk().m_nEventIndex, 0);
    EXPECT_EQ(Talk().m_nState, 1);
    EXPECT_EQ(stage->m_pHero1->m_byFacing, FACING_LEFT);
    EXPECT_EQ(stage->m_pHero2->m_byFacing, FACING_RIGHT);
    EXPECT_EQ(stage->m_pHero1->m_byCommand, 0);
    EXPECT_EQ(stage->m_pHero2->m_byCommand, 0);
    EXPECT_TRUE(Voice()->IsPlaying());
    EXPECT_EQ(CopiesPlaying(Sound()), 1);
    EXPECT_EQ(PixelAt(600, 400), Pixel(kBox));
    EXPECT_EQ(PixelAt(60, 250), Pixel(kFace));

    // Event by event on the virtual clock: a tick every eighth step of 14 ms, each event until
    // its tick count is above its duration, then one event past the last.
    std::vector<int> stepsAt(3, 0);
    int steps = 1;
    while (stage->m_bTalkMode && steps++ < 500) {
        const int index = Talk().m_nEventIndex;
        Drawn();
        ++stepsAt.at(static_cast<std::size_t>(index));
        EXPECT_EQ(MonsterX(), x) << "the world holds";
        if (stage->m_bTalkMode) {
            EXPECT_EQ(PixelAt(600, 400) == Pixel(kBox), Talk().m_nEventIndex < 2);
        }
    }
    EXPECT_EQ(heroMoves, 2 + steps) << "the heroes step throughout";
    const int durations[] = {2, 3, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The first tick of an event comes up to 100 ms after it starts.
        EXPECT_GE(stepsAt[static_cast<std::size_t>(i)] * 14, durations[i] * 100);
        EXPECT_LE(stepsAt[static_cast<std::size_t>(i)], (durations[i] + 2) * 8 + 1);
    }
    EXPECT_EQ(stage->m_pHero1->m_byFacing, FACING_LEFT) << "the command was given once, not held";

    // Over: the period is put back, the battle music plays, the world runs and the dialogue
    // is no longer drawn.
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    EXPECT_FALSE(Talk().m_Script.m_pMusic->IsPlaying());
    EXPECT_TRUE(stage->m_pMusic[1]->IsPlaying());
    EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[1]);
    Drawn();
    EXPECT_EQ(MonsterX(), x + 1);
    EXPECT_NE(PixelAt(600, 400), Pixel(kBox));
}

TEST_F(StageTalk, EnterOrSpaceMoveOnFromAnyEventAndPastTheLastEndTheDialogue) {
    SceneScriptWriter w = Loads();
    ScriptEventBlock e = Event(1, 100);
    e.voice = 1;
    e.sound = 1;
    w.Event(e).Event(Event(2, 100)).Event(Event(3, 100));
    LoadWithDialogue(Part(), w);
    stage->BeginBossBattle();
    Step();
    ASSERT_TRUE(Voice()->IsPlaying());
    ASSERT_EQ(CopiesPlaying(Sound()), 1);

    for (int vk : {int{'A'}, VK_ESCAPE, VK_LEFT}) Key(vk);
    EXPECT_EQ(Talk().m_nEventIndex, 0) << "other keys do nothing";
    EXPECT_EQ(stage->m_bMenuOpen, 0);
    Key(VK_RETURN);  // the first event can be passed by
    EXPECT_EQ(Talk().m_nEventIndex, 1);
    EXPECT_EQ(Talk().m_nState, 0);
    EXPECT_EQ(Talk().m_dwTicks, 0u);
    EXPECT_FALSE(Voice()->IsPlaying());
    EXPECT_EQ(CopiesPlaying(Sound()), 0);
    EXPECT_EQ(Sound()->m_lVolume, 0) << "stopped, not turned down";
    Step();
    Key(VK_SPACE);
    EXPECT_EQ(Talk().m_nEventIndex, 2);
    Step();
    Key(VK_RETURN);  // one past the last still plays
    EXPECT_EQ(Talk().m_bLoaded, 1);
    Step(3);
    EXPECT_EQ(stage->m_bTalkMode, 1);
    EXPECT_TRUE(Talk().m_Script.m_pMusic->IsPlaying());
    Key(VK_RETURN);
    EXPECT_EQ(Talk().m_bLoaded, 0);
    EXPECT_FALSE(Talk().m_Script.m_pMusic->IsPlaying());
    Step();
    EXPECT_EQ(stage->m_bTalkMode, 0);
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    EXPECT_TRUE(stage->m_pMusic[1]->IsPlaying());
}

TEST_F(StageTalk, AnEventNamingAHeroPlaysOnlyWhileThatHeroIsInPlay) {
    struct Case {
        const char* name;
        int condition;
        int players;       // player 2 has Bexil and lives in a two-player game
        bool hero1Dead;
        bool shown;
    };
    const Case cases[] = {
        {"anybody", 0, 1, false, true},
        {"hero 1's type", 1, 1, false, true},
        {"hero 1 is dead", 1, 1, true, false},
        {"hero 2 is parked in a one-player game", 2, 1, false, false},
        {"hero 2 plays", 2, 2, false, true},
        {"nobody has the type", 3, 2, false, false},
        {"no hero has that id", 4, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record().nPlayers = c.players;
        Record().nLives[1] = c.players == 2 ? 3 : -1;
        SceneScriptWriter w = Loads();
        ScriptEventBlock e = Event(1, 50, c.condition);
        e.voice = 1;
        e.pictures[1] = {2, 20, 200};
        w.Event(e).Event(Event(2, 50));
        LoadWithDialogue(Part(), w);
        stage->m_pHero1->m_bDead = c.hero1Dead ? 1 : 0;
        stage->BeginBossBattle();
        Drawn();
        EXPECT_EQ(Talk().m_nEventIndex, c.shown ? 0 : 1);
        EXPECT_EQ(Talk().m_nState, c.shown ? 1 : 0);
        EXPECT_EQ(Voice()->IsPlaying(), c.shown);
        // The next event's words' box shows when the event is passed over, never its face.
        EXPECT_EQ(PixelAt(60, 250) == Pixel(kFace), c.shown);
        EXPECT_EQ(PixelAt(600, 400), Pixel(kBox));
    }
}

TEST_F(StageTalk, ASecondBossBattlePlaysTheDialogueAgainFromItsStart) {
    SceneScriptWriter w = Loads();
    // Music loaded again and again: the registry holds the last one only.
    for (int i = 0; i < 4; ++i) w.LoadBgm("Data\\Stage1\\talk\\music.ogg");
    w.Event(Event(1, 1)).Event(Event(2, 1));
    LoadWithDialogue(Part(), w);
    const int stageMusic = RegisteredMusic();
    ASSERT_EQ(stageMusic, 3);

    int firstSteps = 0;
    std::vector<OggStreamPlayer*> music;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        stage->BeginBossBattle();
        ASSERT_EQ(stage->m_bTalkMode, 1);
        EXPECT_EQ(Talk().m_Script.EventCount(), 2);
        EXPECT_EQ(Talk().m_nEventIndex, 0);
        EXPECT_EQ(Talk().m_nState, 0);
        EXPECT_EQ(RegisteredMusic(), stageMusic + 1);
        EXPECT_TRUE(Registered(Talk().m_Script.m_pMusic));
        EXPECT_TRUE(Talk().m_Script.m_pMusic->IsPlaying());
        // The registry's players follow the settings: none of them was freed.
        engine.m_pData->ApplySoundVolume();
        int steps = 0;
        while (stage->m_bTalkMode && steps < 500) {
            Step();
            ++steps;
        }
        EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
        if (round == 0) {
            firstSteps = steps;
        } else {
            EXPECT_NEAR(steps, firstSteps, 8);
        }
    }
    stage.reset();
    EXPECT_EQ(RegisteredMusic(), 0);
}

TEST_F(StageTalk, WithoutItsScriptTheBattleStartsAtTheFirstStep) {
    LoadWith(Part());
    stage->BeginBossBattle();
    EXPECT_EQ(stage->m_bTalkMode, 1);
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);
    Drawn();
    EXPECT_EQ(stage->m_bTalkMode, 0);
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    EXPECT_TRUE(stage->m_pMusic[1]->IsPlaying());
}

TEST_F(StageTalk, PlayingOnePastTheLastOfAFullTableStaysInsideIt) {
    SceneScriptWriter w = Loads();
    for (int n = 1; n <= 100; ++n) w.Event(Event(n, 100));
    LoadWithDialogue(Part(), w);
    stage->BeginBossBattle();
    ASSERT_EQ(Talk().m_Script.EventCount(), 100);
    for (int n = 0; n < 100; ++n) {
        Drawn();
        Key(VK_RETURN);
    }
    EXPECT_EQ(Talk().m_nEventIndex, 100);
    EXPECT_EQ(Talk().m_bLoaded, 1);
    Drawn();  // an empty event: nothing of the dialogue is drawn
    EXPECT_EQ(stage->m_bTalkMode, 1);
    EXPECT_NE(PixelAt(600, 400), Pixel(kBox));
    Key(VK_RETURN);
    Step();
    EXPECT_EQ(stage->m_bTalkMode, 0);
}

TEST_F(StageTalk, ABrokenDialogueEndsTheGameWithItsLine) {
    struct Case {
        const char* name;
        int events;
        void (*change)(ScriptEventBlock&);
        const char* line;
    };
    const Case cases[] = {
        {"picture 101", 1, [](ScriptEventBlock& e) { e.pictures[3].id = 101; },
         "[CKZTalk] 1,0 0 101 0 0 0 0 이미지ID 값이 잘못되었습니다."},
        {"duration 10001", 1, [](ScriptEventBlock& e) { e.duration = 10001; },
         "[CKZTalk] 10001 지속시간이 잘못되었습니다."},
        {"101 events", 101, [](ScriptEventBlock&) {}, "more than 100 events"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneScriptWriter w = Loads();
        for (int n = 1; n <= c.events; ++n) {
            ScriptEventBlock e = Event((n - 1) % 100 + 1, 5);
            if (n == c.events) c.change(e);
            w.Event(e);
        }
        LoadWithDialogue(Part(), w);
        EXPECT_EXIT(stage->BeginBossBattle(), testing::ExitedWithCode(1), kztest::Literally(c.line));
    }
}

}  // namespace
