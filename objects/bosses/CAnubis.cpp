#include "objects/bosses/Bosses.h"
#include "objects/kit/Contact.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "stage/object/CKZObject.h"

// Its Attack sends a shot along the ground; its SP Attack raises two walls of sand on either side,
// and a mummy springs out of a great burst before it.
void AnubisAct(CKZObject* self, CKZObject*, CKZStage*) {
    using namespace kit;
    if (boss::FireWindow(self, ACTION_ATTACK, {{8, 12}}) == 0) {
        if (CKZObject* shot = SpawnBeside(self, TYPE_ANUBIS_EFFECT1, {.left = 0, .right = 100, .dy = 80})) {
            shot->m_byFlag1 = 1;
            shot->m_nHSpeed = self->m_byFacing == FACING_RIGHT ? 300 : -300;
        }
    }
    if (boss::FireWindow(self, ACTION_SP_ATTACK, {{6, 8}}) != 0) return;
    struct Wall {
        int dx;
        BYTE facing;
    };
    for (const Wall w : {Wall{200, FACING_LEFT}, Wall{400, FACING_RIGHT}}) {
        if (CKZObject* wall = Spawn(self, TYPE_ANUBIS_EFFECT2, Shifted(self->m_nX, w.dx), Shifted(self->m_nY, 150))) {
            wall->m_byFlag1 = 1;
            wall->m_byFacing = w.facing;
        }
    }
    CKZObject* mummy = Spawn(self, TYPE_MUMMY, Shifted(self->m_nX, 100), Shifted(self->m_nY, 80));
    if (!mummy) return;
    mummy->m_byFlag1 = 1;
    mummy->m_byFacing = self->m_byFacing;
    mummy->m_nVSpeed = -450;
    if (CKZObject* burst = Spawn(self, TYPE_PANG, Shifted(mummy->m_nX, 50), Shifted(mummy->m_nY, 25)))
        burst->m_fScale = 4.0f;
}

void FloatMove(CKZObject* self, CKZStage*) {
    self->m_byTileBits = CONTACT_GROUND;
    kit::ResolveTiles(self);
    kit::ApplySpeeds(self, kBossDrift);
}
