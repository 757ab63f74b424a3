// A game saved in each stage part of the demo tree, through the real main loop: a new game, the
// part, its in-game menu's save screen into a slot, out through the menu's exit, the options'
// load-game row, the slot; the game goes on at the loading picture of the saved stage and in
// that stage's game part, with the record that was saved, and is played on there.
#include "flow/CCycleStagePlay.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/flow/GameScript.h"
#include "tools/datawriter/DemoStage.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using kztest::Step;

constexpr int kHeroChosen = 2;   // one step to the right of the first
constexpr int kSaveFrame = 300;  // of the part, when the game is saved

// The cycle that plays stage part `part`: stage (part + 1) / 2's game part or boss part.
int PartCycle(int part) { return (part % 2 ? CYCLE_STAGE1_GAME : CYCLE_STAGE1_BOSS) + 4 * ((part - 1) / 2); }

class SaveEveryPart : public kztest::ScriptedGame {
protected:
    SaveEveryPart() {
        stageParts = datawriter::DemoPartNumbers();
        shareData = true;  // saves go to save/, never below Data
    }
    CKZStage* Stage() {
        auto* play = dynamic_cast<CCycleStagePlay*>(Manager().GetCurrentCycle());
        return play ? play->GetStage() : nullptr;
    }
    static std::string SlotPath(int slot) { return "save/save0" + std::to_string(slot) + ".sav"; }
    static std::vector<char> SlotBytes(int slot) {
        std::ifstream in(SlotPath(slot), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool RecordIs(const std::vector<char>& bytes) {
        return bytes.size() == sizeof(GameRecord) && std::memcmp(&Record(), bytes.data(), bytes.size()) == 0;
    }
    // `count` taps of a key, one a frame from `frame` of the visit of `cycle`.
    static void Taps(std::vector<Step>& steps, int cycle, int frame, int scancode, int count) {
        for (int i = 0; i < count; ++i) steps.push_back({cycle, frame + i, [scancode] { Tap(scancode); }});
    }
};

TEST_F(SaveEveryPart, ASaveMadeInAPartLoadsIntoItsStagesGamePartAndPlayGoesOn) {
    for (int part : datawriter::DemoPartNumbers()) {
        SCOPED_TRACE("stage part " + std::to_string(part));
        const int stage = (part + 1) / 2;
        const int gamePart = PartCycle(2 * stage - 1);
        const int loading = CYCLE_STAGE1_LOADING + stage - 1;
        const int slot = part % 3 + 1;  // every slot has its turn
        for (int s = 1; s <= 3; ++s) std::filesystem::remove(SlotPath(s));

        std::vector<char> saved;
        int startX = 0;
        DWORD startStep = 0;
        std::vector<Step> steps = {
            {CYCLE_INTRO, 6, [] { Tap(SDL_SCANCODE_A); }},
            {CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_RETURN); }},
            {CYCLE_OPENING, 2, [] { Tap(SDL_SCANCODE_ESCAPE); }},
            {CYCLE_CHARACTERSELECT, 4, [] { Down(SDL_SCANCODE_RIGHT); }},
            {CYCLE_CHARACTERSELECT, 5, [] { Up(SDL_SCANCODE_RIGHT); }},
            {CYCLE_CHARACTERSELECT, 20, [] { Down(SDL_SCANCODE_I); }},
            {CYCLE_CHARACTERSELECT, 21, [] { Up(SDL_SCANCODE_I); }},
        };
        // Into the part, as the parts before it would lead there.
        if (part != 1) steps.push_back({CYCLE_STAGE1_GAME, 1, [part] { Go(PartCycle(part)); }});
        // A boss may speak as its part begins: the player moves the words on with Return, and
        // opens the in-game menu a few seconds in.
        const int here = PartCycle(part);
        eachFrame = [&, here](int cycle) {
            if (cycle == here && Stage() && Stage()->m_bTalkMode && frame_ % 20 == 0) Tap(SDL_SCANCODE_RETURN);
        };
        const int t = kSaveFrame;
        steps.push_back({here, t, [&, part] {
                             ASSERT_NE(Stage(), nullptr) << "the part was not built";
                             EXPECT_FALSE(Stage()->m_bTalkMode);
                             EXPECT_EQ(Record().nStage, part);
                             // What the game has gathered by now.
                             Record().nGold[0] = 1000 + part;
                             Record().nSilver[0] = part;
                             Record().nRescued[0][1] = 2;
                             Tap(SDL_SCANCODE_ESCAPE);  // the in-game menu, on "continue"
                         }});
        steps.push_back({here, t + 1, [] { Tap(SDL_SCANCODE_UP); }});      // "save"
        steps.push_back({here, t + 2, [] { Tap(SDL_SCANCODE_RETURN); }});  // the save screen, on slot 1
        Taps(steps, here, t + 3, SDL_SCANCODE_RIGHT, slot - 1);
        steps.push_back({here, t + 3 + slot, [] { Tap(SDL_SCANCODE_RETURN); }});  // saved; the menu closes
        steps.push_back({here, t + 4 + slot, [&] {
                             saved = SlotBytes(slot);
                             EXPECT_TRUE(RecordIs(saved)) << "the slot holds the game as it was";
                             EXPECT_FALSE(Stage()->m_bMenuOpen);
                             Tap(SDL_SCANCODE_ESCAPE);
                         }});
        Taps(steps, here, t + 5 + slot, SDL_SCANCODE_UP, 2);  // "exit"
        steps.push_back({here, t + 7 + slot, [] { Tap(SDL_SCANCODE_RETURN); }});
        // The main menu, on the one-player game chosen last: down to the options, to their
        // load-game row, and the slot.
        steps.push_back({CYCLE_MAINMENU, 20, [] { Tap(SDL_SCANCODE_DOWN); }});
        steps.push_back({CYCLE_MAINMENU, 40, [] { Tap(SDL_SCANCODE_DOWN); }});
        steps.push_back({CYCLE_MAINMENU, 41, [&] {
                             Shows("MA_Option.bmp", 69, 291, 20, 18);
                             Tap(SDL_SCANCODE_RETURN);
                         }});
        Taps(steps, CYCLE_SETOPT, 1, SDL_SCANCODE_DOWN, 3);
        steps.push_back({CYCLE_SETOPT, 8, [] { Tap(SDL_SCANCODE_RETURN); }});  // from the sixth frame on
        Taps(steps, CYCLE_LOADGAME, 6, SDL_SCANCODE_RIGHT, slot - 1);
        steps.push_back({CYCLE_LOADGAME, 6 + slot, [] { Tap(SDL_SCANCODE_RETURN); }});
        steps.push_back({loading, 1, [&, part] {
                             EXPECT_TRUE(RecordIs(saved)) << "the whole saved record is back";
                             EXPECT_EQ(Record().nStage, part);
                         }});
        // The stage's game part: the saved heroes and gold, and the hero runs east.
        steps.push_back({gamePart, 1, [&, stage] {
                             ASSERT_NE(Stage(), nullptr);
                             ASSERT_NE(Stage()->m_pHero1, nullptr);
                             EXPECT_EQ(Stage()->m_nStage, 2 * stage - 1);
                             EXPECT_EQ(Record().nStage, 2 * stage - 1);
                             EXPECT_EQ(Stage()->m_pHero1->m_nTypeId, kHeroChosen);
                             EXPECT_EQ(Record().nSilver[0], part);
                             EXPECT_EQ(Record().nRescued[0][1], 2);
                             EXPECT_EQ(Record().nLives[1], -1);
                             startX = Stage()->m_pHero1->m_nX;
                             startStep = Stage()->m_nStepIndex;
                             Down(SDL_SCANCODE_RIGHT);
                         }});
        steps.push_back({gamePart, 60, [&] {
                             Up(SDL_SCANCODE_RIGHT);
                             EXPECT_GT(Stage()->m_nStepIndex, startStep + 50);
                             EXPECT_GT(Stage()->m_pHero1->m_nX, startX + 32) << "the hero did not get going";
                             EXPECT_GE(Record().nGold[0], 1000 + part);
                             Tap(SDL_SCANCODE_ESCAPE);
                         }});
        Taps(steps, gamePart, 61, SDL_SCANCODE_UP, 2);
        steps.push_back({gamePart, 63, [] { Tap(SDL_SCANCODE_RETURN); }});
        steps.push_back({CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }});

        std::vector<int> expected = {CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_OPENING, CYCLE_CHARACTERSELECT,
                                     CYCLE_STAGE1_LOADING, CYCLE_STAGE1_GAME};
        if (part != 1) expected.push_back(here);
        expected.insert(expected.end(), {CYCLE_MAINMENU, CYCLE_SETOPT, CYCLE_LOADGAME, loading, gamePart,
                                         CYCLE_MAINMENU, CYCLE_EXIT});
        EXPECT_EQ(Play(steps, 6000), expected);
    }
}

}  // namespace
