// Animated scenery: decoration drawn with its running animation. Flames only burn in the picture;
// trees, waves and stones flinch when struck; a bone and the dunes hurt a touching hero, and the
// dunes push what stands in them along; a goo hardens once it has been struck and then hurts
// whoever strikes it again. Being hazards (all but the goo), they are reached by the camera's
// hit-all and freeze, which make them show their Damaged action.
#pragma once

#include "objects/TypeRows.h"
#include "objects/bases/CFloatingCharacter.h"
#include "objects/bases/CGroundCharacter.h"

// ---- the flames: they animate and nothing else

using CFlameRight = CInertFloating<69>;
using CFlameLeft = CInertFloating<70>;
using CFlameFront = CInertFloating<71>;
using CFireflame = CInertFloating<267>;

// ---- scenery whose step is its base's, with a target hero chosen (so that the invincibility a
// blow leaves counts down): the trees, waves and stones flinch under the heroes' blows (floating
// base); the bone hurts a touching hero while it has hit points (ground base)

template <int Id, class Base>
class CBaseScenery : public Base {
public:
    CBaseScenery() : Base(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        this->Opening(self, other, stage, flag);
    }
};

using CX4anitree = CBaseScenery<127, CFloatingCharacter>;
using CXStoneani = CBaseScenery<138, CFloatingCharacter>;
using CX8waves = CBaseScenery<148, CFloatingCharacter>;
using CX3bone = CBaseScenery<124, CGroundCharacter>;

// ---- the dunes: hurtful sand that pushes what stands in it one pixel a call its way (the row's
// variant: -1 left, 1 right), unless it is in the air with its jump spent

void DuneStep(CKZObject* self, CKZObject* other, int way);

template <int Id>
class CDune : public CFloatingCharacter {
public:
    CDune() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override {
        Opening(self, other, stage, flag);
        DuneStep(self, other, kRow<Id>.variant);
    }
};

using CX3duneL1 = CDune<119>;
using CX3duneL2 = CDune<120>;
using CX3duneR1 = CDune<121>;
using CX3duneR2 = CDune<122>;

// ---- the goo: calm (default action 5) until a hero or a hero attack strikes it; struck (3), it
// hardens (13) 32 calls later and hurts whoever strikes it from then on. It is never damaged.

class CX2goo : public CGroundCharacter {
public:
    CX2goo() : CGroundCharacter(kRow<116>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};
