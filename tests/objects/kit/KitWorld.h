// A small part for the kit's tests: a floor along the bottom, probe heroes, and probe types on
// the floating and ground bases that the tests give steps of their own.
#pragma once

#include "tests/objects/support/TypeHarness.h"

namespace kztest {

constexpr int kFloater = 78;  // a probe on the floating base, category 3
constexpr int kWalker = 79;   // a probe on the ground base, category 4
constexpr int kMarked = 80;   // a probe that spawns only the explosion and the hit spark

class KitWorld : public TypeHarness {
protected:
    void LoadKitPart() {
        ProbeHero(1);
        ProbeHero(2);
        Probe(kFloater, TypeRow{.base = kFloating, .category = CATEGORY_HAZARD, .hp = 1, .speed = 1.0f,
                                .tileBits = CONTACT_AIR, .spawns = kIds<kWalker, kMarked>});
        Probe(kWalker, TypeRow{.base = kGround, .category = CATEGORY_ENEMY, .hp = 3, .speed = 2.0f});
        Probe(kMarked, TypeRow{.base = kFloating, .category = CATEGORY_HAZARD, .hp = 1, .spawns = kIds<201>});
        PartSpec part;
        part.rows = {"....................", "....................", "....................",
                     "....................", "....................", "####################"};
        part.legend['#'] = Floor();
        part.game = Heroes(40, 64);
        part.declared = {kFloater, kWalker, kMarked};
        Load(part);
    }
};

}  // namespace kztest
