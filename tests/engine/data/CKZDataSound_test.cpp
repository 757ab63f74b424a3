// The game data and the sound: volumes of the settings reach registered players and the
// stage's sound list, and a player deleted while registered leaves the registry.
#include "engine/data/CKZData.h"
#include "engine/sound/CKZSoundResource.h"
#include "engine/sound/KZSound.h"
#include "engine/sound/OggStreamPlayer.h"
#include "platform/AudioProbe.h"
#include "tests/engine/sound/SoundFixture.h"

#include <memory>

namespace {

// Gives each test one piece of music, one wave and a stage sound list that names the wave as
// number 1, all written into the test folder before any object opens them.
class DataSound : public kztest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        std::string ogg, error;
        ASSERT_TRUE(datawriter::EncodeOggVorbis(datawriter::Tune(1.0, 44100, 2, 0), 2, 44100, ogg, error));
        WriteFile("Data/Media/ST01_PLAY.ogg", ogg);
        WriteConstantWave("Data/Media/hit.wav", {1, 16, 22050}, 1000, 2205);
        WriteFile("Data/Stage1/stage1.sxd", datawriter::SoundList({{1, "Data\\Media\\hit.wav"}}));
    }
    void TearDown() override {
        // Takes back a device setting made by a test, so that it does not carry over into the next
        // one.
        platform::test::SetAudioDeviceAvailable(-1);
        SoundWorld::TearDown();
    }
    std::unique_ptr<OggStreamPlayer> OpenMusic() {
        auto player = std::make_unique<OggStreamPlayer>();
        // A function that returns a value cannot use ASSERT, so a failed open is reported here and
        // the player is still returned.
        EXPECT_TRUE(player->Open(hwnd, "Data\\Media\\ST01_PLAY.ogg"));
        return player;
    }
    static LONG VolumeOf(OggStreamPlayer& p) {
        // DirectSound volumes run from -10000 to 0, so a leftover 1 shows that GetVolume stored
        // nothing.
        LONG v = 1;
        p.m_pBuffer->GetVolume(&v);
        return v;
    }
};

TEST_F(DataSound, ApplySoundVolumeFollowsTheGlobalsAndTheSwitches) {
    CKZData data;
    ASSERT_EQ(data.m_bSoundCard, 1);
    auto a = OpenMusic();
    auto b = OpenMusic();
    CKZSoundResource list;
    list.ReadSoundResourceFile(hwnd, "Data\\Stage1\\stage1.sxd");
    data.RegisterBGM(a.get());
    data.RegisterBGM(b.get());
    data.RegisterSoundResource(&list);

    struct Case {
        BYTE musicOn, effectsOn;
        int bgm, effect;
        LONG musicVolume, effectVolume;
    };
    // Music is (volume * 5 - 320) * 10 and effects are volume * 100 - 6400, in hundredths of a
    // decibel: 40 gives -1200 and 24 gives -4000. A switch that is off counts as volume 0, giving
    // -3200 or -6400 although the global stands at 64.
    const Case cases[] = {
        {1, 1, 40, 24, (40 * 5 - 320) * 10, 24 * 100 - 6400},
        {0, 1, 64, 64, -3200, 0},
        {1, 0, 64, 64, 0, -6400},
    };
    for (const Case& c : cases) {
        data.m_GameRecord.bMusicOn = c.musicOn;
        data.m_GameRecord.bEffectOn = c.effectsOn;
        g_nBgmVolume = c.bgm;
        g_nEffectVolume = c.effect;
        data.ApplySoundVolume();
        EXPECT_EQ(VolumeOf(*a), c.musicVolume);
        EXPECT_EQ(VolumeOf(*b), c.musicVolume);
        EXPECT_EQ(list.m_apSounds[0]->m_lVolume, c.effectVolume);
    }
    // Volume 1 is off: the players keep going but will not start again.
    data.m_GameRecord.bMusicOn = 1;
    g_nBgmVolume = 1;
    data.ApplySoundVolume();
    EXPECT_TRUE(a->m_bMuted);
    // Play must return false for a muted player, even when asked directly.
    EXPECT_FALSE(a->Play(true));
    // The list is declared after data and is destroyed first, so it is taken out by hand while it
    // still lives. The players need no such call, since their destruction removes them.
    data.UnregisterSoundResource(&list);
}

TEST_F(DataSound, APlayerDeletedWhileRegisteredLeavesTheRegistry) {
    CKZData data;
    auto kept = OpenMusic();
    auto dropped = OpenMusic();
    data.RegisterBGM(kept.get());
    data.RegisterBGM(dropped.get());
    // The address is kept for comparison and must not be followed once the player is deleted.
    OggStreamPlayer* const gone = dropped.get();
    dropped.reset();  // a scene script that forgot to unregister
    for (OggStreamPlayer* p : data.m_pBGM) EXPECT_NE(p, gone);
    data.m_GameRecord.bMusicOn = 1;
    g_nBgmVolume = 40;
    data.ApplySoundVolume();  // reaches only the living player
    EXPECT_EQ(VolumeOf(*kept), (40 * 5 - 320) * 10);

    // Unregistered the proper way, a player forgets the registry; so does one whose
    // registry goes first.
    data.UnregisterBGM(kept.get());
    EXPECT_EQ(kept->m_pRegistry, nullptr);
    auto outliving = OpenMusic();
    {
        // The inner block makes the registry die before the player. Its destructor has to clear
        // the player's back pointer, or the player would later report to an object that is gone.
        CKZData shortLived;
        shortLived.RegisterBGM(outliving.get());
        EXPECT_EQ(outliving->m_pRegistry, &shortLived);
    }
    EXPECT_EQ(outliving->m_pRegistry, nullptr);
}

TEST_F(DataSound, WithoutASoundCardNothingLoadsOrPlays) {
    // Has to come before the objects are built, because they take over m_bSoundCard when
    // constructed.
    platform::test::SetAudioDeviceAvailable(0);
    CKZData data;
    EXPECT_EQ(data.m_bSoundCard, 0);
    CKZSoundResource list;
    EXPECT_EQ(list.m_bSoundCard, 0);
    EXPECT_EQ(list.ReadSoundResourceFile(hwnd, "Data\\Stage1\\stage1.sxd"), 0);
    EXPECT_EQ(list.m_nCount, 0);
    // With no card the list stays empty, so playing number 1 or setting a volume has to pass
    // without touching a sound.
    list.MixerAddPlay(1, 64, 0);
    list.SetAllVolume(10);
    OggStreamPlayer player;
    EXPECT_FALSE(player.Open(hwnd, "Data\\Media\\ST01_PLAY.ogg"));
    data.RegisterBGM(&player);
    data.ApplySoundVolume();
    // Registration is refused without a card, so the slot stays null and ApplySoundVolume has no
    // player to reach.
    EXPECT_EQ(data.m_pBGM[0], nullptr);
    EXPECT_EQ(platform::audio::test::PlayingBuffers(), 0);
}

}  // namespace
