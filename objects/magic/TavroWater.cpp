// The water: the wave, the strips of the sea behind it, and its drops.
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/magic/Magic.h"
#include "objects/magic/MagicKit.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"

#include <cstdlib>

namespace {

// The wave's way across the screen, by its life (ticks left): in fast, then slowly, then out.
constexpr int kInUntil = 91, kIn = 20;      // 20 a tick while the life is 91 or more
constexpr int kSlowUntil = 71, kSlow = 2;   // 2 a tick while it is 71 or more
constexpr int kOutBelow = 10, kOut = 30;    // 30 a tick once it is below 10, when its hero may cast again
constexpr int kHitAllOneIn = 8;             // it hurts the whole screen on one tick in so many
// Where its drops start on the screen, and how fast they fly.
constexpr int kDropX = 270, kDropY = 280, kDropSpread = 100;
constexpr int kDropSpeeds = 64;             // -32..31 each way
constexpr int kSlowDrop = 32;               // slower than this in all: flung ten times as fast

// The drop's speeds: a drop too slow is flung ten times as fast (and 5 more), so that a drop
// can cross 315 pixels in a step.
void FlingDrop(CKZObject* drop) {
    drop->m_nVSpeed = crt::rand() % kDropSpeeds - kDropSpeeds / 2;
    drop->m_nHSpeed = crt::rand() % kDropSpeeds - kDropSpeeds / 2;
    if (std::abs(drop->m_nHSpeed) + std::abs(drop->m_nVSpeed) < kSlowDrop) {
        drop->m_nHSpeed = drop->m_nHSpeed * 10 + 5;
        drop->m_nVSpeed = drop->m_nVSpeed * 10 + 5;
    }
}

void Splash(CKZObject* water, CKZStage* stage) {
    const RECT& view = stage->m_rcView[LIST_GAME];
    magic::Reseed();
    const int x = kit::Shifted(view.left, kDropX + crt::rand() % kDropSpread);
    const int y = kit::Shifted(view.top, kDropY - crt::rand() % kDropSpread);
    CKZObject* drop = kit::Spawn(water, TYPE_TAVRO_DROPWATER5, x, y);
    if (!drop) return;
    drop->m_pOwner = water;
    magic::RandomFacing(drop);
    FlingDrop(drop);
}

// The drops fly within the middle of the screen.
constexpr kit::ScreenArea kDropArea{50, 50, 590, 430};
constexpr float kDropGrowth = 0.05f;

}  // namespace

void CTavroWater1::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    self->m_bContact = 0;
    if (self->m_nLife >= 0) {
        magic::HideLayers(stage, true);
        if (magic::Tick(self)) {
            const int life = --self->m_nLife;
            int& anchorX = self->m_nSpawnX;
            if (life >= kInUntil)
                anchorX = kit::Shifted(anchorX, -kIn);
            else if (life >= kSlowUntil)
                anchorX = kit::Shifted(anchorX, -kSlow);
            else if (life < kOutBelow) {
                anchorX = kit::Shifted(anchorX, -kOut);
                magic::EndCast(self);
            }
            if (crt::rand() % kHitAllOneIn == 0) stage->m_pCamera->DamageAllOnScreen(1);
            Splash(self, stage);
        }
    }
    if (self->m_nLife < 0) magic::Leave(self, stage);
    kit::Anchor(self);
}

template <int Id>
void CSpellBackdrop<Id>::Process(CKZObject* self, CKZObject*, CKZStage* stage, int) {
    const CKZObject* owner = self->m_pOwner;
    if (!owner || !owner->m_bEnabled || !owner->m_bInView) {
        magic::HideLayers(stage, false);
        stage->RemoveObject(self);
    }
    kit::Anchor(self);
}

template <int Id>
void CTavroDropwater<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int) {
    self->SelectTarget();
    if (!kit::InTargetCall(self, other)) return;
    self->m_nX = kit::Shifted(self->m_nX, self->m_nHSpeed);
    self->m_nY = kit::Shifted(self->m_nY, self->m_nVSpeed);
    kit::Grow(self, kDropGrowth);
    if (kit::OffScreen(self, kDropArea)) stage->RemoveObject(self);
}

template class CSpellBackdrop<TYPE_TAVRO_WATER_BACK>;
template class CSpellBackdrop<TYPE_TAVRO_ANGEL_BACK>;
template class CTavroDropwater<TYPE_TAVRO_DROPWATER1>;
template class CTavroDropwater<TYPE_TAVRO_DROPWATER2>;
template class CTavroDropwater<TYPE_TAVRO_DROPWATER3>;
template class CTavroDropwater<TYPE_TAVRO_DROPWATER4>;
template class CTavroDropwater<TYPE_TAVRO_DROPWATER5>;
