// The in-game menu through the game window's keys: opening and closing it, choosing among exit,
// save and continue, the save slots, saving, leaving for the main menu; the keys that the
// dialogue and the quiz keep; a part that has ended hearing nothing more; and the restore of
// the types' pictures when a full-screen game is in front again.
#include "engine/data/GameRecord.h"
#include "stage/hud/CKZStageInterface.h"
#include "stage/object/CKZCharacter.h"
#include "tests/stage/world/StageFrameSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using platform::audio::test::PlayingBuffers;

// Gives each test a small loaded part whose menu is driven only by key messages. The stage belongs
// to the base fixture, so a test may replace it through LoadPart and must then fetch its pointers
// into the stage again.
class StageMenu : public kztest::StageFrame {
protected:
    // The sound file has to exist before LoadPart, which insists on a loaded focus sound. A fatal
    // failure in the base SetUp only returns from that function, so it is checked here before
    // going on.
    void SetUp() override {
        StageFrame::SetUp();
        if (HasFatalFailure()) return;
        WriteFile("Data/Media/STIN_GM_focus.wav",
                  datawriter::WaveFile({1, 16, 22050}, datawriter::Tone(880.0, 1.0, 22050, 1)));
        std::filesystem::create_directory("save");
        LoadPart();
    }
    // A small part with its heroes, loaded afresh.
    void LoadPart() {
        kztest::PartSpec part;
        part.rows = {"........", "........", "########"};
        part.legend['#'] = kztest::Solid();
        part.game = Heroes(32, 0);
        LoadWith(part);
        // A failed ASSERT leaves only this helper, so a caller that goes on afterwards has to ask
        // HasFatalFailure, as the key test does.
        ASSERT_TRUE(stage && stage->m_bReady);
        ASSERT_NE(stage->m_pInterface->m_pFocusSound, nullptr);
    }
    void Keys(std::initializer_list<int> keys) {
        for (int k : keys) Key(k);
    }
    // Binary mode keeps the bytes unchanged. A missing file yields an empty string, so comparing
    // it with a record's bytes fails instead of throwing.
    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The length is passed explicitly because a record holds zero bytes, at which a plain C string
    // would end.
    static std::string Bytes(const GameRecord& r) {
        BYTE b[GAME_RECORD_SIZE];
        GameRecordToBytes(r, b);
        return std::string(reinterpret_cast<const char*>(b), sizeof b);
    }
};

TEST_F(StageMenu, KeysOpenCloseAndMoveTheMenu) {
    // One row: keys pressed on a fresh part and the state expected after them. Items are 1 exit, 2
    // save and 3 continue; slots run from 1 to 3; sounds counts the focus sounds started by the
    // whole sequence. Rows that omit talk and quiz run with both modes off.
    struct Case {
        const char* name;
        std::vector<int> keys;
        BYTE open, save;
        int item, slot, sounds;
        int talk = 0, quiz = 0;
    };
    const int A = 'A';
    // Only a move of the focus sounds; Esc and Enter are silent. In the row that wraps from 3 to
    // 1, Up moves 3 to 2 (one sound), Enter opens the save screen, and three Rights go 1, 2, 3, 1
    // (three sounds), four in all.
    const Case cases[] = {
        {"Esc opens on continue and slot 1, silently", {VK_ESCAPE}, 1, 0, 3, 1, 0},
        {"Esc again closes", {VK_ESCAPE, VK_ESCAPE}, 0, 0, 3, 1, 0},
        {"Up moves up", {VK_ESCAPE, VK_UP}, 1, 0, 2, 1, 1},
        {"Up wraps from exit to continue", {VK_ESCAPE, VK_UP, VK_UP, VK_UP}, 1, 0, 3, 1, 3},
        {"Down wraps from continue to exit", {VK_ESCAPE, VK_DOWN}, 1, 0, 1, 1, 1},
        {"a closed menu takes no keys", {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_RETURN, A}, 0, 0, 3, 1, 0},
        {"Left and Right need the save screen", {VK_ESCAPE, VK_LEFT, VK_RIGHT, A}, 1, 0, 3, 1, 0},
        {"Enter on save opens the save screen", {VK_ESCAPE, VK_UP, VK_RETURN}, 1, 1, 2, 1, 1},
        {"the save screen keeps the item", {VK_ESCAPE, VK_UP, VK_RETURN, VK_UP, VK_DOWN}, 1, 1, 2, 1, 1},
        {"Left wraps from slot 1 to 3", {VK_ESCAPE, VK_UP, VK_RETURN, VK_LEFT}, 1, 1, 2, 3, 2},
        {"Right wraps from 3 to 1", {VK_ESCAPE, VK_UP, VK_RETURN, VK_RIGHT, VK_RIGHT, VK_RIGHT}, 1, 1, 2, 1, 4},
        {"Esc on the save screen closes everything", {VK_ESCAPE, VK_UP, VK_RETURN, VK_ESCAPE}, 0, 0, 2, 1, 1},
        {"reopening starts over", {VK_ESCAPE, VK_UP, VK_RETURN, VK_RIGHT, VK_ESCAPE, VK_ESCAPE}, 1, 0, 3, 1, 2},
        {"Enter on continue closes", {VK_ESCAPE, VK_RETURN}, 0, 0, 3, 1, 0},
        {"the dialogue keeps Esc", {VK_ESCAPE}, 0, 0, 3, 1, 0, 1, 0},
        {"the quiz keeps Esc", {VK_ESCAPE}, 0, 0, 3, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the menu leaves the item and slot where they were until it is opened again, so a
        // reused stage would carry one row's focus into the next.
        LoadPart();
        if (HasFatalFailure()) return;
        stage->m_bTalkMode = c.talk;
        stage->m_bQuizMode = c.quiz;
        // Taken after loading, so that buffers already playing are not charged to this row.
        const int before = PlayingBuffers();
        for (int k : c.keys) Key(k);
        EXPECT_EQ(stage->m_bMenuOpen, c.open);
        EXPECT_EQ(stage->m_bSaveMenu, c.save);
        EXPECT_EQ(stage->m_nMenuItem, c.item);
        EXPECT_EQ(stage->m_nSaveSlot, c.slot);
        EXPECT_EQ(PlayingBuffers() - before, c.sounds) << "focus sounds";
        EXPECT_EQ(stage->m_bReady, 1);
    }
}

TEST_F(StageMenu, TheSaveScreenReadsTheSlotsAndEnterSavesThisPartIntoTheFocusedOne) {
    // Slot 1 gets a full record, slot 3 a file too short to be one, and slot 2 no file. The part
    // was loaded before these files existed, so seeing slot 1 filled proves that the slots are
    // read later than the load.
    GameRecord saved{};
    saved.nHero[0] = 3;
    saved.nLives[0] = 4;
    saved.nStage = 5;
    WriteFile("save/save01.sav", Bytes(saved));
    WriteFile("save/save03.sav", "short");
    // Makes the running record differ from the one in slot 1, so the byte comparison below tells
    // which of them was written.
    Record().nGold[0] = 77;
    Keys({VK_ESCAPE, VK_UP, VK_RETURN});
    CKZStageInterface& hud = *stage->m_pInterface;
    EXPECT_EQ(std::vector<int>(hud.m_abSlotLoaded, hud.m_abSlotLoaded + 3), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(hud.m_SlotRecord[0].nStage, 5);
    EXPECT_EQ(hud.m_SlotRecord[0].nHero[0], 3);
    EXPECT_EQ(hud.m_SlotRecord[2].nStage, 0) << "a slot that cannot be read shows empty";

    // Right moves the focus from slot 1 to 2. That slot has not been loaded, which does not stop a
    // save into it.
    Keys({VK_RIGHT, VK_RETURN});
    EXPECT_EQ(Slurp("save/save02.sav"), Bytes(Record()));
    EXPECT_EQ(Record().nStage, 1) << "the save resumes this part";
    EXPECT_EQ(stage->m_bMenuOpen, 0) << "saving closes the whole menu";
    EXPECT_EQ(stage->m_bSaveMenu, 0);
    EXPECT_EQ(stage->m_bReady, 1);

    // A save that cannot be written closes the menu all the same.
    std::filesystem::remove_all("save");
    // Reopening puts the focus back on slot 1, so the second Enter aims at save01.sav, and the
    // folder is not made again for it.
    Keys({VK_ESCAPE, VK_UP, VK_RETURN, VK_RETURN});
    EXPECT_FALSE(std::filesystem::exists("save/save01.sav"));
    EXPECT_EQ(stage->m_bMenuOpen, 0);
}

TEST_F(StageMenu, ExitEndsThePartOnceForTheMainMenuAndAnEndedPartHearsNothingMore) {
    BYTE* keys = stage->m_pKeyState;
    ASSERT_NE(keys, nullptr);
    // One non-zero key state, so that the check after the exit can see it cleared.
    keys[5] = 3;
    // Two Ups lead from continue (3) over save (2) to exit (1).
    Keys({VK_ESCAPE, VK_UP, VK_UP, VK_RETURN});
    EXPECT_EQ(stage->m_bReady, 0);
    // Reading the posted cycles also empties them: the later calls expect none although this one
    // returned the value 2.
    EXPECT_EQ(PostedCycles(), (std::vector<WPARAM>{2}));
    EXPECT_EQ(keys[5], 0) << "every key state is up";
    EXPECT_EQ(ExitCalls(), 0) << "the cycle's own successor is not called";

    // Keys still queued behind the one that ended the part: no second end, no menu.
    Keys({VK_RETURN, VK_ESCAPE, VK_DOWN, VK_RETURN});
    EXPECT_TRUE(PostedCycles().empty());
    // The menu stays as the exit left it. Had Esc still been heard, it would have closed the menu.
    EXPECT_EQ(stage->m_bMenuOpen, 1);
    EXPECT_EQ(stage->m_nMenuItem, 1);
    stage->Update();
    stage->Render();
    EXPECT_TRUE(PostedCycles().empty());

    // The part is still recorded when the stage goes.
    stage.reset();
    EXPECT_TRUE(std::filesystem::exists("Stage1.rec"));
}

TEST_F(StageMenu, AFullScreenGameInFrontAgainRestoresItsTypesPictures) {
    CKZSurface* frame = Type(1)->GetFrameSurface(6, 0);
    ASSERT_NE(frame, nullptr);
    // The reference pixel is read before the first repaint; the test can tell a restore only while
    // it differs from 0x1234.
    const DWORD drawn = kztest::Get(*frame, 2, 2);
    struct Case {
        const char* name;
        int fullScreen;
        WPARAM active;
        bool restored;
    };
    const Case cases[] = {
        {"full screen, active", 1, 1, true},
        {"full screen, going to the back", 1, 0, false},
        {"a window", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repainted for each row, so a restore in an earlier row cannot pass for one in this row.
        kztest::Paint(*frame, [](int, int) -> DWORD { return 0x1234; });
        dd.m_bFullScreen = c.fullScreen;
        // SendMessageA returns only after the window procedure has handled the message, so the
        // pixel can be read at once.
        SendMessageA(window, WM_ACTIVATEAPP, c.active, 0);
        EXPECT_EQ(kztest::Get(*frame, 2, 2), c.restored ? drawn : 0x1234u);
    }
    dd.m_bFullScreen = 0;
}

}  // namespace
