// The game played from a script, through its real main loop on the demo tree: keys go in as
// the keyboard makes them, frames run on the virtual clock, and after every frame the script
// does what its next step says once the game has shown that step's frame of that step's cycle.
// Where the story passes through parts that are not built yet (scenes, stage parts) a step asks
// for the cycle those would lead to.
#pragma once

#include "engine/app/CCycle.h"
#include "engine/app/CGame.h"
#include "engine/app/CKZEngine.h"
#include "engine/app/Globals.h"
#include "engine/data/CKZData.h"
#include "engine/display/CKZDirectDraw.h"
#include "engine/display/CKZDisplay.h"
#include "engine/display/CKZSurface.h"
#include "flow/CycleRegistry.h"
#include "objects/TypeTable.h"
#include "platform/Audio.h"
#include "platform/AudioProbe.h"
#include "stage/world/CKZStage.h"
#include "tests/flow/DemoTreeCopy.h"
#include "tests/support/Headless.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kztest {

// The game with a look after every frame.
class WatchedGame : public CGame {
public:
    std::function<void()> afterFrame;
    void Tick() override {
        CGame::Tick();
        if (afterFrame) afterFrame();
    }
};

// One thing the player does (or the script checks) once the game has shown `frame` frames of
// the current visit of cycle `cycle`.
struct Step {
    int cycle;
    int frame;
    std::function<void()> act;
};

class ScriptedGame : public Headless {
protected:
    // The stage parts the tree gets; the game goes back to the main menu where one is missing.
    std::set<int> stageParts = {1};
    // Whether the tree's folders under Data are shared with the other tests (DemoTreeCopy.h).
    bool shareData = false;

    void SetUp() override {
        Headless::SetUp();
        platform::audio::test::UseNullDevice();
        platform::test::SetAudioDeviceAvailable(1);
        std::string error;
        ASSERT_TRUE(PutDemoTree(Folder(), error, stageParts, shareData)) << error;
        g_fFramePeriod = 0.0133f;
        CKZEngine::SetCycleFactory(&CreateCycleObject);
        CKZStage::SetCharacterFactory(&CreateGameCharacter);
    }
    void TearDown() override {
        CKZStage::SetCharacterFactory(nullptr);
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
            if (eachFrame) eachFrame(visits.back());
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

    // Called after every frame, after the steps, with the current cycle: a player who looks at
    // the screen before each key.
    std::function<void(int cycle)> eachFrame;
    WatchedGame* game_ = nullptr;
    int frame_ = 0;  // frames of the current visit

private:
    std::map<std::string, std::unique_ptr<CKZSurface>> pictures_;
};

}  // namespace kztest
