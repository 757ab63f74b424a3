#include "objects/bosses/BossAttacks.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"
#include "stage/world/CKZStage.h"

#include <cstdint>

namespace {

constexpr int kHideAt = 120;         // its life timer when it hides
constexpr int kStrikeAt = 100;       // and when it calls the lightning down and is gone
constexpr int kThunder = 1020;
constexpr int kStrikeDx = 100;       // the lightning strikes this far right of it
constexpr int kStrikeBelowTop = 440; // at this height below the top of the game view

}  // namespace

void CRaPoint::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    if (!Opening(self, other, stage, flag)) return;
    if (const CKZObject* marked = self->m_pOwner) {
        const std::int64_t dx = std::int64_t{marked->m_nX} - self->m_nX;
        const std::int64_t by = (dx < 0 ? -dx : dx) / 50 + 1;
        if (dx != 0) self->m_nX = Shifted(self->m_nX, dx < 0 ? -by : by);
        self->m_nY = self->m_nSpawnY;
    }
    self->m_nLife = Shifted(self->m_nLife, -1);
    if (self->m_nLife < 1) {
        stage->RemoveObject(self);
        return;
    }
    if (self->m_nLife == kHideAt) self->m_bHidden = 1;
    if (self->m_nLife != kStrikeAt) return;
    stage->RemoveObject(self);
    if (self->m_bOnce) return;
    self->m_bOnce = 1;
    Sound(self, kThunder);
    const int y = Shifted(stage->m_rcView[LIST_GAME].top, kStrikeBelowTop);
    if (CKZObject* bolt = Spawn(self, TYPE_RA_LIGHTNING, Shifted(self->m_nX, kStrikeDx), y)) bolt->m_pOwner = self;
}
