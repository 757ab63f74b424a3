// A small world for the enemy families' tests: one screen of map (the view stays put, so screen
// and world positions are the same) with a landing floor along its bottom row, probe heroes that
// note every object they react to, and actions lengthened where a type acts on a late frame.
#pragma once

#include "tests/objects/support/TypeHarness.h"

#include <map>
#include <set>
#include <vector>

namespace kztest {

class EnemyWorld : public TypeHarness {
protected:
    static constexpr int kColumns = 20;      // 640 pixels: the view never scrolls
    static constexpr int kFloorTop = 448;    // the landing floor's top
    static constexpr int kHeroY = kFloorTop - 64;  // a probe hero's y standing on it (it does not fall)

    // Probe heroes for players 1 and 2 that stay where they are put (no fall, no knock-back);
    // hero 1 notes the types it reacts to.
    void WatchHeroes() {
        ProbeSpec& hero = ProbeHero(1);
        hero.onProcess = [this](CKZObject* self, CKZObject* other, CKZStage*) {
            if (other != self) reactedTo.push_back(other->m_nTypeId);
        };
        hero.onMove = [](CKZObject*, CKZStage*) {};
        ProbeHero(2).onMove = [](CKZObject*, CKZStage*) {};
    }

    // The part: the floor, hero 1 (and the other heroes) standing at `heroX`, and `placed`.
    PartSpec Ground(int heroX, std::vector<datawriter::Placement> placed, int number = 1) {
        PartSpec part;
        part.number = number;
        part.rows = std::vector<std::string>(14, std::string(kColumns, '.'));
        part.rows.push_back(std::string(kColumns, '#'));
        part.legend['#'] = Floor();
        part.game = TypeHarness::Heroes(heroX - 16, kHeroY);  // centred: x + 32 - 32 / 2
        for (const auto& p : placed) part.game.push_back(p);
        return part;
    }

    // Declares `id` now and gives its `action` (and the action's twin) `frames` frames of the
    // letter sheet, for a type that acts on a late frame.
    void Frames(int id, int action, int frames, std::uint32_t duration = 100) {
        Use(id);
        TestTypes().at(id).actions[action] = LetterSheet(48, 48, duration, frames);
    }

    // Declares `id` now and gives its Attack an attack box reaching `reach` pixels ahead of its
    // frame (its left-facing frames: to the left).
    void Reach(int id, int reach) {
        Use(id);
        datawriter::SpriteSpec attack = LetterSheet(48, 48);
        for (auto& frame : attack.frames) frame.attack = datawriter::SpriteBox{-reach, 0, 48, 48};
        TestTypes().at(id).actions[ACTION_ATTACK] = attack;
    }

    // A new ground object standing at x 500, y 400 (screen and world), hero 1 `dx` to its left
    // and `dy` above it, apart.
    CKZObject* Facing(int id, int dx, int dy) {
        CKZObject* self = Fresh(id);
        CKZObject* hero = Hero();
        self->m_byTileBits = CONTACT_GROUND;
        self->m_nX = self->m_nScreenX = 500;
        self->m_nY = self->m_nScreenY = 400;
        hero->m_nX = hero->m_nScreenX = 500 - dx;
        hero->m_nY = hero->m_nScreenY = 400 - dy;
        Lay(self, hero, kApart);
        return self;
    }

    // Kills `killed` (0 hit points) in its target's call and checks its end: exploded and
    // removed at once, its death sound and the explosion's, one burst drawn at `scale`.
    void ExpectExplodes(CKZObject* killed, int deathSound, float scale) {
        killed->m_nHP = 0;
        ForgetSpies();
        const DWORD before = stage->CountList(MAP_GAME);
        Call(killed, Hero());
        EXPECT_EQ(killed->m_nHP, HP_EXPLODED);
        EXPECT_EQ(killed->m_bActive, 0);
        EXPECT_EQ(SoundIds(), (std::vector<int>{deathSound, SOUND_EXPLOSION}));
        const std::vector<CKZObject*> bursts = MadeSince(before, TYPE_EXPLOSION);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->m_fScale, scale);
    }

    CKZObject* Hero() { return stage->m_pHero1; }
    CKZObject* First(int id) {
        const std::vector<CKZObject*> all = OfType(id);
        return all.empty() ? nullptr : all.front();
    }
    // Objects of a type still in play.
    std::vector<CKZObject*> Live(int id) {
        std::vector<CKZObject*> live;
        for (CKZObject* o : OfType(id))
            if (o->m_bActive) live.push_back(o);
        return live;
    }
    int Reactions(int id) const {
        int n = 0;
        for (int t : reactedTo) n += t == id ? 1 : 0;
        return n;
    }

    std::vector<int> reactedTo;
};

}  // namespace kztest
