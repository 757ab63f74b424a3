#include "engine/app/KZLog.h"
#include "objects/items/Items.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "platform/Platform.h"
#include "stage/object/CKZObject.h"

namespace {

// What an item box throws out, by rand() % 6; and a crate, by rand() % 5 (the first two, the
// coins, leave it on its other side).
constexpr int kBoxLoot[] = {152, 153, 98, 97, 96, 93};
constexpr int kCrateLoot[] = {152, 153, 98, 97, 96};
constexpr int kCrateCoins = 2;

// A blow of a hero or a hero attack lands on the box's body.
bool Struck(const CKZObject* box, const CKZObject* other) {
    return other->m_cAttackLetter != 'X' && RectsOverlap(&other->m_rcAttack, &box->m_rcBody) && kit::IsHeroSide(other);
}

}  // namespace

void CItembox::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    if (!Struck(self, other)) return;
    if (self->m_nDefaultAction == ACTION_MOVE) {  // opened: now broken
        self->m_bState = 1;
        self->m_nDefaultAction = ACTION_DEATH;
    }
    if (self->m_nDefaultAction != ACTION_READY) return;
    if (!self->m_bOnce2) {
        self->m_bOnce2 = 1;
        Sound(self, 104703);
        Sound(self, 104713);
    }
    self->m_nDefaultAction = ACTION_MOVE;
    ThrowItem(self, kBoxLoot[crt::rand() % 6], self->m_nX, self->m_nY, -650, 20);
}

void C1stBox00::Process(CKZObject* self, CKZObject* other, CKZStage*, int) {
    using namespace kit;
    if (self->m_nHP > 0 && Struck(self, other)) {
        self->SetAction(ACTION_DEATH);
        self->m_nHP = 0;
    }
    // Once broken it lets out one item, however many blows the step brings.
    if (self->m_nHP != 0) return;
    const int pick = crt::rand() % 5;
    const int dx = pick < kCrateCoins ? 7 : -15;
    ThrowItem(self, kCrateLoot[pick], Shifted(self->m_nX, dx), Shifted(self->m_nY, 10), -440, 40);
    Sound(self, 1003);
    Sound(self, 1004);
    self->m_nHP = -1;
}
