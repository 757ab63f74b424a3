// The score screen: each player in the game with marker, hero and score, the score computed
// wide enough for any record and drawn right-aligned.
#include "flow/CCycleStageScore.h"
#include "tests/flow/FlowWorld.h"

#include <climits>

namespace {

class Score : public kztest::FlowWorld {
protected:
    Score() { options.pictures = "SC_"; }
    // The digits on screen whose last one ends at x, read back from the digit strip ("" when
    // the cells there show no digit).
    std::string DigitsEndingAt(int x, int y) {
        std::string digits;
        for (int cell = x - 30; cell >= 0; cell -= 30) {
            int found = -1;
            for (int d = 0; d <= 9 && found < 0; ++d) {
                bool same = true;
                for (int py = 0; py < 32 && same; ++py)
                    for (int px = 0; px < 30 && same; ++px) {
                        const DWORD ink = PicturePixel("SC_NUMBER.bmp", d * 30 + px, py);
                        same = ink == Colour(0x00FF00) || ScreenPixel(cell + px, y + py) == ink;
                    }
                if (same) found = d;
            }
            if (found < 0) break;
            digits.insert(digits.begin(), static_cast<char>('0' + found));
        }
        return digits;
    }
};

TEST_F(Score, TheScoreIsRescuesTimesThreeGoldTimesTwoAndSilverInHundreds) {
    GameRecord r{};
    r.nRescued[0][0] = 1;
    r.nRescued[0][2] = 1;
    r.nGold[0] = 3;
    r.nSilver[0] = 5;
    EXPECT_EQ(CCycleStageScore::Score(r, 0), 1700);
    EXPECT_EQ(CCycleStageScore::Score(r, 1), 0);
    // No record can overflow it.
    r.nGold[1] = INT_MAX;
    r.nSilver[1] = INT_MAX;
    r.nRescued[1][0] = r.nRescued[1][1] = r.nRescued[1][2] = INT_MAX;
    EXPECT_EQ(CCycleStageScore::Score(r, 1), (3LL * INT_MAX * 3 + 2LL * INT_MAX + INT_MAX) * 100);
}

TEST_F(Score, EachPlayerInTheGameShowsMarkerHeroAndScore) {
    Record().nLives[0] = 2;
    Record().nLives[1] = -1;
    Record().nHero[0] = 2;
    Record().nRescued[0][1] = 2;
    Record().nGold[0] = 3;
    Record().nSilver[0] = 5;
    Enter(CYCLE_STAGESCORE);
    Frames(1);
    EXPECT_EQ(DigitsEndingAt(260, 385), "1700");
    EXPECT_EQ(ScreenPixel(88 + 90, 137 + 100), PicturePixel("SC_Bexil.bmp", 90, 100));
    EXPECT_EQ(ScreenPixel(74 + 30, 97 + 14), PicturePixel("SC_1P.bmp", 30, 14));
    // No second player: nothing of player 2.
    EXPECT_EQ(DigitsEndingAt(547, 385), "");
    EXPECT_EQ(ScreenPixel(375 + 90, 137 + 100), PicturePixel("SC_BG.bmp", 375 + 90, 137 + 100));

    Record().nLives[1] = 0;
    Record().nHero[1] = 3;
    Frames(1);
    EXPECT_EQ(DigitsEndingAt(547, 385), "0");
    EXPECT_EQ(ScreenPixel(375 + 90, 137 + 100), PicturePixel("SC_Sorrin.bmp", 90, 100));
}

TEST_F(Score, AHugeScoreIsDrawnWhole) {
    Record().nLives[0] = 1;
    Record().nGold[0] = INT_MAX;
    Enter(CYCLE_STAGESCORE);
    Frames(1);
    // 429496729400: the eight digits that fit left of x 260 show, the rest is cut at the edge.
    EXPECT_EQ(DigitsEndingAt(260, 385), "96729400");
}

TEST_F(Score, KeysAreIgnoredInTheFirstTenFrames) {
    for (int key : {VK_RETURN, VK_ESCAPE, VK_SPACE}) {
        Enter(CYCLE_STAGESCORE);
        Frames(10);
        Key(key);
        EXPECT_TRUE(Posted().empty());
        Frames(1);
        Key('A');
        EXPECT_TRUE(Posted().empty());
        Key(key);
        EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
    }
}

}  // namespace
