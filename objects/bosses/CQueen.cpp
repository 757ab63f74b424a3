#include "objects/bosses/Bosses.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"

namespace {

// A spray of five: vertical and horizontal speeds.
struct Speeds {
    int v, h;
};
constexpr Speeds kBugs[] = {{-150, -300}, {-150, 300}, {500, 0}, {100, -400}, {100, 400}};
constexpr Speeds kFires[] = {{150, -500}, {150, 500}, {500, 0}, {300, -400}, {300, 400}};
constexpr int kCreep = 100;  // farther than this from its hero it creeps 1 pixel a step toward it

void Spray(CKZObject* self, int type, int dy, const Speeds (&speeds)[5], BYTE flag1) {
    for (const Speeds& s : speeds) {
        CKZObject* o = kit::Spawn(self, type, self->m_nX, kit::Shifted(self->m_nY, dy));
        if (!o) continue;
        o->m_byFacing = self->m_byFacing;
        o->m_byFlag1 = flag1;
        o->m_nVSpeed = s.v;
        o->m_nHSpeed = s.h;
    }
}

}  // namespace

// Its SP Attack lets out five bugs, its Attack rains five fires, each once an action; the
// one-shot flag comes back only in its other actions (not when hit or dying). It creeps toward
// its hero all the while.
void QueenAct(CKZObject* self, CKZObject*, CKZStage*) {
    using namespace kit;
    const bool sp = InAction(self, ACTION_SP_ATTACK);
    if (sp || InAction(self, ACTION_ATTACK)) {
        if (!self->m_bOnce) {
            self->m_bOnce = 1;
            if (sp)
                Spray(self, TYPE_BUG, 50, kBugs, 1);
            else
                Spray(self, TYPE_QUEEN_FIRE, 0, kFires, 0);
        }
    } else if (!InAction(self, ACTION_DAMAGED) && !InAction(self, ACTION_DEATH)) {
        self->m_bOnce = 0;
    }
    const CKZObject* hero = self->m_pTargetHero;
    if (!hero) return;
    const std::int64_t dx = std::int64_t{hero->m_nX} - self->m_nX;
    if (dx > kCreep) self->m_nX = Shifted(self->m_nX, 1);
    if (dx < -kCreep) self->m_nX = Shifted(self->m_nX, -1);
}

void QueenMove(CKZObject* self, CKZStage*) { self->m_byTileBits = CONTACT_GROUND; }
