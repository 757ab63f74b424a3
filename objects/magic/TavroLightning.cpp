#include "objects/kit/Checks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/magic/Magic.h"
#include "objects/magic/MagicKit.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

namespace {

constexpr int kStrikeFrame = 5;   // the next strike is called from this frame on
constexpr int kLifeAStrike = 150;
// The next strike falls at the game view + (kReach - its life, kStrikeY): the strikes of a cast
// (life 600) fall at 640, then 430, 580, 730 and 880, the last beyond the screen's right edge.
constexpr int kReach = 880;
constexpr int kStrikeY = 440;

}  // namespace

void CTavroLightning::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    if (other->m_nTypeId == self->m_nTypeId) return;
    if (!Opening(self, other, stage, flag)) return;
    if (kit::RemoveAtFrame(self, kRow<234>.variant)) return;
    self->m_bContact = 1;
    if (self->m_nLife < 1) return;
    if (self->m_nFrame < kStrikeFrame) {
        self->m_bOnce = 0;
        return;
    }
    if (self->m_bOnce) return;
    self->m_bOnce = 1;
    self->m_nLife -= kLifeAStrike;
    const RECT& view = stage->m_rcView[LIST_GAME];
    CKZObject* next = kit::Spawn(self, TYPE_TAVRO_LIGHTNING, kit::Shifted(view.left, kReach - self->m_nLife),
                                 kit::Shifted(view.top, kStrikeY));
    if (!next) return;
    magic::RandomOrder(next, true);
    next->m_pOwner = self->m_pOwner;
    next->m_nLife = self->m_nLife;
}
