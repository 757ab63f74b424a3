// The load-game screen: slots made by the data writer, shown and loaded; slots that no game
// could have saved are shown empty and never copied into the game.
#include "flow/CCycleLoadGame.h"
#include "tests/flow/FlowWorld.h"
#include "tools/datawriter/SettingsWriter.h"

#include <cstring>
#include <functional>

namespace {

using datawriter::SaveSlot;

class LoadGame : public kztest::FlowWorld {
protected:
    LoadGame() { options.pictures = "LD_"; }
    void Save(int slot, const SaveSlot& record) {
        std::string error;
        ASSERT_TRUE(datawriter::WriteSaveSlot("save/save0" + std::to_string(slot) + ".sav", record, error)) << error;
    }
    CCycleLoadGame& Screen() { return FlowWorld::Screen<CCycleLoadGame>(); }
    // Enters the screen and waits out its first five frames.
    void Open() {
        Enter(CYCLE_LOADGAME);
        Frames(6);
    }
};

TEST_F(LoadGame, LeftAndRightWrapAroundTheThreeSlots) {
    Open();
    const struct {
        int key;
        int slot;
    } steps[] = {{VK_LEFT, 3}, {VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_RIGHT, 3}, {VK_RIGHT, 1}, {VK_UP, 1}};
    for (const auto& s : steps) {
        Key(s.key);
        EXPECT_EQ(Screen().SelectedSlot(), s.slot);
    }
}

TEST_F(LoadGame, ASavedStagePartResumesAtItsStagesLoadingPicture) {
    for (int part = 1; part <= 16; ++part) {
        SCOPED_TRACE(part);
        SaveSlot slot;
        slot.stage = part;
        slot.gold[0] = part * 10;
        Save(2, slot);
        Open();
        Key(VK_RIGHT);
        Key(VK_RETURN);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGE1_LOADING + (part - 1) / 2});
        EXPECT_EQ(Record().nStage, part);
        EXPECT_EQ(Record().nGold[0], part * 10);
    }
}

TEST_F(LoadGame, TheWholeRecordIsCopied) {
    SaveSlot slot;
    slot.players = 2;
    slot.hero[0] = 2;
    slot.hero[1] = 3;
    slot.lives[1] = 4;
    slot.bgm = 16;
    slot.keyMap[0] = 'q';
    slot.rescued[1][2] = 6;
    slot.stage = 8;
    Save(1, slot);
    const int musicLevel = g_nBgmVolume;
    Open();
    Key(VK_SPACE);
    const std::vector<std::uint8_t> bytes = datawriter::SaveSlotBytes(slot);
    EXPECT_EQ(std::memcmp(&Record(), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(g_nBgmVolume, musicLevel);  // the settings in use stay
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGE4_LOADING});
}

TEST_F(LoadGame, EnterAndEscWaitForTheSixthFrameAndAnEmptySlotLoadsNothing) {
    Save(1, SaveSlot{});
    Enter(CYCLE_LOADGAME);
    Frames(5);
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    EXPECT_TRUE(Posted().empty());
    Frames(1);
    Key(VK_LEFT);  // slot 3 has no file
    Key(VK_RETURN);
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(CurrentId(), CYCLE_LOADGAME);
    Key(VK_ESCAPE);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_SETOPT});
}

TEST_F(LoadGame, SlotsThatNoGameCouldHaveSavedAreEmpty) {
    struct Case {
        const char* what;
        std::function<void(SaveSlot&)> spoil;
    };
    const Case cases[] = {
        {"stage part 0", [](SaveSlot& s) { s.stage = 0; }},
        {"stage part 17", [](SaveSlot& s) { s.stage = 17; }},
        {"negative stage part", [](SaveSlot& s) { s.stage = -3; }},
        {"hero 0", [](SaveSlot& s) { s.hero[0] = 0; }},
        {"hero 4", [](SaveSlot& s) { s.hero[1] = 4; }},
        {"no players", [](SaveSlot& s) { s.players = 0; }},
        {"three players", [](SaveSlot& s) { s.players = 3; }},
        {"lives below -1", [](SaveSlot& s) { s.lives[1] = -2; }},
        {"negative magic stock", [](SaveSlot& s) { s.magic[0] = -1; }},
        {"magic stock above 3", [](SaveSlot& s) { s.magic[1] = 4; }},
        {"negative gold", [](SaveSlot& s) { s.gold[0] = -1; }},
        {"negative silver", [](SaveSlot& s) { s.silver[1] = -100; }},
        {"negative rescues", [](SaveSlot& s) { s.rescued[0][1] = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveSlot slot;
        slot.gold[0] = 77;
        c.spoil(slot);
        Save(1, slot);
        Record().nGold[0] = 5;
        Open();
        EXPECT_FALSE(Screen().SlotPresent(1));
        Key(VK_RETURN);
        EXPECT_TRUE(Posted().empty());
        EXPECT_EQ(Record().nGold[0], 5);  // nothing was copied
        Frames(1);
        // No stage name on the slot.
        EXPECT_EQ(ScreenPixel(72 + 20, 266 + 14), PicturePixel("LD_Slot01.bmp", 72 + 20 - 64, 266 + 14 - 112));
    }
    // The edges of the ranges are playable.
    SaveSlot edges;
    edges.lives[0] = 0;
    edges.lives[1] = -1;
    edges.magic[0] = 0;
    edges.magic[1] = 3;
    edges.stage = 16;
    edges.hero[0] = edges.hero[1] = 3;
    Save(1, edges);
    Open();
    EXPECT_TRUE(Screen().SlotPresent(1));

    WriteFile("save/save01.sav", std::string(100, '\1'));  // a short file
    Open();
    EXPECT_FALSE(Screen().SlotPresent(1));
}

TEST_F(LoadGame, ASlotShowsFacesLivesAndTheStage) {
    SaveSlot slot;
    slot.players = 2;
    slot.hero[0] = 3;
    slot.hero[1] = 2;
    slot.lives[0] = 0;
    slot.lives[1] = 12;
    slot.stage = 9;  // stage 5
    Save(2, slot);
    SaveSlot alone;  // player 2 absent: no face, no lives
    alone.hero[1] = 2;
    Save(3, alone);
    Open();
    // What a digit cell at (x0, y0) of slot 2 shows at (x, y): the digit, or the slot where its
    // key lets it through.
    auto digit = [&](int d, int x0, int y0, int x, int y) {
        const DWORD ink = PicturePixel("LD_NUMBER.bmp", d * 20 + x, y);
        return ink != Colour(0x00FF00) ? ink : PicturePixel("LD_Slot02.bmp", x0 + x - 248, y0 + y - 112);
    };
    // Slot 2: Sorrin with 0 lives, Bexil with 12 drawn as 1 and 2 side by side.
    EXPECT_EQ(ScreenPixel(260 + 30, 148 + 35), PicturePixel("LD_SorrinFace.bmp", 30, 35));
    EXPECT_EQ(ScreenPixel(330 + 30, 148 + 35), PicturePixel("LD_BexilFace.bmp", 30, 35));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(ScreenPixel(280 + x, 222 + y), digit(0, 280, 222, x, y)) << x << "," << y;
            ASSERT_EQ(ScreenPixel(347 + x, 222 + y), digit(1, 347, 222, x, y)) << x << "," << y;
            ASSERT_EQ(ScreenPixel(367 + x, 222 + y), digit(2, 367, 222, x, y)) << x << "," << y;
        }
    EXPECT_EQ(ScreenPixel(256 + 77, 266 + 14), PicturePixel("LD_ST5.bmp", 77, 14));
    // Slot 3: only player 1's face.
    EXPECT_EQ(ScreenPixel(444 + 30, 148 + 35), PicturePixel("LD_TavroFace.bmp", 30, 35));
    EXPECT_EQ(ScreenPixel(513 + 30, 148 + 35), PicturePixel("LD_Slot03.bmp", 513 + 30 - 432, 148 + 35 - 112));
    // The highlight sits on the chosen slot.
    EXPECT_EQ(ScreenPixel(57 + 2, 105 + 50), PicturePixel("LD_Slothighlight.bmp", 2, 50));
    Key(VK_RIGHT);
    Frames(1);
    EXPECT_EQ(ScreenPixel(241 + 2, 105 + 50), PicturePixel("LD_Slothighlight.bmp", 2, 50));
    EXPECT_EQ(ScreenPixel(57 + 2, 105 + 50), PicturePixel("LD_BG.bmp", 57 + 2, 105 + 50));
}

}  // namespace
