// Parts for the magic's tests: the three heroes on a floor (their Magic action ten frames long),
// and the spells with sprites long enough for the frames their code acts on, placed where the
// game's casts put them on the screen (the wave and the angel reach into the view from where
// they come, the strips of their backdrops cover it, the feathers start inside the area they
// fly in).
#pragma once

#include "objects/kit/TypeIds.h"
#include "stage/world/CKZCamera.h"
#include "tests/objects/heroes/HeroWorld.h"

#include <climits>

namespace kztest {

constexpr int kSpellFrameMs = 40;  // three world steps a frame
constexpr int kFloorY = 448;       // the top of the floor
constexpr int kHeroY = kFloorY - kHeroFeet;

// `count` frames `width` by `height` drawn from (offsetX, offsetY) of the position, the body
// and attack boxes the whole frame, centred on 64 by 64 (a spawn lands where it is placed) or
// on the given size.
inline datawriter::SpriteSpec SpellFrames(int count, int width, int height, int offsetX, int offsetY,
                                          int centreWidth = 64, int centreHeight = 64, char attack = 'A') {
    datawriter::SpriteSpec spec;
    for (int f = 0; f < count; ++f) {
        datawriter::SpriteFrameSpec frame;
        frame.width = width;
        frame.height = height;
        frame.offsetX = offsetX;
        frame.offsetY = offsetY;
        frame.centreWidth = centreWidth;
        frame.centreHeight = centreHeight;
        frame.duration = kSpellFrameMs;
        frame.attackLetter = attack;
        frame.attack = datawriter::SpriteBox{0, 0, width, height};
        frame.colour = static_cast<std::uint16_t>(0x3000 + f);
        spec.frames.push_back(frame);
    }
    return spec;
}
// `count` frames of 48 by 48 about the position.
inline datawriter::SpriteSpec SpellFrames(int count) { return SpellFrames(count, 48, 48, -24, -24); }

class MagicWorld : public HeroWorld {
protected:
    // The heroes and every spell with the sprites above.
    void UseSpells() {
        UseHeroes();
        struct Sprite {
            int id;
            datawriter::SpriteSpec spec;
        };
        const Sprite sprites[] = {
            // The chains' later members centred back up from below the screen, where the
            // earlier ones call them, onto the first member's place.
            {TYPE_TAVRO_SANDSTORM1, SpellFrames(4)},
            {TYPE_TAVRO_SANDSTORM2, SpellFrames(4, 48, 48, -24, -24, 204, 624)},
            {TYPE_TAVRO_SANDSTORM3, SpellFrames(4, 48, 48, -24, -24, 184, 464)},
            {TYPE_TAVRO_HUGEFLAME1, SpellFrames(12)},
            {TYPE_TAVRO_HUGEFLAME2, SpellFrames(4, 48, 48, -24, -24, 204, 624)},
            {TYPE_TAVRO_HUGEFLAME3, SpellFrames(6, 48, 48, -24, -24, 184, 464)},
            {TYPE_TAVRO_LIGHTNING, SpellFrames(12, 40, 400, -20, -390)},
            {TYPE_TAVRO_ICE1, SpellFrames(12)},
            // The wave from far right of its place, over the screen when it comes.
            {TYPE_TAVRO_WATER1, SpellFrames(4, 400, 200, -700, -300, 64, 64, 'X')},
            {TYPE_TAVRO_WATER_BACK, SpellFrames(1, 32, 480, 0, -460, 64, 64, 'X')},
            {TYPE_TAVRO_ANGELISCOMMING, SpellFrames(9, 64, 200, -32, -180, 64, 64, 'X')},
            {TYPE_TAVRO_ANGEL, SpellFrames(4, 100, 150, -150, -250, 64, 64, 'X')},
            {TYPE_TAVRO_ANGEL_BACK, SpellFrames(1, 704, 32, -740, 0, 64, 64, 'X')},
            {TYPE_BEXIL_DRAGON1, SpellFrames(5, 96, 64, -48, -32)},
            {TYPE_BEXIL_DRAGON2, SpellFrames(5, 96, 64, -48, -32)},
            {TYPE_BEXIL_DRAGON3, SpellFrames(12, 96, 64, -48, -32)},
            {TYPE_BEXIL_DRAGON4, SpellFrames(12, 96, 64, -48, -32)},
            {TYPE_DRAGON1_FIRE1, SpellFrames(5, 32, 32, -16, -16, 64, 64, 'X')},
            {TYPE_DRAGON2_FIRE1, SpellFrames(5, 32, 32, -16, -16, 64, 64, 'X')},
            {TYPE_DRAGON3_FIRE1, SpellFrames(5, 32, 32, -16, -16, 64, 64, 'X')},
            {TYPE_DRAGON4_FIRE1, SpellFrames(5, 32, 32, -16, -16, 64, 64, 'X')},
            {TYPE_DRAGON1_FIRE2, SpellFrames(8, 24, 24, -12, -12)},
            {TYPE_DRAGON2_FIRE2, SpellFrames(9, 24, 24, -12, -12)},
            {TYPE_DRAGON3_FIRE2, SpellFrames(15, 24, 24, -12, -12)},
            {TYPE_DRAGON4_FIRE2, SpellFrames(15, 24, 24, -12, -12)},
            {TYPE_SORRIN_GODBLESSYOU, SpellFrames(4, 48, 48, -24, -24, 64, 64, 'X')},
            {TYPE_SORRIN_STARTMAGIC, SpellFrames(8, 48, 48, -24, -24, 64, 64, 'X')},
        };
        for (const Sprite& s : sprites) {
            Use(s.id);
            Spec(s.id).sprite = s.spec;
        }
        // The drops and feathers start where they fly: the drops about the middle of the
        // screen, the feathers moved from below and right of the angel onto the screen.
        for (int id = TYPE_TAVRO_DROPWATER1; id <= TYPE_TAVRO_DROPWATER5; ++id) {
            Use(id);
            Spec(id).sprite = SpellFrames(2, 16, 16, -8, -8, 64, 64, 'X');
        }
        for (int id = TYPE_TAVRO_ANGELFEATHER1; id <= TYPE_TAVRO_ANGELFEATHER5; ++id) {
            Use(id);
            Spec(id).sprite = SpellFrames(2, 16, 16, -8, -8, 664, 624, 'X');
        }
    }

    // A floor part of stage part `number` with the spells, `hero` played by player 1 (the
    // others parked), with `magic` in the stock.
    PartSpec CastPart(int number, int hero, int magic = 3) {
        UseSpells();
        Record().nHero[0] = hero;
        Record().nHero[1] = hero == kTavro ? kBexil : kTavro;
        Record().nLives[0] = 9;
        Record().nLives[1] = -1;
        Record().nPlayers = 1;
        Record().nMagic[0] = magic;
        PartSpec part = FloorPart({}, 96, kHeroY);
        part.number = number;
        return part;
    }

    // How far a new object of `type` is moved from where it is spawned (on 32-pixel tiles).
    int CentringX(int type) {
        const datawriter::SpriteFrameSpec& f = Spec(type).sprite.frames.at(0);
        return 32 - f.centreWidth.value_or(f.width) / 2;
    }
    int CentringY(int type) {
        const datawriter::SpriteFrameSpec& f = Spec(type).sprite.frames.at(0);
        return 32 - f.centreHeight.value_or(f.height) / 2;
    }

    CKZCamera* Camera() { return stage->m_pCamera; }
    int Active(int type) {
        int n = 0;
        for (CKZObject* o : OfType(type)) n += o->m_bActive ? 1 : 0;
        return n;
    }
    bool Heard(int id) {
        const std::vector<int> ids = SoundIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    bool Hidden() { return stage->m_bHideLower && stage->m_bHideUpper; }
    bool Shown() { return !stage->m_bHideLower && !stage->m_bHideUpper; }
};

}  // namespace kztest
