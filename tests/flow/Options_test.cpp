// The options screen: rows, levels snapped to steps of 16, requests that wait for a row they
// belong to, the difficulty, the key sound's level, and the load-game row.
#include "flow/CCycleSetOpt.h"
#include "tests/flow/FlowWorld.h"
#include "tests/flow/KeyToolStandIn.h"

namespace {

// Fixture for the options screen. Tests talk to the screen through keys and globals, and read
// results from the globals, the posted cycles and the drawn pixels.
class Options : public kztest::FlowWorld {
protected:
    Options() { options.pictures = "OP_"; }
    CCycleSetOpt& Screen() { return FlowWorld::Screen<CCycleSetOpt>(); }
    // Presses the keys, each followed by a frame.
    void Press(std::initializer_list<int> keys) {
        // A key only leaves a request that a frame carries out, so tests that need the state
        // between the two call Key directly.
        for (int key : keys) {
            Key(key);
            Frames(1);
        }
    }
};

TEST_F(Options, LevelsMoveInStepsOfSixteenAndSnap) {
    struct Case {
        int row;  // 0 music, 1 effects
        int start;
        std::vector<int> keys;
        int level;
    };
    // Levels run from 1 to 64. Left from 16 gives 1, not 0, and Right from 1 gives 16, not 17. A
    // start of 63 first snaps down to 48, and Left then takes it to 32.
    const Case cases[] = {
        {0, 48, {VK_RIGHT}, 64},
        {0, 48, {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RIGHT}, 64},
        {0, 16, {VK_LEFT}, 1},
        {0, 16, {VK_LEFT, VK_LEFT}, 1},
        {0, 1, {VK_RIGHT}, 16},
        {0, 40, {}, 32},  // a level between steps snaps as soon as its row is shown
        {0, 63, {VK_LEFT}, 32},
        {1, 32, {VK_LEFT, VK_RIGHT, VK_RIGHT}, 48},
        {1, 16, {VK_LEFT}, 1},
        {1, 0, {VK_RIGHT}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.start);
        // The levels are globals that outlive a case, so the tested one is set again before the
        // screen is entered.
        int& level = c.row == 0 ? g_nBgmVolume : g_nEffectVolume;
        level = c.start;
        Enter(CYCLE_SETOPT);
        if (c.row == 1) Press({VK_DOWN});
        // Shows the chosen row before the case's own keys. The case without keys depends on this
        // frame for its snap from 40 to 32.
        Frames(1);
        for (int key : c.keys) Press({key});
        EXPECT_EQ(level, c.level);
    }
}

TEST_F(Options, TheEffectLevelSnapsOnlyOnItsOwnRow) {
    g_nBgmVolume = 40;
    g_nEffectVolume = 40;
    Enter(CYCLE_SETOPT);
    Frames(1);
    EXPECT_EQ(g_nBgmVolume, 32);
    EXPECT_EQ(g_nEffectVolume, 40);
    Press({VK_DOWN});
    EXPECT_EQ(g_nEffectVolume, 32);
}

TEST_F(Options, ARequestMadeOnTheLoadGameRowWaitsForTheDifficultyRow) {
    g_nDifficulty = 2;
    Enter(CYCLE_SETOPT);
    // Up from the music row wraps to the load-game row, where Left finds nothing to change. The
    // request is kept, and the next Up, onto the difficulty row, applies it: 2 becomes 1.
    Press({VK_UP, VK_LEFT});
    EXPECT_EQ(Screen().CurrentRow(), CCycleSetOpt::ROW_LOADGAME);
    EXPECT_EQ(g_nDifficulty, 2);
    Press({VK_UP});
    EXPECT_EQ(g_nDifficulty, 1);
    Press({VK_LEFT});  // easy is the lowest
    EXPECT_EQ(g_nDifficulty, 1);
    // From 1 the three presses give 2, 3 and 3 again, as hard is the highest.
    Press({VK_RIGHT, VK_RIGHT, VK_RIGHT});
    EXPECT_EQ(g_nDifficulty, 3);
}

TEST_F(Options, RowsWrapAndTheCurrentRowsLabelIsLit) {
    Enter(CYCLE_SETOPT);
    Press({VK_UP});
    EXPECT_EQ(Screen().CurrentRow(), CCycleSetOpt::ROW_LOADGAME);
    EXPECT_EQ(ScreenPixel(60 + 95, 369 + 3), PicturePixel("OP_LoadGame.bmp", 95, 3));
    // The music label is no longer lit, so the background shows through at its place.
    EXPECT_EQ(ScreenPixel(60 + 95, 99 + 3), PicturePixel("OP_BG.bmp", 60 + 95, 99 + 3));
    Press({VK_DOWN});
    EXPECT_EQ(Screen().CurrentRow(), CCycleSetOpt::ROW_MUSIC);
    EXPECT_EQ(ScreenPixel(60 + 95, 99 + 3), PicturePixel("OP_SoundBGM.bmp", 95, 3));
}

TEST_F(Options, BarsShowTheLevelsAndTheDifficultyIsLit) {
    g_nBgmVolume = 48;
    g_nEffectVolume = 16;
    g_nDifficulty = 3;
    Enter(CYCLE_SETOPT);
    Frames(1);
    const DWORD bar = PicturePixel("OP_SoundLevel.bmp", 30, 12);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // One bar stands for 16 levels: 48 lights three of the four and 16 lights one. Comparing
        // with a bool checks the dark bars as well.
        EXPECT_EQ(ScreenPixel(256 + 75 * i + 30, 116 + 12) == bar, i < 3);
        EXPECT_EQ(ScreenPixel(256 + 75 * i + 30, 206 + 12) == bar, i < 1);
    }
    EXPECT_EQ(ScreenPixel(464 + 10, 299 + 14), PicturePixel("OP_HardH.bmp", 10, 14));
    EXPECT_EQ(ScreenPixel(299 + 17, 299 + 8), PicturePixel("OP_EasyD.bmp", 17, 8));  // on the E
    EXPECT_NE(PicturePixel("OP_EasyD.bmp", 17, 8), Colour(0x00FF00));
}

TEST_F(Options, EnterOpensTheSavedGamesFromTheSixthFrameAndEscReturnsAtOnce) {
    Enter(CYCLE_SETOPT);
    Key(VK_UP);
    Frames(5);
    Key(VK_RETURN);
    EXPECT_TRUE(Posted().empty());
    // The sixth frame. The early Return was dropped rather than delayed, or the list below would
    // hold two entries.
    Frames(1);
    Key(VK_SPACE);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_LOADGAME});
    // Reading Posted() empties it, so the check after these keys sees just what they caused.
    Key(VK_DOWN);
    Key(VK_RETURN);  // the music row opens nothing
    EXPECT_TRUE(Posted().empty());

    Enter(CYCLE_SETOPT);
    Key(VK_ESCAPE);
    EXPECT_EQ(Posted(), std::vector<int>{CYCLE_MAINMENU});
}

TEST_F(Options, TheKeySoundOnTheEffectRowIsHeardAtTheLevelAboutToBeSet) {
    struct Case {
        int effects;
        int key;
        int volume;
    };
    // The volume is the one asked for, before the lower limit applies: Left from 16 sounds at 0
    // although the level becomes 1. Up and Esc change no level, so 32 stays 32.
    const Case cases[] = {
        {16, VK_LEFT, 0}, {1, VK_LEFT, 1}, {64, VK_RIGHT, 64}, {48, VK_RIGHT, 64}, {32, VK_UP, 32}, {32, VK_ESCAPE, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effects << " key " << c.key);
        g_nEffectVolume = c.effects;
        Enter(CYCLE_SETOPT);
        Press({VK_DOWN});
        // No frame follows, so the level itself has not been changed yet when the volume is read.
        Key(c.key);
        EXPECT_EQ(Screen().KeySoundVolume(), c.volume);
    }
    // On other rows the key sound plays at the effect level as it is.
    g_nEffectVolume = 16;
    Enter(CYCLE_SETOPT);
    Key(VK_LEFT);
    EXPECT_EQ(Screen().KeySoundVolume(), 16);
}

TEST_F(Options, TabKAndNumpadPlusStartTheKeyTool) {
    kztest::KeyToolStandIn tool;
    Enter(CYCLE_SETOPT);
    Key(VK_TAB);
    Key('K');
    Key(VK_ADD);
    // One start for each of the three keys, and none of them leaves the screen.
    EXPECT_EQ(tool.WaitForStarts(3), 3);
    EXPECT_TRUE(Posted().empty());
}

class OptionsWithSound : public Options {
protected:
    // Set in the constructor so that sound is on before the test body enters the screen.
    OptionsWithSound() { options.sound = true; }
};

TEST_F(OptionsWithSound, EveryKeyDownPlaysTheKeySound) {
    kztest::KeyToolStandIn tool;
    Enter(CYCLE_SETOPT);
    for (int key : {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_TAB, VK_ESCAPE, int{'Q'}}) {
        SCOPED_TRACE(key);
        platform::audio::test::Pull(44100);  // the last one has played out
        // Without silence first, a buffer left from the previous key could pass for this key's
        // sound.
        ASSERT_EQ(platform::audio::test::PlayingBuffers(), 0);
        Key(key);
        EXPECT_EQ(platform::audio::test::PlayingBuffers(), 1);
    }
}

}  // namespace
