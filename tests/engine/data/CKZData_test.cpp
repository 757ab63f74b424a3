/*
 * Takes the game data through its life on real files: reading and writing the settings text,
 * starting a new game, saving and loading slots, and holding pointers to sound objects. Start
 * builds a CKZData that reads Data/init.dat, and Stop deletes it, which writes the file back. A
 * settings test therefore prepares a file, calls Start, perhaps changes something, calls Stop and
 * compares the text. Volumes and gamma also live in globals that outlast a test, so the fixture
 * sets them anew each time.
 */
#include "engine/data/CKZData.h"
#include "engine/input/CKZDirectInput.h"
#include "engine/app/CKZEngine.h"
#include "engine/input/CKZInput.h"
#include "engine/app/Globals.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/AudioProbe.h"
#include "tests/support/GameWindow.h"
#include "tools/datawriter/SettingsWriter.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Keys = std::array<BYTE, KEYMAP_SIZE>;

// The keys are copied into a std::array so that EXPECT_EQ compares them by value; a raw array
// would compare as a pointer.
Keys DefaultKeys() {
    Keys k;
    std::memcpy(k.data(), CKZData::kDefaultKeyMap, k.size());
    return k;
}

Keys KeysOf(const GameRecord& r) {
    Keys k;
    std::memcpy(k.data(), r.KeyMap, k.size());
    return k;
}

class GameData : public kztest::GameWindow {
protected:
    // Prepares the input and the folders but no game data, so that a test can place its settings
    // file before Start reads it.
    void SetUp() override {
        GameWindow::SetUp();
        // An ASSERT that fails in the base class returns from the base SetUp alone, so this one
        // has to look for the failure itself.
        if (HasFatalFailure()) return;
        // These start values differ from the 48 that a missing or bad settings file gives, so a
        // read that leaves the volumes untouched is noticed.
        g_nBgmVolume = 64;
        g_nEffectVolume = 64;
        g_fGamma = 1.0f;
        // The game data reaches the input through its engine, and writing the settings fails
        // without it.
        engine.m_pInput = new CKZInput();
        engine.m_pInput->Initialize(&engine, nullptr, hwnd);
        std::filesystem::create_directories(Folder() + "/Data");
        std::filesystem::create_directories(Folder() + "/save");
    }
    void TearDown() override {
        engine.Destroy();  // the game data writes its file while the test folder is current
        platform::test::SetAudioDeviceAvailable(-1);
        GameWindow::TearDown();
    }

    // Deleting an earlier CKZData writes the settings file. A test that prepares a new file and
    // calls Start again without Stop would therefore have its values overwritten before Init reads
    // them.
    CKZData& Start() {
        delete engine.m_pData;
        engine.m_pData = new CKZData();
        engine.m_pData->Init(&engine);
        return *engine.m_pData;
    }
    // Ends the game data as the engine does at shutdown: its destructor writes the file.
    void Stop() {
        delete engine.m_pData;
        // Cleared so that neither Destroy in TearDown nor a later Start meets the deleted object.
        engine.m_pData = nullptr;
    }
    void WriteSettings(const datawriter::SettingsFile& s) { WriteFile("Data/init.dat", datawriter::SettingsText(s)); }
    std::string Settings() { return ReadFile("Data/init.dat"); }

    CKZEngine engine;
};

// ------------------------------------------------------------------ reading the settings file

struct SettingsCase {
    const char* name;
    // A function rather than a string, so the text is built when the row runs.
    std::function<std::string()> text;
    // The keys expected in the record after Start, which are the built-in ones if the file is
    // refused.
    Keys keys;
    int bgm, sfx;  // the globals the game starts with
    float gamma;
    int loaded;    // what the full read returns
};

// A file that differs from the built-in one in a few keys and all values.
datawriter::SettingsFile Custom() {
    // An index is the block times 7 plus the key: 11 is 1 * 7 + 4, Attack of player 1, and 20 is 2
    // * 7 + 6, Special of player 2.
    datawriter::SettingsFile s = datawriter::DefaultSettings();
    s.keys[0] = "W";             // one player, Up
    s.keys[11] = "NUM_0";        // player 1, Attack
    s.keys[20] = "RIGHT_SHIFT";  // player 2, Special
    s.gammaPercent = 85;
    s.bgm = 40;
    s.sfx = 60;
    return s;
}
Keys CustomKeys() {
    // The same three changes as in Custom, but as the bytes the record holds: the name "W" becomes
    // the lower-case 'w', and named keys become slot numbers. A key changed in one function must
    // be changed in the other.
    Keys k = DefaultKeys();
    k[KEYMAP_SINGLE * 7 + KEYMAP_UP] = 'w';
    k[KEYMAP_PLAYER1 * 7 + KEYMAP_ATTACK] = 162;
    k[KEYMAP_PLAYER2 * 7 + KEYMAP_SPECIAL] = 129;
    return k;
}

// Applies one change to a fresh copy of the custom settings, so a row differs from the accepted
// file in just what it names.
std::string With(std::function<void(datawriter::SettingsFile&)> change) {
    datawriter::SettingsFile s = Custom();
    change(s);
    return datawriter::SettingsText(s);
}

// The first `lines` lines of the custom file.
std::string FirstLines(int lines) {
    const std::string text = datawriter::SettingsText(Custom());
    std::size_t at = 0;
    // Steps past one newline each time. The count must not exceed the lines there are: a failed
    // find gives npos, and npos + 1 wraps to 0, which starts again at the top.
    for (int i = 0; i < lines; ++i) at = text.find('\n', at) + 1;
    return text.substr(0, at);
}

TEST_F(GameData, SettingsFilesReadAsATable) {
    const Keys custom = CustomKeys();
    const Keys defaults = DefaultKeys();
    // Some names stand at two slots, and the lookup returns the lower one. A key held as 94 is
    // written as "6" and so comes back as 54.
    Keys repeated = custom;
    repeated[KEYMAP_SINGLE * 7 + KEYMAP_ATTACK] = 34;  // S_APOSTROPHE stands at 34 and 39
    repeated[KEYMAP_SINGLE * 7 + KEYMAP_JUMP] = 47;    // SLASH at 47 and 63
    repeated[KEYMAP_SINGLE * 7 + KEYMAP_SPECIAL] = 54; // 6 at 54 and 94
    repeated[KEYMAP_PLAYER2 * 7 + KEYMAP_UP] = 96;     // GRAVE at 96 and 126
    // 300 characters are too long for a word of the file and 255 are still accepted; the rows
    // below use both lengths.
    const std::string longWord(300, 'K');
    const std::string longestWord(255, 'N');

    // Two kinds of bad input are told apart. A number out of range is replaced on its own: gamma
    // outside 0 to 200 becomes 1.0, a volume outside 0 to 64 becomes 48, and a volume from 0 to 31
    // is raised to 32. A missing line, an unknown key or a value that is no number refuses the
    // whole file, so that even keys already read give way to the defaults and the full read
    // returns 0.
    const SettingsCase cases[] = {
        {"the game's own file", [] { return With([](auto&) {}); }, custom, 40, 60, 0.85f, 1},
        {"written by the key tool", [] { return With([](auto& s) { s.toolLineNames = true; }); }, custom, 40, 60,
         0.85f, 1},
        {"every line named Player_Up",
         [] {
             std::string t = With([](auto& s) { s.toolLineNames = true; });
             // Gives the key lines one and the same name, which shows that keys are taken by their
             // position and not by the name before the equals sign. The inner loop ends because
             // "Player_Up" contains none of the names searched for.
             for (const char* n : {"Player_Dn", "Player_Left", "Player_Right", "Player_Attack", "Player_Jump",
                                   "Player_Special"})
                 for (std::size_t at; (at = t.find(n)) != std::string::npos;) t.replace(at, std::strlen(n), "Player_Up");
             return t;
         },
         custom, 40, 60, 0.85f, 1},
        {"LF-only lines", [] { return With([](auto& s) { s.crlf = false; }); }, custom, 40, 60, 0.85f, 1},
        {"names that stand twice read as the lower slot",
         [] {
             return With([](auto& s) {
                 s.keys[4] = "S_APOSTROPHE";
                 s.keys[5] = "SLASH";
                 s.keys[6] = "6";
                 s.keys[14] = "GRAVE";
             });
         },
         repeated, 40, 60, 0.85f, 1},
        {"a key name compared over twelve characters",
         [] { return With([](auto& s) { s.keys[0] = "S_APOSTROPHE_AND_MORE"; }); },
         [&] {
             Keys k = custom;
             // "S_APOSTROPHE" is exactly twelve characters long, so whatever follows it is not
             // compared and the name still finds slot 34.
             k[KEYMAP_SINGLE * 7 + KEYMAP_UP] = 34;
             return k;
         }(),
         40, 60, 0.85f, 1},
        {"MOUSE_LEFT is no key of the file", [] { return With([](auto& s) { s.keys[9] = "MOUSE_LEFT"; }); },
         defaults, 48, 48, 1.0f, 0},
        {"JOY_BUTN_0 is no key of the file", [] { return With([](auto& s) { s.keys[20] = "JOY_BUTN_0"; }); },
         defaults, 48, 48, 1.0f, 0},
        {"a key name of a zero byte names no slot",
         [] { return With([](auto& s) { s.keys[7] = std::string(1, '\0'); }); }, defaults, 48, 48, 1.0f, 0},
        {"gamma 250", [] { return With([](auto& s) { s.gammaPercent = 250; }); }, custom, 40, 60, 1.0f, 1},
        {"gamma -5", [] { return With([](auto& s) { s.gammaPercent = -5; }); }, custom, 40, 60, 1.0f, 1},
        {"gamma 0", [] { return With([](auto& s) { s.gammaPercent = 0; }); }, custom, 40, 60, 0.0f, 1},
        {"gamma 200", [] { return With([](auto& s) { s.gammaPercent = 200; }); }, custom, 40, 60, 2.0f, 1},
        {"gamma 201", [] { return With([](auto& s) { s.gammaPercent = 201; }); }, custom, 40, 60, 1.0f, 1},
        {"gamma beyond any integer",
         [] {
             std::string t = With([](auto&) {});
             // The 10 is the length of "GAMMA = 85", so the row depends on the custom gamma
             // staying 85; otherwise find returns npos and replace throws. Twenty digits exceed 64
             // bits, yet the value must count as out of range and not as unreadable.
             t.replace(t.find("GAMMA = 85"), 10, "GAMMA = 99999999999999999999");
             return t;
         },
         custom, 40, 60, 1.0f, 1},
        {"music 65 and effects -1", [] { return With([](auto& s) { s.bgm = 65, s.sfx = -1; }); }, custom, 48, 48,
         0.85f, 1},
        {"music 0 and effects 31 start at 32", [] { return With([](auto& s) { s.bgm = 0, s.sfx = 31; }); }, custom,
         32, 32, 0.85f, 1},
        {"music 64 and effects 32", [] { return With([](auto& s) { s.bgm = 64, s.sfx = 32; }); }, custom, 64, 32,
         0.85f, 1},
        {"an empty file", [] { return std::string(); }, defaults, 48, 48, 1.0f, 0},
        {"ends within the keys", [] { return FirstLines(11); }, defaults, 48, 48, 1.0f, 0},
        {"ends after the keys", [] { return FirstLines(22); }, defaults, 48, 48, 1.0f, 0},
        {"ends after the gamma line", [] { return FirstLines(24); }, defaults, 48, 48, 1.0f, 0},
        {"ends before the effect volume", [] { return FirstLines(26); }, defaults, 48, 48, 1.0f, 0},
        {"a 300-character key name",
         [longWord] { return With([&](auto& s) { s.keys[3] = longWord; }); }, defaults, 48, 48, 1.0f, 0},
        {"a 300-character line name",
         [longWord] {
             std::string t = With([](auto&) {});
             // The name before the equals sign is not compared, but it still has to fit into a
             // word; at 300 characters the file is refused.
             t.replace(t.find("Player1_Up"), 10, longWord);
             return t;
         },
         defaults, 48, 48, 1.0f, 0},
        {"a 255-character line name is still a word",
         [longestWord] {
             std::string t = With([](auto&) {});
             // At 255 characters the same replacement leaves the file readable, which fixes the
             // limit from the other side.
             t.replace(t.find("Player1_Up"), 10, longestWord);
             return t;
         },
         custom, 40, 60, 0.85f, 1},
        {"a value that is no number",
         [] {
             std::string t = With([](auto&) {});
             // Unlike 65 or -1, a word in place of the number refuses the whole file, so the valid
             // custom keys and gamma are lost with it.
             t.replace(t.find("BGM = 40"), 8, "BGM = loud");
             return t;
         },
         defaults, 48, 48, 1.0f, 0},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("Data/init.dat", c.text());
        // Init does the reading, so the record and the globals are compared without any further
        // call.
        CKZData& data = Start();
        EXPECT_EQ(KeysOf(data.m_GameRecord), c.keys);
        EXPECT_EQ(g_nBgmVolume, c.bgm);
        EXPECT_EQ(g_nEffectVolume, c.sfx);
        EXPECT_EQ(data.m_GameRecord.nBgmVolume, c.bgm);
        EXPECT_EQ(data.m_GameRecord.nEffectVolume, c.sfx);
        EXPECT_FLOAT_EQ(g_fGamma, c.gamma);
        EXPECT_FLOAT_EQ(data.m_GameRecord.fGamma, c.gamma);
        EXPECT_EQ(data.m_GameRecord.bMusicOn, 1);
        EXPECT_EQ(data.m_GameRecord.bEffectOn, 1);
        // The return value needs a second read. It goes into a scratch record swapped in for the
        // call, and the second swap brings the real record back.
        GameRecord scratch{};
        scratch.fGamma = 0.5f;
        std::swap(scratch, data.m_GameRecord);
        EXPECT_EQ(data.LoadInitData(0), c.loaded);
        std::swap(scratch, data.m_GameRecord);
        // With no engine the destructor cannot reach the input and so writes no file.
        engine.m_pData->m_pEngine = nullptr;  // nothing to write for this row
        Stop();
    }
}

TEST_F(GameData, NoSettingsFileStartsWithTheDefaults) {
    CKZData& data = Start();
    EXPECT_EQ(KeysOf(data.m_GameRecord), DefaultKeys());
    // The fixture had set 64, so 48 shows that Init assigns the global even when there is no file.
    EXPECT_EQ(g_nBgmVolume, 48);
    EXPECT_EQ(g_nEffectVolume, 48);
    EXPECT_FLOAT_EQ(g_fGamma, 1.0f);
}

TEST_F(GameData, AKeysOnlyReloadTakesTheKeysAndLeavesTheValues) {
    WriteSettings(datawriter::DefaultSettings());
    CKZData& data = Start();
    // 50 stands neither in the default file nor in the custom one, so it can survive only if the
    // reload leaves the volume alone.
    data.m_GameRecord.nBgmVolume = 50;
    WriteSettings(Custom());
    EXPECT_EQ(data.LoadInitData(1), 1);
    EXPECT_EQ(KeysOf(data.m_GameRecord), CustomKeys());
    EXPECT_EQ(data.m_GameRecord.nBgmVolume, 50);
    // The file on disk now says 85 percent, while the record keeps the 100 percent read at the
    // start.
    EXPECT_FLOAT_EQ(data.m_GameRecord.fGamma, 1.0f);
}

TEST_F(GameData, AKeysOnlyReloadStopsAtAnUnknownKeyWithTheEarlierKeysTaken) {
    CKZData& data = Start();
    datawriter::SettingsFile s = Custom();
    s.keys[0] = "Q";           // one player, Up: taken
    s.keys[2] = "MOUSE_LEFT";  // stops here
    s.keys[3] = "Z";           // one player, Right: never reached
    WriteSettings(s);
    // A keys-only reload stores each key as it is read. When it fails at index 2 it returns 0,
    // with 'q' already in the record and the later keys, the custom ones at 11 and 20 among them,
    // untouched.
    EXPECT_EQ(data.LoadInitData(1), 0);
    Keys expected = DefaultKeys();
    expected[KEYMAP_UP] = 'q';
    EXPECT_EQ(KeysOf(data.m_GameRecord), expected);
}

// ------------------------------------------------------------------ writing the settings file

TEST_F(GameData, TheGameWritesItsOwnFormat) {
    WriteSettings(Custom());
    Start();
    Stop();
    datawriter::SettingsFile expected = Custom();
    // 40 and 60 lie within 32 to 64, so reading does not raise them and they are written back
    // unchanged.
    expected.bgm = 40;
    expected.sfx = 60;
    EXPECT_EQ(Settings(), datawriter::SettingsText(expected));
}

TEST_F(GameData, EveryGammaPercentageSurvivesARoundTrip) {
    // The file holds whole percents and the game a float, so writing has to round. 0.29f is
    // slightly less than 0.29, and cutting off the fraction could turn 29 into 28.
    for (int percent = 0; percent <= 200; ++percent) {
        datawriter::SettingsFile s = Custom();
        s.gammaPercent = percent;
        WriteSettings(s);
        Start();
        Stop();
        // The line ends belong to the search, or "GAMMA = 1" would also be found within "GAMMA =
        // 100".
        EXPECT_NE(Settings().find("\r\nGAMMA = " + std::to_string(percent) + "\r\n"), std::string::npos) << percent;
    }
}

TEST_F(GameData, EveryVolumeSurvivesARoundTrip) {
    for (int volume = 0; volume <= 64; ++volume) {
        datawriter::SettingsFile s = Custom();
        s.bgm = volume;
        s.sfx = 64 - volume;
        WriteSettings(s);
        CKZData& data = Start();
        // Reading raises a quiet volume: with 10 in the file the game starts at 32.
        EXPECT_EQ(data.m_GameRecord.nBgmVolume, std::max(volume, 32));
        // As the options screen leaves them:
        g_nBgmVolume = volume;
        // The writer takes the globals as they stand and does not raise them, so for volume 10 the
        // file must say 10 for the music and 54 for the effects.
        g_nEffectVolume = 64 - volume;
        Stop();
        const std::string text = Settings();
        EXPECT_NE(text.find("\r\nBGM = " + std::to_string(volume) + "\r\n"), std::string::npos) << volume;
        EXPECT_NE(text.find("\r\nSFX = " + std::to_string(64 - volume) + "\r\n"), std::string::npos) << volume;
    }
}

// At the end the keys are read from the file once more before it is written, while everything else
// comes from the running game.
TEST_F(GameData, KeysChangedByTheKeyToolWhileTheGameRunsAreKeptAtTheEnd) {
    WriteSettings(datawriter::DefaultSettings());
    Start();
    datawriter::SettingsFile tool = Custom();
    tool.toolLineNames = true;
    tool.gammaPercent = 50;
    tool.bgm = tool.sfx = 54;
    WriteSettings(tool);
    g_nBgmVolume = 20;  // the options screen's
    Stop();
    datawriter::SettingsFile expected = Custom();  // the tool's keys with the game's names and values
    // 100 and 48 are what the game read at the start and 20 is its current global, so the tool's
    // 50 and 54 are lost. The lines also go back to the game's own names.
    expected.gammaPercent = 100;
    expected.bgm = 20;
    expected.sfx = 48;
    EXPECT_EQ(Settings(), datawriter::SettingsText(expected));
}

TEST_F(GameData, KeysInMemoryAreWrittenWhenTheFileCannotBeReadAtTheEnd) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"file removed", [this] { std::filesystem::remove(Folder() + "/Data/init.dat"); }},
        {"unknown key", [this] {
             // The default file has another key at index 0 than the custom "W" and fails only at
             // index 4. The expected "W" shows that keys read before the failure are not kept at
             // the end, unlike after a direct LoadInitData(1).
             datawriter::SettingsFile s = datawriter::DefaultSettings();
             s.keys[4] = "MOUSE_LEFT";
             WriteSettings(s);
         }},
        {"file cut short", [this] { WriteFile("Data/init.dat", "[INPUT]\r\nPlayer_Up\t= W\r\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(Custom());
        Start();
        // The file must be spoiled after Start has read it and before Stop reads the keys again.
        c.spoil();
        Stop();
        datawriter::SettingsFile expected = Custom();
        EXPECT_EQ(Settings(), datawriter::SettingsText(expected));
    }
}

TEST_F(GameData, ASavedGamesKeysGiveWayToTheFileAtTheEnd) {
    WriteSettings(Custom());
    CKZData& data = Start();
    datawriter::SaveSlot slot;
    // LoadSlot replaces the record together with its key map, so 'z' is in memory when Stop runs.
    // The file can still be read, and its keys win.
    slot.keyMap[0] = 'z';
    // The temporary returned by SaveSlotBytes lives until the end of the full expression, so its
    // data pointer stays valid while the string copies from it.
    WriteFile("save/save01.sav", std::string(reinterpret_cast<const char*>(datawriter::SaveSlotBytes(slot).data()),
                                             GAME_RECORD_SIZE));
    ASSERT_EQ(CKZData::LoadSlot(1, &data.m_GameRecord), 1);
    Stop();
    EXPECT_EQ(Settings(), datawriter::SettingsText(Custom()));
}

TEST_F(GameData, WritingWithoutADataFolderFailsAndLeavesNothing) {
    CKZData& data = Start();
    std::filesystem::remove_all(Folder() + "/Data");
    EXPECT_EQ(data.SaveInitData(), 0);
    // The destructor tries to write once more, and this attempt must not create the folder either.
    Stop();
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/Data"));
}

TEST_F(GameData, WritingWithoutAnInputDeviceFailsAndLeavesTheFile) {
    WriteSettings(Custom());
    CKZData& data = Start();
    // Cutting off the engine also cuts off the input. The save has to notice this before it opens
    // the file, or the old text would be lost.
    data.m_pEngine = nullptr;
    g_nBgmVolume = 10;
    EXPECT_EQ(data.SaveInitData(), 0);
    EXPECT_EQ(Settings(), datawriter::SettingsText(Custom()));
}

TEST_F(GameData, TheEngineWritesTheSettingsAtShutdownWithoutAStage) {
    // TearDown calls Destroy on this engine again, so Destroy has to work on an engine that is
    // already empty.
    engine.Destroy();  // a whole engine of its own below
    CKZEngine whole;
    whole.Init(nullptr, nullptr, hwnd, 640, 480, 16, 0, 0);
    ASSERT_NE(whole.m_pInput, nullptr);
    ASSERT_NE(whole.m_pData, nullptr);
    EXPECT_EQ(whole.m_pData->m_pEngine, &whole);
    whole.Destroy();
    // There was no settings file, so Init started from the defaults and shutdown alone created the
    // file from them.
    EXPECT_EQ(Settings(), datawriter::SettingsText(datawriter::DefaultSettings()));
}

// ------------------------------------------------------------------ new game

TEST_F(GameData, ResetGameDataSetsTheNewGameValuesAndKeepsTheSettings) {
    CKZData& data = Start();
    GameRecord& r = data.m_GameRecord;
    // Every byte gets the same odd value, so a field that the reset misses shows up as 0x5A, and a
    // kept field can be told from a cleared one.
    std::memset(&r, 0x5A, sizeof r);
    r.fGamma = 0.25f;
    data.ResetGameData();
    EXPECT_EQ(r.nHero[0], 1);
    EXPECT_EQ(r.nHero[1], 3);
    EXPECT_EQ(r.nPlayers, 1);
    EXPECT_EQ(r.nReserved80[0], 1);
    EXPECT_EQ(r.nReserved80[1], 1);
    EXPECT_EQ(r.nReserved88[0], 7);
    EXPECT_EQ(r.nReserved88[1], 7);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(r.nLives[p], 9);
        EXPECT_EQ(r.nGold[p], 0);
        EXPECT_EQ(r.nSilver[p], 0);
        EXPECT_EQ(r.nMagic[p], 3);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(r.nRescued[p][k], 0);
    }
    for (BYTE b : r.reserved160) EXPECT_EQ(b, 0);
    EXPECT_EQ(r.nStage, 1);
    // kept
    EXPECT_EQ(r.bMusicOn, 0x5A);
    // A kept int shows the fill byte four times over.
    EXPECT_EQ(r.nBgmVolume, 0x5A5A5A5A);
    EXPECT_FLOAT_EQ(r.fGamma, 0.25f);
    EXPECT_EQ(r.KeyMap[0], 0x5A);
    // The reserved fields are not treated alike: reserved160 is cleared and reserved104 is kept.
    EXPECT_EQ(r.reserved104[0], 0x5A);
}

// ------------------------------------------------------------------ save slots

GameRecord Distinct() {
    GameRecord r{};
    auto* bytes = reinterpret_cast<BYTE*>(&r);
    // 7 is odd, so the values do not repeat within 256 bytes, and a field stored at the wrong
    // offset shows up.
    for (std::size_t i = 0; i < sizeof r; ++i) bytes[i] = static_cast<BYTE>(i * 7 + 1);
    // Loading replaces key bytes that name no slot, so the pattern would not survive a round trip
    // here; real keys do.
    std::memcpy(r.KeyMap, CKZData::kDefaultKeyMap, KEYMAP_SIZE);
    r.fGamma = 1.5f;
    r.nLives[1] = -1;
    r.nStage = 0x01020304;
    r.nRescued[1][2] = 0x0A0B0C0D;
    return r;
}

// Fixes the layout of the save file by its offsets, so that a changed struct or byte order is
// noticed.
TEST_F(GameData, ASaveSlotIsTheRecordByteForByteLittleEndian) {
    CKZData& data = Start();
    data.m_GameRecord = Distinct();
    ASSERT_EQ(data.SaveSlot(2), 1);
    const std::string file = ReadFile("save/save02.sav");
    ASSERT_EQ(file.size(), GAME_RECORD_SIZE);
    auto at = [&](std::size_t offset, std::vector<int> bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(static_cast<unsigned char>(file[offset + i]), bytes[i]) << "offset " << offset + i;
    };
    // 1.5f is 0x3FC00000, stored with its lowest byte first.
    at(12, {0x00, 0x00, 0xC0, 0x3F});  // 1.5f
    at(48, {130, 132, 32, 136});
    // nLives[1] is -1, which is four bytes of 0xFF.
    at(100, {0xFF, 0xFF, 0xFF, 0xFF});
    at(156, {0x0D, 0x0C, 0x0B, 0x0A});
    // nStage is 0x01020304, so its lowest byte, 04, comes first.
    at(184, {0x04, 0x03, 0x02, 0x01});
    at(2, {2 * 7 + 1, 3 * 7 + 1});  // reserved bytes go as they are

    GameRecord back{};
    ASSERT_EQ(CKZData::LoadSlot(2, &back), 1);
    // Both records are compared in their file form, which leaves out any padding the struct may
    // have in memory.
    BYTE a[GAME_RECORD_SIZE], b[GAME_RECORD_SIZE];
    GameRecordToBytes(data.m_GameRecord, a);
    GameRecordToBytes(back, b);
    EXPECT_EQ(std::memcmp(a, b, GAME_RECORD_SIZE), 0);
}

TEST_F(GameData, ASlotWrittenByTheDataWriterReadsBack) {
    datawriter::SaveSlot slot;
    slot.players = 2;
    slot.hero[0] = 2;
    slot.lives[1] = 4;
    slot.gold[1] = 777;
    slot.rescued[0][1] = 5;
    slot.gamma = 0.75f;
    slot.stage = 12;
    const auto bytes = datawriter::SaveSlotBytes(slot);
    WriteFile("save/save03.sav", std::string(bytes.begin(), bytes.end()));
    GameRecord r{};
    ASSERT_EQ(CKZData::LoadSlot(3, &r), 1);
    EXPECT_EQ(r.nPlayers, 2);
    EXPECT_EQ(r.nHero[0], 2);
    // hero[1] was not set above, so this is the writer's own default, the same 3 that a new game
    // gives.
    EXPECT_EQ(r.nHero[1], 3);
    EXPECT_EQ(r.nLives[1], 4);
    EXPECT_EQ(r.nGold[1], 777);
    EXPECT_EQ(r.nRescued[0][RESCUE_WOMEN], 5);
    EXPECT_FLOAT_EQ(r.fGamma, 0.75f);
    EXPECT_EQ(r.nStage, 12);
    EXPECT_EQ(KeysOf(r), DefaultKeys());
}

// LoadSlot must not touch the caller's record until a whole record has been read, since a caller
// may pass the running game's own record.
TEST_F(GameData, SlotsThatCannotBeLoadedLeaveTheBufferAlone) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"missing file", [] {}},
        {"one byte short", [this] { WriteFile("save/save01.sav", std::string(GAME_RECORD_SIZE - 1, '\x07')); }},
        {"empty file", [this] { WriteFile("save/save01.sav", ""); }},
        {"a folder in its place", [this] { std::filesystem::create_directories(Folder() + "/save/save01.sav"); }},
        {"no save folder", [this] { std::filesystem::remove_all(Folder() + "/save"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty save folder, because the row before it may have left a
        // file, a folder in the file's place or no save folder at all.
        std::filesystem::remove_all(Folder() + "/save");
        std::filesystem::create_directories(Folder() + "/save");
        c.make();
        GameRecord r = Distinct();
        EXPECT_EQ(CKZData::LoadSlot(1, &r), 0);
        BYTE a[GAME_RECORD_SIZE], b[GAME_RECORD_SIZE];
        GameRecordToBytes(r, a);
        // A fresh Distinct() serves as the reference, so even one changed byte in the buffer is
        // found.
        GameRecordToBytes(Distinct(), b);
        EXPECT_EQ(std::memcmp(a, b, GAME_RECORD_SIZE), 0);
    }
    EXPECT_EQ(CKZData::LoadSlot(1, nullptr), 0);
}

TEST_F(GameData, ALongerSlotFileGivesItsFirstRecord) {
    // The 12 extra bytes must be ignored, the 99 included. Byte 184 is the lowest byte of nStage,
    // so 7 followed by zeros reads as stage 7.
    std::string bytes(GAME_RECORD_SIZE + 12, '\0');
    bytes[184] = 7;
    bytes[GAME_RECORD_SIZE] = 99;
    WriteFile("save/save01.sav", bytes);
    GameRecord r{};
    ASSERT_EQ(CKZData::LoadSlot(1, &r), 1);
    EXPECT_EQ(r.nStage, 7);
}

TEST_F(GameData, KeyBytesThatNameNoSlotAreReplacedByTheBuiltInKeys) {
    datawriter::SaveSlot slot;
    slot.keyMap[0] = 200;  // no name
    slot.keyMap[1] = 5;    // no name
    slot.keyMap[2] = 255;  // no name
    slot.keyMap[3] = 33;   // "S_1": named, though no key sets it
    slot.keyMap[4] = 0;    // "NULL"
    const auto bytes = datawriter::SaveSlotBytes(slot);
    WriteFile("save/save01.sav", std::string(bytes.begin(), bytes.end()));
    GameRecord r{};
    ASSERT_EQ(CKZData::LoadSlot(1, &r), 1);
    // Replacement works key by key: the first three fall back to the built-in keys, while 33 and 0
    // stay because they have names, even if odd ones.
    Keys expected = DefaultKeys();
    expected[3] = 33;
    expected[4] = 0;
    EXPECT_EQ(KeysOf(r), expected);
}

TEST_F(GameData, SavesThatCannotBeWrittenFailAndLeaveNoPartialFile) {
    CKZData& data = Start();
    std::filesystem::remove_all(Folder() + "/save");
    // The save folder has to exist beforehand; a save does not create it.
    EXPECT_EQ(data.SaveSlot(1), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder() + "/save"));

    // A folder under the slot's file name makes the write fail even though the save folder itself
    // is open.
    std::filesystem::create_directories(Folder() + "/save/save02.sav");  // cannot be replaced
    EXPECT_EQ(data.SaveSlot(2), 0);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(Folder() + "/save"))
        left.push_back(e.path().filename().string());
    // The folder that stood there is still the sole entry, so no temporary file was left beside
    // it.
    EXPECT_EQ(left, std::vector<std::string>{"save02.sav"});
}

TEST_F(GameData, ReadOnlyFilesStayAsTheyAreAndClosedFoldersStillTakeTheirFiles) {
    namespace fs = std::filesystem;
    WriteSettings(Custom());
    CKZData& data = Start();
    // Makes the record differ from what the old files hold, so that a successful save can be
    // recognised.
    data.m_GameRecord.nGold[0] = 1234;
    // Both get 20 because the settings are written from the global and the slot from the record.
    // This also keeps the record bytes taken below valid for every row.
    g_nBgmVolume = data.m_GameRecord.nBgmVolume = 20;  // as the options screen left it
    datawriter::SettingsFile settings = Custom();
    settings.bgm = 20;
    BYTE record[GAME_RECORD_SIZE];
    GameRecordToBytes(data.m_GameRecord, record);
    // A filler of the right size; it is compared but not loaded.
    const std::string oldSlot(GAME_RECORD_SIZE, '\x07');
    const std::string newSlot(reinterpret_cast<const char*>(record), GAME_RECORD_SIZE);
    const std::string oldSettings = Settings();
    const std::string newSettings = datawriter::SettingsText(settings);

    struct Case {
        const char* name;
        bool slot;  // save slot 1, else the settings file
        bool readOnlyFile, closedFolder;
        int result;
    };
    // A read-only file has to refuse the save even in an open folder, where replacing it by
    // renaming would be possible. A writable file in a closed folder has to be written all the
    // same, though no new file can be made beside it.
    const Case cases[] = {
        {"a read-only save slot", true, true, false, 0},
        {"a read-only settings file", false, true, false, 0},
        {"a read-only save slot in a closed folder", true, true, true, 0},
        {"a save slot in a folder closed to new files", true, false, true, 1},
        {"the settings in a folder closed to new files", false, false, true, 1},
    };
    // Root passes over permission bits, so the refusals can be seen only as an ordinary user.
    AsUserWithoutRoot([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string file = c.slot ? "save/save01.sav" : "Data/init.dat";
            const std::string& before = c.slot ? oldSlot : oldSettings;
            const fs::path path = fs::path(Folder()) / file;
            // The folder is opened first so that the file can be created, and it may be closed
            // again only after the file and its permissions are in place.
            fs::permissions(path.parent_path(), fs::perms::owner_all);
            WriteFile(file, before);
            fs::permissions(path, c.readOnlyFile ? fs::perms::owner_read : fs::perms::owner_read | fs::perms::owner_write);
            // Read and execute without write lets files in the folder be listed and opened but not
            // added, renamed or removed.
            if (c.closedFolder) fs::permissions(path.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);

            EXPECT_EQ(c.slot ? data.SaveSlot(1) : data.SaveInitData(), c.result);
            EXPECT_EQ(ReadFile(file), c.result ? (c.slot ? newSlot : newSettings) : before);
            // Just the file itself may remain, so a helper file left behind by a failed or
            // successful save would be counted here.
            EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
            // Restored within the row, so the next row and the removal of the test folder can
            // work. The checks above are EXPECTs, which do not return early, so this is reached
            // after a failed check too.
            fs::permissions(path.parent_path(), fs::perms::owner_all);
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        }
    });
}

// ------------------------------------------------------------------ sound registry

TEST_F(GameData, WithoutASoundCardNothingIsRegistered) {
    CKZData& data = Start();
    ASSERT_EQ(data.m_bSoundCard, 0);  // headless
    OggStreamPlayer player;
    alignas(8) char list[8];
    data.RegisterBGM(&player);
    // The list is no real object, just eight bytes with an address, so registering must not look
    // into it.
    data.RegisterSoundResource(reinterpret_cast<CKZSoundResource*>(list));
    for (auto* p : data.m_pBGM) EXPECT_EQ(p, nullptr);
    EXPECT_EQ(data.m_pSoundResource, nullptr);
}

TEST_F(GameData, TheRegistryHoldsFourPlayersAndOneSoundList) {
    // Set before Start, because the game data takes the device's state when it is built.
    platform::test::SetAudioDeviceAvailable(1);
    CKZData& data = Start();
    ASSERT_EQ(data.m_bSoundCard, 1);
    // Registering tells a player where it is held, so the players are real ones.
    OggStreamPlayer players[6];
    // The players die at the end of the test, before TearDown deletes the game data, and leave the
    // registry on their own.
    OggStreamPlayer* p[6];
    for (int i = 0; i < 6; ++i) p[i] = &players[i];
    alignas(8) char objects[7][8];
    // The fifth call is dropped without an error, so a caller is not told that its player will get
    // no volume changes.
    for (int i = 0; i < 5; ++i) data.RegisterBGM(p[i]);  // the fifth finds no room
    EXPECT_EQ(std::vector<OggStreamPlayer*>(data.m_pBGM, data.m_pBGM + 4),
              (std::vector<OggStreamPlayer*>{p[0], p[1], p[2], p[3]}));
    // Removing a player empties its slot without moving the others, so the next one registered
    // lands at index 1 and the order becomes 0, 4, 2, 3.
    data.UnregisterBGM(p[1]);
    data.UnregisterBGM(p[5]);  // never registered
    data.RegisterBGM(p[4]);
    EXPECT_EQ(std::vector<OggStreamPlayer*>(data.m_pBGM, data.m_pBGM + 4),
              (std::vector<OggStreamPlayer*>{p[0], p[4], p[2], p[3]}));

    // Bare addresses are enough for the sound list, which the registry stores and compares but
    // does not follow here. Both are out again before the game data is deleted.
    auto* first = reinterpret_cast<CKZSoundResource*>(objects[5]);
    auto* second = reinterpret_cast<CKZSoundResource*>(objects[6]);
    data.RegisterSoundResource(first);
    data.RegisterSoundResource(second);  // the first is kept
    EXPECT_EQ(data.m_pSoundResource, first);
    // Unregistering a list that is not the one held must change nothing, or a stage could throw
    // out another's sounds.
    data.UnregisterSoundResource(second);
    EXPECT_EQ(data.m_pSoundResource, first);
    data.UnregisterSoundResource(first);
    EXPECT_EQ(data.m_pSoundResource, nullptr);
}

}  // namespace
