// The game played as a player would, through its real main loop on the demo tree: keys go in
// as the keyboard makes them, frames run on the virtual clock, and after every frame a script
// checks where the game is and what the screen shows. Where the story passes through parts
// that are not built yet (scenes, stage parts) the script asks for the cycle those would lead to.
#include "engine/app/CCycle.h"
#include "engine/app/CGame.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "flow/CycleRegistry.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "tests/support/Headless.h"
#include "tools/datawriter/DemoTree.h"
#include "tools/datawriter/SettingsWriter.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The game with a look after every frame.
class WatchedGame : public CGame {
public:
    std::function<void()> afterFrame;
    void Tick() override {
        CGame::Tick();
        if (afterFrame) afterFrame();
    }
};

// One thing the player does (or the script checks) when the game has shown `frame` frames of
// a visit of cycle `cycle`.
struct Step {
    int cycle;
    int frame;
    std::function<void()> act;
};

class PlayThrough : public kztest::Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        platform::audio::test::UseNullDevice();
        platform::test::SetAudioDeviceAvailable(1);
        std::string error;
        ASSERT_TRUE(datawriter::WriteDemoTree(Folder(), error)) << error;
        g_fFramePeriod = 0.0133f;
        CKZEngine::SetCycleFactory(&CreateCycleObject);
    }
    void TearDown() override {
        CKZEngine::SetCycleFactory(nullptr);
        platform::test::SetAudioDeviceAvailable(-1);
        Headless::TearDown();
    }

    // Starts the game, plays the steps in order and ends when the game ends; the cycles it
    // went through, one entry per visit.
    std::vector<int> Play(std::vector<Step> steps, int frameLimit = 20000) {
        auto* game = new WatchedGame();
        game_ = game;
        std::vector<int> visits;
        CCycle* last = nullptr;
        std::size_t next = 0;
        int total = 0;
        game->afterFrame = [&] {
            CCycle* current = Manager().GetCurrentCycle();
            if (current != last) {
                visits.push_back(CurrentId());
                last = current;
                frame_ = 0;
            }
            ++frame_;
            while (next < steps.size() && steps[next].cycle == visits.back() && steps[next].frame <= frame_)
                steps[next++].act();
            if (++total == frameLimit) {
                ADD_FAILURE() << "stuck in cycle " << visits.back() << " at step " << next;
                PostMessageA(g_hWnd, WM_CLOSE, 0, 0);
            }
        };
        game->Init(GetModuleHandleA(nullptr), 640, 480, 16, 0, 100, 1);
        game->Run();
        visits.push_back(CurrentId());  // the cycle the game ended in (the exit shows no frame)
        pictures_.clear();
        delete game;
        game_ = nullptr;
        EXPECT_EQ(next, steps.size()) << "steps left undone";
        return visits;
    }

    CCycleManager& Manager() { return *game_->GetEngine()->m_pCycleManager; }
    int CurrentId() {
        const auto& cycles = Manager().GetCycles();
        return static_cast<int>(std::find(cycles.begin(), cycles.end(), Manager().GetCurrentCycle()) - cycles.begin());
    }
    GameRecord& Record() { return game_->GetEngine()->m_pData->m_GameRecord; }
    CKZDirectDraw& Device() { return *game_->GetEngine()->m_pDisplay->m_pDirectDraw; }

    // A key pressed and let go before the next frame (a window message for the menus).
    static void Tap(int scancode) {
        platform::test::InjectKey(scancode, true);
        platform::test::InjectKey(scancode, false);
    }
    static void Down(int scancode) { platform::test::InjectKey(scancode, true); }
    static void Up(int scancode) { platform::test::InjectKey(scancode, false); }
    // Asks for a cycle as a part that is not built yet would.
    static void Go(int cycle) { PostMessageA(g_hWnd, WM_CHANGECYCLE, static_cast<WPARAM>(cycle), 0); }

    DWORD ScreenPixel(int x, int y) { return Read(*Device().m_pPrimary, x, y); }
    DWORD PicturePixel(const std::string& name, int x, int y) {
        std::unique_ptr<CKZSurface>& p = pictures_[name];
        if (!p) {
            p = std::make_unique<CKZSurface>();
            EXPECT_GE(p->LoadImage(&Device(), ("Data\\UI\\" + name).c_str(), 1), 0) << name;
        }
        return Read(*p, x, y);
    }
    // The screen shows the picture at (left, top) at this point of it.
    void Shows(const std::string& name, int left, int top, int x, int y) {
        EXPECT_EQ(ScreenPixel(left + x, top + y), PicturePixel(name, x, y)) << name << " at " << x << "," << y;
    }
    static DWORD Read(CKZSurface& s, int x, int y) {
        s.Lock();
        const DWORD v = s.ReadPixel(x, y);
        s.Unlock();
        return v;
    }

    WatchedGame* game_ = nullptr;
    int frame_ = 0;  // frames of the current visit
    std::map<std::string, std::unique_ptr<CKZSurface>> pictures_;
};

TEST_F(PlayThrough, ThroughEveryScreenAndOut) {
    datawriter::SaveSlot saved;  // slot 1: Sorrin alone in stage 4's boss part
    saved.hero[0] = 3;
    saved.hero[1] = 1;
    saved.lives[0] = 5;
    saved.stage = 8;
    datawriter::SaveSlot broken = saved;  // slot 2: a hero no game has
    broken.hero[0] = 7;
    std::string error;
    ASSERT_TRUE(datawriter::WriteSaveSlot("save/save01.sav", saved, error)) << error;
    ASSERT_TRUE(datawriter::WriteSaveSlot("save/save02.sav", broken, error)) << error;
    g_nDifficulty = 2;

    std::vector<Step> steps = {
        // The intro: a key in the first five frames does nothing, the sixth frame on it skips.
        {CYCLE_INTRO, 3, [] { Tap(SDL_SCANCODE_A); }},
        {CYCLE_INTRO, 6, [] { Tap(SDL_SCANCODE_A); }},
        // The menu: Enter waits for the sixth frame, Up and Down for the move timer.
        {CYCLE_MAINMENU, 1, [&] { Shows("MA_Single.bmp", 69, 210, 20, 18); }},
        {CYCLE_MAINMENU, 2, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_MAINMENU, 3, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 20, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 21, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 40, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 41, [&] {
             Shows("MA_Option.bmp", 69, 291, 20, 18);
             Shows("MA_Logo.bmp", 162, 23, 160, 60);
             Tap(SDL_SCANCODE_RETURN);
         }},
        // Options: music up a step, effects down two, difficulty up, then the saved games.
        {CYCLE_SETOPT, 1, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_SETOPT, 2, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 3, [] { Tap(SDL_SCANCODE_LEFT); }},
        {CYCLE_SETOPT, 4, [] { Tap(SDL_SCANCODE_LEFT); }},
        {CYCLE_SETOPT, 5, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 6, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_SETOPT, 7, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_SETOPT, 8, [&] {
             EXPECT_EQ(g_nBgmVolume, 64);
             EXPECT_EQ(g_nEffectVolume, 16);
             EXPECT_EQ(g_nDifficulty, 3);
             Shows("OP_LoadGame.bmp", 60, 369, 95, 5);
             Tap(SDL_SCANCODE_RETURN);
         }},
        // Load game: the broken and the missing slot load nothing; slot 1 goes to stage 4.
        {CYCLE_LOADGAME, 6, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_LOADGAME, 7, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_LOADGAME, 8, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_LOADGAME, 9, [] { Tap(SDL_SCANCODE_SPACE); }},
        {CYCLE_LOADGAME, 10, [] { Tap(SDL_SCANCODE_RIGHT); }},
        {CYCLE_LOADGAME, 11, [&] {
             Shows("LD_SorrinFace.bmp", 76, 148, 30, 35);
             Shows("LD_Slot02.bmp", 248, 112, 30, 36);  // the broken slot shows nobody
             Shows("LD_ST4.bmp", 72, 266, 77, 14);
             Tap(SDL_SCANCODE_RETURN);
         }},
        // The loading picture of stage 4 stays on the screen while its game part starts.
        {CYCLE_STAGE4_GAME, 1, [&] {
             EXPECT_EQ(Record().nStage, 8);
             Shows("Loading\\stage4.bmp", 0, 0, 320, 200);
         }},
        {CYCLE_STAGE4_GAME, 3, [] { Go(CYCLE_GAMEOVER); }},  // every player is out
        // Game over: keys wait for the title's eleventh pixel.
        {CYCLE_GAMEOVER, 5, [] { Tap(SDL_SCANCODE_A); }},
        {CYCLE_GAMEOVER, 12, [&] {
             Shows("GO_GAMEOVER.bmp", 82, 12, 42, 16);  // the top of the G
             Tap(SDL_SCANCODE_A);
         }},
        // Back on the menu, on the options button chosen last: up twice to one player.
        {CYCLE_MAINMENU, 1, [&] { Shows("MA_Option.bmp", 69, 291, 20, 18); }},
        {CYCLE_MAINMENU, 16, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_MAINMENU, 32, [] { Tap(SDL_SCANCODE_UP); }},
        {CYCLE_MAINMENU, 33, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_OPENING, 2, [] { Go(CYCLE_CHARACTERSELECT); }},  // the opening scene's end
        // One player: Right held moves the cursor twice in 12 frames, then P takes Sorrin.
        {CYCLE_CHARACTERSELECT, 1, [] { Down(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 13, [] { Up(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 30, [] { Down(SDL_SCANCODE_P); }},
        {CYCLE_CHARACTERSELECT, 31, [&] {
             Up(SDL_SCANCODE_P);
             EXPECT_EQ(ScreenPixel(320, 100), Device().ConvertColor(0xFFFFFF));  // the flash
         }},
        {CYCLE_CHARACTERSELECT, 116, [&] { EXPECT_EQ(Record().nHero[0], 1); }},  // not stored yet
        {CYCLE_STAGE1_GAME, 1, [&] {
             EXPECT_EQ(Record().nHero[0], 3);
             EXPECT_EQ(Record().nHero[1], 1);
             EXPECT_EQ(Record().nLives[1], -1);
             Shows("Loading\\stage1.bmp", 0, 0, 320, 200);
             // What the game would have gathered by its end.
             Record().nGold[0] = 12;
             Record().nSilver[0] = 7;
             Record().nRescued[0][2] = 3;
             Go(CYCLE_CREDIT);  // after the last stage and the ending scene
         }},
        // The staff roll: Esc waits for the sixth tick; pages change with the ticks.
        {CYCLE_CREDIT, 30, [] { Tap(SDL_SCANCODE_ESCAPE); }},
        {CYCLE_CREDIT, 60, [&] { Shows("Staff\\STAFF_0000.bmp", 0, 0, 320, 190); }},
        {CYCLE_CREDIT, 500, [&] {
             Shows("Staff\\STAFF_0001.bmp", 0, 0, 320, 190);
             Tap(SDL_SCANCODE_ESCAPE);
         }},
        // The score: (3 x 3 + 12 x 2 + 7) x 100 = 4000, keys from the eleventh frame.
        {CYCLE_STAGESCORE, 5, [] { Tap(SDL_SCANCODE_RETURN); }},
        {CYCLE_STAGESCORE, 11, [&] {
             Shows("SC_Sorrin.bmp", 88, 137, 90, 100);
             for (int i = 0; i < 4; ++i) {
                 const int digit = "4000"[i] - '0';
                 Shows("SC_NUMBER.bmp", 260 - 120 + 30 * i - 30 * digit, 385, 30 * digit + 6, 20);  // ink of 4 and 0
             }
             Tap(SDL_SCANCODE_RETURN);
         }},
        // Two players this time.
        {CYCLE_MAINMENU, 20, [] { Tap(SDL_SCANCODE_DOWN); }},
        {CYCLE_MAINMENU, 21, [] { Tap(SDL_SCANCODE_SPACE); }},
        {CYCLE_OPENING, 2, [] { Go(CYCLE_CHARACTERSELECT); }},
        // Player 2 (D) moves to Sorrin, player 1 (Right) to Bexil, both confirm in one frame.
        {CYCLE_CHARACTERSELECT, 1, [] { Down(SDL_SCANCODE_D); }},
        {CYCLE_CHARACTERSELECT, 2, [] { Up(SDL_SCANCODE_D); }},
        {CYCLE_CHARACTERSELECT, 14, [] { Down(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 15, [] { Up(SDL_SCANCODE_RIGHT); }},
        {CYCLE_CHARACTERSELECT, 30, [] {
             Down(SDL_SCANCODE_I);
             Down(SDL_SCANCODE_3);
         }},
        {CYCLE_CHARACTERSELECT, 31, [] {
             Up(SDL_SCANCODE_I);
             Up(SDL_SCANCODE_3);
         }},
        {CYCLE_CHARACTERSELECT, 40, [&] {
             Shows("CS_Bexil.bmp", 420, 0, 100, 100);
             Shows("CS_Sorrin.bmp", 20, 0, 100, 100);
         }},
        {CYCLE_STAGE1_GAME, 1, [&] {
             EXPECT_EQ(Record().nHero[0], 2);
             EXPECT_EQ(Record().nHero[1], 3);
             EXPECT_EQ(Record().nLives[1], 9);
             Go(CYCLE_MAINMENU);  // the in-game menu's exit
         }},
        {CYCLE_MAINMENU, 8, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    const std::vector<int> expected = {
        CYCLE_INTRO,          CYCLE_MAINMENU,   CYCLE_SETOPT,          CYCLE_LOADGAME,       CYCLE_STAGE4_LOADING,
        CYCLE_STAGE4_GAME,    CYCLE_GAMEOVER,   CYCLE_MAINMENU,        CYCLE_OPENING,        CYCLE_CHARACTERSELECT,
        CYCLE_STAGE1_LOADING, CYCLE_STAGE1_GAME, CYCLE_CREDIT,         CYCLE_STAGESCORE,     CYCLE_MAINMENU,
        CYCLE_OPENING,        CYCLE_CHARACTERSELECT, CYCLE_STAGE1_LOADING, CYCLE_STAGE1_GAME, CYCLE_MAINMENU,
        CYCLE_EXIT};
    EXPECT_EQ(Play(steps), expected);
    // The window closed and the levels chosen in the options were written on the way out.
    EXPECT_EQ(platform::test::WindowCount(), 0);
    const std::string settings = ReadFile("Data/init.dat");
    EXPECT_NE(settings.find("BGM = 64\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("SFX = 16\r\n"), std::string::npos) << settings;
}

TEST_F(PlayThrough, TheIntroEndsWithItsMovie) {
    double menuAt = 0;
    std::vector<Step> steps = {
        {CYCLE_MAINMENU, 1, [&] { menuAt = platform::test::ClockMilliseconds(); }},
        {CYCLE_MAINMENU, 6, [] { Tap(SDL_SCANCODE_ESCAPE); }},
    };
    EXPECT_EQ(Play(steps), (std::vector<int>{CYCLE_INTRO, CYCLE_MAINMENU, CYCLE_EXIT}));
    EXPECT_NEAR(menuAt, 3000.0, 200.0);  // the demo movie lasts three seconds
}

}  // namespace
