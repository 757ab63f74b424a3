// The demo tree's story scenes: every one loads with all its pictures, voices and music and
// Korean words, and one plays from its first event to its end.
#include "stage/script/CKZTalk.h"

#include "engine/display/CKZSurface.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/CodePage.h"
#include "tests/stage/script/ScriptWorld.h"
#include "tools/datawriter/DemoScenes.h"

namespace {

class DemoScenes : public kztest::ScriptWorld {
protected:
    void SetUp() override {
        ScriptWorld::SetUp();
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoScenes(".", error)) << error;
    }
    void TearDown() override {
        talk.Release();
        ScriptWorld::TearDown();
    }
    CKZTalk talk;
};

TEST_F(DemoScenes, EveryStorySceneLoadsWithItsMediaAndKoreanWords) {
    const DWORD white = Pixel(0xFFFFFF);
    for (int scene : {1, 2, 3, 4, 5, 6, 7, 8, 99}) {
        for (BYTE prologue : {1, 0}) {
            SCOPED_TRACE(std::to_string(scene) + (prologue ? "_P" : "_E"));
            ASSERT_EQ(talk.Create(engine.get(), scene, prologue), 1);
            const LoadedScript& s = talk.m_Script;
            ASSERT_EQ(s.EventCount(), 5);
            ASSERT_NE(s.m_pMusic, nullptr);
            EXPECT_TRUE(s.m_pMusic->m_bValid);
            EXPECT_TRUE(s.m_pMusic->IsPlaying());
            for (int v = 0; v < 3; ++v) {
                ASSERT_NE(s.m_pVoices[v], nullptr);
                EXPECT_TRUE(s.m_pVoices[v]->m_bValid);
            }
            EXPECT_NE(s.m_pSounds[0], nullptr);
            for (int i = 0; i < 5; ++i) {
                const ScriptEvent& e = s.Event(i);
                ASSERT_NE(e.pPicture[0], nullptr);
                EXPECT_EQ(e.pPicture[0]->m_nWidth, 640);
                // The words' box, and the words in white over it.
                ASSERT_NE(e.pPicture[1], nullptr);
                EXPECT_EQ(e.pPicture[1]->m_nHeight, 160);
                ASSERT_NE(e.pPicture[2], nullptr);
                const auto pixels = kztest::Pixels(*e.pPicture[2]);
                EXPECT_GT(std::count(pixels.begin(), pixels.end(), white), 100);
                // Read from CP949 as UTF-8, beyond ASCII.
                EXPECT_TRUE(platform::IsUtf8(e.values.strText));
                EXPECT_TRUE(std::any_of(e.values.strText.begin(), e.values.strText.end(),
                                        [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
                const int hero = e.values.bHeroCondition;
                EXPECT_EQ(e.pVoice, hero ? s.m_pVoices[static_cast<std::size_t>(hero - 1)] : nullptr);
                EXPECT_EQ(e.pPicture[3] != nullptr, hero != 0);
            }
        }
    }
}

TEST_F(DemoScenes, TheFirstProloguePlaysToItsEndWithTheHeroesInPlay) {
    SetPlayers(1, 9, 3, 9);  // Tavro and Sorrin: Bexil's line is passed over
    ASSERT_EQ(talk.Create(engine.get(), 1, 1), 1);
    std::vector<int> started, voiced;
    int frames = 0;
    for (int result = 1; result == 1 && frames < 5000; ++frames) {
        Pass();
        result = talk.Update();
        talk.Render();
        const int index = talk.m_nEventIndex;
        if (result != 1 || talk.m_nState != 1 || index >= 5 || (!started.empty() && started.back() == index)) continue;
        // An event has just started: its backdrop and its words' box are on the screen.
        started.push_back(index);
        const ScriptEvent& e = talk.m_Script.Event(index);
        if (e.pVoice && e.pVoice->IsPlaying()) voiced.push_back(e.values.bHeroCondition);
        EXPECT_NE(Screen(320, 10), 0x646464u & 0xFFFF);
        EXPECT_EQ(Screen(320, 330), Pixel(0xC0A060));  // the box's frame
    }
    EXPECT_EQ(started, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(voiced, (std::vector<int>{1, 3}));
    // Five events of 30 or 40 ticks, at a tick every fourth frame of 30 a second.
    EXPECT_GT(frames, (31 + 41 + 41 + 31) * 4);
    EXPECT_LT(frames, (32 + 42 + 42 + 32 + 2) * 4 + 10);
}

}  // namespace
