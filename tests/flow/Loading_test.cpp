// Loading pictures: one frame of the stage's picture, then its game part; a missing picture
// shows black and play goes on. The picture screen of the same build waits for a key or a
// time-out.
#include "flow/CCycleStageLoading.h"
#include "tests/flow/FlowWorld.h"

namespace {

class Loading : public kztest::FlowWorld {
protected:
    Loading() { options.pictures = "Loading"; }
};

TEST_F(Loading, EachStagesPictureIsShownOnceAndItsGamePartFollows) {
    for (int stage = 1; stage <= 8; ++stage) {
        SCOPED_TRACE(stage);
        Enter(CYCLE_STAGE1_LOADING + stage - 1);
        Key(VK_RETURN);  // keys do nothing here
        EXPECT_TRUE(Posted().empty());
        Frames(1);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGE1_GAME + 4 * (stage - 1)});
        const std::string picture = "Loading\\stage" + std::to_string(stage) + ".bmp";
        EXPECT_EQ(ScreenPixel(20, 20), PicturePixel(picture, 20, 20));
        EXPECT_EQ(ScreenPixel(600, 460), PicturePixel(picture, 600, 460));
    }
}

TEST_F(Loading, AMissingPictureShowsBlackAndPlayGoesOn) {
    std::remove("Data/UI/Loading/stage3.bmp");
    Enter(CYCLE_STAGE3_LOADING);
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_STAGE3_GAME});
    EXPECT_EQ(ScreenPixel(20, 20), 0u);
    EXPECT_EQ(ScreenPixel(320, 200), 0u);
}

class Advanced : public kztest::FlowWorld {
protected:
    Advanced() { options.pictures = "Advanced"; }
};

TEST_F(Advanced, AKeyLeavesFromTheFiveHundredFirstFrameAndTimeOutAtTheFiveHundredFiftyFirst) {
    Enter(CYCLE_ADVANCED);
    Frames(500);
    Key('A');
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(ScreenPixel(320, 240), PicturePixel("Advanced1203.bmp", 320, 240));
    Frames(1);
    Key('A');
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
    Enter(CYCLE_ADVANCED);
    Frames(550);
    EXPECT_TRUE(Posted().empty());
    Frames(1);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
}

}  // namespace
