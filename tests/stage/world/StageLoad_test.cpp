// Loading a stage part through CKZStage::Initialize: what it leaves in place, the extra layers,
// the music, the types a part declares, and the registry of the game data at the end.
#include "engine/sound/CKZSoundResource.h"
#include "engine/sound/OggStreamPlayer.h"
#include "stage/map/CKZScrollImage.h"
#include "stage/script/CKZQuiz.h"
#include "stage/script/CKZStageTalk.h"
#include "stage/world/CKZCamera.h"
#include "tests/stage/support/StageHarness.h"
#include "tools/datawriter/SettingsWriter.h"

#include <algorithm>
#include <filesystem>

namespace {

using datawriter::Placement;
using kztest::PartSpec;

class StageLoad : public kztest::StageHarness {
protected:
    // Returned by value, so each test or table case changes its own spec and none leaks into the
    // next.
    PartSpec Part() { return OpenPart(); }
};

TEST_F(StageLoad, InitializeLeavesEverythingThePartNeedsInPlace) {
    datawriter::SettingsFile settings = datawriter::DefaultSettings();
    // The file must be written before Load, because the key check below reads what the load took
    // from it. The name goes in as "Q" and is expected in the record as the lower-case character
    // 'q'.
    settings.keys[11] = "Q";  // player 1's attack of two-player play, which the stage reads
    std::string error;
    ASSERT_TRUE(datawriter::WriteSettingsFile("Data/init.dat", settings, error)) << error;
    PartSpec part = Part();
    part.number = 5;
    // The back map is left out on purpose: its view rectangle must stay empty while those of the
    // game and front lists get the full 640 x 480.
    part.maps = {MAP_FRONT};
    part.sounds = {{7, "Data\\Media\\hit.wav"}};
    // 20 rows of 25 cells at 32 px each give a world of 800 x 640, larger than the view in both
    // directions, so the world and view checks cannot pass by mixing up the two sizes.
    part.rows = std::vector<std::string>(20, std::string(25, '.'));
    Load(part);
    EXPECT_EQ(stage->m_bReady, 1);
    EXPECT_EQ(stage->m_nStage, 5);
    EXPECT_EQ(Record().nStage, 5) << "a save made in this part resumes it";
    EXPECT_EQ(Record().KeyMap[KEYMAP_PLAYER1 * KEYMAP_KEYS + KEYMAP_ATTACK], 'q') << "the keys come from the file";
    EXPECT_STREQ(stage->m_szMapPath, "Data\\Stage5\\stage5.mxp");
    EXPECT_STREQ(stage->m_szSoundPath, "Data\\Stage5\\stage5.sxd");
    // The game data holds the same pointer as the stage, not a list of its own, which is why it
    // has to be cleared when the stage goes.
    EXPECT_EQ(engine.m_pData->m_pSoundResource, stage->m_pSoundResource);
    EXPECT_EQ(stage->m_pSoundResource->m_nCount, 1);
    ASSERT_NE(stage->m_pDebugSurface, nullptr);
    EXPECT_EQ(stage->m_pDebugSurface->m_nWidth, 640);
    EXPECT_EQ(stage->m_rcWorld.right, 25 * 32);
    EXPECT_EQ(stage->m_rcWorld.bottom, 20 * 32);
    EXPECT_EQ(stage->m_rcView[LIST_GAME].right, 640);
    EXPECT_EQ(stage->m_rcView[LIST_FRONT].bottom, 480);
    EXPECT_EQ(stage->m_rcView[LIST_BACK].right, 0) << "an absent map's view stays empty";
    EXPECT_NE(stage->m_pCamera, nullptr);
    EXPECT_EQ(stage->m_pCamera->m_bWorldRunning, 1);
    EXPECT_EQ(stage->m_pTalk->m_pStage, stage.get());
    EXPECT_EQ(stage->m_pQuiz->m_pStage, stage.get());
    EXPECT_EQ(stage->m_pHero2->m_bDead, 1) << "player 2 without lives is parked before the first frame";
    EXPECT_EQ(Record().nPlayers, 1);
}

// The two layers load independently: a picture that fails leaves only its own slot null, so a
// missing first picture does not keep the second from loading.
TEST_F(StageLoad, ExtraLayersComeFromTheOptionalLayerList) {
    struct Case {
        const char* name;
        bool file;
        std::string first, second;
        bool layer1, layer2;
    };
    const std::string far = "Data\\Stage3\\far.bmp", near = "Data\\Stage3\\near.bmp";
    // The 300-character name exceeds the 260 of MAX_PATH. The last case names the path of the
    // part's own sound list as its first picture and passes the far picture as the second, which
    // must still load.
    const Case cases[] = {
        {"no layer list", false, far, near, false, false},
        {"both pictures", true, far, near, true, true},
        {"the first picture missing", true, "Data\\Stage3\\none.bmp", near, false, true},
        {"the second picture missing", true, far, "Data\\Stage3\\none.bmp", true, false},
        {"a name longer than a path", true, std::string(300, 'x'), near, false, true},
        {"a picture that is no picture", true, "Data\\Stage3\\stage3.sxd", far, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PartSpec part = Part();
        part.number = 3;
        // Without the list the optional stays unset, and the positions and steps are expected to
        // be 0. The values differ in size and sign between the layers, so swapped entries would
        // show.
        if (c.file) part.extraLayers = datawriter::ExtraLayers{{c.first, c.second}, {120, -40}, {3, -2}};
        // The leftmost 4 columns are pure green, the colour expected below as the transparent key.
        part.pictures[far] = datawriter::MakePicture(64, 16, [](int x, int) { return x < 4 ? 0x00FF00u : 0x2040A0u; });
        part.pictures[near] = datawriter::MakePicture(32, 8, [](int, int) { return 0x408020u; });
        Load(part);
        EXPECT_EQ(stage->m_pExtraLayer[0] != nullptr, c.layer1);
        EXPECT_EQ(stage->m_pExtraLayer[1] != nullptr, c.layer2);
        // The numbers are read whether the pictures are there or not.
        EXPECT_EQ(stage->m_nExtraY[0], c.file ? 120 : 0);
        EXPECT_EQ(stage->m_nExtraStep[0], c.file ? 3 : 0);
        EXPECT_EQ(stage->m_nExtraY[1], c.file ? -40 : 0);
        EXPECT_EQ(stage->m_nExtraStep[1], c.file ? -2 : 0);
        for (CKZScrollImage* layer : stage->m_pExtraLayer) {
            if (!layer) continue;
            EXPECT_EQ(layer->m_nOffsetX, 0);
            EXPECT_EQ(layer->m_nOffsetY, 0);
            // The key is compared after conversion to the surface's own pixel format. It is set
            // for the near picture too, which has no green pixel.
            EXPECT_EQ(layer->m_pImage->m_dwColorKey, dd.ConvertColor(0x00FF00, layer->m_pImage));
        }
    }
}

TEST_F(StageLoad, MusicStopsAtTheFirstMissingTrackAndTheStageMusicPlays) {
    struct Case {
        const char* name;
        std::array<bool, 3> files;
        int soundCard;
        std::array<bool, 3> players;
    };
    // Tracks are in the order stage, battle, victory, and loading ends at the first gap: {true,
    // false, true} leaves only the stage music, although the victory file exists.
    const Case cases[] = {
        {"all three tracks", {true, true, true}, 1, {true, true, true}},
        {"no victory music", {true, true, false}, 1, {true, true, false}},
        {"no stage music: none at all", {false, true, true}, 1, {false, false, false}},
        {"no battle music: no victory music either", {true, false, true}, 1, {true, false, false}},
        {"no sound card", {true, true, true}, 0, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The former stage goes first, so none of its players is left when the files are deleted.
        // The folder must be emptied because a track from an earlier case would otherwise stand in
        // for one this case leaves out.
        stage.reset();
        std::filesystem::remove_all("Data/Media");
        // Set before Load, since the load decides by it whether players are made; with 0 all three
        // files exist and still no player does.
        engine.m_pData->m_bSoundCard = c.soundCard;
        PartSpec part = Part();
        part.music = c.files;
        Load(part);
        for (int t = 0; t < 3; ++t) {
            EXPECT_EQ(stage->m_pMusic[t] != nullptr, c.players[static_cast<std::size_t>(t)]) << t;
            if (!stage->m_pMusic[t]) continue;
            // Each player must also be registered with the game data; which slot it takes is not
            // checked.
            EXPECT_NE(std::find(std::begin(engine.m_pData->m_pBGM), std::end(engine.m_pData->m_pBGM), stage->m_pMusic[t]),
                      std::end(engine.m_pData->m_pBGM));
            EXPECT_EQ(stage->m_pMusic[t]->IsPlaying(), t == 0) << "only the stage music plays";
        }
        // This holds without music as well, when both pointers are null.
        EXPECT_EQ(stage->m_pCurrentMusic, stage->m_pMusic[0]);
        EXPECT_TRUE(!stage->m_pMusic[0] || stage->m_pMusic[0]->m_bLoop);
    }
}

TEST_F(StageLoad, NothingTheGameDataKeepsOutlivesThePart) {
    PartSpec part = Part();
    part.music = {true, true, true};
    Load(part);
    // Three players leave exactly one null slot in the registry.
    ASSERT_EQ(std::count(std::begin(engine.m_pData->m_pBGM), std::end(engine.m_pData->m_pBGM), nullptr), 1);
    ASSERT_NE(engine.m_pData->m_pSoundResource, nullptr);
    // Destroys the stage while the game data lives on, so the stage itself has to take its entries
    // out.
    stage.reset();
    for (OggStreamPlayer* player : engine.m_pData->m_pBGM) EXPECT_EQ(player, nullptr);
    EXPECT_EQ(engine.m_pData->m_pSoundResource, nullptr);
    engine.m_pData->ApplySoundVolume();  // reaches no freed player or list
    Load(part);  // and the next part finds the registry free
    // Had the first part's entries stayed, the same three tracks would not leave one slot free
    // again.
    EXPECT_EQ(std::count(std::begin(engine.m_pData->m_pBGM), std::end(engine.m_pData->m_pBGM), nullptr), 1);
    EXPECT_EQ(engine.m_pData->m_pSoundResource, stage->m_pSoundResource);
}

TEST_F(StageLoad, EveryTypeAPartCanSpawnIsDeclaredThroughItsSpawns) {
    Register(70, "spawner");
    Register(79, "child", CATEGORY_NEUTRAL);
    Register(85, "grandchild", CATEGORY_NEUTRAL);
    Spec(70).spawns = {79};
    // Naming 70 again closes a cycle, 70 to 79 to 70, so collecting the types must skip those
    // already listed or it would never end.
    Spec(79).spawns = {85, 70};
    PartSpec part = Part();
    // Only 70 is placed; 79 is reached through its spawns, and 85 only through those of 79.
    part.game.push_back(Placement{70, 200, 100});
    Load(part);
    const std::vector<DWORD> declared(stage->m_pTypeIds, stage->m_pTypeIds + stage->m_nTypeCount);
    // The comparison covers order and duplicates too: 70 is both placed and named by 79, yet
    // appears once.
    EXPECT_EQ(declared, (std::vector<DWORD>{1, 2, 3, 70, 79, 85}));
    // The hook spawns at every call, once per contact object that meets the spawner, so the number
    // of children is left open and only their presence is checked.
    Type(70)->onProcess = [](CKZObject* self, CKZObject*, CKZStage* s) {
        const ObjectPlacement child{79, self->m_nX, self->m_nY, 0, 0, 0, 0};
        s->ObjectGenerating(MAP_GAME, &child, 0);
    };
    // One step is not enough: nothing is in view before the first activation, so the spawner is
    // first processed in a later step.
    Step(3);
    EXPECT_FALSE(OfType(79).empty());
}

TEST_F(StageLoad, UnknownAndUndeclaredTypesEndTheGame) {
    Register(70, "spawner");
    Register(79, "child", CATEGORY_NEUTRAL);
    PartSpec unknown = Part();
    unknown.game.push_back(Placement{80, 200, 100});  // an id without a class
    // The death test runs the load in a child process, so the exit ends neither this test nor the
    // fixture's state for the second half.
    EXPECT_EXIT(Load(unknown), testing::ExitedWithCode(1), "object type 80 has no character class");

    PartSpec part = Part();
    part.game.push_back(Placement{70, 200, 100});
    // Leaves 79 out of the declared types although the spec of 70 names it. The load still
    // succeeds, because the placed type is declared; the error comes only when the spawn is tried.
    part.declareSpawns = false;
    Spec(70).spawns = {79};
    Load(part);
    Type(70)->onProcess = [](CKZObject* self, CKZObject*, CKZStage* s) {
        const ObjectPlacement child{79, self->m_nX, self->m_nY, 0, 0, 0, 0};
        s->ObjectGenerating(MAP_GAME, &child, 0);
    };
    // The exit comes from inside the hook's spawn, again in a child process, and needs the later
    // steps in which the spawner is in view.
    EXPECT_EXIT(Step(3), testing::ExitedWithCode(1), "object type 79 is not declared");
}

}  // namespace
