#include "objects/bosses/Bosses.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kHighest = 150;  // it rises no higher than this above its first place
constexpr int kLowest = 100;   // and sinks no lower than this below it

}  // namespace

// Its SP Attack leaps (frames 0 and 1) and marks the hero's place for a lightning (frames 6 to 8);
// its Attack throws a ball along (frames 8 to 11); a hit throws it up (Damaged frame 0).
void RaAct(CKZObject* self, CKZObject*, CKZStage*) {
    using namespace kit;
    switch (boss::FireWindow(self, ACTION_SP_ATTACK, {{0, 1}, {6, 8}})) {
        case 0: self->m_nVSpeed = -400; break;
        case 1: {
            CKZObject* hero = self->m_pTargetHero;
            if (!IsHero(hero)) break;
            if (CKZObject* mark = Spawn(self, TYPE_RA_POINT, hero->m_nX, Shifted(hero->m_nSpawnY, 110))) {
                mark->m_byFlag1 = 1;
                mark->m_byFacing = self->m_byFacing;
                mark->m_pOwner = hero;
            }
            break;
        }
        default: break;
    }
    if (boss::FireWindow(self, ACTION_ATTACK, {{8, 11}}) == 0) {
        if (CKZObject* ball = SpawnBeside(self, TYPE_RA_BALL, {.left = 0, .right = 100, .dy = 80})) {
            ball->m_byFlag1 = 1;
            ball->m_nHSpeed = self->m_byFacing == FACING_RIGHT ? 300 : -300;
        }
    }
    if (boss::FireWindow(self, ACTION_DAMAGED, {{0, 0}}) == 0) self->m_nVSpeed = -300;
}

// It floats: no gravity, within its band above and below its first place, sinking a pixel a step.
void RaMove(CKZObject* self, CKZStage* stage) {
    FloatMove(self, stage);
    const std::int64_t y = std::max<std::int64_t>(self->m_nY, std::int64_t{self->m_nSpawnY} - kHighest) + 1;
    self->m_nY = static_cast<int>(std::min<std::int64_t>(y, std::int64_t{self->m_nSpawnY} + kLowest));
}
