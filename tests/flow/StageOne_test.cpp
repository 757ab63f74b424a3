// The demo's first stage part played through the game's real main loop, as a player does it:
// from the main menu through the hero choice and the loading picture into the forest, past its
// soldiers, archer and flyers, over the pool and the wall, to the guardian, whose death clears
// the part; the countdown, the scene after it, and the way back to the main menu. A second
// game goes to game over. The first game's recording, replayed, comes to the same end.
#include "flow/CCycleStagePlay.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"
#include "tests/flow/ForestRhythm.h"
#include "tests/flow/GameScript.h"
#include "tools/datawriter/DemoStage.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>

namespace {

using kztest::Step;
namespace s1 = datawriter::stage1;

constexpr int kGuardian = 28;        // the part's mid-boss
constexpr int kHeroChosen = 2;       // the hero one step to the right of the first
constexpr DWORD kClearFrames = 500;  // from the clear to the end of the part

// What a game in the part came to.
struct Outcome {
    DWORD guardianDown = 0;  // the world step the guardian's hit points ran out
    DWORD cleared = 0;       // the world step the part was cleared
    int clearFrames = 0;     // frames from the clear to the next cycle
    int heroX = 0, heroY = 0, lives = 0, deaths = 0;
    int coins = 0, rescued = 0;  // gold and silver picked up, villagers rescued, by player 1
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "guardian down at step " << o.guardianDown << ", cleared at step " << o.cleared << ", "
               << o.clearFrames << " frames to the end, hero at " << o.heroX << "," << o.heroY << " with " << o.lives
               << " lives after " << o.deaths << " deaths, " << o.coins << " coins, " << o.rescued << " rescued";
}

class StageOne : public kztest::ScriptedGame {
protected:
    void TearDown() override {
        for (auto& [key, down] : held_)
            if (down) platform::test::InjectKey(key, false);
        ScriptedGame::TearDown();
    }
    CKZStage* Stage() {
        auto* play = dynamic_cast<CCycleStagePlay*>(Manager().GetCurrentCycle());
        return play ? play->GetStage() : nullptr;
    }
    // Holds or lets go a key, as a real keyboard would: one event per change.
    void Hold(int scancode, bool down) {
        bool& held = held_[scancode];
        if (held == down) return;
        held = down;
        platform::test::InjectKey(scancode, down);
    }
    void LetGoOfEverything() {
        for (int key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_I, SDL_SCANCODE_O}) Hold(key, false);
    }

    bool WordsShown() {
        return kztest::ShowsWordsBox([&](int x, int y) {
            const DWORD v = ScreenPixel(x, y);  // 5-6-5
            return static_cast<std::uint32_t>(((v >> 11 & 0x1F) << 19) | ((v >> 5 & 0x3F) << 10) | ((v & 0x1F) << 3));
        });
    }
    // The rhythm player (ForestRhythm.h), looking at the screen after each frame.
    void PlayTheForest(int frame) {
        if (frame % 8 == 0) guardianSpoke_ |= WordsShown();  // a look now and then
        const kztest::ForestKeys keys = kztest::ForestRhythm(frame, guardianSpoke_);
        Hold(SDL_SCANCODE_RIGHT, keys.right);
        Hold(SDL_SCANCODE_O, keys.jump);
        Hold(SDL_SCANCODE_I, keys.attack);
    }

    // Watches the part being played and fills `out`; the player plays while `play` is set.
    void Watch(int cycle, Outcome& out, bool play) {
        CKZStage* stage = Stage();
        if (cycle == CYCLE_STAGE1_GAME || cycle == CYCLE_STAGE1_REPLAY) {
            if (!stage || !stage->m_pHero1) return;
            ++partFrame_;
            if (play && !out.cleared) PlayTheForest(partFrame_);
            const CKZObject* hero = stage->m_pHero1;
            if (hero->m_nHP <= 0 && !heroDown_) ++out.deaths;
            heroDown_ = hero->m_nHP <= 0;
            for (DWORD i = 0; i < stage->CountList(MAP_GAME); ++i) {
                const CKZObject* o = stage->GetListObject(MAP_GAME, i);
                if (o->m_nTypeId == kGuardian && o->m_nHP <= 0 && !out.guardianDown) out.guardianDown = stage->m_nStepIndex;
            }
            if (stage->m_bStageClear) {
                if (!out.cleared) {
                    out.cleared = stage->m_nStepIndex;
                    LetGoOfEverything();
                }
                ++out.clearFrames;
                out.heroX = hero->m_nX;
                out.heroY = hero->m_nY;
                const GameRecord& r = Record();
                out.lives = r.nLives[0];
                out.coins = r.nGold[0] + r.nSilver[0];
                out.rescued = r.nRescued[0][0] + r.nRescued[0][1] + r.nRescued[0][2];
            }
        }
    }

    // The way into the part: a new game for one player, the hero to the right of the first.
    std::vector<Step> IntoThePart() {
        return {
            {CYCLE_INTRO, 6, [] { Tap(SDL_SCANCODE_A); }},
            {CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_RETURN); }},
            {CYCLE_OPENING, 2, [] { Tap(SDL_SCANCODE_ESCAPE); }},
            // The hero choice reads the keys as they are held.
            {CYCLE_CHARACTERSELECT, 4, [] { Down(SDL_SCANCODE_RIGHT); }},
            {CYCLE_CHARACTERSELECT, 5, [] { Up(SDL_SCANCODE_RIGHT); }},
            {CYCLE_CHARACTERSELECT, 20, [] { Down(SDL_SCANCODE_I); }},
            {CYCLE_CHARACTERSELECT, 21, [] { Up(SDL_SCANCODE_I); }},
            {CYCLE_STAGE1_LOADING, 1, [&] {
                 Shows("Loading\\stage1.bmp", 0, 0, 320, 200);
                 // The walkers' choices come from the game's random numbers: the replay starts
                 // them where this game does.
                 crt::srand(1);
             }},
            {CYCLE_STAGE1_GAME, 1, [&] {
                 start_ = Record();
                 EXPECT_EQ(start_.nPlayers, 1);
                 EXPECT_EQ(start_.nHero[0], kHeroChosen);
                 ASSERT_NE(Stage(), nullptr);
                 ASSERT_NE(Stage()->m_pHero1, nullptr);
                 EXPECT_EQ(Stage()->m_pHero1->m_nTypeId, kHeroChosen);
                 EXPECT_EQ(start_.nLives[1], -1);  // the second hero stays aside
             }},
        };
    }

    GameRecord start_{};
    int partFrame_ = 0;
    bool heroDown_ = false;
    bool guardianSpoke_ = false;
    std::map<int, bool> held_;
};

TEST_F(StageOne, PlayedToTheClearAndReplayedToTheSameEnd) {
    // A player's game: through the part to the scene after it; the boss part, which the demo
    // does not have, returns to the main menu before it shows a frame.
    Outcome played;
    bool sceneShown = false;
    eachFrame = [&](int cycle) { Watch(cycle, played, true); };
    std::vector<Step> steps = IntoThePart();
    steps.push_back({CYCLE_STAGE1_PROLOGUE, 30, [&] {
                         // The part is gone, and the scene's words are up.
                         EXPECT_EQ(Stage(), nullptr);
                         sceneShown = WordsShown();
                         Tap(SDL_SCANCODE_ESCAPE);
                     }});
    steps.push_back({CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }});
    std::remove("Stage1.rec");
    EXPECT_EQ(Play(steps, 12000), (std::vector<int>{CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_OPENING, CYCLE_CHARACTERSELECT,
                                                     CYCLE_STAGE1_LOADING, CYCLE_STAGE1_GAME, CYCLE_STAGE1_PROLOGUE,
                                                     CYCLE_MAINMENU, CYCLE_EXIT}));
    EXPECT_TRUE(sceneShown);
    EXPECT_TRUE(guardianSpoke_);
    // The guardian fell, and the part was cleared as it died; then the countdown ran out.
    ASSERT_GT(played.guardianDown, 0u) << played;
    EXPECT_GE(played.cleared, played.guardianDown) << played;
    EXPECT_LT(played.cleared, played.guardianDown + 200) << played;
    EXPECT_GE(played.clearFrames, static_cast<int>(kClearFrames)) << played;
    EXPECT_LE(played.clearFrames, static_cast<int>(kClearFrames) + 2) << played;
    // Past the wall and the cave, in front of where the guardian slept.
    EXPECT_GT(played.heroX, s1::kCaveRight) << played;
    EXPECT_LT(played.heroX, s1::kGuardianX) << played;
    EXPECT_GT(played.lives, 0) << played;
    EXPECT_EQ(played.lives, 9 - played.deaths) << played;
    // On the way the hero picked up coins and rescued villagers.
    EXPECT_GT(played.coins, start_.nGold[0] + start_.nSilver[0]) << played;
    EXPECT_GT(played.rescued, start_.nRescued[0][0] + start_.nRescued[0][1] + start_.nRescued[0][2]) << played;
    const GameRecord started = start_;
    ASSERT_TRUE(std::filesystem::exists("Stage1.rec"));

    // The first game's recording played back by the replay: the same heroes start from the same
    // record, nobody touches a key, and the part comes to the same end; then the main menu.
    std::filesystem::create_directory("record");
    std::filesystem::rename("Stage1.rec", "record/Stage1.rec");
    Outcome replayed;
    partFrame_ = 0;
    heroDown_ = false;
    eachFrame = [&](int cycle) { Watch(cycle, replayed, false); };
    steps = {
        {CYCLE_INTRO, 6, [] { Tap(SDL_SCANCODE_A); }},
        {CYCLE_MAINMENU, 8, [&] {
             Record() = started;
             crt::srand(1);
             Go(CYCLE_STAGE1_REPLAY);
         }},
        {CYCLE_STAGE1_REPLAY, 1, [&] { EXPECT_EQ(Stage()->m_nRecordMode, 1); }},
        {CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    EXPECT_EQ(Play(steps, 12000),
              (std::vector<int>{CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_STAGE1_REPLAY, CYCLE_MAINMENU, CYCLE_EXIT}));
    EXPECT_EQ(replayed, played);
    // A replay writes no recording of its own.
    EXPECT_FALSE(std::filesystem::exists("Stage1.rec"));
}

// A game where the player walks east and nothing more, into the pool time after time, until no
// life is left; game over, and a key back to the main menu.
TEST_F(StageOne, WalkedIntoThePoolToGameOver) {
    Outcome lost;
    int livesSeen = 10;
    bool livesFell = true;
    eachFrame = [&](int cycle) {
        Watch(cycle, lost, false);
        if (cycle == CYCLE_STAGE1_GAME && Stage()) {
            Hold(SDL_SCANCODE_RIGHT, true);
            const int lives = Record().nLives[0];
            livesFell &= lives == livesSeen || lives == livesSeen - 1;
            livesSeen = lives;
        } else {
            LetGoOfEverything();
        }
    };
    std::vector<Step> steps = IntoThePart();
    steps.push_back({CYCLE_GAMEOVER, 150, [] { Tap(SDL_SCANCODE_RETURN); }});
    steps.push_back({CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }});
    EXPECT_EQ(Play(steps, 12000),
              (std::vector<int>{CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_OPENING, CYCLE_CHARACTERSELECT, CYCLE_STAGE1_LOADING,
                                CYCLE_STAGE1_GAME, CYCLE_GAMEOVER, CYCLE_MAINMENU, CYCLE_EXIT}));
    EXPECT_TRUE(livesFell);
    EXPECT_EQ(lost.deaths, 10) << lost;  // nine lives, and the last one
    EXPECT_EQ(lost.guardianDown, 0u);
    EXPECT_EQ(lost.cleared, 0u);
}

}  // namespace
