// Crushers: heavy blocks that fall, stay down, rise again and fall again for the whole stage
// part while they are in view. The two gates block the way like a door and crush a hero under
// them while they fall; the falling trap carries whoever stands on it and crushes what is under
// it. All are contact objects in every step and settle on the floor; none runs its base's
// Process.
//
// Their state: the state flag is the phase (0 falling, 1 rising and holding), the life timer
// the timer of the phase, the first placement parameter how far they rise (1: 301 pixels, 0:
// 321, any other: they stay down after their first fall).
#pragma once

#include "objects/bases/CFloatingCharacter.h"

struct CrusherRule {
    int id;
    int hold1, hold0;   // the rising phase ends when its timer exceeds these (parameter 1 / 0)
    bool stopRise;      // an object pushed down below it also loses its vertical speed
};

inline constexpr CrusherRule kGateRules[] = {
    //  id  hold1 hold0 stopRise
    {263, 360, 340, false},  // CGate2
    {90,  400, 400, true},   // C1stGate
};
inline constexpr CrusherRule kDowntrapRule{262, 400, 400, false};

constexpr const CrusherRule& GateRuleOf(int id) {
    for (const CrusherRule& r : kGateRules)
        if (r.id == id) return r;
    throw "no gate rule for this type id";
}

namespace crusher {

// What a falling crusher does to an object under its attack box: pushes it aside by a twentieth
// of the overlap of their body boxes (the gates), hurts a hero that is neither dying, invincible
// nor untouchable, and stops and blocks it. True when `other` is under it.
bool Crush(const CKZObject* self, CKZObject* other, bool pushAside);
// The phases, once per world step in the target's call. Falling: true while the crusher falls
// on in this step; on the floor, or once its timer has run past the fall, it turns to rising
// (timer 0) and false comes back.
bool Falling(CKZObject* self);
// Rising by 1 pixel a step (a first parameter of 1 or 0; any other stays down), then holding,
// then falling again (timer 0).
void Rise(CKZObject* self, const CrusherRule& rule);
// Sound 1183, once per landing after a fall.
void LandingSound(CKZObject* self);

}  // namespace crusher

// One step of a gate with `other`.
void GateStep(CKZObject* self, CKZObject* other, const CrusherRule& rule);

template <int Id>
class CGate : public CSettlingFloating {
public:
    CGate() : CSettlingFloating(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage*, int) override { GateStep(self, other, kRule); }

private:
    static constexpr const CrusherRule& kRule = GateRuleOf(Id);
};

using CGate2 = CGate<263>;
using C1stGate = CGate<90>;

// The falling trap: no block but a top to stand on; it falls 4 pixels a step and crushes
// without pushing aside. Hero attacks and harmful objects pass it by.
class CDowntrap : public CSettlingFloating {
public:
    CDowntrap() : CSettlingFloating(kRow<262>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};
