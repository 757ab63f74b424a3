// The angel: the light that announces it, the angel with the sky behind it, and its feathers.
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

namespace {

// Where the angel and the strips of its sky come, from the game view.
constexpr int kAngelX = 600, kAngelY = 480;
constexpr int kSkyX = 740, kSkyBottom = 480, kSkyStrips = 17, kStripHeight = 32;

// The angel's way, by its life (ticks left): up slowly, then still, then up and away.
constexpr int kRiseAbove = 80, kRise = 2;
constexpr int kLeaveBelow = 10, kLeave = 20;  // once below 10, when its hero may cast again
constexpr int kHitAllOneIn = 8;
// Where its feathers start, from the angel.
constexpr int kFeatherLeft = 130, kFeatherSpreadX = 400;
constexpr int kFeatherBelow = 240, kFeatherSpreadY = 300;
constexpr int kFeatherKinds = 5;

// How each feather drifts a step: right by up to `right` (facing right) or left by up to
// `left`, and down by up to `down` pixels.
struct Drift {
    int right, left, down;
};
constexpr Drift DriftOf(int id) {
    return id == TYPE_TAVRO_ANGELFEATHER4 ? Drift{30, 10, 10}
           : id == TYPE_TAVRO_ANGELFEATHER5 ? Drift{20, 10, 20}
                                            : Drift{20, 20, 20};
}
constexpr float kFeatherGrowth = 0.2f;
constexpr kit::ScreenArea kFeatherArea{100, 100, 540, 380};

void Feather(CKZObject* angel) {
    magic::Reseed();
    const int type = TYPE_TAVRO_ANGELFEATHER1 + crt::rand() % kFeatherKinds;
    const int x = kit::Shifted(angel->m_nX, crt::rand() % kFeatherSpreadX - kFeatherLeft);
    const int y = kit::Shifted(angel->m_nY, kFeatherBelow - crt::rand() % kFeatherSpreadY);
    CKZObject* feather = kit::Spawn(angel, type, x, y);
    if (!feather) return;
    feather->m_pOwner = angel;
    magic::RandomFacing(feather);
}

}  // namespace

void CTavroAngeliscomming::Process(CKZObject* self, CKZObject*, CKZStage* stage, int) {
    if (self->m_nLife > 0) --self->m_nLife;
    if (self->m_nFrame < kRow<221>.variant && self->m_nLife > 0) return;
    if (!self->m_bOnce) {
        self->m_bOnce = 1;
        magic::HideLayers(stage, true);
        const RECT& view = stage->m_rcView[LIST_GAME];
        CKZObject* angel = magic::SpawnAnchored(self, TYPE_TAVRO_ANGEL, kit::Shifted(view.left, kAngelX),
                                                kit::Shifted(view.top, kAngelY), self->m_pOwner);
        if (angel)
            for (int k = 0; k < kSkyStrips; ++k)
                magic::SpawnAnchored(self, TYPE_TAVRO_ANGEL_BACK, kit::Shifted(view.left, kSkyX),
                                     kit::Shifted(view.top, kSkyBottom - kStripHeight * k), angel);
    }
    stage->RemoveObject(self);
}

void CTavroAngel::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    self->m_bContact = 0;
    if (self->m_nLife >= 0 && magic::Tick(self)) {
        const int life = --self->m_nLife;
        int& anchorY = self->m_nSpawnY;
        if (life > kRiseAbove) anchorY = kit::Shifted(anchorY, -kRise);
        if (life < kLeaveBelow) {
            anchorY = kit::Shifted(anchorY, -kLeave);
            magic::EndCast(self);
        }
        if (crt::rand() % kHitAllOneIn == 0) stage->m_pCamera->DamageAllOnScreen(1);
        Feather(self);
    }
    if (self->m_nLife < 0) magic::Leave(self, stage);
    kit::Anchor(self);
}

template <int Id>
void CTavroAngelfeather<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (!Opening(self, other, stage, flag)) return;
    constexpr Drift drift = DriftOf(Id);
    if (self->m_byFacing == FACING_RIGHT)
        self->m_nX = kit::Shifted(self->m_nX, crt::rand() % drift.right);
    else if (self->m_byFacing == FACING_LEFT)
        self->m_nX = kit::Shifted(self->m_nX, -(crt::rand() % drift.left));
    self->m_nY = kit::Shifted(self->m_nY, crt::rand() % drift.down);
    kit::Grow(self, kFeatherGrowth);
    magic::Reseed();
    if (kit::OffScreen(self, kFeatherArea)) stage->RemoveObject(self);
}

template class CTavroAngelfeather<TYPE_TAVRO_ANGELFEATHER1>;
template class CTavroAngelfeather<TYPE_TAVRO_ANGELFEATHER2>;
template class CTavroAngelfeather<TYPE_TAVRO_ANGELFEATHER3>;
template class CTavroAngelfeather<TYPE_TAVRO_ANGELFEATHER4>;
template class CTavroAngelfeather<TYPE_TAVRO_ANGELFEATHER5>;
