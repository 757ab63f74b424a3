// The sand storm and the huge flame: each a chain of three members, the first placed by Tavro's
// cast, each spawning the next where it stands and going.
#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Motion.h"
#include "objects/kit/TypeIds.h"
#include "objects/magic/Magic.h"
#include "objects/magic/MagicKit.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZCamera.h"
#include "stage/world/CKZStage.h"

namespace {

// How the first members differ. The sand storm's seed runs once per world step and keeps its
// place on the screen; the flame's runs in every call and stays where it was put. Each spawns
// the next member once at its frame (or a later one) and ends at its row's frame.
struct SeedRule {
    bool stepped;   // the opening, the life count and the place on the screen
    int spawnFrame;
    int next;
};
constexpr SeedRule SeedOf(int id) {
    return id == TYPE_TAVRO_SANDSTORM1 ? SeedRule{true, 2, TYPE_TAVRO_SANDSTORM2}
                                       : SeedRule{false, 8, TYPE_TAVRO_HUGEFLAME2};
}
constexpr int BurstNext(int id) { return id == TYPE_TAVRO_SANDSTORM2 ? TYPE_TAVRO_SANDSTORM3 : TYPE_TAVRO_HUGEFLAME3; }

constexpr int kSeedDx = 70, kSeedDy = 210;    // where the second member appears from the first
constexpr int kBurstDx = 60, kBurstDy = 200;  // and the last from the second
constexpr int kHitAllOneIn = 32;              // the second member hurts the whole screen once in so many steps

void CountDown(CKZObject* self) {
    if (self->m_nLife > 0) --self->m_nLife;
}

// The next member, once, at (x + dx, y + dy), in a random pass of the game list, owned by this one.
void SpawnNext(CKZObject* self, int next, int dx, int dy) {
    if (self->m_bOnce) return;
    self->m_bOnce = 1;
    CKZObject* made =
        magic::SpawnAnchored(self, next, kit::Shifted(self->m_nX, dx), kit::Shifted(self->m_nY, dy), self);
    if (made) magic::RandomOrder(made, true);
}

}  // namespace

template <int Id>
void CSpellSeed<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    constexpr SeedRule rule = SeedOf(Id);
    if (rule.stepped) {
        if (other->m_nTypeId == self->m_nTypeId) return;
        if (!Opening(self, other, stage, flag)) return;
        CountDown(self);
        kit::Anchor(self);
    }
    if (self->m_nFrame >= rule.spawnFrame) SpawnNext(self, rule.next, kSeedDx, kSeedDy);
    kit::RemoveAtFrame(self, kRow<Id>.variant);
}

template <int Id>
void CSpellBurst<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (other->m_nTypeId == self->m_nTypeId) return;
    if (!Opening(self, other, stage, flag)) return;
    if (crt::rand() % kHitAllOneIn == 0) stage->m_pCamera->DamageAllOnScreen(1);
    CountDown(self);
    kit::Anchor(self);
    if (self->m_nLife != 0) return;
    SpawnNext(self, BurstNext(Id), kBurstDx, kBurstDy);
    stage->RemoveObject(self);
}

template <int Id>
void CSpellFade<Id>::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (other->m_nTypeId == self->m_nTypeId) return;
    if (!Opening(self, other, stage, flag)) return;
    CountDown(self);
    kit::Anchor(self);
    kit::RemoveAtFrame(self, kRow<Id>.variant);
}

template class CSpellSeed<TYPE_TAVRO_SANDSTORM1>;
template class CSpellSeed<TYPE_TAVRO_HUGEFLAME1>;
template class CSpellBurst<TYPE_TAVRO_SANDSTORM2>;
template class CSpellBurst<TYPE_TAVRO_HUGEFLAME2>;
template class CSpellFade<TYPE_TAVRO_SANDSTORM3>;
template class CSpellFade<TYPE_TAVRO_HUGEFLAME3>;
