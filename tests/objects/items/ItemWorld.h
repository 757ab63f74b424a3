// Parts for the tests of the items, the boxes and the villagers: the game's three heroes on a
// landing floor (the heroes' world), both players in play unless a test says otherwise, and
// what the pair tests call with: the heroes of the two players, a hero object of neither
// player, and a probe enemy that is no hero.
#pragma once

#include "engine/data/GameRecord.h"
#include "tests/objects/heroes/HeroWorld.h"

#include <set>
#include <vector>

namespace kztest {

class ItemWorld : public HeroWorld {
protected:
    static constexpr int kFloorTop = 448;
    static constexpr int kFoe = 78;  // a probe enemy on the ground base: touching, but no hero
    static constexpr int kShot = 79; // a probe hero attack, a contact object in every step

    void SetUp() override {
        HeroWorld::SetUp();
        if (HasFatalFailure()) return;
        Probe(kFoe, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 5});
        ProbeSpec& shot = Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 100});
        shot.callBase = false;
        shot.onProcess = [](CKZObject* self, CKZObject*, CKZStage*) { self->m_bContact = 1; };
    }

    // A part with the heroes standing on the floor from x `heroX` (Tavro for player 1, Bexil for
    // player 2, Sorrin for neither), `placed` added and `declared` declared; both players in play
    // unless `players` is 1.
    PartSpec Part(int heroX, std::vector<datawriter::Placement> placed, std::set<std::uint32_t> declared = {},
                  int players = 2) {
        Record().nHero[0] = kTavro;
        Record().nHero[1] = kBexil;
        Record().nLives[0] = 9;
        Record().nLives[1] = players == 2 ? 9 : -1;
        Record().nPlayers = players;
        PartSpec part = FloorPart({}, heroX, kFloorTop - kHeroFeet);
        for (const auto& p : placed) part.game.push_back(p);
        part.declared = declared;
        return part;
    }
    // Loads a part for pair tests: the heroes at the left, nothing placed.
    void LoadPart(std::set<std::uint32_t> declared, int players = 2) { Load(Part(96, {}, declared, players)); }

    // The hero object of neither player (Sorrin's, parked).
    CKZObject* Nobody() { return OfType(kSorrin).at(0); }
    CKZObject* Foe() { return Fresh(kFoe); }

    // A new object of `id` at world and screen position (x, y) (the view does not scroll in
    // pair tests), its boxes laid against `other` as `touch` says.
    CKZObject* Placed(int id, CKZObject* other, unsigned touch, int x = 500, int y = 300) {
        CKZObject* self = Fresh(id);
        self->m_nX = self->m_nScreenX = x;
        self->m_nY = self->m_nScreenY = y;
        if (other) Lay(self, other, touch);
        return self;
    }
    int Active(int type) {
        int n = 0;
        for (CKZObject* o : OfType(type)) n += o->m_bActive ? 1 : 0;
        return n;
    }
    bool Heard(int id) const {
        const std::vector<int> ids = SoundIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

}  // namespace kztest
