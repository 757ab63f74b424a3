#include "objects/kit/Checks.h"
#include "objects/kit/Spawns.h"
#include "objects/kit/TypeIds.h"
#include "objects/monsters/Monsters.h"
#include "stage/object/CKZObject.h"

// The pot acts in every call (once per contact object). It chooses a target like every enemy so
// that its invincibility and stun count down.
void CPot::Process(CKZObject* self, CKZObject* other, CKZStage* stage, int flag) {
    using namespace kit;
    Opening(self, other, stage, flag);
    ZeroHpToDying(self);
    if (self->m_nHP >= 0) {
        self->m_byAnimMode = 0;
        if (self->m_nLife == 0) {  // one archer a pot
            if (CKZObject* archer = Spawn(self, TYPE_ARCHER2, Shifted(self->m_nX, 50), Shifted(self->m_nY, 38), 6))
                archer->m_pOwner = self;
            self->m_nLife = 1;
        }
        return;
    }
    if (self->m_bOnce2) return;
    self->m_bOnce2 = 1;
    self->SetAction(ACTION_DEATH);
    Sound(self, 106709);
}
