// Game over: the title slides down a pixel a frame to y 140; keys leave from the 11th frame.
#include "flow/CCycleGameOver.h"
#include "tests/flow/FlowWorld.h"

namespace {

class GameOver : public kztest::FlowWorld {
protected:
    GameOver() { options.pictures = "GO_"; }
};

TEST_F(GameOver, KeysWaitForTheTitleToMoveElevenPixels) {
    for (int frames : {0, 10, 11, 300}) {
        SCOPED_TRACE(frames);
        Enter(CYCLE_GAMEOVER);
        Frames(frames);
        Key('A');
        EXPECT_EQ(Posted(), frames >= 11 ? std::vector<int>{CYCLE_MAINMENU} : std::vector<int>{});
    }
}

TEST_F(GameOver, TheTitleSlidesDownAndStaysAtOneHundredForty) {
    Enter(CYCLE_GAMEOVER);
    // The title's row 30 at x 82 + 200 (inside "GAME OVER"'s letters or the key between them).
    auto shows = [&](int y) {
        for (int x = 0; x < 476; ++x) {
            const DWORD title = PicturePixel("GO_GAMEOVER.bmp", x, 30);
            if (title != Colour(0x00FF00) && ScreenPixel(82 + x, y + 30) != title) return false;
        }
        return true;
    };
    Frames(1);
    EXPECT_TRUE(shows(1));
    Frames(59);
    EXPECT_TRUE(shows(60));
    Frames(200);
    EXPECT_EQ(Screen<CCycleGameOver>().TitleY(), 140u);
    EXPECT_TRUE(shows(140));
    EXPECT_EQ(ScreenPixel(20, 20), PicturePixel("GO_BG.bmp", 20, 20));
}

}  // namespace
