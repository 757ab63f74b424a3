// The scene player on a headless game: scenes played frame by frame on the virtual clock,
// keys, heroes in play, the checks that end the game on a broken script, ids and loads, and
// CP949 and UTF-8 scripts.
#include "stage/script/CKZTalk.h"

#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "tests/stage/script/ScriptWorld.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

using datawriter::ScriptEventBlock;
using datawriter::SceneScriptWriter;

constexpr std::uint32_t kSky = 0x2040A0, kBox = 0x808080, kTavro = 0xC02020, kSorrin = 0x20C040;

ScriptEventBlock Event(int number, int duration, int condition = 0) {
    ScriptEventBlock e;
    e.number = number;
    e.duration = duration;
    e.heroCondition = condition;
    return e;
}

class Talk : public kztest::ScriptWorld {
protected:
    void SetUp() override {
        ScriptWorld::SetUp();
        WritePicture("Data/Scene/Image/sky.bmp", 640, 480, kSky);
        WritePicture("Data/Scene/Image/box.bmp", 640, 160, kBox);
        WritePicture("Data/Scene/Image/tavro.bmp", 100, 100, kTavro, true);
        WritePicture("Data/Scene/Image/sorrin.bmp", 100, 100, kSorrin);
        WriteOgg("Data/Scene/Media/music.ogg", 3.0, 220.0);
        WriteOgg("Data/Scene/Media/tavro.ogg", 0.5, 330.0);
        WriteOgg("Data/Scene/Media/sorrin.ogg", 0.5, 392.0);
        WriteWave("Data/Scene/Media/chime.wav", 0.2);
    }
    void TearDown() override {
        talk.Release();  // as its cycle does, before the engine goes
        ScriptWorld::TearDown();
    }
    // The loads every scene of these tests starts with.
    static SceneScriptWriter Loads(bool music = true) {
        SceneScriptWriter w;
        w.Scene("test");
        if (music) w.LoadBgm("Data\\Scene\\Media\\music.ogg");
        w.LoadTalk(1, "Data\\Scene\\Media\\tavro.ogg").LoadTalk(2, "Data\\Scene\\Media\\sorrin.ogg");
        w.LoadSnd(1, "Data\\Scene\\Media\\chime.wav");
        w.LoadImg(1, "Data\\Scene\\Image\\sky.bmp").LoadImg(2, "Data\\Scene\\Image\\box.bmp");
        w.LoadImg(3, "Data\\Scene\\Image\\tavro.bmp").LoadImg(4, "Data\\Scene\\Image\\sorrin.bmp");
        return w;
    }
    // One frame as the main loop runs it: time passes, sound plays, Update, Render.
    int Frame() {
        heard = Pass();
        const int result = talk.Update();
        talk.Render();
        return result;
    }
    void Key(UINT msg = WM_KEYDOWN) { talk.OnKeyDown(hwnd, msg, 'A', 0); }
    OggStreamPlayer* Voice(int id) { return talk.m_Script.m_pVoices[static_cast<std::size_t>(id - 1)]; }

    CKZTalk talk;
    bool heard = false;
};

TEST_F(Talk, ASceneIsPlayedEventByEventOnTheVirtualClock) {
    SceneScriptWriter w = Loads();
    ScriptEventBlock e = Event(1, 5);
    e.sound = 1;
    e.pictures[0] = {1, 0, 0};
    e.pictures[1] = {2, 0, 320};
    w.Event(e);
    e = Event(2, 8, 1);  // Tavro: in play
    e.voice = 1;
    e.pictures[0] = {1, 0, 0};
    e.pictures[1] = {2, 0, 320};
    e.pictures[2] = {3, 20, 100};
    w.Event(e);
    e = Event(3, 8, 3);  // Sorrin: player 2 is out of the game
    e.voice = 2;
    e.pictures[0] = {1, 0, 0};
    e.pictures[1] = {2, 0, 320};
    e.pictures[2] = {4, 400, 100};
    w.Event(e);
    e = Event(4, 3);
    e.pictures[0] = {1, 0, 0};
    w.Event(e);
    WriteScript("Data/Scene/scene01_P.sce", w);

    ASSERT_EQ(talk.Create(engine.get(), 1, 1), 1);
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);
    EXPECT_EQ(RegisteredMusic(), 1);
    ASSERT_NE(talk.m_Script.m_pMusic, nullptr);

    struct Seen {
        int index;       // the event drawn
        double start;    // when it was first drawn
        DWORD ticksOut;  // its tick count when the next one took over
    };
    std::vector<Seen> seen;
    int result = 1, frames = 0;
    bool sorrinShown = false, tavroShown = false, voiceStopped = false;
    while (frames++ < 1000) {
        const DWORD ticks = talk.m_dwTicks;
        result = Frame();
        if (result == 0) break;
        const int drawn = talk.m_bShow ? talk.m_nEventIndex : talk.m_nEventIndex - 1;
        if (seen.empty() || seen.back().index != drawn) {
            if (!seen.empty()) seen.back().ticksOut = ticks + 1;
            seen.push_back({drawn, platform::test::ClockMilliseconds(), 0});
            // The first event's sound starts with it, over the music.
            if (drawn == 0) {
                EXPECT_EQ(PlayingBuffers(), 2);
            }
        }
        EXPECT_TRUE(heard);
        EXPECT_TRUE(talk.m_Script.m_pMusic->IsPlaying());
        if (drawn == 1 && talk.m_nState == 1 && talk.m_dwTicks > 7) voiceStopped |= !Voice(1)->IsPlaying();
        tavroShown |= Screen(90, 150) == Pixel(kTavro);
        sorrinShown |= Screen(460, 150) == Pixel(kSorrin);
        if (drawn == 4) {
            // One past the last event: an empty record on a cleared screen.
            EXPECT_EQ(Screen(600, 10), 0x646464u & 0xFFFF);
            continue;
        }
        EXPECT_EQ(Screen(600, 10), Pixel(kSky));
        EXPECT_EQ(Screen(30, 150), Pixel(kSky));  // the portrait's keyed half
        // The words' box is drawn even for the event passed over; the last event has none.
        EXPECT_EQ(Screen(600, 400), Pixel(drawn < 3 ? kBox : kSky)) << drawn;
    }
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(tavroShown);
    EXPECT_FALSE(sorrinShown);
    EXPECT_TRUE(voiceStopped) << "a half-second voice has ended well before its event";
    EXPECT_EQ(Voice(2)->m_dwPlayedFrames, 0u);
    EXPECT_FALSE(Voice(2)->IsPlaying());
    EXPECT_FALSE(talk.m_Script.m_pMusic->IsPlaying());

    // Event 3 (Sorrin) is drawn for the one frame in which it is passed over.
    ASSERT_EQ(seen.size(), 5u);
    const int order[] = {0, 1, 2, 3, 4};
    const DWORD durations[] = {5, 8, 0, 3, 0};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].index, order[i]);
        if (i == 2 || i + 1 == seen.size()) continue;
        // An event lasts until its tick count is above its duration: more than 100 ms a tick,
        // and at 30 frames a second a tick comes every fourth frame.
        EXPECT_EQ(seen[i].ticksOut, durations[i] + 1);
        const double lasted = seen[i + 1].start - seen[i].start;
        EXPECT_GE(lasted, (durations[i] + 1) * 100.0);
        EXPECT_LE(lasted, (durations[i] + 2) * 4 * kFrameMs);
    }

    talk.Release();
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
    EXPECT_EQ(RegisteredMusic(), 0);
    EXPECT_EQ(talk.Update(), 0);
}

TEST_F(Talk, KeysMoveOnFromTheSecondEventAndPastTheLastEndTheScene) {
    SceneScriptWriter w = Loads();
    w.Event(Event(1, 1));
    ScriptEventBlock e = Event(2, 100);
    e.voice = 1;
    e.sound = 1;
    w.Event(e).Event(Event(3, 100));
    WriteScript("Data/Scene/scene07_E.sce", w);
    ASSERT_EQ(talk.Create(engine.get(), 7, 0), 1);

    Frame();
    Key();  // the first event cannot be skipped
    EXPECT_EQ(talk.m_nEventIndex, 0);
    while (talk.m_nEventIndex == 0) ASSERT_EQ(Frame(), 1);
    Frame();  // the second event starts
    ASSERT_EQ(talk.m_nState, 1);
    ASSERT_TRUE(Voice(1)->IsPlaying());
    Key(WM_KEYUP);
    EXPECT_EQ(talk.m_nEventIndex, 1);
    Key();
    EXPECT_EQ(talk.m_nEventIndex, 2);
    EXPECT_EQ(talk.m_nState, 0);
    EXPECT_EQ(talk.m_dwTicks, 0u);
    EXPECT_FALSE(Voice(1)->IsPlaying());
    EXPECT_EQ(talk.m_Script.m_pSounds[0]->m_lVolume, -6400);  // turned down, then stopped
    EXPECT_EQ(Frame(), 1);

    Key();  // one past the last event still plays
    EXPECT_EQ(talk.m_bLoaded, 1);
    EXPECT_EQ(Frame(), 1);
    Key();
    EXPECT_EQ(talk.m_bLoaded, 0);
    EXPECT_FALSE(talk.m_Script.m_pMusic->IsPlaying());
    const int presented = Presented();
    EXPECT_EQ(Frame(), 0);
    EXPECT_EQ(Presented(), presented);
    Key();  // more keys after the end read nothing outside the events
    EXPECT_EQ(Frame(), 0);
}

TEST_F(Talk, AnEventNamingAHeroIsShownOnlyWhileAPlayerHasThatHero) {
    struct Case {
        const char* name;
        int condition;
        int hero1, lives1, hero2, lives2;
        bool shown;
    };
    const Case cases[] = {
        {"anybody", 0, 1, 9, 3, -1, true},
        {"player 1's hero", 1, 1, 0, 3, -1, true},
        {"player 1 is out", 1, 1, -1, 2, 9, false},
        {"player 2's hero", 3, 1, 9, 3, 0, true},
        {"player 2 is absent", 3, 1, 9, 3, -1, false},
        {"nobody has the hero", 2, 1, 9, 3, 9, false},
        {"no hero has that id", 4, 1, 9, 3, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneScriptWriter w = Loads(false);
        ScriptEventBlock e = Event(1, 50, c.condition);
        e.voice = 2;
        w.Event(e).Event(Event(2, 50));
        WriteScript("Data/Scene/scene03_P.sce", w);
        SetPlayers(c.hero1, c.lives1, c.hero2, c.lives2);
        ASSERT_EQ(talk.Create(engine.get(), 3, 1), 1);
        EXPECT_EQ(talk.Update(), 1);
        EXPECT_EQ(talk.m_nEventIndex, c.shown ? 0 : 1);
        EXPECT_EQ(talk.m_nState, c.shown ? 1 : 0);
        EXPECT_EQ(Voice(2)->IsPlaying(), c.shown);
    }
}

// A bad value in an event ends the game with its line: a case each.
struct BadValue {
    const char* name;
    void (*change)(ScriptEventBlock&);
    const char* line;
};
const BadValue kBadValues[] = {
    {"event number 0", [](ScriptEventBlock& e) { e.number = 0; }, "[CKZTalk] **EVENT 0 번호가 잘못되었습니다."},
    {"event number 101", [](ScriptEventBlock& e) { e.number = 101; },
     "[CKZTalk] **EVENT 101 번호가 잘못되었습니다."},
    {"negative event number", [](ScriptEventBlock& e) { e.number = -1; },
     "[CKZTalk] **EVENT -1 번호가 잘못되었습니다."},
    {"duration 10001", [](ScriptEventBlock& e) { e.duration = 10001; }, "[CKZTalk] 10001 지속시간이 잘못되었습니다."},
    {"negative duration", [](ScriptEventBlock& e) { e.duration = -1; }, "[CKZTalk] -1 지속시간이 잘못되었습니다."},
    {"voice 101", [](ScriptEventBlock& e) { e.voice = 101; }, "[CKZTalk] 101 TalkID 값이 잘못되었습니다."},
    {"negative voice", [](ScriptEventBlock& e) { e.voice = -2; }, "[CKZTalk] -2 TalkID 값이 잘못되었습니다."},
    {"sound 101", [](ScriptEventBlock& e) { e.sound = 101; }, "[CKZTalk] 101 사운드ID 값이 잘못되었습니다."},
    {"picture 8 is 101", [](ScriptEventBlock& e) { e.pictures[7].id = 101; },
     "[CKZTalk] 0,0 0 0 0 0 0 101 이미지ID 값이 잘못되었습니다."},
    {"font 10", [](ScriptEventBlock& e) { e.font = 10; }, "[CKZTalk] 10 0 0 폰트 설정이 잘못되었습니다."},
    {"negative colour", [](ScriptEventBlock& e) { e.colour = -1; }, "[CKZTalk] 0 0 255 폰트 설정이 잘못되었습니다."},
    // In this order: the first bad value names the line.
    {"number before duration", [](ScriptEventBlock& e) { e.number = 0;
         e.duration = 20000; },
     "[CKZTalk] **EVENT 0 번호가"},
    {"duration before voice", [](ScriptEventBlock& e) { e.duration = 20000;
         e.voice = 200; },
     "[CKZTalk] 20000 지속시간이"},
    {"voice before sound", [](ScriptEventBlock& e) { e.voice = 200;
         e.sound = 300; }, "[CKZTalk] 200 TalkID"},
    {"sound before pictures", [](ScriptEventBlock& e) { e.sound = 300;
         e.pictures[0].id = 400; },
     "[CKZTalk] 300 사운드ID"},
    {"pictures before fonts", [](ScriptEventBlock& e) { e.pictures[0].id = 400;
         e.size = 10; },
     "[CKZTalk] 400,0 0 0 0 0 0 0 이미지ID"},
};

class TalkBadValue : public Talk, public ::testing::WithParamInterface<BadValue> {};

TEST_P(TalkBadValue, ABadValueInAnEventEndsTheGameWithItsLine) {
    const BadValue& c = GetParam();
    SCOPED_TRACE(c.name);
    SceneScriptWriter w = Loads(false);
    w.Event(Event(1, 5));
    ScriptEventBlock bad = Event(2, 5);
    c.change(bad);
    w.Event(bad);
    WriteScript("Data/Scene/scene05_P.sce", w);
    EXPECT_EXIT(talk.Create(engine.get(), 5, 1), testing::ExitedWithCode(1), kztest::Literally(c.line));
}

INSTANTIATE_TEST_SUITE_P(Talk, TalkBadValue, ::testing::ValuesIn(kBadValues),
                         [](const ::testing::TestParamInfo<BadValue>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The event table has room for 100 events: a 101st is refused as well.
TEST_F(Talk, A101stEventEndsTheGame) {
    SceneScriptWriter w;
    for (int i = 0; i < 101; ++i) w.Event(Event(i % 100 + 1, 0));
    WriteScript("Data/Scene/scene05_P.sce", w);
    EXPECT_EXIT(talk.Create(engine.get(), 5, 1), testing::ExitedWithCode(1), "more than 100 events");
}

TEST_F(Talk, IdsAreResolvedWhenAnEventIsReadAndLoadsOutsideTheTableAreSkipped) {
    WritePicture("Data/Scene/Image/other.bmp", 640, 480, kTavro);
    SceneScriptWriter w;
    ScriptEventBlock e = Event(1, 1);
    e.pictures[0] = {1, 0, 0};
    w.Event(e);  // before its picture is loaded
    w.LoadImg(1, "Data\\Scene\\Image\\sky.bmp").LoadImg(2, "Data\\Scene\\Image\\box.bmp");
    e = Event(2, 1);
    e.pictures[0] = {2, 0, 0};
    w.Event(e);
    w.LoadImg(2, "Data\\Scene\\Image\\other.bmp");  // replaces the picture event 2 named
    e = Event(3, 1);
    e.pictures[0] = {2, 0, 0};
    w.Event(e);
    w.LoadImg(101, "Data\\Scene\\Image\\box.bmp").LoadImg(0, "Data\\Scene\\Image\\box.bmp");
    w.LoadImg(3, "Data\\Scene\\Image\\missing.bmp");
    e = Event(4, 1);
    e.pictures[0] = {1, 0, 0};
    e.pictures[1] = {3, 0, 0};
    w.Event(e);
    WriteScript("Data/Scene/scene02_P.sce", w);
    ASSERT_EQ(talk.Create(engine.get(), 2, 1), 1);

    const auto& pictures = talk.m_Script.m_pPictures;
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), nullptr), SCENE_TABLE_SIZE - 2);
    EXPECT_EQ(talk.m_Script.Event(0).pPicture[0], nullptr);
    EXPECT_EQ(talk.m_Script.Event(1).pPicture[0], nullptr);
    EXPECT_EQ(talk.m_Script.Event(2).pPicture[0], pictures[1]);
    EXPECT_EQ(talk.m_Script.Event(3).pPicture[0], pictures[0]);
    EXPECT_EQ(talk.m_Script.Event(3).pPicture[1], nullptr);

    // Drawn: nothing for the first two events, then the pictures they held when read.
    const std::uint32_t expected[] = {0, 0, kTavro, kSky};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        while (talk.m_nEventIndex == i - 1 || (talk.m_nEventIndex == i && talk.m_nState == 0)) Frame();
        ASSERT_EQ(talk.m_nEventIndex, i);
        EXPECT_EQ(Screen(320, 240), expected[i] ? Pixel(expected[i]) : 0x646464u & 0xFFFF);
    }
}

TEST_F(Talk, NothingStaysFromAnEarlierLoadAndReplacedMusicLeavesTheRegistry) {
    WriteOgg("Data/Scene/Media/other.ogg", 1.0);
    SceneScriptWriter first = Loads();
    first.LoadBgm("Data\\Scene\\Media\\other.ogg");
    ScriptEventBlock e = Event(5, 10);
    e.pictures[0] = {1, 0, 0};
    first.Event(Event(1, 1)).Event(Event(2, 1)).Event(e);
    WriteScript("Data/Scene/scene01_P.sce", first);
    SceneScriptWriter second;
    second.Event(Event(1, 10));
    WriteScript("Data/Scene/scene01_E.sce", second);

    ASSERT_EQ(talk.Create(engine.get(), 1, 1), 1);
    EXPECT_EQ(RegisteredMusic(), 1);
    EXPECT_EQ(engine->m_pData->m_pBGM[0], talk.m_Script.m_pMusic);
    EXPECT_STREQ(talk.m_Script.m_pMusic->m_szPath, "Data\\Scene\\Media\\other.ogg");
    EXPECT_EQ(talk.m_Script.EventCount(), 3);
    while (talk.m_nEventIndex == 0) ASSERT_EQ(Frame(), 1);

    ASSERT_EQ(talk.Create(engine.get(), 1, 0), 1);
    EXPECT_EQ(RegisteredMusic(), 0);
    EXPECT_EQ(talk.m_Script.m_pMusic, nullptr);
    EXPECT_EQ(talk.m_Script.EventCount(), 1);
    EXPECT_EQ(talk.m_Script.Event(4).pPicture[0], nullptr);
    EXPECT_EQ(talk.m_nEventIndex, 0);
    const auto& pictures = talk.m_Script.m_pPictures;
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), nullptr), SCENE_TABLE_SIZE);

    // A script that cannot be read leaves nothing of the last one either.
    EXPECT_EQ(talk.Create(engine.get(), 9, 1), 0);
    EXPECT_EQ(talk.m_Script.EventCount(), 0);
    EXPECT_EQ(talk.Update(), 0);
    const int presented = Presented();
    talk.Render();
    EXPECT_EQ(Presented(), presented);

    // Loaded three times, the period put back is still the one from before the first.
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0333f);
    talk.Release();
    EXPECT_FLOAT_EQ(g_fFramePeriod, 0.0133f);
}

TEST_F(Talk, PlayingOnePastTheLastOfAFullTableStaysInsideIt) {
    SceneScriptWriter w = Loads(false);
    for (int n = 100; n >= 1; --n) {
        ScriptEventBlock e = Event(n, 0);
        e.pictures[0] = {1, 0, 0};
        w.Event(e);
    }
    WriteScript("Data/Scene/scene08_E.sce", w);
    ASSERT_EQ(talk.Create(engine.get(), 8, 0), 1);
    ASSERT_EQ(talk.m_Script.EventCount(), 100);
    int frames = 0, lastIndex = -1;
    while (Frame() == 1 && frames++ < 5000) lastIndex = talk.m_nEventIndex;
    EXPECT_EQ(lastIndex, 100);
    EXPECT_EQ(Screen(320, 240), 0x646464u & 0xFFFF);
    for (int i = 0; i < 5; ++i) {
        Key();
        EXPECT_EQ(Frame(), 0);
    }
}

TEST_F(Talk, Cp949AndUtf8ScriptsShowTheSameText) {
    WritePicture("Data/Scene/그림/하늘.bmp", 640, 480, kSky);
    const std::string text = "타브로: 이 앞에 안개 숲의 주인이 기다리고 있다.";
    SceneScriptWriter w;
    w.LoadImg(1, "Data\\Scene\\그림\\하늘.bmp");
    ScriptEventBlock e = Event(1, 10);
    e.pictures[0] = {1, 0, 0};
    e.text = text;
    w.Event(e);
    WriteScript("Data/Scene/scene04_P.sce", w);
    WriteScript("Data/Scene/scene04_E.sce", w, {datawriter::ScriptEncoding::Utf8, false, true});
    ASSERT_NE(ReadFile("Data/Scene/scene04_P.sce"), ReadFile("Data/Scene/scene04_E.sce"));
    for (BYTE prologue : {1, 0}) {
        SCOPED_TRACE(prologue);
        ASSERT_EQ(talk.Create(engine.get(), 4, prologue), 1);
        EXPECT_EQ(talk.m_Script.Event(0).values.strText, text);
        Frame();
        EXPECT_EQ(Screen(320, 240), Pixel(kSky));
    }
}

TEST_F(Talk, AVoicePlaysOnceAndFromItsStartWhenAnEventPlaysItAgain) {
    WriteOgg("Data/Scene/Media/voice.ogg", 1.0);
    SceneScriptWriter w;
    w.LoadTalk(1, "Data\\Scene\\Media\\voice.ogg");
    ScriptEventBlock e = Event(1, 45);  // six seconds: longer than the voice's ring
    e.voice = 1;
    w.Event(e);
    e.number = 2;
    w.Event(e);
    WriteScript("Data/Scene/scene06_P.sce", w);
    ASSERT_EQ(talk.Create(engine.get(), 6, 1), 1);

    std::vector<double> heardAt[2];
    while (Frame() == 1) {
        const int index = talk.m_nEventIndex;
        if (heard && index < 2) heardAt[index].push_back(platform::test::ClockMilliseconds());
    }
    for (const auto& times : heardAt) {
        ASSERT_FALSE(times.empty());
        // Heard for about its second, once.
        EXPECT_LE(times.back() - times.front(), 1200.0);
        EXPECT_GE(times.back() - times.front(), 900.0);
    }
}

}  // namespace
