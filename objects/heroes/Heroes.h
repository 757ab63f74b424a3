// The three playable heroes: the hero base with the one hero step, by their traits.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CHeroCharacter.h"
#include "objects/heroes/HeroTraits.h"

template <int Id>
class CHero : public CHeroCharacter {
public:
    CHero() : CHeroCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        CHeroCharacter::Process(self, other, stage, flag);
        constexpr const HeroTraits& traits = HeroTraitsOf(Id);
        HeroStep(self, stage, traits);
    }
};

using CTavro = CHero<1>;
using CBexil = CHero<2>;
using CSorrin = CHero<3>;
