// Effects: short animations that other objects place into the game list (the hit spark, the
// stun marks, an item's sparkle, the explosion puff, smoke, the heroes' charge marks). None of
// them takes damage or hurts; each ends itself at a frame of its animation, when what its owner
// shows is over, or when its life runs out.
#pragma once

#include "objects/bases/CFloatingCharacter.h"
#include "stage/object/ObjectDefaults.h"

// An animation that ends itself once it reaches the frame its row names (the variant), looked
// at in every call of its Process; a frame skipped by a late drawing ends it too. The muzzle
// blast, the birds' trail and shards and the mark of a cast's start are of this kind as well.
template <int Id>
class CFrameEnd : public CFloatingCharacter {
    static_assert(kRow<Id>.variant > 0, "the row names the frame that ends the animation");

public:
    CFrameEnd() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The explosion puff: ends at its row's frame; one with the glow flag grows by a tenth a step.
class CPang : public CFloatingCharacter {
public:
    CPang() : CFloatingCharacter(kRow<201>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// Smoke: follows its owner (10 pixels to its left) until its row's frame.
class CEffectSmoke : public CFloatingCharacter {
public:
    CEffectSmoke() : CFloatingCharacter(kRow<162>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// The stars of a stunned enemy: they last while the owner is stunned, enabled and alive, at
// most their life; a mark without an owner lasts its life.
class CEffectShock : public CFloatingCharacter {
public:
    CEffectShock() : CFloatingCharacter(kRow<155>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

// A hero's charge mark: stays on its owner while the owner's flag `Shown` is set.
template <int Id, BYTE ObjectDefaults::*Shown>
class CChargeMark : public CFloatingCharacter {
public:
    CChargeMark() : CFloatingCharacter(kRow<Id>) {}
    void Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) override;
};

using CEffectAttack = CFrameEnd<161>;
using CEffectItem = CFrameEnd<157>;
using CEffectGround = CFrameEnd<169>;
using CEffectBexil1 = CFrameEnd<192>;
using CEffectIce = CFrameEnd<168>;
using CHyFire = CFrameEnd<212>;
using CHyReady = CChargeMark<211, &ObjectDefaults::m_byFlag3>;   // the ready flag
using CHySteady = CChargeMark<213, &ObjectDefaults::m_byFlag2>;  // the full-charge flag

// ---- the templates' bodies

#include "objects/kit/Checks.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

template <int Id>
void CFrameEnd<Id>::Process(CKZObject* self, CKZObject*, CKZStage*, int) {
    kit::RemoveAtFrame(self, kRow<Id>.variant);
}

template <int Id, BYTE ObjectDefaults::*Shown>
void CChargeMark<Id, Shown>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    CKZObject* owner = self->m_pOwner;
    if (!owner) return;
    if (!(owner->*Shown)) stage->RemoveObject(self);
    self->m_nX = owner->m_nX;
    self->m_nY = owner->m_nY;
}
