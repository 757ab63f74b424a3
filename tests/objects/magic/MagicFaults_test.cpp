// What the magic must not do: leave a hero unable to cast for the rest of a part (an ice cast
// whose frames were skipped, a dragon left out of view), end the game over a part without a
// front map, follow an owner that is not there, leave the layers hidden after the water or the
// angel, swell a picture without end, or stop ticking when the clock wraps.
#include "engine/data/GameRecord.h"
#include "objects/kit/Contact.h"
#include "platform/Platform.h"
#include "tests/objects/magic/MagicWorld.h"

namespace {

using namespace kztest;

class MagicFaults : public MagicWorld {
protected:
    // Tavro's step once, in its Magic action at `frame`.
    void CastFrame(int frame) {
        CKZObject* hero = Hero1();
        hero->m_nAction = ACTION_MAGIC + 1;
        hero->m_nFrame = frame;
        Call(hero, hero);
    }
    // Plays `steps` steps of the part loaded, animated, `each` after every one.
    void Play(int steps, const std::function<void(int)>& each = nullptr) {
        for (int step = 1; step <= steps; ++step) {
            Step(1, {.animate = true});
            if (each) each(step);
        }
    }
    // The special key pressed for a step, once the hero has come down on the floor.
    void Cast() {
        Play(2);
        Hold(1, CMD_SPECIAL);
        Step(1, {.animate = true});
        Hold(1, 0);
    }
};

// The ice keeps the frame of its next wave in the casting flag: a wave whose frame a late
// drawing skipped comes in the next frame drawn, and the flag is cleared from frame 8 whatever
// came, or once the cast has ended without its frame 8.
TEST_F(MagicFaults, TheIceNeverLeavesItsHeroCasting) {
    Load(CastPart(5, kTavro));
    CKZObject* hero = Hero1();
    CastFrame(0);
    EXPECT_EQ(hero->m_bCasting, 2);
    const DWORD since = stage->CountList(MAP_GAME);
    CastFrame(3);  // frame 2 skipped
    EXPECT_EQ(Made(since, TYPE_TAVRO_ICE1), 8);
    EXPECT_EQ(hero->m_bCasting, 5);
    CastFrame(7);  // frames 5 and 6 skipped
    EXPECT_EQ(Made(since, TYPE_TAVRO_ICE1), 16);
    EXPECT_EQ(hero->m_bCasting, 9);
    hero->m_bOnce = 0;
    CastFrame(8);
    EXPECT_EQ(hero->m_bCasting, 0);

    // A cast that ended before its frame 8: the hero is free again outside the Magic action.
    CastFrame(0);
    hero->m_nAction = ACTION_READY + 1;
    Call(hero, hero);
    EXPECT_EQ(hero->m_bCasting, 0);
}

// The light that announces the angel comes on the game list: a part without a front map plays it.
TEST_F(MagicFaults, TheAngelComesInAPartWithoutAFrontMap) {
    PartSpec part = CastPart(13, kTavro);
    ASSERT_TRUE(part.front.empty());
    ASSERT_EQ(part.maps.count(MAP_FRONT), 0u);
    Load(part);
    Cast();
    Play(60);
    ASSERT_EQ(OfType(TYPE_TAVRO_ANGELISCOMMING).size(), 1u);
    EXPECT_EQ(Active(TYPE_TAVRO_ANGEL), 1);
}

// Spells placed by a part's file have no owner: a dragon without its hero goes, the wave and the
// angel play out and go with nobody to tell, the strips and the blessing go.
TEST_F(MagicFaults, SpellsWithoutAnOwner) {
    PartSpec part = CastPart(1, kTavro);
    part.game.push_back({TYPE_BEXIL_DRAGON1, 400, 250});
    part.game.push_back({TYPE_TAVRO_WATER1, 840, 430});
    part.game.push_back({TYPE_TAVRO_ANGEL, 600, 480});
    part.game.push_back({TYPE_TAVRO_WATER_BACK, 100, 460});
    part.game.push_back({TYPE_SORRIN_GODBLESSYOU, 300, 200});
    Load(part);
    Play(3);
    EXPECT_EQ(Active(TYPE_BEXIL_DRAGON1), 0);
    EXPECT_EQ(Active(TYPE_TAVRO_WATER_BACK), 0);
    EXPECT_EQ(Active(TYPE_SORRIN_GODBLESSYOU), 0);
    EXPECT_EQ(Active(TYPE_TAVRO_WATER1), 1);
    EXPECT_EQ(Active(TYPE_TAVRO_ANGEL), 1);
    EXPECT_TRUE(Hidden());
    OfType(TYPE_TAVRO_WATER1)[0]->m_nLife = 2;
    OfType(TYPE_TAVRO_ANGEL)[0]->m_nLife = 2;
    Play(20);
    EXPECT_EQ(Active(TYPE_TAVRO_WATER1), 0);
    EXPECT_EQ(Active(TYPE_TAVRO_ANGEL), 0);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Hero1()->m_bCasting, 0);
}

// Bexil's dragon ends the cast as it leaves; a dragon gone or left out of view cannot, so the
// hero does, and may cast again.
TEST_F(MagicFaults, BexilMayCastAgainWhenItsDragonIsGone) {
    struct Row {
        const char* name;
        std::function<void(CKZObject* dragon)> lose;
    };
    const Row rows[] = {
        {"left out of view", [](CKZObject* dragon) { dragon->m_nX += 3000; }},
        {"gone", [&](CKZObject* dragon) { stage->RemoveObject(dragon); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Load(CastPart(1, kBexil));
        Cast();
        Play(40);
        ASSERT_EQ(OfType(TYPE_BEXIL_DRAGON1).size(), 1u);
        CKZObject* dragon = OfType(TYPE_BEXIL_DRAGON1)[0];
        EXPECT_EQ(Hero1()->m_bCasting, 1);
        Play(20);
        EXPECT_EQ(Hero1()->m_bCasting, 1);  // while the dragon is with it
        r.lose(dragon);
        Play(3);  // its boxes follow it the next time it is looked at
        EXPECT_EQ(Hero1()->m_bCasting, 0);
        Cast();
        Play(40);
        EXPECT_EQ(OfType(TYPE_BEXIL_DRAGON1).size(), 2u);
        EXPECT_EQ(Record().nMagic[0], 1);
    }
}

// The water and the angel show the layers again when they go, also when the strips of their
// backdrop are gone before them.
TEST_F(MagicFaults, TheLayersComeBackWhenTheWaterOrTheAngelGoes) {
    struct Row {
        int part, spell, strip;
    };
    const Row rows[] = {{9, TYPE_TAVRO_WATER1, TYPE_TAVRO_WATER_BACK}, {13, TYPE_TAVRO_ANGEL, TYPE_TAVRO_ANGEL_BACK}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spell);
        Load(CastPart(r.part, kTavro));
        Cast();
        Play(60);
        ASSERT_EQ(Active(r.spell), 1);
        for (CKZObject* strip : OfType(r.strip)) stage->RemoveObject(strip);
        Play(3);
        EXPECT_TRUE(Hidden());
        OfType(r.spell)[0]->m_nLife = 2;
        Play(20);
        EXPECT_EQ(Active(r.spell), 0);
        EXPECT_TRUE(Shown());
    }
}

// Growing pictures stop at four times their size: a glowing puff that never reaches the frame
// that ends it, a drop or a feather that stays in the middle of the screen.
TEST_F(MagicFaults, GrowingPicturesStopGrowing) {
    PartSpec part = CastPart(1, kTavro);
    part.declared.insert(TYPE_PANG);
    Load(part);
    struct Row {
        int type;
        float from;
    };
    const Row rows[] = {{TYPE_PANG, 1.5f}, {TYPE_TAVRO_DROPWATER5, 0.0f}, {TYPE_TAVRO_ANGELFEATHER1, 0.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        CKZObject* o = Fresh(r.type, 300, 200);
        o->m_byFlag1 = 1;  // a glowing puff
        o->m_fScale = r.from;
        o->m_nFrame = 0;
        for (int step = 0; step < 200; ++step) {
            o->m_nX = o->m_nScreenX = 300;  // kept in the middle of the screen
            o->m_nY = o->m_nScreenY = 200;
            Call(o, Hero1());
        }
        EXPECT_EQ(o->m_bActive, 1);
        EXPECT_FLOAT_EQ(o->m_fScale, 4.0f);
    }
}

// The wave's and the angel's ticks go on across the wrap of the millisecond clock.
TEST_F(MagicFaults, TicksGoOnAcrossTheClocksWrap) {
    Load(CastPart(1, kTavro));
    platform::test::AdvanceClock(1000);
    for (int type : {TYPE_TAVRO_WATER1, TYPE_TAVRO_ANGEL}) {
        SCOPED_TRACE(type);
        CKZObject* o = Fresh(type, 600, 430);
        o->m_dwTypeField = 0xFFFFFFF0u;  // its last tick 16 ms before the wrap, about a second ago
        Call(o, Hero1());
        EXPECT_EQ(o->m_nLife, 99);
        EXPECT_EQ(o->m_dwTypeField, timeGetTime());
    }
}

}  // namespace
