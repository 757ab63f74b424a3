// Parts for the heroes' tests: the three game heroes with sprites whose frames the tests count
// on (every frame a body box; Sorrin's blows with an attack box), short frames so that an
// animation moves on every few world steps, and a landing floor along the bottom.
#pragma once

#include "objects/heroes/HeroTraits.h"
#include "tests/objects/support/TypeHarness.h"

namespace kztest {

constexpr int kTavro = 1, kBexil = 2, kSorrin = 3;
constexpr int kHeroFrameMs = 28;  // a frame lasts two or three world steps
constexpr int kSpawnCentre = 8;   // a 48-pixel test sprite spawned at x lands at x + 32 - 24
constexpr int kHeroAboveY = 16;   // a hero's frame begins this far above its y
constexpr int kHeroFeet = 184;    // and its feet are this far below it

// `count` hero frames as tall as the game's heroes: 32 by 184 pixels from 16 above the hero's y
// (the body box 16 pixels deeper once loaded: the feet at y + 184), so that shots leave the
// hero at its chest and a hero held at the bottom edge of the view is still in it; a body and
// no attack box, frames from..to with `attackLetters`.
inline datawriter::SpriteSpec HeroFrames(int count, int from = -1, int to = -1, const char* attackLetters = "BA") {
    datawriter::SpriteSpec spec;
    for (int f = 0; f < count; ++f) {
        datawriter::SpriteFrameSpec frame;
        frame.width = 32;
        frame.height = kHeroFeet + kHeroAboveY - 16;
        frame.offsetY = -kHeroAboveY;
        frame.centreHeight = 64;  // placed where the placement says (no centring up or down)
        frame.duration = kHeroFrameMs;
        const bool attacks = f >= from && f <= to;
        frame.bodyLetter = attacks ? attackLetters[0] : 'B';
        frame.attackLetter = attacks ? attackLetters[1] : 'X';
        frame.attack = datawriter::SpriteBox{0, 0, 32, frame.height};
        frame.colour = static_cast<std::uint16_t>(0x2000 + f);
        spec.frames.push_back(frame);
    }
    return spec;
}

class HeroWorld : public TypeHarness {
protected:
    // The three heroes, declared with their spawns, with frames per action: Attack 5 (Sorrin's
    // frames 2 and 3 strike), Move 4, Ready 2, Magic 10, Jump 8, Death 5, Jump Attack 4, the
    // hurts 3.
    void UseHeroes() {
        for (int id : {kTavro, kBexil, kSorrin}) {
            Use(id);
            auto& actions = Spec(id).actions;
            actions[2] = id == kSorrin ? HeroFrames(5, 2, 3) : HeroFrames(5);
            actions[4] = HeroFrames(4);
            actions[6] = HeroFrames(2);
            actions[8] = HeroFrames(10);
            actions[10] = actions[28] = actions[32] = HeroFrames(3);
            actions[12] = HeroFrames(8);
            actions[14] = HeroFrames(5);
            actions[30] = HeroFrames(4);
        }
    }

    // `columns` x `rows` cells with a landing floor along the bottom row ('=' in `rows`, which
    // may be given), the three heroes placed from (x, y).
    PartSpec FloorPart(std::vector<std::string> rows = {}, std::int32_t x = 96, std::int32_t y = 300) {
        UseHeroes();
        PartSpec part;
        part.rows = rows.empty() ? std::vector<std::string>(14, std::string(40, '.')) : rows;
        if (rows.empty()) part.rows.push_back(std::string(40, '='));
        part.legend['='] = Floor();
        for (int id : {kTavro, kBexil, kSorrin})
            part.game.push_back({static_cast<std::uint32_t>(id), x + 64 * (id - 1), y});
        return part;
    }

    CKZObject* Hero1() { return stage->m_pHero1; }
    CKZObject* Hero2() { return stage->m_pHero2; }
    // The objects of a type spawned since the game list held `since` objects.
    int Made(DWORD since, int type) { return static_cast<int>(MadeSince(since, type).size()); }
};

}  // namespace kztest
