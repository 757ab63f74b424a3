// Drawing tests of a stage part: the harness's part with any map, picture layer or extra layer
// added to what the harness writes, a window that hands its messages to the stage as the game
// window does, and pixels read back from the stage's back surface.
#pragma once

#include "engine/app/CCycle.h"
#include "tests/engine/display/SurfaceSupport.h"
#include "tests/stage/support/StageHarness.h"

#include <functional>
#include <string>

namespace kztest {

class StageFrame : public StageHarness {
protected:
    void SetUp() override {
        StageHarness::SetUp();
        if (HasFatalFailure()) return;
        Current() = nullptr;
        window = MakeTestWindow("STAGEFRAME", "Stage", 64, 64, &ToStage);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        Current() = nullptr;
        StageHarness::TearDown();
    }

    // Writes the part as the harness describes it, changed by `edit`, and loads it. The stage's
    // messages then come through `window`.
    void LoadWith(const PartSpec& part, const std::function<void(datawriter::StagePart&)>& edit = nullptr) {
        stage.reset();
        datawriter::StagePart written = Describe(part);
        if (edit) edit(written);
        std::string error;
        ASSERT_TRUE(datawriter::WriteStagePart(".", written, error)) << error;
        stage = std::make_unique<CKZStage>();
        stage->m_pfnExit = &CountExit;
        stage->Initialize(window, &engine, &dd, target.get(), datawriter::StagePartMapPath(part.number).c_str(),
                          datawriter::StagePartSoundListPath(part.number).c_str(), part.number, part.recordMode);
        Current() = stage.get();
    }

    // A key as the game window gets it.
    void Key(int vk) { SendMessageA(window, WM_KEYDOWN, static_cast<WPARAM>(vk), 0); }

    // The cycle changes posted to the game window since the last call, in order.
    std::vector<WPARAM> PostedCycles() {
        std::vector<WPARAM> ids;
        MSG m;
        while (PeekMessageA(&m, hwnd, WM_CHANGECYCLE, WM_CHANGECYCLE, PM_REMOVE)) ids.push_back(m.wParam);
        return ids;
    }

    DWORD PixelAt(int x, int y) { return Get(*target, x, y); }
    // A colour 0x00RRGGBB as the back surface holds it.
    DWORD Pixel(std::uint32_t rgb) {
        return dd.ConvertColor(RGB(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF), target.get());
    }

    HWND window = nullptr;

private:
    static CKZStage*& Current() {
        static CKZStage* stage = nullptr;
        return stage;
    }
    static LRESULT ToStage(HWND w, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (Current()) Current()->OnMessage(w, msg, wParam, lParam);
        return DefWindowProcA(w, msg, wParam, lParam);
    }
};

}  // namespace kztest
