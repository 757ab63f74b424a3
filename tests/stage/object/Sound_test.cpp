// Sounds of objects: the sound of an action as it starts, and the sounds type classes play,
// through the stage's sound list.
#include "engine/sound/CKZSoundResource.h"
#include "engine/sound/KZSound.h"
#include "stage/world/CKZStage.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/stage/object/ObjectSupport.h"

#include <memory>

namespace {

using platform::audio::test::PlayingBuffers;

class ObjectSounds : public kztest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        WriteConstantWave("Data/Media/start.wav", {1, 16, 44100}, 1000, 44100);
        WriteConstantWave("Data/Media/boom.wav", {1, 16, 44100}, 3000, 44100);
        WriteFile("list.sxd", datawriter::SoundList({{1007, "Data\\Media\\start.wav"}, {1197, "Data\\Media\\boom.wav"}}));
        list = std::make_unique<CKZSoundResource>();  // made once the null sound device is in place
        ASSERT_EQ(list->ReadSoundResourceFile(hwnd, "list.sxd"), 1);
        stage.m_pSoundResource = list.get();
        WriteFile(datawriter::SpritePath("imp", 5), datawriter::SpriteFile(kztest::Frames(2, 100, 1007)));
        WriteFile(datawriter::SpritePath("imp", 3), datawriter::SpriteFile(kztest::Frames(2, 100, 0)));
        imp.LoadSpriteFiles("imp", CATEGORY_ENEMY, 0);
    }
    void TearDown() override {
        stage.m_pSoundResource = nullptr;
        SoundWorld::TearDown();
    }
    std::unique_ptr<CKZSoundResource> list;
    CKZStage stage;
    kztest::StubType imp{"imp", 9, CATEGORY_ENEMY};
};

TEST_F(ObjectSounds, AnActionsSoundPlaysWhenItStarts) {
    struct Case {
        int action;
        std::int16_t level;  // of the output afterwards; 0 silent
    };
    const Case cases[] = {{5, 1000}, {6, 1000}, {3, 0}, {4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        CKZObject o;
        o.m_pCharacter = &imp;
        o.m_pStage = &stage;
        o.m_bMayChange = 1;
        o.StartAction(c.action);
        EXPECT_EQ(PlayingBuffers(), c.level ? 1 : 0);
        EXPECT_EQ(Pull(1)[0], c.level);
        for (KZSound* s : list->m_apSounds) s->Stop();
    }
    CKZObject o;
    o.m_pStage = &stage;
    o.PlaySound(1197, 64, 0);
    EXPECT_EQ(Pull(1)[0], 3000);
    CKZObject alone;  // an object outside a stage plays nothing
    alone.PlaySound(1197, 64, 0);
    EXPECT_EQ(PlayingBuffers(), 1);
}

}  // namespace
