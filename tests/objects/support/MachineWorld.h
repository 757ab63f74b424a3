// A world for the tests of what the heroes operate, stand on and run from (mechanisms, platforms,
// crushers): the enemy world with probes of a hero attack, an enemy and a harmful object, the
// objects that meet a mechanism in a pair test, heroes that fall, and ways to lay one object on
// another; and the demo's sprites of these types for a test that wants them drawn.
#pragma once

#include "objects/kit/Motion.h"
#include "objects/kit/TypeIds.h"
#include "tests/objects/support/EnemyWorld.h"
#include "tools/datawriter/DemoMachines.h"

#include <set>

namespace kztest {

// The demo's sprites for a declared type (Use), in place of the letter sheet.
inline void TakeDemoSprites(int id) {
    static const datawriter::SpriteSet sprites = datawriter::DemoMachineSprites();
    TestTypeSpec& spec = TestTypes().at(id);
    spec.sprite = datawriter::SpriteSpec{};
    spec.actions.clear();
    for (int a = 1; a <= ACTION_MAX; a += 2) spec.actions[a] = datawriter::SpriteSpec{};
    for (const auto& [action, frames] : sprites.at(RowOf(id)->name)) spec.actions[action] = frames;
}

class MachineWorld : public EnemyWorld {
protected:
    static constexpr int kShot = 78, kEnemy = 79, kThorn = 80;  // probes

    // The floor, the heroes at x 100 (hero 1 noting what it reacts to, both staying put), the
    // probes, and `declared` besides.
    void LoadWith(const std::set<std::uint32_t>& declared) {
        WatchHeroes();
        Probe(kShot, TypeRow{.base = kFloating, .category = CATEGORY_HERO_ATTACK, .hp = 5});
        Probe(kEnemy, TypeRow{.base = kFloating, .category = CATEGORY_ENEMY, .hp = 5});
        Probe(kThorn, TypeRow{.base = kFloating, .category = CATEGORY_ENEMY, .flags = ROW_HURT, .hp = 5});
        PartSpec part = Ground(100, {});
        part.declared = declared;
        Load(part);
    }
    // Probe heroes that fall 6 pixels a step onto the floor or a platform, and stay put otherwise.
    void FallingHeroes() {
        WatchHeroes();
        for (int id : {1, 2})
            Probes().at(id).onMove = [](CKZObject* self, CKZStage*) {
                self->MoveDown(6);
                kit::ResolveTiles(self);
            };
    }
    void TwoPlayers() {
        Record().nPlayers = 2;
        Record().nLives[1] = 9;
    }

    // Who meets a mechanism in a pair test (a switch: a new one, of a declared type).
    enum Who { kHero, kHero2, kHeroShot, kAnEnemy, kHarmful, kASwitch };
    CKZObject* Meet(Who who) {
        switch (who) {
            case kHero: return Hero();
            case kHero2: return stage->m_pHero2;
            case kHeroShot: return Fresh(kShot);
            case kAnEnemy: return Fresh(kEnemy);
            case kHarmful: return Fresh(kThorn);
            case kASwitch: return Fresh(TYPE_SWITCH);
        }
        return nullptr;
    }

    // A new object at (x, y) with its body box `w` by `h` from there.
    CKZObject* At(int id, int x, int y, int w, int h) {
        CKZObject* o = Fresh(id, x, y);
        Place(o, x, y, w, h);
        return o;
    }
    static void Place(CKZObject* o, int x, int y, int w, int h) {
        o->m_nX = x;
        o->m_nY = y;
        o->m_rcBody = RECT{x, y, x + w, y + h};
    }
    // In play: `o` and its body box moved by (dx, dy).
    static void Shift(CKZObject* o, int dx, int dy) {
        const RECT b = o->m_rcBody;
        o->m_nX += dx;
        o->m_nY += dy;
        o->m_rcBody = RECT{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
    }
    // In play: `o` over p's middle with its feet `depth` into p's top (above it when negative).
    static void Board(CKZObject* o, const CKZObject* p, int depth) {
        const RECT& b = o->m_rcBody;
        Shift(o, (p->m_rcBody.left + p->m_rcBody.right) / 2 - (b.left + b.right) / 2, p->m_rcBody.top + depth - b.bottom);
    }
};

}  // namespace kztest
