// The main menu: its keys and their gates, the buttons, new games, the key configuration
// program, the scrolling sky, and a menu without its pictures.
#include "flow/CCycleMainMenu.h"
#include "tests/flow/FlowWorld.h"
#include "tests/flow/KeyToolStandIn.h"

#include <unistd.h>

#include <filesystem>

namespace {

class MainMenu : public kztest::FlowWorld {
protected:
    MainMenu() { options.pictures = "MA_"; }
    CCycleMainMenu& Menu() { return Screen<CCycleMainMenu>(); }
    // Frames until the move timer has passed its gate (five 30-ms steps).
    void WaitForMoves() { Frames(16); }
};

TEST_F(MainMenu, EnterSpaceAndEscWaitForTheSixthFrame) {
    struct Case {
        int key;
        int frames;
        std::vector<int> posted;
    };
    const Case cases[] = {
        {VK_RETURN, 5, {}}, {VK_RETURN, 6, {CYCLE_OPENING}}, {VK_SPACE, 0, {}}, {VK_SPACE, 6, {CYCLE_OPENING}},
        {VK_ESCAPE, 5, {}}, {VK_ESCAPE, 6, {CYCLE_EXIT}},     {'X', 20, {}},    {VK_LEFT, 20, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " after " << c.frames);
        Enter(CYCLE_MAINMENU);
        Frames(c.frames);
        Key(c.key);
        EXPECT_EQ(Posted(), c.posted);
    }
}

TEST_F(MainMenu, UpAndDownWaitForTheMoveTimerAndWrap) {
    Enter(CYCLE_MAINMENU);
    Key(VK_DOWN);  // the timer starts at 0 on the first visit
    EXPECT_EQ(Menu().Selection(), CCycleMainMenu::SINGLE);
    WaitForMoves();
    Key(VK_UP);
    EXPECT_EQ(Menu().Selection(), CCycleMainMenu::EXIT);
    WaitForMoves();
    Key(VK_DOWN);
    EXPECT_EQ(Menu().Selection(), CCycleMainMenu::SINGLE);
}

TEST_F(MainMenu, HoldingDownMovesOncePerFiveSkySteps) {
    Enter(CYCLE_MAINMENU);
    std::vector<int> movedAt;
    int selection = Menu().Selection();
    for (int frame = 0; frame < 100; ++frame) {
        Key(VK_DOWN);  // key repeat faster than the frames
        Key(VK_DOWN);
        if (Menu().Selection() != selection) movedAt.push_back(frame);
        selection = Menu().Selection();
        Frames(1);
    }
    // A 30-ms step comes every third 13.3-ms frame; five of them open the gate again.
    ASSERT_GE(movedAt.size(), 5u);
    for (std::size_t i = 1; i < movedAt.size(); ++i) EXPECT_EQ(movedAt[i] - movedAt[i - 1], 15);
}

TEST_F(MainMenu, OnlyTheChosenButtonIsDrawnOverTheBackgroundAndTheLogoOnTop) {
    Enter(CYCLE_MAINMENU);
    Frames(1);
    // The button's face, where the background shows the button dimmed.
    EXPECT_EQ(ScreenPixel(69 + 20, 210 + 30), PicturePixel("MA_Single.bmp", 20, 30));
    EXPECT_EQ(ScreenPixel(69 + 20, 331 + 30), PicturePixel("MA_BG.bmp", 69 + 20, 331 + 30));
    EXPECT_EQ(ScreenPixel(162 + 10, 23 + 40), PicturePixel("MA_Logo.bmp", 10, 40));
    EXPECT_EQ(ScreenPixel(600, 470), PicturePixel("MA_BG.bmp", 600, 470));
}

TEST_F(MainMenu, TheSkyScrollsOnePixelPerThirtyMilliseconds) {
    Enter(CYCLE_MAINMENU);
    // The offset at which row 110 of the screen (sky from edge to edge) is row 110 of the sky
    // picture, shifted right with wrap.
    auto offset = [&] {
        std::vector<DWORD> row, sky;
        for (int x = 0; x < 640; ++x) row.push_back(ScreenPixel(x, 110));
        for (int x = 0; x < 640; ++x) sky.push_back(PicturePixel("MA_Sky.bmp", x, 110));
        for (int o = 0; o < 640; ++o) {
            bool same = true;
            for (int x = 0; x < 640 && same; ++x) same = row[static_cast<std::size_t>(x)] == sky[static_cast<std::size_t>((x - o + 640) % 640)];
            if (same) return o;
        }
        return -1;
    };
    Frames(3);
    const int first = offset();
    ASSERT_GE(first, 0);
    Frames(30);  // ten steps of 30 ms
    EXPECT_EQ(offset(), first + 10);
    // Across the wrap of the millisecond clock (after about 49.7 days) it goes on alike: a step
    // 35 ms before the wrap, the next one three frames later on the wrapped clock.
    platform::test::AdvanceClock(4294967296.0 - 35.0 - platform::test::ClockMilliseconds());
    Frames(1);
    const int beforeWrap = offset();
    Frames(30);
    EXPECT_EQ(offset(), (beforeWrap + 10) % 640);
}

TEST_F(MainMenu, TheMenuComesBackOnTheButtonChosenLast) {
    Enter(CYCLE_MAINMENU);
    WaitForMoves();
    Key(VK_DOWN);
    WaitForMoves();
    Key(VK_DOWN);
    WaitForMoves();
    Key(VK_RETURN);
    EXPECT_EQ(Follow(), std::vector<int>{CYCLE_SETOPT});
    Frames(10);
    Key(VK_ESCAPE);
    EXPECT_EQ(Follow(), std::vector<int>{CYCLE_MAINMENU});
    Frames(1);
    EXPECT_EQ(ScreenPixel(69 + 20, 291 + 30), PicturePixel("MA_Option.bmp", 20, 30));
    Key(VK_UP);  // the move timer was kept too: accepted at once
    EXPECT_EQ(Menu().Selection(), CCycleMainMenu::DOUBLE);
}

TEST_F(MainMenu, ANewGameResetsTheRecordForOneOrTwoPlayers) {
    for (int players = 1; players <= 2; ++players) {
        Record().nStage = 7;
        Record().nGold[0] = 55;
        Enter(CYCLE_MAINMENU);
        Frames(6);
        if (players == 2) {
            WaitForMoves();
            Key(VK_DOWN);
        }
        Key(VK_SPACE);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_OPENING});
        EXPECT_EQ(Record().nPlayers, players);
        EXPECT_EQ(Record().nLives[0], 9);
        EXPECT_EQ(Record().nLives[1], players == 2 ? 9 : -1);
        EXPECT_EQ(Record().nStage, 1);
        EXPECT_EQ(Record().nGold[0], 0);
    }
}

TEST_F(MainMenu, TheExitButtonClosesTheWindow) {
    Enter(CYCLE_MAINMENU);
    WaitForMoves();
    Key(VK_UP);
    ASSERT_EQ(Menu().Selection(), CCycleMainMenu::EXIT);
    Key(VK_RETURN);
    EXPECT_EQ(Follow(), std::vector<int>{CYCLE_EXIT});
    EXPECT_EQ(Posted(), std::vector<int>{-1});  // WM_CLOSE
}

TEST_F(MainMenu, KAndNumpadPlusStartTheKeyToolOncePerPress) {
    kztest::KeyToolStandIn tool;
    Enter(CYCLE_MAINMENU);
    Key('K');
    Key(VK_ADD);
    Key('K');
    EXPECT_EQ(tool.WaitForStarts(3), 3);
    EXPECT_TRUE(Posted().empty());  // the menu stays
}

// The game's folder may hold spaces and characters a shell would act on.
TEST_F(MainMenu, TheKeyToolStartsFromAFolderWithSpaces) {
    const std::string folder = Folder() + "/my games; $(false)";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(::chdir(folder.c_str()), 0);
    kztest::KeyToolStandIn tool;
    Enter(CYCLE_MAINMENU);
    Key('K');
    EXPECT_EQ(tool.WaitForStarts(1), 1);
}

TEST_F(MainMenu, AKeyToolThatCannotStartIsReportedAndTheMenuStays) {
    Enter(CYCLE_MAINMENU);
    testing::internal::CaptureStderr();
    Key('K');
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("key configuration program Bindwell could not be started from " + Folder()), std::string::npos)
        << said;
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(CurrentId(), CYCLE_MAINMENU);
}

class MenuWithoutPictures : public kztest::FlowWorld {
protected:
    MenuWithoutPictures() { options.pictures = "-"; }
};

// No sky, background, logo or buttons: nothing is drawn and nothing breaks.
TEST_F(MenuWithoutPictures, ShowsBlackAndStillWorks) {
    WriteFile("Data/UI/MA_Sky.bmp", "not a picture");
    Enter(CYCLE_MAINMENU);
    Frames(20);
    EXPECT_EQ(ScreenPixel(100, 40), 0u);
    EXPECT_EQ(ScreenPixel(69 + 20, 210 + 30), 0u);
    Key(VK_RETURN);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_OPENING});
}

class MenuWithSound : public kztest::FlowWorld {
protected:
    MenuWithSound() {
        options.pictures = "MA_";
        options.sound = true;
        options.music = true;
    }
};

TEST_F(MenuWithSound, ChoosingAGameWaitsHalfASecondForTheSelectSound) {
    Enter(CYCLE_MAINMENU);
    Frames(6);
    const double before = platform::test::ClockMilliseconds();
    Key(VK_RETURN);
    EXPECT_NEAR(platform::test::ClockMilliseconds() - before, 500.0, 1.0);
    EXPECT_GE(platform::audio::test::PlayingBuffers(), 3);  // music, select and start sounds
}

TEST_F(MainMenu, WithoutASoundCardThereIsNoWait) {
    Enter(CYCLE_MAINMENU);
    Frames(6);
    const double before = platform::test::ClockMilliseconds();
    Key(VK_RETURN);
    EXPECT_EQ(platform::test::ClockMilliseconds(), before);
}

}  // namespace
